// Attack paths (predefined routes first, else every admissible chain, learning the good ones)
// and attack options (the targets of a plan, the best single attack on the board).
#include <algorithm>
#include <limits>

#include "ai/ai_state.h"
#include "ai/board.h"
#include "ai/evaluation.h"
#include "ai/route_index.h"
#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/route_table.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/deal.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "platform/platform.h"

namespace ai {

namespace {

constexpr int kLongestSmallSourcePath = 5;
constexpr int kRouteSpan = 12;  // from and to of a route less than this many places apart
constexpr std::int32_t kRejected = -999999;

std::int32_t RowLength(const PathRow& row) {
    std::int32_t n = 0;
    while (n < kPathRowLength && row[static_cast<std::size_t>(n + 1)] != 0) ++n;
    return n;
}

void ClearPathRows() {
    for (int r = 1; r <= g_pathRowCount; ++r) g_pathRows[static_cast<std::size_t>(r)].fill(0);
    g_pathRowCount = 0;
}

bool StoreRow(const std::uint8_t* path, int length) {
    if (g_pathRowCount >= kPathRowLimit) return false;
    PathRow& row = g_pathRows[static_cast<std::size_t>(++g_pathRowCount)];
    row.fill(0);
    for (int k = 1; k <= length && k <= kPathRowLength; ++k)
        row[static_cast<std::size_t>(k)] = path[k];
    return true;
}

// The last position of t among positions 1..16 of route row r; 0 = absent.
std::int32_t LastPosition(std::int32_t r, std::int32_t t) {
    std::int32_t found = 0;
    for (int k = 1; k <= kRouteLength &&
                    g_routeTable[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] != 0;
         ++k)
        if (g_routeTable[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] == t) found = k;
    return found;
}

void CopyPredefinedRoutes(std::int32_t from, std::int32_t to) {
    ForEachRowThroughBoth(from, to, [&](std::int32_t r) {
        const std::int32_t kf = LastPosition(r, from), kt = LastPosition(r, to);
        if (kf == 0 || kt == 0 || std::abs(kf - kt) >= kRouteSpan) return true;
        std::uint8_t path[kPathRowLength + 2] = {};
        const int step = kt > kf ? 1 : -1;
        int length = 0;
        for (int k = kf; k != kt + step; k += step)
            path[++length] = static_cast<std::uint8_t>(RouteAt(r, k));
        return StoreRow(path, length);
    });
}

// Armies of the start minus those of every further territory and one per step; a row through
// one of the searcher's own territories is never chosen.
std::int32_t RowScore(const PathRow& row) {
    const std::int32_t length = RowLength(row);
    std::int32_t value = Armies(row[1]);
    for (int k = 2; k <= length; ++k) {
        if (Owner(row[static_cast<std::size_t>(k)]) == Current()) return kRejected;
        value -= Armies(row[static_cast<std::size_t>(k)]);
    }
    return value - (length - 1);
}

// The highest score above 0 of the rows stored; the first on a tie.
PathChoice BestByScore() {
    PathChoice best;
    for (int r = 1; r <= g_pathRowCount; ++r) {
        const std::int32_t value = RowScore(g_pathRows[static_cast<std::size_t>(r)]);
        if (value > best.value) best = {r, value};
    }
    return best;
}

// The depth-first search over neighbour slots, keeping only the best path met so far: a branch
// is left as soon as even its cheapest completion could not beat it, so the winner is the same
// first-best path a full listing of the admissible paths would give.
struct Search {
    PathBounds* bounds = nullptr;
    std::int32_t to = 0;
    std::int32_t startArmies = 0;
    int longest = PathBounds::kLongestPath;
    bool bestScore = true;  // else the cheapest
    std::uint8_t path[kPathRowLength + 2] = {};
    std::uint8_t best[kPathRowLength + 2] = {};
    int bestLength = 0;
    std::int32_t bestValue = 0;
};

void Extend(Search& s, int depth, std::int32_t spent) {
    PathBounds& b = *s.bounds;
    ForEachNeighbour(s.path[depth], [&](std::int32_t n, int) {
        const std::size_t at = static_cast<std::size_t>(n);
        if (depth + b.steps[at] + 1 > s.longest) return;
        if (CanExtendPath(n, depth, s.path)) return;
        const std::int32_t cost = spent + Armies(n);
        // What any path through n can at best come to; ties keep the earlier path. Past n it
        // meets at least its bound: when that is the armies that leave no better path, n is left.
        const std::int32_t hopeless = s.bestScore
                                          ? s.startArmies - cost - depth - b.steps[at] - s.bestValue
                                          : s.bestValue - cost;
        if (b.MeetsAtLeast(n, hopeless)) return;
        s.path[depth + 1] = static_cast<std::uint8_t>(n);
        if (n == s.to) {
            // The bounds are 0 at the target, so this path beats the best; a path through the
            // target cannot come back to it: nothing deeper.
            s.bestValue = s.bestScore ? s.startArmies - cost - depth : cost;
            s.bestLength = depth + 1;
            std::copy(std::begin(s.path), std::end(s.path), std::begin(s.best));
        } else {
            Extend(s, depth + 1, cost);
        }
        s.path[depth + 1] = 0;
    });
}

// A search measuring bounds of its own, as tight as its start and length allow; apart, so that
// the searches sharing bounds keep no room for them.
void SearchWithOwnBounds(Search& s) {
    PathBounds own;
    // From this many armies on, a bound leaves a territory aside whatever it is.
    own.enough = s.bestScore ? s.startArmies : s.bestValue;
    own.Measure(s.to, s.startArmies, s.longest, Current());
    s.bounds = &own;
    Extend(s, 1, 0);
}

bool IsKnownRoute(const PathRow& row, std::int32_t length) {
    for (const std::int32_t r : RowsThrough(row[1])) {
        for (int start = 1; start + length - 1 <= kRouteLength; ++start) {
            bool same = true;
            for (int k = 0; k < length && same; ++k)
                same = RouteAt(r, start + k) == row[static_cast<std::size_t>(k + 1)];
            if (same) return true;
        }
    }
    return false;
}

void LearnRoute(std::int32_t chosen) {
    if (chosen < 1 || g_routeCount >= g_routeTableCapacity || g_routeCount < 0) return;
    const PathRow& row = g_pathRows[static_cast<std::size_t>(chosen)];
    const std::int32_t length = RowLength(row);
    if (length < 3 || IsKnownRoute(row, length)) return;
    RouteRecord& record = g_routeTable[static_cast<std::size_t>(++g_routeCount)];
    record.fill(0);
    for (int k = 1; k <= length; ++k)
        record[static_cast<std::size_t>(k)] = row[static_cast<std::size_t>(k)];
}

double Ratio(std::int32_t a, std::int32_t d) {
    return static_cast<double>(a) / std::max(d, 1);
}

// Entries 1..g_optionsWritten may hold options of earlier listings; the ones after are empty.
std::int32_t g_optionsWritten = kAttackOptionLimit;

void AddOption(const AttackOption& option) {
    if (g_aiAttackOptionCount >= kAttackOptionLimit) return;
    g_aiAttackOptions[static_cast<std::size_t>(++g_aiAttackOptionCount)] = option;
    g_optionsWritten = std::max(g_optionsWritten, g_aiAttackOptionCount);
}

// Every entry empty, as at the start of a listing: only those written since are cleared.
void ClearOptions() {
    std::fill_n(g_aiAttackOptions.begin() + 1, g_optionsWritten, AttackOption{});
    g_optionsWritten = 0;
    g_aiAttackOptionCount = 0;
}

}  // namespace

bool CanExtendPath(std::int32_t territory, std::int32_t depth, const std::uint8_t* path) {
    if (Owner(territory) == Current() || Armies(territory) >= Armies(path[1])) return true;
    for (int k = 1; k <= depth; ++k)
        if (path[k] == territory) return true;
    return false;
}

PathChoice FindAttackPath(std::int32_t from, std::int32_t to, std::int32_t mode,
                          SharedBounds* shared) {
    const bool smallSource = g_aiSmallSourceMark;
    g_aiSmallSourceMark = false;
    ClearPathRows();
    if (!IsTerritoryInPlay(from) || !IsTerritoryInPlay(to)) return {};
    CopyPredefinedRoutes(from, to);
    if (g_pathRowCount > 0) {
        const PathChoice routed = BestByScore();
        if (routed.row != 0) return routed;
    }
    ClearPathRows();
    Search s;
    s.to = to;
    s.longest = smallSource ? kLongestSmallSourcePath : PathBounds::kLongestPath;
    s.path[1] = static_cast<std::uint8_t>(from);
    if (CanExtendPath(to, 1, s.path)) return {};
    s.startArmies = Armies(from);
    s.bestScore = mode == chain_choice::kMostArmiesLeft;
    s.bestValue = s.bestScore ? 0 : 9999;
    if (shared != nullptr) {
        s.bounds = &shared->Towards(to);
        Extend(s, 1, 0);
    } else {
        SearchWithOwnBounds(s);
    }
    if (s.bestLength == 0) return {};
    StoreRow(s.best, s.bestLength);
    const PathChoice best{g_pathRowCount, s.bestValue};
    LearnRoute(best.row);
    return best;
}

std::int32_t ChooseAttackTargets() {
    const std::int32_t p = Current();
    ClearOptions();
    std::int32_t attackSum = 0, defenceSum = 0, looked = 0;
    const std::int32_t toCome = g_aiCardArmies + g_aiArmiesToPlace;
    const int limit = std::clamp(g_maxContinentSize, 0, kTargetListEntries);
    for (int k = 1; k <= limit && g_aiTargetList[static_cast<std::size_t>(k)] != 0; ++k) {
        const std::int32_t target = g_aiTargetList[static_cast<std::size_t>(k)];
        ++looked;
        g_aiTargetTerritory = target;
        std::int32_t source = 0, ownSum = 0;
        // The best odds against the target: its armies divide every ratio, so ratios rank as
        // the armies do, and a ratio above the first -1 is one of more armies than minus the
        // divisor.
        std::int32_t most = -std::max(Armies(target), 1);
        ForEachNeighbour(target, [&](std::int32_t n, int slot) {
            if (Owner(n) != p) return;
            ownSum += Armies(n);
            if (Armies(n) <= most) return;
            most = Armies(n);
            source = n;
            g_aiTargetNeighbourSlot = slot;
        });
        if (source != 0) g_aiBestOddsRatio = Ratio(most, Armies(target));
        if (source != 0 && Armies(target) < Armies(source) + toCome) {
            if (toCome == 0 && Armies(source) <= 2 && IsYes(g_isOneForOneRule)) continue;
            AddOption({source, target, Armies(source), Armies(target)});
            attackSum += Armies(source);
            defenceSum += Armies(target);
        } else if (ownSum > Armies(target)) {
            ForEachNeighbour(target, [&](std::int32_t n, int) {
                if (Owner(n) != p || Armies(n) <= 2) return;
                AddOption({n, target, Armies(n), Armies(target)});
                attackSum += Armies(n);
            });
            defenceSum += Armies(target);
        }
    }
    if (g_aiAttackPassPlan != ai_plan::kAttackWeakestNeighbour) {
        if (g_aiAttackOptionCount < looked ||
            toCome + attackSum <= defenceSum + g_aiAttackOptionCount)
            g_aiAttackOptionCount = 0;
    }
    return g_aiAttackOptionCount;
}

bool EvaluateConquestGain(std::int32_t attacker, std::int32_t target) {
    if (g_playersLeft < 3 || !IsTerritoryInPlay(target) || Armies(attacker) >= 40) return true;
    // The armies of the player's territories without an enemy next to them, after the target is
    // conquered with one army, against before: only the target and the territories naming it as
    // a neighbour can count differently.
    const std::int32_t p = Current();
    auto enemyNext = [&](std::int32_t t, bool conquered) {
        std::int32_t sum = 0;
        ForEachNeighbour(t, [&](std::int32_t n, int) {
            if (Owner(n) != p && !(conquered && n == target)) sum += Armies(n);
        });
        return sum;
    };
    auto gain = [&](std::int32_t t) {
        const bool mine = Owner(t) == p;
        const std::int32_t before = mine && enemyNext(t, false) == 0 ? Armies(t) : 0;
        const std::int32_t armiesAfter = t == target ? 1 : Armies(t);
        const bool mineAfter = mine || t == target;
        return (mineAfter && enemyNext(t, true) == 0 ? armiesAfter : 0) - before;
    };
    std::int32_t gained = gain(target);
    const MapIndex& index = CurrentMapIndex();
    const int first = index.listedFrom[static_cast<std::size_t>(target)];
    const int last = index.listedFrom[static_cast<std::size_t>(target) + 1];
    for (int i = first; i < last; ++i) {
        // A territory naming the target twice is listed twice, one after the other.
        const std::int32_t t = index.listedBy[static_cast<std::size_t>(i)];
        if (t == target || (i > first && index.listedBy[static_cast<std::size_t>(i) - 1] == t))
            continue;
        gained += gain(t);
    }
    return gained <= 40;
}

void ListAttackCandidates(std::int32_t mode) {
    const std::int32_t p = Current();
    ClearOptions();
    g_aiBestAttackOption = 0;
    g_aiBestOddsRatio = 0.0;
    const std::int32_t c = g_aiContinentRanking[1].id;
    const std::int32_t strongest = g_playerStrengths[1].id;
    const std::int32_t second = g_playersLeft == 2 && strongest == p ? g_playerStrengths[2].id : -1;
    auto passes = [&](std::int32_t t, std::int32_t n) {
        if (!EvaluateConquestGain(t, n)) return false;
        if (t == Stronghold(p) && Armies(t) - Armies(n) < 20) return false;
        if (g_aiLeader != 0 && g_aiLeader != p && Owner(n) != strongest) {
            if (Armies(n) > 20) return false;
            const std::int32_t home = ContinentOf(n);
            if (!Holds(p, home))
                for (int q = 1; q <= Players(); ++q)
                    if (q != p && Holds(q, home)) return false;
        }
        return true;
    };
    for (int t = 1; t <= Territories() && g_aiAttackOptionCount < kAttackOptionLimit; ++t) {
        if (Owner(t) != p) continue;
        const NeighbourSums sums = Sums(t);
        const bool may = g_playersLeft < 3 || !IsSingleEntryBorder(t) || sums.enemyCount > 1 ||
                         (Armies(t) > 55 && sums.enemyCount >= 1);
        if (!may) continue;
        if (mode == candidate_search::kFromBigArmies && (Armies(t) < 55 || sums.enemyCount == 0))
            continue;
        if (mode == candidate_search::kIntoTopContinent && !IsMemberOf(c, t) &&
            !(Armies(t) > 20 && FindBorderTerritoryNextTo(t, c) != 0))
            continue;
        if (mode == candidate_search::kPickOffLeader && Armies(t) <= 3) continue;
        ForEachNeighbour(t, [&](std::int32_t n, int) {
            if (Owner(n) == p) return;
            if (mode == candidate_search::kIntoTopContinent && !IsMemberOf(c, n)) return;
            if (mode == candidate_search::kPickOffLeader) {
                const bool victim = Owner(n) == strongest || Owner(n) == second;
                if (!victim || Armies(n) >= Armies(t) ||
                    !(Armies(n) < 6 || 3 * Armies(n) < Armies(t)))
                    return;
            }
            if (passes(t, n)) AddOption({t, n, Armies(t), Armies(n)});
        });
    }
    double best = -std::numeric_limits<double>::infinity();
    for (int k = 1; k <= g_aiAttackOptionCount; ++k) {
        const AttackOption& o = g_aiAttackOptions[static_cast<std::size_t>(k)];
        if (o.attackers <= 2) continue;
        const double ratio = Ratio(o.attackers - 1 + g_aiArmiesToPlace, o.defenders);
        if (ratio <= best) continue;
        best = ratio;
        g_aiBestAttackOption = k;
        g_aiBestOddsRatio = ratio;
    }
}

}  // namespace ai
