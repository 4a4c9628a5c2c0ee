// Attack paths and options, predefined routes and route plans on small boards.
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include "ai/map_index.h"
#include "ai_fixture.h"
#include "core/model/game_state.h"

namespace {

using namespace ai_test;

// Fixture for the path tests; the base set-up runs first, then the ring board and its owners
// replace whatever it left.
class Paths : public AiFixture {
  protected:
    // A ring of 8 with a chord 2-6: player 1 holds 1 with 20 armies, the rest is others'.
    void SetUp() override {
        AiFixture::SetUp();
        BuildBoard(8, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}, {2, 6}}, {});
        SetBoard({{1, 20}, {2, 2}, {2, 2}, {3, 2}, {3, 2}, {2, 3}, {3, 1}, {1, 1}});
    }
    // Reads a learned path row in order, stopping at the first zero slot or after kPathRowLength
    // places.
    static std::vector<int> Row(int row) {
        std::vector<int> path;
        for (int k = 1; k <= kPathRowLength && g_pathRows[row][k] != 0; ++k)
            path.push_back(g_pathRows[row][k]);
        return path;
    }
};

// From 1 to 5 with most armies left: the way 1, 2, 3, 4, 5 meets 8 defenders, while the chord way
// 2, 6, 5 meets 2 + 3 + 2 = 7, so its value is 20 - 7 - 3 steps = 10. This four-place path is also
// written to route table row 1.
TEST_F(Paths, EnumerationFindsTheBestPathAndLearnsIt) {
    const ai::PathChoice best = ai::FindAttackPath(1, 5, ai::chain_choice::kMostArmiesLeft);
    ASSERT_NE(best.row, 0);
    EXPECT_EQ(Row(best.row), (std::vector<int>{1, 2, 6, 5})) << "through the chord, 7 armies";
    EXPECT_EQ(best.value, 20 - 7 - 3);
    ASSERT_EQ(g_routeCount, 1);
    EXPECT_EQ(g_routeTable[1][1], 1);
    EXPECT_EQ(g_routeTable[1][4], 5);
    // Searching the same ends again with the other choice leaves the route count at 1.
    ai::FindAttackPath(1, 5, ai::chain_choice::kFewestDefenders);
    EXPECT_EQ(g_routeCount, 1) << "a known path is not learned twice";
}

// A one-step path is answered but not learned, and a path to 7 has to go round by 2 and 6 because
// 8 belongs to the searcher.
TEST_F(Paths, ShortPathsAreNotLearnedAndOwnTerritoriesAreNeverCrossed) {
    const ai::PathChoice next = ai::FindAttackPath(1, 2, ai::chain_choice::kMostArmiesLeft);
    EXPECT_EQ(Row(next.row), (std::vector<int>{1, 2}));
    EXPECT_EQ(g_routeCount, 0);
    const ai::PathChoice around = ai::FindAttackPath(1, 7, ai::chain_choice::kFewestDefenders);
    ASSERT_NE(around.row, 0);
    for (int t : Row(around.row)) EXPECT_NE(t, 8) << "8 is the searcher's own";
}

// While 8 is player 1's, the stored route 1, 8, 7 cannot be used and the path is enumerated
// instead. Once 8 is player 3's, the route itself is the answer.
TEST_F(Paths, PredefinedRoutesComeFirstWithinTwelvePlaces) {
    AddRoute({1, 8, 7});
    const ai::PathChoice routed = ai::FindAttackPath(1, 7, ai::chain_choice::kMostArmiesLeft);
    ASSERT_NE(routed.row, 0)
        << "the route through the searcher's own 8 is refused, then enumerated";
    for (int t : Row(routed.row)) EXPECT_NE(t, 8);
    g_territories[8].owner = 3;
    const ai::PathChoice best = ai::FindAttackPath(1, 7, ai::chain_choice::kMostArmiesLeft);
    EXPECT_EQ(Row(best.row), (std::vector<int>{1, 8, 7}));
    // A route whose two ends are 12 places apart is not copied.
    g_routeCount = 0;
    // Territory 9 is past this board's eight; the route only serves to put its ends 12 places
    // apart.
    AddRoute({1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 7});
    ai::FindAttackPath(1, 7, ai::chain_choice::kMostArmiesLeft);
    // No path row copied from the over-long route may hold more than 11 places.
    for (int r = 1; r <= g_pathRowCount; ++r) EXPECT_LE(Row(r).size(), 11u);
}

// Player 1 holds 1 and 8. Territory 4 borders neither of them, and while it is listed no option is
// returned at all.
TEST_F(Paths, TargetListOptionsAndAnUnreachableTargetThatLeavesNone) {
    g_maxContinentSize = 20;
    g_territories[8].armies = 5;
    g_aiTargetList.fill(0);
    g_aiTargetList[1] = 2;
    g_aiTargetList[2] = 7;
    g_aiTargetList[3] = 4;  // no neighbour of player 1
    EXPECT_EQ(ai::ChooseAttackTargets(), 0);
    g_aiTargetList[3] = 0;
    // Without 4, target 2 is attacked from 1 and target 7 from 8.
    EXPECT_EQ(ai::ChooseAttackTargets(), 2);
    EXPECT_EQ(g_aiAttackOptions[1].from, 1);
    EXPECT_EQ(g_aiAttackOptions[2].from, 8) << "7's only own neighbour";
    g_aiTargetList[2] = 0;
    EXPECT_EQ(ai::ChooseAttackTargets(), 1);
    // With 7 removed too only one option remains, and slot 2 reads zero, so nothing of the
    // previous listing is left behind.
    EXPECT_EQ(g_aiAttackOptions[2].from, 0) << "each listing starts from an empty table";
    EXPECT_EQ(g_aiAttackOptions[2].to, 0);
}

// On route 3, 2, 1, 8, 7 the next step from 1 is 2. After 2 turns player 1's, the step is still 2,
// on the way towards 3. Territory 6 is on no route and gives 0.
TEST_F(Paths, NextRouteStepTowardsTheNearestEnemy) {
    AddRoute({3, 2, 1, 8, 7});
    EXPECT_EQ(ai::FindPredefinedRoute(1), 2) << "2 and 7 lie equally near; 2 comes first";
    g_territories[2].owner = 1;
    EXPECT_EQ(ai::FindPredefinedRoute(1), 2) << "3 is two places away, 7 as well";
    EXPECT_EQ(ai::FindPredefinedRoute(6), 0) << "not on any route";
}

// The plan along route 1 to 5 ends at 4, player 3's stronghold, and not at 5. The expected margin
// works out to 18 - 7 + 1 = 12.
TEST_F(Paths, StrongholdRoutePlanStopsAtTheFirstStronghold) {
    AddRoute({1, 2, 3, 4, 5});
    g_players[3][player_field::kStronghold] = 4;
    ai::PlanRouteMoves();
    EXPECT_EQ(g_aiStrongholdRoutePlan.row, 1);
    EXPECT_EQ(g_aiStrongholdRoutePlan.end, 4);
    EXPECT_EQ(g_aiStrongholdRoutePlan.margin, (20 - 2) - (2 + 2 + 2 + 1) + 1);
}

// Every admissible path in depth-first slot order, the first best kept: what the search must
// answer however it prunes.
struct Listed {
    std::vector<int> path;
    // Seeded by the caller: the value a scored path must beat, or the cost a path must come in
    // under.
    int value = 0;
};
// Enumerates every path from path.front() to `to` in depth-first order of neighbour slots. A step
// is refused into the searcher's own territories (player 1), into any territory holding at least
// the start's armies, into one already on the path, and once the path already has `longest`
// places. A path ending at the target is never extended through it.
void ListPaths(std::vector<int>& path, int to, int longest, bool score, Listed& best) {
    const int start = path.front();
    for (int k = 1; k <= kMaxNeighbours && g_neighbours[path.back()][k] != 0; ++k) {
        const int n = g_neighbours[path.back()][k];
        if (g_territories[n].owner == 1 || g_territories[n].armies >= g_territories[start].armies ||
            std::find(path.begin(), path.end(), n) != path.end() ||
            static_cast<int>(path.size()) >= longest)
            continue;
        path.push_back(n);
        if (n == to) {
            int cost = 0;
            for (std::size_t i = 1; i < path.size(); ++i) cost += g_territories[path[i]].armies;
            const int steps = static_cast<int>(path.size()) - 1;
            // Scored paths count the start's armies less the defenders met and less one per step;
            // unscored ones count only the defenders met.
            const int value = score ? g_territories[start].armies - cost - steps : cost;
            // The strict comparison keeps the earlier path when two are equal, which is the
            // first-best rule the search is held to.
            if (score ? value > best.value : value < best.value) best = {path, value};
        } else {
            ListPaths(path, to, longest, score, best);
        }
        path.pop_back();
    }
}

// A connected board of random links, some of which lead one way only.
void BuildRandomBoard(std::mt19937& random, int territories) {
    std::vector<std::pair<int, int>> links;
    for (int t = 2; t <= territories; ++t)
        links.push_back({t, 1 + static_cast<int>(random() % static_cast<unsigned>(t - 1))});
    for (int extra = 0; extra < territories; ++extra) {
        // As many extra links as there are territories, drawn at random; self-links are dropped,
        // and a pair may be drawn twice.
        const int a = 1 + static_cast<int>(random() % territories);
        const int b = 1 + static_cast<int>(random() % territories);
        if (a != b) links.push_back({a, b});
    }
    BuildBoard(territories, {}, {});
    for (auto [a, b] : links) {
        // Returns the first empty neighbour slot of t, or kMaxNeighbours + 1 when every slot is
        // taken.
        auto free = [](int t) {
            int k = 1;
            while (k <= kMaxNeighbours && g_neighbours[t][k] != 0) ++k;
            return k;
        };
        const int ka = free(a), kb = free(b);
        // A link is dropped entirely when either end has no free slot, so a tree link can be lost
        // on a crowded territory.
        if (ka > kMaxNeighbours || kb > kMaxNeighbours) continue;
        g_neighbours[a][ka] = b;
        // The a-to-b direction is always written; the way back only four times in five.
        if (random() % 5 != 0) g_neighbours[b][kb] = a;  // some links lead one way only
    }
}

TEST_F(Paths, SearchAnswersAsTheFullListingOnRandomBoards) {
    // A fixed seed makes every run build the same boards.
    std::mt19937 random(35);
    int compared = 0, found = 0;
    for (int board = 0; board < 60; ++board) {
        const int territories = 9 + board % 6;
        BuildRandomBoard(random, territories);
        std::vector<std::pair<int, int>> state;
        for (int t = 1; t <= territories; ++t)
            state.push_back({1 + static_cast<int>(random() % 3),
                             1 + static_cast<int>(random() % (t == 1 ? 30 : 9))});
        // Territory 1 is always the searcher's, with 9 to 33 armies; this overwrites the first
        // draw of the loop above.
        state[0] = {1, 9 + static_cast<int>(random() % 25)};
        SetBoard(state);
        // Boards alternate between searches with the map index in scope and searches without it,
        // so both ways of reading the map are checked.
        const bool indexed = board % 2 == 0;
        std::optional<ai::MapIndexScope> scope;
        if (indexed) scope.emplace();
        for (int to = 2; to <= territories; ++to) {
            if (g_territories[to].owner == 1) continue;
            // Shared bounds telling every army count apart, and bounds that tell none apart
            // from the start's armies on, or from 4 on (looser than any start needs); measured
            // for player 1 (through others' territories) and for any searcher (through all).
            std::array<ai::PathBounds, 6> measured;
            for (std::size_t k = 0; k < measured.size(); ++k) {
                // k of 0 or 3 tells every army count apart, 1 or 4 stops at the start's armies,
                // and 2 or 5 stops at 4.
                measured[k].enough = k % 3 == 0   ? std::numeric_limits<std::int32_t>::max()
                                     : k % 3 == 1 ? g_territories[1].armies
                                                  : 4;
                measured[k].Measure(to, std::numeric_limits<std::int32_t>::max(), 11,
                                    k < 3 ? 1 : ai::PathBounds::kAnySearcher);
            }
            for (const bool score : {true, false}) {
                for (const bool small : {false, true}) {
                    // The extra pass, k equal to the array size, gives the search no shared
                    // bounds.
                    for (std::size_t k = 0; k <= measured.size(); ++k) {
                        // The last: a search measuring its own bounds.
                        std::optional<ai::SharedBounds> shared;
                        if (k < measured.size()) shared.emplace(measured[k]);
                        SCOPED_TRACE(testing::Message()
                                     << "board " << board << " to " << to << " score " << score
                                     << " small " << small << " bounds " << k);
                        Listed expected;
                        // A scored path must leave more than 0. A cost must beat 9999, which is
                        // above anything 14 territories of at most 9 armies can add up to.
                        expected.value = score ? 0 : 9999;
                        std::vector<int> path{1};
                        // With the small-source mark set, the listing allows paths of at most 5
                        // places instead of 11.
                        ListPaths(path, to, small ? 5 : 11, score, expected);
                        // The route table is emptied so that a route learned in the previous pass
                        // cannot steer this search.
                        g_routeCount = 0;
                        ClearRouteTable();
                        g_aiSmallSourceMark = small;
                        const ai::PathChoice got =
                            ai::FindAttackPath(1, to,
                                               score ? ai::chain_choice::kMostArmiesLeft
                                                     : ai::chain_choice::kFewestDefenders,
                                               shared ? &*shared : nullptr);
                        ++compared;
                        if (expected.path.empty()) {
                            EXPECT_EQ(got.row, 0);
                            continue;
                        }
                        ++found;
                        ASSERT_NE(got.row, 0);
                        EXPECT_EQ(Row(got.row), expected.path);
                        EXPECT_EQ(got.value, expected.value);
                    }
                }
            }
        }
    }
    // Guards against boards so sparse that most comparisons only confirm that no path exists.
    EXPECT_GT(found, compared / 4) << "the boards leave enough paths to compare";
}

// The armies of player 1's territories with no armies of others next to them, over the board.
int SafeArmies() {
    // A territory of player 1 counts only when every neighbour in its own list is player 1's or
    // holds no armies. Links pointing in at it from elsewhere are not read.
    int sum = 0;
    for (int t = 1; t <= g_territoryCount; ++t) {
        if (g_territories[t].owner != 1) continue;
        int enemy = 0;
        for (int k = 1; k <= kMaxNeighbours && g_neighbours[t][k] != 0; ++k)
            if (g_territories[g_neighbours[t][k]].owner != 1)
                enemy += g_territories[g_neighbours[t][k]].armies;
        if (enemy == 0) sum += g_territories[t].armies;
    }
    return sum;
}

// A conquest is refused when it leaves more than 40 more armies out of reach of others and the
// attacker has fewer than 40: counted over the whole board, neighbours named twice and one-way
// links included.
TEST_F(Paths, ConquestGainAsCountedOverTheWholeBoard) {
    std::mt19937 random(36);
    g_playersLeft = 3;
    int refused = 0;
    for (int board = 0; board < 80; ++board) {
        const int territories = 8 + board % 6;
        BuildRandomBoard(random, territories);
        for (int t = 1; t <= territories; ++t) {
            // One territory in three with at least one neighbour repeats its first neighbour in
            // its first free slot.
            int free = 1;
            while (free <= kMaxNeighbours && g_neighbours[t][free] != 0) ++free;
            if (free > 1 && free <= kMaxNeighbours && random() % 3 == 0)
                g_neighbours[t][free] = g_neighbours[t][1];
        }
        std::vector<std::pair<int, int>> state;
        for (int t = 1; t <= territories; ++t)
            state.push_back({1 + static_cast<int>(random() % 3), static_cast<int>(random() % 50)});
        SetBoard(state);
        const bool indexed = board % 2 == 0;
        std::optional<ai::MapIndexScope> scope;
        if (indexed) scope.emplace();
        for (int target = 1; target <= territories; ++target) {
            if (g_territories[target].owner == 1) continue;
            // The gain is the rise in safe armies when the target becomes player 1's with one
            // army; the target is put back before the calls are checked.
            const int before = SafeArmies();
            const TerritoryState kept = g_territories[target];
            g_territories[target] = {1, 1};
            const int gain = SafeArmies() - before;
            g_territories[target] = kept;
            for (int attacker = 1; attacker <= territories; ++attacker) {
                // A conquest is refused only when the gain exceeds 40 and the attacker has fewer
                // than 40 armies.
                const bool expected = !(gain > 40 && g_territories[attacker].armies < 40);
                refused += expected ? 0 : 1;
                EXPECT_EQ(ai::EvaluateConquestGain(attacker, target), expected)
                    << "board " << board << " attacker " << attacker << " target " << target
                    << " gain " << gain;
            }
        }
    }
    EXPECT_GT(refused, 20) << "the boards leave enough refusals to compare";
}

// The threat list of player 1's borders, from searches that learn nothing beforehand.
std::vector<std::pair<int, int>> Threats() {
    // Learned routes are cleared so each reading starts from the same empty table and gives the
    // same list.
    g_routeCount = 0;
    ClearRouteTable();
    ai::ComputerReinforceContinentBorders();
    std::vector<std::pair<int, int>> threats;
    for (int k = 1; k <= g_aiThreatListCount; ++k)
        threats.push_back({g_aiThreatList[k].id, g_aiThreatList[k].value});
    return threats;
}

// Within a turn the bounds of the border dangers are measured once for the board as it stands:
// weighed again on the same board, nothing is measured, and once the board read changes (an army
// count, an owner, a weighed copy read instead) they are measured again and the dangers are those
// weighed outside a turn.
TEST_F(Paths, KeptBoundsAreMeasuredOncePerBoard) {
    BuildBoard(8, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}, {2, 6}},
               {{{1, 2, 3, 4}, 3, {1, 4}}, {{5, 6, 7, 8}, 2, {5, 8}}});
    g_playerCount = 4;
    const std::vector<std::pair<int, int>> first = {{1, 12}, {1, 30}, {1, 9}, {1, 4},
                                                    {2, 6},  {3, 26}, {4, 3}, {2, 7}};
    // The changes are applied in sequence, each on top of the board the one before left behind.
    std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the first board", [&] { SetBoard(first); }},
        {"an army fewer on the way", [] { g_territories[5].armies = 1; }},
        {"a striker more", [] { g_territories[7].armies = 40; }},
        {"an owner changed", [] { g_territories[8].owner = 4; }},
        {"the first board again", [&] { SetBoard(first); }},
    };
    // These expected lists are weighed with no kept bounds in force.
    std::vector<std::vector<std::pair<int, int>>> expected;
    for (const auto& [name, change] : changes) {
        change();
        expected.push_back(Threats());
    }
    std::vector<std::pair<int, int>> expectedWeighed;
    {
        // While the copy lives it is read in place of the board, with 6 raised to 60 armies.
        ai::BoardCopy copy;
        copy[6].armies = 60;
        expectedWeighed = Threats();
    }
    // Each change must alter the threat list; otherwise stale bounds could pass unseen.
    EXPECT_NE(expected[0], expected[1]);
    EXPECT_NE(expected[1], expected[2]);
    EXPECT_NE(expected[2], expected[3]);
    EXPECT_NE(expectedWeighed, expected[4]);

    const ai::KeptBoundsScope kept;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].first);
        changes[i].second();
        // The first reading on a changed board must measure, and the second on the same board must
        // not.
        const std::uint64_t before = ai::BoundsMeasured();
        EXPECT_EQ(Threats(), expected[i]);
        const std::uint64_t measured = ai::BoundsMeasured();
        EXPECT_GT(measured, before);
        EXPECT_EQ(Threats(), expected[i]);
        EXPECT_EQ(ai::BoundsMeasured(), measured) << "the same board: nothing measured again";
    }
    {
        ai::BoardCopy copy;
        copy[6].armies = 60;
        // Switching to the weighed copy counts as a changed board and forces a new measurement.
        const std::uint64_t before = ai::BoundsMeasured();
        EXPECT_EQ(Threats(), expectedWeighed) << "the weighed copy read";
        EXPECT_GT(ai::BoundsMeasured(), before);
    }
    // Once the copy is gone, the board itself is read again and gives the outside-turn list.
    EXPECT_EQ(Threats(), expected[4]) << "the board read again after the copy";
}

// Bounds kept through a turn answer every search as bounds measured for it alone, however the
// board changed between the searches: armies lowered or raised, owners changed.
TEST_F(Paths, KeptBoundsAnswerAsFreshOnesWhileTheBoardChanges) {
    std::mt19937 random(37);
    int compared = 0, found = 0;
    for (int board = 0; board < 12; ++board) {
        const int territories = 9 + board % 6;
        BuildRandomBoard(random, territories);
        g_playerCount = 3;
        std::vector<std::pair<int, int>> state;
        for (int t = 1; t <= territories; ++t)
            state.push_back(
                {1 + static_cast<int>(random() % 3), 1 + static_cast<int>(random() % 12)});
        SetBoard(state);
        // The map index and the kept bounds stay in scope across all eight steps of changes on
        // this board.
        const ai::MapIndexScope mapIndex;
        const ai::KeptBoundsScope kept;
        for (int step = 0; step < 8; ++step) {
            for (int change = 0; change < 2; ++change) {
                // Two random changes per step: in one case of three an owner changes, otherwise an
                // army count is set from 1 to 30.
                TerritoryState& t = g_territories[1 + static_cast<int>(random() % territories)];
                if (random() % 3 == 0)
                    t.owner = 1 + static_cast<int>(random() % 3);
                else
                    t.armies = 1 + static_cast<int>(random() % 30);
            }
            for (int q = 1; q <= 3; ++q) {
                const rules::ActingAs searcher(q);
                for (int to = 1; to <= territories; ++to) {
                    // One SharedBounds per target, reused by every source of the searching player.
                    ai::SharedBounds shared;
                    for (int from = 1; from <= territories; ++from) {
                        // Only sources held by the searcher are tried, and never the target
                        // itself.
                        if (g_territories[from].owner != q || from == to) continue;
                        auto search = [&](ai::SharedBounds* bounds) {
                            g_routeCount = 0;
                            ClearRouteTable();
                            const ai::PathChoice got = ai::FindAttackPath(
                                from, to, ai::chain_choice::kMostArmiesLeft, bounds);
                            return std::pair{got.row == 0 ? std::vector<int>{} : Row(got.row),
                                             got.value};
                        };
                        // The search without bounds is the reference; the shared-bounds search
                        // must return the same path and value.
                        const auto fresh = search(nullptr);
                        EXPECT_EQ(search(&shared), fresh)
                            << "board " << board << " step " << step << " player " << q << " from "
                            << from << " to " << to;
                        ++compared;
                        found += fresh.first.empty() ? 0 : 1;
                    }
                }
            }
        }
    }
    // At least a tenth of the comparisons must involve an actual path.
    EXPECT_GT(found, compared / 10) << "the boards leave enough paths to compare";
}

}  // namespace
