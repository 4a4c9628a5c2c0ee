// The computer player's turn and its steps: placement, card turn-in, attacks, moves and
// strategy, each for g_currentPlayer. The random source and the clock of the attacks they make
// come through the platform; what a player sees of them comes through the game's events.
#pragma once

#include <cstdint>

namespace platform {
struct Platform;
}

namespace ai {

// A human player's turn starts: the rules' start of the turn and, for a player of this machine,
// the threat list of his continents' borders, which the routines that play for him read.
void StartHumanTurn();

// The turns of the computer players from the current player on, until a human's turn.
void RunComputerTurns(platform::Platform& platform);
void PlayComputerTurn(platform::Platform& platform);
// The initial placement of the current player's start armies.
void ComputerPlaceArmies();

// Cards: whether and which set to turn in, the turn-in itself and the value of a selected set.
void ComputerDecideCardTurnIn();
void TurnInCards();
void GetCardSetValue();

// Placement of the turn's armies.
void ComputerPlaceArmiesOn(std::int32_t territory, std::int32_t count);
void ComputerPlaceTerritoryArmies();
void ComputerPlaceTerritoryArmiesOn(std::int32_t territory, std::int32_t count);
void ComputerPlacementStep();
void ComputerPlaceFromPool(std::int32_t count);
void ComputerPlaceContinentBonus();
void ComputerChoosePlacement(platform::Platform& platform);
void ComputerReinforceContinentBorders();

// Moves after a conquest and at the end of the turn.
void ComputerMoveIntoConquered(std::int32_t from, std::int32_t to, std::int32_t mode);
void ComputerMoveArmies(std::int32_t& count, std::int32_t& budget, std::int32_t source);
void ComputerMoveStep(std::int32_t& budget);

// Attacks and the strategy that picks them.
void ComputerAttackTarget(platform::Platform& platform, std::int32_t entry);
void ComputerAttackPass(platform::Platform& platform);
void ComputerAttackAndAdvance(platform::Platform& platform);
void ComputerAttackAndMove(platform::Platform& platform);
void ComputerChooseStrategy();

}  // namespace ai
