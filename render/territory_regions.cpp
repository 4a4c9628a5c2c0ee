// What each territory's fill covers, kept from paint to paint.
#include "render/territory_regions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "core/model/board_types.h"
#include "render/render_state.h"

namespace {

// A region is kept with the outline count it was made from: a count written into the tables
// (an outline file read or refused, a trace) makes it again; a polygon written anew that
// differs lets it go.
struct KeptRegion {
    raster::Region region;
    std::int16_t count = 0;
    bool made = false;
};

std::array<KeptRegion, kMaxTerritories + 1> g_keptRegions;
std::array<std::vector<raster::FloodArea>, kMaxTerritories + 1> g_keptFillAreas;

}  // namespace

const raster::Region& render::TerritoryRegion(std::int32_t territory) {
    static const raster::Region kNone;
    if (territory < 1 || territory > kMaxTerritories) return kNone;
    const auto t = static_cast<std::size_t>(territory);
    KeptRegion& kept = g_keptRegions[t];
    if (!kept.made || kept.count != g_outlineCounts[t]) {
        // Fewer than three points make no region.
        const int points = std::min<int>(g_outlineCounts[t], kMaxOutlineIndex + 1);
        kept.region = raster::Region::FromPolygon(g_outlinePolygons[t].data(), points);
        kept.count = g_outlineCounts[t];
        kept.made = true;
    }
    return kept.region;
}

void render::SetOutlinePolygon(std::int32_t territory) {
    if (territory < 1 || territory > kMaxTerritories) return;
    const auto t = static_cast<std::size_t>(territory);
    const int last = std::min<int>(g_outlineCounts[t], kMaxOutlineIndex);
    bool changed = false;
    for (int k = 0; k <= last; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const raster::Point point{g_outlineX[t][at], g_outlineY[t][at]};
        changed = changed || g_outlinePolygons[t][at] != point;
        g_outlinePolygons[t][at] = point;
    }
    if (changed) g_keptRegions[t].made = false;
}

raster::FloodArea& render::TerritoryFillArea(std::int32_t territory, std::size_t piece) {
    std::vector<raster::FloodArea>& areas = g_keptFillAreas[static_cast<std::size_t>(territory)];
    if (areas.size() <= piece) areas.resize(piece + 1);
    return areas[piece];
}

void render::ForgetTerritoryRegions() {
    for (KeptRegion& kept : g_keptRegions) {
        kept.region = raster::Region{};
        kept.made = false;
    }
    for (std::vector<raster::FloodArea>& areas : g_keptFillAreas) areas = {};
}
