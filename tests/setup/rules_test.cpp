// The set-up's pure rules by tables: the dialogs' enabling, presets, names, notices, first player.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "core/model/game_state.h"
#include "maps/map_catalogue.h"
#include "platform/random.h"
#include "setup/new_game_rules.h"
#include "setup/setup_dialogs_rules.h"

namespace {

using setup_rules::Players234Enabled;
using setup_rules::Players810Enabled;

// Each row gives the nine radio flags for demo, strongholds and continents. With strongholds the
// rows keep a choice of n only while n + 1 is at most the continents: 4 continents keep "2 " and
// "3 " (3 and 4 seats) but drop "4 " (5), 9 continents drop only "9 ", and 0 continents drop none.
// A demo turns off "2 " and "1  *".
TEST(Players234Rule, StrongholdsLimitPlayersToContinentsAndDemoLosesTheSmallestChoices) {
    struct Case {
        bool demo;
        bool strongholds;
        int continents;
        std::array<bool, 9> enabled;  // "2 " .. "9 ", "1  *"
    };
    const Case cases[] = {
        {false, false, 6, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {false, true, 4, {1, 1, 0, 0, 0, 0, 0, 0, 1}},
        {false, true, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {false, true, 9, {1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {false, true, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},  // no continents: no limit
        {true, false, 6, {0, 1, 1, 1, 1, 1, 1, 1, 0}},
        {true, true, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Players234Enabled(c.demo, c.strongholds, c.continents), c.enabled)
            << c.demo << c.strongholds << c.continents;
}

// The rows fit the flags as counts added to the seats already taken. Outside a hotseat only sums
// from 3 to 10 stay live, so 2 seated lose 0 (sum 2) and 9 (sum 11), and 1 seated loses 0 and 1.
// At a hotseat 0 stays live, and strongholds cap the sum at the continents: 5 continents and 3
// seated leave 0, 1 and 2.
TEST(Players810Rule, RoomAndTheSmallCountsOutsideHotseat) {
    struct Case {
        bool hotseat;
        bool strongholds;
        int continents;
        int seated;
        std::array<bool, 10> enabled;  // 0 .. 9
    };
    const Case cases[] = {
        // A network host with three seats taken: up to 7.
        {false, false, 6, 3, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {false, false, 6, 2, {0, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {false, false, 6, 1, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {true, false, 6, 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {true, true, 5, 3, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {true, false, 0, 10, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Players810Enabled(c.hotseat, c.strongholds, c.continents, c.seated), c.enabled)
            << c.hotseat << c.strongholds << c.continents << c.seated;
}

// Mission choices are expected live only when both arguments are false; hidden and level are live
// for kinds 1, 4 and 5 and dead for 2 and 3.
TEST(OptionsRule, MissionsNeedASinglePlayerWithoutStrongholds) {
    EXPECT_TRUE(setup_rules::MissionChoicesEnabled(false, false));
    EXPECT_FALSE(setup_rules::MissionChoicesEnabled(true, false));
    EXPECT_FALSE(setup_rules::MissionChoicesEnabled(false, true));
    for (int kind : {1, 4, 5}) EXPECT_TRUE(setup_rules::HiddenAndLevelEnabled(kind));
    for (int kind : {2, 3}) EXPECT_FALSE(setup_rules::HiddenAndLevelEnabled(kind));
}

// With 5 players, 2 of them human, only rows 3 to 5 are live: row 0, the human rows and rows past
// the player count stay dead.
TEST(PersonalityRows, LiveForExistingComputerPlayersOnly) {
    // Two humans and three computer players.
    const std::array<bool, 11> expected{0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(setup_rules::PersonalityRowLive(k, 5, 2), expected[k]) << k;
}

// Without a built-in map the suggested count alone sets the preset (3 gives 1, 6 gives 3, 20 gives
// 7). With strongholds Great Britain falls from 5 to 3, while World with 3 continents and Swamp
// with 20 keep 1 and 7.
TEST(ComputerPlayersPreset, ByMapStrongholdsAndSuggestedCount) {
    struct Case {
        const bool* flag;  // nullptr: a map file
        int suggested;
        bool strongholds;
        int continents;
        int preset;
    };
    const Case cases[] = {
        {&g_isMapWorld, 0, false, 6, 1},
        {&g_isMapEurope, 0, false, 6, 1},
        {&g_isMapAustralia, 0, false, 6, 3},
        {&g_isMapGreatBritain, 0, false, 6, 5},
        {&g_isMapRealWorld, 0, false, 6, 5},
        {&g_isMapSwampII, 0, false, 6, 7},
        {&g_isMapThreeNationsA, 0, false, 6, 7},
        {&g_isMapGreatBritain, 0, true, 6, 3},
        {&g_isMapWorld, 0, true, 3, 1},
        {&g_isMapSwamp, 0, true, 20, 7},
        {nullptr, 3, false, 6, 1},
        {nullptr, 6, false, 6, 3},
        {nullptr, 20, false, 6, 7},
    };
    for (const Case& c : cases) {
        const BuiltinMap* map = c.flag ? BuiltinMapByFlag(c.flag) : nullptr;
        // Each non-null flag must name a catalogue map, so a flag the catalogue lacks fails here
        // and is not checked as a map file.
        ASSERT_TRUE(c.flag == nullptr || map != nullptr);
        EXPECT_EQ(new_game::ComputerPlayersPreset(map, c.suggested, c.strongholds, c.continents),
                  c.preset)
            << (map ? map->name : "file") << " " << c.strongholds << " " << c.continents;
    }
}

// A leading lowercase "pc" yields "apc" whatever follows, while "PC" is kept. A name that is empty
// or starts with a space, a digit or a dot is refused. Slashes, tabs and DEL are removed, and the
// rest is cut to 18 characters, so 26 letters keep "A" to "r".
TEST(AcceptName, CutCleanedAndNeverAComputerName) {
    struct Case {
        std::string typed;
        std::optional<std::string> taken;
    };
    const Case cases[] = {
        {"Alice", "Alice"},
        {"pc", "apc"},
        {"pcWhoever", "apc"},
        {"PCuppercase", "PCuppercase"},
        {"A", "A"},
        {"", std::nullopt},
        {" Alice", std::nullopt},
        {"9lives", std::nullopt},
        {"../../etc", std::nullopt},
        {"Ab/c\td\x7f", "Abcd"},
        {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqr"},
        {"\xe9lodie", "\xe9lodie"},  // Latin-1 letters sort after "A"
    };
    for (const Case& c : cases) EXPECT_EQ(new_game::AcceptName(c.typed), c.taken) << c.typed;
}

// Trailing spaces go and an inner space stays; slashes and the newline are dropped but dots are
// kept; the result is cut to the given 19 characters.
TEST(FileNameWord, CutCleanedAndTrimmed) {
    EXPECT_EQ(new_game::FileNameWord("My Map        ", 19), "My Map");
    EXPECT_EQ(new_game::FileNameWord("../x/y\n", 19), "..xy");
    EXPECT_EQ(new_game::FileNameWord("abcdefghijklmnopqrstuvwxyz", 19), "abcdefghijklmnopqrs");
}

// Below 90 territories there is no notice. From 90 the tail names a band: 119 still falls in the
// band of 90 with / 4, and 200 falls in the band of 180 with / 7.
TEST(ReinforcementNotice, ByTerritoryCount) {
    EXPECT_EQ(new_game::ReinforcementNotice(89), std::nullopt);
    EXPECT_EQ(new_game::ReinforcementNotice(42), std::nullopt);
    struct Case {
        int territories;
        const char* tail;
    };
    for (const Case& c : {Case{90, "90 territories:   territories you own / 4"},
                          Case{119, "90 territories:   territories you own / 4"},
                          Case{120, "120 territories:   territories you own / 5"},
                          Case{150, "150 territories:   territories you own / 6"},
                          Case{200, "180 territories:   territories you own / 7"}}) {
        const auto text = new_game::ReinforcementNotice(c.territories);
        ASSERT_TRUE(text.has_value()) << c.territories;
        EXPECT_EQ(*text, std::string("New armies: Territories you own / 3  \n\nMaps with more "
                                     "than ") +
                             c.tail);
    }
}

// The fixed seed makes the run repeatable. With three players and the flag set, seat 3 is never
// drawn, and 2000 draws must reach both 1 and 2; without the flag every draw lies from 1 to 6.
TEST(FirstPlayer, NeverNobodyAndNeverTheNeutralArmy) {
    platform::Random random(7);
    std::array<int, 11> seen{};
    for (int i = 0; i < 2000; ++i) {
        const int first = new_game::DrawFirstPlayer(random, 3, true);
        ASSERT_GE(first, 1);
        ASSERT_LE(first, 2);
        ++seen[static_cast<std::size_t>(first)];
        const int any = new_game::DrawFirstPlayer(random, 6, false);
        ASSERT_GE(any, 1);
        ASSERT_LE(any, 6);
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

// Pinning the zone to UTC makes the expected stamp independent of the machine's zone. The stamp
// runs month, day, year, hour and minute together.
TEST(TimeStamp, EnglishMonthDayYearHourMinute) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(new_game::TimeStamp(1236274920), "Mar0520091742");  // 2009-03-05 17:42 UTC
}

}  // namespace
