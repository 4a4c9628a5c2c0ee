// The map and campaign loaders on real files in a temporary folder, read as the
// loaders read them.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/model/campaign_file.h"
#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "core/model/session_state.h"
#include "maps/campaign_loader.h"
#include "platform/headless/test_platform.h"
#include "view/child_view.h"

namespace {

class LoaderFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in the buffer itself, so pattern holds the created folder's
        // real name afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marovek-core-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The view is built on the fixture's platform, and the user folder is pointed at the
        // temporary folder.
        view_ = std::make_unique<CChildView>(platform_.platform);
        g_userFilesFolder = folder_.string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& content) {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }
    // Empties the buffer and fills it from a file through the platform, as the loaders do.
    bool Load(const std::string& name) {
        // The buffer is cleared first, so a failed read leaves it empty rather than holding the
        // previous file. Reads are capped at 1 << 20 bytes.
        g_mapTextBuffer.clear();
        const auto bytes = platform_.files.Read((folder_ / name).string(), 1 << 20);
        if (!bytes) return false;
        AppendMapTextLines(std::string(bytes->begin(), bytes->end()));
        return true;
    }

    headless::TestPlatform platform_;
    std::unique_ptr<CChildView> view_;
    std::filesystem::path folder_;
};

TEST_F(LoaderFilesTest, MapFileWithWindowsLineEnds) {
    // The map uses CRLF endings and has a blank line between continents, and it must still parse
    // with result 0.
    Write("Isles.txt",
          "[map]\r\nIsles\r\n[player names]\r\n400 12\r\n[smilies and codes]\r\nY\r\n"
          "[continents]\r\n2 North 1 2\r\n\r\n1 South 3\r\n[territories]\r\n"
          "1 NOR 100 50 2 3\r\n2 NEA 150 60 1\r\n3 SOU 120 200 1\r\n");
    ASSERT_TRUE(Load("Isles.txt"));
    std::int32_t result = -1;
    ParseMapText(&result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_mapName, "Isles         ");
    EXPECT_EQ(g_playerPanelX, 400);
    EXPECT_EQ(g_playerPanelY, 12);
    EXPECT_TRUE(g_customMapHasSmilies);
    EXPECT_EQ(g_territoryCodes[3], "SOU");
    // Territory 1 neighbours 3 in the other continent, while 2 neighbours only 1. North's border
    // list therefore holds 1 and ends with 0 in slot 2, and South's holds 3.
    EXPECT_EQ(g_continentBorders[1][1], 1);
    EXPECT_EQ(g_continentBorders[1][2], 0);
    EXPECT_EQ(g_continentBorders[2][1], 3);

    std::int32_t continent = -1;
    FindContinentOfTerritory(2, &continent);
    EXPECT_EQ(continent, 1);
    // Territory 4 is not on this map, so the continent found is 0.
    FindContinentOfTerritory(4, &continent);
    EXPECT_EQ(continent, 0);
}

TEST_F(LoaderFilesTest, CampaignFileWalksItsMapFiles) {
    Write("Tour.cmpgn", "[campaign]\nGrand Tour\n[maps]\nFirst\nSecond\n");
    Write("Second.txt", "[map]\nSecond\n");
    ASSERT_TRUE(Load("Tour.cmpgn"));
    std::int32_t result = -1;
    ParseCampaignFile(&result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(g_campaignName, "Grand         ");

    g_campaignNumber = 6;
    g_campaignStep = 1;
    g_isCampaignFinished = false;
    // From step 1 the next map is Second, found as Second.txt in the user folder. A second advance
    // passes the last map and marks the campaign finished.
    maps::AdvanceCampaign();
    EXPECT_EQ(g_mapName, "Second        ");
    EXPECT_TRUE(std::filesystem::exists(g_mapFilePath)) << g_mapFilePath;
    EXPECT_FALSE(g_isCampaignFinished);
    maps::AdvanceCampaign();
    EXPECT_TRUE(g_isCampaignFinished);

    // The missing file leaves the buffer empty, and parsing the empty buffer gives result 1.
    EXPECT_FALSE(Load("Missing.cmpgn"));
    ParseCampaignFile(&result);
    EXPECT_EQ(result, 1) << "an empty buffer is refused";
}

}  // namespace
