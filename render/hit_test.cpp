// Hit testing on the composed board: nearest label, a clear line over the board's pixels, and
// the label rectangle as the last resort.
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
#include "render/painting.h"
#include "render/render_state.h"

bool g_lineCrossesBorder = false;

void ResetHitTestState() {
    g_lineCrossesBorder = false;
}

namespace {

constexpr std::int32_t kFarAway = 99999;

raster::Point LabelOnScreen(std::int32_t territory) {
    const LabelPosition& label = g_labelPositions[static_cast<std::size_t>(territory)];
    return {ScaleToScreen(label.x), ScaleToScreen(label.y)};
}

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

// Whether the line from a label's marker point to `point` crosses no border pixel.
bool IsLineClear(raster::Point from, raster::Point point) {
    if (from == point) return true;
    // Once a border is crossed the rest of the line changes nothing: stop there.
    g_lineCrossesBorder = !raster::WalkLineWhile(
        from, point, [](int x, int y) { return !IsBorderPixel(g_mapDC.Pixel(x, y)); });
    return !g_lineCrossesBorder;
}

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
    std::array<raster::Point, kMaxTerritories + 1> labels;
    auto reachable = [&](std::int32_t t) {
        const raster::Point label = labels[static_cast<std::size_t>(t)];
        const raster::Point from{label.x + rules.shift, label.y + rules.shift};
        return IsLineClear(from, point);
    };
    std::int32_t nearest = 0;
    std::int64_t best = kFarAway;
    for (std::int32_t t = 1; t <= territories; ++t) {
        if (!isCandidate(t)) continue;
        const raster::Point label = LabelOnScreen(t);
        labels[static_cast<std::size_t>(t)] = label;
        // In 64 bits: neither point is bounded by the board here.
        const std::int64_t distance =
            std::abs(std::int64_t{label.x} - x) + std::abs(std::int64_t{label.y} - y);
        if (distance < best) {
            best = distance;
            nearest = t;
        }
    }
    if (nearest != 0 && reachable(nearest)) return nearest;
    for (std::int32_t t = 1; t <= territories; ++t)
        if (isCandidate(t) && reachable(t)) return t;
    for (std::int32_t t = 1; t <= territories; ++t)
        if (isCandidate(t) &&
            IsInLabelRectangle(labels[static_cast<std::size_t>(t)], rules.tall, point))
            return t;
    return kNoTerritory;
}

}  // namespace

void render::LineDdaCheckPixel(std::int32_t x, std::int32_t y, void* /*userValue*/) {
    if (!g_lineCrossesBorder && IsBorderPixel(g_mapDC.Pixel(x, y))) g_lineCrossesBorder = true;
}

void render::IsMarkerReachable(std::int32_t labelX, std::int32_t labelY, bool* reachable,
                               raster::Point point) {
    const int shift = RulesOfMap().shift;
    const raster::Point from{ScaleToScreen(labelX) + shift, ScaleToScreen(labelY) + shift};
    if (IsLineClear(from, point)) *reachable = true;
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
