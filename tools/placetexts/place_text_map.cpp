// Making a map text of a real place: projection, rasterising of outlines and cells, islands
// bridged to their land, then the drawing, labels, lines and checks of the text maps.
#include "tools/placetexts/place_text_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <sstream>

#include "core/model/game_state.h"
#include "maps/map_texts.h"
#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/drawing.h"
#include "tools/placetexts/coast_check.h"
#include "tools/placetexts/place_board.h"
#include "tools/placetexts/place_land.h"
#include "tools/placetexts/place_room.h"

namespace placetexts {
namespace {

using places::Ring;
using places::Vec2;

// The same margin sets the area that MakeRoom, Join and JoinStrayWhites may not take (`clear` in
// MakeMap) and the region underPanel scans, so changing it moves both limits together.
constexpr int kPanelMargin = 6;      // land stays this far off the players panel
// In BridgeIslands a piece of fewer pixels neither marks its territory as having an island nor is
// chosen as one to join; a 29-pixel islet is left as it is, a 30-pixel one is bridged.
constexpr int kSmallestIsland = 30;  // medium pixels: smaller islands are not bridged

// Input names are matched against outline names with each space turned into an underscore; a name
// with no spaces is returned unchanged.
std::string Underscored(std::string s) {
    std::replace(s.begin(), s.end(), ' ', '_');
    return s;
}

// Every kept ring of each outline, in degrees.
std::map<std::string, std::vector<Ring>> KeptRings(const PlaceInputs& in,
                                                   const std::vector<places::Country>& all) {
    // Several countries of the same name append their rings to one list under that name.
    std::map<std::string, std::vector<Ring>> out;
    for (const places::Country& country : all)
        for (Ring ring : country.rings) {
            // A ring west of the seam moves east whole, so that none is torn across the map; one
            // that crosses the date line has its western half moved east.
            double west = 1e18, east = -1e18;
            // The ring's west and east extremes in degrees; a span over 180 is read as a ring that
            // crosses the date line, since no kept ring is that wide otherwise.
            for (const Vec2& p : ring) west = std::min(west, p.x), east = std::max(east, p.x);
            // Example: a ring running from -179 to 179 spans 358, so its negative points move
            // east, -179 becoming 181, and the ring lies whole near 180.
            if (east - west > 180) {
                for (Vec2& p : ring)
                    if (p.x < 0) p.x += 360;
            } else if (Middle(ring).x < in.wrapBelow) {
                for (Vec2& p : ring) p.x += 360;
            }
            // The keep box is tested against the middle after the shift, so `keepFrom` and
            // `keepTo` are in shifted degrees and a ring straddling the box is kept or dropped
            // whole by its middle.
            const Vec2 m = Middle(ring);
            if (in.hasKeep && (m.x < in.keepFrom.x || m.x > in.keepTo.x || m.y < in.keepFrom.y ||
                               m.y > in.keepTo.y))
                continue;
            out[country.name].push_back(std::move(ring));
        }
    return out;
}

// The cheapest way from the main land `main` to the nearest piece that `island` holds, over
// sea and the territory's own islets where `open` lets it pass, in all eight directions; a
// pixel of the real land that smoothing wore away (`along`) costs a third as much as the sea,
// so that the way runs along the real chain of islands (Sumatra, Java and the Lesser Sundas,
// the Bangka and Belitung islands), and the way costs at most `longest` pixels of sea. The way's
// pixels, from the island to the main land (excluded); empty when none is in reach.
std::vector<int> WayAlongIslands(const mapgen::OwnerGrid& g, const std::vector<int>& piece,
                                 int main, const std::function<bool(int)>& island,
                                 const std::function<bool(int, int)>& open, int t,
                                 const std::vector<int>& along, int longest) {
    // Costs scale steps so 42 is close to 30 times the square root of two; the budget is `longest
    // * kStep`, so with longest 20 the way may spend 600, that is 20 straight sea steps or 60
    // steps over worn-away land.
    constexpr int kStep = 30, kDiagonal = 42, kAlong = 10;  // costs of one pixel's step
    // `from` holds -2 for a pixel not reached and -1 for a main-land source; `cost` starts at a
    // sentinel larger than any budget.
    std::vector<int> from(g.owner.size(), -2), cost(g.owner.size(), 1 << 30);
    using Entry = std::pair<int, int>;  // cost, pixel
    // A min-heap on (cost, pixel), so the cheapest pixel is expanded first and ties go to the
    // lower index.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    // Every pixel of the main piece is a source at cost 0, so the search grows from the whole
    // coast at once.
    for (std::size_t p = 0; p < piece.size(); ++p)
        if (piece[p] == main) {
            from[p] = -1, cost[p] = 0;
            queue.emplace(0, static_cast<int>(p));
        }
    while (!queue.empty()) {
        const auto [c, p] = queue.top();
        queue.pop();
        // An entry whose cost has since been lowered is stale and skipped, as each relaxation
        // pushes a new entry rather than updating the old one.
        if (c != cost[static_cast<std::size_t>(p)]) continue;
        const int x = p % g.width, y = p / g.width;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !g.Inside(x + dx, y + dy)) continue;
                const int q = g.At(x + dx, y + dy);
                // The way never steps back into the main piece, which is already its start.
                if (piece[q] == main) continue;
                // A diagonal step only where the way stays 4-connected.
                const int side = g.owner[g.At(x + dx, y)];
                // Only the horizontal neighbour of a diagonal step is tested: when it is foreign
                // land the step is refused, so the way cannot squeeze between two touching
                // territories at a corner.
                if (dx != 0 && dy != 0 && side != 0 && side != t) continue;
                // The search ends at the first island pixel met by an orthogonal step while a
                // popped pixel is expanded; the island pixel itself is not part of the way.
                if (island(q) && (dx == 0 || dy == 0)) {
                    std::vector<int> way;
                    // The walk goes back through `from` until it reaches a main-land pixel or a
                    // source marked -1, so the way runs from the island side to the main land.
                    for (int at = p; at >= 0 && piece[at] != main; at = from[at]) way.push_back(at);
                    return way;
                }
                // Foreign land and pixels whose brush is not open block the way; sea and the
                // territory's own other pieces may be crossed.
                if ((g.owner[q] != 0 && g.owner[q] != t) || !open(x + dx, y + dy)) continue;
                // A pixel the territory held before smoothing costs 10 even on a diagonal step, so
                // the way prefers the worn-away land over any sea.
                const int step = along[q] == t ? kAlong : dx != 0 && dy != 0 ? kDiagonal : kStep;
                // A step is dropped when it would go over the budget or does not improve the
                // pixel's known cost.
                if (c + step > longest * kStep || c + step >= cost[q]) continue;
                cost[q] = c + step, from[q] = p;
                queue.emplace(cost[q], q);
            }
    }
    // The queue ran dry within the budget without meeting an island.
    return {};
}

// Joins each island of a territory to its main land by the shortest way over open sea (a strip
// five pixels wide, so that white runs along it between its coasts), when that is no longer than
// `longest`; other islands stay as they are (the stray pieces are merged or sunk afterwards).
// With `along` (the land before smoothing), the nearest island is joined first, each to the land
// joined so far, by the way WayAlongIslands finds, painted with a round brush.
void BridgeIslands(mapgen::OwnerGrid& g, int territories, int longest,
                   const std::vector<int>* along) {
    // A bridge length of zero or less turns bridging off and leaves the grid untouched.
    if (longest <= 0) return;
    // Bridges only ever join pieces of their own territory: those with an island are found once.
    std::vector<bool> hasIsland(static_cast<std::size_t>(territories) + 1, false);
    {
        std::vector<int> sizes;
        // Pieces labels connected pieces of equal owner over the whole grid; `sizes` is indexed by
        // those labels, as used below.
        const std::vector<int> piece = mapgen::Pieces(g.owner, g.width, g.height, &sizes);
        std::vector<int> largest(hasIsland.size(), -1);
        for (std::size_t p = 0; p < piece.size(); ++p) {
            const int o = g.owner[p];
            // Each territory's largest piece, found over owners above zero so the sea never
            // counts.
            if (o > 0 && (largest[o] < 0 || sizes[piece[p]] > sizes[largest[o]]))
                largest[o] = piece[p];
        }
        for (std::size_t p = 0; p < piece.size(); ++p) {
            const int o = g.owner[p];
            // Only an island of at least kSmallestIsland pixels makes the territory worth the
            // rounds below.
            if (o > 0 && piece[p] != largest[o] && sizes[piece[p]] >= kSmallestIsland)
                hasIsland[o] = true;
        }
    }
    for (int t = 1; t <= territories; ++t) {
        // Each round joins or sets aside at most one island, so at most 40 islands of a territory
        // are handled.
        for (int round = 0; round < 40 && hasIsland[t]; ++round) {
            std::vector<int> sizes;
            // Pieces are labelled again each round because the previous bridge has merged pieces
            // and grown the main land.
            const std::vector<int> piece = mapgen::Pieces(g.owner, g.width, g.height, &sizes);
            int main = -1;
            for (std::size_t p = 0; p < piece.size(); ++p)
                if (g.owner[p] == t && (main < 0 || sizes[piece[p]] > sizes[main])) main = piece[p];
            // The largest island not yet joined.
            int island = -1;
            // Islands set aside earlier carry a negative owner, so `g.owner[p] == t` skips them
            // and each is tried only once.
            for (std::size_t p = 0; p < piece.size(); ++p)
                if (g.owner[p] == t && piece[p] != main && sizes[piece[p]] >= kSmallestIsland &&
                    (island < 0 || sizes[piece[p]] > sizes[island]))
                    island = piece[p];
            // No island of enough size is left for this territory.
            if (island < 0) break;
            // Breadth-first over sea pixels whose 5x5 square (or round brush) is all sea or this
            // territory.
            auto open = [&](int x, int y) {
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        // With `along` the brush is the round one of radius square root of five:
                        // the 5 x 5 square less its four corners, 21 pixels.
                        if (along != nullptr && dx * dx + dy * dy > 5) continue;
                        // A pixel whose brush leaves the grid is closed, so no way runs along the
                        // edge.
                        if (!g.Inside(x + dx, y + dy)) return false;
                        const int o = g.owner[g.At(x + dx, y + dy)];
                        if (o != 0 && o != t) return false;
                    }
                return true;
            };
            // Along mode targets whichever qualifying island is nearest, not only the largest one
            // picked above, which serves only to tell whether any is left.
            if (along != nullptr) {
                const std::vector<int> way = WayAlongIslands(
                    g, piece, main,
                    [&](int p) {
                        return g.owner[p] == t && piece[p] != main &&
                               sizes[piece[p]] >= kSmallestIsland;
                    },
                    open, t, *along, longest);
                // Once no island is within reach, further rounds would find none either, so the
                // territory is done.
                if (way.empty()) break;  // no island lies within reach
                // The round brush paints only sea, so no land of any territory is taken by the
                // bridge.
                for (const int p : way) {
                    const int x = p % g.width, y = p / g.width;
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx)
                            if (dx * dx + dy * dy <= 5 && g.Inside(x + dx, y + dy) &&
                                g.owner[g.At(x + dx, y + dy)] == 0)
                                g.owner[g.At(x + dx, y + dy)] = t;
                }
                // The next round labels pieces again, so the island just joined becomes part of
                // the main land the next way starts from.
                continue;
            }
            // A plain breadth-first search from every pixel of the chosen island, 4-connected,
            // where `steps` counts the sea pixels crossed so far.
            std::vector<int> from(g.owner.size(), -2), queue, steps(g.owner.size(), 0);
            for (std::size_t p = 0; p < piece.size(); ++p)
                if (piece[p] == island) from[p] = -1, queue.push_back(static_cast<int>(p));
            int reached = -1;
            // Breadth-first order means the first main-land pixel reached lies at the fewest sea
            // steps.
            for (std::size_t k = 0; k < queue.size() && reached < 0; ++k) {
                const int p = queue[k], x = p % g.width, y = p / g.width;
                const std::array<std::array<int, 2>, 4> next{
                    {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
                for (const auto& n : next) {
                    if (!g.Inside(n[0], n[1])) continue;
                    const int q = g.At(n[0], n[1]);
                    if (from[q] != -2) continue;
                    // The main-land pixel records its predecessor so that the path can be walked
                    // back from it.
                    if (piece[q] == main) {
                        from[q] = p;
                        reached = q;
                        break;
                    }
                    // Only open sea pixels are entered, and a pixel already `longest` steps out is
                    // not expanded, so a way holds at most `longest` sea pixels.
                    if (g.owner[q] != 0 || !open(n[0], n[1]) || steps[p] >= longest) continue;
                    from[q] = p, steps[q] = steps[p] + 1, queue.push_back(q);
                }
            }
            // Example: for territory 7 the island's pixels become -107; they no longer count as
            // territory 7 in the next round and are turned back to 7 at the end.
            if (reached < 0) {
                // Left alone: marked so that it is not tried again, restored below.
                for (std::size_t p = 0; p < piece.size(); ++p)
                    if (piece[p] == island) g.owner[p] = -100 - t;
                continue;
            }
            // The walk starts at the last pixel before the main land and ends at the island pixel
            // it grew from, whose `from` is -1; the 5 x 5 square is painted around each.
            for (int p = from[reached]; p >= 0; p = from[p]) {
                const int x = p % g.width, y = p / g.width;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        if (!g.Inside(x + dx, y + dy)) continue;
                        int& o = g.owner[g.At(x + dx, y + dy)];
                        // Only sea becomes the territory, so neighbouring land and islands set
                        // aside keep their owners.
                        if (o == 0) o = t;
                    }
            }
        }
    }
    // Undoes the marking: -100 - (-107) gives 7. Along mode never marks, so this finds nothing
    // there.
    for (int& o : g.owner)
        if (o <= -100) o = -100 - o;
}

// Smooths coasts and borders: a pixel takes the value that holds most of its 3x3 square when
// that is five or more, so that one-pixel spurs, inlets and stairs go (the board's tracer walks
// every step of a coast).
void Smooth(mapgen::OwnerGrid& g, int passes) {
    // Each pass reads the old grid and writes a copy, so the result does not depend on scan order;
    // zero passes leave the grid as it is.
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<int> next = g.owner;
        // The outer row and column are never changed, as their 3x3 squares would leave the grid.
        for (int y = 1; y + 1 < g.height; ++y)
            for (int x = 1; x + 1 < g.width; ++x) {
                std::array<int, 9> values{};
                int k = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) values[k++] = g.owner[g.At(x + dx, y + dy)];
                // At most one value can hold five of nine cells, so the first found is the only
                // one; when the centre's own value holds the majority nothing changes. Example: a
                // land pixel with five sea pixels around it becomes sea.
                for (int v : values)
                    if (v != g.owner[g.At(x, y)] &&
                        std::count(values.begin(), values.end(), v) >= 5) {
                        next[g.At(x, y)] = v;
                        break;
                    }
            }
        g.owner = std::move(next);
    }
}

// Each number gets a leading space: {3, 5} gives " 3 5", and an empty list gives an empty string.
std::string Join(const std::vector<int>& numbers) {
    std::string out;
    for (int v : numbers) out += " " + std::to_string(v);
    return out;
}

// Territories are numbered from 1 in input order; an unknown code gives 0, the same number the
// grid uses for sea.
int TerritoryByCode(const PlaceInputs& in, const std::string& code) {
    for (std::size_t k = 0; k < in.territories.size(); ++k)
        if (in.territories[k].code == code) return static_cast<int>(k) + 1;
    return 0;
}

}  // namespace

// Reads `folder`/map.txt line by line; `error` must point to a string, as every failure writes to
// it.
std::optional<PlaceInputs> LoadPlaceInputs(const std::string& folder, std::string* error) {
    const std::string path = folder + "/map.txt";
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    PlaceInputs in;
    std::string line;
    int number = 0;
    // Failures name the file and the line being read; after the loop that is the last line's
    // number.
    auto fail = [&](const std::string& why) {
        *error = path + ":" + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(file, line)) {
        ++number;
        // Everything from a '#' on is a comment.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind;
        // Blank or comment-only lines are skipped.
        if (!(words >> kind)) continue;
        bool ok = true;
        // Single-valued lines such as name, box or coast keep the last value read; land, drop,
        // magnify, move, clip and pair lines append, while an outlines line replaces the list.
        if (kind == "name") {
            ok = static_cast<bool>(words >> in.name);
        } else if (kind == "outlines") {
            in.outlines.clear();
            for (std::string name; words >> name;) in.outlines.push_back(name);
            ok = !in.outlines.empty();
        } else if (kind == "keep") {
            ok = static_cast<bool>(words >> in.keepFrom.x >> in.keepFrom.y >> in.keepTo.x >>
                                   in.keepTo.y);
            in.hasKeep = true;
        } else if (kind == "clip") {
            // Points are read in pairs to the end of the line; a clip line with fewer than three
            // points fails.
            for (Vec2 p; words >> p.x >> p.y;) in.clip.push_back(p);
            ok = in.clip.size() >= 3;
        } else if (kind == "wrap") {
            ok = static_cast<bool>(words >> in.wrapBelow);
        } else if (kind == "conic") {
            ok = static_cast<bool>(words >> in.lon0 >> in.lat1 >> in.lat2);
            in.conic = true;
        } else if (kind == "plate") {
            in.conic = false;
        } else if (kind == "miller" || kind == "mercator") {
            in.conic = false;
            in.miller = kind == "miller";
            in.mercator = kind == "mercator";
        } else if (kind == "stretch") {
            // Stretch must lie strictly between 0.5 and 2.
            ok = static_cast<bool>(words >> in.stretch) && in.stretch > 0.5 && in.stretch < 2;
        } else if (kind == "box") {
            ok = static_cast<bool>(words >> in.boxLeft >> in.boxTop >> in.boxRight >> in.boxBottom);
        } else if (kind == "codes") {
            std::string style;
            // Any style but "own" or "xxx" fails the line.
            ok = static_cast<bool>(words >> style) && (style == "own" || style == "xxx");
            in.codes = style == "own" ? mapgen::CodeStyle::kOwn3 : mapgen::CodeStyle::kXxx;
        } else if (kind == "donor") {
            ok = static_cast<bool>(words >> in.donorArea) && in.donorArea > 0;
        } else if (kind == "smooth") {
            // Between 0 and 10 smoothing passes are accepted.
            ok = static_cast<bool>(words >> in.smooth) && in.smooth >= 0 && in.smooth <= 10;
        } else if (kind == "bridge") {
            // An optional third word must be "along": the comma sets both `ok` and `bridgeAlong`
            // to that test, so any other word fails the line.
            ok = static_cast<bool>(words >> in.bridge);
            std::string how;
            if (ok && words >> how) ok = how == "along", in.bridgeAlong = ok;
        } else if (kind == "rejoin") {
            // The value given to JoinStrayWhites, accepted between 0 and 200.
            ok = static_cast<bool>(words >> in.rejoin) && in.rejoin >= 0 && in.rejoin <= 200;
        } else if (kind == "magnify") {
            PlaceInputs::Magnify g;
            // A lens needs a positive radius and a factor from 1 to 2.5.
            ok = static_cast<bool>(words >> g.at.x >> g.at.y >> g.radius >> g.factor) &&
                 g.radius > 0 && g.factor >= 1 && g.factor <= 2.5;
            in.magnify.push_back(g);
        } else if (kind == "land") {
            for (std::string name; words >> name;) in.land.push_back(name);
        } else if (kind == "drop") {
            for (std::string name; words >> name;) in.drop.push_back(name);
            ok = !in.drop.empty();
        } else if (kind == "move") {
            PlaceInputs::Move move;
            ok = static_cast<bool>(words >> move.from.x >> move.from.y >> move.to.x >> move.to.y >>
                                   move.by.x >> move.by.y);
            // The factor is optional and defaults to 1; it must lie between 0.2 and 5, and the box
            // must have from below to in both axes.
            if (ok && !(words >> move.factor)) move.factor = 1;
            ok = ok && move.factor > 0.2 && move.factor < 5 && move.from.x < move.to.x &&
                 move.from.y < move.to.y;
            in.moves.push_back(move);
        } else if (kind == "coast") {
            ok = static_cast<bool>(words >> in.coast) && in.coast > 0;
        } else if (kind == "continent") {
            std::string name;
            ok = static_cast<bool>(words >> name);
            // The game reads a continent's name as one word of at most 20 characters.
            if (ok && name.size() > 20) return fail("the continent name " + name + " is over 20");
            in.continents.push_back(name);
        } else if (kind == "cell" || kind == "area" || kind == "region") {
            // A territory belongs to the most recent continent line, so one must come first.
            if (in.continents.empty()) return fail("a territory before any continent");
            PlaceTerritory t;
            t.continent = static_cast<int>(in.continents.size());
            ok = static_cast<bool>(words >> t.code >> t.name);
            // For a cell the optional last word goes to `within`; its absence does not fail the
            // line, as it lies outside the `ok` expression.
            if (kind == "cell")
                ok = ok && static_cast<bool>(words >> t.at.x >> t.at.y), words >> t.within;
            else
                for (std::string name; words >> name;) t.outlines.push_back(name);
            t.region = kind == "region";
            // Codes must have two or three characters, and area and region lines need at least one
            // outline.
            ok = ok && (kind == "cell" || !t.outlines.empty()) &&
                 (t.code.size() == 2 || t.code.size() == 3);
            in.territories.push_back(t);
        } else if (kind == "towns") {
            // More points of a cell's region: the cell is the land nearest to any of them, so
            // that its borders follow the real region's.
            std::string code;
            ok = static_cast<bool>(words >> code);
            // Towns must name a cell already declared: a code not yet read or one with outlines
            // fails.
            const int t = ok ? TerritoryByCode(in, code) : 0;
            if (t == 0 || !in.territories[t - 1].outlines.empty())
                return fail("towns of a code that is no cell");
            std::vector<double> v;
            for (double d; words >> d;) v.push_back(d);
            // `eof` refuses a line with a word that is not a number after the code; the numbers
            // must pair up.
            ok = words.eof() && !v.empty() && v.size() % 2 == 0;
            for (std::size_t k = 0; ok && k < v.size(); k += 2)
                in.territories[t - 1].towns.push_back(Vec2{v[k], v[k + 1]});
        } else if (kind == "lane" || kind == "apart" || kind == "join") {
            std::pair<std::string, std::string> pair;
            ok = static_cast<bool>(words >> pair.first >> pair.second);
            (kind == "lane" ? in.lanes : kind == "apart" ? in.apart : in.joins).push_back(pair);
        } else {
            return fail("unknown line '" + kind + "'");
        }
        if (!ok) return fail("cannot read this '" + kind + "' line");
    }
    // A name and a positive coast tolerance are required; every other setting may be left at its
    // default.
    if (in.name.empty()) return fail("no name line");
    if (in.coast <= 0) return fail("no coast line");
    std::set<std::string> codes;
    bool cells = false, regions = false;
    for (const PlaceTerritory& t : in.territories) {
        // Each code may appear once, since TerritoryByCode returns the first match.
        if (!codes.insert(t.code).second) return fail("the code " + t.code + " repeats");
        cells = cells || t.outlines.empty();
        regions = regions || t.region;
    }
    // Cells and regions are two ways of cutting the land and cannot be mixed; area territories go
    // with either.
    if (cells && regions) return fail("cells and regions cut the land together");
    for (const auto& [a, b] : in.lanes)
        if (TerritoryByCode(in, a) == 0 || TerritoryByCode(in, b) == 0)
            return fail("a lane names an unknown code");
    for (const auto* pairs : {&in.apart, &in.joins})
        for (const auto& [a, b] : *pairs)
            if (TerritoryByCode(in, a) == 0 || TerritoryByCode(in, b) == 0 || a == b)
                return fail("an apart or join line names an unknown code");
    return in;
}

// Outline files are read in the order given and their countries concatenated; the first file that
// fails to load ends the call.
std::optional<std::vector<places::Country>> LoadPlaceOutlines(const std::string& folder,
                                                              const PlaceInputs& in,
                                                              std::string* error) {
    std::vector<places::Country> all;
    for (const std::string& file : in.outlines) {
        auto some = places::LoadCountries(folder + "/" + file, error);
        if (!some) return std::nullopt;
        all.insert(all.end(), std::make_move_iterator(some->begin()),
                   std::make_move_iterator(some->end()));
    }
    return all;
}

namespace {

// The degrees that fall on a medium pixel: Newton's steps from the nearest ring point.
Vec2 Degrees(const PlaceInputs& in, const BoardFit& fit,
             const std::map<std::string, std::vector<Ring>>& kept, Vec2 pixel) {
    // Degrees to medium pixels: the projection, then the fitted board transform.
    auto board = [&](Vec2 at) { return fit.Board(Project(in, at)); };
    Vec2 at;
    // A brute-force search over every kept ring point gives the seed nearest to the pixel.
    double best = 1e18;
    for (const auto& [name, list] : kept)
        for (const Ring& ring : list)
            for (const Vec2& p : ring)
                if (const Vec2 b = board(p); std::hypot(b.x - pixel.x, b.y - pixel.y) < best)
                    best = std::hypot(b.x - pixel.x, b.y - pixel.y), at = p;
    const Vec2 nearest = at;
    // Up to 20 Newton steps; the Jacobian comes from forward differences of 1e-3 degrees, with `a`
    // and `d` the change per degree of longitude and `c` and `e` per degree of latitude.
    for (int step = 0; step < 20; ++step) {
        const Vec2 b = board(at), bx = board(Vec2{at.x + 1e-3, at.y}),
                   by = board(Vec2{at.x, at.y + 1e-3});
        const double a = (bx.x - b.x) / 1e-3, c = (by.x - b.x) / 1e-3, d = (bx.y - b.y) / 1e-3,
                     e = (by.y - b.y) / 1e-3, det = a * e - c * d;
        // A near-singular Jacobian stops the steps; the negated test also stops on NaN.
        if (!(std::abs(det) > 1e-12)) break;
        const double rx = pixel.x - b.x, ry = pixel.y - b.y;
        // Solves the 2x2 system by Cramer's rule for the step that would move the board point onto
        // the pixel.
        const Vec2 next{at.x + (e * rx - c * ry) / det, at.y + (a * ry - d * rx) / det};
        // A step off the map (where the conic folds) keeps the last good point.
        if (!std::isfinite(next.x) || !std::isfinite(next.y) || std::abs(next.y) > 89) break;
        at = next;
    }
    const Vec2 b = board(at);
    // Newton's result is kept only when it lands no farther from the pixel than the seed did.
    return std::hypot(b.x - pixel.x, b.y - pixel.y) <= best ? at : nearest;
}

// The map made from its inputs, or, when `roomless` is given, the territories the drawing gives
// no room for their labels, or, when `reference` is, the land before the drawing works on it
// (and nothing else made).
std::optional<mapgen::TextMap> MakeMap(const PlaceInputs& in,
                                       const std::vector<places::Country>& outlines,
                                       std::string* error, CoastMeasure* measure,
                                       std::vector<Roomless>* roomless,
                                       mapgen::OwnerGrid* reference = nullptr) {
    mapgen::TextMap m;
    m.text = BuiltinMapTextByName(in.name);
    m.name = in.name;
    m.codeStyle = in.codes;
    auto fail = [&](const std::string& why) {
        *error = in.name + ": " + why;
        return std::nullopt;
    };
    // The map's name must match a map text built into the game, whose counts the inputs must
    // match.
    if (m.text == nullptr) return fail("no such map text in the game");
    const int n = m.text->territories, c = m.text->continents;
    if (static_cast<int>(in.territories.size()) != n || static_cast<int>(in.continents.size()) != c)
        return fail("the inputs give " + std::to_string(in.territories.size()) +
                    " territories in " + std::to_string(in.continents.size()) +
                    " continents; the text has " + std::to_string(n) + " in " + std::to_string(c));

    const auto kept = KeptRings(in, outlines);
    auto ringsOf = [&](const std::string& name) -> const std::vector<Ring>* {
        const auto found = kept.find(Underscored(name));
        return found == kept.end() ? nullptr : &found->second;
    };
    // Dropped outlines stay drawable but their points never widen the frame.
    std::vector<Ring> dropped;
    for (const std::string& name : in.drop) {
        const auto* found = ringsOf(name);
        if (found == nullptr) return fail("no outline " + name);
        dropped.insert(dropped.end(), found->begin(), found->end());
    }
    const RingSet drop(std::move(dropped));
    // The real regions the land is cut along, projected.
    std::vector<std::vector<Ring>> regions(static_cast<std::size_t>(n) + 1);
    std::vector<Ring> allRegions;
    for (int t = 1; t <= n; ++t)
        for (const std::string& name : in.territories[t - 1].outlines) {
            // Only region territories cut the land along their outlines; area territories are
            // drawn as rings below.
            if (!in.territories[t - 1].region) continue;
            const auto* found = ringsOf(name);
            if (found == nullptr) return fail("no outline " + name);
            allRegions.insert(allRegions.end(), found->begin(), found->end());
            for (const Ring& ring : *found) {
                regions[t].emplace_back();
                for (const Vec2& p : ring) regions[t].back().push_back(Project(in, p));
            }
        }
    const RingSet regionSet(std::move(allRegions));
    // The frame is fitted to the land drawn: inside the clip polygon, outside what is dropped,
    // and inside the regions when the land is cut along them (their own edges stand for the
    // land's there, which other data draws).
    std::vector<Vec2> framePoints;
    // Region points count for the frame only inside the clip polygon.
    for (const Ring& ring : regionSet.Rings())
        for (const Vec2& p : ring)
            if (InsideConvex(in.clip, p)) framePoints.push_back(Project(in, p));
    std::vector<DrawnRing> rings;
    auto add = [&](const std::string& name, int territory, int land) {
        const auto* found = ringsOf(name);
        if (found == nullptr) return false;
        for (const Ring& ring : *found) {
            // A move is chosen by the ring's middle, so a ring moves whole or not at all.
            const PlaceInputs::Move* move = MoveOf(in, Middle(ring));
            // The ring keeps both its moved projection (`ring`) and its true one (`real`), plus
            // whether it moved.
            DrawnRing d{territory, land, {}, {}, move != nullptr};
            for (const Vec2& p : ring) {
                const Vec2 at = move != nullptr ? Moved(*move, p) : p;
                d.ring.push_back(Project(in, at));
                d.real.push_back(Project(in, p));
                // Frame points use the moved position; a territory's point must also lie within
                // the regions when any exist, while plain land needs only the clip and the drop.
                if (InsideConvex(in.clip, at) && !drop.Holds(at) &&
                    (territory != 0 || regionSet.Rings().empty() || regionSet.Holds(at)))
                    framePoints.push_back(d.ring.back());
            }
            rings.push_back(std::move(d));
        }
        return true;
    };
    // Land lines give rings owned by no territory, numbered by their order.
    for (std::size_t k = 0; k < in.land.size(); ++k)
        if (!add(in.land[k], 0, static_cast<int>(k))) return fail("no outline " + in.land[k]);
    for (int t = 1; t <= n; ++t)
        if (!in.territories[t - 1].region)
            for (const std::string& name : in.territories[t - 1].outlines)
                if (!add(name, t, 0)) return fail("no outline " + name);
    // With no frame point the fit has nothing to span.
    if (framePoints.empty()) return fail("no land inside the clip polygon");
    const BoardFit fit(in, framePoints);

    // The land where it is drawn, and where it really is (no lens, no move).
    const BoardRings drawn{&rings, &drop, [&](Vec2 p) { return fit.Board(p); }, true};
    const BoardRings truth{&rings, &drop, [&](Vec2 p) { return fit.Real(p); }, false};
    mapgen::OwnerGrid g = Rasterise(in, drawn);
    // (The search for room and the reference need no real land.)
    const mapgen::OwnerGrid real = roomless != nullptr || reference != nullptr ? mapgen::OwnerGrid{}
                                   : in.magnify.empty() && in.moves.empty()    ? g
                                                                            : Rasterise(in, truth);
    if (std::any_of(in.territories.begin(), in.territories.end(),
                    [](const PlaceTerritory& t) { return t.region; }))
        CutRegions(g, regions, fit);
    else if (const auto why = CutCells(in, fit, g); !why.empty())
        return fail(why);
    // Returns with `error` untouched; PlaceReference tells success from the empty error.
    if (reference != nullptr) {
        *reference = std::move(g);
        return std::nullopt;
    }
    // Land under the players panel is refused once the stray bits of land are gone (a draft
    // sinks it at once, to look at the rest).
    const raster::Rect panel = mapgen::TextPanelArea(*m.text, 2);
    // With `sink` every land pixel in the panel and its margin becomes sea; without it the first
    // land pixel found is returned as text.
    auto underPanel = [&](bool sink) {
        for (int y = panel.top - kPanelMargin; y < panel.bottom + kPanelMargin; ++y)
            for (int x = panel.left - kPanelMargin; x < panel.right + kPanelMargin; ++x)
                if (g.Inside(x, y) && g.owner[g.At(x, y)] != 0) {
                    if (!sink)
                        return std::optional<std::string>("(" + std::to_string(x) + ", " +
                                                          std::to_string(y) + ")");
                    g.owner[g.At(x, y)] = 0;
                }
        return std::optional<std::string>();
    };
    // A draft sinks land under the panel before any other work, so the later check finds nothing
    // there.
    if (in.draft) underPanel(true);

    // Taken after the cut and the panel sinking but before smoothing, so along-bridging can tell
    // land that smoothing wore away.
    const std::vector<int> unsmoothed = in.bridgeAlong ? g.owner : std::vector<int>{};
    Smooth(g, in.smooth);
    raster::Rect clear = panel;
    clear.left -= kPanelMargin, clear.top -= kPanelMargin;
    clear.right += kPanelMargin, clear.bottom += kPanelMargin;
    {
        std::vector<std::pair<int, std::string>> log;
        // The donor area from the inputs is the least size of a neighbour that may give up border
        // pixels; the log is kept only in drafts.
        const std::vector<int> without =
            MakeRoom(g, n, clear, in.donorArea, in.draft ? &log : nullptr);
        for (const auto& [t, what] : log)
            std::fprintf(stderr, "%s: %s %s\n", in.name.c_str(),
                         in.territories[static_cast<std::size_t>(t - 1)].code.c_str(),
                         what.c_str());
        // Each territory without room is reported at its deepest pixel's centre, turned back into
        // degrees; `error` stays untouched, as FindRoomless relies on.
        if (roomless != nullptr) {
            roomless->clear();
            for (const int t : without) {
                const auto deepest = static_cast<int>(DeepestPixel(g, t));
                const Vec2 pixel{deepest % g.width + 0.5, deepest / g.width + 0.5};
                roomless->push_back(Roomless{t, Degrees(in, fit, kept, pixel)});
            }
            return std::nullopt;
        }
        // Outside drafts the first territory without room fails the map; a draft goes on to show
        // the rest.
        if (!without.empty() && !in.draft)
            return fail(in.territories[static_cast<std::size_t>(without[0] - 1)].code +
                        " has no room for its label: draw it under a lens (magnify)");
    }
    // Bridging comes after room-making and smoothing, so bridges are neither smoothed away nor
    // taken for room.
    BridgeIslands(g, n, in.bridge, in.bridgeAlong ? &unsmoothed : nullptr);
    for (const auto& [a, b] : in.joins)
        if (!placetexts::Join(g, TerritoryByCode(in, a), TerritoryByCode(in, b), clear))
            return fail("no way joins " + a + " to " + b);
    // Creeks last, so that nothing grows over them.
    std::vector<bool> creek(g.owner.size(), false);
    for (const auto& [a, b] : in.apart)
        KeepApart(g, TerritoryByCode(in, a), TerritoryByCode(in, b), creek);
    // MergeStrays reports false when a territory is left with no land.
    if (!MergeStrays(g, n)) return fail("a territory has no land left");
    if (const auto at = underPanel(false))
        return fail("land lies under the players panel at " + *at);
    // No territory keeps a piece of white apart from its largest (the board would draw it as a
    // grey islet): each is joined to its land or sunk, and the contacts settled again.
    mapgen::PairSet pairs;
    // Up to three passes of rejoining and merging: strays left after the first two trigger another
    // pass, and those after the third are reported.
    for (int round = 0;; ++round) {
        std::vector<std::string> log;
        JoinStrayWhites(g, n, clear, in.rejoin, creek, in.draft ? &log : nullptr);
        for (const std::string& line : log)
            std::fprintf(stderr, "%s: a stray white piece of %s\n", in.name.c_str(), line.c_str());
        if (!MergeStrays(g, n)) return fail("a territory has no land left");
        // `pairs` is filled here with the contacts and used by the sea lanes and neighbour lists
        // below.
        if (!mapgen::AgreeOnContacts(g, n, &pairs))
            return fail("the two pictures disagree on which territories touch");
        const std::vector<StrayWhite> strays = StrayWhites(g, n);
        if (strays.empty()) break;
        // A piece still stray after the third pass fails the map, or in a draft is reported and
        // left.
        if (round < 2) continue;
        const int p = strays[0].pixels[0];
        const std::string why = "a piece of " + in.territories[strays[0].territory - 1].code +
                                " is cut off from the rest of its white at (" +
                                std::to_string(p % g.width) + ", " + std::to_string(p / g.width) +
                                ")";
        if (!in.draft) return fail(why);
        std::fprintf(stderr, "%s: %s\n", in.name.c_str(), why.c_str());
        break;
    }
    for (const auto& [a, b] : in.lanes) {
        const int ta = TerritoryByCode(in, a), tb = TerritoryByCode(in, b);
        // Pairs are stored smaller code first, so the lookup orders the two numbers the same way.
        if (pairs.contains({std::min(ta, tb), std::max(ta, tb)})) continue;  // they touch
        if (!mapgen::LaySeaLaneBetween(g, n, panel, ta, tb, pairs))
            return fail("no sea lane can join " + a + " and " + b);
    }
    if (!mapgen::LaySeaLanes(g, n, panel, 0, 1, kMaxNeighbours, pairs))
        return fail("a land mass cannot be reached by a sea lane");

    // By here neither `roomless` nor `reference` is set, so `real` has been rasterised; the drawn
    // coast includes the creeks, the real one none.
    const CoastMeasure coast =
        MeasureCoast(CoastOfGrid(g, creek, drawn), CoastOfGrid(real, {}, truth));
    if (measure != nullptr) *measure = coast;
    // The worse of the two directed distances must stay within the inputs' tolerance.
    if (std::max(coast.drawnFromReal, coast.realFromDrawn) > in.coast) {
        char why[200];
        std::snprintf(why, sizeof why,
                      "the drawn coast strays %.1f pixels from the real one at (%d, %d) and the "
                      "real one %.1f from the drawn at (%d, %d); the inputs allow %.1f",
                      coast.drawnFromReal, coast.drawnX, coast.drawnY, coast.realFromDrawn,
                      coast.realX, coast.realY, in.coast);
        if (!in.draft) return fail(why);
        std::fprintf(stderr, "%s: %s\n", in.name.c_str(), why);
    }

    // After the move `g` is empty; everything below reads `m.grid`.
    m.grid = std::move(g);
    m.drawings = {mapgen::DrawTextMap(m.grid, 2, n), mapgen::DrawTextMap(m.grid, 3, n)};
    // Each contact adds both directions; sorting gives neighbour lists in ascending order.
    std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(n) + 1);
    for (const auto& [a, b] : pairs) neighbours[a].push_back(b), neighbours[b].push_back(a);
    for (auto& list : neighbours) std::sort(list.begin(), list.end());
    // Index 0 is unused; with xxx style every territory keeps the code "xxx".
    m.codes.assign(static_cast<std::size_t>(n) + 1, "xxx");
    for (int t = 1; t <= n; ++t) {
        if (in.codes == mapgen::CodeStyle::kOwn3) m.codes[t] = in.territories[t - 1].code;
        // The count is checked before the copy into the fixed number of neighbour slots.
        if (neighbours[t].size() > static_cast<std::size_t>(kMaxNeighbours))
            return fail(in.territories[t - 1].code + " has too many neighbours");
        // Positions start at 0; the territory lines below read them after PlaceTextLabels has been
        // given the map.
        TerritoryContent tc{m.codes[t], 0, 0, {}};
        std::copy(neighbours[t].begin(), neighbours[t].end(), tc.neighbours.begin());
        m.territories.push_back(tc);
    }
    if (!mapgen::PlaceTextLabels(m, n, error)) {
        // Reads the number that follows the first ten characters, the length of "territory ", and
        // names that territory's code only when the number is in range.
        const int t = std::atoi(error->c_str() + std::string("territory ").size());
        const std::string why =
            *error + (t >= 1 && t <= n ? " (" + in.territories[t - 1].code + ")" : "");
        if (!in.draft) return fail(why);
        std::fprintf(stderr, "%s: %s\n", in.name.c_str(), why.c_str());
    }
    mapgen::TidyGrey(m, n);
    for (int k = 1; k <= c; ++k) {
        std::vector<int> members;
        int borders = 0;
        for (int t = 1; t <= n; ++t) {
            if (in.territories[t - 1].continent != k) continue;
            members.push_back(t);
            // Counts members with at least one neighbour on another continent.
            borders += std::any_of(neighbours[t].begin(), neighbours[t].end(),
                                   [&](int u) { return in.territories[u - 1].continent != k; });
        }
        if (members.empty()) return fail("continent " + in.continents[k - 1] + " is empty");
        // Example: four members of which two border elsewhere give (4 + 2 - 1) / 2 = 2; a lone
        // member with no border gives 0, raised to 1.
        const int bonus = std::max(1, (static_cast<int>(members.size()) + borders - 1) / 2);
        m.continentLines.push_back(std::to_string(bonus) + " " + in.continents[k - 1] +
                                   Join(members));
    }
    for (int t = 1; t <= n; ++t) {
        const TerritoryContent& tc = m.territories[t - 1];
        // Each line reads: number, code, label position, then the sorted neighbours.
        m.territoryLines.push_back(std::to_string(t) + " " + m.codes[t] + " " +
                                   std::to_string(tc.x) + " " + std::to_string(tc.y) +
                                   Join(neighbours[t]));
    }
    return m;
}

}  // namespace

// The full map, with no room search and no reference.
std::optional<mapgen::TextMap> MakePlaceTextMap(const PlaceInputs& in,
                                                const std::vector<places::Country>& outlines,
                                                std::string* error, CoastMeasure* measure) {
    return MakeMap(in, outlines, error, measure, nullptr);
}

// The error is cleared first, because MakeMap returns no map on success here too; only a failure
// writes the error.
std::optional<mapgen::OwnerGrid> PlaceReference(const PlaceInputs& in,
                                                const std::vector<places::Country>& outlines,
                                                std::string* error) {
    mapgen::OwnerGrid g;
    error->clear();
    MakeMap(in, outlines, error, nullptr, nullptr, &g);
    if (!error->empty()) return std::nullopt;
    return g;
}

// Per board pixel at `size`, the continent of the territory under it; sea and values outside the
// territories give 0.
std::vector<int> ReferenceContinents(const mapgen::OwnerGrid& reference, const PlaceInputs& in,
                                     int size) {
    const mapgen::PictureSize board = mapgen::BoardSize(size);
    std::vector<int> out(static_cast<std::size_t>(board.width) * board.height, 0);
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            const int t =
                reference
                    .owner[static_cast<std::size_t>(mapgen::GridPixelUnder(reference, size, x, y))];
            if (t >= 1 && static_cast<std::size_t>(t) <= in.territories.size())
                out[static_cast<std::size_t>(y) * board.width + x] =
                    in.territories[static_cast<std::size_t>(t) - 1].continent;
        }
    return out;
}

// Reads lines of the form "number code x y neighbours"; `%n` records where the code starts and
// ends and `%*s` skips it uncounted, so three conversions mean number, x and y were read. Example:
// "4 abc 120 88 3 5" gives code "abc" at (120, 88); neighbours are not read, and a line that does
// not parse is skipped.
std::vector<TerritoryContent> TextTerritories(const MapTextContent& text) {
    std::vector<TerritoryContent> territories;
    for (const char* line : text.territoryLines) {
        int t = 0, from = 0, to = 0, x = 0, y = 0;
        if (std::sscanf(line, "%d %n%*s%n %d %d", &t, &from, &to, &x, &y) == 3)
            territories.push_back(TerritoryContent{
                std::string_view(line + from, static_cast<std::size_t>(to - from)), x, y, {}});
    }
    return territories;
}

// Rules are built from the territories' codes and positions alone.
maps::PictureRules TextPaintRules(const MapTextContent& text, int size) {
    const std::vector<TerritoryContent> territories = TextTerritories(text);
    const CodeMapContent content{territories, {}, {}};
    const mapgen::LabelArt art(content);
    return maps::RulesFor(art.Art(), content, size, mapgen::kMapFilePaintShift, mapgen::kLaneGrey);
}

// The error is cleared first, as MakeMap returns no map on success here too and writes the error
// only on failure.
std::optional<std::vector<Roomless>> FindRoomless(const PlaceInputs& in,
                                                  const std::vector<places::Country>& outlines,
                                                  std::string* error) {
    std::vector<Roomless> out;
    error->clear();
    MakeMap(in, outlines, error, nullptr, &out);
    if (!error->empty()) return std::nullopt;
    return out;
}

// Builds C++ source: the continent and territory lines go verbatim between quotes into two arrays,
// and `function` names the accessor returning them.
std::string PlaceTextFile(const mapgen::TextMap& m, const std::string& function) {
    std::string out = "// " + m.name +
                      "'s map text, printed by `gen_place_text_maps tools/placetexts --print " +
                      m.name + "` from tools/placetexts/" + m.name +
                      "/.\n#include \"maps/place_texts.h\"\n\nnamespace {\n\n"
                      "// clang-format off\nconst char* const kContinents[] = {\n";
    for (const std::string& line : m.continentLines) out += "    \"" + line + "\",\n";
    out += "};\nconst char* const kTerritories[] = {\n";
    for (const std::string& line : m.territoryLines) out += "    \"" + line + "\",\n";
    out += "};\n// clang-format on\n\n}  // namespace\n\nconst MapTextContent& " + function +
           "() {\n    static const MapTextContent kLines{kContinents, kTerritories};\n"
           "    return kLines;\n}\n";
    return out;
}

}  // namespace placetexts
