// Whether the territories of a finished picture stand within their real regions: a reference
// map of the continents' real units or regions, projected alike, against each territory's white
// pixels.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "tools/picture_rules/validate_picture.h"
#include "tools/places/draw.h"
#include "tools/places/fine_grid.h"
#include "tools/places/place_map.h"

namespace places {

// The continent of every pixel of the board at screen size 1..3 (0 at sea), sampled from the
// fine grid's units.
std::vector<int> ReferenceContinents(const FineGrid& grid, int size, int width, int height);
// The same of a board of regions (see RegionBoard): a region's land is its continent, a
// territory's the continent `continentOf` gives it.
std::vector<int> ReferenceContinents(const Board& regions, const std::vector<int>& continentOf);

struct RealMap;

// The reference of one map of real places, drawn from its inputs under tools/places: the fine
// grid's units of a map drawn from real divisions, else the regions as its layout's parts place
// them over its outlines (warped, enlarged, moved, strokes and closed sea as the drawing has them).
class RegionReference {
  public:
    static std::optional<RegionReference> Load(const std::filesystem::path& places,
                                               const PlaceMap& place, std::string* error);
    // The continent of every pixel of the board at screen size 1..3 (0 at sea).
    std::vector<int> At(int size) const;
    const std::vector<int>& ContinentOf() const { return continentOf_; }

  private:
    std::shared_ptr<const RealMap> real_;
    std::vector<Shape> shapes_;
    Layout layout_;
    std::vector<int> continentOf_;  // per territory, element 0 unused
};

// The rules as the game paints `place` at size 1..3 with its compiled label tables: paint points
// and fill seeds name each territory's pieces (empty rules when it has no tables).
maps::PictureRules PaintedRules(const PlaceMap& place, int size);

// Each territory's standing on the reference (element 0 unused): the share of its white pixels
// (flooded from its paint point and fill seeds) that stand on its continent (continentOf), and
// how far its paint point stands from the nearest pixel of it (0 on it, in board pixels along
// rows, columns or diagonals; kFarFromRegion when that far or farther).
inline constexpr int kFarFromRegion = 64;
struct RegionShare {
    double share = 0;
    int reach = kFarFromRegion;
};
std::vector<RegionShare> RegionShares(const std::vector<int>& reference,
                                      const raster::Surface& picture,
                                      const maps::PictureRules& rules,
                                      const std::vector<int>& continentOf);

// The reference (each continent's region in a light colour of its own, their borders dark, every
// territory's paint point a square of its continent's full colour, ringed black on its region
// and white off it) beside the drawn picture; `report` gets a line per territory (its share and
// its paint point's distance) and one for the map, each opening with `name`. Nullopt when the
// reference is not the picture's size.
std::optional<raster::Surface> RegionSideBySide(const std::vector<int>& reference,
                                                const raster::Surface& drawn,
                                                const maps::PictureRules& rules,
                                                const std::vector<int>& continentOf,
                                                const std::string& name, std::string* report);

// The picture read from `drawnPath` beside the reference (RegionSideBySide), written to `out` as
// BMP, the report printed; false with `error` when the picture cannot be read or is not the
// reference's size.
bool WriteRegionSideBySide(const std::vector<int>& reference,
                           const std::filesystem::path& drawnPath, const maps::PictureRules& rules,
                           const std::vector<int>& continentOf, const std::string& name,
                           const std::filesystem::path& out, std::string* error);

// One line for every territory whose white pixels stand less than `least` (per territory) on its
// continent of the reference map, or whose paint point stands off it by more than `reach` pixels
// (the label's clear land of a small island or a coast may stand over the real sea).
std::vector<std::string> RegionMisses(const std::vector<int>& reference,
                                      const raster::Surface& picture,
                                      const maps::PictureRules& rules,
                                      const std::vector<int>& continentOf,
                                      const std::vector<double>& least, int reach = 0);

}  // namespace places
