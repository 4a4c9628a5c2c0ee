// Score tables: their sort, the players' strengths and the leader, the dominant player, and the
// armies weighed by experience.
#include <algorithm>
#include <span>

#include "ai/ai_state.h"
#include "ai/board.h"
#include "ai/evaluation.h"
#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/board_changes.h"
#include "core/rules/deal.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/platform.h"

namespace ai {

namespace {

using namespace player_field;

// View over one of the global score arrays together with its sort direction. Entries are used from
// index 1, so slot 0 is never sorted.
struct Table {
    std::span<ScoreEntry> entries;
    bool descending;
};

// An unknown kind yields an empty span, and SortScoreTables then returns at once because its
// clamped count is -1. The threat list and the continents by bonus sort ascending; the other
// tables sort descending.
Table TableOf(std::int32_t kind) {
    switch (kind) {
        case score_table::kPlayerStrengths:
            return {g_playerStrengths, true};
        case score_table::kThreatList:
            return {g_aiThreatList, false};
        case score_table::kContinentRanking:
            return {g_aiContinentRanking, true};
        case score_table::kTerritoryRanking:
            return {g_aiTerritoryRanking, true};
        case score_table::kContinentsByBonus:
            return {g_aiContinentsByBonus, false};
        case score_table::kPlayerRanking:
            return {g_playerRanking, true};
        default:
            return {{}, true};
    }
}

// A player with no territories gets 0 instead of a call to Reinforcements.
std::int32_t Quota(std::int32_t territories) {
    return territories > 0 ? Reinforcements(territories) : 0;
}

// Fewer than 25 armies count in full. With no enemy strength next door, half counts. With one
// enemy neighbour of 21 or more, the result is the larger of half (raised to 20 when under 21) and
// the surplus over the enemy. For example, 30 armies beside 25 gives max(20, 5) = 20, and 60
// beside 22 gives max(30, 38) = 38.
std::int32_t TerritoryStrength(std::int32_t t, std::int32_t owner) {
    const std::int32_t a = Armies(t);
    if (a < 25) return a;
    const NeighbourSums sums = SumsFor(t, owner);
    if (sums.enemy == 0) return a / 2;
    if (sums.enemyCount == 1 && sums.enemy >= 21)
        return std::max(a / 2 < 21 ? 20 : a / 2, a - sums.enemy);
    return a;
}

std::int32_t CardTerm(std::int32_t cards) {
    if (cards == 3) return 5;
    if (cards == 4 || cards == 5) return 10;
    return 0;
}

bool IsCurrentActiveAvenger() {
    const std::int32_t p = Current();
    return p != 0 && IsActiveAvenger(p);
}

// Expects s sorted descending so that s[1] is the strongest. For example, values 50, 30, 20 and 10
// with top 4 sum to 110, and 50 / 1.1 ≈ 45.5 ≥ 40 gives true. A non-positive sum gives false.
bool HasShare(const std::array<ScoreEntry, kMaxPlayers + 1>& s, int top, double share) {
    double sum = 0;
    for (int k = 1; k <= top; ++k) sum += s[static_cast<std::size_t>(k)].value;
    if (sum <= 0) return false;
    return s[1].value / (sum / 100.0) >= share;
}

// Reads g_playerStrengths, which must already be sorted. It returns 0 when nobody leads. With
// fewer than 4 players left, the top player leads only by beating the next two combined.
std::int32_t FindLeader() {
    const auto& s = g_playerStrengths;
    if (g_playersLeft < 4) return s[1].value > s[2].value + s[3].value ? s[1].id : 0;
    if (g_playersLeft == 4) return HasShare(s, 4, 40.0) ? s[1].id : 0;
    if (g_playersLeft == 5) return HasShare(s, 5, 40.0) ? s[1].id : 0;
    return HasShare(s, kMaxPlayers, 35.0) ? s[1].id : 0;
}

}  // namespace

// Count is clamped to the table's last index, and fewer than two entries need no sort.
void SortScoreTables(std::int32_t kind, std::int32_t count) {
    Table table = TableOf(kind);
    const std::int32_t n =
        std::min<std::int32_t>(count, static_cast<std::int32_t>(table.entries.size()) - 1);
    if (n < 2) return;
    auto outOfOrder = [&](const ScoreEntry& a, const ScoreEntry& b) {
        return table.descending ? a.value < b.value : a.value > b.value;
    };
    // By insertion: equal values keep their order, as in every stable sort.
    for (int i = 2; i <= n; ++i) {
        // Copied out first because shifting overwrites its slot.
        const ScoreEntry entry = table.entries[static_cast<std::size_t>(i)];
        int k = i - 1;
        for (; k >= 1 && outOfOrder(table.entries[static_cast<std::size_t>(k)], entry); --k)
            table.entries[static_cast<std::size_t>(k) + 1] =
                table.entries[static_cast<std::size_t>(k)];
        table.entries[static_cast<std::size_t>(k) + 1] = entry;
    }
}

// Each step is integer division, and max guards against zero players left. For example, 42
// territories, 3 players and divisor 3 give 42/3/3 + 2 = 6.
std::int32_t QuotaThreshold() {
    return Territories() / std::max(g_playersLeft, 1) / ReinforcementDivisor() + 2;
}

// Rebuilds both strength tables from scratch. Each value is the continent bonuses ×10 (in
// kWithContinents mode only), plus territory worth, plus a card term, plus 10 × (quota − average
// quota).
void RatePlayerStrengths(std::int32_t mode) {
    g_playerStrengths.fill({});
    g_playerRanking.fill({});
    const Holdings held = HoldingsOnBoard();
    const auto& totals = held.armies;
    g_playersLeft = rules::PlayersLeft(held.territories);
    // Personalities are only switched off here, never back on.
    if (g_playersLeft < 3) g_arePersonalitiesActive = false;
    const std::int32_t average =
        g_playersLeft > 0 ? Territories() / g_playersLeft / ReinforcementDivisor() : 0;
    // What each player's territories are worth, all players in one pass over the board.
    std::array<std::int32_t, kMaxPlayers + 1> worth{};
    for (int t = 1; t <= Territories(); ++t) {
        const std::int32_t q = Owner(t);
        if (q >= 1 && q <= Players()) worth[static_cast<std::size_t>(q)] += TerritoryStrength(t, q);
    }
    for (int q = 1; q <= Players(); ++q) {
        const std::int32_t owned = held.territories[static_cast<std::size_t>(q)];
        std::int32_t value = 0;
        if (mode == strength::kWithContinents)
            for (int c = 1; c <= Continents(); ++c)
                if (Holds(q, c)) value += 10 * Bonus(c);
        value += worth[static_cast<std::size_t>(q)];
        if (owned > 0) value += CardTerm(CardsOf(q));
        const bool neutral = g_hasNeutralArmy && q == kNeutralPlayer;
        // For example, a quota of 4 against an average of 3 adds 10. The neutral player's quota
        // counts as 0, and its whole value is then zeroed.
        value += 10 * ((neutral ? 0 : Quota(owned)) - average);
        if (neutral) value = 0;
        g_playerStrengths[static_cast<std::size_t>(q)] = {q, value};
        g_playerRanking[static_cast<std::size_t>(q)] = {q, value};
    }
    // Unused seats get -999 in the ranking so they sort last; in the strengths table they stay at
    // 0 from the fill.
    for (int q = Players() + 1; q <= kMaxPlayers; ++q)
        g_playerRanking[static_cast<std::size_t>(q)].value = -999;
    // The totals as weighed while an evaluation weighs the armies: the computer player's own.
    for (int q = 1; q <= Players(); ++q)
        g_aiArmyTotals[static_cast<std::size_t>(q)] = totals[static_cast<std::size_t>(q)];
    // Before sorting, slot 1 still holds player 1, so this bonus and the avenger's +100 are added
    // by player id.
    if (g_hasNeutralArmy) g_playerStrengths[1].value += 50;
    if (IsCurrentActiveAvenger()) {
        const std::int32_t target = g_avengeTargets[static_cast<std::size_t>(Current())];
        g_playerStrengths[static_cast<std::size_t>(target)].value += 100;
    }
    SortScoreTables(score_table::kPlayerStrengths, kMaxPlayers);
    SortScoreTables(score_table::kPlayerRanking, kMaxPlayers);
    // The overrides come in order: a neutral game makes player 1 the leader, and an active
    // avenger's target wins last.
    g_aiLeader = FindLeader();
    if (g_hasNeutralArmy) g_aiLeader = 1;
    if (IsCurrentActiveAvenger()) g_aiLeader = g_avengeTargets[static_cast<std::size_t>(Current())];
}

// The target must be a valid player who still holds territories.
bool IsActiveAvenger(std::int32_t player) {
    const std::int32_t target = g_avengeTargets[static_cast<std::size_t>(player)];
    // No avenger pursues a player who is out. The rules release him where the attack was
    // resolved, which in a network game may be another machine.
    return g_arePersonalitiesActive &&
           g_personalities[static_cast<std::size_t>(player)] == personality::kAvenger &&
           IsPlayer(target) && TerritoriesOf(target) > 0;
}

// Counts are read from index 1 to kMaxPlayers. If several players reach the threshold, the last
// one wins. For example, counts 30, 10 and 10 with 3 players left give 30 / 0.5 = 60 ≥ 50, so
// player 1 is dominant.
std::int32_t FindDominantPlayer(const std::int32_t* counts) {
    double total = 0;
    for (int q = 1; q <= kMaxPlayers; ++q) total += counts[q];
    if (total <= 0) return 0;
    const double threshold = g_playersLeft < 5 ? 50.0 : g_playersLeft <= 7 ? 40.0 : 35.0;
    std::int32_t dominant = 0;
    for (int q = 1; q <= kMaxPlayers; ++q)
        if (counts[q] / (total / 100.0) >= threshold) dominant = q;
    return dominant;
}

// Gives 2 for up to three players, otherwise Players() − 1, capped at kMaxPlayers − 1. For
// example, 6 players give 5.
std::int32_t RivalCount() {
    return 2 + std::clamp(Players() - 3, 0, kMaxPlayers - 3);
}

void FillContinentsByBonus() {
    g_aiContinentsByBonus.fill({});
    for (int c = 1; c <= Continents(); ++c)
        g_aiContinentsByBonus[static_cast<std::size_t>(c)] = {c, Bonus(c)};
    SortScoreTables(score_table::kContinentsByBonus, Continents());
}

// When inactive, weighed_ stays empty. Otherwise each territory's armies are scaled by the owner's
// experience percentage (100 for non-players), computed in 64 bits and never below 1. For example,
// 10 armies at 150 give 15, and 1 army at 50 gives 0, raised to 1.
WeighedArmies::WeighedArmies(bool active) {
    if (!active) return;
    BoardCopy& board = weighed_.emplace();
    for (int t = 1; t <= Territories(); ++t) {
        const std::int32_t owner = Owner(t);
        const std::int64_t weighed =
            std::int64_t{Armies(t)} *
            (IsPlayer(owner) ? g_troopExperience[static_cast<std::size_t>(owner)] : 100) / 100;
        board[t].armies = static_cast<std::int32_t>(std::max<std::int64_t>(weighed, 1));
    }
}

}  // namespace ai
