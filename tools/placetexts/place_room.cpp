// Room for labels on a map of a real place: islands drawn larger in their own shape and borders
// moved a little along a smooth curve, never a box added to the land.
#include "tools/placetexts/place_room.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

#include "tools/mapgen/drawing.h"
#include "tools/placetexts/coast_check.h"
#include "tools/placetexts/place_land.h"

namespace placetexts {
namespace {

// Sums over rectangles of a per-pixel value.
class AreaSums {
  public:
    AreaSums(int width, int height, const std::function<int(std::size_t)>& value)
        : w_(width + 1), sum_(static_cast<std::size_t>((width + 1) * (height + 1)), 0) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sum_[At(x + 1, y + 1)] = value(static_cast<std::size_t>(y * width + x)) +
                                         sum_[At(x, y + 1)] + sum_[At(x + 1, y)] - sum_[At(x, y)];
    }
    int In(int left, int top, int right, int bottom) const {
        return sum_[At(right, bottom)] - sum_[At(left, bottom)] - sum_[At(right, top)] +
               sum_[At(left, top)];
    }

  private:
    std::size_t At(int x, int y) const { return static_cast<std::size_t>(y * w_ + x); }
    int w_;
    std::vector<int> sum_;
};

// The box that holds every pixel of territory t (empty when it has none).
raster::Rect BoxOf(const mapgen::OwnerGrid& g, int t) {
    raster::Rect box{g.width, g.height, 0, 0};
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.owner[Index(g, x, y)] == t)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box;
}

// Per pixel: whether it belongs to territory t's largest piece (found within its box).
std::vector<bool> MainPiece(const mapgen::OwnerGrid& g, int t) {
    std::vector<bool> out(g.owner.size(), false);
    const raster::Rect box = BoxOf(g, t);
    if (box.right <= box.left) return out;
    const int w = box.right - box.left, h = box.bottom - box.top;
    std::vector<int> own(static_cast<std::size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            own[static_cast<std::size_t>(y * w + x)] =
                g.owner[Index(g, box.left + x, box.top + y)] == t;
    std::vector<int> sizes;
    const std::vector<int> piece = mapgen::Pieces(own, w, h, &sizes);
    int main = -1;
    for (std::size_t p = 0; p < piece.size(); ++p)
        if (own[p] != 0 && (main < 0 || sizes[piece[p]] > sizes[main])) main = piece[p];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto p = static_cast<std::size_t>(y * w + x);
            out[Index(g, box.left + x, box.top + y)] = own[p] != 0 && piece[p] == main;
        }
    return out;
}

// Pixels given to a territory on trial, to be given back when the trial fails.
class Trial {
  public:
    explicit Trial(mapgen::OwnerGrid& g) : g_(g) {}
    void Give(std::size_t p, int t) {
        if (g_.owner[p] == t) return;
        taken_.emplace_back(p, g_.owner[p]);
        g_.owner[p] = t;
    }
    void Undo() {
        for (auto it = taken_.rbegin(); it != taken_.rend(); ++it) g_.owner[it->first] = it->second;
        taken_.clear();
    }

  private:
    mapgen::OwnerGrid& g_;
    std::vector<std::pair<std::size_t, int>> taken_;
};

bool HoldsRoom(const mapgen::OwnerGrid& g, const std::vector<bool>& main) {
    const AreaSums own(g.width, g.height, [&](std::size_t p) { return main[p] ? 1 : 0; });
    for (int y = 0; y + kRoomH <= g.height; ++y)
        for (int x = 0; x + kRoomW <= g.width; ++x)
            if (own.In(x, y, x + kRoomW, y + kRoomH) == kRoomW * kRoomH) return true;
    return false;
}

// Per pixel of `box` (row by row): the distance to the nearest pixel of it where `from` holds,
// exact for distances up to the box's margin around what is measured.
std::vector<double> DistanceIn(const mapgen::OwnerGrid& g, const raster::Rect& box,
                               const std::vector<bool>& from) {
    const int w = box.right - box.left, h = box.bottom - box.top;
    std::vector<bool> local(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            local[static_cast<std::size_t>(y * w + x)] = from[Index(g, box.left + x, box.top + y)];
    return DistanceTo(local, w, h);
}

raster::Rect Grown(const mapgen::OwnerGrid& g, const raster::Rect& r, int by) {
    return {std::max(0, r.left - by), std::max(0, r.top - by), std::min(g.width, r.right + by),
            std::min(g.height, r.bottom + by)};
}

// The deepest pixel of a piece: farthest from every pixel outside it.
std::size_t Deepest(const mapgen::OwnerGrid& g, const std::vector<bool>& piece, int t) {
    const raster::Rect box = Grown(g, BoxOf(g, t), 1);
    std::vector<bool> outside(piece.size());
    for (std::size_t p = 0; p < piece.size(); ++p) outside[p] = !piece[p];
    const std::vector<double> depth = DistanceIn(g, box, outside);
    const auto deepest =
        static_cast<int>(std::max_element(depth.begin(), depth.end()) - depth.begin());
    const int w = box.right - box.left;
    return Index(g, box.left + deepest % w, box.top + deepest / w);
}

// Draws the largest piece of island t larger about its deepest point, a tenth at a time up to
// twice, over the pixels `free` allows, until it has room; the factor, or 0 (nothing changed).
double Enlarge(mapgen::OwnerGrid& g, int t, const std::function<bool(std::size_t)>& free) {
    constexpr int kMostTenths = 20;
    const std::vector<bool> main = MainPiece(g, t);
    const std::size_t deepest = Deepest(g, main, t);
    const double cx = static_cast<double>(deepest % static_cast<std::size_t>(g.width)) + 0.5;
    const double cy = static_cast<double>(deepest / static_cast<std::size_t>(g.width)) + 0.5;
    Trial trial(g);
    for (int tenths = 11; tenths <= kMostTenths; ++tenths) {
        const double f = tenths / 10.0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const int ox = static_cast<int>(std::floor(cx + (x + 0.5 - cx) / f));
                const int oy = static_cast<int>(std::floor(cy + (y + 0.5 - cy) / f));
                if (g.Inside(ox, oy) && main[Index(g, ox, oy)] && free(Index(g, x, y)))
                    trial.Give(Index(g, x, y), t);
            }
        if (HasRoom(g, t)) return f;
        trial.Undo();
    }
    return 0;
}

// Moves t's border outward into the pixels `free` allows by a smooth bump centred on the room it
// lacks (the rectangle whose missing pixels are fewest): the border moves by at most `height`
// pixels there, (1 - (d / kReach)^2)^2 of it at d pixels away, none beyond. The least height
// that gives room, or 0 (nothing changed).
int Bulge(mapgen::OwnerGrid& g, int t, const std::function<bool(std::size_t)>& free) {
    constexpr double kReach = 40;
    const std::vector<bool> main = MainPiece(g, t);
    const AreaSums own(g.width, g.height, [&](std::size_t p) { return main[p] ? 1 : 0; });
    const AreaSums open(g.width, g.height,
                        [&](std::size_t p) { return main[p] || free(p) ? 0 : 1; });
    int best = -1, bestX = 0, bestY = 0;
    for (int y = 0; y + kRoomH <= g.height; ++y)
        for (int x = 0; x + kRoomW <= g.width; ++x) {
            const int missing = kRoomW * kRoomH - own.In(x, y, x + kRoomW, y + kRoomH);
            if (missing == kRoomW * kRoomH || (best >= 0 && missing >= best)) continue;
            if (open.In(x, y, x + kRoomW, y + kRoomH) == 0) best = missing, bestX = x, bestY = y;
        }
    if (best < 0) return 0;
    const double cx = bestX + kRoomW / 2.0, cy = bestY + kRoomH / 2.0;
    Trial trial(g);
    const int left = std::max(0, static_cast<int>(cx - kReach)),
              right = std::min(g.width, static_cast<int>(cx + kReach) + 1),
              top = std::max(0, static_cast<int>(cy - kReach)),
              bottom = std::min(g.height, static_cast<int>(cy + kReach) + 1);
    // How far from the territory, within the bump's reach (and as far as it may move beyond).
    const raster::Rect around = Grown(g, {left, top, right, bottom}, kMostBulge + 1);
    const std::vector<double> near = DistanceIn(g, around, main);
    auto away = [&](int x, int y) {
        return near[static_cast<std::size_t>((y - around.top) * (around.right - around.left) + x -
                                             around.left)];
    };
    for (int height = 1; height <= kMostBulge; ++height) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const std::size_t p = Index(g, x, y);
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double d2 = (dx * dx + dy * dy) / (kReach * kReach);
                if (d2 >= 1 || main[p] || !free(p)) continue;
                if (away(x, y) <= height * (1 - d2) * (1 - d2)) trial.Give(p, t);
            }
        if (HasRoom(g, t)) return height;
        trial.Undo();
    }
    return 0;
}

}  // namespace

std::size_t DeepestPixel(const mapgen::OwnerGrid& g, int t) {
    return Deepest(g, MainPiece(g, t), t);
}

bool HasRoom(const mapgen::OwnerGrid& g, int t) {
    // Within the territory's box only: the rest of the grid cannot hold its room.
    const raster::Rect box = BoxOf(g, t);
    if (box.right - box.left < kRoomW || box.bottom - box.top < kRoomH) return false;
    mapgen::OwnerGrid crop{box.right - box.left, box.bottom - box.top, {}};
    crop.owner.reserve(static_cast<std::size_t>(crop.width * crop.height));
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) crop.owner.push_back(g.owner[Index(g, x, y)]);
    return HoldsRoom(crop, MainPiece(crop, t));
}

std::vector<int> MakeRoom(mapgen::OwnerGrid& g, int territories, const raster::Rect& keepClear,
                          int largeArea, std::vector<std::pair<int, std::string>>* log) {
    std::vector<int> short_;
    std::vector<bool> moved(static_cast<std::size_t>(territories) + 1, false);
    std::vector<int> area(static_cast<std::size_t>(territories) + 1, 0);
    for (int o : g.owner)
        if (o > 0) ++area[static_cast<std::size_t>(o)];
    for (int t = 1; t <= territories; ++t) {
        if (area[static_cast<std::size_t>(t)] == 0 || HasRoom(g, t)) continue;
        // The territories it touches already (within two pixels): land beside another would make
        // a new contact.
        std::vector<bool> touches(static_cast<std::size_t>(territories) + 1, false);
        bool island = true;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.owner[Index(g, x, y)] == t)
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx)
                            if (const int o = g.Inside(x + dx, y + dy)
                                                  ? g.owner[Index(g, x + dx, y + dy)]
                                                  : 0;
                                o > 0 && o != t) {
                                touches[static_cast<std::size_t>(o)] = true;
                                island = island && (std::abs(dx) + std::abs(dy) > 1);
                            }
        // Within two pixels of a territory it does not touch: a 5 x 5 square spread by rows,
        // then by columns.
        std::vector<bool> stranger(g.owner.size(), false), nearStranger(g.owner.size(), false);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const int o = g.owner[Index(g, x, y)];
                if (o > 0 && o != t && !touches[static_cast<std::size_t>(o)])
                    for (int dx = std::max(0, x - 2); dx <= std::min(g.width - 1, x + 2); ++dx)
                        stranger[Index(g, dx, y)] = true;
            }
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (stranger[Index(g, x, y)])
                    for (int dy = std::max(0, y - 2); dy <= std::min(g.height - 1, y + 2); ++dy)
                        nearStranger[Index(g, x, dy)] = true;
        auto clear = [&](std::size_t p) {
            const int x = static_cast<int>(p) % g.width, y = static_cast<int>(p) / g.width;
            return !nearStranger[p] && !(x >= keepClear.left && x < keepClear.right &&
                                         y >= keepClear.top && y < keepClear.bottom);
        };
        auto say = [&](const std::string& what) {
            if (log != nullptr) log->emplace_back(t, what);
        };
        if (island) {
            // Over the sea only: an island's coast grows, its shape kept.
            const double f =
                Enlarge(g, t, [&](std::size_t p) { return g.owner[p] == 0 && clear(p); });
            if (f > 0) {
                char what[64];
                std::snprintf(what, sizeof what, "drawn %.1f times as large", f);
                say(what);
                continue;
            }
        } else {
            const int height = Bulge(g, t, [&](std::size_t p) {
                const int o = g.owner[p];
                return o > 0 && o != t && !moved[static_cast<std::size_t>(o)] &&
                       area[static_cast<std::size_t>(o)] >= largeArea && clear(p);
            });
            if (height > 0) {
                moved[static_cast<std::size_t>(t)] = true;
                say("moves its border by " + std::to_string(height) + " pixels");
                continue;
            }
        }
        say("has no room for its label: it needs a lens");
        short_.push_back(t);
    }
    return short_;
}

}  // namespace placetexts
