// The Picture command: a chosen picture becomes "oceans.bmp"; cancel and bad files change
// nothing.
#include <gtest/gtest.h>

#include "core/model/board_picture.h"
#include "core/model/files.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "platform/headless/scripted_file_dialogs.h"
#include "platform/posix/posix_files.h"
#include "render/painting.h"
#include "render/pictures.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// Fixture for the Picture command. Each test starts from a shown view with the oceans background
// at 0 and the fresh-map marker at "1", so a change to either shows the command took effect.
// target_ is where a stored picture is expected in the user files folder.
class OceanPictureTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        StartView();
        g_oceansBackground = 0;
        g_freshMapMarker = "1";
        target_ = g_userFilesFolder + "/oceans.bmp";
    }
    // Each ScriptOpen queues one answer, and each open dialog takes the next one in order;
    // std::nullopt answers as a cancel.
    headless::ScriptedFileDialogs& Dialogs() { return platform_->fileDialogs; }
    std::string target_;
};

TEST_F(OceanPictureTest, AChosenPictureBecomesTheOceans) {
    raster::Surface picture(7, 5, raster::Rgb(10, 20, 30));
    WritePicture(home_ + "/sea.bmp", picture);
    Dialogs().ScriptOpen(home_ + "/sea.bmp");
    // The command is still expected to store the picture and switch the background while a game is
    // under way.
    g_gameKind = 4;  // a hotseat game is under way even before its first placement
    render::OnOceansPicture(view_->Platform());
    ASSERT_EQ(Dialogs().Calls().size(), 1u);
    EXPECT_EQ(Dialogs().Calls()[0].filter,
              "All Picture Files|*.JPG;*.JPEG;*.GIF;*.BMP;*.PNG|JPEG (*.JPG;*.JPEG)|*.JPG;*.JPEG|"
              "GIF (*.GIF)|*.GIF|Bitmap Files (*.BMP)|*.BMP|PNG (*.PNG)|*.PNG|");
    // The initial path ends in the filter's patterns in lower case, after the folder part.
    EXPECT_TRUE(Dialogs().Calls()[0].initialPath.ends_with("/*.jpg;*.jpeg;*.gif;*.bmp;*.png"));
    std::string error;
    const auto stored = raster::ReadBmp(*platform_->files.Read(target_, 1 << 20), &error);
    ASSERT_TRUE(stored) << error;
    // The 7x5 picture is smaller than the board, so it must be stored pixel for pixel, uncut.
    EXPECT_EQ(stored->Pixels(), picture.Pixels());
    // A success sets the background to 3 and the marker to "0", both away from the fixture's
    // starting values.
    EXPECT_EQ(g_oceansBackground, 3);
    EXPECT_EQ(g_freshMapMarker, "0");
    EXPECT_GE(platform_->window.invalidations, 1);
    EXPECT_EQ(g_statusText, " ");
    CmdUI ui;
    // The menu item's update handler reports the Picture entry as checked once the picture is in
    // use.
    render::OnUpdateOceansPicture(ui);
    EXPECT_TRUE(ui.checked);
}

TEST_F(OceanPictureTest, CancelAndBadFilesChangeNothing) {
    // An oceans file already exists, and its bytes must come through all three failures unchanged.
    WriteBytes(target_, raster::WriteBmp(raster::Surface(2, 2, 0x0000FF)));
    const auto before = platform_->files.Read(target_, 1 << 20);
    // The first bytes look like a PNG signature, but the file is cut short, so it cannot be
    // decoded.
    WriteBytes(home_ + "/broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    Dialogs().ScriptOpen(std::nullopt);
    Dialogs().ScriptOpen(home_ + "/broken.png");
    Dialogs().ScriptOpen(home_ + "/missing.jpg");
    // Three calls use up the three scripted answers in order: cancel, broken file, missing file.
    for (int i = 0; i < 3; ++i) render::OnOceansPicture(view_->Platform());
    // There are two boxes, one for the broken file and one for the missing file. A cancel shows no
    // message.
    EXPECT_EQ(platform_->window.messageBoxes.size(), 2u);
    for (const auto& box : platform_->window.messageBoxes)
        EXPECT_EQ(box.text, "File not found or invalid format");
    EXPECT_EQ(g_oceansBackground, 0);
    EXPECT_EQ(g_freshMapMarker, "1");
    EXPECT_EQ(platform_->files.Read(target_, 1 << 20), before);
}

TEST_F(OceanPictureTest, AFailedWriteShowsTheMessageAndChangesNothing) {
    WritePicture(home_ + "/sea.bmp", raster::Surface(3, 3, 0x123456));
    // A plain file where the folder should be: no file can be made below it.
    WriteBytes(home_ + "/not-a-folder", {1});
    // The user files folder now names the plain file, so writing oceans.bmp below it must fail.
    g_userFilesFolder = home_ + "/not-a-folder";
    Dialogs().ScriptOpen(home_ + "/sea.bmp");
    render::OnOceansPicture(view_->Platform());
    ASSERT_EQ(platform_->window.messageBoxes.size(), 1u);
    EXPECT_EQ(platform_->window.messageBoxes[0].text, "The picture could not be saved.");
    EXPECT_EQ(g_oceansBackground, 0);
    // A failed save leaves both values at the fixture's baseline, just as a cancel does.
    EXPECT_EQ(g_freshMapMarker, "1");
}

// A picture larger than the board is cut to it: the stored file can be read back and shown.
TEST_F(OceanPictureTest, APictureLargerThanTheBoardIsCutToIt) {
    struct Case {
        int width, height, storedWidth, storedHeight;
    };
    // 3000x1000 is cut in both directions to 1192x790; 2000x300 is cut in width only; 100x4000 is
    // cut in height only.
    const Case cases[] = {{3000, 1000, 1192, 790}, {2000, 300, 1192, 300}, {100, 4000, 100, 790}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        raster::Surface picture(c.width, c.height, raster::Rgb(1, 2, 3));
        picture.SetPixel(0, 0, raster::Rgb(200, 0, 0));
        // There is one marker at (0,0) and one at the last kept pixel. If the picture were scaled
        // rather than cut, the green pixel would move; in the 3000x1000 case it would no longer
        // sit at (1191, 789).
        picture.SetPixel(c.storedWidth - 1, c.storedHeight - 1, raster::Rgb(0, 200, 0));
        WritePicture(home_ + "/big.bmp", picture);
        Dialogs().ScriptOpen(home_ + "/big.bmp");
        render::OnOceansPicture(view_->Platform());
        const auto stored =
            render::ReadPictureFile(platform_->files, g_userFilesFolder + "/oceans.bmp");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Width(), c.storedWidth);
        EXPECT_EQ(stored->Height(), c.storedHeight);
        EXPECT_EQ(stored->Pixel(0, 0), raster::Rgb(200, 0, 0));
        EXPECT_EQ(stored->Pixel(c.storedWidth - 1, c.storedHeight - 1), raster::Rgb(0, 200, 0));
        EXPECT_EQ(g_oceansBackground, 3);
    }
    // None of the three large pictures brings up a message box.
    EXPECT_TRUE(platform_->window.messageBoxes.empty());
}

}  // namespace
}  // namespace render_test
