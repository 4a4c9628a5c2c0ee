// Map selection: the set-up of the selected map and its reload after a change.
#pragma once

#include <vector>

// The notice shown while a board is rebuilt.
inline constexpr char kSlowCommandNotice[] = "This might take a few seconds...";

// The map flags that were set before a change (built-in maps' and the map file's). The reload
// reads the default map's previous value from g_wasMapSelected, which the caller leaves.
struct PreviousMapFlags {
    std::vector<const bool*> set;

    bool Had(const bool& flag) const;
};

// The current flags, for a caller that keeps them before something may change the map.
PreviousMapFlags CurrentMapFlags();

namespace maps {
// Sets up the tables of the selected map: a map file's (as its parse left them) before every
// built-in map, which decide among themselves by precedence. The next paint loads its picture.
void SetupSelectedMap();
// Sets the selected map up again unless it was selected before (`previous`; the default map's
// previous value is g_wasMapSelected).
void ReloadMapIfChanged(const PreviousMapFlags& previous);
}  // namespace maps
