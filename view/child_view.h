// The game view: the board, every game command and click, on top of the game library. It holds
// no game fields (the game's state is process-wide); it holds this machine's network side, the
// set-up commands with their windows, its own windows, the presenter of the game's events and the
// platform it reaches out through. Its member functions are defined in view/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/commands/command_ui.h"
#include "net/host_relay.h"
#include "net/network.h"
#include "platform/platform.h"
#include "platform/raster/surface.h"
#include "setup/scores_file.h"
#include "setup/setup_commands.h"
#include "view/presenter.h"

namespace render {
class TraceProgress;
}

// The card windows the view holds (view/cards/card_windows.h); deleted through the function so that
// this header needs only their name.
struct CardWindows;
void DestroyCardWindows(CardWindows* windows);

// The "Armies" window of the army count (core/rules/army_count.h), made on first use.
class ClegersDlg;
void DestroyArmiesDialog(ClegersDlg* dialog);

class CChildView {
  public:
    // The program's own start-up (view/view_construction.cpp).
    explicit CChildView(platform::Platform& platform);
    ~CChildView();
    CChildView(const CChildView&) = delete;
    CChildView& operator=(const CChildView&) = delete;

    platform::Platform& Platform() { return platform_; }

    // Events forwarded by the window that hosts the view (view/child_view_events.cpp; the click
    // and the hover in view/input/board_input.cpp, the keys in view/commands/command_routing.cpp,
    // the popup menu in view/commands/menu.cpp).
    // The board to show, composed first when a change asked for it.
    const raster::Surface& OnPaint();
    void OnTimer(int id);
    void OnLButtonDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnSetFocus();
    void OnContextMenu(int x, int y);
    // Key presses by the system's virtual-key code (F2 = 113).
    void OnKeyDown(int virtualKey);

    // Commands by id (menu, toolbar, keys; view/commands/command_routing.cpp). OnCommand answers
    // false for an id the view does not handle; OnUpdateCommand fills the item's state and
    // answers false likewise.
    bool OnCommand(int id);
    bool OnUpdateCommand(int id, CmdUI& ui);

    // Settings menu: screen size, fill, colours, oceans, smilies, safe mode, sound and dialog
    // transparency (view/commands/settings_menu*.cpp). The oceans and smilies run in two steps
    // through the message queue.
    void OnScreenSmall();
    void OnScreenMedium();
    void OnScreenLarge();
    void OnGradients();
    void OnSolidColors();
    void OnColors();
    void OnBackground1();
    void OnBackground2();
    void OnBackground3();
    void OnDesktopShiningThrough();
    void OnYourColorSettings();
    void OnSmilies();
    void OnSafeMode();
    void OnSound();
    void OnTransparency();

    // Cards: trade options, the Cards command and turn-in, the cards pane and the card windows
    // (view/cards/).
    void BuildCardSetOptions(std::int32_t artillery, std::int32_t infantry, std::int32_t cavalry,
                             std::int32_t wild, std::int32_t total);
    void OnCards();
    void OnShowCards();
    void FormatCardsLine(std::string& text);
    void OnUpdateCardsPane(CmdUI& ui);
    // The exchange notice of another player's turn-in: shown modeless from g_lastCardTurnIn by
    // the clock (cards event) and the network receive code, removed by the cards-notice-off event.
    void ShowCardsNotice();
    void HideCardsNotice();
    // The view's three card windows, made on first use and destroyed with the view.
    CardWindows& Cards();

    // The sounds and the system's errors (view/game_sound_player.cpp), and the game clock
    // (view/clock/).
    void PlayGameSound(std::uint32_t sound);
    void ReportLastError(const std::string& text);
    // One tick of the game clock (timer 1); a tick that starts while one runs does nothing.
    void RunClockTick();

    // Speed and view commands (view/commands/command_state.cpp).
    void OnSpeedSlow();
    void OnSpeedFast();
    void OnSpeedVeryFast();
    void OnSpeedFastest();
    void OnStatistics();
    void OnMoreMaps();
    void RepaintOnFocus();

    // This machine's side of a network game: its sockets and network windows.
    net::Network& Net() { return network_; }

    // The tracing progress bar is optional UI: without one no progress is shown.
    void SetTraceProgress(render::TraceProgress* progress) { traceProgress_ = progress; }

    // The army count asked of a human player (view/input/army_count_window.cpp).
    void AskArmyCount(std::int32_t* count, std::int32_t afterConquest, std::int32_t limit);
    ClegersDlg& ArmiesDialog();

    // Board input: the placement click and the Continents overlay (view/input/).
    void SelectPlacementTerritory(std::int32_t territory);
    void PlaceArmies(std::int32_t* pool, std::int32_t count);
    void OnContinents();

    // Game set-up: New Game, Quick Launch, the reset of game state, saved games, personalities,
    // the scores and the internet game list (setup/setup_commands.h), and the windows it holds.
    // The commands players know by name are the view's too.
    SetupCommands& Game() { return game_; }
    void OnNewGame() { game_.OnNewGame(); }
    void OnQuickLaunch() { game_.OnQuickLaunch(); }
    void ClearGameState() { game_.ClearGameState(); }
    void PackSaveRecord() { game_.PackSaveRecord(); }
    void OnSave() { game_.OnSave(); }
    void OnSaveAs() { game_.OnSaveAs(); }
    void OnOpen() { game_.OnOpen(); }
    void OnPersonalities() { game_.OnPersonalities(); }
    void OnScores() { game_.OnScores(); }
    bool FetchInternetGameList(std::string& status) { return game_.FetchInternetGameList(status); }
    void PublishGameListEntry(std::int32_t slot, std::string hostText, std::int32_t close) {
        game_.PublishGameListEntry(slot, std::move(hostText), close);
    }
    void OnHostingInternetGames() { game_.OnHostingInternetGames(); }

  private:
    platform::Platform& platform_;
    render::TraceProgress* traceProgress_ = nullptr;
    net::Network network_{platform_};
    SetupCommands game_{platform_, network_};
    std::unique_ptr<CardWindows, void (*)(CardWindows*)> cardWindows_{nullptr, &DestroyCardWindows};
    std::unique_ptr<ClegersDlg, void (*)(ClegersDlg*)> armiesDialog_{nullptr, &DestroyArmiesDialog};
    // Last, so that they are told of events only once everything they show through is made.
    Presenter presenter_{*this};
    net::HostRelay hostRelay_{network_};
    scores::ScoreRecorder scoreRecorder_{platform_};
};
