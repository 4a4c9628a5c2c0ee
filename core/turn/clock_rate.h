// The game clock's timer and its two rates: every tick plays the next queued event.
#pragma once

#include "platform/window_services.h"

namespace game_clock {

inline constexpr int kTimerId = 1;
inline constexpr int kSlowPeriodMs = 768;
inline constexpr int kFastPeriodMs = 384;

// The clock's timer armed again with the period.
inline void RearmTimer(platform::WindowServices& window, int periodMs) {
    window.KillTimer(kTimerId);
    window.SetTimer(kTimerId, periodMs);
}

}  // namespace game_clock
