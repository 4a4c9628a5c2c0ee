// The view's command table on the headless platform: check marks from the state they stand
// for, the losses pane text, and the popup the view asks for on a right click.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/commands/command_ids.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/headless/test_platform.h"
#include "view/child_view.h"
#include "view/commands/menu.h"

namespace {

// Members are built in declaration order, so the temporary folder exists before the platform reads
// its path as HOME, and the platform exists before the view takes it. QTemporaryDir removes the
// folder with the fixture, so whatever the view keeps under HOME goes with it.
struct ViewFixture {
    QTemporaryDir home;
    headless::TestPlatform platform{{{"HOME", home.path().toStdString()}}};
    CChildView view{platform.platform};

    // Both flags start true so that a handler which never clears them shows up as a wrong check or
    // enable. The test fails if the view does not claim the id, and the state the handler left is
    // returned.
    CmdUI State(int id) {
        CmdUI ui{.enabled = true, .checked = true};
        EXPECT_TRUE(view.OnUpdateCommand(id, ui)) << id;
        return ui;
    }
};

// Each case sets the three speed globals and names the one id that must be checked; the other
// three of the four ids must be unchecked. For example, fast and veryFast set with fastest clear
// expects only 32785 checked, and no flag set expects only 151.
TEST(CommandTable, SpeedMenuShowsExactlyOneCheck) {
    ViewFixture f;
    struct Case {
        bool fast, veryFast, fastest;
        int checked;
    };
    const Case cases[] = {{false, false, false, 151},
                          {true, false, false, 152},
                          {true, true, false, 32785},
                          {true, false, true, 32786}};
    for (const Case& c : cases) {
        // These globals live on across cases and tests in the process, so each case writes all
        // three and no earlier value leaks in.
        g_isFastSpeed = c.fast;
        g_isVeryFastSpeed = c.veryFast;
        g_isFastestSpeed = c.fastest;
        for (int id : {151, 152, 32785, 32786}) {
            EXPECT_EQ(f.State(id).checked, id == c.checked) << "case " << c.checked << " id " << id;
        }
    }
}

// Each id must be unchecked before its setter runs and checked after it. The cases run in order
// without a reset between them, so screen size goes 1, 2, 3: 32806 is seen unchecked at 2, after
// 32789's setter, and checked at 3.
TEST(CommandTable, ChecksFollowScreenSizeBackgroundSchemeAndMap) {
    ViewFixture f;
    struct Case {
        int id;
        std::function<void()> set;
    };
    const Case cases[] = {
        {32789, [] { g_screenSize = 2; }},
        {32806, [] { g_screenSize = 3; }},
        {32819, [] { g_oceansBackground = 4; }},
        {32818, [] { g_oceansBackground = 3; }},
        {32829, [] { g_colourScheme = 1; }},
        {32803, [] { g_isSafeMode = true; }},
        {32795, [] { ClearMapFlags(), g_isMapCustom = true; }},
        {32821, [] { ClearMapFlags(), g_isMapSwampII = true; }},
    };
    // These starting values match no case's setter, so each first unchecked expectation can hold;
    // the map cases clear every map flag inside their own setters.
    g_screenSize = 1;
    g_oceansBackground = 0;
    g_colourScheme = 0;
    g_isSafeMode = false;
    for (const Case& c : cases) {
        EXPECT_FALSE(f.State(c.id).checked) << c.id;
        c.set();
        EXPECT_TRUE(f.State(c.id).checked) << c.id;
    }
}

// What a command leaves behind that the player could see.
struct Trace {
    // Counts rather than contents: any dialog, box or status text added by a command changes a
    // count.
    std::size_t dialogs, messageBoxes, statusTexts;
    int invalidations;
    // Copied whole, so any timer set, changed or killed shows in the comparison.
    std::map<int, int> timers;
    std::string statusText;
    std::int32_t events, messages;
    std::vector<bool> flags;  // the turn's enables and input phases
    // The defaulted equality compares every member, so EXPECT_EQ on two snapshots fails on any
    // change.
    bool operator==(const Trace&) const = default;
};

// The eleven flags go into the vector in the fixed order written below, so two snapshots compare
// them position by position.
Trace TraceOf(const ViewFixture& f) {
    return {f.platform.dialogs.Shown().size(),
            f.platform.window.messageBoxes.size(),
            f.platform.window.statusTextsSet.size(),
            f.platform.window.invalidations,
            f.platform.window.timers,
            g_statusText,
            g_eventCount,
            g_messageCount,
            {g_canCancel, g_canCards, g_canMove, g_canAdd, g_canAttack, g_canNextPlayer, g_canSave,
             g_canSaveAs, g_isAttackFrom, g_isMoveFrom, g_isAddForTerritories}};
}

TEST(CommandTable, EveryMenuCommandIsKnownAndNoneRunsWhileDisabled) {
    ViewFixture f;
    // No turn command and no New Game may be chosen; a current player lets Cards show its
    // window should it run.
    rules::SetCurrentPlayer(1);
    // Chained assignment: every one of these is set false.
    g_canNewGame = g_newGameEnablePending = g_canOpen = g_canSave = g_canSaveAs = false;
    g_canCancel = g_canCards = g_canMove = g_canAdd = g_canAttack = g_canNextPlayer = false;
    std::vector<int> disabled;
    // Held in a std::function captured by reference so the lambda can call itself for sub-menus.
    std::function<void(std::span<const menu::MenuEntry>)> visit =
        [&](std::span<const menu::MenuEntry> entries) {
            for (const menu::MenuEntry& e : entries) {
                // After a sub-menu is descended, the kind check below skips its own entry, as it
                // does separators.
                if (e.kind == menu::MenuEntryKind::SubMenu) visit(e.children);
                if (e.kind != menu::MenuEntryKind::Command) continue;
                CmdUI ui;
                const bool isApps = e.id == cmd::kAbout || e.id == cmd::kExit ||
                                    e.id == cmd::kHelpCreatingMaps ||
                                    e.id == cmd::kHelpHowATurnGoes;
                // About, Exit and the guide's pages are the application's; every other command
                // is the view's.
                EXPECT_EQ(f.view.OnUpdateCommand(e.id, ui), !isApps) << e.id;
                // The test never runs an enabled command or an application one; only view commands
                // it shows disabled are run.
                if (isApps || ui.enabled) continue;
                disabled.push_back(e.id);
                // A key press or a stale popup must not run what the menu shows disabled.
                const Trace before = TraceOf(f);
                f.view.OnCommand(e.id);
                EXPECT_EQ(TraceOf(f), before) << e.id;
            }
        };
    for (const menu::MenuPopup& popup : menu::MainMenu()) visit(popup.entries);
    // With every enable cleared above, each of these ids must have been reported disabled, so the
    // no-trace check covered it.
    for (int id : {153, 32825, 154, 155, 156, 157, 158, 159, 160, 161, 162}) {
        EXPECT_NE(std::find(disabled.begin(), disabled.end(), id), disabled.end()) << id;
    }
}

TEST(CommandTable, LossesPaneAndPopupGoThroughTheWindow) {
    ViewFixture f;
    g_lossesShown = 1234567;
    CmdUI ui;
    EXPECT_TRUE(f.view.OnUpdateCommand(cmd::kPaneLosses, ui));
    EXPECT_TRUE(ui.enabled);
    // The headless window keeps each pane's text by pane id; 163 gets the label followed by the
    // number as given.
    EXPECT_EQ(f.platform.window.statusPanes.at(163), "Losses : 1234567");
    // The popup request carries the click's coordinates unchanged, 12 and 34, with the context
    // menu's index.
    f.view.OnContextMenu(12, 34);
    ASSERT_EQ(f.platform.window.popups.size(), 1u);
    EXPECT_EQ(f.platform.window.popups[0], (headless::PopupCall{menu::kContextMenuIndex, 12, 34}));
}

}  // namespace
