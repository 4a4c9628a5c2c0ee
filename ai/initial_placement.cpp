// A computer player's start of the game: its stronghold and the whole start pool, placed at once.
#include <algorithm>
#include <array>

#include "ai/ai_state.h"
#include "ai/board.h"
#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "ai/initial_placement.h"
#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/board_changes.h"
#include "core/rules/deal.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/platform.h"

namespace ai {

namespace {

using namespace player_field;

// Extra armies put on the chosen stronghold before the start pool is placed.
constexpr std::int32_t kStrongholdExtra = 14;
// Armies given per top-up while the pool has enough.
constexpr std::int32_t kTopUp = 3;
constexpr int kTopUpPasses = 6;

using Counts = std::array<std::int32_t, kMaxContinents + 1>;

// The deal counted the start pool in the total already; the computer's start armies are added
// to it once more, as they always have been.
void Add(std::int32_t t, std::int32_t n) {
    rules::PlaceArmies(Current(), t, n, rules::Total::kAdd);
    g_displayedTerritories[static_cast<std::size_t>(t)] =
        g_territories[static_cast<std::size_t>(t)];
}

// A continent counts as having a stronghold when a member holds exactly kStrongholdArmies armies.
// The army count alone marks it.
bool HasStrongholdMember(std::int32_t c) {
    bool found = false;
    ForEachMember(c,
                  [&](std::int32_t m) { found = found || Armies(m) == rules::kStrongholdArmies; });
    return found;
}
bool HasStrongholdNeighbour(std::int32_t t) {
    bool found = false;
    ForEachNeighbour(
        t, [&](std::int32_t n, int) { found = found || Armies(n) == rules::kStrongholdArmies; });
    return found;
}
bool IsOwnBorder(std::int32_t t) {
    return IsBorderOf(ContinentOf(t), t);
}

// Under world rules, continents are checked in ascending bonus order for two fixed
// continent-and-territory cases first. Otherwise the continent without a stronghold where p owns
// the most wins, ties going to the lower number. It is 0 when p owns nothing in any such
// continent.
std::int32_t ChooseStrongholdContinent(std::int32_t p, const Counts& k) {
    if (PlaysWorldRules()) {
        for (int i = 1; i <= Continents(); ++i) {
            const std::int32_t c = g_aiContinentsByBonus[static_cast<std::size_t>(i)].id;
            if (c == 0 || HasStrongholdMember(c)) continue;
            if (c == 2 && k[2] >= 1 && (Owner(11) == p || Owner(13) == p)) return 2;
            if (c == 6 && k[6] >= 1 && (Owner(40) == p || Owner(41) == p || Owner(42) == p))
                return 6;
        }
    }
    std::int32_t best = 0;
    for (int c = 1; c <= Continents(); ++c)
        if (!HasStrongholdMember(c) &&
            k[static_cast<std::size_t>(c)] > (best == 0 ? 0 : k[static_cast<std::size_t>(best)]))
            best = c;
    return best;
}

template <typename Test>
std::int32_t LastCandidateIn(std::int32_t c, std::int32_t p, Test becomes) {
    std::int32_t candidate = 0;
    ForEachMember(c, [&](std::int32_t m) {
        if (Owner(m) != p) return;
        if (becomes(m)) candidate = m;
        if (HasStrongholdNeighbour(m)) candidate = 0;
    });
    return candidate;
}

template <typename Test>
std::int32_t FirstOnBoard(std::int32_t p, Test fits) {
    // Odd players scan from territory 1 upwards, even players from the last territory downwards.
    const bool ascending = p % 2 == 1;
    for (int i = 1; i <= Territories(); ++i) {
        const std::int32_t t = ascending ? i : Territories() + 1 - i;
        if (Owner(t) == p && fits(t)) return t;
    }
    return 0;
}

// Fallbacks in order: an interior member of the chosen continent, then any member, then a board
// territory neither next to a stronghold nor on its continent's border, then any not next to a
// stronghold, then p's highest-numbered territory.
std::int32_t ChooseStronghold(std::int32_t p, const Counts& k) {
    const std::int32_t c = ChooseStrongholdContinent(p, k);
    std::int32_t t = LastCandidateIn(c, p, [&](std::int32_t m) { return !IsBorderOf(c, m); });
    if (t == 0) t = LastCandidateIn(c, p, [](std::int32_t) { return true; });
    if (t == 0)
        t = FirstOnBoard(
            p, [](std::int32_t u) { return !HasStrongholdNeighbour(u) && !IsOwnBorder(u); });
    if (t == 0) t = FirstOnBoard(p, [](std::int32_t u) { return !HasStrongholdNeighbour(u); });
    for (int u = Territories(); t == 0 && u >= 1; --u)
        if (Owner(u) == p) t = u;
    return t;
}

bool IsContested(std::int32_t c, std::int32_t p) {
    for (int q = 1; q <= Players(); ++q) {
        if (q == p) continue;
        std::int32_t owned = 0;
        ForEachMember(c, [&](std::int32_t m) { owned += Owner(m) == q ? 1 : 0; });
        // Integer thirds: with 9 members, another player needs 4 of them.
        if (owned > MemberCount(c) / 3) return true;
    }
    return false;
}

// In each contested continent, p's last member (skipped when it holds exactly the stronghold
// armies) takes 3 armies, or the last one when only one is left.
void GuardContested(std::int32_t p, std::int32_t& pool) {
    for (int c = 1; c <= Continents() && pool > 0; ++c) {
        if (!IsContested(c, p)) continue;
        std::int32_t last = 0;
        ForEachMember(c, [&](std::int32_t m) {
            if (Owner(m) == p) last = m;
        });
        if (last == 0 || Armies(last) == rules::kStrongholdArmies) continue;
        const std::int32_t n = pool >= kTopUp ? kTopUp : pool == 1 ? 1 : 0;
        Add(last, n);
        pool -= n;
    }
}

// Own neighbours outside c of each of c's border territories.
template <typename Each>
void ForEachOutsideShare(std::int32_t c, std::int32_t p, Each each) {
    // Calls each once per border territory of c that has own neighbours outside c, passing their
    // count.
    ForEachBorder(c, [&](std::int32_t b) {
        std::int32_t e = 0;
        ForEachNeighbour(
            b, [&](std::int32_t n, int) { e += Owner(n) == p && !IsMemberOf(c, n) ? 1 : 0; });
        if (e > 0) each(e);
    });
}

// Continents are visited in ascending bonus order. Each pass sets its own ownership threshold; m =
// 5 needs 3 owned in pass 1, and m = 6 needs more than 3 in pass 2. Pass 6 gives any continent
// with an owned member a single top-up round.
void TopUpPass(int pass, std::int32_t p, const Counts& k, std::int32_t& pool) {
    for (int i = 1; i <= Continents() && pool > 0; ++i) {
        const std::int32_t c = g_aiContinentsByBonus[static_cast<std::size_t>(i)].id;
        if (!IsContinent(c)) continue;
        const std::int32_t owned = k[static_cast<std::size_t>(c)], m = MemberCount(c);
        auto series = [&](int times) {
            for (int n = 0; n < times && pool > 0; ++n) ComputerTopUpContinentTerritories(pool, c);
        };
        switch (pass) {
            case 1:
                if (owned >= (m + 1) / 2) series(owned);
                break;
            case 2:
                if (owned > m / 3 + 1) series(owned);
                break;
            case 3:
            case 5:
                // Passes 3 and 5 may run a series once per qualifying border, the threshold
                // growing with that border's outside neighbours.
                ForEachOutsideShare(c, p, [&](std::int32_t e) {
                    if (owned > (e + m) / 3 + (pass == 3 ? 1 : 0)) series(owned);
                });
                break;
            case 4:
                if (owned > m / 3) series(owned);
                break;
            default:
                if (owned > 0) series(1);
                break;
        }
    }
}

// Every single-army territory of p gets 3 while the pool exceeds 2, else whatever is left.
void TopUpSingles(std::int32_t p, std::int32_t& pool) {
    for (int t = 1; t <= Territories() && pool > 0; ++t) {
        if (Owner(t) != p || Armies(t) != 1) continue;
        const std::int32_t n = pool > 2 ? kTopUp : pool;
        Add(t, n);
        pool -= n;
    }
}

// Whatever the passes left goes onto the stronghold, else the first front territory.
void PlaceRest(std::int32_t p, std::int32_t& pool) {
    if (pool <= 0) return;
    std::int32_t t = Owner(Stronghold(p)) == p ? Stronghold(p) : 0;
    for (int u = 1; t == 0 && u <= Territories(); ++u)
        if (Owner(u) == p && HasEnemyNeighbour(u)) t = u;
    for (int u = 1; t == 0 && u <= Territories(); ++u)
        if (Owner(u) == p) t = u;
    if (t == 0) return;
    Add(t, pool);
    pool = 0;
}

}  // namespace

// Tops up p's single-army members in member order: 3 each while the pool exceeds 2, else the rest.
// A pool of 5 gives 3, then 2. g_selectedTerritory follows each member visited while armies
// remain.
void ComputerTopUpContinentTerritories(std::int32_t& pool, std::int32_t continent) {
    const std::int32_t p = Current();
    bool first = true;
    ForEachMember(continent, [&](std::int32_t m) {
        if (pool <= 0 && !first) return;
        first = false;
        if (pool <= 0) return;
        g_selectedTerritory = m;
        if (Owner(m) != p || Armies(m) != 1) return;
        const std::int32_t n = pool > 2 ? kTopUp : pool;
        Add(m, n);
        pool -= n;
    });
}

void PlaceStartArmies() {
    const std::int32_t p = Current();
    // Nothing is placed for seat 0 or for a player with no territories, so ChooseStronghold always
    // finds one.
    if (p == 0 || TerritoriesOf(p) == 0) return;
    FillContinentsByBonus();
    Counts k{};
    for (int c = 1; c <= Continents(); ++c)
        ForEachMember(
            c, [&](std::int32_t m) { k[static_cast<std::size_t>(c)] += Owner(m) == p ? 1 : 0; });
    // The stronghold is chosen and filled before ComputeStartArmies, so the pool counts from the
    // board as it then stands.
    if (g_areStrongholdsOn) {
        const std::int32_t t = ChooseStronghold(p, k);
        Add(t, kStrongholdExtra);
        rules::SetStronghold(p, t);
    }
    rules::ComputeStartArmies();
    std::int32_t pool = g_startArmies;
    // Order matters: contested continents first, then the bonus-ordered passes, then lone armies,
    // then the remainder.
    GuardContested(p, pool);
    for (int pass = 1; pass <= kTopUpPasses && pool > 0; ++pass) TopUpPass(pass, p, k, pool);
    TopUpSingles(p, pool);
    PlaceRest(p, pool);
}

}  // namespace ai

// The map index scope is kept for the whole of the placement.
void ai::ComputerPlaceArmies() {
    const ai::MapIndexScope mapIndex;
    ai::PlaceStartArmies();
}
