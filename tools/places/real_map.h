// A map of real places drawn from its real divisions (tools/places/<map>/geography.txt): the
// territories grown on the fine grid of its projection, every size's board sampled from it,
// then the finishing and checks that all maps of real places share.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/places/coast_check.h"
#include "tools/places/fine_grid.h"
#include "tools/places/geography.h"
#include "tools/places/growth.h"
#include "tools/places/place_map.h"

namespace places {

struct RealMap {
    RealPlan plan;
    SeedPlan seeds;
    FineGrid grid;
    GrowthRules rules;  // from the plan and the map's neighbour table
    RealCoast coast;
};

// Whether tools/places/<folder> is drawn from real divisions.
bool IsRealMap(const std::filesystem::path& folder);

// Its geography.txt, units and seeds.txt (missing: no seeds yet), the grid built; the neighbour
// table is the compiled content's, which the drawing must show exactly.
std::optional<RealMap> LoadRealMap(const std::filesystem::path& folder, const PlaceMap& place,
                                   std::string* error);

// The share of its land that each territory 1..n (element 0 unused) must have on its region.
std::vector<double> LeastShares(const RealPlan& plan, int territories);

// The continent of each territory 1..n (element 0 unused), by the catalogue's runs.
std::vector<int> ContinentsOf(const BuiltinMap& map);

struct RealDrawing {
    Drawing drawing;  // tables read off the medium picture, the sizes, faults
    std::array<maps::PictureRules, 3> rules;  // what each size was checked against
    Growth growth;
    std::array<std::vector<maps::FillSeed>, 3> fills;  // the pieces' fill seeds, sizes 1..3
    CoastFit coast;
};

// The pixels of every label's footprint at every size (as the game paints it, and unmoved),
// grown by `margin` board pixels, on the fine grid; where two overlap, the later territory's.
std::vector<FineClaim> LabelClaims(const FineGrid& grid, const PlaceMap& place,
                                   const maps::MapArt& art, int margin);

// The board of screen size 1..3, each pixel the owner of the fine pixel under its middle.
Board SampleBoard(const FineGrid& grid, const std::vector<std::int16_t>& owner, int size);

// The map drawn at `art`'s label points (its fill seeds are not read: every piece beyond a
// territory's main one gets its own, in `fills`).
RealDrawing DrawReal(const PlaceMap& place, const RealMap& real, const maps::MapArt& art);

// The plan's label-table lines with the rows given for all territories (territory 0) made one
// per territory 1..territories.
CellPlan ArtRows(const RealPlan& plan, int territories);

// The label rows of the seed file's label points with the plan's label-table lines, and `fills`.
OwnedArt RealArt(const PlaceMap& place, const RealMap& real,
                 const std::array<std::vector<maps::FillSeed>, 3>& fills);

// Every way the compiled art differs from the seed file's label points and from the fill seeds
// the drawing gives.
std::vector<std::string> RealArtMisses(const RealMap& real, const RealDrawing& drawn,
                                       const maps::MapArt& compiled);

// The fine grid's territories to look at while seeding: each territory in a colour of its own,
// darker along unit borders, land that no territory may claim red, the sea black.
raster::Surface OwnerPicture(const FineGrid& grid, const Growth& growth);

// Each size whose compiled fill seeds (those of a territory) are not `fills`, one line each.
std::vector<std::string> CompiledFillMisses(const std::array<std::vector<maps::FillSeed>, 3>& fills,
                                            const maps::MapArt& compiled);

// The fill seed rows as C++ for maps/places/<map>.cpp, under the name `prefix`.
std::string FillSource(const std::string& prefix,
                       const std::array<std::vector<maps::FillSeed>, 3>& fills);

}  // namespace places
