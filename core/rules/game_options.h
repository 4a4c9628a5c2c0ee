// The options a game is played with, as New Game asks them, a saved game or Quick Launch keeps
// them, or the host's board carries them, and what follows from them.
#pragma once

namespace rules {

struct GameOptions {
    bool oneForOne = true;  // the battle rule
    bool hiddenTerritories = false;
    bool strongholds = false;
    bool troopExperience = false;
};

// The options in force, the battle rule with the computer player's fewest armies to attack with.
void ApplyGameOptions(const GameOptions& options);
// The battle rule alone, for a board that carries the others apart.
void ApplyBattleRule(bool oneForOne);

}  // namespace rules
