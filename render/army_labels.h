// The army-count label of a territory: its code, its count in a box, and where its icon goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/raster/surface.h"
#include "platform/raster/text.h"

namespace maps {
struct MapArt;
}

namespace render {

struct LabelRequest {
    raster::Point at;     // the paint point
    raster::Colour fill;  // the territory's fill colour
    std::string code;
    std::string count;
    bool highlight = false;
    bool stronghold = false;
    std::int32_t owner = 0;
    std::int32_t territory = 0;
    std::int32_t armies = 0;  // the capped count, which picks the font
};

// A player icon to draw after the label: its code (1..10, or 99 for a hidden owner) and its
// top-left pixel.
struct IconRequest {
    std::int32_t code = 0;
    raster::Point at;
};

// The rooms of a label on the board of screen size 1..3, from its paint point `at`: its code's
// and its count's, each text drawn at its room's corner and its box filling the room. A room
// holds every pixel its text draws in the face the board draws it in, so a box painted again
// wipes what the text before it drew; the map pictures keep every room on its territory (the
// picture rules check them there). `art` (the map's artwork data, or nullptr) may narrow the
// code's room and move the count's.
raster::Rect CodeRoom(const maps::MapArt* art, int size, std::int32_t territory, raster::Point at);
// The count's room stands below the code's, unless `atPoint` (a map file without codes): at the
// label point, where the file's author put it.
raster::Rect CountRoom(const maps::MapArt* art, int size, bool largeFonts, bool atPoint,
                       std::int32_t territory, raster::Point at);

// The font of the label for a capped count.
raster::FontDescription LabelFont(std::int32_t armies);
// The font of the territory's code beside that count.
raster::FontDescription CodeFont(std::int32_t armies);
// The colour of the label's texts.
raster::Colour LabelTextColour(const LabelRequest& label);
// The territory's code is drawn on the board now.
bool IsCodeShown();

// Draws the code and the count on the board (text through `glyphs`; none when it is null) and
// answers the icon to draw, if any.
std::optional<IconRequest> DrawTerritoryLabel(raster::Surface& board, raster::GlyphSource* glyphs,
                                              const LabelRequest& label);

}  // namespace render
