// Tests of the map operations reached through the game view and the catalogue's members.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "maps/map_catalogue.h"
#include "maps/map_texts.h"
#include "platform/headless/test_platform.h"
#include "view/child_view.h"

namespace {

// Each test gets its own home directory under the temp directory, named from the run's random seed
// and the test's name. The headless platform's HOME points there, and the view is built on that
// platform.
class MapView : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = std::filesystem::temp_directory_path() /
                ("maps_view_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(home_);
        platform_ = std::make_unique<headless::TestPlatform>(
            std::map<std::string, std::string>{{"HOME", home_.string()}});
        view_ = std::make_unique<CChildView>(platform_->platform);
    }
    void TearDown() override {
        // The view was built on the platform's object, so it is released before the platform that
        // holds it. The directory goes last.
        view_.reset();
        platform_.reset();
        std::filesystem::remove_all(home_);
    }

    std::filesystem::path home_;
    std::unique_ptr<headless::TestPlatform> platform_;
    std::unique_ptr<CChildView> view_;
};

TEST_F(MapView, CatalogueSetupOfWorldBuildsTheBoardAndNamesItsContinents) {
    ClearMapFlags();
    g_isMapWorld = true;
    // The map is looked up by the address of the flag just set, after every other map flag was
    // cleared.
    const BuiltinMap& world = *BuiltinMapByFlag(&g_isMapWorld);
    // The size is set before `setup()`, whose results are then read at index 36 of the territory
    // tables.
    maps::SetBuiltinMapSize();
    EXPECT_TRUE(world.setup());
    EXPECT_EQ(g_territoryCodes[36], "kam");
    // Set-up gives each territory its continent's number as owner, so Kamchatka's 5 is Asia's
    // index.
    EXPECT_EQ(g_territories[36].owner, 5);
    // Set-up leaves the names empty. Only `SetContinentNames` fills them, padded with blanks to
    // eight characters.
    EXPECT_EQ(g_continentNames[5], "");
    maps::SetContinentNames();
    EXPECT_EQ(g_continentNames[5], "Asia    ");
}

TEST_F(MapView, EveryAppendOperationAppendsItsOwnText) {
    for (const BuiltinMapText& text : BuiltinMapTexts()) {
        // Cleared on each round so that each text is judged only by what its own append wrote.
        g_mapTextBuffer.clear();
        const bool appended = text.append();
        // An append succeeds exactly when the text is complete. A refused append must leave the
        // buffer untouched.
        EXPECT_EQ(appended, IsMapTextComplete(text)) << text.name;
        if (!appended) {
            EXPECT_TRUE(g_mapTextBuffer.empty()) << text.name;
            continue;
        }
        ASSERT_GE(g_mapTextBuffer.size(), 2u);
        // Entry 1 of the buffer holds the text's name.
        EXPECT_EQ(g_mapTextBuffer[1], text.name);
        // Starts at -1, so a parse that never writes the result fails the check.
        std::int32_t result = -1;
        ParseMapText(&result);
        EXPECT_EQ(result, 0) << text.name;
    }
}

}  // namespace
