// The board's painting: the composed board, the territory outlines, each territory's fill, count
// and label, the player icons and the players panel; the hit tests on the board; the oceans'
// Picture command. Each paints into the composed board (g_mapDC) through the platform's glyphs
// and pictures, and asks the window to show it again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/raster/surface.h"

struct CmdUI;
namespace platform {
struct Platform;
}

namespace render {

class TraceProgress;

// The composed board, rebuilt first when a change asked for it, for the window to show as it
// stands (valid until the board is next drawn on). The progress bar, when there is one, shows
// the tracing of outlines.
const raster::Surface& PaintBoard(platform::Platform& platform, TraceProgress* progress = nullptr);
// Background, oceans, desktop, the map picture and every territory composed again.
void RebuildBoard(platform::Platform& platform, TraceProgress* progress = nullptr);
// Each territory's outline, from the map's outline file or traced on its picture.
void MakeTerritoryOutlines(platform::Platform& platform, TraceProgress* progress = nullptr);
// The outline file of the selected map and screen size, read into the outline tables; its path
// is left empty when it is missing or refused.
void OpenMapCacheFile(platform::Platform& platform);
void TraceTerritoryOutline(std::int32_t x, std::int32_t y, std::int16_t* count,
                           std::int32_t territory);

// One territory painted: its fill in the owner's colours (gradient or flat), its label, count
// and icon.
void GradientFillTerritory(std::int32_t territory, std::int32_t owner);
void PaintTerritory(platform::Platform& platform, std::int32_t x, std::int32_t y,
                    const std::string& code, const std::string& countText, bool highlight,
                    std::int32_t owner, std::int32_t territory, std::int32_t armies);
void DrawTerritoryArmies(platform::Platform& platform, std::int32_t territory, std::int32_t armies,
                         std::int32_t owner, bool highlight);
// The pixel the flat fill starts from for the label point (x, y) on the map and size now.
raster::Point FillStartAt(std::int32_t x, std::int32_t y);
// The same for `territory`, whose further pieces are the map's fill seeds; nullopt for a
// territory the board does not paint.
std::optional<raster::Point> TerritoryFillStart(std::int32_t territory);
void DrawPlayerIcon(platform::Platform& platform, std::int32_t code, std::int32_t x,
                    std::int32_t y);
void DrawPlayersPanel(platform::Platform& platform);

// The hit tests answer a territory or kNoTerritory.
void HitTestTerritory(std::int32_t x, std::int32_t y, std::int32_t* territory);
void HoverTestTerritory(std::int32_t x, std::int32_t y, std::int32_t* territory);
void IsMarkerReachable(std::int32_t labelX, std::int32_t labelY, bool* reachable,
                       raster::Point point);
void IsPointNearMarker(std::int32_t labelX, std::int32_t labelY, bool* near, raster::Point point);
void LineDdaCheckPixel(std::int32_t x, std::int32_t y, void* userValue);

// Settings > Oceans > Picture: the user's own picture becomes the oceans, stored as "oceans.bmp".
void OnOceansPicture(platform::Platform& platform);
void OnUpdateOceansPicture(CmdUI& ui);

}  // namespace render
