// Untying the grey knots of a map's drawing: land drawn grey that no white owns goes to a
// territory beside it or to the sea, the contacts every picture shows kept.
#include "tools/picture_rules/grey_knots.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace maps {
namespace {

// Enough for a knot a dozen pixels across, untied a ring a pass from its rim.
constexpr int kPasses = 16;
// The land where a sea lane lands stays as the lane needs it: none within this of a lane moves,
// and none within twice as much goes to the sea (which would leave the landing apart).
constexpr int kLaneLanding = 2;

using Supports = std::map<std::pair<int, int>, int>;

struct Change {
    int pixel;
    int from;
    int to;
};

// The white of an area of a picture, row by row.
struct AreaWhite {
    int width = 0;
    std::vector<int> white;
};

// How often each contact is found at the grey pixels of `area` of picture `k`, by the rule the
// pictures' contact check follows (a grey pixel beside both, or two neighbouring grey pixels
// beside one each), each territory's white whole; `white` gets the white of the area itself.
Supports SupportsWithin(const KnotDrawing& d, int k, raster::Rect area, AreaWhite* white) {
    area = raster::Intersect(area, d.Bounds(k));
    if (white != nullptr) *white = AreaWhite{std::max(0, area.Width()), {}};
    if (area.Empty()) return {};
    // The white of the area and two rings around it; then the grey of it and one ring, with
    // the territories whose white lies beside each grey pixel.
    const int left = area.left - 2, top = area.top - 2;
    const int w = area.Width() + 4, h = area.Height() + 4;
    std::vector<int> whites(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            whites[static_cast<std::size_t>(y * w + x)] = d.WhiteAt(k, left + x, top + y);
    if (white != nullptr)
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x)
                white->white.push_back(whites[static_cast<std::size_t>(y * w + x)]);
    std::vector<std::array<int, 4>> beside(whites.size(), std::array<int, 4>{});
    std::vector<bool> grey(whites.size(), false);
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            grey[i] = whites[i] == 0 && d.LandAt(k, left + x, top + y);
            if (!grey[i]) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int t = whites[static_cast<std::size_t>((y + dy) * w + x + dx)];
                    if (t == 0) continue;
                    for (int& slot : beside[i]) {
                        if (slot == t) break;
                        if (slot == 0) {
                            slot = t;
                            break;
                        }
                    }
                }
        }
    Supports supports;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            if (!grey[i]) continue;
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::size_t j = static_cast<std::size_t>((y + dy) * w + x + dx);
                    if (!grey[j]) continue;
                    for (int p : beside[i])
                        for (int q : beside[j])
                            if (p > 0 && q > 0 && p != q)
                                ++supports[{std::min(p, q), std::max(p, q)}];
                }
        }
    return supports;
}

// The supports of every picture, whole.
std::vector<Supports> SupportsOf(const KnotDrawing& d) {
    std::vector<Supports> all;
    for (int k = 0; k < d.Pictures(); ++k)
        all.push_back(SupportsWithin(d, k, d.Bounds(k), nullptr));
    return all;
}

// Whether the counts of `all`, less `before` and plus `after` (the supports of one area before
// and after a change), still name the same contacts.
bool SameContacts(const Supports& all, const Supports& before, const Supports& after) {
    auto count = [](const Supports& s, const std::pair<int, int>& pair) {
        const auto found = s.find(pair);
        return found == s.end() ? 0 : found->second;
    };
    for (const Supports* area : {&before, &after})
        for (const auto& [pair, n] : *area) {
            const int was = count(all, pair);
            const int now = was - count(before, pair) + count(after, pair);
            if ((was > 0) != (now > 0)) return false;
        }
    return true;
}

// 4-connected runs of equal non-zero values of an area's white: the run of each pixel, -1 off
// the white.
std::vector<int> Runs(const std::vector<int>& white, int w, const std::vector<bool>& in) {
    std::vector<int> run(white.size(), -1), stack;
    int runs = 0;
    for (std::size_t start = 0; start < white.size(); ++start) {
        if (!in[start] || run[start] >= 0) continue;
        run[start] = runs;
        stack.push_back(static_cast<int>(start));
        while (!stack.empty()) {
            const int i = stack.back(), x = i % w, y = i / w;
            stack.pop_back();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                const std::size_t j = static_cast<std::size_t>(ny * w + nx);
                if (nx < 0 || ny < 0 || nx >= w || j >= white.size() || !in[j] || run[j] >= 0 ||
                    white[j] != white[static_cast<std::size_t>(i)])
                    continue;
                run[j] = runs;
                stack.push_back(static_cast<int>(j));
            }
        }
        ++runs;
    }
    return run;
}

// Whether some white pixel of the area turned grey or another territory's (but for white of
// `from`, beside the changed pixel a piece that does not count, unless every piece is
// `claimed`), or the new white stands apart from the white there was (a piece of its own, which
// nothing claims) or, where `claimed`, joins two of its runs (pieces that may have been apart).
bool WhiteSpoilt(const AreaWhite& before, const AreaWhite& after, int from, bool claimed) {
    const std::vector<int>& was = before.white;
    const std::vector<int>& now = after.white;
    const int w = after.width;
    if (was.size() != now.size()) return true;
    std::vector<bool> old(was.size(), false), fresh(was.size(), false);
    bool any = false;
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (was[i] != 0 && (was[i] != from || claimed) && now[i] != was[i]) return true;
        old[i] = was[i] != 0 && now[i] == was[i];
        fresh[i] = now[i] != 0 && now[i] != was[i];
        any = any || fresh[i];
    }
    if (!any) return false;
    const std::vector<int> oldRun = Runs(now, w, old), freshRun = Runs(now, w, fresh);
    std::vector<int> met(was.size(), -2);      // per fresh run: the old run it meets, -1 for more
    std::vector<std::pair<int, int>> corners;  // fresh and old runs that meet at a corner only
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (!fresh[i]) continue;
        const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
        int& m = met[static_cast<std::size_t>(freshRun[i])];
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                const std::size_t j = static_cast<std::size_t>(ny * w + nx);
                if (nx < 0 || ny < 0 || nx >= w || j >= was.size() || !old[j] || now[j] != now[i])
                    continue;
                if (dx != 0 && dy != 0)
                    corners.emplace_back(freshRun[i], oldRun[j]);
                else
                    m = m == -2 || m == oldRun[j] || !claimed ? oldRun[j] : -1;
            }
    }
    for (std::size_t i = 0; i < was.size(); ++i)
        if (fresh[i] && met[static_cast<std::size_t>(freshRun[i])] < 0) return true;
    // Claimed pieces must not meet at a corner either, where one would be cut off by grey.
    if (claimed)
        for (const auto& [f, o] : corners)
            if (met[static_cast<std::size_t>(f)] != o) return true;
    return false;
}

void Add(Supports& all, const Supports& before, const Supports& after) {
    for (const auto& [pair, n] : before) all[pair] -= n;
    for (const auto& [pair, n] : after) all[pair] += n;
}

// Gives grid pixel (x, y) to `to` when no contact of any picture appears or vanishes and no white
// is spoilt, the counts in `all` kept up to date; false (and nothing changed) otherwise.
bool GiveIfContactsStay(KnotDrawing& d, int x, int y, int to, std::vector<Supports>& all) {
    const std::size_t n = all.size();
    std::vector<raster::Rect> areas(n);
    std::vector<Supports> before(n), after(n);
    std::vector<AreaWhite> whiteBefore(n), whiteAfter(n);
    for (std::size_t k = 0; k < n; ++k) {
        areas[k] = d.Around(static_cast<int>(k), x, y);
        before[k] = SupportsWithin(d, static_cast<int>(k), areas[k], &whiteBefore[k]);
    }
    const int from = d.Owner(x, y);
    d.SetOwner(x, y, to);
    bool stays = true;
    for (std::size_t k = 0; k < n && stays; ++k) {
        after[k] = SupportsWithin(d, static_cast<int>(k), areas[k], &whiteAfter[k]);
        stays = SameContacts(all[k], before[k], after[k]) &&
                !WhiteSpoilt(whiteBefore[k], whiteAfter[k], from, d.PiecesClaimed());
    }
    if (!stays) {
        d.SetOwner(x, y, from);
        return false;
    }
    for (std::size_t k = 0; k < n; ++k) Add(all[k], before[k], after[k]);
    return true;
}

// Where a loose pixel of `t` may go, the likeliest first: the territories whose white beside it
// is most, the sea it touches, then the territories it touches.
std::vector<int> Candidates(const KnotDrawing& d, const std::vector<int>& white, int x, int y,
                            int t) {
    std::array<int, 9> owners{}, whites{}, lands{};
    int kinds = 0;
    bool sea = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= d.Width() || ny >= d.Height()) continue;
            const int o = d.Owner(nx, ny);
            if (o == 0 && (dx == 0 || dy == 0)) sea = true;
            if (o <= 0 || o == t) continue;
            int k = 0;
            while (k < kinds && owners[k] != o) ++k;
            if (k == kinds) owners[kinds++] = o;
            ++lands[k];
            if (white[static_cast<std::size_t>(ny * d.Width() + nx)] == o) ++whites[k];
        }
    std::vector<int> order(static_cast<std::size_t>(kinds));
    for (int k = 0; k < kinds; ++k) order[static_cast<std::size_t>(k)] = k;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return whites[a] != whites[b] ? whites[a] > whites[b] : lands[a] > lands[b];
    });
    std::vector<int> out;
    for (int k : order)
        if (whites[k] > 0) out.push_back(owners[k]);
    if (sea) out.push_back(0);
    for (int k : order)
        if (whites[k] == 0) out.push_back(owners[k]);
    return out;
}

// Every grid pixel of a territory that no white of its own touches, by the first picture.
std::vector<int> LoosePixels(const KnotDrawing& d, const std::vector<int>& white) {
    const int w = d.Width(), h = d.Height();
    std::vector<int> loose;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int p = y * w + x;
            const int t = d.Owner(x, y);
            if (t <= 0 || white[static_cast<std::size_t>(p)] != 0) continue;
            bool ownWhite = false;
            for (int dy = -1; dy <= 1 && !ownWhite; ++dy)
                for (int dx = -1; dx <= 1 && !ownWhite; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    ownWhite = nx >= 0 && ny >= 0 && nx < w && ny < h &&
                               white[static_cast<std::size_t>(ny * w + nx)] == t;
                }
            if (!ownWhite) loose.push_back(p);
        }
    return loose;
}

// What the untying must keep: every picture's contacts, and no more broken rules.
struct Kept {
    std::vector<KnotDrawing::PairSet> contacts;
    int faults = 0;
};

bool Keeps(const KnotDrawing& d, const Kept& kept) {
    return d.Contacts() == kept.contacts && d.Faults() <= kept.faults;
}

// Passes over the loose pixels until none moves, each pixel given where no contact appears or
// vanishes by the counts; with `checkEachPass`, a pass after which the pictures do not keep
// `kept` goes back, its pixels left as they were.
void Untie(KnotDrawing& d, const Kept& kept, bool checkEachPass) {
    const int w = d.Width();
    std::vector<bool> stuck(static_cast<std::size_t>(w) * d.Height(), false);
    std::vector<Supports> all = SupportsOf(d);
    for (int pass = 0; pass < kPasses; ++pass) {
        const std::vector<int> white = d.DrawnWhite();
        std::vector<Change> changes;
        for (int p : LoosePixels(d, white)) {
            const int x = p % w, y = p / w;
            const int t = d.Owner(x, y);
            if (stuck[static_cast<std::size_t>(p)] || d.NearLane(x, y, kLaneLanding)) continue;
            for (int to : Candidates(d, white, x, y, t))
                if ((to != 0 || (!d.NearLane(x, y, 2 * kLaneLanding) && d.MaySink(x, y))) &&
                    GiveIfContactsStay(d, x, y, to, all)) {
                    changes.push_back({p, t, to});
                    break;
                }
        }
        if (changes.empty()) break;
        if (!checkEachPass || Keeps(d, kept)) continue;
        for (const Change& c : changes) {
            d.SetOwner(c.pixel % w, c.pixel / w, c.from);
            stuck[static_cast<std::size_t>(c.pixel)] = true;
        }
        all = SupportsOf(d);
    }
}

}  // namespace

bool KnotDrawing::NearLane(int x, int y, int reach) const {
    for (int ny = std::max(0, y - reach); ny <= std::min(Height() - 1, y + reach); ++ny)
        for (int nx = std::max(0, x - reach); nx <= std::min(Width() - 1, x + reach); ++nx)
            if (LaneAt(nx, ny)) return true;
    return false;
}

int UntieGreyKnots(KnotDrawing& d) {
    const Kept kept{d.Contacts(), d.Faults()};
    const int w = d.Width(), h = d.Height();
    std::vector<int> before(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) before[static_cast<std::size_t>(y * w + x)] = d.Owner(x, y);
    Untie(d, kept, false);
    // The counts take each territory's white whole; the pictures keep only the pieces that count.
    // Where that moved a contact or broke a rule after all, the untying starts again, each pass
    // checked.
    if (!Keeps(d, kept)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (d.Owner(x, y) != before[static_cast<std::size_t>(y * w + x)])
                    d.SetOwner(x, y, before[static_cast<std::size_t>(y * w + x)]);
        Untie(d, kept, true);
    }
    return static_cast<int>(LoosePixels(d, d.DrawnWhite()).size());
}

}  // namespace maps
