// The cards' process-wide values: option texts and rows, turn-in flags, a computer's set.
#include <array>
#include <cstdint>
#include <string>

#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/queues.h"

std::string g_cardSetOption1;
std::string g_cardSetOption2;
std::string g_cardSetOption3;
std::string g_cardSetOption4;
std::string g_cardSetOption5;
std::string g_cardSetOption6;
std::array<std::array<std::int32_t, 5>, 6> g_cardSetOptions{};
std::int32_t g_cardTurnInMarker{};
char g_hasTurnedInCards = kNo;
std::int32_t g_cardArmiesToAdd{};
std::int32_t g_mustTurnInCards{};
char g_canTurnInCards = kNo;
std::int32_t g_aiArtilleryCards{};
std::int32_t g_aiInfantryCards{};
std::int32_t g_aiCavalryCards{};
std::int32_t g_aiWildCards{};
std::int32_t g_cardSetArmies{};
std::int32_t g_turnInArmies{};

// Puts every value above back to its start: the option texts become empty, and since an empty text
// sorts before a single blank, IsCardSetOptionPresent reads each as absent.
void ResetCardsState() {
    for (std::string* text : {&g_cardSetOption1, &g_cardSetOption2, &g_cardSetOption3,
                              &g_cardSetOption4, &g_cardSetOption5, &g_cardSetOption6})
        text->clear();
    g_cardSetOptions.fill({});
    g_cardTurnInMarker = 0;
    g_hasTurnedInCards = g_canTurnInCards = kNo;
    g_cardArmiesToAdd = g_mustTurnInCards = 0;
    g_aiArtilleryCards = g_aiInfantryCards = g_aiCavalryCards = g_aiWildCards = 0;
    g_cardSetArmies = g_turnInArmies = 0;
}

// Copies kFullDeck by index, so the deck fields follow its order: 17 artillery, 17 infantry, 17
// cavalry and 2 wild, 53 cards in all.
void FillDeck() {
    g_deckArtilleryCards = kFullDeck[0];
    g_deckInfantryCards = kFullDeck[1];
    g_deckCavalryCards = kFullDeck[2];
    g_deckWildCards = kFullDeck[3];
}

void QueueCardsEvent() {
    g_cardTurnInMarker = 177;
    // A count below `least` becomes 0, so the record names only the kinds to show: with least 2,
    // one cavalry gives 0 and three cavalry give 3.
    const auto atLeast = [](std::int32_t count, std::int32_t least) {
        return count >= least ? count : 0;
    };
    // A single card with a wild card shows that single card; otherwise only the kinds the set
    // holds more than once.
    const bool singleWithWild = g_cardSetArmies == 5 && g_aiWildCards == 1;
    // By CardSetValue, one artillery with one wild is 2 cards of 1 kind, 5 armies; the artillery
    // then shows with least 1. Three infantry (10 armies) use least 2, so only b is 3.
    const std::int32_t least = singleWithWild ? 1 : 2;
    QueueRecord& record = AppendEvent(event_type::kCardTurnIn);
    record.a = atLeast(g_aiArtilleryCards, least);
    record.b = atLeast(g_aiInfantryCards, least);
    record.c = atLeast(g_aiCavalryCards, least);
    // Any wild card in the set shows with its count, whatever the case above.
    record.d = singleWithWild ? 1 : atLeast(g_aiWildCards, 1);
    record.e = g_turnInArmies;
    record.f = g_currentPlayer;
    // The three pauses come between the turn-in notice and the closing of the window.
    for (int i = 0; i < 3; ++i) QueuePauseEvent();
    AppendEvent(event_type::kCardsWindowOff);
}
