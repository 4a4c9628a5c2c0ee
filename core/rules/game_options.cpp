#include "core/rules/game_options.h"

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/model/yes_no.h"
#include "core/turn/turn_state.h"

namespace rules {

void ApplyBattleRule(bool oneForOne) {
    g_isOneForOneRule = YesNo(oneForOne);
    // Attacking one army against one, the computer attacks with no fewer than three.
    g_aiMinAttackArmies = oneForOne ? 3 : 2;
}

void ApplyGameOptions(const GameOptions& options) {
    ApplyBattleRule(options.oneForOne);
    g_areTerritoriesHidden = g_isHidingActive = options.hiddenTerritories;
    g_areStrongholdsOn = options.strongholds;
    g_isTroopExperienceOn = options.troopExperience;
}

}  // namespace rules
