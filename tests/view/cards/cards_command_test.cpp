// The Cards command through the scripted trade window, a computer's cards event, the cards pane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards_fixture.h"
#include "core/cards/cards.h"
#include "core/commands/command_ids.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "view/cards/card_windows.h"

namespace {

using cards_test::CardsTest;
using cards_test::Deck;
using cards_test::HandOf;
using cards_test::SetHand;
using Step = headless::ScriptStep;

// Every test starts from the base deal with empty queues, and with Cards, Attack and Add enabled,
// turning in allowed ('j') and a must-turn-in value of 5, so each test can show which of these a
// trade clears and which it leaves alone.
class CardsCommandTest : public CardsTest {
  protected:
    void SetUp() override {
        CardsTest::SetUp();
        EmptyQueues();
        g_canCards = true;
        g_canAttack = true;
        g_canAdd = true;
        g_canTurnInCards = 'j';
        g_mustTurnInCards = 5;
    }
    // The script is registered under the trade window's template id before OnCards runs, so the
    // window that OnCards opens plays exactly these steps.
    void Choose(std::vector<Step> steps) {
        platform_.dialogs.Script(CKaartiDlg::kIdd, std::move(steps));
        view_->OnCards();
    }
    // The message queue is read from element 1 up to g_messageCount inclusive, which is the range
    // the queue fills; element 0 is never read.
    std::vector<std::string> QueuedMessages() const {
        std::vector<std::string> texts;
        for (std::int32_t k = 1; k <= g_messageCount; ++k) texts.push_back(g_messageQueue[k].text);
        return texts;
    }
};

TEST_F(CardsCommandTest, AChosenSetLeavesTheHandForTheDeckAndBecomesAnAddPhase) {
    SetHand(1, 2, 0, 0, 1);  // 2a + 1w = 10, 2a = 5, 1a + 1w = 5
    // Button 1001 picks the offer that the checks below show to be two artillery for 5: both
    // artillery leave the hand, the wild stays, and the deck's artillery goes from 17 to 19.
    Choose({Step::Click(1001), Step::Click(kIdOk)});

    EXPECT_EQ(HandOf(1), (std::array<std::int32_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(Deck(), (std::array<std::int32_t, 4>{19, 17, 17, 2}));
    EXPECT_EQ(g_cardArmiesToAdd, 5);
    EXPECT_TRUE(g_isAddForCards);
    EXPECT_FALSE(g_canCards);
    // Turning in was allowed ('j') when the trade was made, so Cards, Attack and Add are all
    // switched off and the card add phase takes over; the next test shows 'n' leaving Attack and
    // Add on.
    EXPECT_FALSE(g_canAttack);
    EXPECT_FALSE(g_canAdd);
    EXPECT_EQ(g_mustTurnInCards, 0);
    EXPECT_EQ(g_canTurnInCards, 'n');
    EXPECT_EQ(g_hasTurnedInCards, 'n');
    EXPECT_EQ(QueuedMessages(), (std::vector<std::string>{"Add 5 armies based on your cards."}));
    // The pane shows the new hand at once.
    EXPECT_EQ(g_cardsLinePlayer, 1);
    // The trade copies player 1's record into the snapshot, and the pane reads the snapshot, so
    // the line already shows the new hand.
    EXPECT_EQ(g_playerRecordSnapshot[1], g_players[1]);
    std::string line;
    view_->FormatCardsLine(line);
    // The letters show the local hand, here only the one wild card, padded to five places; after
    // the dash come the card totals of the three players, 1, 0 and 0.
    EXPECT_EQ(line, "Cards : W     - 1 0 0");

    // The window offered the three options, the first one selected.
    const CKaartiDlg& trade = view_->Cards().trade;
    // Exactly the three sets listed at the top of the test give three visible buttons; the other
    // three of the six stay hidden.
    const std::vector<bool> visible{true, true, true, false, false, false};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(trade.IsVisible(CKaartiDlg::kOptionButtons[k]), visible[k]) << k;
    }
    ASSERT_EQ(platform_.dialogs.Shown().size(), 1u);
    EXPECT_EQ(platform_.dialogs.Shown()[0].caption, "Trading in Cards for Armies");
}

TEST_F(CardsCommandTest, OkWithoutTouchingTakesTheFirstOption) {
    SetHand(1, 0, 3, 2, 0);
    g_canTurnInCards = 'n';  // a set made during the turn leaves Attack and Add as they were
    // With only OK clicked, the first option is traded; here it takes all five cards for 15
    // armies.
    Choose({Step::Click(kIdOk)});
    EXPECT_EQ(HandOf(1), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(g_cardArmiesToAdd, 15);
    EXPECT_TRUE(g_canAttack);
    EXPECT_TRUE(g_canAdd);
    EXPECT_FALSE(g_canCards);
}

// Closing the window and a hand without a set turn nothing in and leave the demand to turn in
// as it was.
TEST_F(CardsCommandTest, NoChoiceTurnsNothingIn) {
    struct NoChoice {
        const char* what;
        std::array<std::int32_t, 4> hand;
        std::vector<Step> steps;
    };
    const std::vector<NoChoice> cases = {
        {"cancel", {2, 0, 0, 1}, {Step::Click(1001), Step::Click(kIdCancel)}},
        {"closed", {2, 0, 0, 1}, {Step::Cancel()}},
        {"no set", {1, 1, 1, 0}, {Step::Click(kIdOk)}},
        {"a wild card alone", {0, 0, 0, 1}, {Step::Click(kIdOk)}},
    };
    for (const NoChoice& c : cases) {
        SCOPED_TRACE(c.what);
        SetHand(1, c.hand[0], c.hand[1], c.hand[2], c.hand[3]);
        // The card add flag and count are set beforehand so the checks prove that a run without a
        // choice resets them to false and 0, rather than leaving them as they were.
        g_isAddForCards = true;
        g_cardArmiesToAdd = 7;
        Choose(c.steps);
        EXPECT_EQ(HandOf(1), c.hand);
        // The deck keeps the fixture's full 17, 17, 17 and 2, so no card went back to it.
        EXPECT_EQ(Deck(), (std::array<std::int32_t, 4>{17, 17, 17, 2}));
        EXPECT_FALSE(g_isAddForCards);
        EXPECT_EQ(g_cardArmiesToAdd, 0);
        EXPECT_TRUE(g_canCards);
        EXPECT_TRUE(g_canAttack);
        EXPECT_EQ(g_mustTurnInCards, 5);
        EXPECT_EQ(g_canTurnInCards, 'j');
        EXPECT_EQ(g_hasTurnedInCards, 'n');
        EXPECT_EQ(g_messageCount, 0);
    }
    // Every case used up its script, including OK on a hand that offered no set.
    EXPECT_EQ(platform_.dialogs.PendingScripts(), 0u);
    // The last hand made no set: the window offered no button at all, and said why.
    for (const int id : CKaartiDlg::kOptionButtons) {
        EXPECT_FALSE(view_->Cards().trade.IsVisible(id)) << id;
    }
    EXPECT_TRUE(view_->Cards().trade.IsVisible(CKaartiDlg::kNoSetText));
    EXPECT_EQ(view_->Cards().trade.GetText(CKaartiDlg::kNoSetText), CKaartiDlg::kNoSetMessage);
}

// Two cards of different kinds make no set; with a set in hand no such notice stands among the
// options.
TEST_F(CardsCommandTest, TheNoSetNoticeShowsOnlyWhenNothingCanBeTraded) {
    const struct {
        std::array<std::int32_t, 4> hand;
        bool notice;
    } kCases[] = {
        {{1, 0, 1, 0}, true}, {{0, 1, 1, 0}, true}, {{0, 2, 0, 0}, false}, {{1, 0, 0, 1}, false}};
    for (const auto& c : kCases) {
        SetHand(1, c.hand[0], c.hand[1], c.hand[2], c.hand[3]);
        // Cancel only closes the window; the next case deals its own hand anyway.
        Choose({Step::Cancel()});
        EXPECT_EQ(view_->Cards().trade.IsVisible(CKaartiDlg::kNoSetText), c.notice)
            << c.hand[0] << c.hand[1] << c.hand[2] << c.hand[3];
        // The first option button is visible exactly when the notice is hidden.
        EXPECT_EQ(view_->Cards().trade.IsVisible(CKaartiDlg::kOptionButtons[0]), !c.notice);
    }
}

// A notice still open when the view goes leaves the dialog host first: the host outlives it.
TEST_F(CardsCommandTest, ANoticeLeftOpenLeavesTheDialogHostWithTheView) {
    view_->ShowCardsNotice();
    ASSERT_TRUE(view_->Cards().notice.IsOpen());
    // The notice's template id is read while the view still exists, because the view and its
    // windows are gone after the reset.
    const int notice = view_->Cards().notice.Template().id;
    view_.reset();
    const auto& events = platform_.dialogs.ModelessEvents();
    ASSERT_FALSE(events.empty());
    // The last modeless event is the destruction of this notice, sent to the host that belongs to
    // platform_, which is still alive once view_ is reset.
    EXPECT_EQ(events.back(),
              (headless::ModelessEvent{headless::ModelessEvent::Kind::Destroyed, notice}));
}

TEST_F(CardsCommandTest, ANetworkTurnInIsRecordedAndItsFailedSendShown) {
    struct Seat {
        std::int32_t seat;
        const char* error;
    };
    // Seat 1 and seat 3 give different send errors, 1015 and 1016, while the recorded turn-in is
    // the same for both.
    for (const Seat& s : {Seat{1, "socket send ERROR 1015"}, Seat{3, "socket send ERROR 1016"}}) {
        SetHand(1, 0, 0, 2, 1);
        g_networkSeat = s.seat;
        g_connectedClients = 1;
        Choose({Step::Click(kIdOk)});  // 2c + 1w = 10, and no socket to send it on
        // The record starts with player 1 and the 10 armies, followed by the other values as the
        // turn-in stored them.
        EXPECT_EQ(g_lastCardTurnIn, (std::array<std::int32_t, 6>{1, 10, 1, 2, 0, 0}));
        ASSERT_FALSE(platform_.window.statusTextsSet.empty());
        EXPECT_EQ(platform_.window.statusTextsSet.back(), s.error);
    }
}

TEST_F(CardsCommandTest, TheCommandsAreRoutedAndCardsFollowsItsEnable) {
    SetHand(1, 3, 0, 0, 0);
    g_canCards = false;
    // The script is registered once; the disabled call below opens no window, so the enabled call
    // is the one that uses it.
    platform_.dialogs.Script(CKaartiDlg::kIdd, {Step::Click(kIdOk)});
    CmdUI ui;
    ASSERT_TRUE(view_->OnUpdateCommand(cmd::kCards, ui));
    EXPECT_FALSE(ui.enabled);
    // The command is still routed and returns true while disabled, yet all three artillery stay in
    // the hand.
    EXPECT_TRUE(view_->OnCommand(cmd::kCards));
    EXPECT_EQ(HandOf(1)[0], 3);

    g_canCards = true;
    ASSERT_TRUE(view_->OnUpdateCommand(cmd::kCards, ui));
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(view_->OnCommand(cmd::kCards));
    EXPECT_EQ(HandOf(1)[0], 0);

    EXPECT_TRUE(view_->OnCommand(cmd::kShowCards));
    ASSERT_EQ(platform_.dialogs.Shown().size(), 2u);
    // Show Cards opens a different template, the hand window, as the second dialog shown in this
    // test.
    EXPECT_EQ(platform_.dialogs.Shown()[1].templateId, CKaartenDlg::kIdd);

    ASSERT_TRUE(view_->OnUpdateCommand(cmd::kPaneCards, ui));
    EXPECT_TRUE(ui.enabled);
    // After the trade, player 1 holds no cards and every total is 0.
    EXPECT_EQ(platform_.window.statusPanes[cmd::kPaneCards], "Cards :       - 0 0 0");
}

TEST_F(CardsCommandTest, TheCardsLineShowsTheLocalHandAndEveryPlayersTotal) {
    struct LineCase {
        std::int32_t players, humans;
        const char* line;
    };
    const std::vector<LineCase> cases = {
        {3, 1, "Cards : CCIAW - 5 1 0"},   {10, 1, "Cards : CCIAW - 5 1 0 0 0 0 0 0 0 4"},
        {4, 2, "Cards :       - 5 1 0 0"},  // at one screen nobody's hand shows
        {2, 1, "Cards : CCIAW -     "},    {0, 0, "Cards :       -     "},
    };
    SetHand(1, 1, 1, 2, 1);
    SetHand(2, 0, 0, 1, 0);
    SetHand(10, 2, 0, 0, 2);
    // The snapshot is taken for all ten records before player 1's live hand is changed.
    for (std::int32_t p = 1; p <= 10; ++p) g_playerRecordSnapshot[p] = g_players[p];
    // The line keeps showing CCIAW for player 1, which proves it reads the snapshot.
    SetHand(1, 0, 0, 0, 0);  // the pane shows the snapshot, not the live hand
    for (const LineCase& c : cases) {
        g_playerCount = c.players;
        g_humanPlayerCount = c.humans;
        g_cardsLinePlayer = c.players == 0 ? 0 : 1;
        std::string line;
        view_->FormatCardsLine(line);
        EXPECT_EQ(line, c.line) << c.players << " players, " << c.humans << " humans";
    }
}

TEST_F(CardsCommandTest, AComputerTurnInIsQueuedAsTheCountsTheNoticeShows) {
    struct EventCase {
        const char* what;
        std::array<std::int32_t, 4> selected;  // artillery, infantry, cavalry, wild
        std::int32_t setArmies;
        std::array<std::int32_t, 4> shown;
    };
    const std::vector<EventCase> cases = {
        {"one cavalry and one wild", {0, 0, 1, 1}, 5, {0, 0, 1, 1}},
        {"two wilds beside single cards", {1, 1, 0, 2}, 5, {0, 0, 0, 2}},
        {"three infantry and a wild", {1, 3, 0, 1}, 15, {0, 3, 0, 1}},
        {"two kinds twice", {2, 0, 2, 0}, 10, {2, 0, 2, 0}},
    };
    // Player 3 is on turn for every case, and the queued record names that player in its last
    // field.
    rules::SetCurrentPlayer(3);
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The queues and the marker are reset for each case, so every case must queue exactly its
        // own five records.
        EmptyQueues();
        g_cardTurnInMarker = 0;
        g_aiArtilleryCards = c.selected[0];
        g_aiInfantryCards = c.selected[1];
        g_aiCavalryCards = c.selected[2];
        g_aiWildCards = c.selected[3];
        g_cardSetArmies = c.setArmies;
        g_turnInArmies = c.setArmies;
        QueueCardsEvent();
        EXPECT_EQ(g_cardTurnInMarker, 177);
        ASSERT_EQ(g_eventCount, 5);
        const QueueRecord& r = g_eventQueue[1];
        EXPECT_EQ(r.type, event_type::kCardTurnIn);
        // The shown counts are those of the set that was traded, not of every card selected: with
        // two wilds and two single cards, only the two wilds appear.
        EXPECT_EQ((std::array<std::int32_t, 4>{r.a, r.b, r.c, r.d}), c.shown);
        EXPECT_EQ(r.e, c.setArmies);
        EXPECT_EQ(r.f, 3);
        // The turn-in record is followed by three pauses and then the record that takes the cards
        // window away, five records in all.
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(g_eventQueue[k].type, event_type::kPause);
        EXPECT_EQ(g_eventQueue[5].type, event_type::kCardsWindowOff);
    }
}

}  // namespace
