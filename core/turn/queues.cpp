// The two queues and their appenders.
#include "core/turn/queues.h"

#include <algorithm>
#include <cstdio>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/deal.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"

namespace {
// Element 0 is never used, so the storage holds one record more than the text limit: 501 for a
// limit of 500.
constexpr std::size_t kEventStartRecords = kEventTextLimit + 1;
constexpr std::size_t kMessageStartRecords = kMessageTextLimit + 1;
}  // namespace

std::vector<QueueRecord> g_eventQueue(kEventStartRecords);
std::int32_t g_eventCount{};
std::int32_t g_eventReadIndex{};
std::vector<QueueRecord> g_messageQueue(kMessageStartRecords);
std::int32_t g_messageCount{};
std::int32_t g_messageReadIndex{};

// assign() shrinks any storage that Append grew back to the start size and clears every record's
// values, not just the counts.
void ResetQueues() {
    g_eventQueue.assign(kEventStartRecords, QueueRecord{});
    g_messageQueue.assign(kMessageStartRecords, QueueRecord{});
    EmptyQueues();
}

namespace {

// Records that have no bound of their own may outgrow the start storage: the storage grows so
// that no append ever writes past it, and the numbering from 1 stays.
QueueRecord& Append(std::vector<QueueRecord>& queue, std::int32_t& count, std::int32_t type) {
    // The count is raised before writing, so the first append writes element 1. When count reaches
    // the size, the storage doubles: count 501 with 501 elements grows it to 1002. The doubling
    // can reallocate, so a record reference returned earlier is valid only until the next append
    // to the same queue.
    ++count;
    if (static_cast<std::size_t>(count) >= queue.size()) queue.resize(queue.size() * 2);
    QueueRecord& record = queue[static_cast<std::size_t>(count)];
    record.type = type;
    return record;
}

std::int32_t TextLength(const std::string& text) {
    return static_cast<std::int32_t>(text.size());
}

}  // namespace

QueueRecord& AppendEvent(std::int32_t type) {
    return Append(g_eventQueue, g_eventCount, type);
}

QueueRecord& AppendMessage(std::int32_t type) {
    return Append(g_messageQueue, g_messageCount, type);
}

// Unplayed messages are dropped. Only the counters restart; records beyond the new count keep
// their old values.
QueueRecord& RestartMessages(std::int32_t type) {
    g_messageReadIndex = 0;
    g_messageCount = 0;
    return AppendMessage(type);
}

// The records are left as they were. Append sets only the type, so any field a record type does
// not set keeps the value last written in that element.
void EmptyQueues() {
    g_eventCount = g_eventReadIndex = 0;
    g_messageCount = g_messageReadIndex = 0;
}

bool AreQueuesEmpty() {
    return g_eventCount == 0 && g_messageCount == 0;
}

bool IsMessagePending(std::int32_t type) {
    // `last` is clamped to the storage, and the search starts after the last played record and
    // never at element 0.
    const auto last = std::min<std::int32_t>(g_messageCount,
                                             static_cast<std::int32_t>(g_messageQueue.size()) - 1);
    for (std::int32_t i = std::max(g_messageReadIndex + 1, 1); i <= last; ++i) {
        if (g_messageQueue[static_cast<std::size_t>(i)].type == type) return true;
    }
    return false;
}

void QueueTerritoryUpdate(std::int32_t territory) {
    // Slots outside IsTerritorySlot queue nothing and leave the pending sound in place.
    if (!IsTerritorySlot(territory)) return;
    g_territoryHighlight[static_cast<std::size_t>(territory)] = YesNo(g_isHighlightOn);
    QueueRecord& record = AppendEvent(event_type::kTerritory);
    record.a = territory;
    record.b = g_territories[static_cast<std::size_t>(territory)].armies;
    record.c = g_territories[static_cast<std::size_t>(territory)].owner;
    record.d = g_isHighlightOn ? 1 : 0;
    // The pending sound rides on this record and is then cleared, so it plays once, with this
    // territory.
    record.e = g_pendingSound;
    g_pendingSound = game_sound::kSilence;
}

namespace {

// The territory shown as it stands, with the highlight in force, by an event of `type`.
void ShowTerritoryNow(std::int32_t territory, std::int32_t type) {
    const auto t = static_cast<std::size_t>(territory);
    g_territoryHighlight[t] = YesNo(g_isHighlightOn);
    g_displayedTerritories[t] = g_territories[t];
    QueueRecord shown;
    shown.type = type;
    shown.a = territory;
    events::Publish(shown);
}

}  // namespace

void ShowBattleResult(std::int32_t territory, bool drawNow) {
    if (!IsTerritorySlot(territory)) return;
    // Not drawing now queues the update with the pending sound. Drawing now publishes at once,
    // plays only a pending player-out sound at once, and discards any other pending sound.
    if (!drawNow) {
        QueueTerritoryUpdate(territory);
        return;
    }
    ShowTerritoryNow(territory, event_type::kBattleResult);
    if (g_pendingSound == game_sound::kPlayerOut) events::PlaySound(game_sound::kPlayerOut);
    g_pendingSound = game_sound::kSilence;
}

void MarkTerritoryAndSync(std::int32_t territory) {
    // This checks the range 1..kMaxTerritories directly, not IsTerritorySlot.
    if (territory < 1 || territory > kMaxTerritories) return;
    ShowTerritoryNow(territory, event_type::kTerritoryMarked);
}

// At Fast and faster the computer's announcements would only flicker past: they are dropped.
void QueueEventText(std::string text) {
    // The limit compares against the count of all events, not just texts. Once 500 records of any
    // type are queued, texts are dropped while other records still append.
    if (g_isFastSpeed || g_eventCount >= kEventTextLimit) return;
    QueueRecord& record = AppendEvent(event_type::kText);
    record.a = TextLength(text);
    record.text = std::move(text);
}

void QueueMessage(std::string text) {
    // As with events, the limit is on the whole message count, so later text messages are dropped
    // silently and the pending sound stays pending.
    if (g_messageCount >= kMessageTextLimit) return;
    QueueRecord& record = AppendMessage(message_type::kText);
    record.a = TextLength(text);
    record.b = g_pendingSound;
    record.text = std::move(text);
    g_pendingSound = game_sound::kSilence;
}

void QueueNextPlayerEvent() {
    AppendEvent(event_type::kNextPlayer).a = g_currentPlayer;
}

void QueueComputerPlacementEvents() {
    // The player is captured once, so all records name the same player: placement, step, four
    // pauses, then the repaint.
    const std::int32_t player = g_currentPlayer;
    AppendEvent(event_type::kComputerPlacement).a = player;
    AppendEvent(event_type::kPlacementStep).a = player;
    for (int i = 0; i < 4; ++i) QueuePauseEvent();
    AppendEvent(event_type::kPlayerRepaint).a = player;
}

void QueuePauseEvent() {
    AppendEvent(event_type::kPause);
}

void QueuePauseMessage() {
    AppendMessage(message_type::kPause);
}

void AnnounceInitialPlacement() {
    // Start armies are computed first because the text announces them. snprintf truncates to the
    // 96-character buffer.
    rules::ComputeStartArmies();
    char text[96];
    std::snprintf(text, sizeof text, ", initial placement of %d armies.",
                  static_cast<int>(g_startArmies));
    // The name is indexed by g_currentPlayer unchecked, so the current player must be a table
    // index.
    QueueEventText(g_playerNames[static_cast<std::size_t>(g_currentPlayer)] + text);
    QueuePauseEvent();
    QueuePauseEvent();
}

void QueueContinentBlink(std::int32_t continent, std::int32_t mark) {
    // Five records are queued: a pause, the highlight, two pauses, then the repaint carrying the
    // same continent and mark.
    QueuePauseMessage();
    QueueRecord& highlight = AppendMessage(message_type::kContinentHighlight);
    highlight.a = continent;
    highlight.b = mark;
    QueuePauseMessage();
    QueuePauseMessage();
    QueueRecord& repaint = AppendMessage(message_type::kContinentRepaint);
    repaint.a = continent;
    repaint.b = mark;
}

// At most one round: a game without a human neither loops nor places a player twice.
void QueueComputerPlacementTurn() {
    QueueNextPlayerEvent();
    AnnounceInitialPlacement();
    QueueComputerPlacementEvents();
}

void QueueComputerPlacements() {
    // The loop stops at the first human seat or after g_playerCount placements. With 2 humans of 4
    // and player 3 current, players 3 and 4 are placed, then NextInTurn gives 1 and the loop ends.
    for (int i = 0; i < g_playerCount && g_currentPlayer > g_humanPlayerCount; ++i) {
        QueueComputerPlacementTurn();
        ++g_roundCounter;
        rules::SetCurrentPlayer(rules::NextInTurn(g_currentPlayer));
    }
}

void QueueComputerGameStart(std::int32_t players) {
    g_roundCounter = 1;
    for (int p = 1; p <= players; ++p) {
        // SetCurrentPlayer refuses a `p` above kMaxPlayers and leaves the previous player current,
        // so that player would be placed again.
        rules::SetCurrentPlayer(p);
        QueueComputerPlacementTurn();
    }
    rules::SetCurrentPlayer(1);
    // Placement ends here for the simulations, before player 1's next-player event is queued.
    g_isInitialPlacement = false;
    QueueNextPlayerEvent();
}

std::string PromptOfCurrentPlayer(const std::string& prompt) {
    // Outside hotseat games, or for a current player IsPlayer rejects, the prompt is returned
    // unchanged.
    if (g_gameKind != game_kind::kHotseat || !IsPlayer(g_currentPlayer)) return prompt;
    return g_playerNames[static_cast<std::size_t>(g_currentPlayer)] + ": " + prompt;
}

std::string PlacementPromptText(std::int32_t armiesLeft) {
    char text[96];
    // kPlacementPrompt carries exactly one %d, filled with the armies left.
    std::snprintf(text, sizeof text, kPlacementPrompt, static_cast<int>(armiesLeft));
    return PromptOfCurrentPlayer(text);
}

std::string StrongholdPromptText() {
    return PromptOfCurrentPlayer(kStrongholdPrompt);
}

void QueuePlacementPrompt() {
    QueueNextPlayerEvent();
    AnnounceInitialPlacement();
    // The count left is set only after AnnounceInitialPlacement has computed g_startArmies.
    g_initialArmiesLeft = g_startArmies;
    QueueMessage(PlacementPromptText(g_startArmies));
}
