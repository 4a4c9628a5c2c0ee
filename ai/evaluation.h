// The computer player's evaluations: score tables and board tests, attack paths and attack
// options, predefined routes and route plans. All work for g_currentPlayer and change no game
// table (FindAttackPath only adds the routes it learns).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "ai/board.h"
#include "core/model/route_table.h"

namespace ai {

// How RatePlayerStrengths rates the players.
namespace strength {
inline constexpr std::int32_t kWithoutContinents = 0;
inline constexpr std::int32_t kWithContinents = 1;  // ten times each held continent's bonus added
}  // namespace strength

// The attack that ComputeArmiesToMove, ComputeArmiesToLeave and ComputerMoveIntoConquered move
// after.
namespace conquest_move {
inline constexpr std::int32_t kNoFallback = -1;   // MoveIntoConquered: nothing when none move
inline constexpr std::int32_t kBestAttack = 0;    // the best single attack on the board
inline constexpr std::int32_t kAttackPass = 4;    // a pass over a target list
inline constexpr std::int32_t kTargetAttack = 5;  // one chosen target
inline constexpr std::int32_t kRouteStep = 9;     // a single step along a route
}  // namespace conquest_move

// Which chain FindAttackPath takes when no predefined route serves.
namespace chain_choice {
inline constexpr std::int32_t kFewestDefenders = 0;
inline constexpr std::int32_t kMostArmiesLeft = 3;  // of the source's, at the end of the chain
}  // namespace chain_choice

// Which attacks ListAttackCandidates lists.
namespace candidate_search {
// From the continent ranked first to take, or from a strong territory next to its border.
inline constexpr std::int32_t kIntoTopContinent = 1;
// Easy conquests of the strongest player's territories (the other's, when only two are left).
inline constexpr std::int32_t kPickOffLeader = 2;
// From territories of 55 armies or more.
inline constexpr std::int32_t kFromBigArmies = 3;
}  // namespace candidate_search

// The direction a route is walked in, for ProtectKeyTerritory.
namespace route_direction {
inline constexpr std::int32_t kBackward = 0;
inline constexpr std::int32_t kForward = 1;
}  // namespace route_direction

// Score tables and board tests.
void SortScoreTables(std::int32_t kind, std::int32_t count);
std::int32_t FindContinentOfBorderTerritory(std::int32_t territory);
void RatePlayerStrengths(std::int32_t mode);
// The reinforcement of an equal share of the board among the players left, and two more: a
// rival's reinforcement from this on makes him a strong rival.
std::int32_t QuotaThreshold();
std::int32_t FindDominantPlayer(const std::int32_t* counts);  // counts[1..10]
// An Avenger whose personality is in play and who has a player to avenge itself on.
bool IsActiveAvenger(std::int32_t player);
void RankContinentsToTake();
void RankContinentsForAllPlayers();
void RankEnemyContinentBorders();
void PickWeakestOpponent();
void PickWeakestNeighbourOpponent();
void EvaluateContinentShares();
struct ThreatenedTerritory {
    std::int32_t territory = 0;
    bool keep = true;  // false: the pool plan is not wanted
};
ThreatenedTerritory FindThreatenedContinentTerritory(std::int32_t continent);
std::int32_t FindBorderTerritoryNextTo(std::int32_t territory, std::int32_t continent);
std::int32_t FindContinentEntry(std::int32_t territory);  // -1: into a held continent
bool IsSingleEntryBorder(std::int32_t territory);
std::int32_t ComputeArmiesToMove(std::int32_t from, std::int32_t to, std::int32_t available,
                                 std::int32_t mode);
std::int32_t ComputeArmiesToLeave(std::int32_t mode, std::int32_t available);
// Rival k of RankContinentsForAllPlayers: two always, one more per player from 4 to 10.
std::int32_t RivalCount();

// Attack paths and options.
struct PathChoice {
    std::int32_t row = 0;  // of g_pathRows, 0 = none
    std::int32_t value = 0;
};
// Lower bounds of what a path still meets on its way to `to`: the fewest steps and the fewest
// armies from each territory (kept apart, each a bound on its own), through territories with
// fewer than armiesBelow armies, not the searcher's. Measured for any searcher (through every
// territory), they hold for every player's searches: wider, the answers the same. Measured once,
// they serve every search towards the same target while the board stays the same; the weaker the
// limit, the wider the bounds, the answers the same. The steps are measured at once; the armies
// from the target outwards only as far as the searches ask, most asking only near it.
class PathBounds {
  public:
    static constexpr int kLongestPath = 11;  // territories on an attack path at most
    static constexpr std::int32_t kAnySearcher = 0;
    std::int32_t to = 0;
    // Armies from this many on are not told apart: a territory whose every path meets this many
    // or more is given this many, still a lower bound. A search keeping the most armies left
    // from a start of at most this many, or one keeping the fewest defenders (below 9999) when
    // this is 9999 or more, leaves such a territory aside all the same; any other search still
    // answers the same, pruning less.
    std::int32_t enough = std::numeric_limits<std::int32_t>::max();
    std::array<std::int32_t, kMaxTerritories + 1> steps{};
    // Only territories fewer than longest - 1 steps away are measured: the rest stay unreachable.
    void Measure(std::int32_t target, std::int32_t armiesBelow, int longest, std::int32_t searcher);
    // Whether the armies bound of t, a territory the steps reach, is `need` or more, on the board
    // the bounds were measured on.
    bool MeetsAtLeast(std::int32_t t, std::int32_t need);

  private:
    void TakeUpNext();

    // A territory is taken up in the order of what a path through it meets from it on (its own
    // armies and its bound); the first it gives a bound to, among those listing it, keep that
    // bound: none taken up later could give less, armies being never below 0. The heap holds
    // that sum and the territory in one number, the sum above.
    std::array<std::int32_t, kMaxTerritories + 1> armies_{};  // of those given one
    std::array<bool, kMaxTerritories + 1> given_{};
    std::array<std::uint64_t, kMaxTerritories + 1> heap_{};
    std::size_t size_ = 0;
};
// The bounds the searches towards one target share on one board, whoever searches: the first
// search that needs them takes them from the turn's kept bounds, measuring them there when they
// are missing, or outside a turn measures them here.
class SharedBounds {
  public:
    SharedBounds() = default;
    // Bounds measured beforehand, towards their own target.
    explicit SharedBounds(PathBounds& measured) : bounds_(&measured) {}
    SharedBounds(const SharedBounds&) = delete;
    SharedBounds& operator=(const SharedBounds&) = delete;

    PathBounds& Towards(std::int32_t target);

  private:
    PathBounds* bounds_ = nullptr;
    bool kept_ = false;             // bounds_ is one of the turn's kept bounds
    std::uint64_t generation_ = 0;  // of the kept bounds when bounds_ was taken
    std::optional<PathBounds> own_;
};

// Keeps the bounds measured during a computer turn, each towards its target, while the board read
// stays the one they were measured on: a turn's plans are weighed again and again, each weighing
// the dangers of the same borders for every rival, on a board that changes only when a plan is
// carried out. A board read that differs in any owner or army count drops them all.
class KeptBoundsScope {
  public:
    KeptBoundsScope();
    ~KeptBoundsScope();
    KeptBoundsScope(const KeptBoundsScope&) = delete;
    KeptBoundsScope& operator=(const KeptBoundsScope&) = delete;
};

// While a KeptBoundsScope is in force, a number that stays the same as long as the board read
// does, for what else is worth keeping until the board changes; 0 outside one.
std::uint64_t BoardReadGeneration();

// How many bounds were measured since the program started, for the tests.
std::uint64_t BoundsMeasured();

// The best chain from `from` to `to`: a predefined route, else the best admissible path, stored
// as a row of g_pathRows (learned as a route when long enough). Without `shared`, a search
// measures bounds of its own; with it, the searches towards the same target by the same player on
// the same board share one measure.
PathChoice FindAttackPath(std::int32_t from, std::int32_t to, std::int32_t mode,
                          SharedBounds* shared = nullptr);
bool CanExtendPath(std::int32_t territory, std::int32_t depth, const std::uint8_t* path);
std::int32_t ChooseAttackTargets();
bool EvaluateConquestGain(std::int32_t attacker, std::int32_t target);
void ListAttackCandidates(std::int32_t mode);

// Routes.
std::int32_t FindPredefinedRoute(std::int32_t territory);
void ProtectKeyTerritory(std::int32_t territory, std::int32_t& position, std::int32_t& value,
                         std::int32_t mode);
void FindRouteIntoContinent(std::int32_t continent);
// The route plan of kCompleteContinentByRoute or of kRouteIntoRivalContinent.
void PlanBestAttack(std::int32_t plan);
void PlanRouteAttacks();
void PlanRouteMoves();
// The territory of a route row at a position; 0 outside 1..16.
inline std::int32_t RouteAt(std::int32_t row, std::int32_t position) {
    if (row < 1 || row >= kRouteTableRecords || position < 1 || position > kRouteLength) return 0;
    return g_routeTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)];
}
// Fills g_aiContinentsByBonus with every continent, ascending by bonus.
void FillContinentsByBonus();

// Every human out of the game (a host: every seat 1..g_lastNetworkSeat), or the demo.
bool AreHumansOutOrDemo();

// Armies weighed by Troop Experience, read instead of the board's while an evaluation runs.
class WeighedArmies {
  public:
    explicit WeighedArmies(bool active);
    WeighedArmies(const WeighedArmies&) = delete;
    WeighedArmies& operator=(const WeighedArmies&) = delete;

  private:
    std::optional<BoardCopy> weighed_;
};

}  // namespace ai
