// Map text parser: field conversions, sections, result codes and derived border lists.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "core/model/route_table.h"
#include "map_text_fixture.h"

namespace {

// Two continents on a ring of five territories; West lists its members out of order.
const std::vector<std::string> kTwoContinents{
    "[map]",           "Twolands",        "[continents]",    "3 West 3 2 1",
    "2 East 4 5",      "[territories]",   "1 aaa 10 11 2 5", "2 bbb 20 21 1 3",
    "3 ccc 30 31 2 4", "4 ddd 40 41 3 5", "5 eee 50 51 4 1",
};

TEST(TextFieldReader, ConvertsLikeScanf) {
    // Leading blanks are skipped and either sign is taken. At x the conversion fails, and every
    // later call then fails too, leaving its target as it was.
    TextFieldReader signs("  -12 +7 x 5");
    std::int32_t a = 0, b = 0, c = 0;
    EXPECT_TRUE(signs.Int(a));
    EXPECT_TRUE(signs.Int(b));
    EXPECT_EQ(a, -12);
    EXPECT_EQ(b, 7);
    EXPECT_FALSE(signs.Int(c));
    EXPECT_FALSE(signs.Int(c)) << "a failed conversion stops all later ones";
    EXPECT_EQ(c, 0);

    // A word stops at the given length: 13 of the 16 letters, with the remaining nop read as the
    // next word.
    TextFieldReader words("abcdefghijklmnop 3");
    std::string w;
    EXPECT_TRUE(words.Word(13, w));
    EXPECT_EQ(w, "abcdefghijklm");
    EXPECT_TRUE(words.Word(13, w));
    EXPECT_EQ(w, "nop");
    EXPECT_TRUE(words.Int(a));
    EXPECT_EQ(a, 3);

    // A cut word leaves its tail in place, so the digits after the tenth letter are read as a
    // number.
    TextFieldReader glued("abcdefghij12");
    EXPECT_TRUE(glued.Word(10, w));
    EXPECT_TRUE(glued.Int(a));
    EXPECT_EQ(a, 12) << "the rest of a cut word is the next field";

    // Numbers past the int range are clamped to INT_MAX and INT_MIN, not wrapped.
    TextFieldReader huge("99999999999 -99999999999");
    EXPECT_TRUE(huge.Int(a));
    EXPECT_TRUE(huge.Int(b));
    EXPECT_EQ(a, INT_MAX);
    EXPECT_EQ(b, INT_MIN);

    // Bytes above 127 are word characters, the lone one included, and are kept as they are. The
    // trailing carriage return counts as a blank, so a third word is not found.
    TextFieldReader latin1("\xE9t\xE9 \xA0\r");
    EXPECT_TRUE(latin1.Word(20, w));
    EXPECT_EQ(w, "\xE9t\xE9");
    EXPECT_TRUE(latin1.Word(20, w));
    EXPECT_EQ(w, "\xA0");
    EXPECT_FALSE(latin1.Word(20, w));

    // A bare sign is no number, and blanks alone hold no word.
    EXPECT_FALSE(TextFieldReader("-").Int(a));
    EXPECT_FALSE(TextFieldReader(" \t ").Word(3, w));
}

TEST(MapTextBuffer, SplitsFileContentIntoLines) {
    // Appending keeps what the buffer already held. Lines split at each newline, and a carriage
    // return before it is dropped. An empty line inside is kept, and a last piece without a
    // newline is still a line. A final newline adds no empty line, and empty text adds nothing.
    g_mapTextBuffer = {"kept"};
    AppendMapTextLines("a\r\nb\n\nc");
    AppendMapTextLines("x\n");
    AppendMapTextLines("");
    EXPECT_EQ(g_mapTextBuffer, (MapTextBuffer{"kept", "a", "b", "", "c", "x"}));
}

struct ResultCase {
    const char* name;
    std::vector<std::string> lines;
    std::int32_t expected;
};

// The two continents with East's bonus as written.
std::vector<std::string> WithBonus(const std::string& bonus) {
    // Index 4 is East's continent line; its first field, the bonus, is replaced.
    std::vector<std::string> lines = kTwoContinents;
    lines[4] = bonus + " East 4 5";
    return lines;
}

TEST(ParseMapText, ResultCodes) {
    // [territories] is checked before [continents], so text with neither gives 2. A header must
    // start its line, and lines before the first header are skipped. Code 5 is a territory with no
    // neighbour left, including a list naming only itself; 4 is a continent no other continent
    // names. Labels may reach 1205 by 897, and anything beyond that or below 0 gives 14. Bonuses
    // outside 0 to 99 give 17.
    const std::vector<ResultCase> cases{
        {"accepted", kTwoContinents, 0},
        {"empty text", {}, 2},
        {"continents only", {"[continents]", "1 A 1"}, 2},
        {"territories only", {"[territories]", "1 a 0 0 2", "2 b 0 0 1"}, 1},
        {"lines before any header are ignored", {"1 A 1", "1 a 0 0 1"}, 2},
        {"header preceded by a blank", {"[continents]", "1 A 1", " [territories]", "1 a 0 0 1"}, 2},
        {"territory without neighbours", Join(kTwoContinents, {"6 fff 60 60", "7 ggg 1 1 0 0 -4"}),
         5},
        {"continent without border",
         {"[continents]", "1 A 1 2", "1 B 3 4", "[territories]", "1 a 0 0 2", "2 b 0 0 1",
          "3 c 0 0 4", "4 d 0 0 3"},
         4},
        {"label point at the board's far corner", Join(kTwoContinents, {"6 fff 1205 897 1"}), 0},
        {"label x past the board", Join(kTwoContinents, {"6 fff 1206 0 1"}), 14},
        {"label y past the board", Join(kTwoContinents, {"6 fff 0 898 1"}), 14},
        {"label x huge", Join(kTwoContinents, {"6 fff 2147483647 0 1"}), 14},
        {"label y negative", Join(kTwoContinents, {"6 fff 5 -1 1"}), 14},
        {"label x most negative", Join(kTwoContinents, {"6 fff -99999999999 5 1"}), 14},
        {"only neighbour is itself", Join(kTwoContinents, {"6 fff 60 60 6"}), 5},
        {"bonus at the most", WithBonus("99"), 0},
        {"bonus zero", WithBonus("0"), 0},
        {"bonus above the most", WithBonus("100"), 17},
        {"bonus negative", WithBonus("-1"), 17},
        {"bonus that overflows two held continents", WithBonus("2000000000"), 17},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseLines(c.lines), c.expected);
    }
}

TEST(ParseMapText, CountsStayOnRefusalButNotForTerritoryWithoutNeighbours) {
    g_territoryCount = 42;
    g_continentCount = 7;
    // A missing section, code 2, stores no counts.
    EXPECT_EQ(ParseLines({"[continents]", "1 A 1"}), 2);
    EXPECT_EQ(g_territoryCount, 42);
    EXPECT_EQ(g_continentCount, 7);

    // Code 5 stores the new counts. Yet the border entry, set to 9 here, reads 0 afterwards, so
    // the table is cleared but not filled for that map.
    g_continentBorders[1][1] = 9;
    EXPECT_EQ(ParseLines(Join(kTwoContinents, {"6 fff 60 60"})), 5);
    EXPECT_EQ(g_territoryCount, 6);
    EXPECT_EQ(g_continentCount, 2);
    EXPECT_EQ(g_continentBorders[1][1], 0) << "borders are not derived for a refused map";
}

TEST(ParseMapText, MapName) {
    // The name is the line's first word, cut to 13 characters and padded to 14; an empty or blank
    // line gives noname unpadded.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "noname"},
        {"   ", "noname"},
        {"Short", "Short         "},
        {"Thirteenchars", "Thirteenchars "},
        {"Fourteenchars!", "Fourteenchars "},
        {"  two words", "two           "},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        ParseLines({"[map]", line});
        EXPECT_EQ(g_mapName, expected);
    }
    g_mapName = "before";
    ParseLines({"[map]"});
    EXPECT_EQ(g_mapName, "before") << "a header on the last line has no line to take";
}

TEST(ParseMapText, PlayersPanelAndSmilies) {
    struct Case {
        std::string panel;
        std::int32_t x, y;
        std::string smilies;
        bool hasSmilies;
    };
    // The panel takes two numbers, else it stays at 10,10. Negatives go to 0, extra fields are
    // ignored, and large values are held to 1205 by 897. For smilies, Y and Yes turn them on; y, N
    // or an empty line turn them off.
    const std::vector<Case> cases{
        {"", 10, 10, "Y", true},
        {"300 20", 300, 20, "Yes", true},
        {"55", 10, 10, "N", false},
        {"x 5", 10, 10, "", false},
        {"-3 +4 99", 0, 4, "y", false},
        // The panel is kept on the board, whose scaling it then never overflows.
        {"2147483647 99999", 1205, 897, "Y", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel + "/" + c.smilies);
        // Panel and flag are preset to values no case expects, so each case shows what the parser
        // wrote.
        g_playerPanelX = g_playerPanelY = -1;
        g_customMapHasSmilies = !c.hasSmilies;
        ParseLines({"[smilies and codes]", c.smilies, "[player names]", c.panel});
        EXPECT_EQ(g_playerPanelX, c.x);
        EXPECT_EQ(g_playerPanelY, c.y);
        EXPECT_EQ(g_customMapHasSmilies, c.hasSmilies);
    }
}

TEST(ParseMapText, FillsTablesFromLines) {
    ASSERT_EQ(ParseLines(kTwoContinents), 0);
    EXPECT_EQ(g_mapName, "Twolands      ");
    EXPECT_EQ(g_continentCount, 2);
    EXPECT_EQ(g_territoryCount, 5);
    EXPECT_EQ(g_continentNames[1], "West");
    // A continent record has slot 0 unused, then members from slot 1 in the order written. Its
    // last three slots hold the member count, ten times the bonus, and the bonus.
    EXPECT_EQ(g_continents[1], (ContinentRecord{0, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0,  0,
                                                0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 30, 3}));
    EXPECT_EQ(g_continents[2][kContinentBonus], 2);
    // Neighbour lists start at slot 1, in the order written.
    EXPECT_EQ(g_neighbours[3], (NeighbourList{0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g_labelPositions[4].x, 40);
    EXPECT_EQ(g_labelPositions[4].y, 41);
    EXPECT_EQ(g_territoryCodes[5], "eee");
}

TEST(ParseMapText, BorderListsFollowMemberOrder) {
    ASSERT_EQ(ParseLines(kTwoContinents), 0);
    // West lists 3 2 1: 3 is named by 4 and 1 by 5; 2 only by its own continent.
    EXPECT_EQ(g_continentBorders[1], (ContinentBorderList{0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g_continentBorders[2], (ContinentBorderList{0, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // West's two borders and East's two make the largest border list 2 and the total 4; the
    // largest continent, West, has 3 members.
    EXPECT_EQ(g_maxContinentBorder, 2);
    EXPECT_EQ(g_maxContinentSize, 3);
    EXPECT_EQ(g_borderTerritoryTotal, 4);
}

TEST(ParseMapText, BorderIsWhatAnotherContinentNames) {
    // 2 names 4 but nothing of East names West: 4 is East's border, West has none.
    const std::int32_t result =
        ParseLines({"[continents]", "1 West 1 2 3", "1 East 4 5", "[territories]", "1 a 0 0 2",
                    "2 b 0 0 1 3 4", "3 c 0 0 2", "4 d 0 0 5", "5 e 0 0 4"});
    EXPECT_EQ(result, 4);
    EXPECT_EQ(g_continentBorders[1][1], 0);
    EXPECT_EQ(g_continentBorders[2], (ContinentBorderList{0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g_borderTerritoryTotal, 1) << "the tables stay filled for a continent without border";
}

TEST(ParseMapText, EdgesOfTheLineFormat) {
    // The line after [map] is taken as the name (its first word) and still opens the continents
    // section. A continent line's first number is its bonus, and blank lines are skipped. A
    // territory's leading number is ignored: 7, 8 and 9 become territories 1, 2 and 3 by position.
    // Territory 1 names no neighbour, so the result is 5.
    const std::int32_t result = ParseLines({
        "[map]",
        "[continents] header taken as the name first",
        "",
        "4",  // bonus only: no name, no members
        "   ",
        "1 Rest 2 1",
        "[territories] with text behind",
        "7 q 5 5",  // no neighbours
        "",
        "8 x 12 13 1",
        "9 zzz 5 6 2",
    });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(g_mapName, "[continents]  ");
    EXPECT_EQ(g_continentCount, 2);
    EXPECT_EQ(g_territoryCount, 3);
    EXPECT_EQ(g_continentNames[1], "");
    EXPECT_EQ(g_continents[1], (ContinentRecord{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,
                                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 4}));
    EXPECT_EQ(g_territoryCodes[1], "q");
    EXPECT_EQ(g_labelPositions[2].x, 12);
    EXPECT_EQ(g_labelPositions[2].y, 13);
    EXPECT_EQ(g_neighbours[3][1], 2);
}

// Numbers 0 and below name no territory: the rest of the list is packed from entry 1.
TEST(ParseMapText, NonPositiveNumbersAreSkipped) {
    struct Case {
        std::string continent, territory;
        ContinentRecord members;
        NeighbourList neighbours;
    };
    // Builds the record expected for the inserted continent: its members from slot 1, their count,
    // and bonus 1, with 10 in the times-ten slot.
    auto members = [](std::initializer_list<std::int32_t> list) {
        ContinentRecord record{};
        std::copy(list.begin(), list.end(), record.begin() + 1);
        record[kContinentMemberCount] = static_cast<std::int32_t>(list.size());
        record[kContinentBonusTimes10] = 10;
        record[kContinentBonus] = 1;
        return record;
    };
    // In the last case ten zeros precede 5, more than the 11 neighbour slots. Yet 5 lands in slot
    // 1, because skipped numbers take no slot.
    const std::vector<Case> cases{
        {"1 Rest 6", "6 fff 60 60 0 5", members({6}), NeighbourList{0, 5}},
        {"1 Rest 0 6 -3 7", "6 fff 60 60 -1 0 5 0 7", members({6, 7}), NeighbourList{0, 5, 7}},
        {"1 Rest 0 0 0 6", "6 fff 60 60 0 0 0 0 0 0 0 0 0 0 5", members({6}), NeighbourList{0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.continent + " / " + c.territory);
        const std::int32_t result = ParseLines(Join(kTwoContinents, {c.territory, "7 ggg 1 1 6"}));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(g_neighbours[6], c.neighbours);
        std::vector<std::string> lines = kTwoContinents;
        // Inserted before the [territories] header at index 5, the line becomes continent 3, so
        // its first member maps back to 3.
        lines.insert(lines.begin() + 5, c.continent);
        ParseLines(Join(lines, {c.territory, "7 ggg 1 1 6"}));
        EXPECT_EQ(g_continents[3], c.members);
        EXPECT_EQ(ContinentOfTerritory(c.members[1]), 3);
    }
}

TEST(ParseMapText, TerritoryIsNeverItsOwnNeighbour) {
    // Territory 6 lists itself twice and 7 lists itself once; those entries are dropped and the
    // rest packed.
    ASSERT_EQ(ParseLines(Join(kTwoContinents, {"6 fff 60 60 6 1 6 7", "7 ggg 1 1 6 7"})), 0);
    EXPECT_EQ(g_neighbours[6], (NeighbourList{0, 1, 7}));
    EXPECT_EQ(g_neighbours[7], (NeighbourList{0, 6}));
}

// A NUL byte ends what is read of the text and the parser names its line, counted over every
// piece of text appended.
TEST(ParseMapText, ANulByteIsNamedByItsLine) {
    using namespace std::string_literals;
    g_mapTextBuffer.clear();
    // Appending stops at the NUL. The line holding it is kept up to and including the byte, and
    // nothing after it is stored.
    AppendMapTextLines(
        "[map]\nNul\0hidden\n[continents]\n1 A 1\n[territories]\n1 a 1 1 2\n2 b 2 2 1\n"s);
    EXPECT_EQ(g_mapTextBuffer, (MapTextBuffer{"[map]", "Nul\0"s}));
    EXPECT_EQ(ParseMapTextBuffer(), map_text_result::kNulByte);
    EXPECT_EQ(MapTextResultMessage(map_text_result::kNulByte), "A NUL byte on line 2");

    g_mapTextBuffer.clear();
    AppendMapTextLines("[continents]\n1 A 1 2\n"s);
    AppendMapTextLines("[territories]\n1 a 1 1 2\n2 b\0 2 2 1\n"s);
    EXPECT_EQ(ParseMapTextBuffer(), map_text_result::kNulByte);
    EXPECT_EQ(MapTextResultMessage(map_text_result::kNulByte), "A NUL byte on line 5");

    // The next text parsed without one is read as ever.
    g_mapTextBuffer = kTwoContinents;
    EXPECT_EQ(ParseMapTextBuffer(), map_text_result::kAccepted);
    // A clean parse resets the recorded NUL line to 0.
    EXPECT_EQ(g_mapTextNulLine, 0);
}

TEST(ParseMapText, ClearsThePreviousMapButNotCodesAndLabels) {
    ASSERT_EQ(ParseLines(kTwoContinents), 0);
    // Entries in the route table's first and last rows and both counts are set, so the next parse
    // can be seen to clear them.
    g_routeTable[1][1] = 4;
    g_routeTable[g_routeTableCapacity][16] = 9;
    g_routeCount = 3;
    g_mapAuxCount = 2;
    ASSERT_EQ(ParseLines({"[continents]", "1 Only 1 2", "1 Other 3", "[territories]", "1 a 0 0 2",
                          "2 b 0 0 3", "3 c 0 0 1"}),
              0);
    EXPECT_EQ(g_continentNames[2], "Other");
    EXPECT_EQ(g_continents[1][3], 0);
    EXPECT_EQ(g_neighbours[4], NeighbourList{});
    EXPECT_EQ(g_neighbours[5], NeighbourList{});
    // Territory 5's code and label survive from the previous map even though the new one has only
    // 3 territories.
    EXPECT_EQ(g_territoryCodes[5], "eee");
    EXPECT_EQ(g_labelPositions[5].y, 51);
    EXPECT_EQ(g_routeTable[1][1], 0);
    EXPECT_EQ(g_routeTable[g_routeTableCapacity][16], 0);
    EXPECT_EQ(g_routeCount, 0);
    EXPECT_EQ(g_mapAuxCount, 0);
}

TEST(FindContinentOfTerritory, FirstContinentListingTheTerritory) {
    g_continentCount = 3;
    g_continents[1] = ContinentRecord{0, 7, 9};  // count 0: only slot [1] is looked at
    g_continents[2] = ContinentRecord{0, 5, 7};
    g_continents[2][kContinentMemberCount] = 2;
    g_continents[3] = ContinentRecord{0, 9};
    g_continents[3][kContinentMemberCount] = 1;
    // Continent 1's count is 0, yet 7 in its slot 1 is found. The 9 in its slot 2 is not, so 9
    // falls to continent 3, and 8 is in none and gives 0.
    EXPECT_EQ(ContinentOfTerritory(7), 1);
    EXPECT_EQ(ContinentOfTerritory(5), 2);
    EXPECT_EQ(ContinentOfTerritory(9), 3);
    EXPECT_EQ(ContinentOfTerritory(8), 0);
    g_continentCount = 2;
    EXPECT_EQ(ContinentOfTerritory(9), 0) << "continents beyond the count are not looked at";
}

}  // namespace
