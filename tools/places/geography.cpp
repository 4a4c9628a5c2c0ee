// Reading and writing geography.txt and seeds.txt of the maps drawn from real divisions.
#include "tools/places/geography.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace places {
namespace {

// Takes every remaining word on the line. The result is empty when there are none.
std::vector<std::string> Names(std::istringstream& words) {
    std::vector<std::string> names;
    std::string name;
    while (words >> name) names.push_back(name);
    return names;
}

// True when the line has nothing more. Callers put it last so that trailing words make the line
// fail.
bool Rest(std::istringstream& words) {
    std::string more;
    return !(words >> more);
}

}  // namespace

// Each keyword fills a part of the plan. The load fails without a projection line or without at
// least one continent line.
std::optional<RealPlan> LoadRealPlan(const std::string& path, std::string* error) {
    RealPlan plan;
    bool projected = false;
    std::string projectionError;
    const bool read = ReadLines(path, error, [&](const std::string& kind, std::istringstream& w) {
        if (kind == "units") return static_cast<bool>(w >> plan.unitsFile) && Rest(w);
        if (kind == "projection") {
            std::string rest;
            std::getline(w, rest);
            // Parse gets the whole rest of the line. Its message is kept apart and joined onto
            // ReadLines' error only if the load fails.
            const auto p = Projection::Parse(rest, &projectionError);
            if (p) plan.projection = *p, projected = true;
            return p.has_value();
        }
        if (kind == "frame")
            return static_cast<bool>(w >> plan.frame[0] >> plan.frame[1] >> plan.frame[2] >>
                                     plan.frame[3]) &&
                   plan.frame[0] < plan.frame[2] && plan.frame[1] < plan.frame[3] && Rest(w);
        if (kind == "fine")
            return static_cast<bool>(w >> plan.fine) && plan.fine >= 1 && plan.fine <= 4 && Rest(w);
        if (kind == "drop") {
            plan.dropUnits = Names(w);
            return !plan.dropUnits.empty();
        }
        if (kind == "dropbox") {
            std::array<double, 4> box{};
            const bool ok = static_cast<bool>(w >> box[0] >> box[1] >> box[2] >> box[3]);
            // The box is stored before the check. A refused line still fails the whole load, so a
            // bad entry never reaches a returned plan. The same holds for inset, farther and lane.
            plan.dropBoxes.push_back(box);
            return ok && Rest(w);
        }
        if (kind == "inset") {
            Inset inset;
            const bool ok = static_cast<bool>(w >> inset.byKm.x >> inset.byKm.y);
            inset.units = Names(w);
            plan.insets.push_back(inset);
            return ok && !inset.units.empty();
        }
        if (kind == "style")
            return static_cast<bool>(w >> plan.border >> plan.lane >> plan.labelMargin) && Rest(w);
        // One number sets `least`, which must be in (0, 1]. Two numbers add a per-territory entry:
        // "least 5 0.3" gives {5, 0.3}, which needs a ≥ 1 and b in (0, 1].
        if (kind == "least") {
            double a = 0, b = -1;
            if (!(w >> a)) return false;
            if (w >> b) {
                plan.leastOf.push_back({static_cast<int>(a), b});
                return a >= 1 && b > 0 && b <= 1 && Rest(w);
            }
            plan.least = a;
            return a > 0 && a <= 1;
        }
        if (kind == "islet") return static_cast<bool>(w >> plan.islet) && Rest(w);
        if (kind == "coast") return static_cast<bool>(w >> plan.coast) && Rest(w);
        if (kind == "noise")
            return static_cast<bool>(w >> plan.noiseWave >> plan.noiseAmount >> plan.noiseSeed) &&
                   plan.noiseWave > 0 && plan.noiseAmount >= 0 && plan.noiseAmount < 1 && Rest(w);
        if (kind == "unitborder") return static_cast<bool>(w >> plan.unitBorder) && Rest(w);
        if (kind == "apart") return static_cast<bool>(w >> plan.apart) && Rest(w);
        if (kind == "farther") {
            int a = 0, b = 0;
            double room = 0;
            const bool ok = static_cast<bool>(w >> a >> b >> room) && Rest(w);
            plan.farther.push_back({a, b, room});
            return ok && a >= 1 && b >= 1 && a != b && room > 0;
        }
        if (kind == "hop") return static_cast<bool>(w >> plan.hop) && Rest(w);
        if (kind == "lane") {
            std::pair<int, int> lane;
            const bool ok = static_cast<bool>(w >> lane.first >> lane.second) && Rest(w);
            plan.lanes.push_back(lane);
            return ok && lane.first > 0 && lane.second > 0 && lane.first != lane.second;
        }
        if (kind == "reachwidth") return static_cast<bool>(w >> plan.reachWidth) && Rest(w);
        if (kind == "reach") {
            int territory = 0;
            if (!(w >> territory) || territory < 1) return false;
            const auto units = Names(w);
            for (const auto& u : units) plan.reach.push_back({territory, u});
            return !units.empty();
        }
        if (kind == "continent") {
            int c = 0;
            // Continents are numbered 1 to 64, and the vector grows to c + 1, so slot 0 stays
            // unused. "continent 3 a b" gives size 4 with a and b in slot 3. Repeated lines for
            // the same number append, and a size below 2 means no continent line was read.
            if (!(w >> c) || c < 1 || c > 64) return false;
            if (static_cast<int>(plan.continents.size()) <= c) plan.continents.resize(c + 1);
            const auto units = Names(w);
            plan.continents[c].insert(plan.continents[c].end(), units.begin(), units.end());
            return !units.empty();
        }
        // `count all <size> <dx> <dy> <dy large fonts>` and `narrow all <size> <w> <h>` give
        // every territory the row (territory 0 stands for all).
        if ((kind == "count" || kind == "narrow") && w.peek() != EOF) {
            const auto mark = w.tellg();
            std::string all;
            if (w >> all && all == "all") {
                int v[4] = {0, 0, 0, 0};
                const int wanted = kind == "count" ? 4 : 3;
                for (int k = 0; k < wanted; ++k)
                    if (!(w >> v[k])) return false;
                if (kind == "count")
                    plan.art.countOffsets.push_back(
                        maps::ArtOffset{v[0], 0, false, v[1], v[2], v[3]});
                else
                    plan.art.narrowCodeBoxes.push_back(maps::CodeBoxSize{v[0], 0, v[1], v[2]});
                return Rest(w);
            }
            w.clear();
            w.seekg(mark);
        }
        // The five cell keywords go to ReadCellLine. Any other keyword refuses the line.
        for (const char* art : {"count", "size1dy", "size3", "narrow", "icons"})
            if (kind == art) return ReadCellLine(kind, w, plan.art);
        return false;
    });
    if (!read) {
        if (!projectionError.empty()) *error += ": " + projectionError;
        return std::nullopt;
    }
    if (!projected) {
        *error = path + ": no projection line";
        return std::nullopt;
    }
    if (plan.continents.size() < 2) {
        *error = path + ": no continent lines";
        return std::nullopt;
    }
    return plan;
}

// Every line is `label` or `seed`, followed by a territory of at least 1, x, y and nothing more.
// The numbers are checked before the kind, and an unknown kind is refused.
std::optional<SeedPlan> LoadSeeds(const std::string& path, std::string* error) {
    SeedPlan seeds;
    const bool read = ReadLines(path, error, [&](const std::string& kind, std::istringstream& w) {
        int t = 0;
        Vec2 p;
        if (!(w >> t >> p.x >> p.y) || t < 1 || !Rest(w)) return false;
        if (kind == "label") return seeds.labels.push_back({t, p}), true;
        if (kind == "seed") return seeds.seeds.push_back({t, p}), true;
        return false;
    });
    if (!read) return std::nullopt;
    return seeds;
}

// A stable sort by territory keeps entries of the same territory in their loaded order. Labels are
// written first, rounded to whole numbers (lround takes 7.5 to 8 and −1.5 to −2). Seeds follow
// with one decimal: 10.26 becomes 10.3.
std::string SeedsText(const SeedPlan& seeds, const std::string& header) {
    std::string text = header;
    char line[96];
    std::vector<std::pair<int, Vec2>> labels = seeds.labels, grown = seeds.seeds;
    auto byTerritory = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(labels.begin(), labels.end(), byTerritory);
    std::stable_sort(grown.begin(), grown.end(), byTerritory);
    for (const auto& [t, p] : labels) {
        std::snprintf(line, sizeof line, "label %d %d %d\n", t, static_cast<int>(std::lround(p.x)),
                      static_cast<int>(std::lround(p.y)));
        text += line;
    }
    for (const auto& [t, p] : grown) {
        std::snprintf(line, sizeof line, "seed %d %.1f %.1f\n", t, p.x, p.y);
        text += line;
    }
    return text;
}

}  // namespace places
