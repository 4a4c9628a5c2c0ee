// A seat's turn as its board shows it: conquests joined to what it held through the map's
// neighbours, every army gone from another player counted in his losses, the seat's own armies
// no more than it had plus what the rules give its turn less what it lost, and the records as the
// rules keep them. Under strongholds the last stronghold's holder takes what is left whole.
#include <algorithm>
#include <limits>
#include <queue>
#include <vector>

#include "core/rules/board_changes.h"
#include "core/rules/holdings.h"
#include "core/rules/turn_commands.h"
#include "net/seat_board_parts.h"

namespace net::seat_board {

namespace {

// The most one conquest by experience can count beyond the armies it took: a hit costs at most
// ten armies (1000 %, every loss of ten players left being one player's), and the last hit
// overshoots by less than one, with an army more for the rounding of its doubles.
constexpr std::int64_t kMostExperienceOvercount = 11;

// What the territories show of the turn, player by player.
struct Territories {
    std::vector<std::int32_t> taken;  // from other players, now the seat's
    std::array<std::int32_t, kMaxPlayers + 1> takenFrom{};
    std::array<std::int32_t, kMaxPlayers + 1> reducedKept{};   // lost armies but not the territory
    std::array<std::int64_t, kMaxPlayers + 1> vanishedMost{};  // taken territories counted whole
    // Armies of taken territories that the last stronghold's holder may have got whole.
    std::array<std::int64_t, kMaxPlayers + 1> passable{};
    BoardCounts before;
    BoardCounts after;
    bool takeover = false;
};

const char* ReadTerritories(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                            Territories& out) {
    const std::int32_t seat = turn.seat;
    for (int t = 1; t <= turn.territoryCount; ++t) {
        const BoardState::Territory& was = before.territories[At(t)];
        const BoardState::Territory& is = after.territories[At(t)];
        if (was.owner == seat) {
            if (is.owner != seat) return "a territory of its own lost in its turn";
            continue;
        }
        if (is.owner != was.owner && is.owner != seat) return "a territory given to another";
        const std::size_t p = At(was.owner);
        if (is.owner == was.owner) {
            if (is.armies > was.armies) return "another player's armies raised";
            out.vanishedMost[p] += was.armies - is.armies;
            if (is.armies < was.armies) ++out.reducedKept[p];
            continue;
        }
        out.taken.push_back(t);
        ++out.takenFrom[p];
        out.vanishedMost[p] += was.armies;
        out.passable[p] += std::min(was.armies, is.armies);
    }
    out.before = CountBoard(before, turn.territoryCount);
    out.after = CountBoard(after, turn.territoryCount);
    // The conquest that leaves one stronghold standing gives its holder the whole board.
    if (after.strongholds && after.players[At(seat)].stronghold != 0) {
        bool alone = true;
        for (int p = 1; p <= kMaxPlayers; ++p)
            if (p != seat && after.players[At(p)].stronghold != 0) alone = false;
        out.takeover = alone;
    }
    if (out.takeover && out.after.held[At(seat)] != turn.territoryCount)
        return "the last stronghold without the whole board";
    if (!out.takeover) out.passable.fill(0);
    return nullptr;
}

// Each conquest borders, through the map's neighbours, a territory the seat held at the start
// or one it conquered on the way.
bool AreConquestsJoined(const BoardState& before, const SeatTurn& turn,
                        const Territories& territories) {
    std::vector<bool> reached(At(turn.territoryCount + 1), false);
    std::vector<std::int32_t> frontier;
    for (int t = 1; t <= turn.territoryCount; ++t)
        if (before.territories[At(t)].owner == turn.seat) frontier.push_back(t);
    while (!frontier.empty()) {
        const std::int32_t from = frontier.back();
        frontier.pop_back();
        for (const std::int32_t t : territories.taken) {
            if (reached[At(t)] || !rules::AreNeighbours(from, t)) continue;
            reached[At(t)] = true;
            frontier.push_back(t);
        }
    }
    return std::all_of(territories.taken.begin(), territories.taken.end(),
                       [&](std::int32_t t) { return reached[At(t)]; });
}

// Under the take-over every territory is the seat's, so which were fought for cannot be seen.
// Each stronghold that fell was conquered, and so was a way to it from the seat's territories:
// the cheapest such way, its territories' armies all lost, cannot cost more than the losses.
bool AreStrongholdsWithinReach(const BoardState& before, const SeatTurn& turn,
                               std::int64_t lossesCounted) {
    constexpr std::int64_t kUnreached = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> cost(At(turn.territoryCount + 1), kUnreached);
    using Step = std::pair<std::int64_t, std::int32_t>;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> next;
    for (int t = 1; t <= turn.territoryCount; ++t) {
        if (before.territories[At(t)].owner != turn.seat) continue;
        cost[At(t)] = 0;
        next.push({0, t});
    }
    while (!next.empty()) {
        const auto [reached, from] = next.top();
        next.pop();
        if (reached != cost[At(from)]) continue;
        for (int t = 1; t <= turn.territoryCount; ++t) {
            if (!rules::AreNeighbours(from, t)) continue;
            const std::int64_t through = reached + before.territories[At(t)].armies;
            if (through >= cost[At(t)]) continue;
            cost[At(t)] = through;
            next.push({through, t});
        }
    }
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const std::int32_t s = before.players[At(p)].stronghold;
        if (p == turn.seat || s < 1 || s > turn.territoryCount) continue;
        if (cost[At(s)] > lossesCounted) return false;
    }
    return true;
}

const char* CheckLosses(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                        const Territories& territories) {
    const bool exact = turn.battles != Battles::kExperience;
    std::int32_t reducedKept = 0;
    std::int64_t overcountMost =
        after.players[At(turn.seat)].losses - before.players[At(turn.seat)].losses;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const std::int64_t counted =
            std::int64_t{after.players[At(p)].losses} - before.players[At(p)].losses;
        if (counted < 0) return "losses undone";
        if (p == turn.seat) continue;
        reducedKept += territories.reducedKept[At(p)];
        const std::int64_t most = territories.vanishedMost[At(p)];
        if (counted < most - territories.passable[At(p)])
            return "armies lost that the losses do not count";
        // An experienced attacker's last hit may count more than the armies it takes, and a
        // failed battle by experience an army that stays.
        const std::int64_t beyond =
            exact ? 0 : kMostExperienceOvercount * territories.takenFrom[At(p)] + overcountMost;
        if (counted > most + beyond) return "losses no battle explains";
    }
    // An army lost by a territory that was not taken was lost to a battle the seat lost, and
    // every battle lost costs the attacker armies in his losses.
    if (after.players[At(turn.seat)].losses - before.players[At(turn.seat)].losses < reducedKept)
        return "armies lost without a battle";
    return nullptr;
}

// Either is a neighbour of the other.
bool AreNear(std::int32_t a, std::int32_t b) {
    return rules::AreNeighbours(a, b) || rules::AreNeighbours(b, a);
}

// Where the seat's armies went. Armies reach a territory it held at the start only as placed
// armies or by its moves, and leave one that borders no other player's only by its moves (it
// neither attacks nor conquers from there). Conquered territories get theirs from the territories
// they were conquered from: a group of them holds no more than its neighbours of the start gave
// up, placing and moving aside. `moves` is what the turn may move, `placed` the most it placed.
const char* CheckMoves(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                       const Territories& territories, std::int64_t moves, std::int64_t placed) {
    const auto heldAtStart = [&](int t) { return before.territories[At(t)].owner == turn.seat; };
    const auto change = [&](int t) {
        return std::int64_t{after.territories[At(t)].armies} - before.territories[At(t)].armies;
    };
    std::int64_t raised = 0;
    std::int64_t leftInside = 0;
    for (int t = 1; t <= turn.territoryCount; ++t) {
        if (!heldAtStart(t)) continue;
        raised += std::max<std::int64_t>(change(t), 0);
        bool inside = true;
        for (int n = 1; n <= turn.territoryCount && inside; ++n)
            inside = heldAtStart(n) || !rules::AreNeighbours(t, n);
        if (inside) leftInside += std::max<std::int64_t>(-change(t), 0);
    }
    if (raised > placed + moves || leftInside > moves) return "armies moved beyond its moves";
    if (territories.takeover) return nullptr;  // what passed whole came from nobody's moves
    std::vector<int> group(At(turn.territoryCount + 1), 0);
    int groups = 0;
    for (const std::int32_t first : territories.taken) {
        if (group[At(first)] != 0) continue;
        std::vector<std::int32_t> members{first};
        group[At(first)] = ++groups;
        for (std::size_t k = 0; k < members.size(); ++k)
            for (const std::int32_t t : territories.taken)
                if (group[At(t)] == 0 && AreNear(members[k], t)) {
                    group[At(t)] = groups;
                    members.push_back(t);
                }
        std::int64_t held = 0;
        for (const std::int32_t t : members) held += after.territories[At(t)].armies;
        std::int64_t given = 0;
        for (int u = 1; u <= turn.territoryCount; ++u) {
            if (!heldAtStart(u)) continue;
            const bool gives = std::any_of(members.begin(), members.end(), [&](std::int32_t t) {
                return rules::AreNeighbours(u, t);
            });
            if (gives) given += std::max<std::int64_t>(-change(u), 0);
        }
        if (held > given + placed + moves) return "armies moved beyond its moves";
    }
    return nullptr;
}

// What the other players' records tell of the seat's battles.
struct Battled {
    std::int64_t ownLosses = 0;
    std::int64_t othersLosses = 0;
    std::int64_t othersVanishedLeast = 0;
    std::int64_t passed = 0;  // armies the take-over gave the seat whole
    bool seen = false;        // some battle shows on the board or in the records
};

Battled ReadBattles(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                    const Territories& territories, const TurnCards& cards) {
    Battled b;
    const std::size_t seat = At(turn.seat);
    b.ownLosses = std::int64_t{after.players[seat].losses} - before.players[seat].losses;
    b.seen = !territories.taken.empty() || cards.earned;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (At(p) == seat) continue;
        const std::int64_t counted =
            std::int64_t{after.players[At(p)].losses} - before.players[At(p)].losses;
        b.seen = b.seen || counted != 0 || territories.vanishedMost[At(p)] != 0;
        b.othersLosses += counted;
        b.othersVanishedLeast += territories.vanishedMost[At(p)] - territories.passable[At(p)];
        // Exact losses tell what passed whole; by experience, at most what may have.
        b.passed += turn.battles == Battles::kExperience
                        ? territories.passable[At(p)]
                        : territories.vanishedMost[At(p)] - counted;
    }
    return b;
}

// The armies of the seat's board, for a turn that fought or one that did not: what it had, plus
// what its turn brought by the rules, less what it lost in its battles (its dice are its own,
// what they cost is not), plus what the last stronghold's take-over gave it whole; and where
// they went.
const char* CheckArmiesOf(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                          const Territories& territories, const TurnCards& cards, const Battled& b,
                          bool fought) {
    const std::size_t seat = At(turn.seat);
    std::int64_t brought = std::max(before.players[seat].continentBonus, 0) + cards.setArmies;
    std::int64_t lost = 0;
    if (!fought) {
        brought += turn.territoryArmies;
    } else if (turn.battles == Battles::kDice) {
        lost = b.ownLosses;
    } else if (turn.battles == Battles::kOneForOne) {
        // Each side loses as many as the other; a failed attack counts one army more than it
        // costs when the forces were equal.
        if (b.ownLosses < b.othersLosses) return "its losses below what it lost";
        lost = b.othersLosses;
    } else {
        // By experience an attacker counts what it loses, or all it sent when it fails (and
        // then loses at least as much); rounding keeps back an army at most per conquest.
        lost = b.ownLosses - static_cast<std::int64_t>(territories.taken.size());
        if (turn.seatMayLackExperience && IsYes(before.battleRule))
            lost = std::min(lost, b.othersVanishedLeast);
    }
    const std::int64_t own = territories.after.armies[seat] - b.passed;
    if (own > territories.before.armies[seat] + brought - std::max<std::int64_t>(lost, 0))
        return "more armies than the turn brings";
    const std::int64_t rounding = turn.battles == Battles::kExperience
                                      ? static_cast<std::int64_t>(territories.taken.size())
                                      : 0;
    return CheckMoves(before, after, turn, territories, fought ? rules::kMovesPerTurn : 0,
                      brought + rounding);
}

// A turn that places its territories' armies fights no battle, and one that fights places none
// of them but may move. Without Troop Experience that reinforcement costs an army of losses, as
// a lost battle that shows nowhere else may: then either may be the turn.
const char* CheckArmies(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                        const Territories& territories, const TurnCards& cards) {
    const Battled b = ReadBattles(before, after, turn, territories, cards);
    const std::int64_t roundLoss = after.troopExperience ? 0 : 1;
    const bool mayHaveFought = b.seen || b.ownLosses >= 1;
    const bool mayNotHave = !b.seen && b.ownLosses <= roundLoss;
    const char* why = nullptr;
    if (mayNotHave) {
        why = CheckArmiesOf(before, after, turn, territories, cards, b, false);
        if (why == nullptr) return nullptr;
    }
    if (mayHaveFought) why = CheckArmiesOf(before, after, turn, territories, cards, b, true);
    return why;
}

const char* CheckRecords(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                         const Territories& territories) {
    const std::size_t seat = At(turn.seat);
    const TerritoryTable table = TableOf(after);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const Player& was = before.players[At(p)];
        const Player& is = after.players[At(p)];
        const bool own = At(p) == seat;
        const std::int32_t held =
            own ? was.territories + static_cast<std::int32_t>(territories.taken.size())
                : was.territories - territories.takenFrom[At(p)];
        if (is.territories != (territories.takeover && !own ? 0 : held))
            return own ? "its territory count" : "another player's counts";
        // A battle recounts both sides' totals; a placement adds to the placer's.
        const std::int64_t onBoard = territories.after.armies[At(p)];
        const std::int64_t placed = onBoard - territories.before.armies[At(p)];
        if (is.armies != was.armies && is.armies != onBoard &&
            !(own && is.armies == was.armies + placed))
            return own ? "its army total" : "another player's counts";
        // Continents are recounted for both sides of a conquest; the take-over ends the game
        // with the records of its last battle.
        if (!territories.takeover) {
            const rules::ContinentHoldings holdings = rules::ContinentsHeld(table, p);
            const bool conquest =
                own ? !territories.taken.empty() : territories.takenFrom[At(p)] > 0;
            std::array<std::int32_t, 16> flags{};
            for (std::size_t c = 1; c < flags.size(); ++c) flags[c] = holdings.held[c];
            const bool sameFlags = is.continentHeld == was.continentHeld;
            const bool sameBonus = is.continentBonus == was.continentBonus;
            if (is.continentHeld != flags && (conquest || !sameFlags)) return "continents held";
            if (is.continentBonus != holdings.bonus && (conquest || !sameBonus))
                return "continent bonus";
        }
        const std::int32_t stronghold = was.stronghold;
        const bool fell = !own && stronghold >= 1 && stronghold <= turn.territoryCount &&
                          after.territories[At(stronghold)].owner == turn.seat;
        if (is.stronghold != (fell ? 0 : stronghold)) return "stronghold moved";
    }
    return nullptr;
}

}  // namespace

const char* CheckTurn(const BoardState& before, const BoardState& after, const SeatTurn& turn) {
    Territories territories;
    if (const char* why = ReadTerritories(before, after, turn, territories)) return why;
    if (!territories.takeover && !AreConquestsJoined(before, turn, territories))
        return "a conquest that borders none of its territories";
    if (const char* why = CheckLosses(before, after, turn, territories)) return why;
    if (territories.takeover) {
        std::int64_t counted = 0;
        for (int p = 1; p <= kMaxPlayers; ++p)
            if (p != turn.seat)
                counted += after.players[At(p)].losses - before.players[At(p)].losses;
        if (!AreStrongholdsWithinReach(before, turn, counted))
            return "a stronghold taken beyond its reach";
    }
    if (const char* why = CheckRecords(before, after, turn, territories)) return why;
    const TurnCards cards =
        CheckTurnCards(before, after, turn, !territories.taken.empty(), territories.takeover);
    if (cards.refusal != nullptr) return cards.refusal;
    return CheckArmies(before, after, turn, territories, cards);
}

}  // namespace net::seat_board
