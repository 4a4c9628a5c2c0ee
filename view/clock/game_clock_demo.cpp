// The self-playing demo and the computer players' initial placement queued at a game's start.
#include <cstdio>

#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/deal.h"
#include "core/rules/game_options.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "net/network.h"
#include "platform/window_services.h"
#include "render/painting.h"
#include "view/child_view.h"
#include "view/clock/game_clock.h"

namespace game_clock {

namespace {

// Names for the demo's players, indexed by player number; index 0 is never read, and player 1 gets
// a name of spaces only, matching a demo whose player 1 is nobody.
constexpr const char* kDemoNames[kMaxPlayers + 1] = {"",        "      ", "pc II", "pc III",
                                                     "pc IV",   "pc V",   "pc VI", "pc VII",
                                                     "pc VIII", "pc IX",  "pc X"};

// Blinks the banner: the counter runs 1, 2, 3 with the text shown, and on reaching 4 resets and
// blanks the status, so the text shows for three ticks out of four.
void ShowDemoBanner() {
    ++g_demoBlinkCounter;
    if (g_demoBlinkCounter >= 4) {
        g_demoBlinkCounter = 0;
        events::ShowStatus(" ");
    } else {
        events::ShowStatus(kDemoText);
    }
}

void SetDemoOptions() {
    // Keeps the default map's flag as it was before the demo selects it, so a replayed map command
    // can later restore it.
    g_wasMapSelected = *DefaultMap().flag;
    SelectDefaultMap();
    g_gameKind = game_kind::kDemo;
    // A demo is one map, not a campaign: number 0, length 1, step 1, and no campaign player.
    g_campaignNumber = 0;
    g_campaignLength = 1;
    g_campaignStep = 1;
    g_campaignPlayer = 0;
    g_isCampaignFinished = g_isCampaignLost = false;
    rules::ApplyGameOptions({});
    for (int p = 1; p <= kMaxPlayers; ++p)
        g_playerNames[static_cast<std::size_t>(p)] = kDemoNames[p];
    g_humanPlayerCount = 1;
}

void DrawWholeBoard(CChildView& view) {
    for (int t = 1; t <= g_territoryCount && t <= kMaxTerritories; ++t) {
        g_isHighlightOn = IsYes(g_territoryHighlight[static_cast<std::size_t>(t)]);
        DrawDisplayed(view, t);
    }
}

void SetUpDemo(CChildView& view) {
    platform::WindowServices& window = view.Platform().window;
    window.SetCapture();
    window.SetWaitCursor(false);
    events::ShowStatus(kDemoText);
    g_demoBlinkCounter = 0;
    SetDemoOptions();
    rules::DealTerritories(view.Platform());
    g_isFastSpeed = true;
    DrawWholeBoard(view);
    render::DrawPlayersPanel(view.Platform());
    g_canNewGame = g_canOpen = g_canChangeMap = false;
    // Placement stays on only while the computers' placements are queued; it is turned off again
    // before the next-player event, so play starts straight after the queued placements.
    g_isInitialPlacement = true;
    // Player 2 is the first to act, since the demo's player 1 is nobody.
    rules::SetCurrentPlayer(2);
    g_roundCounter = 1;
    FillDeck();
    QueueComputerPlacements();
    RearmTimer(view.Platform().window, kFastPeriodMs);
    g_isFastSpeed = true;
    rules::SetCurrentPlayer(2);
    g_isInitialPlacement = false;
    QueueNextPlayerEvent();
    net::NextPlayer(view.Net());
}

}  // namespace

// Set-up runs on the first tick that finds the kind not yet a demo; once it sets the kind, later
// ticks only blink the banner until the game end resets the kind.
bool RunDemoStep(CChildView& view) {
    ShowDemoBanner();
    if (g_gameKind == game_kind::kDemo) return false;
    SetUpDemo(view);
    return true;
}

}  // namespace game_clock
