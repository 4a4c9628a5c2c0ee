// The map loader on real files: the chosen file, refusals that keep the current map, the
// picture, test loads, the screen checks, the notice, high-score texts and the view's commands.
#include <filesystem>
#include <memory>

#include "core/model/board_picture.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "loader_fixture.h"
#include "maps/map_loader.h"
#include "platform/raster/bmp.h"
#include "render/painting.h"
#include "view/child_view.h"

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// The tables say Isles is the current map.
void ExpectIslesCurrent() {
    EXPECT_EQ(g_mapName, "Isles         ");
    EXPECT_EQ(g_territoryCount, 3);
    EXPECT_EQ(g_continentCount, 2);
    EXPECT_EQ(g_neighbours[1], (NeighbourList{0, 2, 3}));
    EXPECT_EQ(g_neighbours[4], NeighbourList{});
    EXPECT_EQ(g_continentNames[2], "South");
    EXPECT_EQ(g_playerPanelX, 400);
    EXPECT_TRUE(g_isMapCustom);
}

// The file is written outside the user's folder. The test checks that a load from there still
// succeeds and takes its paths from where the file was chosen.
TEST_F(LoaderTest, ChosenFileLoadsWhereverItIs) {
    const std::string path = WriteMap(elsewhere_, "Isles", kIslesText);
    // The working folder is recorded so that the check below can prove the load leaves the current
    // directory where it was.
    const auto workingFolder = std::filesystem::current_path();
    // A built-in map flag is set first so that the test can prove a successful map-file load
    // clears it.
    g_isMapEurope = true;

    ASSERT_TRUE(LoadChosen(path));
    EXPECT_TRUE(Messages().empty());
    ExpectIslesCurrent();
    EXPECT_FALSE(g_isMapEurope);
    EXPECT_EQ(g_mapFilePath, path);
    // The picture path is the text's path with its extension swapped for .bmp, in the same folder
    // as the text.
    EXPECT_EQ(g_mapBitmapPath, (elsewhere_ / "Isles.bmp").string());
    EXPECT_TRUE(g_isMapFileLoaded);
    EXPECT_FALSE(g_isTestMapPending);
    // A successful chosen load runs the map set-up once and one redraw, and both counters start
    // from zero in the fixture.
    EXPECT_EQ(steps_.setups, 1);
    EXPECT_EQ(steps_.redraws, 1);
    EXPECT_EQ(std::filesystem::current_path(), workingFolder);
    // Exactly one open dialog is shown, and its filter offers only .txt files.
    ASSERT_EQ(dialogs_.Calls().size(), 1u);
    EXPECT_EQ(dialogs_.Calls()[0].filter, "Map Files (*.txt)|*.txt||");
}

TEST_F(LoaderTest, SecondMapFileIsSetUpAgain) {
    ASSERT_TRUE(LoadChosen(WriteMap(user_, "Isles", kIslesText)));
    const std::string dunes = WriteMap(elsewhere_, "Dunes", kDunesText);
    ASSERT_TRUE(LoadChosen(dunes));
    // The second dialog starts at the file loaded first, so the path of the last loaded map seeds
    // the next choice.
    EXPECT_EQ(dialogs_.Calls()[1].initialPath, (user_ / "Isles.txt").string());
    EXPECT_EQ(g_mapName, "Dunes         ");
    EXPECT_EQ(g_territoryCount, 4);
    // Dunes' territory 3 reads its own neighbour row, so the second load rebuilt the tables rather
    // than keeping Isles' rows.
    EXPECT_EQ(g_neighbours[3], (NeighbourList{0, 1, 4}));
    EXPECT_TRUE(g_wasMapSelected);
    // Each accepted map file runs the set-up again, even though a map file was already current.
    EXPECT_EQ(steps_.setups, 2);
    EXPECT_EQ(steps_.redraws, 2);
}

TEST_F(LoaderTest, CancelChangesNothing) {
    const std::string isles = WriteMap(user_, "Isles", kIslesText);
    ASSERT_TRUE(LoadChosen(isles));
    // A scripted empty answer makes the open dialog return no path, as a cancelled dialog would.
    dialogs_.ScriptOpen(std::nullopt);
    EXPECT_FALSE(LoadMapFile(Context()));
    EXPECT_TRUE(Messages().empty());
    ExpectIslesCurrent();
    EXPECT_EQ(g_mapFilePath, isles);
    // The count is still the one from the first load, so a cancel runs no set-up.
    EXPECT_EQ(steps_.setups, 1);
    EXPECT_TRUE(g_isMapFileLoaded) << "the map file stays current";
}

// Each faulty load is refused with its message, whose last line names the file, and leaves Isles
// current, paths included.
TEST_F(LoaderTest, FaultyMapsKeepTheCurrentMap) {
    // One faulty load each: the trace label, the text to write, whether a picture is written
    // beside it, and the one message the load must show.
    struct Case {
        const char* name;
        std::string text;
        bool picture;
        headless::MessageBoxCall message;
    };
    // Every case writes to the same Faulty.txt and Faulty.bmp. This is why both files are removed
    // at the start of each pass.
    const std::string path = (elsewhere_ / "Faulty.txt").string();
    const std::string picture = (elsewhere_ / "Faulty.bmp").string();
    // Builds the expected error from the reason, a newline and the full path. For example, the
    // reason "Not Found" gives "Not Found\n<elsewhere>/Faulty.txt".
    const auto mapError = [&](const std::string& reason) {
        return MapFileError(reason + "\n" + path);
    };
    const std::vector<Case> cases{
        {"missing file", "", false, mapError("Not Found")},
        {"no territories", "[continents]\n1 A 1\n", true, mapError("[territories]")},
        {"no continents", "[territories]\n1 a 0 0 2\n2 b 0 0 1\n", true, mapError("[continents]")},
        {"continent without border",
         "[continents]\n1 A 1 2\n1 B 3 4\n[territories]\n1 a 0 0 2\n2 b 0 0 1\n3 c 0 0 4\n"
         "4 d 0 0 3\n",
         true, mapError("Continent(s) without border countries ")},
        {"territory without neighbours", std::string(kDunesText) + "5 e 50 50\n", true,
         mapError("Territories(s) without border countries ")},
        {"21 members",
         "[continents]\n1 A 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n1 B 1\n"
         "[territories]\n1 a 0 0 2\n2 b 0 0 1\n",
         true, mapError("Continent(s) with more than 20 territories")},
        {"territory without x and y", std::string(kDunesText) + "5 e\n", true,
         mapError("Territory line(s) without x and y")},
        {"300-character code", std::string(kDunesText) + "5 " + std::string(300, 'e') + " 1 1 4\n",
         true, mapError("Territory code(s) longer than 3 characters")},
        {"continent name of 21 characters",
         "[continents]\n1 " + std::string(21, 'A') +
             " 1\n1 B 2\n[territories]\n1 a 0 0 2\n"
             "2 b 0 0 1\n",
         true, mapError("Continent name(s) longer than 20 characters")},
        {"neighbour beyond the map", std::string(kDunesText) + "5 e 1 1 9\n", true,
         mapError("Neighbour(s) above the number of territories of the map")},
        {"label point far off the board",
         "[continents]\n1 A 1 2\n[territories]\n"
         "1 a 2147483647 0 2\n2 b 5 5 1\n",
         true, mapError("Territory line(s) with x and y outside the board")},
        {"file too large", std::string(kDunesText) + std::string(kMaxMapTextBytes, '\n'), true,
         mapError("File too large")},
        {"picture missing",
         kDunesText,
         false,
         {"Not Found / Illegal Format\n" + picture, "Map bmp File Error", MessageButtons::Ok,
          MessageIcon::Error}},
    };
    // Isles is loaded once before the loop, so each refused case can be checked against a known
    // current map and path.
    const std::string isles = WriteMap(user_, "Isles", kIslesText);
    ASSERT_TRUE(LoadChosen(isles));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform_.window.messageBoxes.clear();
        // Removing both files keeps one case's text or picture from leaking into the next. A
        // missing file is not an error for remove.
        std::filesystem::remove(path);
        std::filesystem::remove(elsewhere_ / "Faulty.bmp");
        // The missing-file case writes nothing, so after the removals above its path does not
        // exist.
        if (c.name != std::string("missing file"))
            WriteMap(elsewhere_, "Faulty", c.text, c.picture);
        EXPECT_FALSE(LoadChosen(path));
        EXPECT_EQ(Messages(), std::vector<headless::MessageBoxCall>{c.message});
        ExpectIslesCurrent();
        EXPECT_EQ(g_mapFilePath, isles);
        EXPECT_EQ(g_mapBitmapPath, (user_ / "Isles.bmp").string());
        EXPECT_TRUE(g_isMapFileLoaded) << "without it the next rebuild drops the map";
        // The count stays at the one set-up from loading Isles, so no refused case runs the
        // set-up.
        EXPECT_EQ(steps_.setups, 1);
    }
}

// The file starts with the BMP signature but carries no valid header. The load must therefore fail
// on decoding rather than on the signature alone.
TEST_F(LoaderTest, PictureThatIsNoBitmapIsRefused) {
    const std::string path = WriteMap(elsewhere_, "Dunes", kDunesText, false);
    Write(elsewhere_, "Dunes.bmp", "BM this is no picture");
    // A built-in flag is set so that the test can prove the refusal leaves the current built-in
    // map selected.
    g_isMapWorld = true;
    EXPECT_FALSE(LoadChosen(path));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].caption, "Map bmp File Error");
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_EQ(g_territoryCount, 0) << "the tables are as they were";
}

// A picture larger than the largest board is refused before it is decoded; one as large as the
// board loads.
TEST_F(LoaderTest, PictureLargerThanTheBoardIsRefused) {
    const std::string path = WriteMap(elsewhere_, "Dunes", kDunesText, false);
    g_isMapWorld = true;
    // One case is one pixel too wide and the other one pixel too tall, each with a small other
    // side. This way each bound is tested on its own.
    for (const auto& [width, height] : {std::pair{kBoardWidth + 1, 2}, {3, kBoardHeight + 1}}) {
        const std::vector<std::uint8_t> bmp = raster::WriteBmp(raster::Surface(width, height));
        Write(elsewhere_, "Dunes.bmp", std::string(bmp.begin(), bmp.end()));
        EXPECT_FALSE(LoadChosen(path)) << width << "x" << height;
        // ASSERT stops the pass before back() is called on an empty vector.
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back().caption, "Map bmp File Error");
        EXPECT_TRUE(g_isMapWorld);
    }
    // A picture exactly the board's size is accepted, so both limits include the board's own width
    // and height.
    const std::vector<std::uint8_t> bmp =
        raster::WriteBmp(raster::Surface(kBoardWidth, kBoardHeight));
    Write(elsewhere_, "Dunes.bmp", std::string(bmp.begin(), bmp.end()));
    EXPECT_TRUE(LoadChosen(path));
}

TEST_F(LoaderTest, LargeScreenTakesItsOwnPicture) {
    // With this screen size the loader asks for the picture with the _2 suffix. WriteMap wrote
    // only Dunes.bmp, so the first load must fail.
    g_screenSize = 3;
    const std::string path = WriteMap(elsewhere_, "Dunes", kDunesText);
    EXPECT_FALSE(LoadChosen(path));
    // The message names the missing Dunes_2.bmp path on its last line.
    EXPECT_EQ(Messages(), (std::vector<headless::MessageBoxCall>{
                              {"Please set the Screen Size (Marovek Settings) to 1024x768.\n"
                               " (Custom map of fixed size)\n" +
                                   (elsewhere_ / "Dunes_2.bmp").string(),
                               "Marovek", MessageButtons::Ok, MessageIcon::None}}));
    // Once the suffixed picture exists, the same text loads and records that picture as the
    // board's.
    std::filesystem::copy_file(elsewhere_ / "Dunes.bmp", elsewhere_ / "Dunes_2.bmp");
    EXPECT_TRUE(LoadChosen(path));
    EXPECT_EQ(g_mapBitmapPath, (elsewhere_ / "Dunes_2.bmp").string());
}

// The second argument picks the suffix: 2 gives plain .bmp and 3 gives _2.bmp. A dot in a folder
// name is left alone, and an extension of any length is replaced.
TEST_F(LoaderTest, PicturePathReplacesTheExtensionOnly) {
    EXPECT_EQ(MapPicturePath("/a/b/Isles.txt", 2), "/a/b/Isles.bmp");
    EXPECT_EQ(MapPicturePath("/a/b/Isles.txt", 3), "/a/b/Isles_2.bmp");
    EXPECT_EQ(MapPicturePath("/a/b.d/Isles", 1), "/a/b.d/Isles.bmp");
    EXPECT_EQ(MapPicturePath("/a/map.text", 2), "/a/map.bmp");
}

TEST_F(LoaderTest, TestLoadShowsAFaultyMapThatCannotBePlayed) {
    // g_isUserMapLoad marks a test load. It accepts a map the normal load refuses, here a
    // territory with no neighbours.
    g_isUserMapLoad = true;
    const std::string faulty =
        WriteMap(elsewhere_, "Faulty", std::string(kDunesText) + "5 e 50 50\n");
    ASSERT_TRUE(LoadChosen(faulty));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(g_isMapCustom);
    EXPECT_EQ(g_territoryCount, 5);
    // The test-loaded map is shown but not recorded as the loaded map file, and the test stays
    // pending instead.
    EXPECT_FALSE(g_isMapFileLoaded);
    EXPECT_TRUE(g_isTestMapPending);
    EXPECT_EQ(steps_.setups, 1);

    // A map the tables cannot hold is refused in a test load too.
    const std::string broken = WriteMap(elsewhere_, "Broken", std::string(kDunesText) + "5 e\n");
    EXPECT_FALSE(LoadChosen(broken));
    EXPECT_EQ(Messages(),
              std::vector{MapFileError("Territory line(s) without x and y\n" + broken)});
    // The refusal keeps the faulty map from the first test load, not Isles.
    EXPECT_EQ(g_territoryCount, 5);
    EXPECT_EQ(g_mapFilePath, faulty);
}

// A text without continents or territories has no map to show, even to its author.
TEST_F(LoaderTest, TestLoadOfAnEmptyTextKeepsTheCurrentMap) {
    const std::string isles = WriteMap(user_, "Isles", kIslesText);
    ASSERT_TRUE(LoadChosen(isles));
    g_isUserMapLoad = true;
    // Each text is paired with the section its message names. The empty text reports
    // [territories], so that section is reported when both sections are missing.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "[territories]"},
        {"[map]\nHollow\n[continents]\n[territories]\n", "[territories]"},
        {"[territories]\n1 a 1 1 2\n2 b 2 2 1\n", "[continents]"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        platform_.window.messageBoxes.clear();
        // The same Hollow.txt is rewritten on each pass, so the message's last line is the same
        // path every time.
        const std::string hollow = WriteMap(elsewhere_, "Hollow", text);
        EXPECT_FALSE(LoadChosen(hollow));
        EXPECT_EQ(Messages(), std::vector{MapFileError(message + "\n" + hollow)});
        ExpectIslesCurrent();
        EXPECT_EQ(g_mapFilePath, isles);
        EXPECT_TRUE(g_isMapFileLoaded);
        // A refused test load also leaves no test pending.
        EXPECT_FALSE(g_isTestMapPending);
    }
}

TEST_F(LoaderTest, ScreenTooSmallStopsBothLoaders) {
    struct Case {
        int width, size;
        const char* message;
    };
    // Each case pairs a width and screen-size setting with the message it must produce. Both
    // loaders are tried in every case.
    for (const Case& c : {Case{800, 2, kResolutionMessage}, Case{1280, 1, kScreenSizeMessage}}) {
        SCOPED_TRACE(c.message);
        g_screenWidth = c.width;
        g_screenSize = c.size;
        platform_.window.messageBoxes.clear();
        EXPECT_FALSE(LoadMapFile(Context()));
        EXPECT_FALSE(LoadCampaign(Context()));
        const headless::MessageBoxCall expected{c.message, "Marovek", MessageButtons::Ok,
                                                MessageIcon::None};
        // Each loader shows the same message once, giving two identical entries.
        EXPECT_EQ(Messages(), (std::vector{expected, expected}));
        // No dialog is opened, so the screen check stops each loader before the file choice.
        EXPECT_TRUE(dialogs_.Calls().empty());
    }
}

TEST_F(LoaderTest, CreatingMapsNoticeOnlyForTheUsersOwnChoice) {
    const std::string isles = WriteMap(user_, "Isles", kIslesText);
    g_hideCreatingMapsNotice = false;
    // An answer of false leaves the notice's box unticked, so the options are not saved.
    steps_.noticeAnswer = false;
    ASSERT_TRUE(LoadChosen(isles));
    EXPECT_EQ(steps_.notices, 1);
    EXPECT_EQ(steps_.saves, 0) << "an unchanged box saves nothing";

    // Ticking the box sets the hide flag and saves once. The third load then shows no notice, and
    // the count stays 2.
    steps_.noticeAnswer = true;
    ASSERT_TRUE(LoadChosen(isles));
    EXPECT_EQ(steps_.notices, 2);
    EXPECT_EQ(steps_.saves, 1);
    EXPECT_TRUE(g_hideCreatingMapsNotice);
    ASSERT_TRUE(LoadChosen(isles));
    EXPECT_EQ(steps_.notices, 2);

    // With the flag cleared again, an opened game ('j') and a joining machine (game kind 3) both
    // load without the notice. The notice comes only with the user's own choice.
    g_hideCreatingMapsNotice = false;
    g_isJustOpened = 'j';
    ASSERT_TRUE(LoadMapFile(Context()));
    g_isJustOpened = 'n';
    g_gameKind = 3;
    g_mapName = "Isles         ";
    ASSERT_TRUE(LoadMapFile(Context()));
    EXPECT_EQ(steps_.notices, 2);
}

TEST_F(LoaderTest, OpenedGameAndJoiningMachineLoadTheNamedFile) {
    const std::string isles = WriteMap(user_, "Isles", kIslesText);
    g_isJustOpened = 'j';
    // An opened game loads the path stored with it, and no dialog is shown.
    g_mapFilePath = isles;
    ASSERT_TRUE(LoadMapFile(Context()));
    ExpectIslesCurrent();
    EXPECT_EQ(steps_.setups, 1);
    EXPECT_EQ(steps_.redraws, 0) << "Open draws the board itself";

    // A joining machine ignores the stored path and finds the file by the padded map name in the
    // user's folder.
    g_isJustOpened = 'n';
    g_gameKind = 3;
    g_mapFilePath = "/nowhere/else.txt";
    g_mapName = "Isles         ";
    ASSERT_TRUE(LoadMapFile(Context()));
    EXPECT_EQ(g_mapFilePath, isles);
    EXPECT_TRUE(dialogs_.Calls().empty());

    // A host cannot name a file outside the user files folder.
    WriteMap(root_, "Outside", kDunesText);
    g_mapName = "../Outside    ";
    EXPECT_FALSE(LoadMapFile(Context()));
    // This refusal's message has no path line, unlike the refusals of a chosen file.
    EXPECT_EQ(Messages(), std::vector{MapFileError("Not Found")});
    EXPECT_EQ(g_mapFilePath, isles);
    EXPECT_EQ(g_territoryCount, 3);
}

// The program's shipped maps are the second place to look: a map the user's folder has none of
// is read, text and picture, from the program's folder, and nothing is written to the user's.
TEST_F(LoaderTest, AShippedMapTheUserLacksIsReadFromTheProgramFolder) {
    // The shipped maps sit under res/mapfiles in the program folder, which is the place the open
    // dialogs offer.
    const std::filesystem::path shipped = root_ / "program" / "res" / "mapfiles";
    std::filesystem::create_directories(shipped);
    WriteMap(shipped, "Isles", kIslesText);
    // A picture with the _2 suffix is also shipped beside the plain one.
    std::filesystem::copy_file(shipped / "Isles.bmp", shipped / "Isles_2.bmp");
    // Sets the program folder for this test only. The destructor clears it on scope exit, which
    // includes an early return from a failed ASSERT.
    struct ProgramFolder {
        explicit ProgramFolder(const std::filesystem::path& folder) {
            g_programFolder = folder.string();
        }
        ~ProgramFolder() { g_programFolder.clear(); }
    } program(root_ / "program");

    g_gameKind = 3;  // the host names Isles: a joining machine looks in its user's folder first
    g_mapName = "Isles         ";
    ASSERT_TRUE(LoadMapFile(Context()));
    ExpectIslesCurrent();
    EXPECT_EQ(g_mapFilePath, (shipped / "Isles.txt").string());
    EXPECT_EQ(g_mapBitmapPath, (shipped / "Isles.bmp").string());
    // The user's folder stays empty, so the shipped map is read in place and not copied.
    EXPECT_TRUE(std::filesystem::is_empty(user_)) << "something was written to the user's folder";

    // An opened game that named the user's copy, gone since, finds the shipped map.
    g_gameKind = 1;
    g_isJustOpened = 'j';
    g_mapFilePath = (user_ / "Isles.txt").string();
    ASSERT_TRUE(LoadMapFile(Context()));
    EXPECT_EQ(g_mapFilePath, (shipped / "Isles.txt").string());

    // A map of the user's own of that name is theirs: read from their folder, and one whose
    // text they lack is not completed from the program's.
    g_isJustOpened = 'n';
    g_gameKind = 3;
    // The user's own Isles holds Dunes' text. Its four territories then prove the user's copy is
    // read before the shipped one.
    const std::string own = WriteMap(user_, "Isles", kDunesText);
    ASSERT_TRUE(LoadMapFile(Context()));
    EXPECT_EQ(g_mapFilePath, own);
    EXPECT_EQ(g_territoryCount, 4);
    // The text is removed but the user's Isles.bmp stays. The load fails rather than taking the
    // shipped text.
    std::filesystem::remove(own);
    EXPECT_FALSE(LoadMapFile(Context()));
    ASSERT_EQ(Messages().size(), 1u);
    // rfind with position 0 tests for a prefix: the message starts with Not Found and the user's
    // folder.
    EXPECT_EQ(Messages()[0].text.rfind("Not Found\n" + user_.string(), 0), 0u)
        << Messages()[0].text;
}

TEST_F(LoaderTest, OpenedGameWithoutItsPictureFallsBackToWorld) {
    g_isJustOpened = 'j';
    // The text is written without its picture, so the opened game's load must fail.
    g_mapFilePath = WriteMap(user_, "Dunes", kDunesText, false);
    g_isMapCustom = true;
    EXPECT_FALSE(LoadMapFile(Context()));
    // The failure switches to World, runs one set-up and invalidates the window once, so the board
    // still has a map to show.
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_FALSE(g_isMapCustom);
    EXPECT_EQ(steps_.setups, 1);
    EXPECT_EQ(platform_.window.invalidations, 1);
}

TEST_F(LoaderTest, HighScoreGamePlaysOnlyBuiltInTexts) {
    g_isHighScoreGame = true;
    // The file exists on disk, but a high-score game reads only served built-in texts. Isles is
    // not one of them.
    const std::string missing = WriteMap(elsewhere_, "Isles", kIslesText);
    EXPECT_FALSE(LoadChosen(missing));
    // Both messages name only the file name, not the chosen folder.
    EXPECT_EQ(Messages(), (std::vector{MapFileError("Map downloads Top 5 Map Not Found\nIsles.txt"),
                                       MapFileError("Not Found\nIsles.txt")}));

    // The served text is parsed; the picture still comes from beside the chosen name.
    const std::string paris = (elsewhere_ / "ParisByNight.txt").string();
    Write(elsewhere_, "ParisByNight.bmp", [] {
        const auto bmp = raster::WriteBmp(raster::Surface(2, 2));
        return std::string(bmp.begin(), bmp.end());
    }());
    // On failure the third message, if any, is streamed to show why.
    ASSERT_TRUE(LoadChosen(paris)) << (Messages().size() > 2 ? Messages()[2].text : "");
    // The served names are recorded in order: the refused Isles.txt, then ParisByNight.txt.
    EXPECT_EQ(steps_.served, (std::vector<std::string>{"Isles.txt", "ParisByNight.txt"}));
    EXPECT_EQ(g_mapName, "ParisByNight  ");
    EXPECT_EQ(g_territoryCount, 21);
}

// The shipped maps are not copied into the user's folder: the open dialogs offer their folder.
TEST(ViewStart, TheOpenDialogsOfferTheShippedMapsFolder) {
    // The second argument is the program folder, and the offered place is res/mapfiles below it.
    headless::TestPlatform platform({}, "/opt/marovek");
    CChildView view(platform.platform);
    EXPECT_EQ(platform.fileDialogs.OfferedPlaces(),
              std::vector<std::string>{"/opt/marovek/res/mapfiles"});
}

class ViewLoaderTest : public LoaderTest {
  protected:
    void SetUp() override {
        // The view is built on the fixture's platform before the base set-up runs.
        view_ = std::make_unique<CChildView>(platform_.platform);
        LoaderTest::SetUp();
    }
    std::unique_ptr<CChildView> view_;
};

TEST_F(ViewLoaderTest, MenuCommandsLoadAndTestMapFiles) {
    const std::string isles = WriteMap(elsewhere_, "Isles", kIslesText);
    dialogs_.ScriptOpen(isles);
    // A 4x4 surface is placed first. The 4x3 result below then proves the board holds the picture
    // the load read.
    g_mapBitmap = raster::Surface(4, 4);
    maps::OnLoadMap(view_->Platform());
    ExpectIslesCurrent();
    EXPECT_TRUE(g_isMapFileLoaded);
    EXPECT_EQ(g_freshMapMarker, "0") << "the map was set up";
    // The picture the load read and proved is the one the board shows: it is not read again.
    EXPECT_EQ(g_mapBitmap.Get().Width(), 4);
    EXPECT_EQ(g_mapBitmap.Get().Height(), 3);
    // The picture was last read from the loaded map's picture path, so it is not read a second
    // time.
    EXPECT_EQ(g_mapBitmapReadFrom, g_mapBitmapPath);
    EXPECT_GE(platform_.window.invalidations, 1);

    // Cancelled, Test Custom Map leaves the map and the test mode as they were.
    dialogs_.ScriptOpen(std::nullopt);
    // A cancelled Test Custom Map keeps the user-load flag set and turns on neither the test mode
    // nor its markers.
    maps::OnTestCustomMap(view_->Platform());
    EXPECT_TRUE(g_isMapCustom);
    EXPECT_FALSE(g_isTestCustomMap);
    EXPECT_FALSE(g_showTestMarkers);
    EXPECT_TRUE(g_isUserMapLoad);

    dialogs_.ScriptOpen(WriteMap(elsewhere_, "Dunes", kDunesText));
    maps::OnTestCustomMap(view_->Platform());
    EXPECT_EQ(g_mapName, "Dunes         ");
    EXPECT_TRUE(g_isMapCustom);
    EXPECT_TRUE(g_isTestCustomMap);
    EXPECT_TRUE(g_showTestMarkers);
    EXPECT_TRUE(g_isTestMapPending);

    // Without a file dialog nothing can be chosen.
    LoaderContext noDialogs = Context();
    noDialogs.fileDialogs = nullptr;
    EXPECT_FALSE(LoadMapFile(noDialogs));
    EXPECT_EQ(g_mapName, "Dunes         ");
    // There are three dialog calls: the load, the cancelled test and the Dunes test. The
    // null-dialog attempt adds none.
    EXPECT_EQ(dialogs_.Calls().size(), 3u);
}

// A refused Load a Map leaves a playable map file whole through the next rebuild of the board.
TEST_F(ViewLoaderTest, RefusedLoadKeepsTheMapFileOnTheBoard) {
    // The map file is loaded and drawn as a non-user load, then rebuilt once so that the board
    // shows it.
    g_isUserMapLoad = false;  // as New Game loads it
    dialogs_.ScriptOpen(WriteMap(elsewhere_, "Isles", kIslesText));
    maps::OnLoadMap(view_->Platform());
    render::RebuildBoard(view_->Platform());
    ASSERT_TRUE(g_isMapCustom);

    g_isUserMapLoad = true;
    // The label at x 2000 gets this load refused, and Isles stays current. The second rebuild must
    // still find the map file.
    dialogs_.ScriptOpen(WriteMap(elsewhere_, "Off",
                                 "[continents]\n1 A 1 2\n[territories]\n"
                                 "1 a 2000 5 2\n2 b 5 5 1\n"));
    maps::OnLoadMap(view_->Platform());
    render::RebuildBoard(view_->Platform());
    EXPECT_TRUE(g_isMapCustom) << "the board still shows the map file";
    ExpectIslesCurrent();
}

}  // namespace
