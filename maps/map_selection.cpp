// The set-up of the selected map and the reload after a change.
#include "maps/map_selection.h"

#include <algorithm>
#include <cstddef>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/board_reset.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_setup.h"

namespace {

// Builds the tables of the selected map; false when no map is selected. A map file comes before
// every built-in map, which decide among themselves by precedence. A built-in map whose contents
// are missing leaves the default map wholly set up instead (its own set-up sees to that).
bool SetupFirstSelected() {
    if (g_isMapCustom) {
        ClearMapFlags();
        g_isMapCustom = true;
        maps::SetBuiltinMapSize();
        rules::ResetGame();  // on the tables the map file's parse left
        return true;
    }
    const BuiltinMap* map = SelectedBuiltinMap();
    if (map == nullptr) return false;
    // Sizes and tables must come from the same map, whatever other flag was left set.
    ClearMapFlags();
    *map->flag = true;
    maps::SetBuiltinMapSize();
    map->setup();
    return true;
}

}  // namespace

bool PreviousMapFlags::Had(const bool& flag) const {
    return std::find(set.begin(), set.end(), &flag) != set.end();
}

PreviousMapFlags CurrentMapFlags() {
    PreviousMapFlags flags;
    if (g_isMapCustom) flags.set.push_back(&g_isMapCustom);
    for (const BuiltinMap& map : BuiltinMaps())
        if (*map.flag) flags.set.push_back(map.flag);
    return flags;
}

void maps::SetupSelectedMap() {
    if (!SetupFirstSelected()) return;
    // The next paint loads the new map's picture and rebuilds the board from it.
    g_mapBitmap = raster::SharedSurface{};
    SetOneCharacterText(g_freshMapMarker, '0');
}

void maps::ReloadMapIfChanged(const PreviousMapFlags& previous) {
    // The map selected now is compared with its previous value; the default map's previous
    // value is g_wasMapSelected.
    const BuiltinMap* map = SelectedBuiltinMap();
    const bool* flag = g_isMapCustom ? &g_isMapCustom : map != nullptr ? map->flag : nullptr;
    if (flag == nullptr) return;
    const bool was = flag == DefaultMap().flag ? g_wasMapSelected : previous.Had(*flag);
    if (!was) SetupSelectedMap();
}
