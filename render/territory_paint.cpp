// Territory painting: the fill of one territory in its owner's colour (flat flood fill or a
// gradient clipped to its outline), its further pieces, its label and the player icons.
#include <optional>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/platform.h"
#include "platform/raster/blit.h"
#include "platform/raster/fill.h"
#include "platform/raster/flood_fill.h"
#include "platform/raster/gradient.h"
#include "platform/raster/region.h"
#include "render/army_labels.h"
#include "render/board_rules.h"
#include "render/map_art.h"
#include "render/painting.h"
#include "render/pictures.h"
#include "render/render_state.h"
#include "render/territory_regions.h"

namespace {

// Side of the square under a territory's icon that is covered before a flat fill.
constexpr int kIconSide = 15;
// Program bitmap id of the mask that DrawPlayerIcon ANDs in before XORing the icon.
constexpr int kIconMask = 137;

// How far the paint point stands above the label point on the map now on the board.
int PaintPointShift() {
    // Map files always take a shift of 12. Built-in maps take theirs from the map's table for the
    // screen size.
    if (render::IsMapFile()) return 12;
    return render::PaintPointShiftOf(SelectedBuiltinMap(), g_screenSize);
}

// The label point is scaled to the screen and moved by one pixel. On the large screen a built-in
// map adds its own move to both axes. The result is then raised by the shift. For example, a
// scaled point (200,100) on a map file gives (201,89).
raster::Point PaintPointAt(std::int32_t x, std::int32_t y) {
    raster::Point p{ScaleToScreen(x) + 1, ScaleToScreen(y) + 1};
    const BuiltinMap* map = SelectedBuiltinMap();
    if (map != nullptr && g_screenSize == screen_size::kLarge)
        p = {p.x + map->largePaintMove, p.y + map->largePaintMove};
    p.y -= PaintPointShift();
    return p;
}

// How far below the paint point the flat fill starts.
int FillRaise() {
    const BuiltinMap* map = SelectedBuiltinMap();
    return map != nullptr ? map->fillRaise : 0;
}

// An icon drawn earlier would break the area the fill follows: cover it with the old colour.
bool ErasesIconSquare() {
    return render::AreTerritoryIconsShown();
}

std::span<const maps::FillSeed> Seeds() {
    const maps::MapArt* art = render::CurrentMapArt();
    if (art == nullptr) return {};
    return maps::SeedsFor(*art, g_screenSize);
}

int IconBitmap(std::int32_t code) {
    // Codes 1..5 map to bitmaps 131..135, codes 6..10 to 249..253, and 99 to 138. Any other code
    // gives 0, and no icon is drawn.
    if (code >= 1 && code <= 5) return 130 + code;
    if (code >= 6 && code <= 10) return 243 + code;
    if (code == 99) return 138;
    return 0;
}

}  // namespace

raster::Point render::FillStartAt(std::int32_t x, std::int32_t y) {
    const raster::Point p = PaintPointAt(x, y);
    return {p.x, p.y + FillRaise()};
}

int render::PaintPointShiftOf(const BuiltinMap* map, int size) {
    // Medium and large sizes index the table at size-1. Every other size uses index 0. Without a
    // map the shift is 1 at index 0 and 3 otherwise.
    const int index = size == screen_size::kMedium || size == screen_size::kLarge ? size - 1 : 0;
    if (map != nullptr) return map->paintShift[index];
    return index == 0 ? 1 : 3;
}

void render::PaintTerritory(platform::Platform& platform, std::int32_t x, std::int32_t y,
                            const std::string& code, const std::string& countText, bool highlight,
                            std::int32_t owner, std::int32_t territory, std::int32_t armies) {
    if (territory < 1 || territory > kMaxTerritories || g_mapDC.Empty()) return;
    const raster::Point p = PaintPointAt(x, y);
    const bool stronghold = render::IsStronghold(territory);
    const raster::Colour fill = render::PieceColour(owner, highlight);
    // This is a reference to the stored colour. The flood fills replace this old colour with
    // `fill`, so it is overwritten only after every piece has been filled.
    raster::Colour& current = g_territoryColours[static_cast<std::size_t>(territory)];
    const int fillY = FillStartAt(x, y).y;

    if (g_freshMapMarker == "0") {
        current = kFreshTerritoryColour;
    } else if (ErasesIconSquare()) {
        // The square is painted in the territory's old colour so that the icon's pixels do not
        // stop the flood fill from spreading across them.
        raster::FillRect(g_mapDC, raster::Rect{p.x, p.y, p.x + kIconSide, p.y + kIconSide},
                         current);
    }
    if (g_isGradientPaint) {
        GradientFillTerritory(territory, owner);
    } else {
        // Piece 0 is the territory's main body, filled from the fill start below the paint point.
        // Each piece keeps its own flood area between paints.
        render::TerritoryFillArea(territory, 0).Fill(g_mapDC, p.x, fillY, current, fill);
    }
    // Further pieces come from the map's fill seeds. They are numbered from 1 in seed order, so
    // each one reuses the same kept area on every paint.
    std::size_t piece = 0;
    for (const maps::FillSeed& seed : Seeds()) {
        if (seed.territory == territory) {
            render::TerritoryFillArea(territory, ++piece)
                .Fill(g_mapDC, seed.x, seed.y, current, fill);
        }
    }
    // From here on, the next paint of this territory floods from the colour just laid down.
    current = fill;

    const render::LabelRequest label{p,          fill,  code,      countText, highlight,
                                     stronghold, owner, territory, armies};
    // Drawing the label may ask for an icon, which is then drawn over the label.
    if (const std::optional<render::IconRequest> icon =
            render::DrawTerritoryLabel(g_mapDC, &platform.glyphs, label)) {
        DrawPlayerIcon(platform, icon->code, icon->at.x, icon->at.y);
    }
}

void render::GradientFillTerritory(std::int32_t territory, std::int32_t owner) {
    // Without an outline of three points or more there is no region, and nothing is drawn.
    const raster::Region& region = render::TerritoryRegion(territory);
    if (region.Empty()) return;
    const render::GradientColours colours = render::GradientColoursOf(owner, g_isHighlightOn);
    raster::GradientFillV(g_mapDC, region.Bounds(), colours.top, colours.bottom, &region);
}

void render::DrawPlayerIcon(platform::Platform& platform, std::int32_t code, std::int32_t x,
                            std::int32_t y) {
    const int bitmap = IconBitmap(code);
    if (bitmap == 0) return;
    const raster::Surface* mask = render::ProgramPicture(platform.files, kIconMask);
    const raster::Surface* icon = render::ProgramPicture(platform.files, bitmap);
    // If either the mask or the icon does not read, nothing is drawn.
    if (mask == nullptr || icon == nullptr) return;
    const raster::Rect size{0, 0, icon->Width(), icon->Height()};
    // The mask is ANDed in first to clear the icon's pixels, and the icon is then XORed into them.
    // Both blits use the icon's size.
    raster::Blit(g_mapDC, x, y, *mask, size, raster::RasterOp::kAnd);
    raster::Blit(g_mapDC, x, y, *icon, size, raster::RasterOp::kXor);
}
