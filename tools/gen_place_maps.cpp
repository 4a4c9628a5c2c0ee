// Draws the board pictures and outline files of one map of real places, from its inputs in
// tools/places/<map>, and checks them against the compiled label tables and content.
// Usage: gen_place_maps <tools/places folder> <res folder> <map> [--strict | --search N SEED]
//        gen_place_maps <tools/places folder> <res folder> --all [--strict]
// --coast draws one map drawn in cells and prints how far its coast strays from its outlines.
// --reference <out.bmp> [size] writes the map's reference of its real regions beside its drawn
// picture in <res>/bitmaps and prints each territory's share on its region.
// --all draws every map of real places that the catalogue names, each in a run of its own;
// --search looks for label points (the cells' sites) that give the catalogue's counts and prints
// the label rows and content rows to be copied into maps/places/<map>.cpp; --draw does the
// same for a map whose territories are drawn whole from their parts, at the label points of its
// cells.txt. Broken rules are reported; with --strict they fail the run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "maps/place_art.h"
#include "platform/raster/bmp.h"
#include "tools/places/label_packing.h"
#include "tools/places/place_map.h"
#include "tools/places/real_map.h"
#include "tools/places/region_check.h"
#include "tools/places/seed_search.h"
#include "tools/places/transport.h"
#include "tools/run_each.h"

namespace {

using namespace places;

// The map of real places drawn from the folder `name`; its paint points' shift and players
// panel's corner are the game's own (see PlaceMap).
std::optional<PlaceMap> PlaceNamed(std::string_view name) {
    for (const BuiltinMap* map : MapsDrawnBy(MapSource::kPlaceDrawing))
        if (map->drawnFrom == name) return PlaceMap{std::string(name), map};
    return std::nullopt;
}

// Every map of real places, each drawn by a run of this program of its own.
int DrawAll(const std::string& places, const std::string& res, const std::string& mode) {
    std::vector<std::vector<std::string>> runs;
    for (const BuiltinMap* map : MapsDrawnBy(MapSource::kPlaceDrawing)) {
        runs.push_back({places, res, std::string(map->drawnFrom)});
        if (!mode.empty()) runs.back().push_back(mode);
    }
    return tools::RunSelfForEach(runs, tools::DefaultParallelRuns()) ? 0 : 1;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "gen_place_maps: %s\n", why.c_str());
    return 1;
}

// The C++ name of the map's tables: its catalogue name without spaces.
std::string PrefixOf(const BuiltinMap& map) {
    std::string p;
    for (const char c : std::string_view(map.name))
        if (c != ' ') p += c;
    return p;
}

void WriteSizes(const std::filesystem::path& res, const PlaceMap& place,
                const std::array<Finished, 3>& sizes) {
    std::string error;
    for (int size = 1; size <= 3; ++size)
        if (!WriteMapFiles(res, place.map->bitmaps[size - 1], std::string(place.map->code), size,
                           sizes[size - 1], &error))
            std::fprintf(stderr, "gen_place_maps: %s\n", error.c_str());
}

// A picture to look at while seeding, <res>/look.bmp.
void WriteLook(const std::filesystem::path& res, const raster::Surface& picture) {
    std::filesystem::create_directories(res);
    const auto bytes = raster::WriteBmp(picture);
    std::ofstream(res / "look.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// How far a cell drawing's coast strays, both ways, to state the map's figure by.
void PrintCoast(const std::optional<CellCoast>& coast) {
    if (coast)
        std::printf("// coast: %.2f %.2f (drawn at %d %d, real at %d %d)\n", coast->drawnFromReal,
                    coast->realFromDrawn, coast->drawnX, coast->drawnY, coast->realX, coast->realY);
}

// The map's reference at `size` beside its drawn picture from <res>/bitmaps (see
// RegionSideBySide), written to `out`; every territory's share on its region is printed.
int SideBySide(const std::filesystem::path& dir, const std::filesystem::path& res,
               const PlaceMap& place, const std::string& out, int size) {
    std::string error;
    const auto reference = RegionReference::Load(dir, place, &error);
    if (!reference) return Fail(error);
    const std::filesystem::path drawn =
        res / "bitmaps" / (std::to_string(place.map->bitmaps[size - 1]) + ".bmp");
    if (!WriteRegionSideBySide(reference->At(size), drawn, PaintedRules(place, size),
                               reference->ContinentOf(),
                               place.folder + " size " + std::to_string(size), out, &error))
        return Fail(error);
    return 0;
}

void Report(const Drawing& d) {
    for (const auto& w : d.warnings) std::fprintf(stderr, "gen_place_maps: %s\n", w.c_str());
    for (const auto& e : d.errors) std::fprintf(stderr, "gen_place_maps: %s\n", e.c_str());
}

// The old drawing of a map redrawn from real divisions (its folder's old/), with the label
// points of its cell file, or the compiled ones while they are still the old drawing's.
std::optional<CellDrawing> OldDrawing(const std::filesystem::path& dir, const PlaceMap& place,
                                      std::string* error) {
    const auto old = dir / place.folder / "old";
    const std::filesystem::path own = old / "countries.txt";
    const auto countries = LoadCountries(
        (std::filesystem::exists(own) ? own : dir / "countries-50m.txt").string(), error);
    const auto layout = countries ? LoadLayout((old / "layout.txt").string(), error) : std::nullopt;
    const auto plan = layout ? LoadCellPlan((old / "cells.txt").string(), error) : std::nullopt;
    if (!plan) return std::nullopt;
    std::optional<CellDrawing> cells;
    if (static_cast<int>(plan->labels.size()) >= place.map->territories) {
        const OwnedArt art = LabelledArt(place, *countries, *layout, *plan, nullptr);
        cells = MediumCells(place, *countries, *layout, *plan, art.View());
    } else if (const maps::MapArt* art = maps::ArtOf(*place.map)) {
        cells = MediumCells(place, *countries, *layout, *plan, *art);
    }
    if (!cells) *error = "the old drawing in " + old.string() + " draws nothing";
    return cells;
}

// A map drawn from its real divisions: checked against the compiled tables, or (--print) drawn
// at its seed file's label points with its rows printed, or (--seed) seeded from its old drawing.
int RunReal(const std::filesystem::path& dir, const std::filesystem::path& res,
            const PlaceMap& place, std::string_view mode, int argc, char** argv) {
    std::string error;
    const auto real = LoadRealMap(dir / place.folder, place, &error);
    if (!real) return Fail(error);
    const std::string prefix = PrefixOf(*place.map);
    if (mode == "--seed") {
        const double spacing = argc > 5 ? std::atof(argv[5]) : 8;
        const double whole = argc > 6 ? std::atof(argv[6]) : 0.6;
        const auto old = OldDrawing(dir, place, &error);
        if (!old) return Fail(error);
        const SeedPlan seeds =
            SeedsFromOld(place, *real, TransportOld(*real, *old), spacing, whole);
        std::printf("%s", SeedsText(seeds, "# " + place.folder +
                                               "'s label points and seeds, printed by "
                                               "gen_place_maps --seed.\n")
                              .c_str());
        return 0;
    }
    if (mode == "--why" && argc > 6) {
        // What stands at a medium point of the drawing, and what keeps each territory that may
        // stand there off it: to see why land is a gap or a seed does not hold.
        const FineGrid& g = real->grid;
        const std::size_t i = g.FineIndexOf(Vec2{std::atof(argv[5]), std::atof(argv[6])});
        const RealDrawing d = DrawReal(place, *real, RealArt(place, *real, {}).View());
        std::printf("unit %s, continent %d, held by %d\n",
                    g.Land(i) ? g.unitNames[g.unit[i]].c_str() : "(sea)", g.ContinentAt(i),
                    d.growth.owner[i]);
        for (int t = 1; t <= place.map->territories; ++t) {
            if (!MayStand(g, real->rules, t, i)) continue;
            std::printf("  %d may stand there", t);
            for (const int u : Blockers(g, real->rules, d.growth.owner, t, i))
                std::printf(
                    "%s %d",
                    u == Blockers(g, real->rules, d.growth.owner, t, i)[0] ? ", kept off by" : "",
                    u);
            std::printf("\n");
        }
        return 0;
    }
    if (mode == "--footprints") {
        // Each territory's label footprints at every size, in medium pixels: to place labels by.
        const OwnedArt art = RealArt(place, *real, {});
        const CodeMapContent& content = PlaceMapContent(*place.map);
        for (const int size : {1, 2, 3}) {
            const double s = size == 1 ? 0.70 : size == 3 ? 1.25 : 1.0;  // as the boards scale
            const auto rules =
                GameRules(place, maps::RulesFor(art.View(), content, size, place.ShiftY(size), 0));
            for (std::size_t t = 1; t < rules.footprints.size(); ++t)
                for (const raster::Rect& r : rules.footprints[t])
                    std::printf("%d %zu %.1f %.1f %.1f %.1f\n", size, t, r.left / s, r.top / s,
                                r.right / s, r.bottom / s);
        }
        return 0;
    }
    if (mode == "--pack") {
        // The label points placed all together again from where they stand, the neighbours that
        // the present drawing leaves apart drawn together and those it lets touch kept apart.
        const RealDrawing d = DrawReal(place, *real, RealArt(place, *real, {}).View());
        PackHints hints;
        for (const auto& e : d.drawing.errors) {
            int size = 0, a = 0, b = 0;
            if (std::sscanf(e.c_str(), "size %d: neighbours %d and %d", &size, &a, &b) == 3)
                hints.together.push_back({a, b});
            if (std::sscanf(e.c_str(), "size %d: territories %d and %d touch", &size, &a, &b) == 3)
                hints.apart.push_back({a, b});
        }
        // Only the labels of the continents named after the seed move (all without).
        const std::vector<int> continentOf = ContinentsOf(*place.map);
        for (int k = 7; k < argc; ++k)
            for (int t = 1; t <= place.map->territories; ++t)
                if (continentOf[t] == std::atoi(argv[k])) hints.movable.push_back(t);
        int faults = 0;
        SeedPlan seeds = real->seeds;
        seeds.labels = PackLabels(
            place, *real, seeds.labels, seeds.labels, argc > 5 ? std::atoi(argv[5]) : 3000000,
            argc > 6 ? std::strtoull(argv[6], nullptr, 10) : 1, &faults, hints);
        std::printf("%s", SeedsText(seeds, "# " + place.folder +
                                               "'s label points and seeds, printed by "
                                               "gen_place_maps --pack.\n")
                              .c_str());
        return faults == 0 ? 0 : 1;
    }
    if (mode == "--search") {
        const int rounds = argc > 5 ? std::atoi(argv[5]) : 50;
        const std::uint64_t seed = argc > 6 ? std::strtoull(argv[6], nullptr, 10) : 1;
        std::size_t faults = 0;
        const SeedPlan seeds = SearchSeeds(place, *real, rounds, seed, &faults);
        std::printf("%s", SeedsText(seeds, "# " + place.folder +
                                               "'s label points and seeds, printed by "
                                               "gen_place_maps --search (" +
                                               std::to_string(faults) + " faults).\n")
                              .c_str());
        return faults == 0 ? 0 : 1;
    }
    if (mode == "--print") {
        const OwnedArt first = RealArt(place, *real, {});
        const RealDrawing d = DrawReal(place, *real, first.View());
        WriteSizes(res, place, d.drawing.sizes);
        WriteLook(res, OwnerPicture(real->grid, d.growth));
        {
            // The continents on the medium picture, a dot every ten pixels, to place labels by.
            const FineGrid& g = real->grid;
            raster::Surface c(g.width / g.factor, g.height / g.factor, 0);
            for (int y = 0; y < c.Height(); ++y)
                for (int x = 0; x < c.Width(); ++x) {
                    const int k = g.ContinentAt(g.FineIndexOf(Vec2{x + 0.5, y + 0.5}));
                    const auto h = static_cast<std::uint32_t>(k) * 2654435761u;
                    raster::Colour colour =
                        k == 0 ? 0
                               : raster::Rgb(96 + (h >> 25), 96 + ((h >> 17) & 127),
                                             96 + ((h >> 9) & 127));
                    if (x % 10 == 0 && y % 10 == 0) colour = raster::Rgb(255, 255, 255);
                    c.SetPixel(x, y, colour);
                }
            const auto bytes = raster::WriteBmp(c);
            std::ofstream(res / "continents.bmp", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        Report(d.drawing);
        const OwnedArt art = RealArt(place, *real, d.fills);
        std::printf("%s\n%s\n%s", ArtSource(prefix, art.View()).c_str(),
                    FillSource(prefix, d.fills).c_str(),
                    ContentSource(prefix, d.drawing.tables, art.View()).c_str());
        std::printf("// coast: %.2f %.2f\n", d.coast.drawnToReal, d.coast.realToDrawn);
        // Each territory's middle and size (medium units), to find it on the look picture.
        const FineGrid& g = real->grid;
        std::vector<double> sx(place.map->territories + 1, 0), sy(sx.size(), 0), n(sx.size(), 0);
        for (std::size_t i = 0; i < d.growth.owner.size(); ++i) {
            const int t = d.growth.owner[i];
            sx[t] += static_cast<double>(i % g.width) / g.factor;
            sy[t] += static_cast<double>(i / g.width) / g.factor;
            ++n[t];
        }
        std::printf("// grid scale %.6f origin %.3f %.3f\n", g.scale, g.origin.x, g.origin.y);
        for (int t = 1; t <= place.map->territories; ++t)
            if (n[t] > 0)
                std::printf("// territory %d %.0f %.0f %.0f\n", t, sx[t] / n[t], sy[t] / n[t],
                            n[t] / (g.factor * g.factor));
        return d.drawing.errors.empty() ? 0 : 1;
    }
    const maps::MapArt* art = maps::ArtOf(*place.map);
    if (art == nullptr) return Fail("no compiled label table for " + place.folder);
    RealDrawing d = DrawReal(place, *real, *art);
    for (const auto& miss : CompiledMisses(d.drawing.tables, *art, PlaceMapContent(*place.map)))
        d.drawing.errors.push_back(miss);
    for (const auto& miss : RealArtMisses(*real, d, *art)) d.drawing.errors.push_back(miss);
    WriteSizes(res, place, d.drawing.sizes);
    Report(d.drawing);
    return !d.drawing.errors.empty() && mode == "--strict" ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: gen_place_maps <places folder> <res folder> <map> "
                     "[--strict | --search N SEED | --draw]\n"
                     "       gen_place_maps <places folder> <res folder> --all [--strict]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1], res = argv[2];
    if (std::string_view(argv[3]) == "--all")
        return DrawAll(argv[1], argv[2], argc > 4 ? argv[4] : "");
    const auto place = PlaceNamed(argv[3]);
    if (!place || place->map == nullptr) return Fail(std::string("no map of places ") + argv[3]);
    const std::string_view mode = argc > 4 ? argv[4] : "";
    if (mode == "--reference")
        return SideBySide(dir, res, *place, argc > 5 ? argv[5] : place->folder + "-side.bmp",
                          argc > 6 ? std::clamp(std::atoi(argv[6]), 1, 3) : 3);
    if (IsRealMap(dir / place->folder)) return RunReal(dir, res, *place, mode, argc, argv);
    std::string error;
    const auto countries = LoadMapCountries(dir, place->folder, &error);
    if (!countries) return Fail(error);
    const auto layout = LoadLayout((dir / place->folder / "layout.txt").string(), &error);
    if (!layout) return Fail(error);
    const auto plan = LoadCellPlan((dir / place->folder / "cells.txt").string(), &error);
    if (!plan) return Fail(error);
    const std::string prefix = PrefixOf(*place->map);

    if (mode == "--regions") {  // the regions' land and divisions, to look at (the reference)
        Board regions = RegionBoard(PlacedShapes(*countries, *layout), *layout);
        // Each region's real divisions (states, counties) outlined too.
        for (std::size_t i = 0; i < regions.id.size(); ++i)
            if (regions.id[i] >= kRegionBase)
                regions.id[i] = regions.id[i] * 1000 + regions.division[i];
        Finished f{Render(regions, raster::Rgb(64, 64, 64)), {}};
        return WriteMapFiles(res, 0, "Look", 2, f, &error) ? 0 : Fail(error);
    }
    if (mode == "--draw") {  // a map drawn whole from its parts: its label points, no search
        std::string placed;
        const OwnedArt art = LabelledArt(*place, *countries, *layout, *plan, &placed);
        const Drawing d = Draw(*place, *countries, *layout, *plan, art.View());
        for (int size = 1; size <= 3; ++size)
            WriteMapFiles(res, place->map->bitmaps[size - 1], std::string(place->map->code), size,
                          d.sizes[size - 1], &error);
        for (const auto& w : d.warnings) std::fprintf(stderr, "gen_place_maps: %s\n", w.c_str());
        for (const auto& e : d.errors) std::fprintf(stderr, "gen_place_maps: %s\n", e.c_str());
        std::printf("%s%s\n%s\n%s", placed.c_str(), ArtSource(prefix, art.View()).c_str(),
                    FillSource(prefix, d.fills).c_str(),
                    ContentSource(prefix, d.tables, art.View()).c_str());
        PrintCoast(MeasureCellCoast(*countries, *layout, d.sizes[1].picture));
        return d.errors.empty() ? 0 : 1;
    }
    if (mode == "--search") {
        const int attempts = argc > 5 ? std::atoi(argv[5]) : 20;
        const std::uint64_t seed = argc > 6 ? std::strtoull(argv[6], nullptr, 10) : 1;
        OwnedArt best;
        const auto art = SearchArt(*place, *countries, *layout, *plan, attempts, seed, &best);
        if (!art) {
            // The nearest miss is drawn, to be looked at, and its label points printed, to be
            // nudged by hand and drawn with --draw.
            const maps::MapArt view = best.View();
            const Drawing d = Draw(*place, *countries, *layout, *plan, view);
            for (int size = 1; size <= 3 && !view.labelsSize23.empty(); ++size)
                WriteMapFiles(res, place->map->bitmaps[size - 1], std::string(place->map->code),
                              size, d.sizes[size - 1], &error);
            for (std::size_t t = 1; t <= view.labelsSize23.size(); ++t)
                std::printf("label %zu %d %d\n", t, view.labelsSize23[t - 1].x,
                            view.labelsSize23[t - 1].y);
            return Fail("no sound label points found");
        }
        const Drawing d = Draw(*place, *countries, *layout, *plan, art->View());
        std::printf("%s\n%s", ArtSource(prefix, art->View()).c_str(),
                    ContentSource(prefix, d.tables, art->View()).c_str());
        return 0;
    }

    const maps::MapArt* art = maps::ArtOf(*place->map);
    if (art == nullptr) return Fail("no compiled label table for " + place->folder);
    Drawing d = Draw(*place, *countries, *layout, *plan, *art);
    for (const auto& miss : CompiledMisses(d.tables, *art, PlaceMapContent(*place->map)))
        d.errors.push_back(miss);
    for (const auto& miss : CompiledFillMisses(d.fills, *art)) d.errors.push_back(miss);
    if (mode == "--fills") std::printf("%s", FillSource(prefix, d.fills).c_str());
    if (d.errors.empty()) {  // a drawing that stopped early has no medium picture to measure
        const auto coast = MeasureCellCoast(*countries, *layout, d.sizes[1].picture);
        if (mode == "--coast") PrintCoast(coast);
        for (const auto& miss : CellCoastMisses(place->folder, *layout, coast))
            d.errors.push_back(miss);
    }
    // The faults first: a drawing that stopped early has no pictures to write.
    for (const auto& w : d.warnings) std::printf("gen_place_maps: %s\n", w.c_str());
    for (const auto& e : d.errors) std::fprintf(stderr, "gen_place_maps: %s\n", e.c_str());
    for (int size = 1; size <= 3; ++size)
        if (!WriteMapFiles(res, place->map->bitmaps[size - 1], std::string(place->map->code), size,
                           d.sizes[size - 1], &error))
            return Fail(error);
    return !d.errors.empty() && mode == "--strict" ? 1 : 0;
}
