// The board's process-wide tables: map size, territories, continents, players, deck, map identity.
// All tables are 1-based with slot 0 unused and zero-initialised at start.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/model/board_types.h"
#include "core/model/yes_no.h"
#include "platform/raster/surface.h"

// Map size.
extern std::int32_t g_territoryCount;
extern std::int32_t g_continentCount;
// The board's counts clamped to the tables, so that no count a file or message set can lead a
// loop out of them; and whether `t` is one of the board's territories.
inline std::int32_t TerritoriesInPlay() {
    return std::clamp(g_territoryCount, 0, kMaxTerritories);
}
inline std::int32_t ContinentsInPlay() {
    return std::clamp(g_continentCount, 0, kMaxContinents);
}
inline bool IsTerritoryInPlay(std::int32_t t) {
    return t >= 1 && t <= TerritoriesInPlay();
}
// Whether `t` indexes a row of the territory tables, whatever the board's count (queued and
// received records name territories that a smaller board may not have).
inline bool IsTerritorySlot(std::int32_t t) {
    return t >= 1 && t <= kMaxTerritories;
}
// Whether `p` is a player number, an index into the player tables.
inline bool IsPlayer(std::int32_t p) {
    return p >= 1 && p <= kMaxPlayers;
}
extern std::int32_t g_maxContinentSize;
extern std::int32_t g_maxContinentBorder;
extern std::int32_t g_borderTerritoryTotal;
extern std::int32_t g_routeCount;
extern std::int32_t g_mapAuxCount;
// Owned territories that earn one reinforcement army; set with every map.
extern std::int32_t g_reinforcementDivisor;

// Territories.
extern std::array<TerritoryState, kMaxTerritories + 1> g_territories;
extern std::array<TerritoryState, kMaxTerritories + 1> g_displayedTerritories;
extern std::array<NeighbourList, kMaxTerritories + 1> g_neighbours;
extern std::array<LabelPosition, kMaxTerritories + 1> g_labelPositions;
extern std::array<std::string, kMaxTerritories + 1> g_territoryCodes;
extern std::array<std::uint8_t, kMaxTerritories + 1> g_territoryHighlight;  // kYes: highlighted
extern std::array<std::uint8_t, kMaxTerritories + 1> g_territoryPicked;     // kYes: picked
extern std::array<raster::Colour, kMaxTerritories + 1> g_territoryColours;

// Continents.
extern std::array<ContinentRecord, kMaxContinents + 1> g_continents;
extern std::array<ContinentBorderList, kMaxContinents + 1> g_continentBorders;
extern std::array<std::string, kMaxContinents + 1> g_continentNames;

// Players.
extern std::array<PlayerRecord, kMaxPlayers + 1> g_players;
extern std::array<PlayerRecord, kMaxPlayers + 1> g_playerRecordSnapshot;
extern std::array<std::string, kMaxPlayers + 1> g_playerNames;
extern std::int32_t g_playerCount;
extern std::int32_t g_humanPlayerCount;
extern std::int32_t g_computerPlayerCount;
extern std::int32_t g_currentPlayer;

// Card deck.
extern std::int32_t g_deckArtilleryCards;
extern std::int32_t g_deckInfantryCards;
extern std::int32_t g_deckCavalryCards;
extern std::int32_t g_deckWildCards;

// Map identity and appearance: exactly one map flag is set.
extern bool g_isMapWorld;
extern bool g_isMapEurope;
extern bool g_isMapNorthAmerica;
extern bool g_isMapRealWorld;
extern bool g_isMapJapanKorea;
extern bool g_isMapAustralia;
extern bool g_isMapScandinavia;
extern bool g_isMapWorms;
extern bool g_isMapChina;
extern bool g_isMapGreatBritain;
extern bool g_isMapLinesII;
extern bool g_isMapSwamp;
extern bool g_isMapThreeNationsA;
extern bool g_isMapThreeNationsB;
extern bool g_isMapSwampII;
extern bool g_isMapCustom;
extern bool g_isTestCustomMap;
extern bool g_wasMapSelected;
extern bool g_canChangeMap;
extern std::string g_mapName;
extern std::int32_t g_playerPanelX;
extern std::int32_t g_playerPanelY;
extern bool g_customMapHasSmilies;
extern std::int32_t g_suggestedPlayerCount;

// Sets every map flag to 0 (every map command does so before setting its own).
void ClearMapFlags();
// Puts every table and value above back to its value at program start.
void ResetGameState();
