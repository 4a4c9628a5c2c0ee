// Storage of the computer player's tables, zero at start.
#include "ai/ai_state.h"

#include "ai/board.h"

#include <cstring>
#include <type_traits>

#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/deal.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "platform/platform.h"

namespace {
// Path rows, route candidates and attack candidates are numbered from 1 (StoreRow writes at
// ++g_pathRowCount, up to kPathRowLimit), so each vector holds the limit plus entry 0, which is
// never used, plus one record to spare.
constexpr std::size_t kPathRowRecords = kPathRowLimit + 2;
constexpr std::size_t kRouteCandidateRecords = g_routeCandidateLimit + 2;
constexpr std::size_t kAttackCandidateRecords = g_attackCandidateLimit + 2;

// `count` zero records, cleared in one stroke rather than assigned one by one.
template <typename Record>
void ZeroRecords(std::vector<Record>& records, std::size_t count) {
    // memset is a valid way to zero a record only when the record is trivially copyable. PathRow
    // (bytes) and RouteCandidate (int32 fields) both pass. A record type with constructors or
    // owning members fails to compile here instead.
    static_assert(std::is_trivially_copyable_v<Record>);
    // The resize makes the vector exactly `count` records long, so the memset below stays inside
    // its storage whatever size the vector had before.
    records.resize(count);
    // All-zero bytes give every int32 field 0 and every path-row position 0. A path row's 0 marks
    // the end, so each cleared row reads as empty.
    std::memset(static_cast<void*>(records.data()), 0, count * sizeof(Record));
}
}  // namespace

// Every score table holds one more entry than it can fill, because entries are numbered from 1 and
// index 0 is left unused. A default ScoreEntry is {0, 0}.
std::array<ScoreEntry, kMaxPlayers + 1> g_playerStrengths{};
std::array<ScoreEntry, kThreatEntries + 1> g_aiThreatList{};
std::array<ScoreEntry, kMaxContinents + 1> g_aiContinentRanking{};
std::array<ScoreEntry, kThreatEntries + 1> g_aiTerritoryRanking{};
std::array<ScoreEntry, kMaxContinents + 1> g_aiContinentsByBonus{};
std::array<ScoreEntry, kMaxPlayers + 1> g_playerRanking{};
// These counts say how many leading entries of the threat, territory and continent tables are
// filled.
std::int32_t g_aiThreatListCount = 0;
std::int32_t g_aiTerritoryRankingCount = 0;
std::int32_t g_aiContinentRankingCount = 0;

// The lists are read from index 1 and end at the first 0. ChooseAttackTargets also stops after
// g_maxContinentSize entries, clamped to kTargetListEntries.
std::array<std::int32_t, kTargetListEntries + 1> g_aiTargetList{};
std::array<std::int32_t, kTargetListEntries + 1> g_aiOwnList{};
std::array<std::int32_t, kMaxContinents + 1> g_aiContinentCandidates{};
std::int32_t g_cardsSelectedCount = 0;

std::array<RivalRanking, kMaxPlayers + 1> g_aiRivalContinentRankings{};
std::int32_t g_aiRivalCount = 0;

// AddOption fills entries 1..g_aiAttackOptionCount. g_aiBestAttackOption indexes this table, and 0
// means no best option: ComputerAttackAndAdvance then returns without attacking.
std::array<AttackOption, kAttackOptionLimit + 1> g_aiAttackOptions{};
std::int32_t g_aiAttackOptionCount = 0;
std::int32_t g_aiBestAttackOption = 0;
// ComputerAttackAndAdvance compares this ratio with 1.5 to decide whether to list again and
// whether to attack at all.
double g_aiBestOddsRatio = 0.0;
std::int32_t g_aiContinentOptionCount = 0;

// These vectors are sized during static initialisation, so they exist at full length before
// ResetAiState is first called.
std::vector<PathRow> g_pathRows(kPathRowRecords);
std::int32_t g_pathRowCount = 0;
bool g_aiSmallSourceMark = false;

std::vector<RouteCandidate> g_routeCandidates(kRouteCandidateRecords);
std::vector<RouteCandidate> g_attackCandidates(kAttackCandidateRecords);
std::int32_t g_routeCandidateCount = 0;
std::int32_t g_attackCandidateCount = 0;
// This is an index into g_attackCandidates. RouteOfPlan turns any value outside
// 1..g_attackCandidateCount into an empty route.
std::int32_t g_aiChosenAttackCandidate = 0;

// Each route plan is a {row, start, end, margin} record, where start and end are positions in a
// route row. A row of 0 means no plan, and ComputerAttackAndMove does nothing for it.
RoutePlan g_aiContinentRoutePlan{};
RoutePlan g_aiLeaderRoutePlan{};
RoutePlan g_aiStrongholdRoutePlan{};

// This is the pool of armies still to be placed this turn. PlaceAllOn puts the whole pool on one
// territory and sets it to 0.
std::int32_t g_aiArmiesToPlace = 0;
std::int32_t g_aiCardArmies = 0;
std::int32_t g_aiCardTotal = 0;
std::int32_t g_aiTargetTerritory = 0;
std::int32_t g_aiTargetNeighbourSlot = 0;
std::int32_t g_aiThreatMargin = 0;
std::array<std::array<std::int32_t, 5>, kMaxPlayers + 1> g_aiPlayerEstimates{};
std::array<std::int32_t, kPlanCount + 1> g_aiPoolAmounts{};
std::array<std::int32_t, kPlanCount + 1> g_aiPoolTargets{};
std::int32_t g_aiPlanContinent = 0;
std::int32_t g_aiRouteTarget = 0;
std::int32_t g_aiWeakestOpponent = 0;
std::int32_t g_aiWeakestOpponentScore = 0;
std::int32_t g_aiWeakestNeighbourOpponent = 0;
std::int32_t g_aiWeakestNeighbourScore = 0;

std::array<std::int32_t, kPlanCount + 1> g_aiPlanScores{};
// ResetAiState writes 0 into this value, which is the same as ai_plan::kNone.
std::int32_t g_aiPlan = ai_plan::kNone;
std::int32_t g_aiPlanScore = 0;
std::int32_t g_aiPlanCycle = 0;
bool g_aiPlacementDone = false;
bool g_aiTerritoryArmiesPlaced = false;
std::int32_t g_aiPlacementStepRuns = 0;
std::int32_t g_aiPoolPlacementRuns = 0;
std::int32_t g_aiTargetAttackRuns = 0;
std::int32_t g_aiAttackPassDone = 0;
std::int32_t g_aiAttackPassPlan = ai_plan::kNone;
std::int32_t g_aiLeader = 0;
char g_isLeaderDominant = kNo;
std::int32_t g_aiQuotaThreshold = 0;
char g_aiIsSmallArmy = kNo;
char g_aiIsSmallArmyAlt = kNo;
char g_aiThreatCheck = kNo;
std::int32_t g_aiStrongholdAttackFrom = 0;
bool g_areMissilesEnabled = false;
std::array<std::int32_t, kMaxPlayers + 1> g_aiArmyTotals{};

// Every vector is zeroed at its full size, so the tables come back with the same lengths they had
// at static initialisation.
void ResetAiState() {
    g_aiArmyTotals.fill(0);
    g_playerStrengths.fill({});
    g_aiThreatList.fill({});
    g_aiContinentRanking.fill({});
    g_aiTerritoryRanking.fill({});
    g_aiContinentsByBonus.fill({});
    g_playerRanking.fill({});
    g_aiThreatListCount = g_aiTerritoryRankingCount = g_aiContinentRankingCount = 0;
    g_aiTargetList.fill(0);
    g_aiOwnList.fill(0);
    g_aiContinentCandidates.fill(0);
    g_cardsSelectedCount = 0;
    g_aiRivalContinentRankings.fill({});
    g_aiRivalCount = 0;
    g_aiAttackOptions.fill({});
    g_aiAttackOptionCount = g_aiBestAttackOption = 0;
    g_aiBestOddsRatio = 0.0;
    g_aiContinentOptionCount = 0;
    // ZeroRecords clears all 60002 path rows with a single memset.
    ZeroRecords(g_pathRows, kPathRowRecords);
    g_pathRowCount = 0;
    g_aiSmallSourceMark = false;
    ZeroRecords(g_routeCandidates, kRouteCandidateRecords);
    ZeroRecords(g_attackCandidates, kAttackCandidateRecords);
    g_routeCandidateCount = g_attackCandidateCount = g_aiChosenAttackCandidate = 0;
    g_aiContinentRoutePlan = g_aiLeaderRoutePlan = g_aiStrongholdRoutePlan = RoutePlan{};
    g_aiArmiesToPlace = g_aiCardArmies = g_aiCardTotal = 0;
    g_aiTargetTerritory = g_aiTargetNeighbourSlot = g_aiThreatMargin = 0;
    g_aiPlayerEstimates.fill({});
    g_aiPoolAmounts.fill(0);
    g_aiPoolTargets.fill(0);
    g_aiPlanContinent = g_aiRouteTarget = 0;
    g_aiWeakestOpponent = g_aiWeakestOpponentScore = 0;
    g_aiWeakestNeighbourOpponent = g_aiWeakestNeighbourScore = 0;
    g_aiPlanScores.fill(0);
    // The 0 written here equals ai_plan::kNone, the value g_aiPlan starts with.
    g_aiPlan = g_aiPlanScore = g_aiPlanCycle = 0;
    g_aiPlacementDone = g_aiTerritoryArmiesPlaced = false;
    g_aiPlacementStepRuns = g_aiPoolPlacementRuns = g_aiTargetAttackRuns = 0;
    // The 0 written to g_aiAttackPassPlan is ai_plan::kNone, so no weakest-neighbour pass counts
    // as running.
    g_aiAttackPassDone = g_aiAttackPassPlan = g_aiLeader = 0;
    g_isLeaderDominant = kNo;
    g_aiQuotaThreshold = 0;
    g_aiIsSmallArmy = g_aiIsSmallArmyAlt = g_aiThreatCheck = kNo;
    g_aiStrongholdAttackFrom = 0;
    g_areMissilesEnabled = false;
    // Unlike the steps above, this one restores a pointer rather than a value: afterwards, reads
    // through ai::g_readBoard go to g_territories again.
    ai::g_readBoard = &g_territories;
}
