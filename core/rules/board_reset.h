// The reset of the board for a freshly set-up map: continent colours, deck, marks, player count.
#pragma once

namespace rules {
// Each territory shows its continent's colour number with one army, on the displayed board too.
void ResetTerritories();
// The territories reset, the deck full, the marks and the computer players' targets cleared.
void ResetGame();
}  // namespace rules
