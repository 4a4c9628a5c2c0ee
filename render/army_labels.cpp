// Army-count labels: the code, the count with its box, and the icon's place, by map and size.
#include "render/army_labels.h"

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "platform/raster/fill.h"
#include "platform/raster/text_draw.h"
#include "render/board_rules.h"
#include "render/map_art.h"

namespace render {
namespace {

constexpr raster::Colour kFlatLabelColour = 0x400000;
constexpr raster::Colour kGradientLabelColour = 0xF5F5FF;

struct BoxSize {
    int width, height;
};

// The boxes by screen size 1..3, and the row of the text above them that the rooms add.
constexpr BoxSize kCodeBoxes[3] = {{11, 6}, {17, 8}, {19, 10}};
constexpr BoxSize kCountBoxes[3] = {{8, 6}, {11, 8}, {13, 10}};

int SizeIndex(int size) {
    return size == screen_size::kLarge ? 2 : size == screen_size::kMedium ? 1 : 0;
}

raster::Rect Room(raster::Point at, BoxSize box) {
    return raster::Rect{at.x, at.y, at.x + box.width, at.y + box.height + 1};
}

void Text(raster::Surface& board, raster::GlyphSource* glyphs, raster::Point at,
          const std::string& text, const raster::FontDescription& font, raster::Colour colour) {
    if (glyphs != nullptr) raster::DrawText(board, at.x, at.y, text, font, colour, *glyphs);
}

// Moves a point by the territory's row of an offset table, if it has one.
raster::Point Offset(raster::Point at, const maps::ArtOffset* row, bool largeFonts) {
    if (row == nullptr) return at;
    if (row->absolute) return raster::Point{row->dx, row->dy};
    return raster::Point{at.x + row->dx, at.y + (largeFonts ? row->dyLargeFonts : row->dy)};
}

const maps::ArtOffset* IconRow(std::int32_t territory) {
    const maps::MapArt* art = CurrentMapArt();
    if (art == nullptr) return nullptr;
    return maps::FindOffset(art->iconOffsets, g_screenSize, territory);
}

const maps::ArtOffset* CountRow(const maps::MapArt* art, int size, std::int32_t territory) {
    return art != nullptr ? maps::FindOffset(art->countOffsets, size, territory) : nullptr;
}

// A map file's author puts the label point where the count goes. The built-in maps' artwork
// keeps room for a code at the point and the count below it, whether the map shows codes or
// not: a count at the point itself would stand on the territory's upper border.
bool CountAtPoint() {
    return !HasCodeLayout() && IsMapFile();
}

}  // namespace

raster::Rect CodeRoom(const maps::MapArt* art, int size, std::int32_t territory, raster::Point at) {
    BoxSize box = kCodeBoxes[SizeIndex(size)];
    if (art != nullptr) {
        for (const maps::CodeBoxSize& row : art->narrowCodeBoxes)
            if (row.size == size && row.territory == territory) box = {row.width, row.height};
    }
    return Room(at, box);
}

raster::Rect CountRoom(const maps::MapArt* art, int size, bool largeFonts, bool atPoint,
                       std::int32_t territory, raster::Point at) {
    raster::Point corner = Offset(at, CountRow(art, size, territory), largeFonts);
    if (!atPoint) corner.y += size == screen_size::kSmall ? 11 : largeFonts ? 14 : 15;
    return Room(corner, kCountBoxes[SizeIndex(size)]);
}

raster::FontDescription LabelFont(std::int32_t armies) {
    // The Small board's rooms, and three figures in any count's room, hold the smallest face
    // only: the larger ones would run over the room's edge, onto a neighbour or the sea, and
    // leave pixels there that the next count's box does not wipe.
    if (g_screenSize == screen_size::kSmall || armies > 99) return g_fontSerif6;
    if (g_isSafeMode) return g_fontTerminal8;
    // The Large board is the largest: its counts fill their rooms instead of standing in the
    // smallest face of all.
    if (g_screenSize == screen_size::kLarge) return g_fontTerminal10;
    return g_isLargeFonts ? g_fontTerminal10 : g_fontSerif6;
}

raster::FontDescription CodeFont(std::int32_t armies) {
    // Three letters of the count's face at Large would run past the narrowest code rooms, and
    // two of it with large fonts at Medium hang below theirs.
    if (g_screenSize == screen_size::kLarge ||
        (g_screenSize == screen_size::kMedium && g_isLargeFonts))
        return g_fontTerminal8;
    return LabelFont(armies);
}

raster::Colour LabelTextColour(const LabelRequest& label) {
    if (!label.stronghold || label.highlight) {
        return g_isGradientPaint ? kGradientLabelColour : kFlatLabelColour;
    }
    if (IsHiddenOwner(label.owner)) return kFlatLabelColour;
    if (!g_isGradientPaint) return PlayerHighlightColour(label.owner);
    return (label.owner == 2 || label.owner == 7) ? 0x00A0FF : 0x0000FF;
}

bool IsCodeShown() {
    if (!HasCodeLayout() || g_isSafeMode) return false;
    const bool iconsTakeItsPlace =
        g_isSmiliesOn &&
        (g_screenSize == screen_size::kMedium || g_screenSize == screen_size::kLarge) &&
        g_screenWidth > 800;
    return !iconsTakeItsPlace || KeepsCodesWithoutIconRoom();
}

std::optional<IconRequest> DrawTerritoryLabel(raster::Surface& board, raster::GlyphSource* glyphs,
                                              const LabelRequest& label) {
    const bool gradient = g_isGradientPaint;
    const bool hidden = IsHiddenOwner(label.owner);
    const raster::FontDescription font = LabelFont(label.armies);
    const maps::MapArt* art = CurrentMapArt();
    raster::Colour text = LabelTextColour(label);
    raster::Colour box = label.fill;

    if (IsCodeShown()) {
        const std::string code = g_isLargeFonts ? label.code.substr(0, 2) : label.code;
        const raster::Rect room = CodeRoom(art, g_screenSize, label.territory, label.at);
        if (!gradient) raster::FillRect(board, room, box);
        Text(board, glyphs, {room.left, room.top}, code, CodeFont(label.armies), text);
    }
    if (hidden) box = text = kHiddenColour;  // the count melts into the territory

    if (!(gradient && hidden)) {
        const raster::Rect room =
            CountRoom(art, g_screenSize, g_isLargeFonts, CountAtPoint(), label.territory, label.at);
        if (!gradient) raster::FillRect(board, room, box);
        Text(board, glyphs, {room.left, room.top}, label.count, font, text);
    }

    raster::Point p =
        Offset(label.at, CountRow(art, g_screenSize, label.territory), g_isLargeFonts);
    p = Offset(p, IconRow(label.territory), g_isLargeFonts);
    if (!AreTerritoryIconsShown()) return std::nullopt;
    if (hidden) return IconRequest{99, p};
    if (IsPlayer(label.owner)) return IconRequest{label.owner, p};
    return std::nullopt;  // no icon exists for continent colouring
}

}  // namespace render
