// The saved-game record's one table of fields, and packing, unpacking and checking derived from it.
#include <algorithm>
#include <cstring>
#include <span>
#include <utility>
#include <variant>

#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/model/yes_no.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/little_endian.h"
#include "setup/saved_game.h"

namespace saved_game {

namespace {

using R = Record;
using I32At = std::int32_t& (*)(R&, std::size_t, std::size_t);
using U8At = std::uint8_t& (*)(R&, std::size_t, std::size_t);
using F64At = double& (*)(R&, std::size_t, std::size_t);
using TextAt = std::string& (*)(R&, std::size_t, std::size_t);

// One block of the record: rows x columns values, value (r, c) at
// offset + r * rowStride + c * columnStride. Tables of players start at player 1.
struct Field {
    // Byte position of value (0, 0) in Bytes; for the territory block, the territory of row r
    // (territory r + 1) has its owner at 8 + r * 8 and its armies 4 bytes later, so territory 3
    // sits at 24 and 28.
    std::size_t offset;
    // The alternative held sets the encoding for every pass over the table: I32At takes 4 bytes,
    // U8At one, F64At 8 as two 4-byte words, TextAt `width` bytes.
    std::variant<I32At, U8At, F64At, TextAt> at;
    // Only text fields use it; a width of kNameWidth marks a name (FieldPlaces, TextCapacity), and
    // any other width marks the path.
    std::size_t width = 0;  // bytes of a text field
    // The defaults of one row and one column make a single value; the strides only matter when
    // there is more than one.
    std::size_t rows = 1;
    std::size_t rowStride = 0;
    std::size_t columns = 1;
    std::size_t columnStride = 0;
};

constexpr std::size_t P = kMaxPlayers;

// clang-format off
const Field kFields[] = {
    {8,    +[](R& r, std::size_t t, std::size_t c) -> std::int32_t& { return c == 0 ? r.territories[t + 1].owner : r.territories[t + 1].armies; }, 0, kMaxTerritories, 8, 2, 4},
    {1788, +[](R& r, std::size_t p, std::size_t k) -> std::int32_t& { return r.players[p + 1][k]; }, 0, P, 180, 45, 4},
    {3596, +[](R& r, std::size_t p, std::size_t k) -> std::int32_t& { return r.aiLastTargets[p + 1][k]; }, 0, P, 8, 2, 4},
    {3676, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.currentPlayer; }},
    {3680, +[](R& r, std::size_t, std::size_t k) -> std::int32_t& { return r.deck[k]; }, 0, 1, 0, 4, 4},
    {3696, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.cardTurnInMarker; }},
    {3700, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.humanPlayers; }},
    {3704, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.playerCount; }},
    {3708, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.reservedByte; }},
    {3709, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.hasAttacked; }},
    {3716, +[](R& r, std::size_t p, std::size_t) -> std::int32_t& { return r.turnsPlayed[p + 1]; }, 0, P, 4},
    {3756, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.earnedCard; }},
    {3757, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.rule; }},
    {3758, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.hidden; }},
    {3759, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.strongholds; }},
    {3760, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.neutralArmy; }},
    {3764, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.normalLevel; }},
    {3772, +[](R& r, std::size_t p, std::size_t) -> std::int32_t& { return r.personalities[p + 1]; }, 0, P, 4},
    {3816, +[](R& r, std::size_t p, std::size_t) -> std::int32_t& { return r.avengeTargets[p + 1]; }, 0, P, 4},
    {3860, +[](R& r, std::size_t p, std::size_t) -> std::int32_t& { return r.unstableMarks[p + 1]; }, 0, P, 4},
    {3900, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.randomMix; }},
    {3904, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.gameKind; }},
    {3908, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.campaignNumber; }},
    {3912, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.campaignLength; }},
    {3916, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.campaignStep; }},
    {3920, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.campaignPlayer; }},
    {3924, +[](R& r, std::size_t, std::size_t) -> std::uint8_t& { return r.troopExperience; }},
    {3928, +[](R& r, std::size_t, std::size_t) -> double& { return r.playingSeconds; }},
    {3936, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.missionKind; }},
    {4048, +[](R& r, std::size_t p, std::size_t k) -> std::int32_t& { return r.missionOrders[p + 1][k + 1]; }, 0, P, 104, kMaxContinents, 4},
    {5084, +[](R& r, std::size_t, std::size_t) -> std::int32_t& { return r.missionProgress; }},
    {5108, +[](R& r, std::size_t p, std::size_t) -> std::string& { return r.names[p + 1]; }, kNameWidth, P, kNameWidth},
    {5308, +[](R& r, std::size_t, std::size_t) -> std::string& { return r.campaignName; }, kNameWidth},
    {5328, +[](R& r, std::size_t, std::size_t) -> std::string& { return r.path; }, kPathWidth},
};
// clang-format on

// A 20-byte field holds at most 19 characters; the path field may be filled to its end.
std::size_t TextCapacity(std::size_t width) {
    // A name keeps its last byte for a terminating zero, so a 25-character name is cut to
    // kNameWidth - 1 characters by Pack; the path has no such byte, so Unpack may read it to the
    // field's end.
    return width == kNameWidth ? kNameWidth - 1 : width;
}

// All multi-byte numbers go through these two helpers, so the file's byte order is set in one
// place.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    little_endian::Write(bytes, at, value);
}
std::uint32_t GetU32(const Bytes& bytes, std::size_t at) {
    return little_endian::Read(bytes, at);
}

template <typename Visit>
void ForEachValue(Visit&& visit) {
    // Row-major, in table order; (r, c) are zero-based and the accessors add 1 where a table
    // starts at player or territory 1. FieldPlaces, Pack and Unpack all rely on this one walk, so
    // they agree on every offset.
    for (const Field& field : kFields)
        for (std::size_t r = 0; r < field.rows; ++r)
            for (std::size_t c = 0; c < field.columns; ++c)
                visit(field, field.offset + r * field.rowStride + c * field.columnStride, r, c);
}

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

}  // namespace

std::vector<FieldPlace> FieldPlaces() {
    // One entry per value, so the names block gives one entry per player rather than one for the
    // block.
    std::vector<FieldPlace> places;
    ForEachValue([&](const Field& field, std::size_t at, std::size_t, std::size_t) {
        FieldKind kind = FieldKind::I32;
        if (std::holds_alternative<U8At>(field.at)) kind = FieldKind::U8;
        if (std::holds_alternative<F64At>(field.at)) kind = FieldKind::F64;
        if (std::holds_alternative<TextAt>(field.at))
            kind = field.width == kNameWidth ? FieldKind::Name : FieldKind::Path;
        places.push_back({at, kind});
    });
    return places;
}

Bytes Pack(const Record& source) {
    // The accessors take a non-const Record, so Pack works on a copy to leave `source` untouched.
    Record record = source;
    // Bytes no field writes, such as 3710 to 3715 and 3761 to 3763 and the tail of a short text,
    // keep the value this initialisation gives them.
    Bytes bytes{};
    ForEachValue([&](const Field& field, std::size_t at, std::size_t r, std::size_t c) {
        if (auto* i32 = std::get_if<I32At>(&field.at)) {
            // A negative value keeps its two's-complement bits, for example -1 becomes 0xFFFFFFFF,
            // and Unpack's cast turns it back into -1.
            PutU32(bytes, at, static_cast<std::uint32_t>((*i32)(record, r, c)));
        } else if (auto* u8 = std::get_if<U8At>(&field.at)) {
            bytes[at] = (*u8)(record, r, c);
        } else if (auto* f64 = std::get_if<F64At>(&field.at)) {
            std::uint64_t raw = 0;
            // The double's bits are copied unchanged rather than converted, so Unpack restores
            // exactly the same value.
            std::memcpy(&raw, &(*f64)(record, r, c), sizeof raw);
            // Low word first, then the high word at at + 4, which makes the 8 bytes little-endian
            // as a whole.
            PutU32(bytes, at, static_cast<std::uint32_t>(raw));
            PutU32(bytes, at + 4, static_cast<std::uint32_t>(raw >> 32));
        } else {
            const std::string& text = std::get<TextAt>(field.at)(record, r, c);
            const std::size_t length = std::min(text.size(), TextCapacity(field.width));
            // No terminator is written here; a short text relies on the zero bytes left after it.
            std::memcpy(&bytes[at], text.data(), length);
        }
    });
    return bytes;
}

Record Unpack(const Bytes& bytes) {
    // A fresh Record; every value in the table is overwritten below.
    Record record;
    ForEachValue([&](const Field& field, std::size_t at, std::size_t r, std::size_t c) {
        if (auto* i32 = std::get_if<I32At>(&field.at)) {
            (*i32)(record, r, c) = static_cast<std::int32_t>(GetU32(bytes, at));
        } else if (auto* u8 = std::get_if<U8At>(&field.at)) {
            (*u8)(record, r, c) = bytes[at];
        } else if (auto* f64 = std::get_if<F64At>(&field.at)) {
            // Rebuilds the 64-bit pattern from the two words in the order Pack wrote them.
            const std::uint64_t raw =
                GetU32(bytes, at) | static_cast<std::uint64_t>(GetU32(bytes, at + 4)) << 32;
            std::memcpy(&(*f64)(record, r, c), &raw, sizeof raw);
        } else {
            std::string& text = std::get<TextAt>(field.at)(record, r, c);
            // Cleared first because the reader appends.
            text.clear();
            // Stops at the first zero byte or at the capacity, so byte kNameWidth - 1 of a name is
            // never read.
            for (std::size_t i = 0; i < TextCapacity(field.width) && bytes[at + i] != 0; ++i)
                text.push_back(static_cast<char>(bytes[at + i]));
        }
    });
    return record;
}

namespace {

std::int32_t ValueOf(const PlayerRecord& player, int field) {
    return player[static_cast<std::size_t>(field)];
}

// A player's own fields: continents held, army total, counters and stronghold. The territory
// count and the continent bonus are taken from the board (Restore).
std::optional<std::string> CheckPlayer(const Record& record, int p) {
    // p runs from 1 to kMaxPlayers, so every player slot is checked, used or not.
    const PlayerRecord& player = record.players[static_cast<std::size_t>(p)];
    // The held-continent flags run from kContinentHeldFirst up to, but not including,
    // kTerritories, and each must be 0 or 1.
    for (int c = player_field::kContinentHeldFirst; c < player_field::kTerritories; ++c)
        if (!InRange(ValueOf(player, c), 0, 1)) return "a player's continents are invalid";
    // The bound is the one StopCounters clamps to, so a game this program saves always passes.
    if (!InRange(ValueOf(player, player_field::kArmies), 0, kMaxTerritories * kMaxArmies))
        return "a player's armies are invalid";
    // Losses through continents taken, inclusive, each within the kMostCount that StopCounters
    // also uses.
    for (int f = player_field::kLosses; f <= player_field::kContinentsTaken; ++f)
        if (!InRange(ValueOf(player, f), 0, kMostCount)) return "a player's statistics are invalid";
    // Only a game with strongholds has them, each on its player's own territory.
    const std::int32_t stronghold = ValueOf(player, player_field::kStronghold);
    // A stronghold of 0 means none; any other value must be a territory slot that player p owns,
    // in a game with strongholds on.
    if (stronghold != 0 && (record.strongholds == 0 || !IsTerritorySlot(stronghold) ||
                            record.territories[static_cast<std::size_t>(stronghold)].owner != p))
        return "a player's stronghold is invalid";
    // The turn count has the same bound, 0 to kMostCount, as the clamp in StopCounters.
    if (!InRange(record.turnsPlayed[static_cast<std::size_t>(p)], 0, kMostCount))
        return "the turns played are invalid";
    const std::array<std::int32_t, 2>& last = record.aiLastTargets[static_cast<std::size_t>(p)];
    // Entry 0 is the victim, which may be 0 or any player slot, and entry 1 is the turn, matching
    // what Capture stores.
    if (!InRange(last[0], 0, kMaxPlayers) || !InRange(last[1], 0, kMostCount))
        return "a computer player's target is invalid";
    return std::nullopt;
}

// Who owns what: owners among the players, the current player one of those left, and a game
// that nobody has won yet.
std::optional<std::string> CheckBoard(const Record& record) {
    // Territories held per owner; slot 0 counts the unowned ones.
    std::array<std::int32_t, kMaxPlayers + 1> held{};
    for (int t = 1; t <= kMaxTerritories; ++t) {
        const TerritoryState& territory = record.territories[static_cast<std::size_t>(t)];
        // Check has already bounded playerCount to kMaxPlayers, so an owner that passes this test
        // always indexes `held` safely.
        if (!InRange(territory.owner, 0, record.playerCount))
            return "a territory's owner is invalid";
        if (!InRange(territory.armies, 0, kMaxArmies)) return "a territory's armies are invalid";
        ++held[static_cast<std::size_t>(territory.owner)];
    }
    // Slot 0 is skipped, so unowned territories never count as an owner; owners 1 and 3 alone give
    // 2, and the check passes.
    const auto owners = std::count_if(held.begin() + 1, held.end(), [](auto n) { return n > 0; });
    if (owners == 0) return "no territory has an owner";
    if (owners == 1) return "one player holds every territory: the game is over";
    // The current player must still hold at least one territory, not merely have a seat.
    if (!InRange(record.currentPlayer, 1, record.playerCount) ||
        held[static_cast<std::size_t>(record.currentPlayer)] == 0)
        return "the current player is invalid";
    return std::nullopt;
}

// Only the two characters kYes and kNo are accepted; the flag cannot be 0 or 1.
bool IsYesOrNo(std::uint8_t flag) {
    return flag == kYes || flag == kNo;
}

// Who plays in each kind of game, as New Game seats them and play keeps them: one human in a
// single-player game (a high-score game and Quick Launch's are ones too) and on a network host,
// two or more at a hotseat, the seats a host sent on a joined machine; at least three players,
// the neutral army counted. A demo has nobody to save it.
std::optional<std::string> CheckSeats(const Record& record) {
    // Check has already bounded this to 1..playerCount, so a joined game needs no further test.
    const std::int32_t humans = record.humanPlayers;
    switch (record.gameKind) {
        case game_kind::kSinglePlayer:
        case game_kind::kNetworkHost:
            if (humans != 1) return "the number of human players is invalid";
            break;
        case game_kind::kHotseat:
            if (humans < 2) return "the number of human players is invalid";
            break;
        case game_kind::kNetworkJoined:
            break;
        default:
            return "the kind of game is invalid";
    }
    // The neutral army counts here, so a two-human game has to have it switched on to reach three.
    if (record.playerCount < 3) return "the number of players is invalid";
    // The neutral army is the third of a single-player or hotseat game of two.
    const bool twoAndNeutral =
        record.playerCount == 3 && humans <= 2 &&
        (record.gameKind == game_kind::kSinglePlayer || record.gameKind == game_kind::kHotseat);
    // For example, a single-player game with 3 players passes with the neutral flag set, while a
    // hotseat game with 3 humans and 3 players must have it clear.
    if (record.neutralArmy != 0 && !twoAndNeutral) return "the neutral army is invalid";
    return std::nullopt;
}

// The options' bytes hold only the values New Game sets, in the games that offer them: a network
// game is played at level Normal, with nothing hidden, no mission and no campaign; a hotseat
// game has no mission or campaign; a mission is never played with strongholds.
std::optional<std::string> CheckOptions(const Record& record) {
    // These flags are stored as bytes and hold only 0 or 1.
    for (const std::uint8_t flag : {record.hidden, record.strongholds, record.neutralArmy,
                                    record.troopExperience, record.randomMix, record.hasAttacked})
        if (flag > 1) return "an option is invalid";
    if (!IsYesOrNo(record.rule)) return "the battle rule is invalid";
    if (!IsYesOrNo(record.earnedCard)) return "an option is invalid";
    if (!InRange(record.normalLevel, 0, 1)) return "the level is invalid";
    const bool network =
        record.gameKind == game_kind::kNetworkHost || record.gameKind == game_kind::kNetworkJoined;
    // A network game must be at level Normal (1) and must not hide territories.
    if (network && (record.hidden != 0 || record.normalLevel != 1))
        return "an option is invalid in a network game";
    // Since CheckSeats has run before this and allows only four kinds, this leaves a mission other
    // than conquer-all only in a single-player game without strongholds.
    if (record.missionKind != mission_kind::kConquerAll &&
        (network || record.gameKind == game_kind::kHotseat || record.strongholds != 0))
        return "the mission is invalid";
    if (record.campaignNumber != 0 && record.gameKind != game_kind::kSinglePlayer)
        return "the campaign is invalid";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Check(const Record& record) {
    // Checked first because CheckBoard relies on playerCount being at most kMaxPlayers when it
    // indexes its per-owner counts.
    if (!InRange(record.playerCount, 1, kMaxPlayers)) return "the number of players is invalid";
    if (!InRange(record.humanPlayers, 1, record.playerCount))
        return "the number of human players is invalid";
    if (auto fault = CheckBoard(record)) return fault;
    // The deck order is artillery, infantry, cavalry, wild, as Capture fills it; each player's
    // four card fields start at kArtilleryCards in the same order.
    const std::array<std::int32_t, 4>& kDeckCards = kFullDeck;
    for (std::size_t k = 0; k < record.deck.size(); ++k) {
        std::int32_t cards = record.deck[k];
        if (!InRange(cards, 0, kDeckCards[k])) return "the deck is invalid";
        for (int p = 1; p <= kMaxPlayers; ++p) {
            const std::int32_t hand = ValueOf(record.players[static_cast<std::size_t>(p)],
                                              player_field::kArtilleryCards + static_cast<int>(k));
            if (!InRange(hand, 0, kDeckCards[k])) return "a player's cards are invalid";
            // The deck plus every hand must not exceed a full deck; a deck of 3 with hands of 2
            // and 4 makes 9, which is refused if kFullDeck[k] is less than 9.
            cards += hand;
        }
        if (cards > kDeckCards[k]) return "there are more cards than a deck holds";
    }
    // The marker is either unset (0) or exactly kTurnInMarker.
    if (record.cardTurnInMarker != 0 && record.cardTurnInMarker != kTurnInMarker)
        return "the card turn-in marker is invalid";
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (auto fault = CheckPlayer(record, p)) return fault;
        const auto at = static_cast<std::size_t>(p);
        if (!InRange(record.personalities[at], 0, personality::kUnstableMark))
            return "a personality is invalid";
        if (!InRange(record.avengeTargets[at], 0, kMaxPlayers)) return "a personality is invalid";
        // A player is marked Unstable or not at all.
        if (record.unstableMarks[at] != 0 && record.unstableMarks[at] != personality::kUnstableMark)
            return "a personality is invalid";
        // Mission orders are 1-based by continent, each from 0 to kMaxContinents.
        for (int k = 1; k <= kMaxContinents; ++k)
            if (!InRange(record.missionOrders[at][static_cast<std::size_t>(k)], 0, kMaxContinents))
                return "the mission is invalid";
    }
    // Seats are checked after the board and the players, so the first fault found is the one
    // reported.
    if (auto fault = CheckSeats(record)) return fault;
    if (!InRange(record.campaignNumber, 0, kOwnCampaign)) return "the campaign is invalid";
    // Only a campaign game has a length from 1 to 99 and a step within that length.
    if (record.campaignNumber != 0 && (!InRange(record.campaignLength, 1, 99) ||
                                       !InRange(record.campaignStep, 1, record.campaignLength)))
        return "the campaign is invalid";
    if (!InRange(record.missionKind, mission_kind::kConquerAll, mission_kind::kHoldContinents))
        return "the mission is invalid";
    if (!InRange(record.missionProgress, 1, kMaxContinents)) return "the mission is invalid";
    // Written as a negated conjunction so that a NaN, which fails every comparison, is refused
    // too.
    if (!(record.playingSeconds >= 0.0 && record.playingSeconds < 1e12))
        return "the playing time is invalid";
    // Options last, because CheckOptions assumes CheckSeats has already narrowed gameKind to the
    // four known kinds.
    return CheckOptions(record);
}

std::string RefusalText(const std::string& path, const std::string& fault) {
    // For example: "The file a.sav is not a playable saved game: the deck is invalid."
    return "The file " + path + " is not a playable saved game: " + fault + ".";
}

// Needs the current map's TerritoriesInPlay, so it runs separately from Check, once a map has been
// chosen.
std::optional<std::string> CheckOnMap(const Record& record) {
    // Every territory is dealt and only ever changes hands: a game with an unowned territory
    // would never see a winner.
    for (int t = 1; t <= TerritoriesInPlay(); ++t)
        if (record.territories[static_cast<std::size_t>(t)].owner == 0)
            return "a territory of the map has no owner";
    // Slots past the map's last territory must stay unowned.
    for (int t = TerritoriesInPlay() + 1; t <= kMaxTerritories; ++t)
        if (record.territories[static_cast<std::size_t>(t)].owner != 0)
            return "a territory beyond the map's end has an owner";
    return std::nullopt;
}

bool* MapFlagByTerritories(const Record& record) {
    // The board is described to BuiltinMapOfBoard as the set of territory slots with an owner, and
    // the flag of the map it picks is returned.
    return BuiltinMapOfBoard([&record](std::int32_t t) {
               return IsTerritorySlot(t) &&
                      record.territories[static_cast<std::size_t>(t)].owner > 0;
           })
        .flag;
}

}  // namespace saved_game
