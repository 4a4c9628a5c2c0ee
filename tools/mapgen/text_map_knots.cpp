// Untying the grey knots of a map text's owner grid: land drawn grey that no white owns goes to
// a territory beside it or to the sea, the contacts both pictures show kept.
#include "tools/mapgen/text_map_knots.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

#include "tools/mapgen/board_rules.h"

namespace mapgen {
namespace {

// Enough for a knot a dozen pixels across, untied a ring a pass from its rim.
constexpr int kPasses = 16;
// How far around a changed grid pixel a contact's support can change (medium pixels): its
// neighbours' white, the grey beside that, the grey pixel next to that grey; a quarter more,
// and one for the rounding, on the large picture.
constexpr int kReach = 4;
constexpr int kReachLarge = 6;
// The land where a sea lane lands stays as the lane needs it: none within this of a lane moves,
// and none within twice as much goes to the sea (which would leave the landing apart).
constexpr int kLaneLanding = 2;

using Supports = std::map<std::pair<int, int>, int>;

struct Change {
    int pixel;
    int from;
    int to;
};

bool NearLane(const OwnerGrid& grid, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (grid.Inside(x + dx, y + dy) && grid.owner[grid.At(x + dx, y + dy)] == kLanePixel)
                return true;
    return false;
}

// How often each contact is found at the grey pixels of `area` of the picture of `size`, by the
// rule TouchingTerritories follows (a grey pixel beside both, or two neighbouring grey pixels
// beside one each), each territory's white whole.
Supports SupportsWithin(const OwnerGrid& grid, int size, raster::Rect area) {
    const PictureSize board = BoardSize(size);
    area = raster::Intersect(area, raster::Rect{0, 0, board.width, board.height});
    if (area.Empty()) return {};
    auto owner = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= board.width || y >= board.height) return 0;
        return grid.owner[static_cast<std::size_t>(GridPixelUnder(grid, size, x, y))];
    };
    // The white of the area and two rings around it; then the grey of it and one ring, with
    // the territories whose white lies beside each grey pixel.
    const int left = area.left - 2, top = area.top - 2;
    const int w = area.Width() + 4, h = area.Height() + 4;
    std::vector<int> white(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int o = owner(left + x, top + y);
            bool inside = o > 0;
            for (int dy = -1; dy <= 1 && inside; ++dy)
                for (int dx = -1; dx <= 1 && inside; ++dx)
                    inside = owner(left + x + dx, top + y + dy) == o;
            white[static_cast<std::size_t>(y * w + x)] = inside ? o : 0;
        }
    std::vector<std::array<int, 4>> beside(white.size(), std::array<int, 4>{});
    std::vector<bool> grey(white.size(), false);
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            grey[i] = owner(left + x, top + y) > 0 && white[i] == 0;
            if (!grey[i]) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int t = white[static_cast<std::size_t>((y + dy) * w + x + dx)];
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

// The supports of both pictures, whole.
struct AllSupports {
    Supports medium;
    Supports large;
};

AllSupports SupportsOf(const OwnerGrid& grid) {
    return {SupportsWithin(grid, 2, raster::Rect{0, 0, 1 << 16, 1 << 16}),
            SupportsWithin(grid, 3, raster::Rect{0, 0, 1 << 16, 1 << 16})};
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

void Add(Supports& all, const Supports& before, const Supports& after) {
    for (const auto& [pair, n] : before) all[pair] -= n;
    for (const auto& [pair, n] : after) all[pair] += n;
}

// Gives grid pixel (x, y) to `to` when no contact of either picture appears or vanishes, the
// counts in `all` kept up to date; false (and nothing changed) otherwise.
bool GiveIfContactsStay(OwnerGrid& grid, int x, int y, int to, AllSupports& all) {
    const raster::Rect medium{x - kReach, y - kReach, x + kReach + 1, y + kReach + 1};
    const raster::Rect large{x * 5 / 4 - kReachLarge, y * 5 / 4 - kReachLarge,
                             x * 5 / 4 + kReachLarge + 2, y * 5 / 4 + kReachLarge + 2};
    const Supports before2 = SupportsWithin(grid, 2, medium);
    const Supports before3 = SupportsWithin(grid, 3, large);
    int& owner = grid.owner[static_cast<std::size_t>(grid.At(x, y))];
    const int from = owner;
    owner = to;
    const Supports after2 = SupportsWithin(grid, 2, medium);
    const Supports after3 = SupportsWithin(grid, 3, large);
    if (!SameContacts(all.medium, before2, after2) || !SameContacts(all.large, before3, after3)) {
        owner = from;
        return false;
    }
    Add(all.medium, before2, after2);
    Add(all.large, before3, after3);
    return true;
}

// Where a loose pixel of `t` may go, the likeliest first: the territories whose white beside it
// is most, the sea it touches, then the territories it touches.
std::vector<int> Candidates(const OwnerGrid& grid, const TextDrawing& medium, int x, int y, int t) {
    std::array<int, 9> owners{}, whites{}, lands{};
    int kinds = 0;
    bool sea = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (!grid.Inside(x + dx, y + dy)) continue;
            const int p = grid.At(x + dx, y + dy);
            const int o = grid.owner[static_cast<std::size_t>(p)];
            if (o == 0 && (dx == 0 || dy == 0)) sea = true;
            if (o <= 0 || o == t) continue;
            int k = 0;
            while (k < kinds && owners[k] != o) ++k;
            if (k == kinds) owners[kinds++] = o;
            ++lands[k];
            if (medium.white[static_cast<std::size_t>(p)] == o) ++whites[k];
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

// Every pixel of a territory that no white of its own touches, by the medium picture.
std::vector<int> LoosePixels(const OwnerGrid& grid, const TextDrawing& medium) {
    std::vector<int> loose;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const int p = grid.At(x, y);
            const int t = grid.owner[static_cast<std::size_t>(p)];
            if (t <= 0 || medium.white[static_cast<std::size_t>(p)] != 0) continue;
            bool ownWhite = false;
            for (int dy = -1; dy <= 1 && !ownWhite; ++dy)
                for (int dx = -1; dx <= 1 && !ownWhite; ++dx)
                    ownWhite = grid.Inside(x + dx, y + dy) &&
                               medium.white[static_cast<std::size_t>(grid.At(x + dx, y + dy))] == t;
            if (!ownWhite) loose.push_back(p);
        }
    return loose;
}

std::pair<PairSet, PairSet> Contacts(const OwnerGrid& grid, int territories) {
    return {TouchingTerritories(DrawTextMap(grid, 2, territories)),
            TouchingTerritories(DrawTextMap(grid, 3, territories))};
}

// Passes over the loose pixels until none moves, each pixel given where no contact appears or
// vanishes by the counts; with `checkEachPass`, a pass after which the pictures' contacts differ
// from `contacts` goes back, its pixels left as they were.
void Untie(OwnerGrid& grid, int territories, const std::pair<PairSet, PairSet>& contacts,
           bool checkEachPass) {
    std::vector<bool> stuck(grid.owner.size(), false);
    AllSupports all = SupportsOf(grid);
    for (int pass = 0; pass < kPasses; ++pass) {
        const TextDrawing medium = DrawTextMap(grid, 2, territories);
        std::vector<Change> changes;
        for (int p : LoosePixels(grid, medium)) {
            const int x = p % grid.width, y = p / grid.width;
            const int t = grid.owner[static_cast<std::size_t>(p)];
            if (stuck[static_cast<std::size_t>(p)] || NearLane(grid, x, y, kLaneLanding)) continue;
            for (int to : Candidates(grid, medium, x, y, t))
                if ((to != 0 || !NearLane(grid, x, y, 2 * kLaneLanding)) &&
                    GiveIfContactsStay(grid, x, y, to, all)) {
                    changes.push_back({p, t, to});
                    break;
                }
        }
        if (changes.empty()) break;
        if (!checkEachPass || Contacts(grid, territories) == contacts) continue;
        for (const Change& c : changes) {
            grid.owner[static_cast<std::size_t>(c.pixel)] = c.from;
            stuck[static_cast<std::size_t>(c.pixel)] = true;
        }
        all = SupportsOf(grid);
    }
}

}  // namespace

int UntieGreyKnots(OwnerGrid& grid, int territories) {
    const auto contacts = Contacts(grid, territories);
    const OwnerGrid before = grid;
    Untie(grid, territories, contacts, false);
    // The counts take each territory's white whole; the pictures keep only its largest piece
    // of it. Where that moved a contact after all, the untying starts again, each pass checked.
    if (Contacts(grid, territories) != contacts) {
        grid = before;
        Untie(grid, territories, contacts, true);
    }
    return static_cast<int>(LoosePixels(grid, DrawTextMap(grid, 2, territories)).size());
}

}  // namespace mapgen
