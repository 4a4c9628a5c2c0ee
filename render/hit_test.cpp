// Hit testing on the composed board: nearest label, a clear line over the board's pixels, and
// the label rectangle as the last resort. The lines are judged on the board's pieces, which
// follow its pixels.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/platform.h"
#include "platform/raster/line_walk.h"
#include "render/board_pieces.h"
#include "render/painting.h"
#include "render/render_state.h"

bool g_lineCrossesBorder = false;

namespace {

using Piece = render::BoardPieces::Piece;

constexpr std::int32_t kFarAway = 99999;

// What the selected map changes in the tests: how far right and down label points are looked
// from, and whether the medium screen gives its labels a taller rectangle.
struct MarkerRules {
    int shift = 0;
    bool tall = false;
};
MarkerRules RulesOfMap() {
    const BuiltinMap* map = SelectedBuiltinMap();
    MarkerRules rules;
    if (map == nullptr) return rules;
    rules.shift = map->markerShift;
    rules.tall = g_screenSize == screen_size::kMedium && !g_isMapCustom && !g_isTestCustomMap &&
                 map->tallLabels;
    return rules;
}

// A label as each click looks at it: on the screen, its marker and the marker's piece.
struct LabelOnBoard {
    raster::Point label;
    raster::Point marker;
    Piece piece = 0;
};

// The board's pieces, and the labels worked out on them, kept from click to click: a label for
// as long as its stored point, the screen size, the marker shift and the pieces are unchanged.
struct HitState {
    render::BoardPieces pieces;
    std::uint64_t piecesBuild = 0;
    std::int32_t screenSize = 0;
    int shift = 0;
    std::array<LabelPosition, kMaxTerritories + 1> stored{};
    std::array<bool, kMaxTerritories + 1> known{};
    std::array<LabelOnBoard, kMaxTerritories + 1> labels{};

    // Brings the pieces up to the board and forgets every label worked out on other ones.
    void Follow(int markerShift) {
        pieces.Follow(g_mapDC);
        if (piecesBuild == pieces.Builds() && screenSize == g_screenSize && shift == markerShift)
            return;
        piecesBuild = pieces.Builds();
        screenSize = g_screenSize;
        shift = markerShift;
        known.fill(false);
    }
    const LabelOnBoard& Label(std::int32_t territory) {
        const auto t = static_cast<std::size_t>(territory);
        const LabelPosition& now = g_labelPositions[t];
        if (!known[t] || stored[t].x != now.x || stored[t].y != now.y) {
            const raster::Point label{ScaleToScreen(now.x), ScaleToScreen(now.y)};
            const raster::Point marker{label.x + shift, label.y + shift};
            labels[t] = {label, marker, pieces.At(marker.x, marker.y)};
            stored[t] = now;
            known[t] = true;
        }
        return labels[t];
    }
};
HitState g_hit;

// The end of lines from label markers: a click or hover point and the board's pieces around it.
class LineEnd {
  public:
    explicit LineEnd(raster::Point point)
        : point_(point), around_(g_hit.pieces.PiecesAround(point)) {}
    // Whether a line from a marker in `piece` may cross no border on its way to the point: a
    // clear line never leaves its start's piece and ends in or beside it.
    bool MayBeClearFrom(raster::Point from, Piece piece) const {
        return from == point_ || around_.Holds(piece);
    }
    // Whether the line from a label's marker point to the point crosses no border pixel.
    bool IsClearFrom(raster::Point from, Piece piece) const {
        if (from == point_) return true;
        // Once a border is crossed the rest of the line changes nothing: stop there.
        g_lineCrossesBorder =
            !MayBeClearFrom(from, piece) || !raster::WalkLineWhile(from, point_, [](int x, int y) {
                return g_hit.pieces.At(x, y) != 0;
            });
        return !g_lineCrossesBorder;
    }

  private:
    raster::Point point_;
    render::BoardPieces::Around around_;
};

// Whether `point` lies in the rectangle around a label (on the screen).
bool IsInLabelRectangle(raster::Point label, bool tall, raster::Point point) {
    // In 64 bits: a label point at the edge of the number range has its rectangle past it.
    const std::int64_t x = label.x, y = label.y;
    const std::int64_t above = tall ? 20 : 10;
    const std::int64_t after = tall ? 23 : 13;
    return point.x >= x - 10 && point.x < x + after && point.y >= y - above && point.y < y + after;
}

template <typename IsCandidate>
std::int32_t FindTerritory(std::int32_t x, std::int32_t y, IsCandidate isCandidate) {
    const raster::Point point{x, y};
    const std::int32_t territories = std::min(TerritoriesInPlay(), kMaxTerritories);
    const MarkerRules rules = RulesOfMap();
    g_hit.Follow(rules.shift);
    const LineEnd end(point);
    // One pass over the candidates finds the nearest label, the first label rectangle holding
    // the point, and in order the markers a clear line may start from: the few worth a walk.
    std::array<std::int32_t, kMaxTerritories> mayReach;
    std::size_t mayReachCount = 0;
    std::int32_t nearest = 0, inRectangle = kNoTerritory;
    std::int64_t best = kFarAway;
    for (std::int32_t t = 1; t <= territories; ++t) {
        if (!isCandidate(t)) continue;
        const LabelOnBoard& label = g_hit.Label(t);
        // In 64 bits: neither point is bounded by the board here.
        const std::int64_t distance =
            std::abs(std::int64_t{label.label.x} - x) + std::abs(std::int64_t{label.label.y} - y);
        if (distance < best) {
            best = distance;
            nearest = t;
        }
        if (inRectangle == kNoTerritory && IsInLabelRectangle(label.label, rules.tall, point))
            inRectangle = t;
        if (end.MayBeClearFrom(label.marker, label.piece)) mayReach[mayReachCount++] = t;
    }
    auto reachable = [&](std::int32_t t) {
        const LabelOnBoard& label = g_hit.Label(t);
        return end.IsClearFrom(label.marker, label.piece);
    };
    if (nearest != 0 && reachable(nearest)) return nearest;
    for (std::size_t i = 0; i < mayReachCount; ++i)
        if (reachable(mayReach[i])) return mayReach[i];
    return inRectangle;
}

}  // namespace

void ResetHitTestState() {
    g_lineCrossesBorder = false;
    g_hit = {};
}

void render::LineDdaCheckPixel(std::int32_t x, std::int32_t y, void* /*userValue*/) {
    if (!g_lineCrossesBorder && IsBorderPixel(g_mapDC.Pixel(x, y))) g_lineCrossesBorder = true;
}

void render::IsMarkerReachable(std::int32_t labelX, std::int32_t labelY, bool* reachable,
                               raster::Point point) {
    const int shift = RulesOfMap().shift;
    g_hit.Follow(shift);
    const raster::Point from{ScaleToScreen(labelX) + shift, ScaleToScreen(labelY) + shift};
    if (LineEnd(point).IsClearFrom(from, g_hit.pieces.At(from.x, from.y))) *reachable = true;
}

void render::IsPointNearMarker(std::int32_t labelX, std::int32_t labelY, bool* near,
                               raster::Point point) {
    const raster::Point label{ScaleToScreen(labelX), ScaleToScreen(labelY)};
    if (IsInLabelRectangle(label, RulesOfMap().tall, point)) *near = true;
}

void render::HitTestTerritory(std::int32_t x, std::int32_t y, std::int32_t* territory) {
    *territory = FindTerritory(x, y, [](std::int32_t t) {
        const bool own = g_territories[static_cast<std::size_t>(t)].owner == g_currentPlayer;
        return g_isAttackTo ? !own : own;
    });
}

void render::HoverTestTerritory(std::int32_t x, std::int32_t y, std::int32_t* territory) {
    *territory = FindTerritory(x, y, [](std::int32_t) { return true; });
}
