// The campaign loader on real files: the chosen campaign file and its first map, refused files
// that change nothing, Cancel, and an opened game's campaign.
#include <filesystem>

#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "loader_fixture.h"

namespace {

// Of the campaign name, only the first word is kept, padded to 14 characters as "Grand         ".
// The two map names are padded the same way.
constexpr char kTour[] = "[campaign]\nGrand Tour\n[maps]\nIsles\nDunes\n";

class CampaignLoaderTest : public LoaderTest {
  protected:
    void SetUp() override {
        LoaderTest::SetUp();
        // Both maps, each with its picture, go in the user folder, where the loader looks for
        // campaign maps.
        WriteMap(user_, "Isles", kIslesText);
        WriteMap(user_, "Dunes", kDunesText);
        // Campaign number 6 lies past the built-in campaigns, which stop at 5 in the catalogue.
        g_campaignNumber = 6;
        g_campaignStep = 1;
    }
    // A campaign as a previous load left it.
    static void SetEarlierCampaign() {
        // These values differ from anything a load writes, so ExpectEarlierCampaign catches even a
        // partial overwrite.
        g_campaignName = "Earlier       ";
        g_campaignMaps.fill("  ");
        g_campaignMaps[1] = "Old           ";
        g_campaignLength = 3;
        g_mapName = "Old           ";
        g_mapFilePath = "/earlier/Old.txt";
        g_campaignFilePath = "/earlier/Earlier.cmpgn";
    }
    static void ExpectEarlierCampaign() {
        EXPECT_EQ(g_campaignName, "Earlier       ");
        EXPECT_EQ(g_campaignMaps[1], "Old           ");
        EXPECT_EQ(g_campaignMaps[2], "  ");
        EXPECT_EQ(g_campaignLength, 3);
        EXPECT_EQ(g_mapName, "Old           ");
        EXPECT_EQ(g_mapFilePath, "/earlier/Old.txt");
        EXPECT_EQ(g_campaignFilePath, "/earlier/Earlier.cmpgn");
        EXPECT_FALSE(g_isMapFileLoaded);
    }
};

TEST_F(CampaignLoaderTest, LoadsItsListAndThenItsFirstMap) {
    const std::string tour = Write(elsewhere_, "Tour.cmpgn", kTour);
    dialogs_.ScriptOpen(tour);
    ASSERT_TRUE(LoadCampaign(Context()));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(dialogs_.Calls().size(), 1u);
    EXPECT_EQ(dialogs_.Calls()[0], (headless::FileDialogCall{"Campaign Files (*.cmpgn)|*.cmpgn||",
                                                             (user_ / "*.cmpgn").string(), true}));
    EXPECT_EQ(g_campaignName, "Grand         ");
    EXPECT_EQ(g_campaignLength, 2);
    EXPECT_EQ(g_campaignMaps[2], "Dunes         ");
    EXPECT_EQ(g_campaignFilePath, tour);
    EXPECT_EQ(g_mapFilePath, (user_ / "Isles.txt").string());
    EXPECT_TRUE(g_isMapFileLoaded);

    // The map loader takes the campaign's map without a dialog of its own.
    ASSERT_TRUE(LoadMapFile(Context()));
    // The dialog count stays at 1, which shows the map loader took g_mapFilePath from the
    // campaign.
    EXPECT_EQ(dialogs_.Calls().size(), 1u);
    EXPECT_EQ(g_mapName, "Isles         ");
    EXPECT_EQ(g_territoryCount, 3);
    EXPECT_TRUE(g_isMapCustom);
    EXPECT_TRUE(g_isMapFileLoaded);
}

TEST_F(CampaignLoaderTest, FaultyFilesAreRefusedAndChangeNothing) {
    std::string many = "[campaign]\nLong\n[maps]\n";
    // The 21 lines are one more than the limit named in the message.
    for (int k = 1; k <= 21; ++k) many += "Isles\n";
    struct Case {
        const char* name;
        std::optional<std::string> content;  // none: no such file
        std::string message;
    };
    const std::string path = (elsewhere_ / "Faulty.cmpgn").string();
    const std::vector<Case> cases{
        {"missing", std::nullopt, "Not Found"},
        {"empty", "", "[maps]"},
        {"one map", "[campaign]\nShort\n[maps]\nIsles\n", "[maps]"},
        {"no maps section", "[campaign]\nNone\nIsles\nDunes\n", "[maps]"},
        {"21 maps", many, "[maps]: more than 20 maps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetEarlierCampaign();
        // Clearing the boxes and removing any leftover file make each case stand alone. This way
        // the "missing" case really has no file.
        platform_.window.messageBoxes.clear();
        std::filesystem::remove(path);
        if (c.content) Write(elsewhere_, "Faulty.cmpgn", *c.content);
        dialogs_.ScriptOpen(path);
        // Each refusal shows exactly one error box, with the reason followed by the path. It also
        // leaves every earlier campaign value untouched.
        EXPECT_FALSE(LoadCampaign(Context()));
        // The last line names the file.
        EXPECT_EQ(Messages(), std::vector{MapFileError(c.message + "\n" + path)});
        ExpectEarlierCampaign();
    }
}

TEST_F(CampaignLoaderTest, CancelChangesNothing) {
    SetEarlierCampaign();
    // A null path scripts Cancel: the load fails silently, with no message box.
    dialogs_.ScriptOpen(std::nullopt);
    EXPECT_FALSE(LoadCampaign(Context()));
    EXPECT_TRUE(Messages().empty());
    ExpectEarlierCampaign();
}

TEST_F(CampaignLoaderTest, OpenedGameNamesItsCampaignFileAndStep) {
    const std::string tour = Write(elsewhere_, "Tour.cmpgn", kTour);
    g_hideCreatingMapsNotice = false;
    // In a just-opened game, g_mapFilePath already holds the campaign file, so no dialog opens. No
    // notice appears even though it is not hidden, and step 2 selects Dunes.
    g_isJustOpened = 'j';
    g_mapFilePath = tour;
    g_campaignStep = 2;
    ASSERT_TRUE(LoadCampaign(Context()));
    EXPECT_TRUE(dialogs_.Calls().empty());
    EXPECT_EQ(steps_.notices, 0);
    EXPECT_EQ(g_campaignFilePath, tour);
    EXPECT_EQ(g_mapFilePath, (user_ / "Dunes.txt").string());

    // A step the file no longer has cannot be played.
    g_mapFilePath = tour;
    // Step 3 is past the two maps, so the load is refused with the "[maps]" message.
    g_campaignStep = 3;
    EXPECT_FALSE(LoadCampaign(Context()));
    EXPECT_EQ(Messages(), std::vector{MapFileError("[maps]\n" + tour)});
    EXPECT_FALSE(g_isMapFileLoaded);
}

}  // namespace
