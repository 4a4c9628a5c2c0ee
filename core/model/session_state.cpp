// Storage of the session values shared by the game core and its neighbours.
#include "core/model/session_state.h"
#include "core/model/game_state.h"

// Every value here starts value-initialised, so false or 0 and all-zero arrays. ResetSessionState
// puts the values defined above it back to that state, and SetPlayerStartValues then gives a few
// of them their game defaults.
bool g_isDemoRunning{};
std::int32_t g_gameKind{};
bool g_isNormalLevel{};
bool g_isHighScoreGame{};
bool g_hasNeutralArmy{};
bool g_isQuickLaunch{};
bool g_areTerritoriesDealt{};
bool g_isPainting{};
bool g_isCardsPanelShown{};
bool g_showTestMarkers{};
bool g_resolveUnstableOnLoad{};
std::int32_t g_roundCounter{};
// Indexed by player number. SetPlayerStartValues clears slots 1..kMaxPlayers and leaves slot 0 as
// it is, while ResetSessionState clears the whole array.
std::array<std::int32_t, kMaxPlayers + 1> g_turnsPlayed{};
bool g_isGameOver{};
bool g_hasAttackedThisTurn{};
bool g_hasFinishedGame{};
bool g_isGameWithoutWinner{};
std::int32_t g_lossesShown{};
std::int32_t g_cardsLinePlayer{};
// These hold 0, not kYes or kNo, at program start and after ResetSessionState, until
// SetPlayerStartValues writes kYes and kNo into them.
char g_isOneForOneRule{};
char g_isJustOpened{};
char g_isGameFromFile{};
bool g_repaintOnFocus{};
bool g_deferSlowCommands{};
bool g_isPlayingSlowCommand{};
std::int32_t g_campaignNumber{};
std::int32_t g_campaignStep{};
std::int32_t g_campaignLength{};
std::int32_t g_campaignPlayer{};
bool g_isCampaignLost{};
bool g_isCampaignFinished{};
std::array<std::int32_t, kMaxPlayers + 1> g_avengeTargets{};
std::array<std::int32_t, kMaxPlayers + 1> g_unstableMarks{};
std::array<std::int32_t, kMaxPlayers + 1> g_troopExperience{};
// One row per player, each with one column per player. ResetSessionState zeroes each row by
// filling it with an empty array.
std::array<std::array<std::int32_t, kMaxPlayers + 1>, kMaxPlayers + 1> g_troopExperienceSnapshots{};
std::int32_t g_aiMinAttackArmies{};
std::array<std::int32_t, 21> g_aiStrongArmyTerritories{};
std::array<std::int32_t, 21> g_aiMissileLaunchers{};
std::array<std::int32_t, kMaxTerritories + 1> g_defenceMissiles{};
std::array<std::int32_t, kMaxTerritories + 1> g_attackMissiles{};
std::array<std::int32_t, kMaxTerritories + 1> g_displayedDefenceMissiles{};
std::array<std::int32_t, kMaxTerritories + 1> g_displayedAttackMissiles{};
bool g_isInternetGame{};
std::int32_t g_networkSeat{};
std::int32_t g_connectedClients{};
std::int32_t g_publishedGameSlot{};
std::int32_t g_ackPendingCode{};
std::int32_t g_ackTicks{};
std::int32_t g_ackResends{};
std::int32_t g_ackSocket{};
bool g_chatRoomRequest{};
bool g_emailIpRequest{};
bool g_showUsersJoinedRequest{};
bool g_advancedIpRequest{};
bool g_isUsersJoinedShown{};
bool g_isChatWindowShown{};
bool g_isChatLinePending{};

// LastTarget's members default to 0, so fill({}) clears both the victim and the turn of every
// slot.
std::array<LastTarget, kMaxPlayers + 1> g_aiLastTargets{};

// Unlike ResetSessionState, this leaves campaign, network, missile and computer-player memory
// alone. It sets the non-zero game defaults: one human of three players, the one-for-one rule on,
// and computer attacks needing 3 armies.
void SetPlayerStartValues() {
    g_humanPlayerCount = 1;
    g_playerCount = 3;
    g_isOneForOneRule = kYes;
    g_isJustOpened = g_isGameFromFile = kNo;
    // ResetSessionState sets this to 0, so calling this function after a reset is what restores
    // the default of 3.
    g_aiMinAttackArmies = 3;
    for (int p = 1; p <= kMaxPlayers; ++p) g_turnsPlayed[p] = 0;
    g_roundCounter = 0;
    g_isGameOver = g_hasAttackedThisTurn = g_isGameWithoutWinner = false;
}

// Does not touch g_joinedSeatCount or g_networkPort (defined below), nor the player counts that
// SetPlayerStartValues writes.
void ResetSessionState() {
    g_isDemoRunning = false;
    g_gameKind = 0;
    g_isNormalLevel = g_isHighScoreGame = g_hasNeutralArmy = g_isQuickLaunch = false;
    g_areTerritoriesDealt = g_isPainting = g_isCardsPanelShown = false;
    g_showTestMarkers = g_resolveUnstableOnLoad = false;
    g_roundCounter = 0;
    g_turnsPlayed.fill(0);
    g_isGameOver = g_hasAttackedThisTurn = g_hasFinishedGame = g_isGameWithoutWinner = false;
    g_lossesShown = g_cardsLinePlayer = 0;
    g_isOneForOneRule = g_isJustOpened = g_isGameFromFile = 0;
    g_repaintOnFocus = g_deferSlowCommands = false;
    g_isPlayingSlowCommand = false;
    g_campaignNumber = g_campaignStep = g_campaignLength = g_campaignPlayer = 0;
    g_isCampaignLost = g_isCampaignFinished = false;
    g_avengeTargets.fill(0);
    g_unstableMarks.fill(0);
    g_troopExperience.fill(0);
    g_troopExperienceSnapshots.fill({});
    g_aiMinAttackArmies = 0;
    g_aiLastTargets.fill({});
    g_aiStrongArmyTerritories.fill(0);
    g_aiMissileLaunchers.fill(0);
    g_defenceMissiles.fill(0);
    g_attackMissiles.fill(0);
    g_displayedDefenceMissiles.fill(0);
    g_displayedAttackMissiles.fill(0);
    g_isInternetGame = false;
    g_networkSeat = g_connectedClients = g_publishedGameSlot = 0;
    // AwaitAcknowledgement(0, 0) zeroes the pending code, socket, ticks and resends together, so
    // this one call clears all four watchdog values.
    ClearWatchdog();
    g_chatRoomRequest = g_emailIpRequest = g_showUsersJoinedRequest = g_advancedIpRequest = false;
    g_isUsersJoinedShown = g_isChatWindowShown = g_isChatLinePending = false;
}

// Kept apart from ResetSessionState: these two keep their values across a session reset.
std::int32_t g_joinedSeatCount = 0;
std::int32_t g_networkPort = 0;
