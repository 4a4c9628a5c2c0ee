// The end of a game, or the start of the next map of a campaign.
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/deal.h"
#include "core/rules/turn_order.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/campaign_loader.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "net/messages.h"
#include "net/network.h"
#include "platform/window_services.h"
#include "render/painting.h"
#include "render/window_title.h"
#include "setup/scores_file.h"
#include "view/child_view.h"
#include "view/clock/game_clock.h"

namespace game_clock {

namespace {

bool IsDemo() {
    return g_gameKind == game_kind::kDemo;
}

bool AnyMapSelected() {
    return g_isMapCustom || SelectedBuiltinMap() != nullptr;
}

// A campaign of the player's own whose next map file does not load goes on as a single game on
// the default map.
void LoadOwnCampaignMap(CChildView& view) {
    // The map-file flags are cleared so the load starts from no custom map; the user-load flag is
    // off only for the call and set back right after it.
    g_isMapCustom = false;
    g_isUserMapLoad = false;
    maps::OnLoadMap(view.Platform());
    g_isUserMapLoad = true;
    // Nothing selected and no file loaded means the load failed, which drops back to the default
    // map as a single game.
    if (AnyMapSelected() || g_isMapFileLoaded) return;
    SelectDefaultMap();
    g_isTestCustomMap = false;
    g_campaignNumber = 0;
    g_campaignLength = 1;
    maps::SetBuiltinMapSize();
}

void DrawBoardByMarks(CChildView& view) {
    for (int t = 1; t <= g_territoryCount && t <= kMaxTerritories; ++t) {
        g_isHighlightOn = IsYes(g_territoryHighlight[static_cast<std::size_t>(t)]);
        DrawDisplayed(view, t);
    }
}

// Every player's experience and every snapshot entry start at 100; with troop experience on and a
// valid campaign player, that player's losses are copied to every other player.
void ResetTroopExperience() {
    for (int p = 1; p <= kMaxPlayers; ++p) {
        g_troopExperience[static_cast<std::size_t>(p)] = 100;
        for (int q = 1; q <= kMaxPlayers; ++q)
            g_troopExperienceSnapshots[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] =
                100;
    }
    if (!g_isTroopExperienceOn || !IsPlayer(g_campaignPlayer)) return;
    const std::int32_t losses =
        g_players[static_cast<std::size_t>(g_campaignPlayer)][player_field::kLosses];
    for (int p = 1; p <= kMaxPlayers; ++p)
        if (p != g_campaignPlayer)
            g_players[static_cast<std::size_t>(p)][player_field::kLosses] = losses;
}

void QueueMissionPreview() {
    // The preview shows the first continent in player 1's mission order.
    const std::int32_t continent = g_missionOrders[1][1];
    QueueContinentBlink(continent, kMissionPreviewMark);
}

// Three paths: a demo hands the turn straight to player 2; strongholds queue the next-player event
// and then the stronghold prompt; otherwise the next-player sound is set and the placement prompt
// is queued.
void QueueFirstPlacement(CChildView& view, bool localSide) {
    if (localSide && (!g_areStrongholdsOn || IsDemo()) &&
        g_missionKind == mission_kind::kContinents)
        QueueMissionPreview();
    if (IsDemo()) {
        g_isFastSpeed = true;
        rules::SetCurrentPlayer(2);
        g_isInitialPlacement = false;
        QueueNextPlayerEvent();
        net::NextPlayer(view.Net());
        return;
    }
    if (g_areStrongholdsOn) {
        QueueNextPlayerEvent();
        QueueMessage(StrongholdPromptText());
        return;
    }
    g_pendingSound = game_sound::kNextPlayer;
    QueuePlacementPrompt();
}

void StartNextCampaignMap(CChildView& view, bool localSide) {
    // Game over is cleared and the queues emptied first, so records left from the previous map do
    // not play on the new one.
    g_isGameOver = false;
    EmptyQueues();
    g_lastGainedContinent = 0;
    if (g_campaignNumber == kOwnCampaign) LoadOwnCampaignMap(view);
    maps::SetupSelectedMap();
    if (IsDemo() && !localSide) --g_playerCount;
    rules::DealTerritories(view.Platform());
    if (localSide) g_missionProgress = 1;
    DrawBoardByMarks(view);
    ResetTroopExperience();
    render::DrawPlayersPanel(view.Platform());
    render::UpdateWindowTitle(view.Platform().window);
    view.Platform().window.Invalidate();
    // A computer-side demo starts with player 2, since its player 1 is nobody; otherwise player 1
    // starts.
    rules::SetCurrentPlayer(IsDemo() && !localSide ? 2 : 1);
    g_roundCounter = 1;
    (g_areStrongholdsOn ? g_isStrongholdChoice : g_isInitialPlacement) = true;
    g_canSave = g_canSaveAs = false;
    // Only the computer side queues computer placements; the local side's records are queued by
    // the first-placement step.
    if (!localSide) QueueComputerPlacements();
    QueueFirstPlacement(view, localSide);
}

void ShowFinalBoard(CChildView& view, bool localSide) {
    // Hiding is switched off while the final board is drawn, and back on at the end, so every
    // territory is drawn as it stands.
    if (g_areTerritoriesHidden) g_isHidingActive = false;
    const bool highlighted = !g_isMissionFailed;
    // A failed mission seen from the local side leaves the board as it is; otherwise every
    // territory is redrawn with the highlight on for a success and off for a failure.
    if (highlighted || !localSide) {
        g_isHighlightOn = highlighted;
        for (int t = 1; t <= g_territoryCount && t <= kMaxTerritories; ++t) {
            g_territoryHighlight[static_cast<std::size_t>(t)] = YesNo(highlighted);
            DrawDisplayed(view, t);
        }
    }
    // A player left with no territories ends with experience 0.
    for (int p = 1; p <= kMaxPlayers; ++p)
        if (g_players[static_cast<std::size_t>(p)][player_field::kTerritories] == 0)
            g_troopExperience[static_cast<std::size_t>(p)] = 0;
    render::DrawPlayersPanel(view.Platform());
    view.Platform().window.Invalidate();
    ClearBusy();
    if (g_areTerritoriesHidden) g_isHidingActive = true;
}

std::string MissionContinentName(std::int32_t player) {
    // An empty name when the player, the progress or the continent found is out of range.
    if (!IsPlayer(player) || g_missionProgress < 0 || g_missionProgress > kMaxContinents) return {};
    const std::int32_t continent = g_missionOrders[static_cast<std::size_t>(player)]
                                                  [static_cast<std::size_t>(g_missionProgress)];
    if (continent < 1 || continent > kMaxContinents) return {};
    return g_continentNames[static_cast<std::size_t>(continent)];
}

void ShowMissionResult(CChildView& view, bool localSide) {
    const char* failed = g_isCampaignLost ? "Campaign Mission Failed" : "Mission Failed";
    platform::WindowServices& window = view.Platform().window;
    // The mission text kind becomes 2 on each failure shown and 1 on a completion; a conquer-all
    // mission shows no completion window.
    if (g_isMissionFailed && g_missionKind == mission_kind::kContinents) {
        maps::SetContinentNames();
        const std::string name = MissionContinentName(localSide ? g_currentPlayer : 1);
        window.MessageBox("Conquer  " + name, failed, platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
        g_missionTextKind = 2;
    } else if (g_isMissionFailed && g_missionKind == mission_kind::kHoldContinents && !localSide) {
        g_missionTextKind = 2;
        window.MessageBox(failed, failed, platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    } else if (localSide && !g_isMissionFailed && g_missionKind != mission_kind::kConquerAll) {
        g_missionTextKind = 1;
        view.Game().ShowMissionDialog(g_isCampaignFinished ? "Campaign Mission Completed"
                                                           : "Mission Completed");
    }
}

void EndTheGame(CChildView& view, bool localSide) {
    scores::LoadScoresRecord(view.Platform());
    // The victory sound plays only when there is a winner and neither the campaign nor the mission
    // failed.
    if (!g_isCampaignLost && !g_isGameWithoutWinner && !g_isMissionFailed)
        view.PlayGameSound(game_sound::kVictory);
    SetBusy();
    ShowFinalBoard(view, localSide);
    ShowMissionResult(view, localSide);
    if (IsDemo()) {
        for (int t = 1; t <= kMaxTerritories; ++t)
            g_territoryHighlight[static_cast<std::size_t>(t)] = kNo;
        if (g_isDemoRunning) {
            // The start-up demo's next tick sets it up again with a new deal.
            g_gameKind = game_kind::kSinglePlayer;
            g_isGameOver = false;
            return;
        }
        // A demo chosen from New Game does not start again: it ends as a finished game, from
        // which the player starts, opens or picks the next one. Its board stays a demo's, whose
        // player 1 is nobody: as a single player's game it would show nobody as a player.
        g_hasFinishedGame = true;
        g_canNewGame = g_canOpen = g_canChangeMap = true;
        return;
    }
    // The local side sends the win from its seat; otherwise a host sends the board to all, and a
    // joined seat sends only when the win came in its own turn.
    if (localSide)
        net::SendBoardFromSeat(view.Net(), net_code::kGameWon, net_code::kJoinedGameWon);
    else if (g_networkSeat == network_seat::kHost)
        net::SendBoardToAll(view.Net(), net_code::kGameWon);
    else if (g_networkSeat >= network_seat::kFirstJoined && g_currentPlayer == g_networkSeat)
        // Won in this seat's own turn: the host tells the others.
        net::SendBoard(view.Net(), net_code::kJoinedGameWon, 1);
    // An offline game just becomes finished; a networked one offers the next game.
    if (g_networkSeat == network_seat::kNone) {
        g_hasFinishedGame = true;
        g_canNewGame = true;
    } else {
        net::OfferNextGame();
    }
}

}  // namespace

void PlayGameEnd(CChildView& view, bool localSide) {
    // A local loss ends a campaign at once. For a campaign still running, step 1 records the
    // current player as the campaign player (current player 3 makes it 3); if the advance leaves
    // it unfinished the next map starts, else the number is cleared and the game ends.
    if (localSide && g_isCampaignLost) g_campaignNumber = 0;
    if (!g_isCampaignLost && g_campaignNumber >= 1) {
        if (g_campaignStep == 1) g_campaignPlayer = g_currentPlayer;
        maps::AdvanceCampaign();
        if (!g_isCampaignFinished) {
            StartNextCampaignMap(view, localSide);
            return;
        }
        g_campaignNumber = 0;
    }
    EndTheGame(view, localSide);
}

}  // namespace game_clock
