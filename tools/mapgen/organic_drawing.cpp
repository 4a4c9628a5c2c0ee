// The organic drawing of an imagined map whose label points and neighbours are fixed: nearest
// seeds under a noise warp, creeks between territories that are not neighbours, noisy coasts.
#include "tools/mapgen/organic_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "maps/map_catalogue.h"
#include "maps/map_content.h"
#include "tools/art/noise.h"
#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/labels.h"
#include "tools/picture_rules/validate_picture.h"

namespace mapgen {
namespace {

constexpr double kCell = 32;          // the seed buckets' side, medium units
constexpr double kContactOffset = 7;  // how far a contact's seeds stand from its middle
constexpr int kLabelMargin = 2;       // pixels round a label that stay on its territory
constexpr double kEdgeFade = 60;      // how far the picture's edge holds the coast back
constexpr double kPanelFade = 90;     // and the players panel's corner
constexpr double kPanelMargin = 10;
constexpr double kLabelSwell = 14;       // how far from a label its land swells
constexpr double kCalm = 16;             // how far from a label the warp grows to its full
constexpr double kCreekCalm = 6;         // and a creek on the label's side to its full width
constexpr std::size_t kLaneTries = 400;  // the shortest lanes tried between two territories
constexpr double kNearLook = 40;         // how far the first look for seeds reaches
constexpr int kEaseRounds = 10;          // the drawings of a bent map tried at most
constexpr double kEasing = 0.88;         // the sway and spread kept from one try to the next
constexpr double kEasingNear = 0.5;      // and round a territory without room for its label
constexpr double kEaseReach = 70;        // how near its label the labels eased with it lie
constexpr double kSettleEaseReach = 30;  // and those whose settling eases with it
constexpr double kSettleStagger = 0.4;   // how far a pair's settled distance strays
constexpr double kSpreadReach = 30;      // the most a territory's distances add for its spread

using Pair = std::pair<int, int>;

Pair Ordered(int a, int b) {
    return {std::min(a, b), std::max(a, b)};
}

struct Seed {
    int territory;
    double x;
    double y;
    int partner = 0;  // a contact's seed: the territory across the contact
};

// Where the strips of two territories meet: the mean of each side's pixels along the contact.
struct ContactSum {
    double ax = 0, ay = 0, bx = 0, by = 0;
    int count = 0;
};

class SeedIndex {
  public:
    SeedIndex(std::vector<Seed> seeds, int width, int height)
        : seeds_(std::move(seeds)),
          columns_(static_cast<int>(width / kCell) + 2),
          rows_(static_cast<int>(height / kCell) + 2),
          cells_(static_cast<std::size_t>(columns_ * rows_)) {
        for (std::size_t i = 0; i < seeds_.size(); ++i)
            cells_[static_cast<std::size_t>(CellOf(seeds_[i].x, seeds_[i].y))].push_back(
                static_cast<int>(i));
    }
    const Seed& operator[](int i) const { return seeds_[static_cast<std::size_t>(i)]; }
    // Calls f(index) for every seed within about `radius` of (x, y).
    template <typename F>
    void Near(double x, double y, double radius, F&& f) const {
        const int c0 = std::max(0, static_cast<int>((x - radius) / kCell));
        const int c1 = std::min(columns_ - 1, static_cast<int>((x + radius) / kCell));
        const int r0 = std::max(0, static_cast<int>((y - radius) / kCell));
        const int r1 = std::min(rows_ - 1, static_cast<int>((y + radius) / kCell));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (int i : cells_[static_cast<std::size_t>(r * columns_ + c)]) f(i);
    }

  private:
    int CellOf(double x, double y) const {
        const int c = std::clamp(static_cast<int>(x / kCell), 0, columns_ - 1);
        const int r = std::clamp(static_cast<int>(y / kCell), 0, rows_ - 1);
        return r * columns_ + c;
    }
    std::vector<Seed> seeds_;
    int columns_;
    int rows_;
    std::vector<std::vector<int>> cells_;
};

// How far every pixel of the medium board lies from the strips' land (chamfer distance, in
// medium units; 0 on land).
std::vector<double> DistanceFromStrips(const std::vector<int>& owner, int w, int h) {
    constexpr double kFar = 1e9, kStep = 1, kDiagonal = 1.41421356;
    std::vector<double> d(owner.size(), kFar);
    for (std::size_t p = 0; p < owner.size(); ++p)
        if (owner[p] != 0) d[p] = 0;
    auto relax = [&](int x, int y, int nx, int ny, double step) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        double& here = d[static_cast<std::size_t>(y * w + x)];
        here = std::min(here, d[static_cast<std::size_t>(ny * w + nx)] + step);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            relax(x, y, x - 1, y, kStep), relax(x, y, x, y - 1, kStep);
            relax(x, y, x - 1, y - 1, kDiagonal), relax(x, y, x + 1, y - 1, kDiagonal);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, x + 1, y, kStep), relax(x, y, x, y + 1, kStep);
            relax(x, y, x + 1, y + 1, kDiagonal), relax(x, y, x - 1, y + 1, kDiagonal);
        }
    return d;
}

// The neighbour pairs whose strips touch, and a seed on each side of the middle of every such
// contact (bent strips may also touch where they are not neighbours: a creek parts those).
std::set<Pair> StripContacts(const std::vector<int>& owner,
                             const std::vector<std::vector<int>>& neighbours,
                             std::vector<Seed>& seeds) {
    const PictureSize board = BoardSize(2);
    std::map<Pair, ContactSum> sums;
    auto at = [&](int x, int y) { return owner[static_cast<std::size_t>(y * board.width + x)]; };
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            const int a = at(x, y);
            if (a == 0) continue;
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                if (nx >= board.width || ny >= board.height) continue;
                const int b = at(nx, ny);
                if (b == 0 || b == a) continue;
                const auto& list = neighbours[static_cast<std::size_t>(a)];
                if (std::find(list.begin(), list.end(), b) == list.end()) continue;
                ContactSum& s = sums[Ordered(a, b)];
                // ax, ay: the side of the lower-numbered territory.
                const bool aFirst = a < b;
                s.ax += aFirst ? x : nx, s.ay += aFirst ? y : ny;
                s.bx += aFirst ? nx : x, s.by += aFirst ? ny : y;
                ++s.count;
            }
        }
    std::set<Pair> pairs;
    for (const auto& [pair, s] : sums) {
        pairs.insert(pair);
        const double ax = s.ax / s.count + 0.5, ay = s.ay / s.count + 0.5;
        const double bx = s.bx / s.count + 0.5, by = s.by / s.count + 0.5;
        const double mx = (ax + bx) / 2, my = (ay + by) / 2;
        const double len = std::max(1e-9, std::hypot(bx - ax, by - ay));
        const double nx = (bx - ax) / len, ny = (by - ay) / len;
        seeds.push_back(
            {pair.first, mx - nx * kContactOffset, my - ny * kContactOffset, pair.second});
        seeds.push_back(
            {pair.second, mx + nx * kContactOffset, my + ny * kContactOffset, pair.first});
    }
    return pairs;
}

// A label's box on the medium board, and how far a point lies outside it.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Distance(double x, double y) const {
        const double dx = std::max({left - x, 0.0, x - right});
        const double dy = std::max({top - y, 0.0, y - bottom});
        return std::sqrt(dx * dx + dy * dy);
    }
};

// How far each territory's seeds move as the label seeds of a bent map (the first n seeds,
// territories 1..n) settle as springs: the neighbours in other rows whose strips touch
// (`touching`) draw together to `settleTogether`, the territories that are not neighbours but
// lie nearer than `settleApart` push apart, and none moves farther than `settleMost` from where
// the strips put it, nor off the strips' land (`fromStrips`, medium units from it). Each
// contact's two seeds follow the mean move of their territories, and a label's box its seed.
// On the strips a territory faces the next row over its whole length but meets only some of
// it; settled, the territories it meets lean in and the others lean away, so that the rows
// interlock and the creeks between them break into lakes.
std::vector<Vec> Settle(const Layout& layout, const std::set<Pair>& touching,
                        const std::vector<double>& fromStrips, const std::vector<Seed>& seeds) {
    constexpr int kSteps = 160;
    constexpr double kRate = 0.2;
    const OrganicInputs& style = layout.inputs.organic;
    const auto& neighbours = layout.neighbours;
    const auto count = static_cast<std::size_t>(layout.territories);
    std::vector<int> rowOf(count + 1, -1);
    for (std::size_t r = 0; r < layout.inputs.rows.size(); ++r)
        for (const int t : layout.inputs.rows[r].territories)
            rowOf[static_cast<std::size_t>(t)] = static_cast<int>(r);
    std::vector<Vec> start(count + 1), at(count + 1), push(count + 1);
    for (std::size_t t = 1; t <= count; ++t) start[t] = at[t] = {seeds[t - 1].x, seeds[t - 1].y};
    // Per pair: 2 for neighbours that draw together, 1 for the other neighbours; and how near
    // those draw, each pair its own way, so that the rows' cells stagger unevenly.
    std::vector<char> joined((count + 1) * (count + 1), 0);
    std::vector<double> near(joined.size(), 0);
    Rng rng(style.seed ^ 0x5E771Eu);
    for (std::size_t t = 1; t <= count; ++t)
        for (const int u : neighbours[t]) {
            const auto pair = t * (count + 1) + static_cast<std::size_t>(u);
            const bool across = rowOf[t] != rowOf[static_cast<std::size_t>(u)];
            joined[pair] = across && touching.contains(Ordered(static_cast<int>(t), u)) ? 2 : 1;
            near[pair] = style.settleTogether * (1 + (2 * rng.Unit() - 1) * kSettleStagger);
        }
    const PictureSize medium = BoardSize(2);
    auto onLand = [&](const Vec& p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return x >= 0 && y >= 0 && x < medium.width && y < medium.height &&
               fromStrips[static_cast<std::size_t>(y * medium.width + x)] == 0;
    };
    for (int step = 0; step < kSteps; ++step) {
        std::fill(push.begin(), push.end(), Vec{});
        for (std::size_t a = 1; a <= count; ++a)
            for (std::size_t b = a + 1; b <= count; ++b) {
                const double dx = at[b].x - at[a].x, dy = at[b].y - at[a].y;
                const double d = std::max(1e-6, std::hypot(dx, dy));
                const char join = joined[a * (count + 1) + b];
                double f = 0;  // positive: together
                if (join == 2)
                    f = std::max(0.0, d - near[a * (count + 1) + b]);
                else if (join == 0)
                    f = -std::max(0.0, style.settleApart - d);
                if (f == 0) continue;
                const double k = kRate * f / 2 / d;
                push[a].x += dx * k, push[a].y += dy * k;
                push[b].x -= dx * k, push[b].y -= dy * k;
            }
        for (std::size_t t = 1; t <= count; ++t) {
            // A territory with many neighbours moves no faster than one with few.
            const double share = 1.0 / std::max<std::size_t>(1, neighbours[t].size());
            Vec p{at[t].x + push[t].x * share, at[t].y + push[t].y * share};
            const double ox = p.x - start[t].x, oy = p.y - start[t].y;
            const double off = std::hypot(ox, oy);
            if (off > style.settleMost)
                p = {start[t].x + ox * style.settleMost / off,
                     start[t].y + oy * style.settleMost / off};
            if (onLand(p)) at[t] = p;
        }
    }
    std::vector<Vec> moves(count + 1);
    for (std::size_t t = 1; t <= count; ++t)
        moves[t] = {at[t].x - start[t].x, at[t].y - start[t].y};
    return moves;
}

struct Near {
    int territory;
    double distance;
    double x;  // the nearest point of its seeds
    double y;
};

// The owner of one board point in medium units: its nearest territory under the warp, or the
// sea beyond the coast and in the creeks between territories that are not neighbours.
class OwnerField {
  public:
    OwnerField(const OrganicInputs& style, const SeedIndex& seeds, const SeedIndex& labelSeeds,
               const std::set<Pair>& touching, raster::Rect panel, std::vector<Box> labels,
               std::vector<double> fromStrips, const std::vector<int>& areas,
               std::vector<Vec> moves)
        : style_(style),
          bent_(style.Bent()),
          seeds_(seeds),
          labelSeeds_(labelSeeds),
          panel_(panel),
          labels_(std::move(labels)),
          fromStrips_(std::move(fromStrips)),
          territories_(static_cast<int>(labels_.size()) - 1),
          touching_(labels_.size() * labels_.size(), 0),
          stamps_(labels_.size(), 0),
          slots_(labels_.size(), 0),
          spreads_(labels_.size(), 0.0),
          factors_(labels_.size(), 1.0),
          offsets_(labels_.size(), 0.0),
          moves_(std::move(moves)),
          settles_(labels_.size(), 1.0),
          shifts_(labels_.size()) {
        moves_.resize(labels_.size());
        for (const auto& [a, b] : touching) touching_[Index(a, b)] = touching_[Index(b, a)] = 1;
        // Each territory's share of the spread in sizes, from -1 to 1; the territories smaller
        // than the middle one on the strips only grow, so that none shrinks out of its label.
        std::vector<int> sorted(areas.begin() + 1, areas.end());
        std::sort(sorted.begin(), sorted.end());
        const int middle = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        Rng rng(style.seed ^ 0x517Eu);
        for (std::size_t t = 0; t < spreads_.size(); ++t) {
            const double s = 2 * rng.Unit() - 1;
            spreads_[t] = t < areas.size() && areas[t] < middle ? -std::abs(s) : s;
        }
        Ease(1);
        // A label's box reaches this far beyond the middle that files it in its bucket.
        for (const Box& b : labels_)
            boxReach_ = std::max(boxReach_, std::hypot(b.right - b.left, b.bottom - b.top) / 2);
    }

    // The sway, the spread in sizes and the settling scaled by `k` (from the inputs' on the
    // first call).
    void Ease(double k) {
        ease_ *= k;
        for (std::size_t t = 0; t < factors_.size(); ++t) {
            factors_[t] = std::exp(2 * style_.vary * ease_ * spreads_[t]);
            offsets_[t] = (1 + spreads_[t]) * style_.vary * ease_ * kSpreadReach;
            shifts_[t] = {moves_[t].x * ease_ * settles_[t], moves_[t].y * ease_ * settles_[t]};
        }
    }
    // The spread in sizes and the settling of territory t and of those whose labels lie near
    // its label eased off by `k`, for good.
    void EaseNear(int t, double k) {
        const Box& b = labels_[static_cast<std::size_t>(t)];
        const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        labelSeeds_.Near(x, y, kEaseReach, [&](int i) {
            const double d = LabelDistance(i + 1, x, y);
            if (d < kEaseReach) spreads_[static_cast<std::size_t>(i + 1)] *= k;
            if (d < kSettleEaseReach) settles_[static_cast<std::size_t>(i + 1)] *= k;
        });
        calm_.push_back({x, y, k});
        Ease(1);
    }

    int At(double bx, double by, double width, double height) const {
        const std::uint32_t seed = style_.seed;
        // The board point (bx, by) shows the drawing's plane at (x, y), swayed as a whole; the
        // picture's edge and the players panel stay where they are.
        double x = bx, y = by;
        double sway = style_.sway * ease_;
        for (const Calm& c : calm_) {
            const double d2 = (bx - c.x) * (bx - c.x) + (by - c.y) * (by - c.y);
            sway *= 1 - (1 - c.keep) * std::exp(-d2 / (kEaseReach * kEaseReach));
        }
        if (sway > 0) {
            const double s = style_.swayScale;
            x += (art::ValueNoise(bx / s, by / s, seed + 7) - 0.5) * 2 * sway;
            y += (art::ValueNoise(bx / s, by / s, seed + 8) - 0.5) * 2 * sway;
        }
        // The warp calms down near the labels, so that each label's box stays its own.
        double nearestLabel = kCalm;
        labelSeeds_.Near(x, y, kCalm + kCell + style_.settleMost, [&](int i) {
            nearestLabel = std::min(nearestLabel, LabelDistance(i + 1, x, y));
        });
        const double warp =
            style_.warp * std::clamp((nearestLabel - kLabelMargin) / kCalm, 0.0, 1.0);
        const double wx = x + (art::FractalNoise(x / 55.0, y / 55.0, seed + 1, 3) - 0.5) * 2 * warp;
        const double wy = y + (art::FractalNoise(x / 55.0, y / 55.0, seed + 2, 3) - 0.5) * 2 * warp;
        // Off the picture's edge, in the players panel's corner and (away from the labels) well
        // off the strips' coast lies sea whatever the seeds say.
        const double edge = std::min({bx, by, width - bx, height - by});
        const double dx = std::max({panel_.left - bx, 0.0, bx - panel_.right});
        const double dy = std::max({panel_.top - by, 0.0, by - panel_.bottom});
        if ((dx == 0 && dy == 0) || edge < 4) return 0;
        if (nearestLabel >= kCalm && OffShore(x, y, wx, wy)) return 0;
        // Every territory that may own the point or lie across a creek from its owner: a near
        // look first, a wider one when the nearest is too far for the near look to hold them.
        const double widestCreek = 2 * style_.creek * 1.3 + 1;
        Gather(wx, wy, kNearLook);
        if (near_.empty() || Nearest().distance + widestCreek > kNearLook)
            Gather(wx, wy, style_.reach * 1.3 + 2 * style_.creek * 1.5 + 4);
        if (near_.empty()) return 0;
        const Near a = Nearest();
        // Land: near enough to its seeds, the reach bent by noise and held off the edges; the
        // land round a label swells so that the coast bends round it (not on bent strips,
        // whose labels are chosen again on the picture).
        const double fromLabel = LabelDistance(a.territory, x, y);
        const bool swells = !bent_ && fromLabel <= kLabelSwell;
        double land = 1 - a.distance / style_.reach +
                      (art::FractalNoise(x / 80.0, y / 80.0, seed, 4) - 0.5) * 0.45 +
                      (swells ? (1 - fromLabel / kLabelSwell) * 1.5 : 0.0);
        land -= std::max(0.0, 1 - edge / kEdgeFade) * 0.8 +
                std::max(0.0, 1 - std::hypot(dx, dy) / kPanelFade) * 1.2;
        if (land <= 0) return 0;
        if (!swells && OffShore(x, y, wx, wy)) return 0;
        // Creeks: sea near the middle line between territories that are not neighbours.
        // Bent maps' creeks swing from narrow runs to broad pools.
        const double wide = art::FractalNoise(x / 40.0, y / 40.0, seed + 3, 2);
        const double half =
            style_.creek * (bent_ ? 0.6 + 2.4 * wide * wide * wide : 0.8 + 0.5 * wide);
        // Near its label a territory's side of a creek narrows, so that the coast bends round
        // the label; the creek's other side keeps its width. Labels on bent strips are chosen
        // again on the picture, so there no creek gives way to them.
        const double ownSide =
            bent_ ? 1.0 : std::clamp((fromLabel - kLabelMargin) / kCreekCalm, 0.0, 1.0);
        for (const Near& t : near_) {
            if (t.territory == a.territory || touching_[Index(a.territory, t.territory)] != 0)
                continue;
            const double apart = std::max(1e-9, std::hypot(t.x - a.x, t.y - a.y));
            const double fromMiddle =
                (t.distance * t.distance - a.distance * a.distance) / (2 * apart);
            // With a spread in sizes the middle line bends: half the difference of the two
            // distances keeps the creek's width there.
            const double across = style_.vary * ease_ > 0
                                      ? std::min(fromMiddle, (t.distance - a.distance) / 2)
                                      : fromMiddle;
            if (across < half * ownSide) return 0;
        }
        return a.territory;
    }

  private:
    // The coast keeps near the strips' own, bent by noise both ways: true where (x, y), seen
    // at its warped place (wx, wy), lies beyond it.
    bool OffShore(double x, double y, double wx, double wy) const {
        if (style_.shore <= 0) return false;
        const PictureSize medium = BoardSize(2);
        const int sx = std::clamp(static_cast<int>(wx), 0, medium.width - 1);
        const int sy = std::clamp(static_cast<int>(wy), 0, medium.height - 1);
        const double shore =
            style_.shore * 2 * art::FractalNoise(x / 70.0, y / 70.0, style_.seed + 5, 2);
        return fromStrips_[static_cast<std::size_t>(sy * medium.width + sx)] > shore;
    }

    // How far (x, y) lies from territory t's label box, moved as far as it settled.
    double LabelDistance(int t, double x, double y) const {
        const Vec& s = shifts_[static_cast<std::size_t>(t)];
        return labels_[static_cast<std::size_t>(t)].Distance(x - s.x, y - s.y);
    }

    std::size_t Index(int a, int b) const {
        return static_cast<std::size_t>(a) * labels_.size() + static_cast<std::size_t>(b);
    }

    // The nearest point of every territory with a seed within `radius` of (wx, wy) into near_.
    void Gather(double wx, double wy, double radius) const {
        near_.clear();
        ++stamp_;
        seeds_.Near(wx, wy, radius + boxReach_ + style_.settleMost, [&](int i) {
            const Seed& s = seeds_[i];
            // A contact's seed moves half as far as each of its two territories settled.
            const Vec& own = shifts_[static_cast<std::size_t>(s.territory)];
            const Vec& across = shifts_[static_cast<std::size_t>(s.partner)];
            double px = s.x + (s.partner == 0 ? own.x : (own.x + across.x) / 2);
            double py = s.y + (s.partner == 0 ? own.y : (own.y + across.y) / 2);
            if (i < territories_) {  // a label seeds its whole box
                const Box& b = labels_[static_cast<std::size_t>(i + 1)];
                px = std::clamp(wx, b.left + own.x, b.right + own.x);
                py = std::clamp(wy, b.top + own.y, b.bottom + own.y);
            }
            // Squared until the nearest of each territory is known.
            const auto t = static_cast<std::size_t>(s.territory);
            const double d = ((wx - px) * (wx - px) + (wy - py) * (wy - py)) * factors_[t];
            if (stamps_[t] != stamp_) {
                stamps_[t] = stamp_;
                slots_[t] = near_.size();
                near_.push_back({s.territory, d, px, py});
            } else if (Near& n = near_[slots_[t]]; d < n.distance) {
                n = {s.territory, d, px, py};
            }
        });
        for (Near& n : near_)
            n.distance = std::sqrt(n.distance) + offsets_[static_cast<std::size_t>(n.territory)];
    }

    const Near& Nearest() const {
        std::size_t best = 0;
        for (std::size_t k = 1; k < near_.size(); ++k) {
            const Near &p = near_[k], &q = near_[best];
            if (p.distance < q.distance || (p.distance == q.distance && p.territory < q.territory))
                best = k;
        }
        return near_[best];
    }

    const OrganicInputs& style_;
    const bool bent_;
    const SeedIndex& seeds_;
    const SeedIndex& labelSeeds_;
    raster::Rect panel_;
    std::vector<Box> labels_;
    std::vector<double> fromStrips_;
    int territories_;
    std::vector<char> touching_;  // per pair of territories
    double boxReach_ = 0;
    mutable std::vector<Near> near_;
    mutable std::vector<unsigned> stamps_;  // per territory: the gathering that last saw it
    mutable std::vector<std::size_t> slots_;
    mutable unsigned stamp_ = 0;
    double ease_ = 1;
    // Where the sway eases off round a territory without room for its label, and how much of
    // it stays there.
    struct Calm {
        double x, y, keep;
    };
    std::vector<Calm> calm_;
    std::vector<double> spreads_;  // per territory: its share of the spread in sizes
    std::vector<double> factors_;  // per territory: its squared distances' scale
    std::vector<double> offsets_;  // and what its distances add, so that even near the seeds
                                   // of its contacts its borders move
    std::vector<Vec> moves_;       // per territory: how far its seeds settled
    std::vector<double> settles_;  // and how much of that it keeps
    std::vector<Vec> shifts_;      // and so how far they stand moved now
};

// Sinks every piece of a territory but its largest (4-connected), so each is one piece.
void SinkStrayPieces(std::vector<int>& owner, int width, int height, int territories) {
    const std::vector<int> main = MainPieces(owner, width, height, territories);
    for (std::size_t p = 0; p < owner.size(); ++p)
        if (owner[p] != 0 && main[p] == 0) owner[p] = 0;
}

// Fills every lake that one territory alone surrounds (sea away from the picture's edge).
void FillLakes(std::vector<int>& owner, int width, int height) {
    std::vector<char> seen(owner.size(), 0);
    std::vector<int> stack, lake;
    for (int start = 0; start < width * height; ++start) {
        if (owner[static_cast<std::size_t>(start)] != 0 || seen[static_cast<std::size_t>(start)])
            continue;
        lake.clear();
        stack.push_back(start);
        seen[static_cast<std::size_t>(start)] = 1;
        bool open = false;
        int shore = 0;  // the one territory round it, -1 for more
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            lake.push_back(p);
            const int x = p % width, y = p / width;
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) open = true;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y},
                                         std::pair{x, y - 1}, std::pair{x, y + 1}}) {
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const int q = ny * width + nx;
                const int o = owner[static_cast<std::size_t>(q)];
                if (o != 0) {
                    shore = shore == 0 || shore == o ? o : -1;
                } else if (!seen[static_cast<std::size_t>(q)]) {
                    seen[static_cast<std::size_t>(q)] = 1;
                    stack.push_back(q);
                }
            }
        }
        if (!open && shore > 0)
            for (int p : lake) owner[static_cast<std::size_t>(p)] = shore;
    }
}

// Sinks the land whose grey lies beside no territory's main white (crumbs cut off by a neck).
bool SinkCrumbs(std::vector<int>& owner, const Drawing& d) {
    const int w = d.picture.Width(), h = d.picture.Height();
    bool sunk = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& o = owner[static_cast<std::size_t>(y * w + x)];
            if (o == 0 || d.white[d.At(x, y)] != 0) continue;
            bool beside = false;
            for (int dy = -1; dy <= 1 && !beside; ++dy)
                for (int dx = -1; dx <= 1 && !beside; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    beside = nx >= 0 && ny >= 0 && nx < w && ny < h && d.white[d.At(nx, ny)] != 0;
                }
            if (!beside) o = 0, sunk = true;
        }
    return sunk;
}

// One straight sea lane from territory a's white to b's: the shortest whose sea pixels make one
// run that lies beside the coasts of a and b alone; none when there is no such lane.
void DrawLane(Drawing& d, int a, int b) {
    const int w = d.picture.Width(), h = d.picture.Height();
    auto white = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h ? d.white[d.At(x, y)] : -1;
    };
    std::vector<raster::Point> coastA, coastB;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const int t = white(x, y);
            if (t != a && t != b) continue;
            bool coast = false;
            for (int k = -2; k <= 2 && !coast; ++k)
                coast = d.picture.Pixel(x + k, y) == kSea || d.picture.Pixel(x, y + k) == kSea;
            if (coast) (t == a ? coastA : coastB).push_back({x, y});
        }
    std::vector<std::pair<int, std::pair<raster::Point, raster::Point>>> options;
    for (const raster::Point& p : coastA)
        for (const raster::Point& q : coastB)
            options.push_back({(p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y), {p, q}});
    const std::size_t tries = std::min<std::size_t>(options.size(), kLaneTries);
    std::partial_sort(options.begin(), options.begin() + static_cast<std::ptrdiff_t>(tries),
                      options.end(), [](auto& l, auto& r) {
                          if (l.first != r.first) return l.first < r.first;
                          return std::tie(l.second.first.y, l.second.first.x, l.second.second.y,
                                          l.second.second.x) <
                                 std::tie(r.second.first.y, r.second.first.x, r.second.second.y,
                                          r.second.second.x);
                      });
    // Which territories' white lies beside a pixel.
    auto besideOnly = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const raster::Colour c =
                    d.picture.Pixel(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
                if (c != kBorderGrey) continue;
                for (int ey = -1; ey <= 1; ++ey)
                    for (int ex = -1; ex <= 1; ++ex) {
                        const int t = white(x + dx + ex, y + dy + ey);
                        if (t > 0 && t != a && t != b) return false;
                    }
            }
        return true;
    };
    for (std::size_t i = 0; i < tries; ++i) {
        const auto [p, q] = options[i].second;
        std::vector<raster::Point> line;
        int x0 = p.x, y0 = p.y;
        const int dx = std::abs(q.x - x0), dy = -std::abs(q.y - y0);
        const int sx = x0 < q.x ? 1 : -1, sy = y0 < q.y ? 1 : -1;
        int err = dx + dy;
        int runs = 0;
        bool inSea = false, sound = true;
        for (;;) {
            const bool sea = d.picture.Pixel(x0, y0) == kSea;
            if (sea && !inSea) ++runs;
            inSea = sea;
            if (sea) {
                line.push_back({x0, y0});
                sound = sound && besideOnly(x0, y0);
            } else if (white(x0, y0) != a && white(x0, y0) != b && white(x0, y0) != 0) {
                sound = false;
            }
            if (x0 == q.x && y0 == q.y) break;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
        if (!sound || runs != 1) continue;
        for (const raster::Point& s : line) d.picture.SetPixel(s.x, s.y, kLaneGrey);
        return;
    }
}

// The neighbour pairs that neither touch nor share a lane on `d` with `content`'s labels.
std::vector<Pair> Unjoined(const Drawing& d, const BuiltinMap& map, const CodeMapContent& content) {
    const LabelArt art(content);
    const maps::PictureRules rules =
        maps::RulesFor(art.Art(), content, d.size, PaintShift(map, d.size), kLaneGrey);
    const auto contacts = maps::ContactPairs(d.picture, rules);
    const std::set<Pair> joined(contacts.begin(), contacts.end());
    std::vector<Pair> out;
    for (const Pair& p : rules.neighbourPairs)
        if (!joined.contains(p)) out.push_back(p);
    return out;
}

// The territories with the label points the drawing chose (bent strips only).
std::vector<TerritoryContent> Placed(const OrganicDrawing& out, const CodeMapContent& content) {
    std::vector<TerritoryContent> placed(content.territories.begin(), content.territories.end());
    for (std::size_t t = 1; t < out.labels.size(); ++t) {
        placed[t - 1].x = out.labels[t].x;
        placed[t - 1].y = out.labels[t].y;
    }
    return placed;
}

// The three pictures drawn from `field`, labels chosen on bent strips, lanes drawn.
OrganicDrawing DrawRound(const OwnerField& field, const Layout& layout, const BuiltinMap& map,
                         const CodeMapContent& content, const std::set<Pair>& lanes) {
    const int n = layout.territories;
    const bool bent = layout.inputs.organic.Bent();
    const LabelArt art(content);
    const PictureSize medium = BoardSize(2);
    OrganicDrawing out;
    for (int size = 1; size <= 3; ++size) {
        const PictureSize board = BoardSize(size);
        const double scale = ScaleOf(size);
        std::vector<int> owner(static_cast<std::size_t>(board.width) * board.height, 0);
        for (int y = 0; y < board.height; ++y)
            for (int x = 0; x < board.width; ++x)
                owner[static_cast<std::size_t>(y * board.width + x)] =
                    field.At((x + 0.5) / scale, (y + 0.5) / scale, medium.width, medium.height);
        // Every label stands on its own territory, with a little room round it; the ring of one
        // pixel that keeps it white comes last, so that no other label's room takes it. Labels
        // on bent strips only seed their land: theirs are chosen on the finished pictures.
        for (const int margin : {kLabelMargin, 1})
            for (int t = 1; t <= n && !bent; ++t)
                for (const raster::Rect& r :
                     maps::LabelFootprint(art.Art(), size, t, PaintShift(map, size)))
                    for (int y = r.top - margin; y < r.bottom + margin; ++y)
                        for (int x = r.left - margin; x < r.right + margin; ++x)
                            if (x >= 0 && y >= 0 && x < board.width && y < board.height)
                                owner[static_cast<std::size_t>(y * board.width + x)] = t;
        SinkStrayPieces(owner, board.width, board.height, n);
        FillLakes(owner, board.width, board.height);
        Drawing d = DrawOwnerGrid(owner, size, n);
        if (SinkCrumbs(owner, d)) d = DrawOwnerGrid(owner, size, n);
        out.drawings[static_cast<std::size_t>(size - 1)] = std::move(d);
    }
    if (bent) {
        std::string unused;
        out.labels = *PlaceLabels(out.drawings, map, n, &unused, &out.cramped);
    }
    const std::vector<TerritoryContent> placed = Placed(out, content);
    const CodeMapContent finished{placed, content.borders, content.routes};
    for (Drawing& d : out.drawings) {
        // A pair no lane fits between is left for the picture's check to name.
        for (const auto& [a, b] : lanes) DrawLane(d, a, b);
        // Bent strips may touch by a neck the organic land does not keep: a lane joins them.
        if (bent)
            for (const auto& [a, b] : Unjoined(d, map, finished)) DrawLane(d, a, b);
    }
    return out;
}

// How many drawing rules the pictures of a bent map break, rooms for labels counted.
std::size_t Faults(const OrganicDrawing& out, const BuiltinMap& map,
                   const CodeMapContent& content) {
    const std::vector<TerritoryContent> placed = Placed(out, content);
    const CodeMapContent finished{placed, content.borders, content.routes};
    const LabelArt art(finished);
    std::size_t faults = out.cramped.size();
    for (const Drawing& d : out.drawings)
        faults +=
            maps::ValidatePicture(d.picture, maps::RulesFor(art.Art(), finished, d.size,
                                                            PaintShift(map, d.size), kLaneGrey))
                .size();
    return faults;
}

}  // namespace

OrganicDrawing DrawOrganic(const Layout& layout, const std::vector<int>& strips,
                           const BuiltinMap& map, const CodeMapContent& content) {
    const int n = layout.territories;
    const bool bent = layout.inputs.organic.Bent();
    const LabelArt art(content);
    std::vector<Seed> seeds;
    std::vector<Box> labels(static_cast<std::size_t>(n) + 1);
    // Each label's box: its footprints at every size in medium units; its middle is a seed.
    for (int t = 1; t <= n; ++t) {
        Box box{1e9, 1e9, -1e9, -1e9};
        for (int size = 1; size <= 3; ++size) {
            const double scale = ScaleOf(size);
            for (const raster::Rect& r :
                 maps::LabelFootprint(art.Art(), size, t, PaintShift(map, size)))
                box = {std::min(box.left, r.left / scale), std::min(box.top, r.top / scale),
                       std::max(box.right, r.right / scale),
                       std::max(box.bottom, r.bottom / scale)};
        }
        seeds.push_back({t, (box.left + box.right) / 2, (box.top + box.bottom) / 2});
        labels[static_cast<std::size_t>(t)] = box;
    }
    const PictureSize medium = BoardSize(2);
    std::set<Pair> touching = StripContacts(strips, layout.neighbours, seeds);
    std::vector<double> fromStrips = DistanceFromStrips(strips, medium.width, medium.height);
    std::vector<Vec> moves;
    if (bent && layout.inputs.organic.Settles())
        moves = Settle(layout, touching, fromStrips, seeds);
    std::set<Pair> lanes;
    for (int t = 1; t <= n; ++t)
        for (int u : layout.neighbours[static_cast<std::size_t>(t)])
            if (t < u && !touching.contains({t, u})) lanes.insert({t, u});
    // On bent strips any neighbours may meet where the bending brings them together, and the
    // lanes are drawn for the pairs the finished pictures leave apart.
    if (bent) touching.insert(lanes.begin(), lanes.end()), lanes.clear();
    const SeedIndex index(seeds, medium.width, medium.height);
    const SeedIndex labelIndex(std::vector<Seed>(seeds.begin(), seeds.begin() + n), medium.width,
                               medium.height);
    const raster::Rect panel = PanelArea(map, 2);
    const raster::Rect clear{static_cast<int>(panel.left - kPanelMargin),
                             static_cast<int>(panel.top - kPanelMargin),
                             static_cast<int>(panel.right + kPanelMargin),
                             static_cast<int>(panel.bottom + kPanelMargin)};
    // Each territory's area on the (bent) strips' medium drawing.
    std::vector<int> areas(static_cast<std::size_t>(n) + 1, 0);
    for (const int t : strips) ++areas[static_cast<std::size_t>(t)];
    OwnerField field(layout.inputs.organic, index, labelIndex, touching, clear, std::move(labels),
                     std::move(fromStrips), areas, std::move(moves));
    // On bent strips, while the pictures break a drawing rule, the spread in sizes and the
    // settling ease off round the territories without room for their labels, or (when all have
    // room) the sway, the spread and the settling ease off everywhere; the last try has none of
    // them, the plain organic drawing.
    OrganicDrawing out = DrawRound(field, layout, map, content, lanes);
    for (int round = 1; bent && round < kEaseRounds && Faults(out, map, content) > 0; ++round) {
        if (round + 1 == kEaseRounds)
            field.Ease(0);
        else if (out.cramped.empty())
            field.Ease(kEasing);
        else
            for (const int t : out.cramped) field.EaseNear(t, kEasingNear);
        out = DrawRound(field, layout, map, content, lanes);
    }
    return out;
}

}  // namespace mapgen
