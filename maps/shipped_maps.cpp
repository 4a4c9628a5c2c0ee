// The shipped map files, found where the user's folder lacks them.
#include "maps/shipped_maps.h"

#include "maps/map_texts.h"
#include "platform/files.h"

namespace maps {
namespace {

constexpr std::string_view kSuffixes[] = {".txt", ".bmp", "_2.bmp"};

}  // namespace

std::vector<std::string_view> ShippedMapNames() {
    std::vector<std::string_view> names;
    for (const BuiltinMapText& text : BuiltinMapTexts()) {
        constexpr std::string_view kText = ".txt";
        if (!text.fileName.ends_with(kText) || !IsMapTextComplete(text)) continue;
        names.push_back(text.fileName.substr(0, text.fileName.size() - kText.size()));
    }
    return names;
}

std::span<const std::string_view> ShippedMapSuffixes() {
    return kSuffixes;
}

std::string ShippedMapFolder(const std::string& programFolder) {
    return platform::JoinPath(programFolder, "res/mapfiles");
}

std::string ShippedMapFallback(const platform::Files& files, const std::string& programFolder,
                               const std::string& path) {
    constexpr std::string_view kText = ".txt";
    if (programFolder.empty() || !path.ends_with(kText) || files.Exists(path)) return path;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1,
                                         path.size() - kText.size() - (slash + 1));
    if (name.empty()) return path;
    const std::string shipped = ShippedMapFolder(programFolder);
    for (std::string_view suffix : kSuffixes) {
        // A map the user keeps any file of (their own of that name, or one they changed) is
        // theirs, even where its text is missing.
        if (files.Exists(platform::JoinPath(folder, name + std::string(suffix)))) return path;
        // A map not drawn whole in this build is not shipped.
        if (!files.Exists(platform::JoinPath(shipped, name + std::string(suffix)))) return path;
    }
    return platform::JoinPath(shipped, name + std::string(kText));
}

}  // namespace maps
