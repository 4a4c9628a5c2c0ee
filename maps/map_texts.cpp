// The table of the built-in map texts and the appending of their lines.
#include "maps/map_texts.h"
#include "maps/map_catalogue.h"

#include "core/model/map_text.h"
#include "maps/place_texts.h"

namespace {

// clang-format off
const BuiltinMapText kTexts[] = {
    {"MiddleEarth.txt", &maps::AddBuiltinMapTextMiddleEarth, "MiddleEarth", "54 427", "N", 64, 9, 0},
    {"USA.txt", &maps::AddBuiltinMapTextUSA, "USA", "820 260", "N", 46, 8, 0},
    {"Europe2.txt", &maps::AddBuiltinMapTextEurope2, "Europe2", "780 100", "Y", 46, 8, 0},
    {"africa.txt", &maps::AddBuiltinMapTextAfrica, "africa", "750 150", "Y", 35, 5, 0},
    {"AloneInACrowd.txt", &maps::AddBuiltinMapTextAloneInACrowd, "AloneInACrowd", "2 2", "N", 112, 6, 1},
    {"Atlantis2.txt", &maps::AddBuiltinMapTextAtlantis2, "Atlantis2", "777 328", "N", 58, 14, 0},
    {"Atlantis.txt", &maps::AddBuiltinMapTextAtlantis, "Atlantis", "777 328", "N", 58, 14, 0},
    {"Doom.txt", &maps::AddBuiltinMapTextDoom, "Doom", "800 35", "Y", 21, 5, 0},
    {"DragonWarrior.txt", &maps::AddBuiltinMapTextDragonWarrior, "DragonWarrior", "636 373", "N", 101, 11, 0},
    {"e2.txt", &maps::AddBuiltinMapTextE2, "e2", "700 100", "N", 115, 14, 0},
    {"Hex_gone_crazy.txt", &maps::AddBuiltinMapTextHexGoneCrazy, "Hex_gone_crazy", "852 90", "Y", 100, 12, 0},
    {"Ireland.txt", &maps::AddBuiltinMapTextIreland, "Ireland", "2 2", "Y", 32, 5, 0},
    {"Lines.txt", &maps::AddBuiltinMapTextLines, "Lines", "830 40", "N", 80, 13, 0},
    {"Neighbourhood.txt", &maps::AddBuiltinMapTextNeighbourhood, "Neighbourhood", "2 2", "N", 101, 5, 0},
    {"OK83.txt", &maps::AddBuiltinMapTextOK83, "OK83", "600 100", "Y", 83, 10, 0},
    {"Rings.txt", &maps::AddBuiltinMapTextRings, "Rings", "850 27", "Y", 98, 14, 0},
    {"Romania.txt", &maps::AddBuiltinMapTextRomania, "Romania", "792 41", "Y", 41, 7, 0},
    {"coconutz.txt", &maps::AddBuiltinMapTextCoconutz, "coconutz", "15 18", "Y", 93, 10, 0},
    {"JustNeedTwo.txt", &maps::AddBuiltinMapTextJustNeedTwo, "JustNeedTwo", "745 150", "N", 87, 9, 0},
    {"Russia.txt", &maps::AddBuiltinMapTextRussia, "Russia", "10 10", "N", 65, 7, 0},
    {"WorldII.txt", &maps::AddBuiltinMapTextWorldII, "WorldII", "600 360", "N", 57, 8, 0},
    {"ParisByNight.txt", &maps::AddBuiltinMapTextParisByNight, "ParisByNight", "780 100", "N", 21, 3, 0},
    {"France.txt", &maps::AddBuiltinMapTextFrance, "France", "790 50", "N", 88, 21, 0},
    {"107.txt", &maps::AddBuiltinMapText107, "107", "325 405", "N", 107, 18, 0},
    {"", &maps::AddBuiltinMapTextSwampII, "SwampII", "800 10", "N", 200, 25, 0},
};
// clang-format on

// The fixed lines of every text: "[map]" .. "[continents]" around the three header values, and
// the blank line and header before the territory lines.
constexpr int kFixedLines = 12;

// The first match wins. ParisByNight is checked before any table, then drawn texts, then place
// texts. Any other name falls to the generator, which answers for every text.
const MapTextContent& ContentOf(const BuiltinMapText& text) {
    if (text.name == "ParisByNight") return ParisByNightContent();
    if (const MapTextContent* drawn = TextMapContent(text.name)) return *drawn;
    if (const MapTextContent* place = PlaceTextContent(text.name)) return *place;
    return GeneratedMapTextContent(text);
}

void Append(std::string_view line) {
    g_mapTextBuffer.emplace_back(line);
}

// An unknown name appends nothing and answers false.
bool AppendText(std::string_view name) {
    const BuiltinMapText* text = BuiltinMapTextByName(name);
    return text != nullptr && maps::AppendBuiltinMapText(*text);
}

}  // namespace

// The span covers every row of kTexts in table order.
std::span<const BuiltinMapText> BuiltinMapTexts() {
    return kTexts;
}

// An empty file name matches nothing. A row with an empty fileName, such as SwampII's, can
// therefore be reached only by its name and is never served by file name.
const BuiltinMapText* BuiltinMapTextByFileName(std::string_view fileName) {
    if (fileName.empty()) return nullptr;
    for (const BuiltinMapText& text : kTexts)
        if (text.fileName == fileName) return &text;
    return nullptr;
}

// Names compare exactly, case included, and the first row with the name is returned; null when no
// row has it.
const BuiltinMapText* BuiltinMapTextByName(std::string_view name) {
    for (const BuiltinMapText& text : kTexts)
        if (text.name == name) return &text;
    return nullptr;
}

// The 12 fixed lines are the ten header lines, one blank after the continents and "[territories]";
// the extra blanks add to the one already counted. Example: 5 continents, 35 territories and no
// extra blanks give 12 + 5 + 35 + 0 = 52 lines, the count AppendBuiltinMapText appends.
std::int32_t MapTextLineCount(const BuiltinMapText& text) {
    return kFixedLines + text.continents + text.territories + text.extraBlankLines;
}

// A text is complete when its content has exactly as many continent and territory lines as the row
// declares. A shortfall or a surplus of either refuses the text.
bool IsMapTextComplete(const BuiltinMapText& text) {
    const MapTextContent& content = ContentOf(text);
    return static_cast<std::int32_t>(content.continentLines.size()) == text.continents &&
           static_cast<std::int32_t>(content.territoryLines.size()) == text.territories;
}

namespace maps {

// Lines are added to the end of g_mapTextBuffer without clearing it, so the caller empties it
// first when the text must stand alone. An incomplete text answers false before anything is
// appended. The layout is three sections, each a tag, its value and a blank, then "[continents]",
// the continent lines, the blank lines, "[territories]" and the territory lines.
bool AppendBuiltinMapText(const BuiltinMapText& text) {
    if (!IsMapTextComplete(text)) return false;
    const MapTextContent& content = ContentOf(text);
    for (std::string_view line :
         {std::string_view("[map]"), text.name, std::string_view(),
          std::string_view("[player names]"), text.panel, std::string_view(),
          std::string_view("[smilies and codes]"), text.smilies, std::string_view(),
          std::string_view("[continents]")})
        Append(line);
    for (const char* line : content.continentLines) Append(line);
    // The loop runs extraBlankLines + 1 times. One blank always ends the continents, so a row with
    // 1 extra blank line gets two.
    for (int blank = 0; blank <= text.extraBlankLines; ++blank) Append("");
    Append("[territories]");
    for (const char* line : content.territoryLines) Append(line);
    return true;
}

// Looks the text up by file name rather than by name. An unknown or empty file name appends
// nothing and answers false.
bool AppendServedMapText(std::string_view fileName) {
    const BuiltinMapText* text = BuiltinMapTextByFileName(fileName);
    return text != nullptr && AppendBuiltinMapText(*text);
}

}  // namespace maps

// Each wrapper appends its text by name. The names must match the table's name column exactly,
// case included, as in "africa".
bool maps::AddBuiltinMapTextUSA() {
    return AppendText("USA");
}
bool maps::AddBuiltinMapTextEurope2() {
    return AppendText("Europe2");
}
bool maps::AddBuiltinMapTextMiddleEarth() {
    return AppendText("MiddleEarth");
}
bool maps::AddBuiltinMapTextAfrica() {
    return AppendText("africa");
}
bool maps::AddBuiltinMapTextAloneInACrowd() {
    return AppendText("AloneInACrowd");
}
bool maps::AddBuiltinMapTextAtlantis2() {
    return AppendText("Atlantis2");
}
bool maps::AddBuiltinMapTextAtlantis() {
    return AppendText("Atlantis");
}
bool maps::AddBuiltinMapTextDoom() {
    return AppendText("Doom");
}
bool maps::AddBuiltinMapTextDragonWarrior() {
    return AppendText("DragonWarrior");
}
bool maps::AddBuiltinMapTextE2() {
    return AppendText("e2");
}
bool maps::AddBuiltinMapTextHexGoneCrazy() {
    return AppendText("Hex_gone_crazy");
}
bool maps::AddBuiltinMapTextIreland() {
    return AppendText("Ireland");
}
bool maps::AddBuiltinMapTextLines() {
    return AppendText("Lines");
}
bool maps::AddBuiltinMapTextNeighbourhood() {
    return AppendText("Neighbourhood");
}
bool maps::AddBuiltinMapTextOK83() {
    return AppendText("OK83");
}
bool maps::AddBuiltinMapTextRings() {
    return AppendText("Rings");
}
bool maps::AddBuiltinMapTextRomania() {
    return AppendText("Romania");
}
bool maps::AddBuiltinMapTextCoconutz() {
    return AppendText("coconutz");
}
bool maps::AddBuiltinMapTextSwampII() {
    return AppendText("SwampII");
}
bool maps::AddBuiltinMapTextJustNeedTwo() {
    return AppendText("JustNeedTwo");
}
bool maps::AddBuiltinMapTextRussia() {
    return AppendText("Russia");
}
bool maps::AddBuiltinMapTextWorldII() {
    return AppendText("WorldII");
}
bool maps::AddBuiltinMapTextParisByNight() {
    return AppendText("ParisByNight");
}
bool maps::AddBuiltinMapTextFrance() {
    return AppendText("France");
}
bool maps::AddBuiltinMapText107() {
    return AppendText("107");
}
