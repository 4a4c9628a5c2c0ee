// The map files the program ships beside its data (res/mapfiles): the second place where Load
// Map, campaign files, saved and network games look for a map file the user's folder lacks.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Files;
}

namespace maps {

// The shipped maps by name: the built-in map texts with a file name whose lines exist, each
// shipped as "<name>.txt" (the text the game serves) with "<name>.bmp" and "<name>_2.bmp".
std::vector<std::string_view> ShippedMapNames();
// The files that make up one shipped map, in the order they are copied.
std::span<const std::string_view> ShippedMapSuffixes();
// The folder below the program folder that holds them.
std::string ShippedMapFolder(const std::string& programFolder);

// The map file to read for `path` (a "<name>.txt" wherever the game looks for one: the user's
// files folder, a saved game's record, a campaign's list): `path` itself, unless its folder holds
// none of that map's files and the program ships the map whole, when it is the shipped file (and
// the pictures beside it are read from there too). Nothing is copied: the user's folder holds
// only what the user made or changed, and a map of their own of a shipped name stays theirs.
std::string ShippedMapFallback(const platform::Files& files, const std::string& programFolder,
                               const std::string& path);

}  // namespace maps
