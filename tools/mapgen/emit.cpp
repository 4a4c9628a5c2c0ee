// Printing and comparing the generated tables.
#include "tools/mapgen/emit.h"

#include <algorithm>
#include <sstream>

#include "maps/map_catalogue.h"
#include "maps/map_texts.h"

namespace mapgen {
namespace {

// The names in the order the printed text table lists them. TextsFile writes one entry per name
// here, and only the single text map among the inputs gets lines; every other name gets empty
// content.
const char* const kTextOrder[] = {
    "USA",      "Europe2",       "MiddleEarth",   "africa",  "AloneInACrowd",  "Atlantis2",
    "Atlantis", "Doom",          "DragonWarrior", "e2",      "Hex_gone_crazy", "Ireland",
    "Lines",    "Neighbourhood", "OK83",          "Rings",   "Romania",        "coconutz",
    "SwampII",  "JustNeedTwo",   "Russia",        "WorldII", "France",         "107"};

// Prints a braced list of a row with its trailing zeros dropped, while always keeping the first
// value. For example, {3, 7, 0, 0} prints "{3, 7}", {0, 0} prints "{0}", and an empty row prints
// "{}".
template <class Row>
std::string List(const Row& row) {
    std::string out = "{";
    int last = static_cast<int>(row.size()) - 1;
    while (last > 0 && row[static_cast<std::size_t>(last)] == 0) --last;
    for (int k = 0; k <= last; ++k)
        out += (k ? ", " : "") + std::to_string(row[static_cast<std::size_t>(k)]);
    return out + "}";
}

// A linear search by table key. It returns null when no map has the key, which lets ContentFile
// skip catalogue maps that are not among the inputs.
const ImaginedMap* ByKey(const std::vector<ImaginedMap>& maps, const std::string& key) {
    for (const ImaginedMap& m : maps)
        if (m.Key() == key) return &m;
    return nullptr;
}

// The maps whose contents the generated tables hold: code-built from their contents.
bool HasContentTables(const ImaginedMap& m) {
    // Text maps carry continent lines, so this test leaves them out of the content tables even
    // when they have territories.
    return !m.territories.empty() && m.continentLines.empty();
}

// The map set up from a built-in map text, if it is among the maps.
const ImaginedMap* TextMap(const std::vector<ImaginedMap>& maps) {
    // Returns only the first map with continent lines, so TextsFile prints lines for at most one
    // text map.
    for (const ImaginedMap& m : maps)
        if (!m.continentLines.empty()) return &m;
    return nullptr;
}

// Names the three arrays after the key: key "X" gives kXTerritories, kXBorders and kXRoutes.
// ContentFile's entry lines refer to these same names, so the two spellings must change together.
void PrintTables(std::ostringstream& out, const ImaginedMap& m) {
    const std::string key = m.Key();
    out << "const TerritoryContent k" << key << "Territories[] = {\n";
    for (const TerritoryContent& t : m.territories)
        out << "    {\"" << t.code << "\", " << t.x << ", " << t.y << ", " << List(t.neighbours)
            << "},\n";
    out << "};\nconst BorderRow k" << key << "Borders[] = {\n";
    for (const BorderRow& row : m.borders) out << "    " << List(row) << ",\n";
    out << "};\nconst RouteChain k" << key << "Routes[] = {\n";
    for (const RouteChain& row : m.routes) out << "    " << List(row) << ",\n";
    out << "};\n\n";
}

// Wraps the line in double quotes and writes its characters as they are, with no escaping.
std::string Quoted(const std::string& line) {
    return "\"" + line + "\"";
}

}  // namespace

// Prints the tables of every map that HasContentTables picks, in input order. It then prints a
// lookup array in catalogue order. Last comes a lookup function that returns kNoContent for any
// map without an entry.
std::string ContentFile(const std::vector<ImaginedMap>& maps) {
    std::ostringstream out;
    out << "// Generated contents of the code-built maps other than World; printed by\n"
           "// `gen_imagined_maps tools/imagined --print-content` from the inputs in "
           "tools/imagined.\n"
           "// Maps without contents here are refused by their set-ups.\n"
           "#include \"maps/map_catalogue.h\"\n#include \"maps/map_content.h\"\n\n"
           "namespace {\n\n// clang-format off\n";
    for (const ImaginedMap& m : maps)
        if (HasContentTables(m)) PrintTables(out, m);
    out << "// clang-format on\n\nstruct GeneratedEntry {\n    std::string_view key;\n"
           "    CodeMapContent content;\n};\n\n"
           "// kGeneratedMapContent: one entry per map made here, by its table key.\n"
           "const GeneratedEntry kGeneratedMapContent[] = {\n";
    // In the catalogue's order.
    for (const BuiltinMap& map : BuiltinMaps()) {
        // An entry is printed only when this key matches an input map that has content tables.
        // That way each entry names arrays already printed above.
        const std::string key = TableKey(map);
        const ImaginedMap* m = ByKey(maps, key);
        if (m != nullptr && HasContentTables(*m))
            out << "    {\"" << key << "\", {k" << key << "Territories, k" << key << "Borders, k"
                << key << "Routes}},\n";
    }
    // The printed lookup compares each entry's key with TableKey of the map asked for. The keys
    // written here must therefore come from that same TableKey.
    out << "};\n\nconst CodeMapContent kNoContent{};\n\n}  // namespace\n\n"
           "const CodeMapContent& GeneratedMapContent(const BuiltinMap& map) {\n"
           "    for (const GeneratedEntry& entry : kGeneratedMapContent)\n"
           "        if (entry.key == TableKey(map)) return entry.content;\n"
           "    return kNoContent;\n}\n";
    return out.str();
}

// Every name in kTextOrder gets an entry, whether or not a text map is among the inputs. Arrays
// are printed only for the one text map.
std::string TextsFile(const std::vector<ImaginedMap>& maps) {
    std::ostringstream out;
    out << "// Generated lines of the built-in map texts other than ParisByNight; printed by\n"
           "// `gen_imagined_maps tools/imagined --print-texts`. A text without lines appends "
           "nothing.\n"
           "#include \"maps/map_texts.h\"\n\nnamespace {\n\n// clang-format off\n";
    const ImaginedMap* textMap = TextMap(maps);
    // The name is empty when no text map is among the inputs. The textMap test in the loop below
    // keeps that empty name from matching anything.
    const std::string textName = textMap ? std::string(textMap->map->mapText) : std::string();
    if (textMap) {
        out << "const char* const k" << textName << "Continents[] = {\n";
        for (const std::string& l : textMap->continentLines) out << "    " << Quoted(l) << ",\n";
        out << "};\nconst char* const k" << textName << "Territories[] = {\n";
        for (const std::string& l : textMap->territoryLines) out << "    " << Quoted(l) << ",\n";
        out << "};\n";
    }
    out << "// clang-format on\n\nstruct GeneratedText {\n    const char* name;\n"
           "    MapTextContent content;\n};\n\n"
           "// kGeneratedMapTextContent: one entry per text, by its \"[map]\" line.\n"
           "const GeneratedText kGeneratedMapTextContent[] = {\n";
    for (const char* name : kTextOrder) {
        // Compares a const char* with a std::string, which compares their contents rather than
        // pointers.
        if (textMap && name == textName)
            out << "    {\"" << name << "\", {k" << name << "Continents, k" << name
                << "Territories}},\n";
        else
            out << "    {\"" << name << "\", {}},\n";
    }
    // The printed lookup matches by the text's name; any name not in the array gets kNoLines.
    out << "};\n\nconst MapTextContent kNoLines{};\n\n}  // namespace\n\n"
           "const MapTextContent& GeneratedMapTextContent(const BuiltinMapText& text) {\n"
           "    for (const GeneratedText& entry : kGeneratedMapTextContent)\n"
           "        if (text.name == entry.name) return entry.content;\n"
           "    return kNoLines;\n}\n";
    return out.str();
}

// Compares the freshly made tables with those compiled into this program, element by element.
bool MatchesCompiledTables(const ImaginedMap& m) {
    if (!m.continentLines.empty()) {
        // For text maps only the two line lists are compared. A text name the catalogue does not
        // know counts as a mismatch.
        const BuiltinMapText* text = BuiltinMapTextByName(m.map->mapText);
        if (text == nullptr) return false;
        const MapTextContent& lines = GeneratedMapTextContent(*text);
        // The four-iterator std::equal also requires equal lengths, so one extra or missing line
        // fails.
        return std::equal(m.continentLines.begin(), m.continentLines.end(),
                          lines.continentLines.begin(), lines.continentLines.end()) &&
               std::equal(m.territoryLines.begin(), m.territoryLines.end(),
                          lines.territoryLines.begin(), lines.territoryLines.end());
    }
    // A map with no compiled entry gets empty content, so any territories it has make the
    // comparison fail.
    const CodeMapContent& compiled = GeneratedMapContent(*m.map);
    auto sameTerritory = [](const TerritoryContent& a, const TerritoryContent& b) {
        return a.code == b.code && a.x == b.x && a.y == b.y && a.neighbours == b.neighbours;
    };
    return std::equal(m.territories.begin(), m.territories.end(), compiled.territories.begin(),
                      compiled.territories.end(), sameTerritory) &&
           std::equal(m.borders.begin(), m.borders.end(), compiled.borders.begin(),
                      compiled.borders.end()) &&
           std::equal(m.routes.begin(), m.routes.end(), compiled.routes.begin(),
                      compiled.routes.end());
}

}  // namespace mapgen
