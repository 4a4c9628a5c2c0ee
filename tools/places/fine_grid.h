// The real divisions of a map rasterised on a fine grid in its projection: the unit and the
// continent of every fine pixel, fitted into the medium picture at one scale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/places/geo.h"
#include "tools/places/geography.h"

namespace places {

struct FineGrid {
    int factor = 3;  // fine pixels per medium pixel
    int width = 0;
    int height = 0;
    std::vector<std::int16_t> unit;  // per fine pixel: its unit, -1 at sea
    std::vector<std::string> unitNames;
    std::vector<int> continentOf;  // per unit, 1-based
    // Medium units = origin + km * scale, y turned downwards; insets moved before.
    double scale = 1;  // medium pixels per kilometre
    Vec2 origin;
    std::vector<Vec2> insetKm;  // per unit: how far it was moved
    Projection projection;

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool Land(std::size_t i) const { return unit[i] >= 0; }
    int ContinentAt(std::size_t i) const { return unit[i] < 0 ? 0 : continentOf[unit[i]]; }
    // A longitude and latitude on the medium picture (without any inset's move), and back.
    Vec2 ToMedium(Vec2 lonLat) const;
    Vec2 ToLonLat(Vec2 medium) const;
    // The longitude and latitude of a fine pixel's middle, its unit's inset undone.
    Vec2 LonLatOf(std::size_t i) const;
    // The fine pixel whose square holds the medium point.
    std::size_t FineIndexOf(Vec2 medium) const;
};

// The units of `countries` that the plan keeps (every one in a continent, none dropped), drawn
// largest first so that enclaves stand on top; sea narrower than two medium pixels and sea that
// does not reach the picture's edge (the slivers where two files' outlines do not meet) made
// land of the nearest unit, land narrower than two medium pixels made sea (both below the
// picture's grain); islands smaller than the plan's islet sunk. Empty with `error` set when a unit
// is in no continent or a continent names a unit the file lacks.
FineGrid BuildFineGrid(const std::vector<Country>& units, const RealPlan& plan, int mediumWidth,
                       int mediumHeight, std::string* error);

// The fine pixels of each 8-connected piece of land, largest first (ties in scan order).
std::vector<std::vector<std::size_t>> LandPieces(const FineGrid& grid);

// The 8-connected piece of the fine pixels for which `in` holds around `start` (which holds),
// marked in `seen`, in the order its pixels are taken up; `touch(j)` sees every pixel beside
// the piece's, in it or not.
template <class In, class Touch>
std::vector<std::size_t> GrowPiece(const FineGrid& grid, std::size_t start, std::vector<bool>& seen,
                                   In in, Touch touch) {
    std::vector<std::size_t> piece, stack{start};
    seen[start] = true;
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        piece.push_back(i);
        const int x = static_cast<int>(i % grid.width), y = static_cast<int>(i / grid.width);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!grid.Inside(x + dx, y + dy)) continue;
                const std::size_t j = grid.Index(x + dx, y + dy);
                touch(j);
                if (!seen[j] && in(j)) seen[j] = true, stack.push_back(j);
            }
    }
    return piece;
}

}  // namespace places
