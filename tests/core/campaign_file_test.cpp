// Campaign files: the reader's rules and refusals, and a campaign's progress along its maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/campaign_file.h"
#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "core/model/session_state.h"
#include "maps/campaign_loader.h"

namespace {

// Loads the lines into the shared g_mapTextBuffer and runs the campaign reader over it, returning
// its result code, 0 when accepted. Each call replaces the buffer, so each test reads only its own
// text.
std::int32_t ParseCampaign(const std::vector<std::string>& lines) {
    g_mapTextBuffer = lines;
    return ParseCampaignBuffer();
}

// Names are stored from slot 1, padded with spaces to 14 characters. Slots left unfilled, slot 0
// included, hold two spaces. The map name is left as the last map listed, here South.
TEST(CampaignFile, AcceptsTwoOrMoreMaps) {
    ASSERT_EQ(ParseCampaign({"[campaign]", "Islands", "[maps]", "North", "South"}), 0);
    EXPECT_EQ(g_campaignName, "Islands       ");
    EXPECT_EQ(g_campaignLength, 2);
    EXPECT_EQ(g_campaignMaps[1], "North         ");
    EXPECT_EQ(g_campaignMaps[2], "South         ");
    EXPECT_EQ(g_campaignMaps[0], "  ");
    EXPECT_EQ(g_campaignMaps[3], "  ");
    EXPECT_EQ(g_campaignMaps[20], "  ");
    EXPECT_EQ(g_mapName, "South         ");
}

TEST(CampaignFile, MapLines) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> maps;
        std::string campaignName;
    };
    // An empty map line is stored unpadded as noname, and a 16-character name keeps 13 characters
    // plus one space. After [maps], a line starting with [campaign] is both a map (its first word)
    // and a new header, so the next line, Late, becomes the name. Text after [maps] still opens
    // the list, and lines before any header are skipped. Without a [campaign] section the name is
    // left as it was.
    const std::vector<Case> cases{
        {"an empty line is a map named noname",
         {"[campaign]", "", "[maps]", "A", "", "Averylongmapname"},
         {"A             ", "noname", "Averylongmapn "},
         "noname"},
        {"a [campaign] header after the list is a map too",
         {"[maps]", "A", "B", "[campaign] again", "Late"},
         {"A             ", "B             ", "[campaign]    "},
         "Late          "},
        {"a header with text behind it; lines before it ignored",
         {"Stray", "[maps] of the north", "A", "B"},
         {"A             ", "B             "},
         "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before each case so the third case can show the name left untouched.
        g_campaignName = "kept";
        ASSERT_EQ(ParseCampaign(c.lines), 0);
        ASSERT_EQ(g_campaignLength, static_cast<std::int32_t>(c.maps.size()));
        for (std::size_t i = 0; i < c.maps.size(); ++i) EXPECT_EQ(g_campaignMaps[i + 1], c.maps[i]);
        EXPECT_EQ(g_campaignName, c.campaignName);
    }
}

TEST(CampaignFile, RefusalsChangeNothing) {
    std::vector<std::string> twentyOne{"[maps]"};
    for (int k = 1; k <= 21; ++k) twentyOne.push_back("Map" + std::to_string(k));
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::int32_t expected;
    };
    // Code 1 covers an empty file, fewer than two maps, or no [maps] section. Code 2 is for more
    // than 20 maps. Code 3 is for a map name holding a slash or two dots in a row.
    const std::vector<Case> cases{
        {"empty file", {}, 1},
        {"one map", {"[campaign]", "Solo", "[maps]", "Only"}, 1},
        {"no maps section", {"[campaign]", "Solo", "A", "B"}, 1},
        {"21 maps", twentyOne, 2},
        {"map name climbing out of the folder", {"[maps]", "A", "../../x"}, 3},
        {"map name with a folder", {"[maps]", "/etc/passwd", "B"}, 3},
        {"map name with two dots inside", {"[maps]", "A", "a..b"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Known values are written first; after each refusal they must read back unchanged, so a
        // refused file stores nothing.
        g_campaignName = "Old           ";
        g_campaignLength = 3;
        g_campaignMaps[1] = "First         ";
        g_mapName = "Current       ";
        EXPECT_EQ(ParseCampaign(c.lines), c.expected);
        EXPECT_FALSE(CampaignResultMessage(c.expected).empty());
        EXPECT_EQ(g_campaignName, "Old           ");
        EXPECT_EQ(g_campaignLength, 3);
        EXPECT_EQ(g_campaignMaps[1], "First         ");
        EXPECT_EQ(g_mapName, "Current       ");
    }
    // Codes 1 and 3 share the message naming the [maps] section.
    EXPECT_EQ(CampaignResultMessage(1), "[maps]");
    EXPECT_EQ(CampaignResultMessage(3), "[maps]");

    // Without Map21 the list holds 20 maps, the most accepted, and fills slot 20.
    twentyOne.pop_back();
    ASSERT_EQ(ParseCampaign(twentyOne), 0);
    EXPECT_EQ(g_campaignLength, 20);
    EXPECT_EQ(g_campaignMaps[20], "Map20         ");
}

// The map a host names becomes a path as well: a name that is not plain names no file.
TEST(CampaignFile, MapFilePathsStayInTheUserFilesFolder) {
    g_userFilesFolder = "/home/u/Marovek";
    // The padding is dropped before .txt is added, and a single dot inside a name is kept; a slash
    // or .. gives an empty path.
    EXPECT_EQ(CampaignMapFilePath("North.v2      "), "/home/u/Marovek/North.v2.txt");
    EXPECT_EQ(CampaignMapFilePath("../x          "), "");
    EXPECT_EQ(CampaignMapFilePath("a/b"), "");
    EXPECT_EQ(CampaignMapFilePath(".."), "");
}

TEST(AdvanceCampaign, BuiltInChainsMoveOneMapAndFinishOnTheLast) {
    struct Chain {
        std::int32_t campaign;
        std::vector<bool*> maps;
    };
    const std::vector<Chain> chains{
        {1, {&g_isMapWorld, &g_isMapRealWorld}},
        {2, {&g_isMapAustralia, &g_isMapChina, &g_isMapJapanKorea}},
        {3, {&g_isMapEurope, &g_isMapGreatBritain, &g_isMapScandinavia, &g_isMapNorthAmerica}},
        {4, {&g_isMapThreeNationsA, &g_isMapThreeNationsB}},
        {5, {&g_isMapLinesII, &g_isMapSwamp, &g_isMapWorms}},
    };
    // Campaigns 1 to 5 walk fixed chains of map flags. Each advance raises the step by one and
    // leaves only the next map's flag set. An advance at the last step marks the campaign finished
    // and changes neither step nor flags.
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.campaign);
        const auto length = static_cast<std::int32_t>(chain.maps.size());
        // All flags are cleared first so the chain's first map is the only one set.
        ClearMapFlags();
        *chain.maps.front() = true;
        g_campaignNumber = chain.campaign;
        g_campaignLength = length;
        g_campaignStep = 1;
        g_isCampaignFinished = false;
        for (std::int32_t step = 2; step <= length; ++step) {
            maps::AdvanceCampaign();
            EXPECT_EQ(g_campaignStep, step);
            EXPECT_FALSE(g_isCampaignFinished);
            for (std::int32_t m = 1; m <= length; ++m)
                EXPECT_EQ(*chain.maps[static_cast<std::size_t>(m - 1)], m == step);
        }
        maps::AdvanceCampaign();
        EXPECT_TRUE(g_isCampaignFinished);
        EXPECT_EQ(g_campaignStep, length);
        EXPECT_TRUE(*chain.maps.back()) << "winning the last map changes no flag";
        for (std::size_t m = 0; m + 1 < chain.maps.size(); ++m) EXPECT_FALSE(*chain.maps[m]);
    }
}

TEST(AdvanceCampaign, CampaignFileNamesTheNextMapFile) {
    ASSERT_EQ(ParseCampaign({"[maps]", "Alpha", "Beta  map", "Gamma"}), 0);
    g_userFilesFolder = "/home/someone/Marovek";
    // Campaign 6 takes its maps from the parsed file. The line Beta  map yields the map Beta, its
    // first word. The path is the user files folder plus that name and .txt.
    g_campaignNumber = 6;
    g_campaignStep = 1;
    g_isCampaignFinished = false;
    ClearMapFlags();
    // The custom-map flag is set and must survive every advance, the finishing one included.
    g_isMapCustom = true;

    maps::AdvanceCampaign();
    EXPECT_EQ(g_campaignStep, 2);
    EXPECT_EQ(g_mapName, "Beta          ");
    EXPECT_EQ(g_mapFilePath, "/home/someone/Marovek/Beta.txt");
    EXPECT_FALSE(g_isCampaignFinished);

    maps::AdvanceCampaign();
    // Step 3 is Gamma, the last map; the second call here finds no map after it, sets finished,
    // and leaves step and path on Gamma.
    maps::AdvanceCampaign();
    EXPECT_EQ(g_campaignStep, 3) << "after the last map the step stays";
    EXPECT_TRUE(g_isCampaignFinished);
    EXPECT_EQ(g_mapFilePath, "/home/someone/Marovek/Gamma.txt");
    EXPECT_TRUE(g_isMapCustom);
}

TEST(AdvanceCampaign, StepOutsideTheCampaignFileEndsIt) {
    // A damaged saved game may restore any step and length.
    g_campaignNumber = 6;
    // Step 25 lies past the 20 slots a campaign file fills; advancing from it ends the campaign
    // without writing a new map path.
    g_campaignLength = 40;
    g_campaignStep = 25;
    g_mapFilePath = "/kept.txt";
    maps::AdvanceCampaign();
    EXPECT_TRUE(g_isCampaignFinished);
    EXPECT_EQ(g_mapFilePath, "/kept.txt");
}

}  // namespace
