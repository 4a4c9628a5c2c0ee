// The saved-game record byte by byte, its texts' bounds, and the checks a damaged record fails.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "setup/saved_game.h"

namespace {

using saved_game::Bytes;
using saved_game::Record;

// Reads four bytes from `at` as a little-endian 32-bit value: bytes E9 03 00 00 give 1001, the
// armies of territory 1 below.
std::int32_t I32At(const Bytes& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

// Takes exactly `width` bytes, zeros included, so the comparison also checks the padding after a
// text.
std::string TextAt(const Bytes& bytes, std::size_t at, std::size_t width) {
    return std::string(reinterpret_cast<const char*>(&bytes[at]), width);
}

// A record whose every value differs from its neighbours, so that a value at a wrong offset shows.
Record Distinct() {
    Record r;
    // Owners cycle through 1 .. 10 and 0 (t % 11) and armies are 1000 + t, so territory 200 has
    // owner 2 and armies 1200. Slot 0 of each table is never filled.
    for (int t = 1; t <= kMaxTerritories; ++t) r.territories[t] = {t % 11, 1000 + t};
    for (int p = 1; p <= kMaxPlayers; ++p) {
        // Field k of player p holds p * 100 + k, so player 10's field 44 holds 1044.
        for (int k = 0; k < 45; ++k) r.players[p][k] = p * 100 + k;
        r.aiLastTargets[p] = {p + 20, p + 40};
        r.turnsPlayed[p] = p + 60;
        r.personalities[p] = p % 7;
        r.avengeTargets[p] = p + 80;
        r.unstableMarks[p] = p + 90;
        // Continent k of player p holds p * 1000 + k, so player 10's continent 25 holds 10025.
        for (int k = 1; k <= kMaxContinents; ++k) r.missionOrders[p][k] = p * 1000 + k;
        r.names[p] = "Name" + std::to_string(p);
    }
    r.currentPlayer = 3;
    r.deck = {11, 12, 13, 1};
    r.cardTurnInMarker = 177;
    r.humanPlayers = 2;
    r.playerCount = 5;
    // No other byte takes this value, so a wrong offset cannot match it by chance.
    r.reservedByte = 0x5A;
    r.hasAttacked = 1;
    r.earnedCard = 'j';
    r.rule = 'n';
    r.hidden = 1;
    r.strongholds = 2;
    r.neutralArmy = 3;
    r.normalLevel = 7;
    r.randomMix = 4;
    r.gameKind = 4;
    r.campaignNumber = 3;
    r.campaignLength = 4;
    r.campaignStep = 2;
    r.campaignPlayer = 9;
    r.troopExperience = 5;
    r.playingSeconds = 1234.5;
    r.missionKind = 2;
    r.missionProgress = 6;
    r.campaignName = "N. Atlantic";
    r.path = "/home/a/maps/isles.txt";
    return r;
}

// Each table starts with an unused slot 0. Territories take 8 bytes each from 8, so territory
// 200's owner lies at 8 + 8 * 199 = 1600 and its armies at 1604. Player rows take 180 bytes (45
// fields of 4) from 1608, so player 10's field 44 lies at 1788 + 1620 + 176 = 3584. Last-target
// pairs take 8 bytes from 3588, so player 10's second value lies at 3596 + 72 + 4.
TEST(SavedGameRecord, EveryValueLiesAtItsOffset) {
    const Bytes bytes = saved_game::Pack(Distinct());
    struct Place {
        std::size_t offset;
        std::int32_t value;
    };
    // Per-player 4-byte tables step 36 bytes from player 1 to player 10: turns played 3716 to
    // 3752, personalities 3772 to 3808, avenge targets 3816 to 3852, Unstable marks 3860 to 3896.
    // The unlabelled entries follow Distinct's order: current player at 3676, the four deck values
    // from 3680, marker, humans and player count, level at 3764, game kind through campaign player
    // from 3904, mission kind at 3936 and progress at 5084.
    const Place places[] = {
        {8, 1},                        // territory 1 owner
        {12, 1001},                    // territory 1 armies
        {8 + 8 * 199, 200 % 11},       // territory 200 owner
        {1604, 1200},                  // territory 200 armies
        {1788, 100},                   // player 1 field 0
        {1788 + 180 * 9 + 176, 1044},  // player 10 field 44
        {3596, 21},                    // player 1's last victim
        {3596 + 72 + 4, 50},           // player 10's turn of it
        {3676, 3},
        {3680, 11},
        {3684, 12},
        {3688, 13},
        {3692, 1},
        {3696, 177},
        {3700, 2},
        {3704, 5},
        {3716, 61},
        {3752, 70},  // turns played, players 1 and 10
        {3764, 7},
        {3772, 1},
        {3808, 3},  // personalities 1 and 10
        {3816, 81},
        {3852, 90},  // avenge targets
        {3860, 91},
        {3896, 100},  // Unstable marks
        {3904, 4},
        {3908, 3},
        {3912, 4},
        {3916, 2},
        {3920, 9},
        {3936, 2},
        {4048, 1001},   // player 1, continent 1
        {4144, 1025},   // player 1, continent 25
        {4152, 2001},   // player 2, continent 1: rows are 104 bytes apart
        {5080, 10025},  // player 10, continent 25
        {5084, 6},
    };
    for (const Place& place : places)
        EXPECT_EQ(I32At(bytes, place.offset), place.value) << "offset " << place.offset;
    // These are single-byte fields: reserved byte and attack flag at 3708 and 3709, card earned,
    // rule, hidden, strongholds and neutral army at 3756 to 3760, Random Mix at 3900 and troop
    // experience at 3924.
    const std::pair<std::size_t, std::uint8_t> flags[] = {{3708, 0x5A}, {3709, 1}, {3756, 'j'},
                                                          {3757, 'n'},  {3758, 1}, {3759, 2},
                                                          {3760, 3},    {3900, 4}, {3924, 5}};
    for (auto [offset, value] : flags) EXPECT_EQ(bytes[offset], value) << "offset " << offset;
    double seconds = 0;
    // The double is copied in the machine's byte order and compared exactly, which works because
    // 1234.5 is exact in binary.
    std::memcpy(&seconds, &bytes[3928], sizeof seconds);
    EXPECT_EQ(seconds, 1234.5);
    // Names take 20 bytes each, with slot 0 at 5088, so player 10's name lies at 5108 + 9 * 20. A
    // short name is zero-padded to its field's end.
    EXPECT_EQ(TextAt(bytes, 5108, 20), std::string("Name1") + std::string(15, '\0'));
    EXPECT_EQ(TextAt(bytes, 5108 + 180, 20), std::string("Name10") + std::string(14, '\0'));
    EXPECT_EQ(TextAt(bytes, 5308, 20), std::string("N. Atlantic") + std::string(9, '\0'));
    // The path holds 22 characters here, and the byte after them must be the terminating zero.
    EXPECT_EQ(TextAt(bytes, 5328, 22), "/home/a/maps/isles.txt");
    EXPECT_EQ(bytes[5328 + 22], 0);
}

// The reserved offsets listed below follow from the slot-0 layout: 1608 is player 0's row, 3588
// the first last-target pair, 3768 and 3812 slot 0 of personalities and avenge targets, 3940
// player 0's 104-byte mission row, 4148 player 2's mission slot 0, 5088 name slot 0 and 5582 the
// byte after the 254-byte path from 5328.
TEST(SavedGameRecord, ReservedBytesStayZeroAndFieldsNeverOverlap) {
    const Bytes bytes = saved_game::Pack(Distinct());
    std::set<std::size_t> used;
    for (const saved_game::FieldPlace& place : saved_game::FieldPlaces()) {
        // Field widths are 1, 4, 8 and 20 bytes, and any other kind counts as 254, the path's
        // width. Every field must lie inside kSize, and no byte may be claimed twice.
        const std::size_t width = place.kind == saved_game::FieldKind::U8     ? 1
                                  : place.kind == saved_game::FieldKind::I32  ? 4
                                  : place.kind == saved_game::FieldKind::F64  ? 8
                                  : place.kind == saved_game::FieldKind::Name ? 20
                                                                              : 254;
        for (std::size_t i = place.offset; i < place.offset + width; ++i) {
            ASSERT_LT(i, saved_game::kSize);
            EXPECT_TRUE(used.insert(i).second) << "byte " << i << " in two fields";
        }
    }
    // A byte that no field claims must pack as zero, and Distinct's unfilled slot 0 entries are
    // among these bytes.
    for (std::size_t i = 0; i < saved_game::kSize; ++i)
        if (!used.contains(i)) {
            EXPECT_EQ(bytes[i], 0) << "reserved byte " << i;
        }
    // Slot 0 of each table, the gaps after the flags, and the 108 bytes after the mission kind.
    for (std::size_t reserved :
         {0u, 1608u, 3588u, 3710u, 3761u, 3768u, 3812u, 3940u, 4144u + 4u, 5088u, 5582u})
        EXPECT_FALSE(used.contains(reserved)) << reserved;
}

// The test compares whole records with Record's ==, so a field that Pack and Unpack treat
// differently fails here, as far as == sees it.
TEST(SavedGameRecord, UnpackGivesBackWhatWasPacked) {
    const Record record = Distinct();
    EXPECT_EQ(saved_game::Unpack(saved_game::Pack(record)), record);
}

// A name keeps at most 19 bytes and a zero in its 20th, so 19 and 25 characters both leave a zero
// at byte 19, and 30 campaign characters come back as 19. Only the path may use its whole field
// with no terminator.
TEST(SavedGameRecord, TextsAreCutToTheirFields) {
    Record record = Distinct();
    record.names[1] = std::string(19, 'a');
    record.names[2] = std::string(25, 'b');
    record.path = std::string(254, 'p');
    record.campaignName = std::string(30, 'c');
    const Bytes bytes = saved_game::Pack(record);
    EXPECT_EQ(bytes[5108 + 19], 0);
    EXPECT_EQ(bytes[5128 + 19], 0);
    // The path may fill its field; the next byte is reserved.
    EXPECT_EQ(bytes[5328 + 253], 'p');
    EXPECT_EQ(bytes[5582], 0);
    const Record back = saved_game::Unpack(bytes);
    EXPECT_EQ(back.names[1], std::string(19, 'a'));
    EXPECT_EQ(back.names[2], std::string(19, 'b'));
    EXPECT_EQ(back.path, std::string(254, 'p'));
    EXPECT_EQ(back.campaignName, std::string(19, 'c'));

    // A reader never runs past a field that holds no zero.
    Bytes full = bytes;
    // All 20 bytes of name 1 are set with no zero among them, yet Unpack still stops at 19
    // characters.
    std::memset(&full[5108], 'x', 20);
    EXPECT_EQ(saved_game::Unpack(full).names[1], std::string(19, 'x'));
}

// A record that passes every check: a game of four on World's first 42 territories.
Record Playable() {
    Record r;
    // Owners are 1 + t % 4, so each of the four players holds land (player 2 holds 1, 5, .. 41).
    // Armies are 1 + t % 5 and are never zero.
    for (int t = 1; t <= 42; ++t) r.territories[t] = {1 + t % 4, 1 + t % 5};
    r.currentPlayer = 2;
    r.deck = {15, 16, 17, 2};
    r.humanPlayers = 1;
    r.playerCount = 4;
    // The "18 artillery cards" case below counts the deck's 15, these 2 and one more, so the 17
    // here pass.
    r.players[1][player_field::kArtilleryCards] = 2;
    r.gameKind = game_kind::kSinglePlayer;
    r.campaignLength = 1;
    r.campaignStep = 1;
    r.missionProgress = 1;
    r.rule = 'j';
    r.earnedCard = 'n';
    r.normalLevel = 1;
    return r;
}

TEST(SavedGameRecord, EachBrokenRangeIsRefused) {
    // Check gives no value for a record it accepts and some value for one it refuses; only that
    // difference is tested.
    ASSERT_EQ(saved_game::Check(Playable()), std::nullopt);
    // The bounds themselves are playable.
    Record atTheBounds = Playable();
    atTheBounds.territories[1].armies = saved_game::kMaxArmies;
    atTheBounds.players[2][player_field::kLosses] = saved_game::kMostCount;
    atTheBounds.strongholds = 1;
    atTheBounds.players[2][player_field::kStronghold] = 1;  // player 2's
    atTheBounds.turnsPlayed[4] = saved_game::kMostCount;
    // Player 4's two wild cards, with the deck's wild slot emptied, keep the total of 2 that
    // Playable holds in the deck alone.
    atTheBounds.players[4][player_field::kWildCards] = 2;
    atTheBounds.deck[3] = 0;
    // 177 passes as the turn-in marker; 5 is refused below.
    atTheBounds.cardTurnInMarker = 177;
    EXPECT_EQ(saved_game::Check(atTheBounds), std::nullopt);
    // Each entry changes one thing in a fresh Playable and must be refused. Territory 200 lies
    // past the 42 in use, yet a bad owner there is still caught.
    const std::pair<const char*, std::function<void(Record&)>> broken[] = {
        {"owner above 10", [](Record& r) { r.territories[5].owner = 11; }},
        {"negative owner", [](Record& r) { r.territories[200].owner = -1; }},
        {"negative armies", [](Record& r) { r.territories[7].armies = -3; }},
        {"absurd armies", [](Record& r) { r.territories[7].armies = 2000000000; }},
        {"no players", [](Record& r) { r.playerCount = 0; }},
        {"eleven players", [](Record& r) { r.playerCount = 11; }},
        {"more humans than players", [](Record& r) { r.humanPlayers = 5; }},
        {"no human", [](Record& r) { r.humanPlayers = 0; }},
        {"current player beyond the players", [](Record& r) { r.currentPlayer = 5; }},
        {"negative current player", [](Record& r) { r.currentPlayer = -1; }},
        {"deck above a full deck", [](Record& r) { r.deck[3] = 3; }},
        {"negative deck", [](Record& r) { r.deck[0] = -1; }},
        {"hand beyond the deck", [](Record& r) { r.players[4][player_field::kCavalryCards] = 18; }},
        {"campaign 7", [](Record& r) { r.campaignNumber = 7; }},
        {"campaign step 0",
         [](Record& r) { r.campaignNumber = 2, r.campaignLength = 3, r.campaignStep = 0; }},
        {"campaign step past its end",
         [](Record& r) { r.campaignNumber = 2, r.campaignLength = 3, r.campaignStep = 4; }},
        {"mission kind 3", [](Record& r) { r.missionKind = 3; }},
        {"mission order beyond the continents", [](Record& r) { r.missionOrders[2][1] = 26; }},
        {"mission progress 0", [](Record& r) { r.missionProgress = 0; }},
        {"personality 7", [](Record& r) { r.personalities[3] = 7; }},
        {"avenge target 11", [](Record& r) { r.avengeTargets[3] = 11; }},
        {"game kind 0", [](Record& r) { r.gameKind = 0; }},
        {"game kind 6", [](Record& r) { r.gameKind = 6; }},
        {"negative play time", [](Record& r) { r.playingSeconds = -1.0; }},
        // A player's own fields.
        {"continent held 2", [](Record& r) { r.players[2][3] = 2; }},
        {"negative army total", [](Record& r) { r.players[2][player_field::kArmies] = -1; }},
        {"losses at the top", [](Record& r) { r.players[5][player_field::kLosses] = 0x7fffffff; }},
        {"reinforcement count at the top",
         [](Record& r) { r.players[5][player_field::kReinforcementCount] = 0x7fffffff; }},
        {"negative battles won", [](Record& r) { r.players[1][player_field::kBattlesWon] = -1; }},
        {"continents taken at the top",
         [](Record& r) { r.players[3][player_field::kContinentsTaken] = 0x7fffffff; }},
        {"stronghold beyond the tables",
         [](Record& r) { r.players[1][player_field::kStronghold] = 201; }},
        {"stronghold on another's territory",
         [](Record& r) {
             r.strongholds = 1, r.players[1][player_field::kStronghold] = 2;  // player 3's
         }},
        // Play never takes a stronghold without the option, and one there would outlive its
        // territory's conquest.
        {"a stronghold in a game without strongholds",
         [](Record& r) { r.players[2][player_field::kStronghold] = 1; }},
        {"turns played at the top", [](Record& r) { r.turnsPlayed[5] = 0x7fffffff; }},
        {"negative turns played", [](Record& r) { r.turnsPlayed[1] = -4; }},
        {"computer's victim 11",
         [](Record& r) {
             // Victim 11 lies past the ten seats.
             r.aiLastTargets[3] = {11, 0};
         }},
        {"computer's target turn negative",
         [](Record& r) {
             r.aiLastTargets[3] = {2, -2147483647};
         }},
        {"turn-in marker 5", [](Record& r) { r.cardTurnInMarker = 5; }},
        // Fields that disagree.
        {"18 artillery cards in deck and hands",
         [](Record& r) { r.players[3][player_field::kArtilleryCards] = 1; }},
        {"a wild card in a hand of a player beyond the game",
         [](Record& r) { r.players[9][player_field::kWildCards] = 1; }},
        {"owner 5 in a game of four", [](Record& r) { r.territories[9].owner = 5; }},
        {"owner 9 in a game of four", [](Record& r) { r.territories[42].owner = 9; }},
        {"nothing owned",
         [](Record& r) {
             // Every territory, slot 0 included, goes back to its default.
             for (auto& territory : r.territories) territory = {};
         }},
        {"every territory one player's",
         [](Record& r) {
             // Player 2 then owns all 42 while the record still counts four players.
             for (int t = 1; t <= 42; ++t) r.territories[t].owner = 2;
         }},
        {"current player 0", [](Record& r) { r.currentPlayer = 0; }},
        {"current player holds nothing",
         [](Record& r) {
             // Player 2's territories 1, 5, .. 41 pass to player 1, so current player 2 holds
             // none.
             for (int t = 1; t <= 42; ++t)
                 if (r.territories[t].owner == 2) r.territories[t].owner = 1;
         }},
    };
    // Each break starts from a fresh Playable so no change leaks into the next, and its label is
    // printed on failure.
    for (const auto& [what, breakIt] : broken) {
        Record record = Playable();
        breakIt(record);
        EXPECT_NE(saved_game::Check(record), std::nullopt) << what;
    }
}

// The same game of three: two players and a third, who may be the neutral army.
Record PlayableOfThree() {
    Record r = Playable();
    // With owners 1 + t % 3, players 1 to 3 hold 14 of the 42 each.
    for (int t = 1; t <= 42; ++t) r.territories[t].owner = 1 + t % 3;
    r.playerCount = 3;
    return r;
}

// Open takes only what New Game sets and play keeps: who plays in each kind of game, the neutral
// army as the third of two, and the options' values in the games that offer them.
TEST(SavedGameRecord, OnlyTheSeatsAndOptionsNewGameSetsAreTaken) {
    using Change = std::function<void(Record&)>;
    // Each change matches a game New Game can set up or play can reach, and Check must accept it.
    const std::pair<const char*, Change> made[] = {
        {"single player", [](Record&) {}},
        {"single player and the neutral army",
         [](Record& r) { r = PlayableOfThree(), r.neutralArmy = 1; }},
        {"two at a hotseat and the neutral army",
         [](Record& r) {
             r = PlayableOfThree();
             r.gameKind = game_kind::kHotseat, r.humanPlayers = 2, r.neutralArmy = 1;
         }},
        {"four at a hotseat, hidden, easy, strongholds",
         [](Record& r) {
             r.gameKind = game_kind::kHotseat, r.humanPlayers = 4;
             // A level of 0 is the easy setting, and strongholds are on while no player holds one.
             r.hidden = r.strongholds = r.troopExperience = 1, r.normalLevel = 0;
         }},
        {"a network host with strongholds",
         [](Record& r) { r.gameKind = game_kind::kNetworkHost, r.strongholds = 1; }},
        {"a joined machine", [](Record& r) { r.gameKind = game_kind::kNetworkJoined; }},
        {"a mission, dice, a card earned, attacked, Random Mix",
         [](Record& r) {
             // Rule and earned card swap Playable's 'j' and 'n'.
             r.missionKind = mission_kind::kHoldContinents, r.rule = 'n', r.earnedCard = 'j';
             r.hasAttacked = r.randomMix = 1;
         }},
        {"a campaign", [](Record& r) { r.campaignNumber = 4, r.campaignLength = 2; }},
        {"an Unstable player", [](Record& r) { r.unstableMarks[3] = 6, r.personalities[3] = 2; }},
    };
    for (const auto& [what, change] : made) {
        Record record = Playable();
        change(record);
        EXPECT_EQ(saved_game::Check(record), std::nullopt) << what;
    }
    // Each change gives a record New Game never writes or an option the kind of game never offers,
    // and Check must refuse it.
    const std::pair<const char*, Change> neverMade[] = {
        // The neutral army only as the third of two.
        {"the neutral army in a game of four", [](Record& r) { r.neutralArmy = 1; }},
        {"the neutral army in a game of ten",
         [](Record& r) { r.playerCount = 10, r.neutralArmy = 1; }},
        {"the neutral army holding a human's seat",
         [](Record& r) {
             r = PlayableOfThree();
             // Three humans fill all three seats, leaving none for the neutral army.
             r.gameKind = game_kind::kHotseat, r.humanPlayers = 3, r.neutralArmy = 1;
         }},
        {"the neutral army in a network game",
         [](Record& r) {
             r = PlayableOfThree();
             r.gameKind = game_kind::kNetworkHost, r.neutralArmy = 1;
         }},
        // Seats of another kind of game.
        {"a single-player game of two humans", [](Record& r) { r.humanPlayers = 2; }},
        {"a host of two humans",
         [](Record& r) { r.gameKind = game_kind::kNetworkHost, r.humanPlayers = 2; }},
        {"a hotseat of one", [](Record& r) { r.gameKind = game_kind::kHotseat; }},
        {"a demo", [](Record& r) { r.gameKind = game_kind::kDemo; }},
        {"a game of two",
         [](Record& r) {
             for (int t = 1; t <= 42; ++t) r.territories[t].owner = 1 + t % 2;
             // Owners 1 + t % 2 split the board 21 and 21, so only the player count of two is in
             // question.
             r.playerCount = 2;
         }},
        // Option bytes New Game never writes.
        {"hidden 2", [](Record& r) { r.hidden = 2; }},
        {"strongholds 255", [](Record& r) { r.strongholds = 255; }},
        {"neutral army 2", [](Record& r) { r = PlayableOfThree(), r.neutralArmy = 2; }},
        {"troop experience 2", [](Record& r) { r.troopExperience = 2; }},
        {"Random Mix 2", [](Record& r) { r.randomMix = 2; }},
        {"attacked 2", [](Record& r) { r.hasAttacked = 2; }},
        {"rule 'x'", [](Record& r) { r.rule = 'x'; }},
        {"rule 0", [](Record& r) { r.rule = 0; }},
        {"card earned 0", [](Record& r) { r.earnedCard = 0; }},
        {"level 2", [](Record& r) { r.normalLevel = 2; }},
        {"an Unstable mark of 3", [](Record& r) { r.unstableMarks[2] = 3; }},
        // Options a kind of game does not offer.
        {"hidden in a network game",
         [](Record& r) { r.gameKind = game_kind::kNetworkJoined, r.hidden = 1; }},
        {"easy in a network game",
         [](Record& r) { r.gameKind = game_kind::kNetworkHost, r.normalLevel = 0; }},
        {"a mission in a network game",
         [](Record& r) { r.gameKind = game_kind::kNetworkHost, r.missionKind = 1; }},
        {"a mission at a hotseat",
         [](Record& r) {
             // Two humans make a valid hotseat, so only the mission is in question.
             r.gameKind = game_kind::kHotseat, r.humanPlayers = 2, r.missionKind = 2;
         }},
        {"a mission with strongholds", [](Record& r) { r.missionKind = 1, r.strongholds = 1; }},
        {"a campaign at a hotseat",
         [](Record& r) {
             r.gameKind = game_kind::kHotseat, r.humanPlayers = 2;
             // The hotseat of two is valid by itself; only the campaign is in question.
             r.campaignNumber = 1, r.campaignLength = 2;
         }},
        {"a campaign in a network game",
         [](Record& r) {
             r.gameKind = game_kind::kNetworkHost;
             r.campaignNumber = kOwnCampaign, r.campaignLength = 2;
         }},
    };
    for (const auto& [what, change] : neverMade) {
        Record record = Playable();
        change(record);
        EXPECT_NE(saved_game::Check(record), std::nullopt) << what;
    }
}

// The cases fit picking the map with the largest territory count not above the highest owned
// territory, and World below 42. So 41 gives World, and 114, between Lines II's 113 and Swamp II's
// 200, gives Lines II.
TEST(SavedGameRecord, TheBuiltInMapIsKnownByItsHighestOwnedTerritory) {
    const std::pair<int, const bool*> cases[] = {
        {42, &g_isMapWorld},
        {43, &g_isMapChina},
        {44, &g_isMapEurope},
        {61, &g_isMapAustralia},
        {63, &g_isMapScandinavia},
        {64, &g_isMapNorthAmerica},
        {67, &g_isMapJapanKorea},
        {83, &g_isMapGreatBritain},
        {86, &g_isMapRealWorld},
        {106, &g_isMapSwamp},
        {110, &g_isMapWorms},
        {113, &g_isMapLinesII},
        {200, &g_isMapSwampII},
        {41, &g_isMapWorld},
        // Each map's whole board is owned in a game; a Three Nations A game saved under another
        // name owns territory 113 too.
        {114, &g_isMapLinesII},
    };
    for (auto [highest, flag] : cases) {
        Record record;
        // Player 1 owns territories 1 to highest; slot 0 and those above keep their defaults.
        for (int t = 1; t <= highest; ++t)
            record.territories[static_cast<std::size_t>(t)].owner = 1;
        EXPECT_EQ(saved_game::MapFlagByTerritories(record), flag) << highest;
    }
}

}  // namespace
