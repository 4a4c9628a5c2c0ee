// The land of a map of a real place on the medium grid, past its outlines: shared land cut along
// real regions, territories that must not meet kept apart by a creek, and the pieces of a
// territory's white cut off from its largest (grey islets on the board) joined to it or sunk.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "tools/mapgen/text_map_land.h"
#include "tools/places/geo.h"

namespace placetexts {

// Where pixel (x, y) of the grid stands in its vectors.
inline std::size_t Index(const mapgen::OwnerGrid& g, int x, int y) {
    return static_cast<std::size_t>(g.At(x, y));
}

// Fills the rings together, even-odd (a ring inside another is a hole), with `value` where
// `only` is found (anywhere when `only` is -1). Rings are in medium units.
void FillRings(mapgen::OwnerGrid& g, const std::vector<places::Ring>& rings, int value, int only);

// Gives every pixel for which `pending` holds the territory of the nearest pixel of `regions`
// (per pixel: a territory, or 0); pixels nearer to none stay as they are.
void GiveToNearestRegion(mapgen::OwnerGrid& g, const std::vector<int>& regions,
                         const std::vector<bool>& pending);

// Turns to sea the land of a and of b that lies beside the other's, so that a creek two pixels
// wide runs where they meet; the pixels sunk are marked in `creek`.
void KeepApart(mapgen::OwnerGrid& g, int a, int b, std::vector<bool>& creek);

// Reaches from a's land to b's the shortest way (over any land or sea outside `keepClear`): a
// strip of a's five pixels wide, so that they touch; false when there is no way.
bool Join(mapgen::OwnerGrid& g, int a, int b, const raster::Rect& keepClear);

// Gives each piece of a territory but its largest to the territory it touches most, as
// mapgen::MergeStrayPieces does; pieces that still stand apart then (two territories' pieces of
// one islet, which only touch each other) turn to sea. False when a territory has no land left.
bool MergeStrays(mapgen::OwnerGrid& g, int territories);

// A piece of a territory's white, at either picture size, apart from its largest: the board
// would draw it grey. Its pixels are the grid pixels under it.
struct StrayWhite {
    int territory = 0;
    std::vector<int> pixels;
};
std::vector<StrayWhite> StrayWhites(const mapgen::OwnerGrid& g, int territories);

// Joins each stray white piece to its territory's largest by widening the land between them over
// at most `longest` pixels of sea (never nearer than two pixels to another territory, nor within
// `keepClear`, nor beside a `creek`); a piece that cannot be joined goes to the neighbour it
// touches that meets all the others it touches, or, when none does (a knot of several), to the sea:
// a small lake, marked in `creek` as sea made inside the land. What was done is added to `log` when
// given. Returns how many pieces were left stray.
int JoinStrayWhites(mapgen::OwnerGrid& g, int territories, const raster::Rect& keepClear,
                    int longest, std::vector<bool>& creek, std::vector<std::string>* log = nullptr);

}  // namespace placetexts
