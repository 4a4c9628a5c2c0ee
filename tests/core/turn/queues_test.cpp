// The two queues: what each appender writes, the text bounds and the growth beyond them.
#include "core/turn/queues.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/turn_order.h"
#include "turn_fixture.h"

namespace turn_test {
namespace {

using QueuesTest = TurnFixture;

// Collects the (type, a) pair of each queued event from index 1 through g_eventCount, because the
// queue is numbered from 1 and slot 0 is never read. The returned vector starts at 0, so element
// [1] is the second event.
std::vector<std::pair<int, int>> EventTypesAndPlayers() {
    std::vector<std::pair<int, int>> records;
    for (int i = 1; i <= g_eventCount; ++i)
        records.emplace_back(g_eventQueue[i].type, g_eventQueue[i].a);
    return records;
}

// With player 4 current, the computer placement queues exactly seven events in a fixed order. The
// player number is carried in field a of the first, second and last events.
TEST_F(QueuesTest, ComputerPlacementEventsComeInTheirOrder) {
    rules::SetCurrentPlayer(4);
    QueueComputerPlacementEvents();
    const std::vector<int> types = {8, 11, 12, 12, 12, 12, 10};
    ASSERT_EQ(g_eventCount, 7);
    // Event i is compared with types[i - 1] to bridge the queue's 1-based numbering and the
    // vector's 0-based one.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(g_eventQueue[i].type, types[i - 1]) << i;
    EXPECT_EQ(g_eventQueue[1].a, 4);
    EXPECT_EQ(g_eventQueue[2].a, 4);
    EXPECT_EQ(g_eventQueue[7].a, 4);
}

// A 300-character message is kept whole, with no truncation. Field a holds its length and b takes
// the pending sound, which is then reset to 0. The event text gets type 2 and a = 24, the length
// of "Player2 places 3 armies.".
TEST_F(QueuesTest, TextRecordsKeepTheWholeTextItsLengthAndThePendingSound) {
    const std::string text(300, 'x');
    g_pendingSound = 6;
    QueueMessage(text);
    EXPECT_EQ(g_messageQueue[1].text, text);
    EXPECT_EQ(g_messageQueue[1].a, 300);
    EXPECT_EQ(g_messageQueue[1].b, 6);
    EXPECT_EQ(g_pendingSound, 0);
    QueueEventText("Player2 places 3 armies.");
    EXPECT_EQ(g_eventQueue[1].type, 2);
    EXPECT_EQ(g_eventQueue[1].a, 24);
}

TEST_F(QueuesTest, FastSpeedsDropEventTextsButNotMessages) {
    // EmptyQueues runs at the start of each pass so both counts start from zero. At the fast
    // setting, only the event text is dropped.
    for (bool fast : {false, true}) {
        EmptyQueues();
        g_isFastSpeed = fast;
        QueueEventText("pc II is attacking.");
        QueueMessage("Your turn");
        EXPECT_EQ(g_eventCount, fast ? 0 : 1);
        EXPECT_EQ(g_messageCount, 1);
    }
}

TEST_F(QueuesTest, TextBoundsDropTheTextButOtherRecordsGrowTheStorage) {
    // Messages stop at 200. The dropped 201st message leaves the pending sound unconsumed.
    for (int i = 0; i < 200; ++i) QueueMessage("m");
    g_pendingSound = 6;
    QueueMessage("the 201st");
    EXPECT_EQ(g_messageCount, 200);
    EXPECT_EQ(g_pendingSound, 6);  // survives the dropped message

    // Event texts stop at 500 in the same way.
    for (int i = 0; i < 500; ++i) QueueEventText("e");
    QueueEventText("the 501st");
    EXPECT_EQ(g_eventCount, 500);
    // Records without a bound of their own never write past the storage; numbering goes on.
    for (int i = 0; i < 700; ++i) QueuePauseEvent();
    for (int i = 0; i < 300; ++i) QueuePauseMessage();
    // The pause records ignore the text bounds: 500 + 700 = 1200 events and 200 + 300 = 500
    // messages.
    EXPECT_EQ(g_eventCount, 1200);
    EXPECT_EQ(g_messageCount, 500);
    // The last text event still holds its text, so the growth beyond 500 did not overwrite it.
    EXPECT_EQ(g_eventQueue[500].text, "e");
    EXPECT_EQ(g_eventQueue[1200].type, 12);
    EXPECT_EQ(g_messageQueue[500].type, 100);
    // The storage has grown to hold index 1200 because slot 0 is unused, so its size is at least
    // 1201.
    EXPECT_GT(g_eventQueue.size(), 1200u);
}

TEST_F(QueuesTest, TerritoryUpdateCarriesTheTablesHighlightAndSound) {
    // The record lists the table's two values in reverse order (12, then 3), then the highlight as
    // 1 and the pending sound 2. The highlight table gets 'j' for the territory and the sound is
    // consumed.
    g_territories[5] = {3, 12};
    g_isHighlightOn = true;
    g_pendingSound = 2;
    QueueTerritoryUpdate(5);
    const QueueRecord& r = g_eventQueue[1];
    EXPECT_EQ(std::vector<int>({r.type, r.a, r.b, r.c, r.d, r.e}),
              std::vector<int>({1, 5, 12, 3, 1, 2}));
    EXPECT_EQ(g_territoryHighlight[5], 'j');
    EXPECT_EQ(g_pendingSound, 0);
    // Territory numbers outside the board queue nothing, so the count stays at 1.
    QueueTerritoryUpdate(0);     // no such territory: nothing
    QueueTerritoryUpdate(5000);  // nor here
    EXPECT_EQ(g_eventCount, 1);
}

TEST_F(QueuesTest, ABattleResultShownAtOnceIsDrawnAndPlaysThePlayerOutSound) {
    g_territories[7] = {2, 4};
    g_pendingSound = 5;
    // Passing true draws at once. The displayed table takes the 4 armies directly and file 238
    // plays immediately, which is the file the sound table gives number 5. Nothing is queued.
    ShowBattleResult(7, true);
    EXPECT_EQ(g_displayedTerritories[7].armies, 4);
    ASSERT_EQ(Sound().played.size(), 1u);
    EXPECT_NE(Sound().played[0].wavePath.find("res/sounds/238.wav"), std::string::npos);
    EXPECT_EQ(g_eventCount, 0);
}

TEST_F(QueuesTest, InitialPlacementAnnouncementNamesThePlayerAndPauses) {
    rules::SetCurrentPlayer(3);
    g_playerNames[3] = "pc III";
    AnnounceInitialPlacement();
    // The naming text, with g_startArmies in it, is followed by two type-12 events. Type 12 is the
    // same type QueuePauseEvent writes.
    ASSERT_EQ(g_eventCount, 3);
    EXPECT_EQ(g_eventQueue[1].text,
              "pc III, initial placement of " + std::to_string(g_startArmies) + " armies.");
    EXPECT_EQ(EventTypesAndPlayers()[1].first, 12);
    EXPECT_EQ(EventTypesAndPlayers()[2].first, 12);
}

}  // namespace
}  // namespace turn_test
