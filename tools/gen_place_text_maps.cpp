// Draws the map texts of real places from their inputs (tools/placetexts/<map>/): the map files
// shipped with the program, "<name>.txt" with "<name>.bmp" (small and medium screens) and
// "<name>_2.bmp" (large screen) beside it.
// Usage: gen_place_text_maps <inputs folder> <res folder> --all
//          writes <res>/mapfiles/ for every map folder of the inputs, each map in a run of its
//          own; fails when a drawing rule is broken or the game's compiled lines differ from
//          what the inputs make;
//        gen_place_text_maps <inputs folder> <res folder> <map>...
//          the same for the maps named;
//        gen_place_text_maps <inputs folder> <res folder> --draft <map>
//          the same without the comparison, writing even a broken drawing (to look at it);
//        gen_place_text_maps <inputs folder> --print <map>
//          prints maps/place_texts/<map in lower case>.cpp;
//        gen_place_text_maps <inputs folder> --lenses <map>
//          prints the least lenses that give room to the territories that have none;
//        gen_place_text_maps <inputs folder> <res folder> --reference <map> <out.bmp> [size]
//          writes the map's reference of its real regions beside its picture in <res>/mapfiles
//          (size 2 or 3, default 3) and prints each territory's share on its region.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "maps/map_texts.h"
#include "maps/place_texts.h"
#include "tools/mapgen/text_map_files.h"
#include "tools/places/region_check.h"
#include "tools/placetexts/place_text_map.h"
#include "tools/run_each.h"

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& why) {
    std::fprintf(stderr, "gen_place_text_maps: %s\n", why.c_str());
    return 1;
}

std::optional<mapgen::TextMap> Make(const fs::path& inputs, std::string_view name,
                                    bool draft = false) {
    std::string error;
    const fs::path folder = inputs / std::string(name);
    auto in = placetexts::LoadPlaceInputs(folder.string(), &error);
    if (!in) {
        Fail(error);
        return std::nullopt;
    }
    in->draft = draft;
    const auto outlines = placetexts::LoadPlaceOutlines(folder.string(), *in, &error);
    if (!outlines) {
        Fail(error);
        return std::nullopt;
    }
    placetexts::CoastMeasure coast;
    auto map = placetexts::MakePlaceTextMap(*in, *outlines, &error, &coast);
    if (!map) Fail(error);
    if (map && draft)
        std::fprintf(stderr,
                     "%s: the drawn coast lies within %.1f pixels of the real one (farthest at "
                     "%d, %d), the real within %.1f of the drawn (at %d, %d; %d real pieces of "
                     "land left out); the inputs allow %.1f\n",
                     map->name.c_str(), coast.drawnFromReal, coast.drawnX, coast.drawnY,
                     coast.realFromDrawn, coast.realX, coast.realY, coast.islandsLeftOut,
                     in->coast);
    return map;
}

bool MatchesCompiled(const mapgen::TextMap& m) {
    const MapTextContent* compiled = PlaceTextContent(m.name);
    return compiled != nullptr &&
           std::equal(m.continentLines.begin(), m.continentLines.end(),
                      compiled->continentLines.begin(), compiled->continentLines.end()) &&
           std::equal(m.territoryLines.begin(), m.territoryLines.end(),
                      compiled->territoryLines.begin(), compiled->territoryLines.end());
}

int Write(const fs::path& inputs, const fs::path& res, std::string_view name, bool draft) {
    const auto map = Make(inputs, name, draft);
    if (!map) return 1;
    if (!draft && !MatchesCompiled(*map))
        return Fail(std::string(name) +
                    ": the compiled lines differ from the inputs'; print them again with --print");
    const std::vector<std::string> errors = mapgen::CheckTextMap(*map);
    for (const std::string& e : errors)
        std::fprintf(stderr, "gen_place_text_maps: %s\n", e.c_str());
    if (!errors.empty() && !draft) return 1;
    const fs::path folder = res / "mapfiles";
    std::string error;
    const bool written = mapgen::WriteTextMapFiles(*map, folder, !draft, &error);
    if (draft)
        for (const auto* lines : {&map->continentLines, &map->territoryLines})
            for (const std::string& line : *lines) std::printf("%s\n", line.c_str());
    return written ? 0 : Fail(error);
}

int Print(const fs::path& inputs, std::string_view name) {
    const auto map = Make(inputs, name);
    if (!map) return 1;
    for (const std::string& e : mapgen::CheckTextMap(*map))
        std::fprintf(stderr, "gen_place_text_maps: %s\n", e.c_str());
    std::string function = "PlaceText" + std::string(name);
    function[9] = static_cast<char>(std::toupper(static_cast<unsigned char>(function[9])));
    std::fputs(placetexts::PlaceTextFile(*map, function).c_str(), stdout);
    return 0;
}

// For each territory without room, in turn, the lens over its deepest point that gives it room
// with the least factor (the smaller radius of two alike), preferring those that leave no other
// territory without room; each is kept before the next is looked for.
int SearchLenses(const fs::path& inputs, std::string_view name) {
    std::string error;
    const fs::path folder = inputs / std::string(name);
    auto in = placetexts::LoadPlaceInputs(folder.string(), &error);
    if (!in) return Fail(error);
    const auto outlines = placetexts::LoadPlaceOutlines(folder.string(), *in, &error);
    if (!outlines) return Fail(error);
    auto roomless = [&](const placetexts::PlaceInputs& with) {
        auto found = placetexts::FindRoomless(with, *outlines, &error);
        if (!found) Fail(error);
        return found;
    };
    std::vector<int> given_up;
    std::map<int, std::size_t> lensOf;  // territory -> its lens among the inputs' lenses
    for (int round = 0; round < 150; ++round) {
        const auto now = roomless(*in);
        if (!now) return 1;
        const auto next = std::find_if(now->begin(), now->end(), [&](const auto& r) {
            return std::find(given_up.begin(), given_up.end(), r.territory) == given_up.end();
        });
        if (next == now->end()) break;
        const int t = next->territory;
        // A territory that a lens given earlier no longer leaves room (another lens has squeezed
        // it) has that lens looked for again, so that each has one.
        const auto earlier = lensOf.find(t);
        std::optional<placetexts::PlaceInputs::Magnify> old;
        if (earlier != lensOf.end()) {
            old = in->magnify[earlier->second];
            in->magnify.erase(in->magnify.begin() + static_cast<std::ptrdiff_t>(earlier->second));
        }
        // Where its lens stands among the others (each lens stands where those before it moved
        // its middle).
        const auto index = static_cast<std::ptrdiff_t>(
            earlier != lensOf.end() ? earlier->second : in->magnify.size());
        // Tried where the printed line puts it.
        const places::Vec2 at{std::round(next->at.x * 100) / 100,
                              std::round(next->at.y * 100) / 100};
        const std::string code = in->territories[static_cast<std::size_t>(t - 1)].code;
        struct Choice {
            double cost = 1e18, radius = 0, factor = 0;
        } best, bestAny;
        for (const double radius : {25.0, 40.0, 60.0}) {
            // The least factor, in twentieths, by halving (more magnification gives more room).
            int low = 0, high = 30;  // factor 1 + k / 20
            std::vector<placetexts::Roomless> atHigh;
            auto gives = [&](int k, std::vector<placetexts::Roomless>* left) {
                placetexts::PlaceInputs with = *in;
                with.magnify.insert(with.magnify.begin() + index, {at, radius, 1 + k / 20.0});
                const auto after = roomless(with);
                if (!after) return false;
                *left = *after;
                return std::none_of(after->begin(), after->end(),
                                    [&](const auto& r) { return r.territory == t; });
            };
            if (!gives(high, &atHigh)) continue;
            while (high - low > 1) {
                const int mid = (low + high) / 2;
                std::vector<placetexts::Roomless> left;
                if (gives(mid, &left))
                    high = mid, atHigh = left;
                else
                    low = mid;
            }
            const double factor = 1 + high / 20.0, cost = factor;
            const bool worse = std::any_of(atHigh.begin(), atHigh.end(), [&](const auto& r) {
                return std::none_of(now->begin(), now->end(),
                                    [&](const auto& o) { return o.territory == r.territory; });
            });
            if (cost < bestAny.cost) bestAny = {cost, radius, factor};
            if (!worse && cost < best.cost) best = {cost, radius, factor};
        }
        const Choice chosen = best.factor > 0 ? best : bestAny;
        if (chosen.factor == 0) {
            std::printf("# no lens up to 2.5 gives %s room\n", code.c_str());
            given_up.push_back(t);
            if (old) in->magnify.insert(in->magnify.begin() + index, *old);
            continue;
        }
        in->magnify.insert(in->magnify.begin() + index, {at, chosen.radius, chosen.factor});
        lensOf[t] = static_cast<std::size_t>(index);
        std::printf("magnify %.2f %.2f %.0f %.2f  # %s%s\n", at.x, at.y, chosen.radius,
                    chosen.factor, code.c_str(),
                    best.factor > 0 ? "" : " (leaves another without room)");
        std::fflush(stdout);
    }
    std::printf("# the lenses:\n");
    for (const auto& lens : in->magnify)
        std::printf("magnify %.2f %.2f %.0f %.2f\n", lens.at.x, lens.at.y, lens.radius,
                    lens.factor);
    return 0;
}

int SideBySide(const fs::path& inputs, const fs::path& res, const std::string& name,
               const std::string& out, int size) {
    std::string error;
    const fs::path dir = inputs / name;
    const auto in = placetexts::LoadPlaceInputs(dir.string(), &error);
    const auto outlines =
        in ? placetexts::LoadPlaceOutlines(dir.string(), *in, &error) : std::nullopt;
    const auto reference =
        outlines ? placetexts::PlaceReference(*in, *outlines, &error) : std::nullopt;
    if (!reference) return Fail(error);
    const MapTextContent* text = PlaceTextContent(in->name);
    if (text == nullptr) return Fail(in->name + " has no compiled lines");
    std::vector<int> continentOf{0};
    for (const placetexts::PlaceTerritory& t : in->territories) continentOf.push_back(t.continent);
    if (!places::WriteRegionSideBySide(
            placetexts::ReferenceContinents(*reference, *in, size),
            res / "mapfiles" / (in->name + (size == 3 ? "_2.bmp" : ".bmp")),
            placetexts::TextPaintRules(*text, size), continentOf,
            in->name + " size " + std::to_string(size), out, &error))
        return Fail(error);
    return 0;
}

int WriteAll(const fs::path& inputs, const std::string& res) {
    std::vector<std::vector<std::string>> runs;
    for (const fs::directory_entry& entry : fs::directory_iterator(inputs))
        if (fs::exists(entry.path() / "map.txt"))
            runs.push_back({inputs.string(), res, entry.path().filename().string()});
    std::sort(runs.begin(), runs.end());
    return tools::RunSelfForEach(runs, tools::DefaultParallelRuns()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[2]) == "--print") return Print(argv[1], argv[3]);
    if (argc == 4 && std::string_view(argv[2]) == "--lenses") return SearchLenses(argv[1], argv[3]);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: gen_place_text_maps <inputs> <res folder> --all | [--draft] <map>...\n"
                     "       gen_place_text_maps <inputs> --print <map>\n");
        return 2;
    }
    if (std::string_view(argv[3]) == "--all") return WriteAll(argv[1], argv[2]);
    if (std::string_view(argv[3]) == "--reference" && argc > 5)
        return SideBySide(argv[1], argv[2], argv[4], argv[5],
                          argc > 6 && std::atoi(argv[6]) == 2 ? 2 : 3);
    const bool draft = std::string_view(argv[3]) == "--draft";
    for (int i = draft ? 4 : 3; i < argc; ++i)
        if (const int rc = Write(argv[1], argv[2], argv[i], draft); rc != 0) return rc;
    return 0;
}
