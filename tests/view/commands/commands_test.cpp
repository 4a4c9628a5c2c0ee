// Command states as rules over the game state; the speed, Statistics, More Maps and focus commands.
#include "core/commands/command_ids.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/turn_order.h"
#include "core/turn/queues.h"
#include "shell/settings.h"
#include "tests/core/turn/turn_fixture.h"
#include "view/commands/command_state.h"
#include "view/commands/menu.h"

namespace turn_test {
namespace {

using CommandsTest = TurnFixture;

// Adding is enabled whenever g_canAdd is set, even with five events queued. Otherwise only an open
// card placement enables it, and then only with no events and with a network seat of 0 or one
// equal to the current player: seat 2 works for player 2 but not for player 3.
TEST_F(CommandsTest, AddFollowsItsFlagOrAnOpenPlacementOnThisMachine) {
    struct Case {
        bool canAdd;
        bool placement;
        int events;
        int seat;
        int current;
        bool enabled;
    };
    const Case cases[] = {
        {true, false, 5, 0, 1, true}, {false, false, 0, 0, 1, false},
        {false, true, 0, 0, 1, true}, {false, true, 1, 0, 1, false},
        {false, true, 0, 2, 2, true}, {false, true, 0, 2, 3, false},
    };
    // Every case sets all four globals and the current player again, so no value carries over from
    // the case before.
    for (const Case& c : cases) {
        g_canAdd = c.canAdd;
        g_isAddForCards = c.placement;
        g_eventCount = c.events;
        g_networkSeat = c.seat;
        rules::SetCurrentPlayer(c.current);
        // A fresh CmdUI per case, so an enabled flag left by the previous update cannot make a
        // case pass.
        CmdUI ui;
        command_state::UpdateAdd(ui);
        EXPECT_EQ(ui.enabled, c.enabled)
            << c.canAdd << c.placement << c.events << c.seat << c.current;
    }
}

// One rule shared by all three updates: a single pending event or a single pending message
// disables each of them.
TEST_F(CommandsTest, NextPlayerContinentsAndPersonalitiesWaitForBothQueues) {
    // With these values all three are enabled when both queues are empty, as the first case shows,
    // so the later cases differ only in the queue counts.
    g_canNextPlayer = g_isHumanTurnStarted = g_isNormalLevel = true;
    g_playerCount = 3;
    g_humanPlayerCount = 1;
    g_gameKind = 1;
    struct Case {
        int events;
        int messages;
        bool enabled;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
        g_eventCount = c.events;
        g_messageCount = c.messages;
        for (auto update : {command_state::UpdateNextPlayer, command_state::UpdateContinents,
                            command_state::UpdatePersonalities}) {
            CmdUI ui;
            update(ui);
            EXPECT_EQ(ui.enabled, c.enabled) << c.events << c.messages;
        }
    }
}

// Starting from an enabled case, each further case breaks one condition: a level that is not
// normal, a high-score game, game kind 2 or 3, a neutral army under kind 4, or three humans among
// three players under kind 4.
TEST_F(CommandsTest, PersonalitiesOnlyForAComputerGameOnThisMachine) {
    g_isHumanTurnStarted = true;
    // Empties both queues, since a pending record disables the command by itself and would hide
    // the conditions under test.
    EmptyQueues();
    struct Case {
        bool normal;
        bool highScore;
        int gameKind;
        bool neutral;
        int humans;
        bool enabled;
    };
    const Case cases[] = {{true, false, 1, false, 1, true},  {false, false, 1, false, 1, false},
                          {true, true, 1, false, 1, false},  {true, false, 2, false, 1, false},
                          {true, false, 3, false, 1, false}, {true, false, 4, true, 1, false},
                          {true, false, 4, false, 3, false}};
    g_playerCount = 3;
    for (const Case& c : cases) {
        g_isNormalLevel = c.normal;
        g_isHighScoreGame = c.highScore;
        g_gameKind = c.gameKind;
        g_hasNeutralArmy = c.neutral;
        g_humanPlayerCount = c.humans;
        CmdUI ui;
        command_state::UpdatePersonalities(ui);
        EXPECT_EQ(ui.enabled, c.enabled)
            << c.normal << c.highScore << c.gameKind << c.neutral << c.humans;
    }
}

// Each speed command rearms timer 1 with its period and sets all three flags outright, so the case
// order also checks that a slower choice clears a faster one's flags: Fast after Very fast leaves
// only the fast flag. All four items stay enabled and only the chosen one is checked.
TEST_F(CommandsTest, SpeedCommandsRearmTheClockSetTheFlagsAndCheckExactlyOne) {
    g_canSetSlowSpeed = g_canSetFastSpeeds = true;
    struct Case {
        int id;
        int period;
        bool fast, veryFast, fastest;
    };
    const Case cases[] = {{cmd::kSpeedVeryFast, 384, true, true, false},
                          {cmd::kSpeedFast, 768, true, false, false},
                          {cmd::kSpeedFastest, 384, true, false, true},
                          {cmd::kSpeedSlow, 768, false, false, false}};
    const int speeds[] = {cmd::kSpeedSlow, cmd::kSpeedFast, cmd::kSpeedVeryFast,
                          cmd::kSpeedFastest};
    for (const Case& c : cases) {
        ASSERT_TRUE(View().OnCommand(c.id));
        EXPECT_EQ(Window().timers.at(1), c.period);
        EXPECT_EQ(g_isFastSpeed, c.fast);
        EXPECT_EQ(g_isVeryFastSpeed, c.veryFast);
        EXPECT_EQ(g_isFastestSpeed, c.fastest);
        int checks = 0;
        for (int id : speeds) {
            CmdUI ui;
            ASSERT_TRUE(View().OnUpdateCommand(id, ui));
            EXPECT_TRUE(ui.enabled);
            if (ui.checked) {
                ++checks;
                EXPECT_EQ(id, c.id);
            }
        }
        EXPECT_EQ(checks, 1);
    }
    // The speed is stored in the settings file.
    g_isFastSpeed = true;
    // The last command run was Slow, so loading the settings back clears the fast flag set by hand
    // just above.
    shell::LoadSettings(View().Platform());
    EXPECT_FALSE(g_isFastSpeed);
}

// With both speed permissions off, Fastest sets no flag and arms no timer; Next Player is refused
// while a message waits and runs once the queues are empty.
TEST_F(CommandsTest, DisabledSpeedsAndNextPlayerDoNotRun) {
    g_canSetSlowSpeed = g_canSetFastSpeeds = false;
    View().OnCommand(cmd::kSpeedFastest);
    EXPECT_FALSE(g_isFastestSpeed);
    EXPECT_TRUE(Window().timers.empty());
    g_canNextPlayer = true;
    QueueMessage("pending");
    View().OnCommand(cmd::kNextPlayer);
    EXPECT_EQ(g_messageCount, 1);  // refused while a record waits
    EmptyQueues();
    View().OnCommand(cmd::kNextPlayer);
    // The queue is read from index 1, so g_messageCount indexes the record Next Player just
    // appended.
    EXPECT_EQ(g_messageQueue[g_messageCount].type, 5);
}

TEST_F(CommandsTest, LossesPaneStatisticsMoreMapsAndFocus) {
    g_lossesShown = 42;
    CmdUI ui;
    ASSERT_TRUE(View().OnUpdateCommand(cmd::kPaneLosses, ui));
    EXPECT_EQ(Window().statusPanes.at(cmd::kPaneLosses), "Losses :     42");
    // Statistics may be chosen at any time; before the first turn its window has no figures.
    ASSERT_TRUE(View().OnUpdateCommand(cmd::kStatistics, ui));
    EXPECT_TRUE(ui.enabled);
    View().OnCommand(cmd::kStatistics);
    // The command opens exactly one window, Statistics, and no message box; one of its fields
    // reads 0 before any turn.
    ASSERT_EQ(platform_->dialogs.Shown().size(), 1u);
    EXPECT_EQ(platform_->dialogs.Shown()[0].caption, "Statistics");
    EXPECT_EQ(platform_->dialogs.Shown()[0].texts.at(1007), "0");
    EXPECT_TRUE(Window().messageBoxes.empty());
    g_canChangeMap = true;
    // With g_canChangeMap set, More Maps hands the maps page to the shell once.
    View().OnCommand(cmd::kMoreMaps);
    EXPECT_EQ(platform_->shell.urls, (std::vector<std::string>{"www.marovek.example//maps.html"}));
    const int before = Window().invalidations;
    // Gaining focus invalidates the window once only when g_repaintOnFocus is set; with it clear
    // the count is unchanged.
    g_repaintOnFocus = false;
    View().RepaintOnFocus();
    EXPECT_EQ(Window().invalidations, before);
    g_repaintOnFocus = true;
    View().RepaintOnFocus();
    EXPECT_EQ(Window().invalidations, before + 1);
    // The context menu pops up at the click's own coordinates.
    View().OnContextMenu(10, 20);
    EXPECT_EQ(Window().popups.back(), (headless::PopupCall{8, 10, 20}));
}

}  // namespace
}  // namespace turn_test
