// Questions over the catalogue's rows: lookups, the selected map, orders, campaigns' maps, and
// the sizes and continent names a selected map sets.
#include <algorithm>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "maps/map_catalogue.h"

#include <functional>
#include "core/model/map_text.h"

namespace {

// Returns the first row, in table order, that the predicate accepts. When several rows match, the
// earliest one wins.
template <class Pred>
const BuiltinMap* FindMap(Pred pred) {
    for (const BuiltinMap& map : BuiltinMaps())
        if (pred(map)) return &map;
    return nullptr;
}

}  // namespace

// The flags are cleared first, so no other set flag can outrank the default's flag in
// SelectedBuiltinMap's precedence choice.
void SelectDefaultMap() {
    ClearMapFlags();
    *DefaultMap().flag = true;
}

// Gives 0 for a map without continent runs. For runs with 6 and 9 members, the answer is 9.
std::int32_t MaxContinentSize(const BuiltinMap& map) {
    std::int32_t most = 0;
    for (const ContinentRun& run : map.continentRuns) most = std::max(most, run.members);
    return most;
}

std::int32_t MaxContinentBorder(const BuiltinMap& map) {
    std::int32_t most = 0;
    for (const ContinentRun& run : map.continentRuns) most = std::max(most, run.borderLength);
    return most;
}

// The sum of the border lengths: runs with borders of 3 and 5 give 8.
std::int32_t BorderTerritoryTotal(const BuiltinMap& map) {
    std::int32_t total = 0;
    for (const ContinentRun& run : map.continentRuns) total += run.borderLength;
    return total;
}

const BuiltinMap* BuiltinMapByFlag(const bool* flag) {
    return FindMap([flag](const BuiltinMap& m) { return m.flag == flag; });
}

const BuiltinMap* BuiltinMapByMenuId(int menuId) {
    // Rows without a menu entry hold 0, so without this check, 0 would match the first of them.
    if (menuId == 0) return nullptr;
    return FindMap([menuId](const BuiltinMap& m) { return m.menuId == menuId; });
}

const BuiltinMap* BuiltinMapByCode(std::string_view code) {
    return FindMap([code](const BuiltinMap& m) { return m.code == code; });
}

const BuiltinMap* BuiltinMapBySetup(bool (*setup)()) {
    // Rows without a set-up hold nullptr, so without this check, nullptr would match the first of
    // them.
    if (setup == nullptr) return nullptr;
    return FindMap([setup](const BuiltinMap& m) { return m.setup == setup; });
}

const BuiltinMap* BuiltinMapByFreewareNumber(std::int32_t number) {
    // Rows without a freeware score hold 0, so without this check, 0 would match the first of
    // them.
    if (number == 0) return nullptr;
    return FindMap([number](const BuiltinMap& m) { return m.freeware.number == number; });
}

// Gives nullptr while a map file is current. Otherwise it picks the lowest precedence among the
// set flags: flags set on rows with precedence 2 and 1 give the row with 1. With equal precedence,
// the strict `<` keeps the earlier row.
const BuiltinMap* SelectedBuiltinMap() {
    if (g_isMapCustom) return nullptr;
    const BuiltinMap* selected = nullptr;
    for (const BuiltinMap& map : BuiltinMaps())
        if (*map.flag && (selected == nullptr || map.precedence < selected->precedence))
            selected = &map;
    return selected;
}

std::vector<const BuiltinMap*> MapMenuOrder() {
    std::vector<const BuiltinMap*> entries;
    for (const BuiltinMap& map : BuiltinMaps())
        if (map.menuId != 0) entries.push_back(&map);
    // A stable sort, so maps with the same territory count keep their table order.
    std::stable_sort(entries.begin(), entries.end(), [](const BuiltinMap* a, const BuiltinMap* b) {
        return a->territories < b->territories;
    });
    return entries;
}

// Walks from the most territories down and tests ownership of each map's last territory number.
// For example, a 42-territory map is chosen when territory 42 is owned and no larger menu map's
// last territory is.
const BuiltinMap& BuiltinMapOfBoard(const std::function<bool(std::int32_t)>& owned) {
    const std::vector<const BuiltinMap*> entries = MapMenuOrder();
    for (auto map = entries.rbegin(); map != entries.rend(); ++map)
        if (owned((*map)->territories)) return **map;
    return DefaultMap();
}

std::vector<const BuiltinMap*> MapsDrawnBy(MapSource source) {
    std::vector<const BuiltinMap*> maps;
    for (const BuiltinMap& map : BuiltinMaps())
        if (map.source == source) maps.push_back(&map);
    return maps;
}

std::string TableKey(const BuiltinMap& map) {
    std::string key;
    for (const char c : map.name)
        if (c != ' ') key += c;
    return key;
}

bool FitsNetworkGame(const BuiltinMap& map) {
    return map.territories <= kNetworkMaxTerritories && map.continents <= kNetworkMaxContinents;
}

bool NamesFromMapText(const BuiltinMap& map) {
    return map.continentNames.empty();
}

const FreewareScore* FreewareScoreOf(const BuiltinMap* map, std::int32_t players) {
    // Gives nullptr without a map, for number 0, and above kFreewareMaxPlayers: a 6-player game
    // gets nullptr.
    if (map == nullptr || map->freeware.number == 0 || players > kFreewareMaxPlayers)
        return nullptr;
    return &map->freeware;
}

bool PlaysWorldRules() {
    const BuiltinMap* map = SelectedBuiltinMap();
    return map != nullptr && map->worldRules;
}

std::vector<const BuiltinMap*> CampaignMaps(int campaign) {
    std::vector<const BuiltinMap*> maps;
    // A number without a title gets no maps, even if some rows name it.
    if (CampaignTitle(campaign).empty()) return maps;
    for (const BuiltinMap& map : BuiltinMaps())
        if (map.campaign == campaign) maps.push_back(&map);
    // std::sort is not stable. The order relies on each map of a campaign having its own step.
    std::sort(maps.begin(), maps.end(), [](const BuiltinMap* a, const BuiltinMap* b) {
        return a->campaignStep < b->campaignStep;
    });
    return maps;
}

std::string CampaignScoreTitle(int campaign) {
    constexpr std::size_t kScoreTitleLength = 14;
    std::string title(CampaignTitle(campaign));
    // Pads a shorter title with spaces and cuts a longer one, to 14 characters in both cases.
    if (!title.empty()) title.resize(kScoreTitleLength, ' ');
    return title;
}

namespace maps {

void SetBuiltinMapSize() {
    // A map file keeps the counts its parse left; only the divisor follows them.
    if (const BuiltinMap* map = SelectedBuiltinMap()) {
        g_territoryCount = map->territories;
        g_continentCount = map->continents;
        g_maxContinentSize = MaxContinentSize(*map);
        g_maxContinentBorder = MaxContinentBorder(*map);
        g_borderTerritoryTotal = BorderTerritoryTotal(*map);
        g_routeCount = map->routes;
        g_mapAuxCount = 0;
    }
    // Follows whatever count is now current: 130 territories give 5.
    g_reinforcementDivisor = ReinforcementDivisorFor(g_territoryCount);
    // The new map's outlines are made at the next rebuild.
    g_isBoardRebuildPending = true;
}

void SetContinentNames() {
    // Map files and maps built from a map text keep the names of their text.
    if (g_isMapCustom || g_isTestCustomMap) return;
    const BuiltinMap* map = SelectedBuiltinMap();
    if (map == nullptr) return;
    // Names are stored from index 1, so index 0 is left untouched. Names beyond kMaxContinents are
    // dropped.
    int c = 1;
    for (const char* name : map->continentNames)
        if (c <= kMaxContinents) g_continentNames[c++] = name;
}

}  // namespace maps
