// Game set-up's own values: play time, the saved game's name flags, the personalities' copies.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/board_types.h"

// Game set-up: play time, the saved game's name flags, the personalities' copies and the values
// New Game, Quick Launch and the view's start-up reset (setup/new_game_state.cpp).
extern std::int64_t g_gameStartTime;
extern std::int64_t g_playResumeTime;     // play time counts from here
extern double g_playingSeconds;           // played before g_playResumeTime
extern bool g_hasOpenedFileName;          // the game came from Open
extern bool g_hasFileName;                // Save or Save As wrote the game
extern std::uint8_t g_savedGameByte3708;  // carried from an opened record to the next save
extern bool g_moreNamesFollow;            // "+ Add More Players" ended the hotseat name dialog
extern bool g_isGreyOutline;
extern bool g_isFixedPalette;
extern std::array<std::int32_t, kMaxPlayers + 1> g_savedPersonalities;
extern bool g_savedRandomMix;
extern std::array<std::int32_t, kMaxPlayers + 1> g_personalitiesBackup;
extern std::array<std::int32_t, kMaxPlayers + 1> g_avengeTargetsBackup;
extern std::array<std::int32_t, kMaxPlayers + 1> g_unstableMarksBackup;
extern bool g_isRandomMixBackup;
// Puts the set-up values above back to their values at program start.
void ResetNewGameState();
