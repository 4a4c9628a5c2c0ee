// The rendering's process-wide drawing state.
#include "render/render_state.h"

#include <algorithm>

#include "render/territory_regions.h"

raster::Surface g_backgroundPicture;
std::int32_t g_desktopOffsetX = 0;
std::uint32_t g_boardCompositions = 0;
std::int32_t g_desktopOffsetY = 0;

std::array<std::int16_t, kMaxTerritories + 1> g_outlineCounts{};
std::array<OutlineRow, kMaxTerritories + 1> g_outlineX{};
std::array<OutlineRow, kMaxTerritories + 1> g_outlineY{};
std::array<PolygonRow, kMaxTerritories + 1> g_outlinePolygons{};
std::int32_t g_outlineRowsWritten = 0;
std::string g_outlinesMadeFor;

std::array<std::int16_t, kTraceTableSize> g_traceX{};
std::array<std::int16_t, kTraceTableSize> g_traceY{};
std::array<std::int32_t, kTraceTableSize> g_traceOuterX{};
std::array<std::int32_t, kTraceTableSize> g_traceOuterY{};

std::string g_actingPlayerName;

void ResetRenderState() {
    g_backgroundPicture = raster::Surface{};
    g_desktopOffsetX = g_desktopOffsetY = 0;
    // Rows above the recorded highest row may still hold an outline, for instance one read from an
    // outline file, so the last row to clear grows to the highest territory whose count is
    // non-zero.
    std::int32_t last = std::clamp(g_outlineRowsWritten, 0, kMaxTerritories);
    for (int t = last + 1; t <= kMaxTerritories; ++t)
        if (g_outlineCounts[static_cast<std::size_t>(t)] != 0) last = t;
    // Only rows 0..last are cleared, which spares zeroing the whole outline tables when few rows
    // were used.
    for (int t = 0; t <= last; ++t) {
        const auto row = static_cast<std::size_t>(t);
        g_outlineX[row].fill(0);
        g_outlineY[row].fill(0);
        g_outlinePolygons[row].fill({});
    }
    g_outlineRowsWritten = 0;
    // The counts are zeroed only after the loop above, because that loop reads them to find the
    // last row.
    g_outlineCounts.fill(0);
    // The kept regions and fill areas were made from the outlines just cleared, so they are
    // dropped as well.
    render::ForgetTerritoryRegions();
    g_outlinesMadeFor.clear();
    g_mapBitmapReadFrom.clear();
    g_traceX.fill(0);
    g_traceY.fill(0);
    g_traceOuterX.fill(0);
    g_traceOuterY.fill(0);
    g_actingPlayerName.clear();
}
