// The event and message queues: what the rules and players did, played back one record per tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One record of either queue; a type uses only some of the values and leaves the rest as they
// were, and only text records overwrite the text.
struct QueueRecord {
    std::int32_t type = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t d = 0;
    std::int32_t e = 0;
    std::int32_t f = 0;
    std::string text;
};

// Record types of the event queue.
namespace event_type {
inline constexpr std::int32_t kTerritory =
    1;                                    // a territory, b armies, c owner, d highlight, e sound
inline constexpr std::int32_t kText = 2;  // a length, text
inline constexpr std::int32_t kCardTurnIn = 3;  // a..d card counts, e armies, f player
inline constexpr std::int32_t kCardsWindowOff = 4;
inline constexpr std::int32_t kContinentGained = 5;  // a continent
inline constexpr std::int32_t kContinentRepaint = 6;
inline constexpr std::int32_t kNextPlayer = 7;         // a player
inline constexpr std::int32_t kComputerPlacement = 8;  // a player
inline constexpr std::int32_t kGameEnd = 9;
inline constexpr std::int32_t kPlayerRepaint = 10;  // a player
inline constexpr std::int32_t kPlacementStep = 11;  // a player
inline constexpr std::int32_t kPause = 12;
// Published at once, never queued (core/turn/events.h).
inline constexpr std::int32_t kSound = 20;         // a sound
inline constexpr std::int32_t kStatus = 21;        // a 1 remembered, 0 passing; text
inline constexpr std::int32_t kPlayersPanel = 22;  // the players panel drawn again
inline constexpr std::int32_t kAlert = 23;         // text
// a territory shown as the displayed board holds it; marked: the selection of a turn
inline constexpr std::int32_t kBattleResult = 24;
inline constexpr std::int32_t kTerritoryMarked = 25;
inline constexpr std::int32_t kBoard = 26;        // the displayed board, each in its highlight
inline constexpr std::int32_t kRevealBoard = 27;  // every territory from the tables, a highlight
inline constexpr std::int32_t kScore = 28;  // a winner, b players, c rule byte, d losses, text
}  // namespace event_type

// Record types of the message queue.
namespace message_type {
inline constexpr std::int32_t kText = 1;                // a length, b sound, text
inline constexpr std::int32_t kContinentHighlight = 2;  // a continent, b 100 = mission preview
inline constexpr std::int32_t kContinentRepaint = 3;    // the same
inline constexpr std::int32_t kTurnEnables = 4;         // a 1 = may attack again
inline constexpr std::int32_t kComputerTurns = 5;
inline constexpr std::int32_t kUnpick = 6;  // a territory
inline constexpr std::int32_t kPick = 7;    // a territory
inline constexpr std::int32_t kLocalGameEnd = 8;
inline constexpr std::int32_t kHandOver = 9;
inline constexpr std::int32_t kEnableToolbars = 10;
inline constexpr std::int32_t kMapCommand = 11;
inline constexpr std::int32_t kSmilies = 12;  // 13..17 the five ocean backgrounds
inline constexpr std::int32_t kBackground1 = 13;
inline constexpr std::int32_t kDesktopShiningThrough = 14;
inline constexpr std::int32_t kYourColorSettings = 15;
inline constexpr std::int32_t kBackground2 = 16;
inline constexpr std::int32_t kBackground3 = 17;
inline constexpr std::int32_t kPause = 100;
inline constexpr std::int32_t kJoinRequest = 101;  // a name length, text
inline constexpr std::int32_t kCardsWindowOff = 102;
inline constexpr std::int32_t kHostedGameStart = 103;
}  // namespace message_type

// The bounds that the text appenders keep; other records only grow the storage.
inline constexpr std::int32_t kEventTextLimit = 500;
inline constexpr std::int32_t kMessageTextLimit = 200;

// Both start with 501 and 201 elements. Element 0 is never used; element [count] is the last
// written, [read index] the last played.
extern std::vector<QueueRecord> g_eventQueue;
extern std::int32_t g_eventCount;
extern std::int32_t g_eventReadIndex;
extern std::vector<QueueRecord> g_messageQueue;
extern std::int32_t g_messageCount;
extern std::int32_t g_messageReadIndex;

// The next element of a queue, its count raised; the storage grows when it is full.
QueueRecord& AppendEvent(std::int32_t type);
QueueRecord& AppendMessage(std::int32_t type);
// The message queue played from the start again with one record of `type`.
QueueRecord& RestartMessages(std::int32_t type);
// Both counts and read indices back to 0.
void EmptyQueues();
bool AreQueuesEmpty();
// A message record of `type` is queued and not played yet.
bool IsMessagePending(std::int32_t type);
// Both queues back to their start storage of empty records, counts and read indices 0.
void ResetQueues();

// A territory's change queued with its armies, owner, the highlight in force and the pending
// sound; shown at once instead (`drawNow`) when this machine's own player fought.
void QueueTerritoryUpdate(std::int32_t territory);
void ShowBattleResult(std::int32_t territory, bool drawNow);
// Shows the territory as the tables hold it in the highlight in force; a network game tells the
// other machines when it is this machine's turn.
void MarkTerritoryAndSync(std::int32_t territory);
// A status line text played from the event queue; dropped at the fast speeds.
void QueueEventText(std::string text);
// A status line text of the message queue, with the pending sound.
void QueueMessage(std::string text);
void QueueNextPlayerEvent();
// A computer player's initial placement: the placement itself, its display and pauses.
void QueueComputerPlacementEvents();
void QueuePauseEvent();
void QueuePauseMessage();
// The current player's start armies worked out and announced.
void AnnounceInitialPlacement();
// Queues the initial placement of every computer player from the current one on, until the
// current player is a human.
// The current computer player's initial placement: its name, the announcement and its armies.
void QueueComputerPlacementTurn();
void QueueComputerPlacements();
// A dealt game of computer players 1..players only, as the simulations and the fuzzing play it:
// each places its start armies in turn, then player 1's turn is queued.
void QueueComputerGameStart(std::int32_t players);
// The demo's banner, shown at each hand-over of a demo.
inline constexpr char kDemoText[] = "TO STOP THE DEMO, click anywhere on the game window.";
// The initial placement prompt of the current player: its announcement and the message.
inline constexpr char kStrongholdPrompt[] = "Choose your stronghold";
inline constexpr char kPlacementPrompt[] =
    "Select a territory for initial army placement, available: %d";
// A prompt of the current player's; where several players take turns at one machine (hotseat)
// it names whose turn it is: "<name>: <prompt>".
std::string PromptOfCurrentPlayer(const std::string& prompt);
// The placement prompt with the armies left to place, for the current player.
std::string PlacementPromptText(std::int32_t armiesLeft);
// The stronghold prompt, for the current player.
std::string StrongholdPromptText();
void QueuePlacementPrompt();

// The mark a mission's continent blinks with when the mission is previewed.
inline constexpr std::int32_t kMissionPreviewMark = 100;
// A continent blinks: highlighted with `mark`, then repainted, with the view's pauses between.
void QueueContinentBlink(std::int32_t continent, std::int32_t mark);
