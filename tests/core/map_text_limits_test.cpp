// Map texts at and beyond the size of the board tables, and the network game's limits.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "core/model/session_state.h"
#include "map_text_fixture.h"

namespace {

// 200 territories on a ring where each names the next 11; continent 1 holds 1..20 and the
// other 24 continents share 21..200 in blocks of 7 or 8.
std::vector<std::string> FullMap() {
    // Big gets bonus 9 and members 1 to 20, the most a continent may hold.
    std::vector<std::string> lines{"[continents]", ContinentLine(9, "Big", [] {
                                       std::vector<int> m(20);
                                       for (int k = 0; k < 20; ++k) m[k] = k + 1;
                                       return m;
                                   }())};
    std::vector<std::string> rest = BlockContinents(24, 180);
    // Each BlockContinents line after the first is rebuilt. Its leading number and name are read
    // and dropped, the name becomes Land2 to Land25, and the bonus becomes 1. Every member is
    // raised by 20, so the blocks cover 21 to 200.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        std::string line = "1 Land" + std::to_string(i + 1);
        TextFieldReader fields(rest[i]);
        std::int32_t number = 0;
        std::string skipped;
        fields.Int(number);
        fields.Word(20, skipped);
        while (fields.Int(number)) line += " " + std::to_string(number + 20);
        lines.push_back(line);
    }
    // Each of the 200 territories names the next 11, wrapping past 200.
    return Join(lines, RingTerritories(200, 11));
}

TEST(MapTextLimits, FullMapFillsTheTablesExactly) {
    ASSERT_EQ(ParseLines(FullMap()), 0);
    EXPECT_EQ(g_territoryCount, 200);
    EXPECT_EQ(g_continentCount, 25);

    for (int k = 1; k <= 20; ++k) EXPECT_EQ(g_continents[1][k], k);
    EXPECT_EQ(g_continents[1][kContinentMemberCount], 20);
    EXPECT_EQ(g_continents[25][kContinentMemberCount], 7);
    EXPECT_EQ(g_continents[25][7], 200);
    EXPECT_EQ(g_continentNames[25], "Land25");
    for (int t = 1; t <= 200; ++t) {
        // No zero from slot 1 on means every neighbour list holds all 11 entries; slot 0 is never
        // used.
        EXPECT_EQ(std::count(g_neighbours[t].begin() + 1, g_neighbours[t].end(), 0), 0) << t;
        EXPECT_EQ(g_neighbours[t][0], 0);
    }
    // Territory 200 wraps round the ring: its next 11 are 1 to 11.
    EXPECT_EQ(g_neighbours[200], (NeighbourList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(g_labelPositions[200].x, 600);
    EXPECT_EQ(g_territoryCodes[199], "c99");

    // Slot 0 of every table stays empty.
    EXPECT_EQ(g_continents[0], ContinentRecord{});
    EXPECT_EQ(g_continentBorders[0], ContinentBorderList{});
    EXPECT_EQ(g_neighbours[0], NeighbourList{});
    EXPECT_EQ(g_labelPositions[0].x, 0);
    EXPECT_EQ(g_territoryCodes[0], "");
    EXPECT_EQ(g_continentNames[0], "");

    // Members 1..11 of Big are named from the ring's end; 12..20 only by Big itself. Every
    // member of a block of 7 or 8 is named by some territory of the block before it.
    ContinentBorderList big{};
    // Territories 190 to 200 of the last block name members 1 to 11 of Big, so only those are
    // borders; 12 to 20 are named only by Big's own members.
    for (int k = 1; k <= 11; ++k) big[k] = k;
    EXPECT_EQ(g_continentBorders[1], big);
    for (int c = 2; c <= 25; ++c)
        for (int k = 1; k <= g_continents[c][kContinentMemberCount]; ++k)
            EXPECT_EQ(g_continentBorders[c][k], g_continents[c][k]) << c << "/" << k;
    EXPECT_EQ(g_maxContinentSize, 20);
    EXPECT_EQ(g_maxContinentBorder, 11);
    // 11 borders of Big plus all 180 members of the blocks, each named from the block before it.
    EXPECT_EQ(g_borderTerritoryTotal, 11 + 180);
}

// Two continents of `size` where each member of one is named by its partner in the other.
std::vector<std::string> FacingContinents(int size) {
    // With size 3, territory 1 names 4 and 4 names 1, so every member of both continents is a
    // border; size 13 gives 13 borders each.
    std::vector<int> west, east;
    for (int k = 1; k <= size; ++k) {
        west.push_back(k);
        east.push_back(size + k);
    }
    std::vector<std::string> lines{"[continents]", ContinentLine(1, "West", west),
                                   ContinentLine(1, "East", east), "[territories]"};
    for (int t = 1; t <= 2 * size; ++t)
        lines.push_back(TerritoryLine(t, {t <= size ? t + size : t - size}));
    return lines;
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> lines;
    std::int32_t expected;
};

TEST(MapTextLimits, OverLargeMapsAreRefused) {
    // Code 7 is for more than 25 continents. Code 8 is for more than 200 territories, and it wins
    // when too many continents or a missing neighbour list also apply. Code 9 is a member above
    // the territory count or above 200; 10 is the same for a neighbour. Code 11 is more than 12
    // borders, 12 is more than 20 members, and 13 is a territory line lacking its code or a
    // coordinate. A 0 among 21 numbers is skipped, leaving 20 members, which is accepted.
    const std::vector<RefusalCase> cases{
        {"26 continents", Join(BlockContinents(26, 52), RingTerritories(52, 2)), 7},
        {"201 territories", Join(BlockContinents(25, 201), RingTerritories(201, 2)), 8},
        {"both too many", Join(BlockContinents(40, 300), RingTerritories(300, 2)), 8},
        {"201 territories, one without neighbours",
         Join(Join(BlockContinents(25, 200), RingTerritories(200, 2)), {"201 x 0 0"}), 8},
        {"member above the territories",
         Join(Join(BlockContinents(2, 10), {"1 Far 11"}), RingTerritories(10, 2)), 9},
        {"member above 200",
         Join(Join(BlockContinents(2, 10), {"1 Far 5000"}), RingTerritories(10, 2)), 9},
        {"neighbour above the territories",
         Join(Join(BlockContinents(2, 10), RingTerritories(10, 2)), {"11 k 0 0 1 12"}), 10},
        {"neighbour 201 on a full map",
         [] {
             std::vector<std::string> lines =
                 Join(BlockContinents(25, 200), RingTerritories(200, 2));
             // Territory 200 is made to name 201, one past the tables, on an otherwise full map.
             lines.back() = TerritoryLine(200, {1, 201});
             return lines;
         }(),
         10},
        {"13 border territories", FacingContinents(13), 11},
        {"21 members",
         Join({"[continents]", ContinentLine(1, "Wide", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                         12, 13, 14, 15, 16, 17, 18, 19, 20, 21})},
              RingTerritories(21, 2)),
         12},
        {"21 numbers, 20 members",
         Join({"[continents]", ContinentLine(1, "Wide", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 0,
                                                         11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
               "1 Rest 21"},
              RingTerritories(21, 2)),
         0},
        {"territory without y",
         Join(Join(BlockContinents(2, 10), RingTerritories(10, 2)), {"11 k 7"}), 13},
        {"territory number only",
         Join(Join(BlockContinents(2, 10), RingTerritories(10, 2)), {"11"}), 13},
        {"territory without code",
         Join(Join(BlockContinents(2, 10), RingTerritories(10, 2)), {"11 "}), 13},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts are set before each case so a refusal can be seen to leave them. Code 11, which
        // fills the tables anyway, is not held to that.
        g_territoryCount = 3;
        g_continentCount = 1;
        EXPECT_EQ(ParseLines(c.lines), c.expected);
        if (c.expected != 0 && c.expected != 11) {
            EXPECT_EQ(g_territoryCount, 3) << "a refused map stores no counts";
            EXPECT_EQ(g_continentCount, 1);
        }
        // Whatever the code, no member or neighbour number above 200 may be left in any slot of
        // the tables.
        for (int t = 1; t <= kMaxTerritories; ++t)
            for (int k = 1; k <= kMaxNeighbours; ++k)
                ASSERT_LE(g_neighbours[t][k], 200) << "no territory the tables lack stays";
        for (int c2 = 1; c2 <= kMaxContinents; ++c2)
            for (int k = 1; k <= kMaxContinentMembers; ++k) ASSERT_LE(g_continents[c2][k], 200);
    }
}

TEST(MapTextLimits, TwelveBordersFitThirteenAreCut) {
    ASSERT_EQ(ParseLines(FacingContinents(12)), 0);
    EXPECT_EQ(g_continentBorders[1][12], 12);
    EXPECT_EQ(g_maxContinentBorder, 12);

    // At 12 borders each the map fits. At 13 the lists are still filled but cut to their first 12,
    // West with 1 to 12 and East with 14 to 25, so the total is 24.
    ASSERT_EQ(ParseLines(FacingContinents(13)), 11);
    EXPECT_EQ(g_continentBorders[1][12], 12);
    EXPECT_EQ(g_continentBorders[2][12], 25);
    EXPECT_EQ(g_maxContinentBorder, 12);
    EXPECT_EQ(g_borderTerritoryTotal, 24);
}

TEST(MapTextLimits, NetworkGameLimits) {
    struct Case {
        std::int32_t gameKind, continents, territories, expected;
    };
    // Game kinds 2 and 3 refuse with 6 when either limit is passed: above 14 continents or above
    // 116 territories. Kinds 1, 4 and 5 accept maps past those limits, up to the full 25 and 200.
    const std::vector<Case> cases{
        {2, 14, 116, 0}, {3, 14, 116, 0}, {2, 15, 30, 6},  {3, 14, 117, 6},
        {1, 15, 117, 0}, {4, 25, 200, 0}, {5, 15, 117, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.gameKind << " " << c.continents << "/" << c.territories);
        g_gameKind = c.gameKind;
        EXPECT_EQ(ParseLines(Join(BlockContinents(c.continents, c.territories),
                                  RingTerritories(c.territories, 2))),
                  c.expected);
    }
}

TEST(MapTextLimits, EveryRefusalHasItsMessage) {
    EXPECT_EQ(MapTextResultMessage(1), "[continents]");
    EXPECT_EQ(MapTextResultMessage(2), "[territories]");
    EXPECT_EQ(MapTextResultMessage(4), "Continent(s) without border countries ");
    EXPECT_EQ(MapTextResultMessage(5), "Territories(s) without border countries ");
    EXPECT_EQ(MapTextResultMessage(6),
              "Multiplayer game: 14 continents or 116 territories limits exceeded");
    std::vector<std::string> seen;
    // Codes 7 to 16 each need a message of their own: non-empty and different from every other in
    // the range.
    for (std::int32_t code = 7; code <= 16; ++code) {
        const std::string message = MapTextResultMessage(code);
        EXPECT_FALSE(message.empty()) << code;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), message), 0) << code;
        seen.push_back(message);
    }
    // Code 0, acceptance, has no message.
    EXPECT_EQ(MapTextResultMessage(0), "");
}

}  // namespace
