// One map of real places: what its generator draws and checks, from tools/places/<folder>.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "maps/map_catalogue.h"
#include "render/board_rules.h"
#include "tools/picture_rules/validate_picture.h"
#include "tools/places/cells.h"
#include "tools/places/finish.h"
#include "tools/places/tables.h"

namespace places {

// Label artwork held by the generator while it searches (the compiled tables are views too).
struct OwnedArt {
    std::vector<maps::ArtLabel> labelsSize1, labelsSize23;
    std::vector<maps::ArtOffset> countOffsets, iconOffsets;
    std::array<std::vector<maps::FillSeed>, 3> seeds;
    std::vector<maps::CodeBoxSize> narrowCodeBoxes;
    maps::MapArt View() const;
};

// The cell file of a map (cells.txt): how its regions are cut into territories.
struct CellPlan {
    std::vector<RegionWish> regions;  // in search order
    std::vector<Site> fixed;          // territory: the number in its region
    struct Lanes {
        int from = 0, to = 0, count = 0;
    };
    std::vector<Lanes> lanes;
    double clearance = 14, spacing = 40, band = 6;
    CellStyle style;  // how cells meet inside a region (`divisions <cost> <wander> <grain>`,
                      // `pull`)
    int size1Dy = 0;  // size-1 label rows lie this much lower
    std::vector<int> ownSize3;  // rows with a size-3 position of their own (x + 2)
    std::vector<maps::ArtOffset> countOffsets;
    std::vector<std::array<maps::FillSeed, 3>> seeds;  // extra pieces, sizes 1..3
    // Maps drawn whole from their parts (no cells): label points given (`label`) or placed where
    // the label has most room, narrower code boxes (`narrow`), and icon rows at sizes 2 and 3
    // that undo the count rows (`icons`).
    std::vector<std::pair<int, Vec2>> labels;
    std::vector<maps::CodeBoxSize> narrowCodeBoxes;
    bool iconsUndoCounts = false;
    // Pieces of land that the finished picture cuts off from their territory (a strait narrower
    // than its border, a strip along a coast) get fill seeds of their own instead of going grey
    // (`islets 1`); the seeds found are the drawing's.
    bool claimIslets = false;
    // Medium pixels of shared edge that the search's estimate asks of every contact (`firm`).
    int firmContact = 3;
    // A faulty contact sends the search back to either of its two territories' regions, not
    // only the first's (`reseek 2`).
    bool reseekBoth = false;
};
std::optional<CellPlan> LoadCellPlan(const std::string& path, std::string* error);
// One line of a cell file, its first word `kind` read: false when the line is none or its values
// do not fit (the maps drawn from real divisions read their label-table lines with it too).
bool ReadCellLine(const std::string& kind, std::istringstream& words, CellPlan& plan);

struct PlaceMap {
    std::string folder;     // under tools/places
    const BuiltinMap* map;  // its catalogue row
    // Where the game moves this map's paint points at size 3, and how many rows apart its fills
    // start (the row's largePaintMove and fillRaise).
    raster::Point LargeShift() const { return {map->largePaintMove, map->largePaintMove}; }
    int FillRaise() const { return map->fillRaise; }
    // How far the game raises this map's paint point above its label point at `size` 1..3.
    int ShiftY(int size) const { return render::PaintPointShiftOf(map, size); }
};

// Everything one drawing came to.
struct Drawing {
    PlaceTables tables;
    std::array<Finished, 3> sizes;                     // screen sizes 1..3
    std::array<std::vector<maps::FillSeed>, 3> fills;  // the fill seeds drawn with, sizes 1..3
    std::vector<std::string> errors, warnings;
};

// The map drawn from its inputs with `art`'s label points as the cells' sites; the tables are
// derived from the medium picture and every size checked against them.
Drawing Draw(const PlaceMap& place, const std::vector<Country>& countries, const Layout& layout,
             const CellPlan& plan, const maps::MapArt& art);

// How far the medium picture's coast strays from the outlines as placed (warped, enlarged and
// moved as the layout says, with its strokes and closed sea), both ways; sea with land close on
// two opposite sides (lines that part territories, narrow straits) counts as land.
struct CellCoast {
    double drawnFromReal = 0, realFromDrawn = 0;       // medium pixels
    int drawnX = 0, drawnY = 0, realX = 0, realY = 0;  // where each strays farthest
};
std::optional<CellCoast> MeasureCellCoast(const std::vector<Country>& countries,
                                          const Layout& layout, const raster::Surface& medium);
// The same for shapes already placed (a map whose warp has more than the layout's controls).
std::optional<CellCoast> MeasureShapesCoast(const std::vector<Shape>& shapes, const Layout& layout,
                                            const raster::Surface& medium);
// The coast's faults against the layout's `coast` figure, each naming the map (none when within).
std::vector<std::string> CellCoastMisses(const std::string& map, const Layout& layout,
                                         const std::optional<CellCoast>& coast);

// The countries warped onto the board as the layout places them (none, with `error` when given,
// when the controls give no warp or a part names no country).
std::vector<Shape> PlacedShapes(const std::vector<Country>& countries, const Layout& layout,
                                std::string* error = nullptr);
// The shapes' land and the layout's strokes and closed sea at screen size 1..3, no label cleared:
// each pixel its part's territory (a region's land kRegionBase + its continent), 0 at sea.
Board RegionBoard(const std::vector<Shape>& shapes, const Layout& layout, int size = 2);
// The outlines of the map drawn from `places`/<folder>: its own countries.txt (other countries,
// or states) where it brings one, else the shared countries-50m.txt; and its regions.txt, the
// outlines of real regions that its parts are cut along, where it brings one.
std::optional<std::vector<Country>> LoadMapCountries(const std::filesystem::path& places,
                                                     const std::string& folder, std::string* error);

// The medium board of territories that the cell drawing gives `art`'s label points (before its
// finishing), and the warp that puts longitudes and latitudes on it; nullopt when the inputs
// make none.
struct CellDrawing {
    Board medium;
    Warp warp;
};
std::optional<CellDrawing> MediumCells(const PlaceMap& place, const std::vector<Country>& countries,
                                       const Layout& layout, const CellPlan& plan,
                                       const maps::MapArt& art);

// A search for label points: sites for every region, the art made of them, drawn and checked;
// the first sound one of `attempts`, or nullopt (with the art of the fewest faults drawn in
// `best`, if given, to be looked at).
std::optional<OwnedArt> SearchArt(const PlaceMap& place, const std::vector<Country>& countries,
                                  const Layout& layout, const CellPlan& plan, int attempts,
                                  std::uint64_t seed, OwnedArt* best = nullptr);

// The art of a map whose territories are drawn whole from their parts: the plan's label points,
// and for territories without one the point whose label footprint (every size) stands farthest
// inside its land on the medium board; `placed` gets a `label` line for each point placed.
OwnedArt LabelledArt(const PlaceMap& place, const std::vector<Country>& countries,
                     const Layout& layout, const CellPlan& plan, std::string* placed);

// How far the game moves the labels of `place` at `size` (its large board's paint move).
raster::Point LabelShift(const PlaceMap& place, int size);
// Where the game paints labels or fills of `place` at `size` apart from the usual paint point.
std::vector<raster::Point> GameMoves(const PlaceMap& place, int size);
// The rules as the game paints `place`: labels moved by its shift, fills raised.
maps::PictureRules GameRules(const PlaceMap& place, maps::PictureRules rules);
// Label rows made of sites: size 1 lower by the plan's amount, the plan's rows with a size-3
// position of their own, its count offsets, narrow code boxes and icon rows.
OwnedArt ArtOf(const std::vector<Site>& sites, const CellPlan& plan);
// Land under the players panel (its ten rows of boxes and names) at one size.
bool LandUnderPanel(const Board& board, const PlaceMap& place);

// The union of a territory's label footprints at every size, in medium units relative to its
// label point: left, top, right, bottom (right and bottom beyond the last pixel).
std::array<int, 4> FootprintExtent(const PlaceMap& place, const CellPlan& plan, int territory);
// The label point of `territory` on the medium board whose footprint extent, grown by the
// largest margin possible, covers only the territory's land; the nearest to the territory's
// middle among equals.
Vec2 RoomiestPoint(const Board& board, int territory, const std::array<int, 4>& e);

// The art's rows as C++ for maps/place_art.cpp, under the name `prefix`.
std::string ArtSource(const std::string& prefix, const maps::MapArt& art);

}  // namespace places
