// The cards of a seat's turn: a card earned only after a conquest and at most one, cards given up
// only as a set the rules value, an eliminated player's hand back in the deck, and every card
// still in the deck or a hand.
#include <algorithm>

#include "core/cards/cards.h"
#include "net/seat_board_parts.h"

namespace net::seat_board {

namespace {

// The hands of the other players: unchanged, or given back to the deck by a player put out.
// Answers the cards given back, or a refusal.
const char* CheckOtherHands(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                            bool takeover, Hand& givenBack) {
    const BoardCounts held = CountBoard(after, turn.territoryCount);
    const BoardCounts heldBefore = CountBoard(before, turn.territoryCount);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (p == turn.seat) continue;
        const Hand was = HandOf(before.players[At(p)]);
        const Hand is = HandOf(after.players[At(p)]);
        const bool putOut = heldBefore.held[At(p)] > 0 && held.held[At(p)] == 0;
        // The take-over ends the game without taking anybody's cards; a player put out by a
        // battle before it has given his back.
        const bool mayGiveBack = putOut;
        const bool mustGiveBack = putOut && !takeover;
        if (is == was && !(mustGiveBack && CardCount(was) > 0)) continue;
        if (!mayGiveBack || CardCount(is) != 0) return "another player's cards";
        for (std::size_t k = 0; k < givenBack.size(); ++k) givenBack[k] += was[k];
    }
    return nullptr;
}

}  // namespace

TurnCards CheckTurnCards(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                         bool conquered, bool takeover) {
    TurnCards result;
    Hand givenBack{};
    if (const char* why = CheckOtherHands(before, after, turn, takeover, givenBack)) {
        result.refusal = why;
        return result;
    }
    const Hand start = HandOf(before.players[At(turn.seat)]);
    const Hand end = HandOf(after.players[At(turn.seat)]);
    const Hand deckBefore = DeckOf(before);
    const Hand deckAfter = DeckOf(after);
    Hand change{};
    for (std::size_t k = 0; k < change.size(); ++k) {
        change[k] = end[k] - start[k];
        // Every card is in the deck or a hand: what the seat's hand lost went to the deck, what
        // it gained came from there.
        if (deckAfter[k] - deckBefore[k] != givenBack[k] - change[k]) {
            result.refusal = "cards out of nowhere";
            return result;
        }
    }
    // The set turned in comes from the hand the turn began with; a conquest may add one card
    // from the deck, which may be of a kind the set holds.
    bool explained = false;
    bool withoutCard = false;
    for (int earned = -1; earned < 4; ++earned) {
        if (earned >= 0 && !conquered) break;
        CardSet set;
        Hand given{};
        bool fits = true;
        for (std::size_t k = 0; k < given.size(); ++k) {
            given[k] = (static_cast<int>(k) == earned ? 1 : 0) - change[k];
            fits = fits && given[k] >= 0 && given[k] <= start[k];
        }
        if (!fits) continue;
        set = {given[0], given[1], given[2], given[3], 0};
        set.armies = CardSetValue(set.artillery, set.infantry, set.cavalry, set.wild);
        if (CardCount(given) > 0 && set.armies <= 0) continue;
        if (!explained || set.armies > result.setArmies) result.setArmies = set.armies;
        withoutCard = withoutCard || earned < 0;
        explained = true;
    }
    if (!explained) {
        const bool gained =
            std::any_of(change.begin(), change.end(), [](std::int32_t c) { return c > 0; });
        std::int32_t gainedCount = 0;
        for (const std::int32_t c : change) gainedCount += std::max(c, 0);
        if (gained && !conquered)
            result.refusal = "a card without a conquest";
        else if (gainedCount > 1)
            result.refusal = "more cards than a turn earns";
        else
            result.refusal = "cards given up that make no set";
        return result;
    }
    result.earned = !withoutCard;
    // The card notice is the turning player's own: a computer's shows what it weighed, which may
    // be a rival's hand, so only whose it is can be held to.
    if (after.lastCardTurnIn != before.lastCardTurnIn && after.lastCardTurnIn[0] != turn.seat)
        result.refusal = "a card notice of another player";
    return result;
}

}  // namespace net::seat_board
