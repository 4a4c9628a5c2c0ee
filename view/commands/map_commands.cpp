// The Map menu's built-in maps: the selection, the notice and the rebuild it may wait for.
#include "view/commands/map_commands.h"

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_selection.h"
#include "platform/window_services.h"
#include "view/child_view.h"

namespace {

// The first click queues the command, so that the notice shows before the slow rebuild; the
// clock plays it back with the deferral off (and turns the deferral on again afterwards).
void DeferMapCommand(CChildView& view) {
    events::ShowStatus(kSlowCommandNotice);
    g_deferSlowCommands = false;
    QueuePauseMessage();
    AppendMessage(message_type::kMapCommand);
    view.Platform().window.ShowCursor(false);
}

}  // namespace

namespace map_commands {

void RunMapCommand(CChildView& view, const BuiltinMap& map) {
    bool& flag = *map.flag;
    // A built-in map ends a test of a map file.
    g_showTestMarkers = false;
    g_isTestCustomMap = false;
    g_wasMapSelected = flag;
    ClearMapFlags();
    flag = true;
    if (g_deferSlowCommands) return DeferMapCommand(view);
    SetOneCharacterText(g_statusText, ' ');
    if (g_wasMapSelected) return;
    events::ShowPassingStatus(kSlowCommandNotice);
    maps::SetupSelectedMap();
    events::RedrawBoard();
}

}  // namespace map_commands
