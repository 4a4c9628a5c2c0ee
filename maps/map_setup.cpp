// The set-ups of the code-built maps.
// Each clears every table to its limit, writes the map, then resets the board.
#include "maps/map_setup.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "core/model/route_table.h"
#include "core/model/session_state.h"
#include "core/rules/board_reset.h"
#include "maps/map_catalogue.h"
#include "maps/map_content.h"
#include "maps/map_texts.h"
#include "maps/place_art.h"

// Territories are numbered from 1 across the runs in order, so the loop keeps in first the number
// of each run's first territory. The code is that continent's word plus the territory's place in
// the run mod 10, padded or cut to 3 characters by resize. Example: runs of 4 and 6 with "N" as
// the second word, territory 7: place 7 - 5 + 1 = 3, code "N3 ". A territory past every run, or
// past the shorter of the two lists, gets " ".
std::string maps::CompassTerritoryCode(const BuiltinMap& map, std::int32_t territory) {
    std::int32_t first = 1;
    for (std::size_t c = 0; c < map.continentRuns.size() && c < map.continentWords.size(); ++c) {
        const std::int32_t members = map.continentRuns[c].members;
        if (territory < first + members) {
            std::string code = map.continentWords[c];
            code += static_cast<char>('0' + (territory - first + 1) % 10);
            code.resize(3, ' ');
            return code;
        }
        first += members;
    }
    return " ";
}

namespace {

// kBlank, and any value the switch does not list, gives a single space, the same code
// ClearMapTables leaves.
std::string CodeOf(const BuiltinMap& map, const TerritoryContent& content, std::int32_t t) {
    switch (map.codes) {
        case TerritoryCodeRule::kOwn:
            return std::string(content.code);
        case TerritoryCodeRule::kCompass:
            return maps::CompassTerritoryCode(map, t);
        case TerritoryCodeRule::kBlank:
            break;
    }
    return " ";
}

void WriteContinents(const BuiltinMap& map) {
    std::int32_t next = 1;
    int c = 1;
    for (const ContinentRun& run : map.continentRuns) {
        ContinentRecord& record = g_continents[c++];
        for (int k = 1; k <= run.members; ++k) record[k] = next++;
        record[kContinentMemberCount] = run.members;
        record[kContinentBonusTimes10] = run.bonus * 10;
        record[kContinentBonus] = run.bonus;
    }
}

void WriteBorders(const CodeMapContent& content) {
    int c = 1;
    for (const BorderRow& row : content.borders) {
        std::copy(row.begin(), row.end(), g_continentBorders[c++].begin() + 1);
    }
}

// Territory t is the t-th content entry, which matches the numbering WriteContinents gives the
// runs; neighbours fill from slot 1.
void WriteTerritories(const BuiltinMap& map, const CodeMapContent& content) {
    std::int32_t t = 1;
    for (const TerritoryContent& territory : content.territories) {
        std::copy(territory.neighbours.begin(), territory.neighbours.end(),
                  g_neighbours[t].begin() + 1);
        g_labelPositions[t] = LabelPosition{territory.x, territory.y};
        g_territoryCodes[t] = CodeOf(map, territory, t);
        ++t;
    }
}

void WriteRoutes(const CodeMapContent& content) {
    int r = 1;
    for (const RouteChain& chain : content.routes) {
        std::copy(chain.begin(), chain.end(), g_routeTable[r].begin() + 1);
        // Set after the copy, so the length slot holds 0 even if the chain reached it.
        g_routeTable[r][kRouteLength] = 0;
        ++r;
    }
}

// A scope in which the parser treats the game as not networked: the network limit is for
// downloaded map files, not for a map built into the program.
class NoNetworkLimit {
  public:
    // The destructor restores the saved kind even when the parse leaves by an exception; copying
    // is deleted so the saved value is restored once.
    NoNetworkLimit() : saved_(g_gameKind) { g_gameKind = 0; }
    ~NoNetworkLimit() { g_gameKind = saved_; }
    NoNetworkLimit(const NoNetworkLimit&) = delete;
    NoNetworkLimit& operator=(const NoNetworkLimit&) = delete;

  private:
    std::int32_t saved_;
};

std::int32_t ParseWithoutNetworkLimit() {
    NoNetworkLimit scope;
    return ParseMapTextBuffer();
}

// A missing or incomplete text answers false before any table or the buffer is cleared. The buffer
// is emptied first because the append only adds lines. Only kAccepted from the parse counts as
// done.
bool SetupFromMapText(const BuiltinMap& map) {
    const BuiltinMapText* text = BuiltinMapTextByName(map.mapText);
    if (text == nullptr || !IsMapTextComplete(*text)) return false;
    maps::ClearMapTables();
    g_mapTextBuffer.clear();
    maps::AppendBuiltinMapText(*text);
    return ParseWithoutNetworkLimit() == map_text_result::kAccepted;
}

// The check comes before clearing, and the writes rely on it to keep every index within its table.
bool SetupFromContent(const BuiltinMap& map) {
    const CodeMapContent& content = ContentOf(map);
    if (!IsContentComplete(content, map)) return false;
    maps::ClearMapTables();
    WriteContinents(map);
    WriteBorders(content);
    WriteTerritories(map, content);
    WriteRoutes(content);
    return true;
}

}  // namespace

// A place content with no territories means the map has no drawing, so the generator's content is
// used.
const CodeMapContent& ContentOf(const BuiltinMap& map) {
    // Maps of real places come from their drawings, the imagined ones from their generator.
    if (const CodeMapContent& place = PlaceMapContent(map); !place.territories.empty())
        return place;
    return GeneratedMapContent(map);
}

// Every count must match the row exactly. Territories and continents may reach their limits, but
// routes must stay strictly below kRouteTableRecords. The runs must add up to the territory count,
// so that WriteContinents numbers exactly territories 1..territories.
bool IsContentComplete(const CodeMapContent& content, const BuiltinMap& map) {
    auto size = [](auto span) { return static_cast<std::int32_t>(span.size()); };
    const std::int32_t runTotal = std::accumulate(
        map.continentRuns.begin(), map.continentRuns.end(), 0,
        [](std::int32_t sum, const ContinentRun& run) { return sum + run.members; });
    const bool runsFit =
        std::all_of(map.continentRuns.begin(), map.continentRuns.end(),
                    [](const ContinentRun& run) { return run.members <= kMaxContinentMembers; });
    return size(content.territories) == map.territories && map.territories <= kMaxTerritories &&
           size(content.borders) == map.continents && size(map.continentRuns) == map.continents &&
           map.continents <= kMaxContinents && runTotal == map.territories && runsFit &&
           size(content.routes) == map.routes && map.routes < kRouteTableRecords;
}

namespace maps {

// Clears each table up to its limit rather than the current map's size, so a smaller map inherits
// nothing from a larger one; index 0 is left alone. The code-built path never writes continent
// names, so they stay empty.
void ClearMapTables() {
    for (int t = 1; t <= kMaxTerritories; ++t) {
        g_territories[t] = TerritoryState{};
        std::fill(g_neighbours[t].begin() + 1, g_neighbours[t].end(), 0);
        g_labelPositions[t] = LabelPosition{};
        g_territoryCodes[t] = " ";
    }
    for (int c = 1; c <= kMaxContinents; ++c) {
        g_continentNames[c].clear();
        std::fill(g_continents[c].begin() + 1, g_continents[c].end(), 0);
        std::fill(g_continentBorders[c].begin() + 1, g_continentBorders[c].end(), 0);
    }
    ClearRouteTable();
}

bool SetupBuiltinMap(const BuiltinMap& map) {
    // An empty mapText means code-built content. The board resets only on success. A failure
    // answers false even after the fallback has set up the default map, and a failure of the
    // default map itself does not recurse.
    const bool done = map.mapText.empty() ? SetupFromContent(map) : SetupFromMapText(map);
    if (!done) {
        // The default map's contents are always complete, so this never comes back here.
        if (map.flag != DefaultMap().flag) FallBackToDefaultMap();
        return false;
    }
    rules::ResetGame();
    return true;
}

// Sizes are set before the set-up, which expects them already set.
void FallBackToDefaultMap() {
    SelectDefaultMap();
    g_isTestCustomMap = false;
    SetBuiltinMapSize();
    SetupBuiltinMap(DefaultMap());
}

}  // namespace maps

namespace {
// Each set-up member sets up the map whose row names it.
bool SetupOwnMap(bool (*setup)()) {
    const BuiltinMap* map = BuiltinMapBySetup(setup);
    return map != nullptr && maps::SetupBuiltinMap(*map);
}
}  // namespace

// Each passes its own address, so the catalogue row holding that set-up pointer decides the map.
// With no such row it answers false without touching any table.
bool maps::SetupMapWorld() {
    return SetupOwnMap(&maps::SetupMapWorld);
}
bool maps::SetupMapEurope() {
    return SetupOwnMap(&maps::SetupMapEurope);
}
bool maps::SetupMapNorthAmerica() {
    return SetupOwnMap(&maps::SetupMapNorthAmerica);
}
bool maps::SetupMapRealWorld() {
    return SetupOwnMap(&maps::SetupMapRealWorld);
}
bool maps::SetupMapJapanKorea() {
    return SetupOwnMap(&maps::SetupMapJapanKorea);
}
bool maps::SetupMapAustralia() {
    return SetupOwnMap(&maps::SetupMapAustralia);
}
bool maps::SetupMapScandinavia() {
    return SetupOwnMap(&maps::SetupMapScandinavia);
}
bool maps::SetupMapWorms() {
    return SetupOwnMap(&maps::SetupMapWorms);
}
bool maps::SetupMapChina() {
    return SetupOwnMap(&maps::SetupMapChina);
}
bool maps::SetupMapGreatBritain() {
    return SetupOwnMap(&maps::SetupMapGreatBritain);
}
bool maps::SetupMapLinesII() {
    return SetupOwnMap(&maps::SetupMapLinesII);
}
bool maps::SetupMapSwamp() {
    return SetupOwnMap(&maps::SetupMapSwamp);
}
bool maps::SetupMapThreeNationsA() {
    return SetupOwnMap(&maps::SetupMapThreeNationsA);
}
bool maps::SetupMapThreeNationsB() {
    return SetupOwnMap(&maps::SetupMapThreeNationsB);
}
bool maps::SetupMapSwampII() {
    return SetupOwnMap(&maps::SetupMapSwampII);
}
