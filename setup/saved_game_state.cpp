// Copies between the saved-game record and the running game.
#include <algorithm>

#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/model/yes_no.h"
#include "core/rules/game_options.h"
#include "core/turn/turn_state.h"
#include "setup/saved_game.h"
#include "setup/setup_state.h"

namespace saved_game {

namespace {

// Removes only trailing spaces; spaces at the front and inside the text stay.
std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The counters within what Open accepts; no game plays them that far.
void StopCounters(Record& record) {
    // Clamps to the same bounds that CheckPlayer tests, so a long game still saves a record that
    // Open accepts.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        PlayerRecord& player = record.players[static_cast<std::size_t>(p)];
        auto& armies = player[static_cast<std::size_t>(player_field::kArmies)];
        armies = std::clamp(armies, 0, kMaxTerritories * kMaxArmies);
        for (int f = player_field::kLosses; f <= player_field::kContinentsTaken; ++f)
            player[static_cast<std::size_t>(f)] =
                std::clamp(player[static_cast<std::size_t>(f)], 0, kMostCount);
        auto& turns = record.turnsPlayed[static_cast<std::size_t>(p)];
        turns = std::clamp(turns, 0, kMostCount);
        // Entry 1 is the turn of the AI's last target; the victim in entry 0 is left as it is.
        auto& chosen = record.aiLastTargets[static_cast<std::size_t>(p)][1];
        chosen = std::clamp(chosen, 0, kMostCount);
    }
}

// Each player's territory count from the board, and his continent bonus from the continents he
// holds on the map built for the game.
void CountFromBoard() {
    // Runs on g_players after Restore has copied the record, overwriting the territory count and
    // continent bonus with values from the board.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        PlayerRecord& player = g_players[static_cast<std::size_t>(p)];
        std::int32_t territories = 0;
        // Only territories of the current map count.
        for (int t = 1; t <= TerritoriesInPlay(); ++t)
            if (g_territories[static_cast<std::size_t>(t)].owner == p) ++territories;
        player[player_field::kTerritories] = territories;
        // Summed in 64 bits so that many large bonuses cannot overflow before the clamp to
        // 0..kMostCount.
        std::int64_t bonus = 0;
        // A player with no territories gets no bonus, even if held-continent flags were left set.
        if (territories > 0)
            for (int c = 1; c <= ContinentsInPlay(); ++c)
                if (player[static_cast<std::size_t>(c)] == 1)
                    bonus += g_continents[static_cast<std::size_t>(c)][::kContinentBonus];
        player[player_field::kContinentBonus] =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(bonus, 0, kMostCount));
    }
}

}  // namespace

Record Capture(std::int64_t now) {
    Record record;
    record.territories = g_territories;
    record.players = g_players;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const auto at = static_cast<std::size_t>(p);
        record.aiLastTargets[at] = {g_aiLastTargets[at].victim, g_aiLastTargets[at].turn};
    }
    record.currentPlayer = g_currentPlayer;
    record.deck = {g_deckArtilleryCards, g_deckInfantryCards, g_deckCavalryCards, g_deckWildCards};
    record.cardTurnInMarker = g_cardTurnInMarker;
    record.humanPlayers = g_humanPlayerCount;
    record.playerCount = g_playerCount;
    record.reservedByte = g_savedGameByte3708;
    record.hasAttacked = g_hasAttackedThisTurn ? 1 : 0;
    record.turnsPlayed = g_turnsPlayed;
    record.earnedCard = static_cast<std::uint8_t>(g_hasEarnedCardThisTurn);
    record.rule = static_cast<std::uint8_t>(g_isOneForOneRule);
    record.hidden = g_areTerritoriesHidden ? 1 : 0;
    record.strongholds = g_areStrongholdsOn ? 1 : 0;
    record.neutralArmy = g_hasNeutralArmy ? 1 : 0;
    record.normalLevel = g_isNormalLevel ? 1 : 0;
    record.personalities = g_personalities;
    record.avengeTargets = g_avengeTargets;
    record.unstableMarks = g_unstableMarks;
    record.randomMix = g_isRandomMix ? 1 : 0;
    record.gameKind = g_gameKind;
    record.campaignNumber = g_campaignNumber;
    record.campaignLength = g_campaignLength;
    record.campaignStep = g_campaignStep;
    record.campaignPlayer = g_campaignPlayer;
    record.troopExperience = g_isTroopExperienceOn ? 1 : 0;
    // Adds the time since the last resume, never less than zero if the clock went back; for
    // example, a resume at 100 and now 160 add 60, while now 90 adds 0.
    g_playingSeconds += static_cast<double>(std::max<std::int64_t>(0, now - g_playResumeTime));
    // Moving the resume time up to now keeps the next Capture from counting the same span twice;
    // Capture therefore changes the running game's timer.
    g_playResumeTime = now;
    record.playingSeconds = g_playingSeconds;
    record.missionKind = g_missionKind;
    record.missionOrders = g_missionOrders;
    record.missionProgress = g_missionProgress;
    record.names = g_playerNames;
    record.campaignName = g_campaignName;
    // An own campaign stores its campaign file path; any other game stores the map file path.
    record.path = g_campaignNumber == kOwnCampaign ? g_campaignFilePath : g_mapFilePath;
    // Clamped last, so the copied player and turn counters are what get bounded.
    StopCounters(record);
    return record;
}

void Restore(const Record& record) {
    g_territories = record.territories;
    g_players = record.players;
    // Must follow the two copies above, and relies on the map, with its continents and territories
    // in play, already being set up for this game.
    CountFromBoard();
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const auto at = static_cast<std::size_t>(p);
        g_aiLastTargets[at] = {record.aiLastTargets[at][0], record.aiLastTargets[at][1]};
    }
    g_currentPlayer = record.currentPlayer;
    g_deckArtilleryCards = record.deck[0];
    g_deckInfantryCards = record.deck[1];
    g_deckCavalryCards = record.deck[2];
    g_deckWildCards = record.deck[3];
    g_cardTurnInMarker = record.cardTurnInMarker;
    g_humanPlayerCount = record.humanPlayers;
    g_playerCount = record.playerCount;
    g_savedGameByte3708 = record.reservedByte;
    g_hasAttackedThisTurn = record.hasAttacked != 0;
    g_turnsPlayed = record.turnsPlayed;
    // Slot 0 is not a player and is always reset.
    g_turnsPlayed[0] = 0;
    // Only a yes byte counts as an earned card; any other value means none.
    g_hasEarnedCardThisTurn = YesNo(IsYes(static_cast<char>(record.earnedCard)));
    // Options are set through ApplyGameOptions rather than directly; one-for-one is on for any
    // byte that is not kNo.
    rules::ApplyGameOptions({.oneForOne = !IsNo(static_cast<char>(record.rule)),
                             .hiddenTerritories = record.hidden != 0,
                             .strongholds = record.strongholds != 0,
                             .troopExperience = record.troopExperience != 0});
    g_hasNeutralArmy = record.neutralArmy != 0;
    g_isNormalLevel = record.normalLevel != 0;
    g_gameKind = record.gameKind;
    g_campaignNumber = record.campaignNumber;
    g_campaignLength = record.campaignLength;
    g_campaignStep = record.campaignStep;
    g_campaignPlayer = record.campaignPlayer;
    g_missionKind = record.missionKind;
    g_missionOrders = record.missionOrders;
    g_missionProgress = record.missionProgress;
    // A restored game always starts with its mission not yet failed.
    g_isMissionFailed = false;
    g_campaignName = WithoutTrailingBlanks(record.campaignName);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const auto at = static_cast<std::size_t>(p);
        g_playerNames[at].clear();
        // Control characters, DEL and '/' are dropped, so "Al/ex" becomes "Alex".
        for (char c : record.names[at])
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && c != '/')
                g_playerNames[at].push_back(c);
    }
}

// Kept apart from Restore, which never sets personalities or the random mix, so a caller takes
// them only by calling this as well.
void TakePersonalities(const Record& record) {
    g_personalities = record.personalities;
    g_avengeTargets = record.avengeTargets;
    g_unstableMarks = record.unstableMarks;
    g_isRandomMix = record.randomMix != 0;
}

}  // namespace saved_game
