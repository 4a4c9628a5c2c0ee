// Writing a drawn map text as the map files the game ships.
#include "tools/mapgen/text_map_files.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/map_text.h"
#include "maps/map_texts.h"
#include "tools/picture_file.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

// Builds the text through maps::AppendBuiltinMapText, the same routine that serves it, so the file
// holds exactly those lines. The shared g_mapTextBuffer is cleared before and after, so no lines
// from other callers leak in or out. Each line ends with a newline, the last one included.
std::vector<std::uint8_t> MapFileBytes(const BuiltinMapText& text) {
    g_mapTextBuffer.clear();
    maps::AppendBuiltinMapText(text);
    std::string out;
    for (const std::string& line : g_mapTextBuffer) out += line + "\n";
    g_mapTextBuffer.clear();
    return {out.begin(), out.end()};
}

}  // namespace

bool WriteTextMapFiles(const TextMap& map, const fs::path& folder, bool withText,
                       std::string* error) {
    const std::string base = map.name;
    // The && chain stops at the first write that fails, which leaves that write's `error` and
    // skips the later files. The text file is written only when withText is set.
    return tools::WritePictureFile(folder / (base + ".bmp"), map.drawings[0].picture, error) &&
           tools::WritePictureFile(folder / (base + "_2.bmp"), map.drawings[1].picture, error) &&
           (!withText ||
            tools::WriteFileBytes(folder / (base + ".txt"), MapFileBytes(*map.text), error));
}

}  // namespace mapgen
