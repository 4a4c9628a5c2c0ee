// The land of a map of a real place past its outlines: regions, creeks and stray white pieces.
#include "tools/placetexts/place_land.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/drawing.h"
#include "tools/mapgen/text_map_draw.h"
#include "tools/mapgen/text_map_land.h"

namespace placetexts {
namespace {

constexpr int kJoinRounds = 6;

// The four pixels beside (x, y).
std::array<std::array<int, 2>, 4> Beside(int x, int y) {
    return {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
}

// Whether every pixel within `reach` of (x, y) is inside the grid and territory t's or sea.
bool OnlyOwnOrSea(const mapgen::OwnerGrid& g, int x, int y, int t, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            if (!g.Inside(x + dx, y + dy)) return false;
            const int o = g.owner[Index(g, x + dx, y + dy)];
            if (o != 0 && o != t) return false;
        }
    return true;
}

bool Within(const raster::Rect& r, int x, int y, int margin) {
    return x >= r.left - margin && x < r.right + margin && y >= r.top - margin &&
           y < r.bottom + margin;
}

// Per grid pixel: the territory whose largest medium white piece holds it, else 0.
std::vector<int> MainWhite(const mapgen::OwnerGrid& g, int territories) {
    return mapgen::MainPieces(mapgen::WhiteOf(g, 2), g.width, g.height, territories);
}

// The shortest 4-connected way (at most `longest` steps) from the piece to the main white of
// its territory, over its own land and the sea whose 5x5 square holds only its land and sea (no
// creek beside); empty when none.
std::vector<int> JoinPath(const mapgen::OwnerGrid& g, const StrayWhite& s,
                          const std::vector<int>& main, const raster::Rect& keepClear,
                          const std::vector<bool>& creek, int longest) {
    const int t = s.territory;
    std::vector<int> from(g.owner.size(), -2), steps(g.owner.size(), 0);
    std::deque<int> queue;
    for (int p : s.pixels) from[static_cast<std::size_t>(p)] = -1, queue.push_back(p);
    auto nearCreek = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (g.Inside(x + dx, y + dy) && creek[Index(g, x + dx, y + dy)]) return true;
        return false;
    };
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        if (main[static_cast<std::size_t>(p)] == t) {
            std::vector<int> path;
            for (int at = p; at >= 0; at = from[static_cast<std::size_t>(at)]) path.push_back(at);
            return path;
        }
        if (steps[static_cast<std::size_t>(p)] >= longest) continue;
        const int x = p % g.width, y = p / g.width;
        const auto next = Beside(x, y);
        for (const auto& n : next) {
            if (!g.Inside(n[0], n[1]) || Within(keepClear, n[0], n[1], 2)) continue;
            const std::size_t q = Index(g, n[0], n[1]);
            if (from[q] != -2 || nearCreek(n[0], n[1])) continue;
            if (main[q] != t && !OnlyOwnOrSea(g, n[0], n[1], t, 2)) continue;
            from[q] = p;
            steps[q] = steps[static_cast<std::size_t>(p)] + 1;
            queue.push_back(static_cast<int>(q));
        }
    }
    return {};
}

// The piece's land that its territory's main white does not border goes to a neighbour, or to
// the sea (marked in `sunk`), as JoinStrayWhites says.
void GiveAway(mapgen::OwnerGrid& g, const StrayWhite& s, const std::vector<int>& main,
              std::vector<bool>& sunk) {
    const int t = s.territory;
    std::vector<std::size_t> body;
    std::vector<bool> in(g.owner.size(), false);
    for (int p : s.pixels) {
        const int x = p % g.width, y = p / g.width;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!g.Inside(x + dx, y + dy)) continue;
                const std::size_t q = Index(g, x + dx, y + dy);
                if (in[q] || g.owner[q] != t) continue;
                bool nearMain = false;
                for (int ey = -1; ey <= 1 && !nearMain; ++ey)
                    for (int ex = -1; ex <= 1 && !nearMain; ++ex)
                        nearMain = g.Inside(x + dx + ex, y + dy + ey) &&
                                   main[Index(g, x + dx + ex, y + dy + ey)] == t;
                if (nearMain) continue;
                in[q] = true;
                body.push_back(q);
            }
    }
    std::map<int, int> touches;
    for (std::size_t q : body) {
        const int x = static_cast<int>(q) % g.width, y = static_cast<int>(q) / g.width;
        const auto next = Beside(x, y);
        for (const auto& n : next)
            if (g.Inside(n[0], n[1])) {
                const int o = g.owner[Index(g, n[0], n[1])];
                if (o > 0 && o != t) ++touches[o];
            }
    }
    // To the neighbour that already meets every other the piece touches, so that no contact is
    // made that was not there; of those (or of all, when none does) the one it touches most.
    std::set<std::pair<int, int>> meet;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x + 1 < g.width; ++x)
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                if (!g.Inside(nx, ny)) continue;
                const int a = g.owner[Index(g, x, y)], b = g.owner[Index(g, nx, ny)];
                if (a > 0 && b > 0 && a != b) meet.insert({std::min(a, b), std::max(a, b)});
            }
    auto meetsAll = [&](int u) {
        return std::all_of(touches.begin(), touches.end(), [&](const auto& other) {
            return other.first == u ||
                   meet.contains({std::min(u, other.first), std::max(u, other.first)});
        });
    };
    int to = 0, most = 0;
    bool fits = false;
    for (const auto& [o, count] : touches) {
        const bool f = meetsAll(o);
        if ((f && !fits) || (f == fits && count > most)) most = count, to = o, fits = f;
    }
    if (fits || touches.size() < 2) {
        for (std::size_t q : body) g.owner[q] = to;
        return;
    }
    // None does (a knot where several meet, which the board would draw as a grey blob): its
    // neighbours grow over it, pixel by pixel, as far as they stay two pixels clear of every
    // territory they do not meet, and what is left between them becomes a small lake, which
    // makes no contact.
    for (std::size_t q : body) g.owner[q] = 0;
    auto clearOfOthers = [&](int x, int y, int u) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                if (!g.Inside(x + dx, y + dy)) continue;
                const int o = g.owner[Index(g, x + dx, y + dy)];
                if (o > 0 && o != u) return false;
            }
        return true;
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t q : body) {
            if (g.owner[q] != 0) continue;
            const int x = static_cast<int>(q) % g.width, y = static_cast<int>(q) / g.width;
            for (const auto& n : Beside(x, y)) {
                if (!g.Inside(n[0], n[1])) continue;
                const int u = g.owner[Index(g, n[0], n[1])];
                if (u > 0 && u != t && touches.contains(u) && clearOfOthers(x, y, u)) {
                    g.owner[q] = u;
                    grew = true;
                    break;
                }
            }
        }
    }
    for (std::size_t q : body)
        if (g.owner[q] == 0) sunk[q] = true;
}

}  // namespace

void FillRings(mapgen::OwnerGrid& g, const std::vector<places::Ring>& rings, int value, int only) {
    double top = 1e18, bottom = -1e18;
    for (const places::Ring& ring : rings)
        for (const places::Vec2& p : ring) {
            // A point no projection can place (a lens or move of absurd size) fills nothing.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    if (top > bottom || g.height <= 0) return;
    std::vector<double> xs;
    const int first = static_cast<int>(std::clamp(std::floor(top) - 1, 0.0, g.height - 1.0));
    const int last = static_cast<int>(std::clamp(std::ceil(bottom) + 1, 0.0, g.height - 1.0));
    for (int y = first; y <= last; ++y) {
        const double sy = y + 0.5;
        xs.clear();
        for (const places::Ring& ring : rings) {
            const std::size_t count = ring.size();
            if (count < 3) continue;
            for (std::size_t i = 0; i < count; ++i) {
                const places::Vec2 a = ring[i], b = ring[(i + 1) % count];
                if ((a.y <= sy) == (b.y <= sy)) continue;
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int from = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
            const int to = std::min(g.width - 1, static_cast<int>(std::floor(xs[k + 1] - 0.5)));
            for (int x = from; x <= to; ++x) {
                int& o = g.owner[Index(g, x, y)];
                if (only < 0 || o == only) o = value;
            }
        }
    }
}

void GiveToNearestRegion(mapgen::OwnerGrid& g, const std::vector<int>& regions,
                         const std::vector<bool>& pending) {
    std::vector<int> nearest(regions);
    std::deque<int> queue;
    for (std::size_t p = 0; p < regions.size(); ++p)
        if (regions[p] > 0) queue.push_back(static_cast<int>(p));
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        const int x = p % g.width, y = p / g.width;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!g.Inside(x + dx, y + dy)) continue;
                const std::size_t q = Index(g, x + dx, y + dy);
                if (nearest[q] != 0) continue;
                nearest[q] = nearest[static_cast<std::size_t>(p)];
                queue.push_back(static_cast<int>(q));
            }
    }
    for (std::size_t p = 0; p < pending.size(); ++p)
        if (pending[p] && nearest[p] > 0) g.owner[p] = nearest[p];
}

void KeepApart(mapgen::OwnerGrid& g, int a, int b, std::vector<bool>& creek) {
    std::vector<std::size_t> sunk;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const int o = g.owner[Index(g, x, y)];
            if (o != a && o != b) continue;
            const int other = o == a ? b : a;
            bool beside = false;
            for (int dy = -1; dy <= 1 && !beside; ++dy)
                for (int dx = -1; dx <= 1 && !beside; ++dx)
                    beside = g.Inside(x + dx, y + dy) && g.owner[Index(g, x + dx, y + dy)] == other;
            if (beside) sunk.push_back(Index(g, x, y));
        }
    for (std::size_t p : sunk) g.owner[p] = 0, creek[p] = true;
}

bool Join(mapgen::OwnerGrid& g, int a, int b, const raster::Rect& keepClear) {
    // From a's white to b's: the way starts where a's 5x5 square is all a's and ends beside a
    // pixel of b whose 3x3 square is all b's, so that the contact holds at both sizes.
    auto deep = [&](int x, int y, int t, int reach) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (!g.Inside(x + dx, y + dy) || g.owner[Index(g, x + dx, y + dy)] != t)
                    return false;
        return true;
    };
    std::vector<int> from(g.owner.size(), -2);
    std::deque<int> queue;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (deep(x, y, a, 2)) from[Index(g, x, y)] = -1, queue.push_back(g.At(x, y));
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        const int x = p % g.width, y = p / g.width;
        const auto next = Beside(x, y);
        for (const auto& n : next) {
            if (!g.Inside(n[0], n[1]) || Within(keepClear, n[0], n[1], 2)) continue;
            const std::size_t q = Index(g, n[0], n[1]);
            if (from[q] != -2 || g.owner[q] < 0) continue;
            from[q] = p;
            if (!deep(n[0], n[1], b, 1)) {
                queue.push_back(static_cast<int>(q));
                continue;
            }
            // Reached: the way is a's, five pixels wide (b's white left as it is), so that a's
            // white runs along it to b's.
            for (int at = p; at >= 0; at = from[static_cast<std::size_t>(at)]) {
                const int ax = at % g.width, ay = at / g.width;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (g.Inside(ax + dx, ay + dy) && !deep(ax + dx, ay + dy, b, 1))
                            g.owner[Index(g, ax + dx, ay + dy)] = a;
            }
            return true;
        }
    }
    return false;
}

bool MergeStrays(mapgen::OwnerGrid& g, int territories) {
    if (!mapgen::MergeStrayPieces(g, territories)) return false;
    std::vector<int> sizes;
    const std::vector<int> piece = mapgen::Pieces(g.owner, g.width, g.height, &sizes);
    std::vector<int> largest(static_cast<std::size_t>(territories) + 1, -1);
    for (std::size_t p = 0; p < piece.size(); ++p) {
        const int o = g.owner[p];
        if (o > 0 && (largest[o] < 0 || sizes[piece[p]] > sizes[largest[o]])) largest[o] = piece[p];
    }
    for (std::size_t p = 0; p < piece.size(); ++p)
        if (g.owner[p] > 0 && piece[p] != largest[g.owner[p]]) g.owner[p] = 0;
    return true;
}

std::vector<StrayWhite> StrayWhites(const mapgen::OwnerGrid& g, int territories) {
    std::vector<StrayWhite> out;
    for (int size : {2, 3}) {
        const mapgen::PictureSize board = mapgen::BoardSize(size);
        const std::vector<int> white = mapgen::WhiteOf(g, size);
        std::vector<int> sizes;
        const std::vector<int> piece = mapgen::Pieces(white, board.width, board.height, &sizes);
        std::vector<int> largest(static_cast<std::size_t>(territories) + 1, -1);
        for (std::size_t p = 0; p < white.size(); ++p) {
            int& best = largest[static_cast<std::size_t>(white[p])];
            if (white[p] > 0 && (best < 0 || sizes[static_cast<std::size_t>(piece[p])] >
                                                 sizes[static_cast<std::size_t>(best)]))
                best = piece[p];
        }
        std::map<int, std::size_t> strayOf;                  // piece -> index in `out`
        std::vector<std::size_t> holder(g.owner.size(), 0);  // the stray (index + 1) holding it
        for (std::size_t p = 0; p < white.size(); ++p) {
            const int t = white[p];
            if (t <= 0 || piece[p] == largest[static_cast<std::size_t>(t)]) continue;
            auto [it, added] = strayOf.try_emplace(piece[p], out.size());
            if (added) out.push_back(StrayWhite{t, {}});
            const int x = static_cast<int>(p) % board.width, y = static_cast<int>(p) / board.width;
            const int q = mapgen::GridPixelUnder(g, size, x, y);
            if (holder[static_cast<std::size_t>(q)] != it->second + 1) {
                holder[static_cast<std::size_t>(q)] = it->second + 1;
                out[it->second].pixels.push_back(q);
            }
        }
    }
    return out;
}

int JoinStrayWhites(mapgen::OwnerGrid& g, int territories, const raster::Rect& keepClear,
                    int longest, std::vector<bool>& creek, std::vector<std::string>* log) {
    for (int round = 0; round < kJoinRounds; ++round) {
        const std::vector<StrayWhite> strays = StrayWhites(g, territories);
        if (strays.empty()) return 0;
        const std::vector<int> main = MainWhite(g, territories);
        for (const StrayWhite& s : strays) {
            const int t = s.territory;
            // Over the sea only (land is added, none taken): a piece its neighbours' land cuts
            // off goes to them rather than carve a way through theirs, which would make contacts
            // the real place does not have.
            const std::vector<int> path =
                longest > 0 ? JoinPath(g, s, main, keepClear, creek, longest) : std::vector<int>{};
            if (log != nullptr) {
                const int p = s.pixels[0];
                log->push_back(std::to_string(t) + " at (" + std::to_string(p % g.width) + ", " +
                               std::to_string(p / g.width) + "), " +
                               std::to_string(s.pixels.size()) +
                               " pixels: " + (path.empty() ? "given up" : "joined over the sea"));
            }
            if (path.empty()) {
                GiveAway(g, s, main, creek);
                continue;
            }
            for (int p : path) {
                const int x = p % g.width, y = p / g.width;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!g.Inside(x + dx, y + dy)) continue;
                        const std::size_t q = Index(g, x + dx, y + dy);
                        // Never beside another territory's land (a new contact).
                        if (g.owner[q] == 0 && !creek[q] && OnlyOwnOrSea(g, x + dx, y + dy, t, 1))
                            g.owner[q] = t;
                    }
            }
        }
    }
    return static_cast<int>(StrayWhites(g, territories).size());
}

}  // namespace placetexts
