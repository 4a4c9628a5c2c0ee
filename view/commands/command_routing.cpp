// The view's command table: every command id with its handler and its update handler.
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "core/commands/command_ids.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "core/rules/turn_commands.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "net/network.h"
#include "platform/window_services.h"
#include "render/painting.h"
#include "view/child_view.h"
#include "view/commands/command_state.h"
#include "view/commands/map_commands.h"

namespace {

using Handler = void (*)(CChildView&);
using Updater = void (*)(CmdUI&);

// A command the view carries out itself, and one of the rules that needs no view.
template <void (CChildView::*command)()>
void ViewCommand(CChildView& view) {
    (view.*command)();
}
template <void (*command)()>
void GameCommand(CChildView&) {
    command();
}
template <void (*command)(platform::Platform&)>
void PlatformCommand(CChildView& view) {
    command(view.Platform());
}

// One row per command. A command whose handler has not been written yet is shown disabled,
// with its check mark still telling the state it stands for.
struct CommandRow {
    int id;
    Handler handler;
    Updater update;
};

void Always(CmdUI& ui) {
    ui.enabled = true;
}

// A loaded map file or a map under test is drawn at the size it was made for.
bool NoMapFile() {
    return !g_isMapCustom && !g_isTestCustomMap;
}
void UpdateScreenSmall(CmdUI& ui) {
    ui.enabled = g_screenWidth >= 1024 && NoMapFile();
    ui.checked = g_screenSize == screen_size::kSmall;
}
void UpdateScreenMedium(CmdUI& ui) {
    ui.enabled = g_screenWidth >= 1024 && NoMapFile();
    ui.checked = g_screenSize == screen_size::kMedium;
}
void UpdateScreenLarge(CmdUI& ui) {
    ui.enabled = g_screenWidth >= 1200 && g_screenHeight > 920 && NoMapFile();
    ui.checked = g_screenSize == screen_size::kLarge;
}

template <int kBackground>
void UpdateBackground(CmdUI& ui) {
    ui.enabled = true;
    ui.checked = g_oceansBackground == kBackground;
}
template <int kScheme>
void UpdateColourScheme(CmdUI& ui) {
    ui.enabled = true;
    ui.checked = g_colourScheme == kScheme;
}

void UpdateSafeMode(CmdUI& ui) {
    ui.enabled = true;
    ui.checked = g_isSafeMode;
}

bool MapAllowsSmilies() {
    if (g_isMapCustom || g_isTestCustomMap) return g_customMapHasSmilies;
    const BuiltinMap* map = SelectedBuiltinMap();
    if (map == nullptr) return true;
    switch (map->smilies) {
        case SmiliesRule::kNone:
            return false;
        case SmiliesRule::kLargeScreen:
            return g_screenSize == screen_size::kLarge && g_screenWidth >= 1280;
        case SmiliesRule::kAlways:
            break;
    }
    return true;
}
void UpdateSmilies(CmdUI& ui) {
    ui.enabled = MapAllowsSmilies();
    ui.checked = g_isSmiliesOn;
}

// A built-in map's command, checked while its map is selected.
CmdUI MapCommandState(const BuiltinMap& map) {
    return {.enabled = g_canChangeMap, .checked = *map.flag};
}
void UpdateLoadMap(CmdUI& ui) {
    ui.enabled = g_canChangeMap;
    ui.checked = g_isMapCustom;
}
void UpdateChangeMap(CmdUI& ui) {
    ui.enabled = g_canChangeMap;
}

// Cards turns a set in once per turn; the turn start and the turn-in set the flag.
void UpdateCards(CmdUI& ui) {
    ui.enabled = g_canCards;
}

namespace state = command_state;

// Rows without an update handler stay disabled until the turn logic they depend on exists.
const std::array kCommands = std::to_array<CommandRow>({
    // Game menu.
    {cmd::kNewGame, ViewCommand<&CChildView::OnNewGame>, state::UpdateNewGame},
    {cmd::kQuickLaunch, ViewCommand<&CChildView::OnQuickLaunch>, state::UpdateNewGame},
    {cmd::kOpen, ViewCommand<&CChildView::OnOpen>, state::UpdateOpen},
    {cmd::kSave, ViewCommand<&CChildView::OnSave>, state::UpdateSave},
    {cmd::kSaveAs, ViewCommand<&CChildView::OnSaveAs>, state::UpdateSaveAs},
    // Scores, Cards, Continents, Statistics.
    {cmd::kScores, ViewCommand<&CChildView::OnScores>, Always},
    {cmd::kShowCards, ViewCommand<&CChildView::OnShowCards>, Always},
    {cmd::kContinents, ViewCommand<&CChildView::OnContinents>, state::UpdateContinents},
    {cmd::kStatistics, ViewCommand<&CChildView::OnStatistics>, Always},
    // Settings menu.
    {cmd::kSpeedSlow, ViewCommand<&CChildView::OnSpeedSlow>, state::UpdateSpeedSlow},
    {cmd::kSpeedFast, ViewCommand<&CChildView::OnSpeedFast>, state::UpdateSpeedFast},
    {cmd::kSpeedVeryFast, ViewCommand<&CChildView::OnSpeedVeryFast>, state::UpdateSpeedVeryFast},
    {cmd::kSpeedFastest, ViewCommand<&CChildView::OnSpeedFastest>, state::UpdateSpeedFastest},
    {cmd::kScreenSmall, ViewCommand<&CChildView::OnScreenSmall>, UpdateScreenSmall},
    {cmd::kScreenMedium, ViewCommand<&CChildView::OnScreenMedium>, UpdateScreenMedium},
    {cmd::kScreenLarge, ViewCommand<&CChildView::OnScreenLarge>, UpdateScreenLarge},
    {cmd::kGradients, ViewCommand<&CChildView::OnGradients>, UpdateColourScheme<0>},
    {cmd::kSolidColors, ViewCommand<&CChildView::OnSolidColors>, UpdateColourScheme<1>},
    {cmd::kColors, ViewCommand<&CChildView::OnColors>, Always},
    {cmd::kBackground1, ViewCommand<&CChildView::OnBackground1>, UpdateBackground<0>},
    {cmd::kYourColorSettings, ViewCommand<&CChildView::OnYourColorSettings>, UpdateBackground<1>},
    {cmd::kDesktopShiningThrough, ViewCommand<&CChildView::OnDesktopShiningThrough>,
     UpdateBackground<2>},
    {cmd::kOceansPicture, PlatformCommand<&render::OnOceansPicture>, UpdateBackground<3>},
    {cmd::kBackground2, ViewCommand<&CChildView::OnBackground2>, UpdateBackground<4>},
    {cmd::kBackground3, ViewCommand<&CChildView::OnBackground3>, UpdateBackground<5>},
    {cmd::kSmilies, ViewCommand<&CChildView::OnSmilies>, UpdateSmilies},
    {cmd::kTransparency, ViewCommand<&CChildView::OnTransparency>, Always},
    {cmd::kSound, ViewCommand<&CChildView::OnSound>, Always},
    {cmd::kPersonalities, ViewCommand<&CChildView::OnPersonalities>, state::UpdatePersonalities},
    {cmd::kSafeMode, ViewCommand<&CChildView::OnSafeMode>, UpdateSafeMode},
    {cmd::kHostingInternetGames, ViewCommand<&CChildView::OnHostingInternetGames>, Always},
    // Map menu (the built-in maps' commands are their catalogue rows').
    {cmd::kLoadMap, PlatformCommand<&maps::OnLoadMap>, UpdateLoadMap},
    {cmd::kTestCustomMap, PlatformCommand<&maps::OnTestCustomMap>, UpdateChangeMap},
    {cmd::kMoreMaps, ViewCommand<&CChildView::OnMoreMaps>, UpdateChangeMap},
    // Turn commands (action toolbar and the view's popup).
    {cmd::kCancel, GameCommand<&rules::OnCancel>, state::UpdateCancel},
    {cmd::kCards, ViewCommand<&CChildView::OnCards>, UpdateCards},
    {cmd::kMove, GameCommand<&rules::OnMoveArmies>, state::UpdateMove},
    {cmd::kAdd, GameCommand<&rules::OnAdd>, state::UpdateAdd},
    {cmd::kAttack, GameCommand<&rules::OnAttack>, state::UpdateAttack},
    {cmd::kNextPlayer, [](CChildView& view) { net::NextPlayer(view.Net()); },
     state::UpdateNextPlayer},
});

const CommandRow* FindCommand(int id) {
    for (const CommandRow& row : kCommands) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// A command can be chosen only while its update handler enables it and it has a handler.
CmdUI StateOf(const CommandRow& row) {
    CmdUI ui;
    if (row.update != nullptr) row.update(ui);
    if (row.handler == nullptr) ui.enabled = false;
    return ui;
}

// A command of the table, or a built-in map's; nullptr for any other id.
struct FoundCommand {
    const BuiltinMap* map = nullptr;
    Handler handler = nullptr;
    CmdUI state;
};
std::optional<FoundCommand> Find(int id) {
    if (const CommandRow* row = FindCommand(id))
        return FoundCommand{nullptr, row->handler, StateOf(*row)};
    if (const BuiltinMap* map = BuiltinMapByMenuId(id))
        return FoundCommand{map, nullptr, MapCommandState(*map)};
    return std::nullopt;
}

// The losses pane shows the local player's losses; its update handler sets the text.
std::string LossesPaneText() {
    char text[32];
    std::snprintf(text, sizeof text, "Losses : %6d", static_cast<int>(g_lossesShown));
    return text;
}

}  // namespace

bool CChildView::OnCommand(int id) {
    const std::optional<FoundCommand> command = Find(id);
    if (!command || (command->handler == nullptr && command->map == nullptr)) return false;
    // A key or a stale popup must not run a command its update handler has disabled.
    if (!command->state.enabled) return true;
    if (command->map != nullptr)
        map_commands::RunMapCommand(*this, *command->map);
    else
        command->handler(*this);
    return true;
}

bool CChildView::OnUpdateCommand(int id, CmdUI& ui) {
    if (id == cmd::kPaneLosses) {
        ui = {.enabled = true, .checked = false};
        platform_.window.SetStatusPane(id, LossesPaneText());
        return true;
    }
    if (id == cmd::kPaneCards) {
        OnUpdateCardsPane(ui);
        return true;
    }
    const std::optional<FoundCommand> command = Find(id);
    if (!command) return false;
    ui = command->state;
    return true;
}

// F2, the network start key, is the only key the view acts on.
void CChildView::OnKeyDown(int virtualKey) {
    constexpr int kF2 = 113;
    if (virtualKey == kF2 && g_networkSeat == network_seat::kHost && g_joinedSeatCount >= 2)
        game_.StartNetworkGame();
}
