// Bending the strips: each move line mapped in closed form both ways, and the bends' flow (each
// bend a turn, a swell and a shift fading with distance from its centre) carried back from the
// board once per node of a coarse grid.
#include "tools/mapgen/bend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/mapgen/board_rules.h"

namespace mapgen {
namespace {

constexpr double kGrid = 4;   // medium units between the nodes where the flow is integrated
constexpr int kSteps = 16;    // midpoint steps over the flow's unit time
constexpr int kLandStep = 2;  // the land's pixels sampled this far apart for its place

// The sum of the bends' velocities at p.
Vec Velocity(const std::vector<BendInputs>& bends, Vec p) {
    Vec v;
    for (const BendInputs& b : bends) {
        const double dx = p.x - b.x, dy = p.y - b.y;
        // Beyond three radii a bend's field is below a ten-thousandth of its strength.
        const double reach = b.radius > 0 ? (dx * dx + dy * dy) / (b.radius * b.radius) : 0;
        if (reach > 9) continue;
        const double w = std::exp(-reach);
        v.x += w * (-b.turn * dy + b.swell * dx + b.dx);
        v.y += w * (b.turn * dx + b.swell * dy + b.dy);
    }
    return v;
}

// Near the board's edges the plane is spread outwards, so that no bent land comes closer than
// about kEdgeMargin to an edge (where the organic drawing would cut its coast straight): a
// coordinate `v` of a board `length` long, within kEdgeSpread of an edge, reads the plane as far
// as kEdgeMargin beyond it, still rising smoothly.
constexpr double kEdgeSpread = 80, kEdgeMargin = 10;

double Spread(double v, double length) {
    const double low = std::max(0.0, 1 - v / kEdgeSpread);
    const double high = std::max(0.0, 1 - (length - v) / kEdgeSpread);
    return v - kEdgeMargin * low * low + kEdgeMargin * high * high;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

Move::Move(const MoveInputs& m, double cx, double cy, double half)
    : cx_(cx),
      cy_(cy),
      half_(std::max(1.0, half)),
      axisCos_(std::cos(m.axis)),
      axisSin_(std::sin(m.axis)),
      taper_(m.taper),
      scale_(m.scale),
      cos_(std::cos(m.turn)),
      sin_(std::sin(m.turn)),
      tx_(m.dx),
      ty_(m.dy) {
    // The length after the taper, over which the bow turns.
    const double length = taper_ != 0 ? 2 * half_ * std::sinh(taper_) / taper_ : 2 * half_;
    curvature_ = m.bow / length;
}

Vec Move::Forward(Vec p) const {
    const double x = p.x - cx_, y = p.y - cy_;
    double a = axisCos_ * x + axisSin_ * y, b = -axisSin_ * x + axisCos_ * y;
    if (taper_ != 0) {
        const double k = std::exp(taper_ * a / half_);
        a = half_ * (k - 1) / taper_, b *= k;
    }
    if (curvature_ != 0) {
        // Along an arc round (0, r): the middle stays where it is.
        const double r = 1 / curvature_, angle = a * curvature_;
        a = (r - b) * std::sin(angle), b = r - (r - b) * std::cos(angle);
    }
    // Back from the axis's frame, turned and scaled.
    const double ux = axisCos_ * a - axisSin_ * b, uy = axisSin_ * a + axisCos_ * b;
    return {cx_ + tx_ + scale_ * (cos_ * ux - sin_ * uy),
            cy_ + ty_ + scale_ * (sin_ * ux + cos_ * uy)};
}

bool Move::Back(Vec p, Vec* out) const {
    const double x = p.x - cx_ - tx_, y = p.y - cy_ - ty_;
    const double ux = (cos_ * x + sin_ * y) / scale_, uy = (-sin_ * x + cos_ * y) / scale_;
    double a = axisCos_ * ux + axisSin_ * uy, b = -axisSin_ * ux + axisCos_ * uy;
    if (curvature_ != 0) {
        const double r = 1 / curvature_, side = r > 0 ? 1 : -1;
        const double angle = std::atan2(side * a, side * (r - b));
        if (std::abs(angle) > std::numbers::pi * 0.95) return false;
        const double radius = side * std::hypot(a, r - b);
        a = angle * r, b = r - radius;
    }
    if (taper_ != 0) {
        const double k = 1 + taper_ * a / half_;
        if (k <= 1e-6) return false;
        a = half_ * std::log(k) / taper_, b /= k;
    }
    *out = {cx_ + axisCos_ * a - axisSin_ * b, cy_ + axisSin_ * a + axisCos_ * b};
    return true;
}

bool CheckMoves(const Layout& layout, std::string* error) {
    const auto& continentOf = layout.continentOf;
    const int continents = *std::max_element(continentOf.begin(), continentOf.end());
    const auto& moves = layout.inputs.organic.moves;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const MoveInputs& m = moves[i];
        const std::string which = "move " + std::to_string(i + 1);
        for (const int c : m.continents)
            if (c > continents) {
                *error = which + ": no continent " + std::to_string(c);
                return false;
            }
        if (m.anchor == 0) continue;
        if (m.anchor > layout.territories) {
            *error = which + ": no territory " + std::to_string(m.anchor);
            return false;
        }
        const int anchorContinent = continentOf[static_cast<std::size_t>(m.anchor)];
        const auto& list = layout.neighbours[static_cast<std::size_t>(m.anchor)];
        const bool joined = std::any_of(list.begin(), list.end(), [&](int t) {
            return Contains(m.continents, continentOf[static_cast<std::size_t>(t)]);
        });
        const bool moved = std::any_of(
            moves.begin() + static_cast<std::ptrdiff_t>(i), moves.end(),
            [&](const MoveInputs& o) { return Contains(o.continents, anchorContinent); });
        if (!joined || moved) {
            *error = which + ": territory " + std::to_string(m.anchor) +
                     " cannot anchor it (no neighbour of its continents, or moved by it or later)";
            return false;
        }
    }
    return true;
}

void BentStrips::Box::Add(Vec p) {
    left = std::min(left, p.x), top = std::min(top, p.y);
    right = std::max(right, p.x), bottom = std::max(bottom, p.y);
}

Vec BentStrips::Forward(int continent, Vec p) const {
    for (const int m : chains_[static_cast<std::size_t>(continent)])
        p = moves_[static_cast<std::size_t>(m)].Forward(p);
    return p;
}

bool BentStrips::Back(int continent, Vec p, Vec* out) const {
    const auto& chain = chains_[static_cast<std::size_t>(continent)];
    for (auto m = chain.rbegin(); m != chain.rend(); ++m)
        if (!moves_[static_cast<std::size_t>(*m)].Back(p, &p)) return false;
    *out = p;
    return true;
}

BentStrips::BentStrips(const Layout& layout, const std::vector<int>& strips)
    : inputs_(layout.inputs), continentOf_(layout.continentOf), strips_(strips) {
    const PictureSize medium = BoardSize(2);
    const int w = medium.width, h = medium.height;
    const int continents = *std::max_element(continentOf_.begin(), continentOf_.end());
    chains_.resize(static_cast<std::size_t>(continents) + 1);
    boxes_.resize(chains_.size());
    auto continentAt = [&](int x, int y) {
        const int t = strips[static_cast<std::size_t>(y * w + x)];
        return t == 0 ? 0 : continentOf_[static_cast<std::size_t>(t)];
    };
    for (const MoveInputs& m : inputs_.organic.moves) {
        // The frame: the land of the line's continents where the lines before took it.
        Box land;
        for (int y = 0; y < h; y += kLandStep)
            for (int x = 0; x < w; x += kLandStep)
                if (const int c = continentAt(x, y); c != 0 && Contains(m.continents, c))
                    land.Add(Forward(c, {x + 0.5, y + 0.5}));
        if (land.right < land.left) continue;
        const double cx = (land.left + land.right) / 2, cy = (land.top + land.bottom) / 2;
        const double ca = std::abs(std::cos(m.axis)), sa = std::abs(std::sin(m.axis));
        Move move(m, cx, cy, (ca * (land.right - land.left) + sa * (land.bottom - land.top)) / 2);
        // The middle of the contact between the anchor and the line's continents, in the
        // strips' plane, and the shift that keeps it where the anchor's continent took it.
        double sx = 0, sy = 0;
        int count = 0, member = 0;
        for (int y = 0; y + 1 < h && m.anchor > 0; ++y)
            for (int x = 0; x + 1 < w; ++x)
                for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                    const int a = strips[static_cast<std::size_t>(y * w + x)];
                    const int b = strips[static_cast<std::size_t>(ny * w + nx)];
                    const int other = a == m.anchor ? b : b == m.anchor ? a : 0;
                    if (other == 0 ||
                        !Contains(m.continents, continentOf_[static_cast<std::size_t>(other)]))
                        continue;
                    sx += (x + nx + 1) / 2.0, sy += (y + ny + 1) / 2.0, ++count;
                    member = continentOf_[static_cast<std::size_t>(other)];
                }
        if (count > 0) {
            const Vec contact{sx / count, sy / count};
            const Vec want = Forward(continentOf_[static_cast<std::size_t>(m.anchor)], contact);
            const Vec got = move.Forward(Forward(member, contact));
            // Joined there, and then shifted as the line asks.
            move.Shift(want.x - got.x + m.dx, want.y - got.y + m.dy);
        }
        for (const int c : m.continents) {
            chains_[static_cast<std::size_t>(c)].push_back(static_cast<int>(moves_.size()));
            if (!Contains(moved_, c)) moved_.push_back(c);
        }
        moves_.push_back(move);
    }
    std::sort(moved_.begin(), moved_.end());
    // Where the moves take each moved continent's land, with a margin for the sampling.
    for (int y = 0; y < h; y += kLandStep)
        for (int x = 0; x < w; x += kLandStep)
            if (const int c = continentAt(x, y); c != 0 && Contains(moved_, c))
                boxes_[static_cast<std::size_t>(c)].Add(Forward(c, {x + 0.5, y + 0.5}));
    for (Box& b : boxes_) b = {b.left - 8, b.top - 8, b.right + 8, b.bottom + 8};
    const std::vector<BendInputs>& bends = inputs_.organic.bends;
    if (bends.empty()) return;
    columns_ = static_cast<int>(w / kGrid) + 4;
    rows_ = static_cast<int>(h / kGrid) + 4;
    grid_.resize(static_cast<std::size_t>(columns_) * rows_);
    constexpr double dt = 1.0 / kSteps;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            // Backwards along the flow: where the point that lands here came from.
            Vec p{(c - 1) * kGrid, (r - 1) * kGrid};
            for (int s = 0; s < kSteps; ++s) {
                const Vec v = Velocity(bends, p);
                const Vec mid = Velocity(bends, {p.x - v.x * dt / 2, p.y - v.y * dt / 2});
                p = {p.x - mid.x * dt, p.y - mid.y * dt};
            }
            grid_[static_cast<std::size_t>(r * columns_ + c)] = p;
        }
}

Vec BentStrips::BeforeBends(double x, double y) const {
    if (grid_.empty()) return {x, y};
    const double gx = std::clamp(x / kGrid + 1, 0.0, columns_ - 1.001);
    const double gy = std::clamp(y / kGrid + 1, 0.0, rows_ - 1.001);
    const int c = static_cast<int>(gx), r = static_cast<int>(gy);
    const double fx = gx - c, fy = gy - r;
    auto at = [&](int cc, int rr) { return grid_[static_cast<std::size_t>(rr * columns_ + cc)]; };
    const Vec a = at(c, r), b = at(c + 1, r), d = at(c, r + 1), e = at(c + 1, r + 1);
    return {(a.x * (1 - fx) + b.x * fx) * (1 - fy) + (d.x * (1 - fx) + e.x * fx) * fy,
            (a.y * (1 - fx) + b.y * fx) * (1 - fy) + (d.y * (1 - fx) + e.y * fx) * fy};
}

int BentStrips::OwnerAt(double x, double y) const {
    const PictureSize medium = BoardSize(2);
    const Vec p = BeforeBends(Spread(x, medium.width), Spread(y, medium.height));
    for (const int c : moved_) {
        const Box& b = boxes_[static_cast<std::size_t>(c)];
        Vec q;
        if (p.x < b.left || p.x > b.right || p.y < b.top || p.y > b.bottom || !Back(c, p, &q))
            continue;
        if (const int t = StripAt(q); t != 0 && continentOf_[static_cast<std::size_t>(t)] == c)
            return t;
    }
    // The continents not moved lie where the strips have them.
    const int t = StripAt(p);
    return t != 0 && Contains(moved_, continentOf_[static_cast<std::size_t>(t)]) ? 0 : t;
}

int BentStrips::StripAt(Vec p) const {
    const PictureSize medium = BoardSize(2);
    // Also false for the not-a-number that wild inputs may make.
    if (!(p.x >= 0 && p.y >= 0 && p.x < medium.width && p.y < medium.height)) return 0;
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    return strips_[static_cast<std::size_t>(y * medium.width + x)];
}

std::vector<int> BentStrips::Owners(int size) const {
    const PictureSize board = BoardSize(size);
    const double scale = ScaleOf(size);
    std::vector<int> owner(static_cast<std::size_t>(board.width) * board.height, 0);
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            owner[static_cast<std::size_t>(y) * board.width + x] =
                OwnerAt((x + 0.5) / scale, (y + 0.5) / scale);
    return owner;
}

}  // namespace mapgen
