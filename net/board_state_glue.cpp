// The board text of the game's tables: gathered for the writer, applied from the reader.
#include <algorithm>
#include <utility>

#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/board_changes.h"
#include "core/rules/deal.h"
#include "core/rules/game_options.h"
#include "core/rules/reinforcements.h"
#include "core/rules/troop_experience.h"
#include "core/rules/turn_order.h"
#include "core/turn/turn_state.h"
#include "net/board_state.h"
#include "net/messages.h"
#include "net/network.h"
#include "net/peer_board.h"
#include "net/seat_board.h"

namespace {

constexpr int kSentContinents = 15;
constexpr const char* kUnnamedPlayers[] = {"pc VI", "pc VII", "pc VIII", "pc IX", "pc X"};

BoardState::Player GatherPlayer(const PlayerRecord& record) {
    namespace f = player_field;
    BoardState::Player player;
    player.territories = record[f::kTerritories];
    player.armies = record[f::kArmies];
    player.continentBonus = record[f::kContinentBonus];
    player.artilleryCards = record[f::kArtilleryCards];
    player.infantryCards = record[f::kInfantryCards];
    player.cavalryCards = record[f::kCavalryCards];
    player.wildCards = record[f::kWildCards];
    for (int c = 1; c <= kSentContinents; ++c)
        player.continentHeld[c] = record[f::kContinentHeldFirst + c - 1] != 0 ? 1 : 0;
    player.losses = record[f::kLosses];
    player.stronghold = record[f::kStronghold];
    return player;
}

void ApplyPlayer(const BoardState::Player& player, PlayerRecord& record) {
    namespace f = player_field;
    record[f::kTerritories] = player.territories;
    record[f::kArmies] = player.armies;
    record[f::kContinentBonus] = player.continentBonus;
    record[f::kArtilleryCards] = player.artilleryCards;
    record[f::kInfantryCards] = player.infantryCards;
    record[f::kCavalryCards] = player.cavalryCards;
    record[f::kWildCards] = player.wildCards;
    for (int c = 1; c <= kSentContinents; ++c)
        record[f::kContinentHeldFirst + c - 1] = player.continentHeld[c];
    record[f::kLosses] = player.losses;
    record[f::kStronghold] = player.stronghold;
}

BoardState GatherBoardState() {
    BoardState state;
    state.currentPlayer = g_currentPlayer;
    for (int t = 1; t <= kBoardTerritories; ++t) {
        // The rules keep a network game's territories within what the text has room for.
        state.territories[t] = {g_territories[t].owner, g_territories[t].armies};
    }
    for (int p = 1; p <= kMaxPlayers; ++p) state.players[p] = GatherPlayer(g_players[p]);
    state.deckArtillery = g_deckArtilleryCards;
    state.deckInfantry = g_deckInfantryCards;
    state.deckCavalry = g_deckCavalryCards;
    state.deckWild = g_deckWildCards;
    state.humanPlayerCount = g_humanPlayerCount;
    state.playerCount = g_playerCount;
    for (int p = 1; p <= kMaxPlayers; ++p) state.turnsPlayed[p] = g_turnsPlayed[p];
    state.battleRule = g_isOneForOneRule;
    state.troopExperience = g_isTroopExperienceOn;
    state.strongholds = g_areStrongholdsOn;
    state.highlight = g_isHighlightOn;
    state.syncTerritory = g_syncTerritory;
    state.roundCounter = g_roundCounter;
    state.lastCardTurnIn = g_lastCardTurnIn;
    state.syncArmies = g_syncArmies;
    state.syncOwner = g_syncOwner;
    state.syncContinent = g_syncContinent;
    state.syncMarked = g_syncMarked;
    for (int p = 1; p <= kBoardNamedPlayers; ++p) state.names[p] = g_playerNames[p];
    state.mapName = g_mapName;
    return state;
}

void ApplyBoardState(const BoardState& state) {
    rules::SetCurrentPlayer(state.currentPlayer);
    for (int t = 1; t <= kBoardTerritories; ++t) {
        g_territories[t] = {state.territories[t].owner, state.territories[t].armies};
        g_displayedTerritories[t] = g_territories[t];
    }
    for (int p = 1; p <= kMaxPlayers; ++p) ApplyPlayer(state.players[p], g_players[p]);
    g_deckArtilleryCards = state.deckArtillery;
    g_deckInfantryCards = state.deckInfantry;
    g_deckCavalryCards = state.deckCavalry;
    g_deckWildCards = state.deckWild;
    g_humanPlayerCount = state.humanPlayerCount;
    g_playerCount = state.playerCount;
    for (int p = 1; p <= kMaxPlayers; ++p) g_turnsPlayed[p] = state.turnsPlayed[p];
    rules::ApplyBattleRule(IsYes(state.battleRule));
    g_areTerritoriesHidden = false;  // not carried: off on every machine that reads a board
    g_isTroopExperienceOn = state.troopExperience;
    g_areStrongholdsOn = state.strongholds;
    g_isHighlightOn = state.highlight;
    g_syncTerritory = state.syncTerritory;
    g_roundCounter = state.roundCounter;
    g_lastCardTurnIn = state.lastCardTurnIn;
    g_syncArmies = state.syncArmies;
    g_syncOwner = state.syncOwner;
    g_syncContinent = state.syncContinent;
    g_syncMarked = state.syncMarked;
    for (int p = 1; p <= kBoardNamedPlayers; ++p) g_playerNames[p] = state.names[p];
    for (int p = kBoardNamedPlayers + 1; p <= kMaxPlayers; ++p)
        g_playerNames[p] = kUnnamedPlayers[p - kBoardNamedPlayers - 1];
    g_mapName = state.mapName;
}

}  // namespace

void net::AppendBoardState() {
    g_outgoingMessage += EncodeBoardState(GatherBoardState());
}

// A text that fails its checks changes nothing; the caller decides what a bad message means.
bool net::ReadBoardState() {
    const std::optional<BoardState> state = DecodeBoardState(g_incomingMessage, nullptr);
    if (!state) return false;
    ApplyBoardState(*state);
    return true;
}

namespace net {

namespace {

// Owners and armies that a game in play can hold: every territory of the map owned by a player
// in the game with at least one army, none beyond the map.
const char* CheckBoardInPlay(const BoardState& state, std::int32_t players, std::int32_t count) {
    if (state.currentPlayer < 1 || state.currentPlayer > players) return "current player";
    for (int t = 1; t <= kBoardTerritories; ++t) {
        const BoardState::Territory& territory = state.territories[t];
        if (t > count) {
            if (territory.owner != 0) return "territory beyond the map";
            continue;
        }
        if (territory.owner < 1 || territory.owner > players || territory.armies < 1)
            return "territory owner or armies";
    }
    if (state.syncOwner > players) return "sync owner";
    for (int p = 1; p <= kMaxPlayers; ++p)
        if (state.players[p].stronghold > count) return "stronghold beyond the map";
    // No kind has more cards in the deck and the hands together than the full deck.
    const std::array<std::int32_t, 4> deck{state.deckArtillery, state.deckInfantry,
                                           state.deckCavalry, state.deckWild};
    for (std::size_t k = 0; k < deck.size(); ++k) {
        std::int32_t cards = deck[k];
        for (int p = 1; p <= kMaxPlayers; ++p) {
            const BoardState::Player& player = state.players[p];
            cards += std::array{player.artilleryCards, player.infantryCards, player.cavalryCards,
                                player.wildCards}[k];
        }
        if (cards > kFullDeck[k]) return "more cards than the deck holds";
    }
    return nullptr;
}

// The part the host handed the seat now playing: the board it handed it, the rules' figures of
// that part, the board accepted last in it and how often a board of it was refused. What the
// seat sends in that part is checked against it.
struct SeatTurnStart {
    BoardState board;
    SeatTurn turn;
    BoardState last;
    int refusals = 0;
    bool known = false;
};
SeatTurnStart g_seatTurnStart;

// The rules' figures of `seat`'s part, from the host's tables as they stand at the hand-over.
SeatTurn SeatTurnRules(std::int32_t seat, bool placement) {
    SeatTurn turn;
    turn.seat = seat;
    turn.territoryCount = std::clamp<std::int32_t>(g_territoryCount, 0, kBoardTerritories);
    turn.placement = placement;
    turn.startArmies = std::max(g_startArmies, deal::StartArmies(g_territoryCount, g_playerCount));
    if (!IsPlayer(seat)) return turn;
    const PlayerRecord& record = g_players[static_cast<std::size_t>(seat)];
    turn.territoryArmies =
        TerritoryReinforcements(record[player_field::kTerritories], g_reinforcementDivisor);
    const std::int32_t turns = g_turnsPlayed[static_cast<std::size_t>(seat)];
    turn.battles = IsYes(g_isOneForOneRule) ? Battles::kOneForOne : Battles::kDice;
    if (g_isTroopExperienceOn && turns >= rules::kExperienceFromTurn) {
        turn.battles = Battles::kExperience;
        // The seat's machine reckons it as the rules do, without knowing of a neutral army.
        const std::optional<std::int32_t> own =
            rules::ExperienceAtTurnStart(seat, turns, rules::RecordedTerritories());
        turn.seatMayLackExperience =
            !own || *own <= 0 || (g_hasNeutralArmy && seat == kNeutralPlayer);
    }
    return turn;
}

// The part a board belongs to: a seat's placement or one of its turns.
bool IsSamePart(const BoardState& a, const BoardState& b, bool placement) {
    const std::int32_t seat = a.currentPlayer;
    return g_seatTurnStart.known && g_seatTurnStart.turn.placement == placement &&
           b.currentPlayer == seat && IsPlayer(seat) &&
           a.turnsPlayed[static_cast<std::size_t>(seat)] ==
               b.turnsPlayed[static_cast<std::size_t>(seat)];
}

void StartSeatPart(const BoardState& board, bool placement) {
    // A hand-over sent again (its acknowledgement late) leaves the part as it began.
    if (IsSamePart(g_seatTurnStart.board, board, placement)) return;
    g_seatTurnStart = {board, SeatTurnRules(board.currentPlayer, placement), board, 0, true};
}

// The seat's board against its part's start and the board accepted last; a seat the host has
// handed nothing since this state was reset starts from the host's board as it stands.
const char* CheckSeatTurn(const BoardState& state, std::int32_t sender) {
    if (!g_seatTurnStart.known || g_seatTurnStart.board.currentPlayer != sender) {
        const std::optional<BoardState> now =
            DecodeBoardState(EncodeBoardState(GatherBoardState()), nullptr);
        if (!now) return "the host's board";
        g_seatTurnStart = {};
        StartSeatPart(*now, g_isInitialPlacement || g_isStrongholdChoice);
    }
    const SeatTurn& turn = g_seatTurnStart.turn;
    if (const char* why = CheckSeatBoardFollows(g_seatTurnStart.last, state, turn)) return why;
    return CheckSeatBoard(g_seatTurnStart.board, state, turn);
}

// A peer's board, decoded once by whichever reader took it, checked and applied.
const char* ApplyPeerBoard(std::optional<BoardState> state, std::int32_t sender) {
    if (!state) return "board text";
    if (g_networkSeat == network_seat::kHost) {
        // A joined machine reports only its own play: the seats, counts, names and map stay
        // the host's, and it speaks only while it is its turn.
        if (state->currentPlayer != sender) return "not its turn";
        if (state->playerCount != g_playerCount) return "player count";
        if (const char* why = CheckBoardInPlay(*state, g_playerCount, g_territoryCount)) return why;
        if (const char* why = CheckSeatTurn(*state, sender)) return why;
        state->humanPlayerCount = g_humanPlayerCount;
        for (int p = 1; p <= kBoardNamedPlayers; ++p) state->names[p] = g_playerNames[p];
        state->mapName = g_mapName;
        for (int p = 1; p <= kMaxPlayers; ++p) state->turnsPlayed[p] = g_turnsPlayed[p];
        state->roundCounter = g_roundCounter;
        g_seatTurnStart.last = *state;
    } else {
        if (state->playerCount < 2 || state->playerCount > kMaxPlayers) return "player count";
        const std::int32_t count = std::min<std::int32_t>(g_territoryCount, kBoardTerritories);
        if (const char* why = CheckBoardInPlay(*state, state->playerCount, count)) return why;
    }
    ApplyBoardState(*state);
    return nullptr;
}

}  // namespace

const char* ReadPeerBoard(std::string_view payload, std::int32_t sender) {
    return ApplyPeerBoard(DecodeBoardState(payload, nullptr), sender);
}

const char* ReadPeerWin(std::string_view payload, std::int32_t sender) {
    std::optional<BoardState> state = DecodeBoardState(payload, nullptr);
    if (!state) return "board text";
    // The host believes a seat's win only for that seat; a joined machine the host's for
    // whoever holds the map.
    const std::int32_t winner = g_networkSeat == network_seat::kHost ? sender : 0;
    if (const char* why = CheckWonBoard(*state, g_territoryCount, winner)) return why;
    return ApplyPeerBoard(std::move(state), sender);
}

const char* ReadPeerTurnEnd(std::string_view payload, std::int32_t sender) {
    std::optional<BoardState> state = DecodeBoardState(payload, nullptr);
    if (!state) return "board text";
    // A turn that wins the game ends with the win.
    if (CheckWonBoard(*state, g_territoryCount, sender) == nullptr)
        return "a finished game sent as a turn's end";
    return ApplyPeerBoard(std::move(state), sender);
}

void RememberSeatTurnStart(std::string_view payload, bool placement) {
    const std::optional<BoardState> state = DecodeBoardState(payload, nullptr);
    if (!state) {
        g_seatTurnStart = {};
        return;
    }
    StartSeatPart(*state, placement);
}

void ForgetSeatTurnStart() {
    g_seatTurnStart = {};
}

int CountSeatRefusal() {
    return g_seatTurnStart.known ? ++g_seatTurnStart.refusals : 1;
}

bool RestoreSeatTurnStart() {
    if (!g_seatTurnStart.known) return false;
    ApplyBoardState(g_seatTurnStart.board);
    g_seatTurnStart.last = g_seatTurnStart.board;
    return true;
}

std::optional<std::int32_t> PeekTurnsPlayed(std::string_view payload, std::int32_t player) {
    const std::optional<BoardState> state = DecodeBoardState(payload, nullptr);
    if (!state || player < 1 || player > kMaxPlayers) return std::nullopt;
    return state->turnsPlayed[static_cast<std::size_t>(player)];
}

std::optional<std::int32_t> PeekCurrentPlayer(std::string_view payload) {
    const std::optional<BoardState> state = DecodeBoardState(payload, nullptr);
    if (!state) return std::nullopt;
    return state->currentPlayer;
}

}  // namespace net
