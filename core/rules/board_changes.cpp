// The changes of the board by a player's action and the checks that guard them.
#include "core/rules/board_changes.h"

#include <algorithm>

#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"

namespace rules {

namespace {

using namespace player_field;

// A player counts as a veteran only after more than this many turns played.
constexpr std::int32_t kVeteranTurns = 4;

// Slot 0 is not a player; valid numbers run from 1 to kMaxPlayers.
bool IsPlayer(std::int32_t player) {
    return player >= 1 && player <= kMaxPlayers;
}

PlayerRecord& RecordOf(std::int32_t player) {
    return g_players[static_cast<std::size_t>(player)];
}

TerritoryState& At(std::int32_t territory) {
    return g_territories[static_cast<std::size_t>(territory)];
}

bool Owns(std::int32_t player, std::int32_t territory) {
    return IsPlayer(player) && IsTerritoryInPlay(territory) && At(territory).owner == player;
}

// Among players still holding territory, the one with the fewest battles fought; the strict
// comparison keeps the lowest number on a tie. With battles 5, 3, 3 for players 1 to 3 the answer
// is 2; with nobody holding territory it is 0.
std::int32_t FewestBattlesPlayer() {
    std::int32_t fewest = 0;
    for (std::int32_t p = 1; p <= std::clamp(g_playerCount, 0, kMaxPlayers); ++p) {
        const PlayerRecord& r = RecordOf(p);
        if (r[kTerritories] > 0 &&
            (fewest == 0 || r[kBattlesFought] < RecordOf(fewest)[kBattlesFought]))
            fewest = p;
    }
    return fewest;
}

// Pointers to the deck counters in the order of kHandFields, so one index walks a hand and the
// deck together.
std::array<std::int32_t*, 4> Deck() {
    return {&g_deckArtilleryCards, &g_deckInfantryCards, &g_deckCavalryCards, &g_deckWildCards};
}

// The hand's fields in the order of the deck.
constexpr std::array<int, 4> kHandFields{kArtilleryCards, kInfantryCards, kCavalryCards,
                                         kWildCards};

// Armies added to a territory, within what a saved game holds and a network game can send.
void AddTo(TerritoryState& territory, std::int32_t count) {
    // The sum is taken in 64 bits, so a huge count cannot wrap before the cap: in a network game
    // 990 armies plus 20 come to 999.
    const std::int32_t most = IsNetworkGame() ? kMostNetworkArmies : kMostArmies;
    territory.armies = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{territory.armies} + count, most));
}

}  // namespace

// The neighbour list ends at its first 0.
bool AreNeighbours(std::int32_t a, std::int32_t b) {
    // `b` itself is not checked; a 0 can never match, since the scan stops there. Lists are read
    // from index 1.
    if (!IsTerritoryInPlay(a)) return false;
    const NeighbourList& list = g_neighbours[static_cast<std::size_t>(a)];
    for (int k = 1; k <= kMaxNeighbours && list[static_cast<std::size_t>(k)] != 0; ++k)
        if (list[static_cast<std::size_t>(k)] == b) return true;
    return false;
}

std::int32_t PlaceArmies(std::int32_t player, std::int32_t territory, std::int32_t count,
                         Total total) {
    // The total is raised only for kAdd; a count refused here leaves both the board and the total
    // alone.
    if (count < 1 || !Owns(player, territory)) return 0;
    AddTo(At(territory), count);
    if (total == Total::kAdd) RecordOf(player)[kArmies] += count;
    return count;
}

std::int32_t MovableArmies(std::int32_t player, std::int32_t from, std::int32_t to) {
    if (from == to || !Owns(player, from) || !Owns(player, to) || !AreNeighbours(from, to))
        return 0;
    // The max keeps a territory at 0 armies from answering a negative count; 5 armies give 4.
    return std::max(At(from).armies - 1, 0);
}

std::int32_t MoveArmies(std::int32_t player, std::int32_t from, std::int32_t to,
                        std::int32_t count) {
    // Every ownership and neighbour check runs through MovableArmies, so a refused move changes
    // nothing.
    if (count < 1 || count > MovableArmies(player, from, to)) return 0;
    At(from).armies -= count;
    AddTo(At(to), count);
    return count;
}

std::int32_t CountBonusPlaced(std::int32_t player, BonusFrom from, std::int32_t count) {
    if (count < 1 || !IsPlayer(player)) return 0;
    // Only the statistics field grows; the board is not touched.
    RecordOf(player)[from == BonusFrom::kCards ? kPlacedFromCards : kPlacedFromContinents] += count;
    return count;
}

bool SetStronghold(std::int32_t player, std::int32_t territory) {
    if (!Owns(player, territory)) return false;
    // Only the territory's number is stored; its armies are left as they are.
    RecordOf(player)[kStronghold] = territory;
    return true;
}

bool RecountArmies(std::int32_t player) {
    if (!IsPlayer(player)) return false;
    std::int32_t armies = 0;
    // Sums the armies on every territory in play that the player owns, replacing whatever total
    // was stored.
    for (int t = 1; t <= TerritoriesInPlay(); ++t)
        if (At(t).owner == player) armies += At(t).armies;
    RecordOf(player)[kArmies] = armies;
    return true;
}

bool SetArmyTotal(std::int32_t player, std::int32_t armies) {
    if (!IsPlayer(player)) return false;
    RecordOf(player)[kArmies] = armies;
    return true;
}

bool ClearContinentBonus(std::int32_t player) {
    if (!IsPlayer(player)) return false;
    RecordOf(player)[player_field::kContinentBonus] = 0;
    return true;
}

// The reinforcement counter always grows. With Troop Experience off, a player with 5 turns played
// who has fought the fewest battles gets two losses outside a network game and one inside it.
bool CountReinforcementRound(std::int32_t player) {
    if (!IsPlayer(player)) return false;
    PlayerRecord& record = RecordOf(player);
    ++record[kReinforcementCount];
    if (g_isTroopExperienceOn) return true;
    ++record[kLosses];
    const bool veteran = g_turnsPlayed[static_cast<std::size_t>(player)] > kVeteranTurns;
    if (!IsNetworkGame() && veteran && FewestBattlesPlayer() == player) ++record[kLosses];
    return true;
}

// Checks every count against the hand before touching anything, so a refusal leaves hand, deck and
// pool as they were. The pool grows by set.armies, which is not worked out from the cards here.
bool TurnInCards(std::int32_t player, const CardSet& set, std::int32_t& pool) {
    if (!IsPlayer(player)) return false;
    const std::array<std::int32_t, 4> cards{set.artillery, set.infantry, set.cavalry, set.wild};
    PlayerRecord& hand = RecordOf(player);
    std::int32_t total = 0;
    for (std::size_t kind = 0; kind < cards.size(); ++kind) {
        const std::int32_t held = hand[static_cast<std::size_t>(kHandFields[kind])];
        if (cards[kind] < 0 || (cards[kind] > 0 && cards[kind] > held)) return false;
        total += cards[kind];
    }
    if (total == 0) return false;
    const auto deck = Deck();
    for (std::size_t kind = 0; kind < cards.size(); ++kind) {
        hand[static_cast<std::size_t>(kHandFields[kind])] -= cards[kind];
        *deck[kind] += cards[kind];
    }
    pool += set.armies;
    return true;
}

CardsPutBack::CardsPutBack() {
    // Snapshots every player slot from 1 up, not just those in play; slot 0 of hands_ stays
    // unused.
    for (int p = 1; p <= kMaxPlayers; ++p)
        for (std::size_t kind = 0; kind < kHandFields.size(); ++kind)
            hands_[static_cast<std::size_t>(p)][kind] =
                RecordOf(p)[static_cast<std::size_t>(kHandFields[kind])];
    const auto deck = Deck();
    for (std::size_t kind = 0; kind < deck.size(); ++kind) deck_[kind] = *deck[kind];
}

CardsPutBack::~CardsPutBack() {
    // Restores the hands and the deck on any exit from the scope, exceptions included; the army
    // pool and the board are not restored.
    for (int p = 1; p <= kMaxPlayers; ++p)
        for (std::size_t kind = 0; kind < kHandFields.size(); ++kind)
            RecordOf(p)[static_cast<std::size_t>(kHandFields[kind])] =
                hands_[static_cast<std::size_t>(p)][kind];
    const auto deck = Deck();
    for (std::size_t kind = 0; kind < deck.size(); ++kind) *deck[kind] = deck_[kind];
}

}  // namespace rules
