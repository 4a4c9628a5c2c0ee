// Territory tests of the evaluation: the continent of a border territory, continent entries and
// single-entry gates, threatened territories, and the armies moved after a conquest.
#include <algorithm>
#include <bit>

#include "ai/ai_state.h"
#include "ai/board.h"
#include "ai/evaluation.h"
#include "core/cards/cards.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/deal.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "maps/map_catalogue.h"
#include "platform/platform.h"

namespace ai {

namespace {

constexpr std::int32_t kWorldAfrica = 3;
constexpr std::int32_t kWorldNorthAfrica = 16;
constexpr std::int32_t kWorldEgypt = 18;
constexpr std::int32_t kBigGarrison = 41;

}  // namespace

// Continents are tried in order, so a territory on several border lists yields the lowest-numbered
// continent; 0 when it is on none.
std::int32_t FindContinentOfBorderTerritory(std::int32_t territory) {
    for (int c = 1; c <= Continents(); ++c)
        if (IsBorderOf(c, territory)) return c;
    return 0;
}

// Every owned member, then every owned border, is looked at, and the last one with enemy armies
// next wins. Owned neighbours of the borders are searched only when that finds nothing, and there
// the first hit wins. keep is cleared whenever a looked-at owned territory holds at least
// kBigGarrison armies, and also when nothing is found.
ThreatenedTerritory FindThreatenedContinentTerritory(std::int32_t continent) {
    const std::int32_t p = Current();
    ThreatenedTerritory found;
    auto look = [&](std::int32_t t) {
        if (Owner(t) != p) return false;
        if (Armies(t) >= kBigGarrison) found.keep = false;
        return HasEnemyArmiesNext(t);
    };
    ForEachMember(continent, [&](std::int32_t m) {
        if (look(m)) found.territory = m;
    });
    ForEachBorder(continent, [&](std::int32_t b) {
        if (look(b)) found.territory = b;
    });
    if (found.territory != 0) return found;
    ForEachBorder(continent, [&](std::int32_t b) {
        ForEachNeighbour(b, [&](std::int32_t n, int) {
            if (found.territory == 0 && look(n)) found.territory = n;
        });
    });
    if (found.territory == 0) found.keep = false;
    return found;
}

// The territory must be the current player's; the answer is the first border in list order whose
// neighbour list names it, or 0.
std::int32_t FindBorderTerritoryNextTo(std::int32_t territory, std::int32_t continent) {
    if (Owner(territory) != Current()) return 0;
    std::int32_t found = 0;
    ForEachBorder(continent, [&](std::int32_t b) {
        if (found == 0 && IsNeighbour(b, territory)) found = b;
    });
    return found;
}

// Only held continents bordered by the territory with exactly one neighbour outside count. A later
// qualifying continent overwrites an earlier answer, so the last one decides. Continent 0 is never
// held, so an outside neighbour with no continent never gives -1.
std::int32_t FindContinentEntry(std::int32_t territory) {
    const std::int32_t p = Current();
    std::int32_t entry = 0;
    for (int c = 1; c <= Continents(); ++c) {
        if (!IsBorderOf(c, territory) || !Holds(p, c)) continue;
        const Outside outside = NeighboursOutside(territory, c);
        if (outside.count != 1) continue;
        if (Holds(p, ContinentOf(outside.last)))
            entry = -1;
        else if (Owner(outside.last) == p)
            entry = outside.last;
    }
    return entry;
}

bool IsSingleEntryBorder(std::int32_t territory) {
    const std::int32_t p = Current();
    if (!IsTerritoryInPlay(territory) || Owner(territory) != p || Holds(p, ContinentOf(territory)))
        return false;
    // Each set bit of gates is a continent number, and gates &= gates - 1 clears the lowest one:
    // gates 0b1010 tests continent 1, then 3.
    for (std::uint32_t gates = CurrentMapIndex().gates[static_cast<std::size_t>(territory)];
         gates != 0; gates &= gates - 1)
        if (Holds(p, std::countr_zero(gates))) return true;
    return false;
}

std::int32_t ComputeArmiesToLeave(std::int32_t mode, std::int32_t available) {
    if (mode == conquest_move::kBestAttack && g_playersLeft > 2) return 1;
    // Under 27 a third is kept (20 gives 6); from 27 on, all but 20 (30 gives 10). So 26 gives 8
    // but 27 gives 7.
    return available < 27 ? available / 3 : available - 20;
}

std::int32_t ComputeArmiesToMove(std::int32_t from, std::int32_t to, std::int32_t available,
                                 std::int32_t mode) {
    const std::int32_t p = Current();
    const std::int32_t a = available;
    if (a <= 0) return 0;
    if (a > 150) return 75;
    if (from == Stronghold(p)) return 0;
    std::int32_t n = 0;
    // Later rules overwrite n. With a = 10, from and to both on the borders of a held continent, n
    // becomes 5.
    if (IsSingleEntryBorder(to)) n = a;
    const std::int32_t shared = FindContinentOfBorderTerritory(from);
    if (shared != 0 && IsBorderOf(shared, to) && a >= 2 && Holds(p, shared)) n = a / 2;
    bool skipWorldRule = false;
    if (n < 1) {
        const bool sameContinent = ContinentOf(from) == ContinentOf(to);
        if (mode == conquest_move::kAttackPass && sameContinent) return 0;
        skipWorldRule = mode == conquest_move::kBestAttack && sameContinent;
    }
    if (!skipWorldRule && PlaysWorldRules() && Holds(p, kWorldAfrica)) {
        if (from == kWorldNorthAfrica || from == kWorldEgypt) {
            const std::int32_t enemy = Sums(from).enemy;
            // With a = 50 and 10 enemy armies next, n = max(50 - 10 - 20, 1) = 20; a following
            // held target continent overrides it with 30.
            n = a <= enemy ? 1 : std::max(a - enemy - 20, 1);
        }
        if (Holds(p, ContinentOf(to))) n = a < 21 ? 1 : a - 20;
    }
    // A single-entry source overrides every earlier rule.
    if (IsSingleEntryBorder(from)) {
        if (mode == conquest_move::kBestAttack && g_playersLeft >= 3 && a >= 27 &&
            Sums(from).enemy == 0)
            n = a - 20;
        else
            n = ComputeArmiesToLeave(mode, a);
    }
    // No count chosen: other modes move everything, while best attack and attack pass move none.
    if (n < 1)
        n = (mode != conquest_move::kBestAttack && mode != conquest_move::kAttackPass) ? a : 0;
    return std::min(n, a);
}

}  // namespace ai
