// The end of a game that an attack decides (its message, the queued end, the score record) and
// the card a conquest earns once a turn.
#include <algorithm>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/clock.h"

namespace {

using namespace player_field;

// The end message goes into the event texts this many times in a row.
constexpr int kEndTextRepeats = 3;

// Copies the globals that EndMessage weighs into one EndFacts, so the message depends only on its
// argument. A side's stronghold counts as lost when its stronghold field is 0, and a mission game
// is any kind past kConquerAll.
attack::EndFacts FactsOf(const attack::Sides& s) {
    attack::EndFacts f;
    f.inCampaign = g_campaignNumber > 0;
    f.campaignLost = g_isCampaignLost;
    f.campaignFinished = g_isCampaignFinished;
    f.stalemate = g_isGameWithoutWinner;
    f.strongholdsOn = g_areStrongholdsOn;
    f.defenderStrongholdLost = g_players[s.defender][kStronghold] == 0;
    f.attackerStrongholdLost = g_players[s.attacker][kStronghold] == 0;
    f.missionGame = g_missionKind > mission_kind::kConquerAll;
    f.missionFailed = g_isMissionFailed;
    f.attackerName = g_playerNames[s.attacker];
    f.attackerLosses = g_players[s.attacker][kLosses];
    f.defenderName = g_playerNames[s.defender];
    f.defenderLosses = g_players[s.defender][kLosses];
    return f;
}

// Every end text is played, even at the speeds that drop event texts.
void QueueEndTexts(const std::string& message) {
    // The fast-speed flag is cleared only around the queued texts and then put back, so the
    // player's speed setting survives the end.
    const bool wasFast = g_isFastSpeed;
    g_isFastSpeed = false;
    for (int i = 0; i < kEndTextRepeats; ++i) QueueEventText(message);
    g_isFastSpeed = wasFast;
}

// No score is kept for a lost campaign, a demo, a game without winner, a failed mission, or, with
// strongholds on, an attacker whose stronghold is gone. Otherwise a game outside a campaign always
// scores, and a campaign game only once the campaign is finished.
bool HasWinnerToRecord(const attack::Sides& s) {
    if (g_isCampaignLost || g_gameKind == game_kind::kDemo || g_isGameWithoutWinner ||
        g_isMissionFailed)
        return false;
    if (g_areStrongholdsOn && g_players[s.attacker][kStronghold] == 0) return false;
    return g_campaignNumber <= 0 || g_isCampaignFinished;
}

// Maps a card kind to its hand field in a player record; None gives null, and AwardCard
// dereferences the result only after ruling None out.
std::int32_t* HandCountOf(PlayerRecord& record, attack::CardKind kind) {
    switch (kind) {
        case attack::CardKind::Artillery:
            return &record[kArtilleryCards];
        case attack::CardKind::Infantry:
            return &record[kInfantryCards];
        case attack::CardKind::Cavalry:
            return &record[kCavalryCards];
        case attack::CardKind::Wild:
            return &record[kWildCards];
        case attack::CardKind::None:
            break;
    }
    return nullptr;
}

// The same mapping onto the deck counters; one card taken off DeckCountOf and put on HandCountOf
// keeps the number of cards in the game unchanged.
std::int32_t* DeckCountOf(attack::CardKind kind) {
    switch (kind) {
        case attack::CardKind::Artillery:
            return &g_deckArtilleryCards;
        case attack::CardKind::Infantry:
            return &g_deckInfantryCards;
        case attack::CardKind::Cavalry:
            return &g_deckCavalryCards;
        case attack::CardKind::Wild:
            return &g_deckWildCards;
        case attack::CardKind::None:
            break;
    }
    return nullptr;
}

}  // namespace

namespace attack {

// The message is built from the board before g_isGameOver is set. A remote attacker's end shows in
// the status line and is published as a game-end event; a local attacker's end marks the program
// busy and posts the local game-end message. Both queue the end texts, and the end time is stamped
// last.
void EndGame(const platform::Clock& clock, const Sides& s) {
    const std::string message = EndMessage(FactsOf(s));
    g_isGameOver = true;
    if (!s.attackerIsLocal) {
        g_statusText = message;
        QueueEndTexts(message);
        AppendEvent(event_type::kGameEnd);
    } else {
        SetBusy();
        AppendMessage(message_type::kLocalGameEnd);
        QueueEndTexts(message);
    }
    // The score record carries the winner in a, the player count in b, the one-for-one rule in c
    // and his losses in d, with his name as text.
    if (HasWinnerToRecord(s)) {
        QueueRecord score;
        score.type = event_type::kScore;
        score.a = s.attacker;
        score.b = g_playerCount;
        score.c = g_isOneForOneRule;
        score.d = g_players[s.attacker][kLosses];
        score.text = g_playerNames[s.attacker];
        events::Publish(score);
    }
    g_gameEndTime = clock.Now();
}

void AwardCard(platform::Random& random, const Sides& s, char& cardFlag) {
    // Only the first conquest of a turn earns a card: the flag is set before the draw, so an empty
    // deck still uses up the turn's chance.
    if (!IsNo(cardFlag)) return;
    cardFlag = kYes;
    const CardKind kind = DrawCardKind(random, g_deckArtilleryCards, g_deckInfantryCards,
                                       g_deckCavalryCards, g_deckWildCards);
    if (kind != CardKind::None) {
        // A computer player's card is announced; a human's shows in the status line.
        if (s.attacker > g_humanPlayerCount)
            QueueEventText(g_playerNames[s.attacker] + " has earned a Vorn card.");
        ++*HandCountOf(g_players[s.attacker], kind);
        --*DeckCountOf(kind);
        // Players numbered up to g_humanPlayerCount are taken as human; at fast speed their card
        // is not shown.
        if (s.attacker <= g_humanPlayerCount && !g_isFastSpeed) g_statusText = EarnedCardText(kind);
    }
    // A local attacker's records are copied to the snapshot after the hand has changed.
    if (s.attackerIsLocal) g_playerRecordSnapshot = g_players;
}

}  // namespace attack
