// Drawing a map of real places from its real divisions, and checking it.
#include "tools/places/real_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "maps/place_art.h"
#include "platform/raster/line_walk.h"
#include "tools/places/draw.h"
#include "tools/places/region_check.h"

namespace places {
namespace {

// Half-width of the square window that ClearLane checks around each sea pixel of a lane: 3 gives a
// 7×7 window.
constexpr int kLaneClearance = 3;  // medium pixels between a lane and other territories' land

// Screen scale of each size relative to the medium board. A size-1 pixel x = 10 samples the medium
// coordinate (10 + 0.5) / 0.70 = 15.0.
double ScaleOf(int size) {
    return size == 1 ? 0.70 : size == 3 ? 1.25 : 1.0;
}

std::size_t FineOf(const FineGrid& grid, Vec2 medium) {
    return grid.FineIndexOf(medium);
}

// A piece of a territory on a sampled board smaller than `most` pixels that does not hold its
// paint point and borders other territories (a crumb the sampling cut off) goes to the
// territory most around it, when that one may meet every territory around the crumb.
void MergeCrumbs(Board& board, const GrowthRules& rules, const maps::PictureRules& picture,
                 std::size_t most) {
    // Pieces are found by an 8-connected flood fill, and a piece is only considered from its first
    // unseen pixel in row order. Pixels merged into another territory stay marked seen, so they
    // are not examined again during this scan.
    std::vector<bool> seen(board.id.size(), false);
    auto allowed = [&](int t, int u) {
        const auto& n = rules.neighbours[static_cast<std::size_t>(t)];
        return t == u || std::find(n.begin(), n.end(), u) != n.end();
    };
    for (std::size_t start = 0; start < board.id.size(); ++start) {
        const int t = board.id[start];
        if (t == 0 || seen[start]) continue;
        std::vector<std::size_t> piece{start}, stack{start};
        std::map<int, int> around;
        seen[start] = true;
        bool paint = false;
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            const int x = static_cast<int>(i % board.width), y = static_cast<int>(i / board.width);
            // The piece holding its territory's paint point is that territory's main body and is
            // never moved. paintPoints must have an entry for every id on the board.
            paint =
                paint || (picture.paintPoints[static_cast<std::size_t>(t)] == raster::Point{x, y});
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!board.Inside(x + dx, y + dy)) continue;
                    const std::size_t j = static_cast<std::size_t>(y + dy) * board.width + x + dx;
                    const int u = board.id[j];
                    // around counts each contact from the crumb's side, so a foreign pixel
                    // touching several crumb pixels adds once for each of them.
                    if (u != 0 && u != t) ++around[u];
                    if (u == t && !seen[j]) seen[j] = true, piece.push_back(j), stack.push_back(j);
                }
        }
        // Pieces touching only sea are kept, as are pieces of `most` pixels or more; with 16, a
        // 15-pixel crumb can still move.
        if (paint || around.empty() || piece.size() >= most) continue;
        int best = 0, count = 0;
        for (const auto& [u, n] : around)
            if (n > count &&
                std::all_of(around.begin(), around.end(),
                            [&, u = u](const auto& other) { return allowed(u, other.first); }))
                best = u, count = n;
        if (best != 0)
            for (const std::size_t i : piece) board.id[i] = best;
    }
}

// Sea that the sampling closed in (the grid has no lakes) becomes land of the territory most
// around it, so that no grey lake stands in a territory.
void FillClosedSea(Board& board) {
    // Sea pixels on the board's frame seed the open sea. Sea that cannot reach the frame through
    // 4-connected sea is closed in.
    std::vector<bool> open(board.id.size(), false);
    std::vector<std::size_t> stack;
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if ((x == 0 || y == 0 || x + 1 == board.width || y + 1 == board.height) &&
                board.At(x, y) == 0)
                open[static_cast<std::size_t>(y) * board.width + x] = true,
                                                                 stack.push_back(
                                                                     static_cast<std::size_t>(y) *
                                                                         board.width +
                                                                     x);
    // A depth-first walk over the shared stack; `reach` decides which 4-neighbours join it.
    auto spread = [&](auto reach) {
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            const int x = static_cast<int>(i % board.width), y = static_cast<int>(i / board.width);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (board.Inside(x + dx, y + dy))
                    reach(static_cast<std::size_t>(y + dy) * board.width + x + dx);
        }
    };
    spread([&](std::size_t j) {
        if (!open[j] && board.id[j] == 0) open[j] = true, stack.push_back(j);
    });
    std::vector<bool> seen(board.id.size(), false);
    for (std::size_t start = 0; start < board.id.size(); ++start) {
        // Each closed lake is collected once. Its land neighbours are counted each time the walk
        // touches them.
        if (board.id[start] != 0 || open[start] || seen[start]) continue;
        std::vector<std::size_t> lake{start};
        std::map<int, int> around;
        seen[start] = true;
        stack.push_back(start);
        spread([&](std::size_t j) {
            if (board.id[j] != 0)
                ++around[board.id[j]];
            else if (!seen[j])
                seen[j] = true, lake.push_back(j), stack.push_back(j);
        });
        // Ties go to the lowest territory id. A closed lake always borders land, so `around` is
        // not empty here.
        int best = 0, most = 0;
        for (const auto& [t, n] : around)
            if (n > most) best = t, most = n;
        for (const std::size_t i : lake) board.id[i] = best;
    }
}

// Where the drawing would have grey all round a pixel (a knot of slivers where territories meet),
// the pixel's square goes to the territory most in it that may meet every territory around.
void UntieGreySquares(Board& board, const GrowthRules& rules, raster::Colour border) {
    auto allowed = [&](int t, int u) {
        const auto& n = rules.neighbours[static_cast<std::size_t>(t)];
        return t == u || u == 0 || std::find(n.begin(), n.end(), u) != n.end();
    };
    // At most four passes. Each pass renders the board afresh, so knots created or left by one
    // pass's changes are only seen in the next.
    for (int pass = 0; pass < 4; ++pass) {
        raster::Surface picture = Render(board, border);
        CloseCorners(picture, border);
        auto grey = [&](int x, int y) {
            // A pixel counts as grey when it is land whose rendered colour, after CloseCorners, is
            // not 0xFFFFFF.
            return board.Inside(x, y) && board.At(x, y) != 0 && picture.Pixel(x, y) != 0xFFFFFF;
        };
        bool changed = false;
        for (int y = 1; y + 1 < board.height; ++y)
            for (int x = 1; x + 1 < board.width; ++x) {
                bool knot = true;
                for (int dy = -1; dy <= 1 && knot; ++dy)
                    for (int dx = -1; dx <= 1 && knot; ++dx) knot = grey(x + dx, y + dy);
                if (!knot) continue;
                std::map<int, int> count;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) ++count[board.At(x + dx, y + dy)];
                int best = 0, most = 0;
                for (const auto& [t, n] : count) {
                    bool fits = true;
                    // The candidate must be allowed against every pixel in the 5×5 square around
                    // the knot, sea included. Pixels off the board are ignored.
                    for (int dy = -2; dy <= 2 && fits; ++dy)
                        for (int dx = -2; dx <= 2 && fits; ++dx)
                            fits = !board.Inside(x + dx, y + dy) ||
                                   allowed(t, board.At(x + dx, y + dy));
                    if (fits && n > most) best = t, most = n;
                }
                // best stays 0 when no territory in the square fits, and the knot is kept.
                if (best == 0) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) board.At(x + dx, y + dy) = best;
                changed = true;
            }
        if (!changed) break;
    }
}

// Whether the straight lane from `from` (in a) to `to` (in b) leaves a once, crosses only sea
// clear of every other territory's land, and then stays in b.
bool ClearLane(const Board& board, int a, int b, raster::Point from, raster::Point to) {
    // stage only moves forward. For example, a a 0 0 b b passes, while a 0 a 0 b fails because it
    // returns to a. Any pixel of a third territory, or off the board (−1), fails at once.
    int stage = 0;  // 0: in a, 1: at sea, 2: in b
    bool clear = true;
    raster::WalkLine(from, to, [&](int x, int y) {
        const int id = board.Inside(x, y) ? board.At(x, y) : -1;
        const int want = id == a ? 0 : id == 0 ? 1 : id == b ? 2 : -1;
        if (want < stage || want < 0) clear = false;
        stage = std::max(stage, want);
        // The 7×7 window is checked only at sea pixels. Off-board pixels inside the window count
        // as sea.
        for (int dy = -kLaneClearance; dy <= kLaneClearance && id == 0; ++dy)
            for (int dx = -kLaneClearance; dx <= kLaneClearance; ++dx) {
                const int near = board.Inside(x + dx, y + dy) ? board.At(x + dx, y + dy) : 0;
                if (near != 0 && near != a && near != b) clear = false;
            }
    });
    // The walk must end inside b; a lane that stops at sea fails.
    return clear && stage == 2;
}

// The shortest clear lane between the coasts of each pair on the medium board, reaching a few
// pixels into both territories; a pair with none is reported.
std::vector<Lane> PlaceLanes(const Board& medium, const std::vector<std::pair<int, int>>& pairs,
                             std::vector<std::string>& errors) {
    std::vector<Lane> lanes;
    auto coast = [&](int t) {
        std::vector<raster::Point> out;
        // Coast pixels are land pixels with a sea 4-neighbour; the board's outermost frame is
        // never included.
        for (int y = 1; y + 1 < medium.height; ++y)
            for (int x = 1; x + 1 < medium.width; ++x)
                if (medium.At(x, y) == t && (medium.At(x + 1, y) == 0 || medium.At(x - 1, y) == 0 ||
                                             medium.At(x, y + 1) == 0 || medium.At(x, y - 1) == 0))
                    out.push_back(raster::Point{x, y});
        return out;
    };
    for (const auto& [a, b] : pairs) {
        const auto ca = coast(a), cb = coast(b);
        // Every pair of coast points is ranked by squared distance, with ties broken by the
        // indices, so the first clear lane found is the shortest. Memory grows with the product of
        // the two coasts' lengths.
        std::vector<std::tuple<int, std::size_t, std::size_t>> order;
        for (std::size_t i = 0; i < ca.size(); ++i)
            for (std::size_t j = 0; j < cb.size(); ++j) {
                const int dx = ca[i].x - cb[j].x, dy = ca[i].y - cb[j].y;
                order.emplace_back(dx * dx + dy * dy, i, j);
            }
        std::sort(order.begin(), order.end());
        bool found = false;
        for (const auto& [d2, i, j] : order) {
            if (!ClearLane(medium, a, b, ca[i], cb[j])) continue;
            // Reaching five pixels on into the land, where the land goes on.
            const double len = std::sqrt(static_cast<double>(d2));
            const Vec2 u{(cb[j].x - ca[i].x) / len, (cb[j].y - ca[i].y) / len};
            Vec2 from{double(ca[i].x), double(ca[i].y)}, to{double(cb[j].x), double(cb[j].y)};
            // Each step k = 1..5 back along −u from a's coast point, and on along u past b's,
            // moves the end there when it lands in that end's own territory. Later steps overwrite
            // earlier ones, so the end lands at the farthest step k that falls in its own land,
            // even if a nearer step did not. With u = (1, 0) and a's coast point at (20, 30), k =
            // 5 tests (15, 30).
            for (int k = 1; k <= 5; ++k) {
                const int fx = int(std::lround(ca[i].x - u.x * k)),
                          fy = int(std::lround(ca[i].y - u.y * k));
                if (medium.Inside(fx, fy) && medium.At(fx, fy) == a)
                    from = Vec2{double(fx), double(fy)};
                const int tx = int(std::lround(cb[j].x + u.x * k)),
                          ty = int(std::lround(cb[j].y + u.y * k));
                if (medium.Inside(tx, ty) && medium.At(tx, ty) == b)
                    to = Vec2{double(tx), double(ty)};
            }
            lanes.push_back(Lane{a, b, from, to, false});
            found = true;
            break;
        }
        if (!found)
            errors.push_back("no clear sea lane from " + std::to_string(a) + " to " +
                             std::to_string(b));
    }
    return lanes;
}

}  // namespace

Board SampleBoard(const FineGrid& grid, const std::vector<std::int16_t>& owner, int size) {
    Board board = Board::Blank(size);
    const double s = ScaleOf(size);
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            board.At(x, y) = owner[FineOf(grid, Vec2{(x + 0.5) / s, (y + 0.5) / s})];
    return board;
}

std::vector<FineClaim> LabelClaims(const FineGrid& grid, const PlaceMap& place,
                                   const maps::MapArt& art, int margin) {
    const CodeMapContent& content = PlaceMapContent(*place.map);
    std::vector<int> mark(grid.unit.size(), 0);
    for (const int size : {1, 2, 3}) {
        const double s = ScaleOf(size), f = grid.factor;
        // Both the unmoved and the game-moved label positions are claimed, so the territory holds
        // either placement.
        const auto unmoved = maps::RulesFor(art, content, size, place.ShiftY(size), 0);
        const auto moved = GameRules(place, unmoved);
        for (const auto* r : {&unmoved, &moved})
            for (std::size_t t = 1; t < r->footprints.size(); ++t)
                for (const raster::Rect& rect : r->footprints[t]) {
                    // Screen rects grown by `margin` are taken to medium units (÷ s) and then to
                    // fine pixels (× factor). For example, size 3 with left 50, margin 2 and
                    // factor 4 gives floor(48 / 1.25 × 4) = 153.
                    const int x0 = std::max(0, int(std::floor((rect.left - margin) / s * f)));
                    const int y0 = std::max(0, int(std::floor((rect.top - margin) / s * f)));
                    const int x1 =
                        std::min(grid.width, int(std::ceil((rect.right + margin) / s * f)));
                    const int y1 =
                        std::min(grid.height, int(std::ceil((rect.bottom + margin) / s * f)));
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x) mark[grid.Index(x, y)] = static_cast<int>(t);
                }
    }
    std::vector<FineClaim> claims;
    for (std::size_t i = 0; i < mark.size(); ++i)
        if (mark[i] != 0) claims.push_back(FineClaim{mark[i], i});
    return claims;
}

std::vector<double> LeastShares(const RealPlan& plan, int territories) {
    // Index 0 is unused. Entries in leastOf outside 1..territories are ignored, and a repeated
    // territory keeps its last share.
    std::vector<double> least(static_cast<std::size_t>(territories) + 1, plan.least);
    for (const auto& [t, share] : plan.leastOf)
        if (t >= 1 && t <= territories) least[static_cast<std::size_t>(t)] = share;
    return least;
}

bool IsRealMap(const std::filesystem::path& folder) {
    return std::filesystem::exists(folder / "geography.txt");
}

std::vector<int> ContinentsOf(const BuiltinMap& map) {
    // Territories are numbered consecutively along continentRuns. For example, runs of 3 and 2
    // members give {0, 1, 1, 1, 2, 2}.
    std::vector<int> continent{0};
    for (std::size_t c = 0; c < map.continentRuns.size(); ++c)
        for (int i = 0; i < map.continentRuns[c].members; ++i)
            continent.push_back(static_cast<int>(c) + 1);
    return continent;
}

std::optional<RealMap> LoadRealMap(const std::filesystem::path& folder, const PlaceMap& place,
                                   std::string* error) {
    RealMap real;
    const auto plan = LoadRealPlan((folder / "geography.txt").string(), error);
    if (!plan) return std::nullopt;
    real.plan = *plan;
    // seeds.txt is optional; without it, real.seeds stays default, with no fill seeds and no label
    // points.
    if (std::filesystem::exists(folder / "seeds.txt")) {
        const auto seeds = LoadSeeds((folder / "seeds.txt").string(), error);
        if (!seeds) return std::nullopt;
        real.seeds = *seeds;
    }
    const auto units = LoadCountries((folder / real.plan.unitsFile).string(), error);
    if (!units) return std::nullopt;
    // The fine grid is built for the medium board's size (kBoardSizes[1]). An empty unit list
    // marks failure.
    real.grid = BuildFineGrid(*units, real.plan, kBoardSizes[1][0], kBoardSizes[1][1], error);
    if (real.grid.unit.empty()) return std::nullopt;
    real.coast = MakeRealCoast(real.grid);

    const BuiltinMap& map = *place.map;
    const CodeMapContent& content = PlaceMapContent(map);
    // The compiled table must list every territory, since neighbours are read from it by index.
    if (static_cast<int>(content.territories.size()) != map.territories) {
        *error = "no compiled neighbour table for " + place.folder;
        return std::nullopt;
    }
    GrowthRules& rules = real.rules;
    rules.continentOf = ContinentsOf(map);
    rules.neighbours.assign(static_cast<std::size_t>(map.territories) + 1, {});
    for (int t = 1; t <= map.territories; ++t)
        for (const std::int32_t u : content.territories[t - 1].neighbours)
            if (u > 0) rules.neighbours[t].push_back(u);
    rules.reachUnits.assign(rules.neighbours.size(), {});
    for (const auto& [t, name] : real.plan.reach) {
        const auto at = std::find(real.grid.unitNames.begin(), real.grid.unitNames.end(), name);
        if (t > map.territories || at == real.grid.unitNames.end()) {
            *error = "reach " + std::to_string(t) + " " + name + ": no such territory or unit";
            return std::nullopt;
        }
        rules.reachUnits[t].push_back(static_cast<int>(at - real.grid.unitNames.begin()));
    }
    // The plan's distances are in medium pixels and are converted to fine pixels by the grid
    // factor. smallGap, f × f, is the fine-pixel area of one medium pixel.
    const double f = real.grid.factor;
    rules.noiseWave = real.plan.noiseWave * f;
    rules.noiseAmount = real.plan.noiseAmount;
    rules.noiseSeed = real.plan.noiseSeed;
    rules.unitBorder = real.plan.unitBorder * f;
    rules.apart = real.plan.apart * f;
    for (const auto& [a, b, room] : real.plan.farther) rules.farther.push_back({a, b, room * f});
    rules.hop = real.plan.hop * f;
    rules.reachWidth = real.plan.reachWidth * f;
    rules.smallGap = f * f;
    // Runs last, after every rule field is set.
    MarkContinentRoom(real.grid, rules);
    return real;
}

RealDrawing DrawReal(const PlaceMap& place, const RealMap& real, const maps::MapArt& art) {
    RealDrawing out;
    Drawing& d = out.drawing;
    const BuiltinMap& map = *place.map;
    const CodeMapContent& content = PlaceMapContent(map);
    const FineGrid& grid = real.grid;
    // Label claims and art are indexed by territory, so a table of another length stops the
    // drawing before growth.
    if (static_cast<int>(art.labelsSize23.size()) != map.territories) {
        d.errors.push_back("the label table does not cover the map");
        return out;
    }
    std::vector<FineClaim> seeds;
    for (const auto& [t, p] : real.seeds.seeds) seeds.push_back(FineClaim{t, FineOf(grid, p)});
    out.growth =
        Grow(grid, real.rules, LabelClaims(grid, place, art, real.plan.labelMargin), seeds);
    if (!out.growth.unclaimed.empty()) {
        const std::size_t i = out.growth.unclaimed.front();
        char line[160];
        std::snprintf(line, sizeof line,
                      "%zu fine pixels of land no territory may claim, the first at (%d, %d)",
                      out.growth.unclaimed.size(), static_cast<int>(i % grid.width) / grid.factor,
                      static_cast<int>(i / grid.width) / grid.factor);
        d.errors.push_back(line);
    }

    Layout layout;
    layout.border = real.plan.border;
    layout.lane = real.plan.lane;
    layout.labelMargin = real.plan.labelMargin;
    layout.noGreyBlobs = true;
    // Lanes are placed once, on the medium sampling, and shared by all three sizes.
    layout.lanes = PlaceLanes(SampleBoard(grid, out.growth.owner, 2), real.plan.lanes, d.errors);
    const raster::Colour border = raster::Rgb(layout.border, layout.border, layout.border);
    const raster::Colour lane = raster::Rgb(layout.lane, layout.lane, layout.lane);
    const std::vector<int> continentOf = ContinentsOf(map);
    for (const int size : {1, 2, 3}) {
        maps::PictureRules rules =
            GameRules(place, maps::RulesFor(art, content, size, place.ShiftY(size), lane));
        Board board = SampleBoard(grid, out.growth.owner, size);
        // The clean-up runs in this order: crumbs need the paint points from `rules`, closed sea
        // is filled next, and then grey knots are untied on the result.
        MergeCrumbs(board, real.rules, rules, 16);
        FillClosedSea(board);
        UntieGreySquares(board, real.rules, border);
        if (LandUnderPanel(board, place))
            d.errors.push_back("size " + std::to_string(size) + ": land under the players panel");
        WidenLaneEnds(board, layout, border);
        // Seeds are taken from the cleaned board before any finishing.
        out.fills[size - 1] = PieceSeeds(board, rules, border);
        // The finishing may cut a piece off (a sunk islet beside it, a corner closed): it gets
        // its seed, and the board is finished again.
        std::vector<std::string> errors, warnings;
        // At most four finishes, each on a fresh copy of the cleaned board. Only the last pass's
        // errors and warnings are kept. New seeds are appended and then stable-sorted by
        // territory, which keeps their order within each territory.
        for (int pass = 0; pass < 4; ++pass) {
            rules.seeds = out.fills[size - 1];
            Board finished = board;
            errors.clear(), warnings.clear();
            d.sizes[size - 1] = FinishBoard(finished, layout, rules, errors, warnings);
            const auto more = UnclaimedPieceSeeds(d.sizes[size - 1].picture, finished, rules);
            if (more.empty()) break;
            out.fills[size - 1].insert(out.fills[size - 1].end(), more.begin(), more.end());
            std::stable_sort(
                out.fills[size - 1].begin(), out.fills[size - 1].end(),
                [](const auto& a, const auto& b) { return a.territory < b.territory; });
        }
        d.errors.insert(d.errors.end(), errors.begin(), errors.end());
        d.warnings.insert(d.warnings.end(), warnings.begin(), warnings.end());
        out.rules[size - 1] = rules;
        const std::string prefix = "size " + std::to_string(size) + ": ";
        // Every size is checked against the reference continents sampled at that size's
        // dimensions.
        for (const auto& miss :
             RegionMisses(ReferenceContinents(grid, size, board.width, board.height),
                          d.sizes[size - 1].picture, rules, continentOf,
                          LeastShares(real.plan, map.territories)))
            d.errors.push_back(prefix + miss);
        // Neighbour, border and route tables come only from the medium picture, and are then
        // checked against the catalogue row.
        if (size != 2) continue;
        const auto pairs = maps::ContactPairs(d.sizes[1].picture, rules);
        d.tables.neighbours = NeighboursFrom(pairs, map.territories);
        d.tables.borders = BorderLists(d.tables.neighbours, map.continentRuns);
        d.tables.routes =
            MakeRoutes(d.tables.neighbours, map.continentRuns, map.routes, map.longestRoute);
        for (const auto& miss : CatalogueMisses(d.tables, map)) d.errors.push_back(miss);
    }
    // The coast is compared on the medium picture only.
    out.coast = CompareCoasts(grid, real.coast, d.sizes[1].picture, lane);
    for (const auto& miss : CoastMisses(out.coast, real.plan.coast)) d.errors.push_back(miss);
    return out;
}

CellPlan ArtRows(const RealPlan& plan, int territories) {
    CellPlan rows = plan.art;
    rows.countOffsets.clear();
    rows.narrowCodeBoxes.clear();
    // An entry with territory 0 applies to every territory and is copied under each id. Entries
    // are grouped by territory, in plan order: offsets {0: A, 2: B} with 3 territories give A1,
    // A2, B2, A3.
    for (int t = 1; t <= territories; ++t) {
        for (maps::ArtOffset o : plan.art.countOffsets)
            if (o.territory == 0 || o.territory == t)
                o.territory = t, rows.countOffsets.push_back(o);
        for (maps::CodeBoxSize b : plan.art.narrowCodeBoxes)
            if (b.territory == 0 || b.territory == t)
                b.territory = t, rows.narrowCodeBoxes.push_back(b);
    }
    return rows;
}

OwnedArt RealArt(const PlaceMap& place, const RealMap& real,
                 const std::array<std::vector<maps::FillSeed>, 3>& fills) {
    std::vector<Site> sites;
    for (int t = 1; t <= place.map->territories; ++t) {
        // A territory missing from seeds.txt's labels gets (−100, −100). A territory listed twice
        // keeps its last point.
        Vec2 at{-100, -100};
        for (const auto& [u, p] : real.seeds.labels)
            if (u == t) at = p;
        sites.push_back(Site{t, 0, at});
    }
    OwnedArt art = ArtOf(sites, ArtRows(real.plan, place.map->territories));
    for (std::size_t k = 0; k < 3; ++k) art.seeds[k] = fills[k];
    return art;
}

std::vector<std::string> RealArtMisses(const RealMap& real, const RealDrawing& drawn,
                                       const maps::MapArt& compiled) {
    std::vector<std::string> misses;
    for (const auto& [t, p] : real.seeds.labels) {
        const auto& row = compiled.labelsSize23;
        // Points are compared after rounding seeds.txt's coordinates with lround. A territory
        // beyond the compiled table also counts as a miss.
        if (t > static_cast<int>(row.size()) || row[t - 1].x != std::lround(p.x) ||
            row[t - 1].y != std::lround(p.y))
            misses.push_back("territory " + std::to_string(t) +
                             ": the compiled label point is not seeds.txt's");
    }
    for (const auto& miss : CompiledFillMisses(drawn.fills, compiled)) misses.push_back(miss);
    return misses;
}

std::vector<std::string> CompiledFillMisses(const std::array<std::vector<maps::FillSeed>, 3>& fills,
                                            const maps::MapArt& compiled) {
    std::vector<std::string> misses;
    for (int size = 1; size <= 3; ++size) {
        std::vector<maps::FillSeed> got;
        // Compiled seeds with territory ≤ 0 are dropped; the rest must match the drawing's seeds
        // exactly and in the same order.
        for (const maps::FillSeed& f : maps::SeedsFor(compiled, size))
            if (f.territory > 0) got.push_back(f);
        const auto& want = fills[size - 1];
        bool same = got.size() == want.size();
        for (std::size_t i = 0; same && i < got.size(); ++i)
            same = got[i].territory == want[i].territory && got[i].x == want[i].x &&
                   got[i].y == want[i].y;
        if (!same)
            misses.push_back("size " + std::to_string(size) +
                             ": the compiled fill seeds are not the drawing's");
    }
    return misses;
}

raster::Surface OwnerPicture(const FineGrid& grid, const Growth& growth) {
    raster::Surface picture(grid.width, grid.height, 0);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const std::size_t i = grid.Index(x, y);
            if (!grid.Land(i)) continue;
            const auto t = static_cast<std::uint32_t>(growth.owner[i]);
            // A colour is derived from the owner id, each channel in the range 96..223. For
            // example, owner 1 gives h = 0x9E3779B1 and the colour (175, 123, 156). Unowned land
            // is red, and sea stays 0.
            std::uint32_t h = t * 2654435761u;
            int r = 96 + static_cast<int>(h >> 25), g = 96 + static_cast<int>((h >> 17) & 127),
                b = 96 + static_cast<int>((h >> 9) & 127);
            if (t == 0) r = 255, g = 0, b = 0;
            // A fine pixel is darkened when the unit to its right or below differs, tracing unit
            // borders at half brightness.
            const bool edge = (x + 1 < grid.width && grid.unit[i + 1] != grid.unit[i]) ||
                              (y + 1 < grid.height && grid.unit[i + grid.width] != grid.unit[i]);
            if (edge) r /= 2, g /= 2, b /= 2;
            picture.SetPixel(x, y, raster::Rgb(r, g, b));
        }
    return picture;
}

std::string FillSource(const std::string& prefix,
                       const std::array<std::vector<maps::FillSeed>, 3>& fills) {
    std::string s;
    for (int size = 1; size <= 3; ++size) {
        // Emits one array per size, named k<prefix>Seeds1 to 3, with one {territory, x, y} row per
        // seed in the drawing's order.
        s += "const FillSeed k" + prefix + "Seeds" + std::to_string(size) + "[] = {\n";
        for (const maps::FillSeed& f : fills[size - 1])
            s += "    {" + std::to_string(f.territory) + ", " + std::to_string(f.x) + ", " +
                 std::to_string(f.y) + "},\n";
        s += "};\n";
    }
    return s;
}

}  // namespace places
