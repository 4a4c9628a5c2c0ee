// ClearGameState: every game variable back to its start value, in the order the game relies on.
#include "ai/ai_state.h"
#include "core/cards/cards.h"
#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "net/messages.h"
#include "net/network.h"
#include "platform/clock.h"
#include "setup/personalities.h"
#include "setup/scores_file.h"
#include "setup/setup_commands.h"
#include "setup/setup_state.h"
#include "shell/settings.h"
#include "shell/storage.h"

namespace {

void ClearGameKindAndFlags() {
    g_hasNeutralArmy = g_isHighScoreGame = g_isInternetGame = false;
    g_chatRoomRequest = g_advancedIpRequest = g_emailIpRequest = false;
    g_showUsersJoinedRequest = g_isUsersJoinedShown = false;
    g_areTerritoriesDealt = false;
    g_isSavingPlayerName = g_isSavingHotseatNames = g_isSavingHostAddress = false;
    g_isPainting = g_isCardsPanelShown = false;
    // g_resolveUnstableOnLoad ends switched on, unlike the other flags here.
    g_resolveUnstableOnLoad = true;
}

void ResetTroopExperienceAndMarks() {
    for (int p = 1; p <= kMaxPlayers; ++p) {
        // Every player's troop experience, and every entry of each snapshot, starts at 100.
        g_troopExperience[p] = 100;
        for (int q = 1; q <= kMaxPlayers; ++q) g_troopExperienceSnapshots[p][q] = 100;
    }
    // A card set starts at 11 armies, and no territory keeps missiles or a highlight.
    g_cardSetArmies = 11;
    for (int t = 1; t <= kMaxTerritories; ++t) {
        g_defenceMissiles[t] = g_attackMissiles[t] = 0;
        g_displayedDefenceMissiles[t] = g_displayedAttackMissiles[t] = 0;
        g_territoryHighlight[t] = kNo;
    }
}

void ResetPlayersAndCampaign() {
    // The default map is selected here; ClearGameState sets it up right after this step.
    SelectDefaultMap();
    g_canChangeMap = true;
    rules::SetCurrentPlayer(0);
    g_lossesShown = 0;
    g_campaignNumber = 0;
    g_campaignLength = 1;
    g_campaignStep = 1;
    g_isCampaignLost = g_isCampaignFinished = false;
    for (int p = 1; p <= kMaxPlayers; ++p) g_avengeTargets[p] = g_unstableMarks[p] = 0;
    g_gameKind = game_kind::kSinglePlayer;
    g_isNormalLevel = true;
    // Personalities come from the stored set. The random mix is on when the settings byte at
    // kRandomMixOffset is nonzero.
    g_personalities = StoredPersonalities();
    g_isRandomMix = g_settings[kRandomMixOffset] != 0;
    SetPlayerStartValues();
    g_mapName.clear();
}

void ClearInputPhases() {
    g_isInitialPlacement = g_isAttackFrom = g_isAttackTo = g_isMoveFrom = g_isMoveTo = false;
    g_isAddForTerritories = g_isAddForContinents = g_isAddForCards = false;
    g_isStrongholdChoice = false;
    g_lastGainedContinent = g_syncContinent = g_retakenMissionContinent = 0;
    g_canTurnInCards = g_hasTurnedInCards = kNo;
    g_isHumanTurnStarted = true;
}

void ResetDeckAndSnapshots() {
    // The whole deck is back in the pile, so no hand holds a card: the cards line must not go
    // on showing the hands of the game that was cleared.
    for (int p = 1; p <= kMaxPlayers; ++p)
        for (int f = player_field::kArtilleryCards; f <= player_field::kWildCards; ++f)
            g_players[p][f] = 0;
    for (int p = 1; p <= kMaxPlayers; ++p) g_playerRecordSnapshot[p] = g_players[p];
    FillDeck();
    // The cards line follows the current player as ResetPlayersAndCampaign left it, so that step
    // must run first.
    g_cardsLinePlayer = g_currentPlayer;
    for (int p = 1; p <= kMaxPlayers; ++p) g_aiLastTargets[p] = {};
}

void ClearOptions() {
    g_areTerritoriesHidden = g_isHidingActive = false;
    g_areStrongholdsOn = g_isTroopExperienceOn = g_areMissilesEnabled = false;
    g_missionKind = mission_kind::kConquerAll;
    g_missionProgress = 1;
    g_isMissionFailed = false;
    g_canSetSlowSpeed = g_canSetFastSpeeds = true;
}

void ClearNetwork() {
    g_isHostWaiting = false;
    g_networkSeat = g_lastNetworkSeat = g_syncTerritory = g_connectedClients = 0;
    g_lastCardTurnIn.fill(0);
    g_syncArmies = g_syncOwner = 0;
    g_syncMarked = false;
    g_publishedGameSlot = 99;
}

}  // namespace

void SetupCommands::ClearGameState() {
    // The chat and joined-players windows of a network game before go with it, and so do its
    // connections.
    network_.CloseNetworkWindows();
    // Sockets 0 to 4 are all closed: the listening socket and every client connection.
    for (int socket = 0; socket <= 4; ++socket) network_.CloseSocket(socket);
    g_isChatWindowShown = g_isChatLinePending = false;
    ClearGameKindAndFlags();
    ResetTroopExperienceAndMarks();
    ResetPlayersAndCampaign();
    maps::SetupSelectedMap();
    ClearInputPhases();
    ResetDeckAndSnapshots();
    EmptyQueues();
    ClearOptions();
    g_statusText = " ";
    g_isAskingArmyCount = false;
    scores::LoadScoresRecord(platform_);
    g_isGreyOutline = g_isFixedPalette = g_isMouseCaptured = false;
    // The fresh-map marker becomes the one-character text "0".
    SetOneCharacterText(g_freshMapMarker, '0');
    g_canSave = g_canSaveAs = false;
    g_hasOpenedFileName = g_hasFileName = false;
    ClearNetwork();
    g_isUserMapLoad = true;
    g_isTestMapPending = g_isMapFileLoaded = g_isTestCustomMap = false;
    // All three times start at the same moment and the play time at zero. The board is redrawn
    // last so it shows the cleared state.
    g_playResumeTime = g_gameStartTime = g_gameEndTime = platform_.clock.Now();
    g_playingSeconds = 0.0;
    events::RedrawBoard();
}
