// New Game: the reinforcement notice, the board, the saved game's name, the player's name and the
// start of play.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/clock_rate.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_selection.h"
#include "net/network.h"
#include "platform/clock.h"
#include "platform/dialog_host.h"
#include "platform/window_services.h"
#include "render/painting.h"
#include "render/window_title.h"
#include "setup/high_score_code.h"
#include "setup/new_game.h"
#include "setup/new_game_rules.h"
#include "setup/setup_commands.h"
#include "setup/setup_dialogs.h"
#include "setup/setup_state.h"
#include "shell/settings.h"

namespace new_game {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// The mission "Continents" shows the first continent to conquer before placement begins.
void QueueMissionPreview() {
    // Clamped so that the lookup stays inside the mission table even if the current player is out
    // of range.
    const std::int32_t player = std::clamp(g_currentPlayer, 1, kMaxPlayers);
    // Column 1 holds the first continent in that player's mission orders.
    const std::int32_t continent = g_missionOrders[static_cast<std::size_t>(player)][1];
    QueueContinentBlink(continent, kMissionPreviewMark);
}

}  // namespace

void Sequence::ReinforcementInfo() {
    // A joined machine never shows the notice.
    if (g_gameKind == game_kind::kNetworkJoined) return;
    if (const std::optional<std::string> text = ReinforcementNotice(g_territoryCount))
        setup_.Platform().window.MessageBox(*text, "Reinforcement armies", MessageButtons::Ok,
                                            MessageIcon::Information);
}

void Sequence::DrawBoard() {
    // The passing notice covers the redraw, and the status line is blanked afterwards.
    events::ShowPassingStatus(kSlowCommandNotice);
    events::RedrawBoard();
    events::ShowStatus(" ");
}

void Sequence::CommandsAndName() {
    // New Game, Open and Change Map are all disabled once play is set up. Only single-player,
    // hotseat and demo games get a pending re-enable.
    g_canNewGame = g_canOpen = g_canChangeMap = false;
    // A demo chosen from New Game may be left for a game of one's own at any time, too.
    if (g_gameKind == game_kind::kSinglePlayer || g_gameKind == game_kind::kHotseat ||
        g_gameKind == game_kind::kDemo)
        g_newGameEnablePending = true;
    // The file name comes from the timeStamp_ held by the sequence, which is not the clock at this
    // moment.
    g_savedGamePath = SavedGameFileName(timeStamp_);
}

Next Sequence::PlayerName() {
    // The name is asked for only in single-player and network games, and never on a quick launch.
    const bool asks =
        (g_gameKind == game_kind::kSinglePlayer || IsNetworkGame()) && !g_isQuickLaunch;
    if (!asks) return Next::kGo;
    platform::Platform& platform = setup_.Platform();
    CNaamDlg& dialog = dialogs_.name;
    const std::string marker = high_score::kMarker;
    for (;;) {
        dialog.prompt = kNamePrompt;
        dialog.name = SettingsText(kPlayerNameOffset);
        if (platform.dialogs.RunModal(dialog) != kIdOk) {
            // A cancel by the host of a custom map marks the territories as dealt before
            // restarting.
            if (g_gameKind == game_kind::kNetworkHost && IsCustomSource())
                g_areTerritoriesDealt = true;
            return Reenable(Next::kRestart);
        }
        // Input that starts with the high-score marker is not a name: the rest is described in a
        // message box and the dialog opens again.
        if (dialog.name.compare(0, marker.size(), marker) == 0) {
            const std::string code = dialog.name.substr(marker.size());
            platform.window.MessageBox(high_score::DescribeCode(code), "Marovek",
                                       MessageButtons::Ok, MessageIcon::Information);
            continue;
        }
        const std::optional<std::string> name = AcceptName(dialog.name);
        // A refused name reopens the dialog with the saved default.
        if (!name) continue;
        g_playerNames[1] = *name;
        g_isSavingPlayerName = true;
        shell::SaveSettings(setup_.Platform());
        g_isSavingPlayerName = false;
        return Next::kGo;
    }
}

void Sequence::StartPlay() {
    platform::Platform& platform = setup_.Platform();
    g_isTestCustomMap = false;
    g_isQuickLaunch = false;
    render::DrawPlayersPanel(setup_.Platform());
    platform.window.Invalidate();

    render::UpdateWindowTitle(setup_.Platform().window);
    g_isInitialPlacement = true;
    // The first player is drawn at random, then overridden: high-score and campaign games start
    // with player 1, and the demo with player 2.
    rules::SetCurrentPlayer(DrawFirstPlayer(platform.random, g_playerCount, g_hasNeutralArmy));
    if (g_isHighScoreGame || g_campaignNumber > 0) rules::SetCurrentPlayer(1);
    if (g_gameKind == game_kind::kDemo) rules::SetCurrentPlayer(2);
    // The start, resume and end times all begin at the same moment, with no time played yet.
    g_gameStartTime = g_playResumeTime = g_gameEndTime = platform.clock.Now();
    g_playingSeconds = 0.0;
    g_roundCounter = 1;
    g_isStrongholdChoice = g_areStrongholdsOn;
    // With strongholds, the stronghold choice comes first and initial placement waits.
    g_isInitialPlacement = !g_areStrongholdsOn;
    QueueComputerPlacements();

    const bool fast = g_isVeryFastSpeed || g_isFastestSpeed;
    // The demo sets its timer, starts with player 2 without initial placement, and passes play
    // straight to the next player.
    if (g_gameKind == game_kind::kDemo) {
        game_clock::RearmTimer(setup_.Platform().window,
                               fast ? game_clock::kFastPeriodMs : game_clock::kSlowPeriodMs);
        g_isFastSpeed = true;
        rules::SetCurrentPlayer(2);
        g_isInitialPlacement = false;
        QueueNextPlayerEvent();
        net::NextPlayer(setup_.Net());
        return;
    }
    game_clock::RearmTimer(setup_.Platform().window,
                           fast ? game_clock::kFastPeriodMs : game_clock::kSlowPeriodMs);
    // With strongholds, only the next-player event and the stronghold prompt are queued, so no
    // mission preview or placement prompt is shown yet.
    if (g_areStrongholdsOn) {
        QueueNextPlayerEvent();
        QueueMessage(StrongholdPromptText());
        return;
    }
    // In the Continents mission, the preview is queued before the placement prompt so it blinks
    // first.
    if (g_missionKind == mission_kind::kContinents) QueueMissionPreview();
    g_pendingSound = game_sound::kNextPlayer;
    QueuePlacementPrompt();
}

}  // namespace new_game
