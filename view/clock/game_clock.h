// The parts of one clock tick, shared by the clock's files.
#pragma once

#include <cstdint>

#include "core/turn/clock_rate.h"
#include "core/turn/queues.h"

class CChildView;

namespace game_clock {

// The demo's banner and, while the demo has not been set up, its set-up. Answers true when the
// tick ends here.
bool RunDemoStep(CChildView& view);

void PlayEvent(CChildView& view, const QueueRecord& record);
void PlayMessage(CChildView& view, const QueueRecord& record);
// The end of the game or the next map of a campaign; `localSide` for the message record that a
// local attacker's win queued.
void PlayGameEnd(CChildView& view, bool localSide);

// Draws every member of a continent from the displayed board; the marks are set first unless 0.
void DrawContinent(CChildView& view, std::int32_t continent, char highlightMark, char pickedMark);
// Draws a territory from the displayed board with the current highlight flag.
void DrawDisplayed(CChildView& view, std::int32_t territory);

}  // namespace game_clock
