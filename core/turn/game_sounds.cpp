// The sound table and the small services every game area uses to talk to the player.
#include "core/turn/game_sounds.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include "core/model/files.h"
#include "core/model/options.h"
#include "core/turn/turn_state.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/window_services.h"

namespace {

// The file names are the sounds' resource ids.
const std::array kSounds = std::to_array<GameSound>({
    {game_sound::kPlaceArmies, "236", &g_isAddSoundOn, false},
    {game_sound::kFailedAttack, "225", &g_isAttackSoundOn, false},
    {game_sound::kAttack, "222", &g_isAttackSoundOn, false},
    {game_sound::kMove, "237", &g_isMoveSoundOn, false},
    {game_sound::kPlayerOut, "238", &g_isPlayerOutSoundOn, false},
    {game_sound::kNextPlayer, "230", &g_isNextPlayerSoundOn, false},
    {game_sound::kContinentTaken, "229", &g_isContinentSoundOn, false},
    {game_sound::kVictory, "228", &g_isVictorySoundOn, false},
    {game_sound::kSonar, "231", &g_isSonarSoundOn, true},
});

}  // namespace

std::span<const GameSound> GameSounds() {
    return kSounds;
}

const GameSound* FindGameSound(std::uint32_t number) {
    for (const GameSound& sound : kSounds)
        if (sound.number == number) return &sound;
    return nullptr;
}
