// The game view's construction and destruction as the program starts and ends.
#include <array>
#include <filesystem>
#include <fstream>

#include "core/model/board_picture.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "net/messages.h"
#include "newgame_fixture.h"
#include "platform/raster/bmp.h"
#include "render/painting.h"
#include "render/pictures.h"
#include "setup/setup_state.h"
#include "shell/frame_layout.h"
#include "shell/settings.h"

namespace newgame_test {
namespace {

using ViewConstruction = NewGameFixture;

TEST_F(ViewConstruction, StartsWithWorldPresetQueuesAndItsFiles) {
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_EQ(g_territoryCount, 42);
    EXPECT_NE(g_neighbours[1][1], 0);  // World's whole set-up ran
    EXPECT_EQ(g_eventQueue.size(), 501u);
    EXPECT_EQ(g_messageQueue.size(), 201u);
    EXPECT_EQ(g_messageQueue[200].text.size(), 100u);
    EXPECT_EQ(g_messageQueue[200].text.substr(0, 12), "012345678901");
    EXPECT_TRUE(AreQueuesEmpty());
    EXPECT_EQ(g_networkPort, 5466);
    EXPECT_EQ(g_publishedGameSlot, 99);
    EXPECT_EQ(g_publishedHostText, " ");
    EXPECT_EQ(g_playerNames[1], " ");
    EXPECT_FALSE(g_canNewGame);
    EXPECT_TRUE(g_canSetSlowSpeed);
    EXPECT_EQ(g_missionProgress, 1);
    EXPECT_EQ(g_freshMapMarker, "0");
    EXPECT_TRUE(g_isUserMapLoad);
    // The expected resume time is the fixture clock's current reading, so nothing between building
    // the view and this check may advance that clock.
    EXPECT_EQ(g_playResumeTime, platform_->clock.Now());
    // These paths come from the constructed view, so the settings file, the scores file and the
    // data folder must all exist on disk before any test touches them.
    EXPECT_TRUE(std::filesystem::exists(g_settingsFilePath));
    EXPECT_TRUE(std::filesystem::exists(g_scoresFilePath));
    EXPECT_TRUE(std::filesystem::is_directory(g_appDataFolder));
}

// Each case gives the screen's width and height, the size a previous run saved (or 0), and the
// size expected after construction.
TEST_F(ViewConstruction, ScreenSizeByTheScreenAndClampedFromTheFile) {
    struct Case {
        int width;
        int height;
        int stored;  // 0: a first start
        int size;
    };
    // A first start picks the size from the screen alone (1024x768 gives 2, 1280x1024 gives 3,
    // 800x600 gives 1). A saved size is clamped to what the screen allows: 3 on 1280x800 becomes
    // 2, 3 on 1280x1024 stays 3, and 2 on 800x600 becomes 1.
    const Case cases[] = {{1024, 768, 0, 2}, {1280, 1024, 0, 3}, {800, 600, 0, 1},
                          {1280, 800, 3, 2}, {1280, 1024, 3, 3}, {800, 600, 2, 1}};
    for (const Case& c : cases) {
        // Dropping the view and wiping the home folder gives every case a start with no settings
        // file.
        view_.reset();
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        // For a stored size, a first view on the same screen has its size overwritten and saved.
        // The second Make below then reads that saved value back through construction.
        if (c.stored != 0) {
            Make({.width = c.width, .height = c.height});
            g_screenSize = c.stored;
            shell::SaveSettings(View().Platform());
        }
        Make({.width = c.width, .height = c.height});
        EXPECT_EQ(g_screenSize, c.size) << c.width << "x" << c.height << " " << c.stored;
    }
}

// Nothing is read at start-up; the first paint reads the background picture of the screen size
// in use, and no other size's.
TEST_F(ViewConstruction, BackgroundPicturesAreReadWhenFirstDrawnAtTheSizeInUse) {
    const std::filesystem::path bitmaps = std::filesystem::path(home_) / "res/bitmaps";
    std::filesystem::create_directories(bitmaps);
    struct Case {
        int background;
        std::array<int, 3> pictures;  // small, medium, large
        bool drawn;
    };
    // Backgrounds 0, 4 and 5 each name their own small, medium and large picture ids. Background 1
    // is given background 0's ids and must read none of them when painted.
    for (const Case& c : {Case{0, {341, 339, 338}, true}, Case{4, {215, 214, 274}, true},
                          Case{5, {365, 366, 367}, true}, Case{1, {341, 339, 338}, false}}) {
        // Clearing the picture cache keeps pictures read in an earlier case from counting as read
        // in this one.
        render::ForgetProgramPictures();
        for (int id : c.pictures) {
            // Each picture is a 4x4 bitmap written under its id, so it only has to be readable,
            // not meaningful.
            const auto bytes = raster::WriteBmp(raster::Surface(4, 4, 0x123456));
            std::ofstream(bitmaps / (std::to_string(id) + ".bmp"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<long>(bytes.size()));
        }
        // The background is saved before Make, so the new view takes it from the settings file
        // rather than from the global.
        g_oceansBackground = c.background;
        shell::SaveSettings(View().Platform());
        Make({});
        // Maps the screen size to an index into pictures: size 3 gives 2 (large), size 2 gives 1
        // (medium), and anything else gives 0 (small).
        const int inUse = g_screenSize == 3 ? 2 : g_screenSize == 2 ? 1 : 0;
        render::PaintBoard(View().Platform());
        // Gone from the disk: only what was read by now is still there.
        for (int id : c.pictures) std::filesystem::remove(bitmaps / (std::to_string(id) + ".bmp"));
        // After the files are removed, a picture can only be obtained if the paint already read
        // it. So exactly the in-use size of a drawn background may be non-null.
        for (int size = 0; size < 3; ++size)
            EXPECT_EQ(render::ProgramPicture(platform_->files, c.pictures[size]) != nullptr,
                      c.drawn && size == inUse)
                << "background " << c.background << ", size " << size;
    }
}

class ViewDestruction : public NewGameFixture {
  protected:
    // `count` joined machines on the view's sockets 1..count.
    void Connect(int count) {
        // The joined machines take the view's sockets 1..count. The client count is set to match,
        // but tests may lower it afterwards.
        joined_.Connect(platform_->sockets, View(), count);
        g_connectedClients = count;
    }
    std::vector<std::string> SentCodes() const { return joined_.SentCodes(platform_->sockets); }
    // The view is destroyed while the joined machines are still connected, so its goodbye messages
    // can reach them; only then are they closed.
    void TearDown() override {
        view_.reset();
        joined_.Close();
        NewGameFixture::TearDown();
    }

    test_support::JoinedMachines joined_;
};

// Four machines are connected but the client count is lowered to 3. Code 1019 reaches sockets 1 to
// 3 only, so the count, not the number of open sockets, decides who hears the host leave.
TEST_F(ViewDestruction, AHostLeavingTellsEachJoinedMachine) {
    Connect(4);
    g_networkSeat = 1;
    g_connectedClients = 3;
    g_exitReason = 1;
    view_.reset();
    EXPECT_EQ(SentCodes(), (std::vector<std::string>{"1019@1", "1019@2", "1019@3"}));
}

// Seat 2 with exit reason 2 sends code 1020 to socket 1 alone.
TEST_F(ViewDestruction, AJoinedMachineLeavingTellsItsHost) {
    Connect(1);
    g_networkSeat = 2;
    g_exitReason = 2;
    view_.reset();
    EXPECT_EQ(SentCodes(), (std::vector<std::string>{"1020@1"}));
}

// Exit reason 0 sends nothing, even from a joined seat with a live connection.
TEST_F(ViewDestruction, APlainQuitSendsNothing) {
    Connect(1);
    g_networkSeat = 2;
    g_exitReason = 0;
    view_.reset();
    EXPECT_TRUE(SentCodes().empty());
}

// Only its game-list entry is closed: no socket hears a quit message, and the chat window goes.
TEST_F(ViewDestruction, AnInternetHostAloneSendsNothing) {
    // Exit reason 3 with a published slot is the Internet host's case. It sends no socket message
    // yet still hides the chat window.
    Connect(1);
    g_networkSeat = 1;
    g_exitReason = 3;
    g_publishedGameSlot = 2;
    g_publishedHostText = "host text";
    g_isChatWindowShown = true;
    view_.reset();
    EXPECT_TRUE(SentCodes().empty());
    EXPECT_FALSE(g_isChatWindowShown);
}

}  // namespace
}  // namespace newgame_test
