// The screen snapshot on a real X11 display: a private Xvfb server started by the test, a window
// of a known colour on it, and what the window services read back of the screen as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <optional>

#include "platform/qt/qt_window_services.h"
#include "tests/app/private_x_server.h"

namespace {

TEST(X11Screen, TheSnapshotKeepsTheScreenAsItWasAndTheViewKnowsWhereItIs) {
    apptest::PrivateXServer server;
    if (server.Display().empty()) GTEST_SKIP() << "no Xvfb to start an X server with";
    ::setenv("DISPLAY", server.Display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char name[] = "x11_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));

    // A window of one colour at a known place; no window manager moves it.
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(200, 30, 40));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(100, 120, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);

    qtplatform::QtWindowServices services;
    ASSERT_TRUE(services.SnapshotScreen());
    // What shows later does not change the snapshot: it stays the desktop it was.
    window.move(300, 300);
    QTest::qWait(100);
    const std::optional<platform::ScreenPiece> whole =
        services.ReadScreenSnapshot(raster::Rect{0, 0, 640, 480});
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->at, (raster::Point{0, 0}));
    ASSERT_EQ(whole->picture.Width(), 640);
    ASSERT_EQ(whole->picture.Height(), 480);
    EXPECT_EQ(whole->picture.Pixel(150, 170), raster::Rgb(200, 30, 40));
    EXPECT_EQ(whole->picture.Pixel(299, 219), raster::Rgb(200, 30, 40));
    EXPECT_NE(whole->picture.Pixel(50, 50), raster::Rgb(200, 30, 40));
    EXPECT_NE(whole->picture.Pixel(350, 350), raster::Rgb(200, 30, 40));

    // A piece past the screen's edges is cut to the screen; one wholly off it is none.
    const std::optional<platform::ScreenPiece> corner =
        services.ReadScreenSnapshot(raster::Rect{250, -50, 1000, 121});
    ASSERT_TRUE(corner.has_value());
    EXPECT_EQ(corner->at, (raster::Point{250, 0}));
    EXPECT_EQ(corner->picture.Width(), 390);
    EXPECT_EQ(corner->picture.Height(), 121);
    EXPECT_EQ(corner->picture.Pixel(49, 120), raster::Rgb(200, 30, 40));
    EXPECT_NE(corner->picture.Pixel(50, 120), raster::Rgb(200, 30, 40));
    EXPECT_NE(corner->picture.Pixel(49, 119), raster::Rgb(200, 30, 40));
    EXPECT_FALSE(services.ReadScreenSnapshot(raster::Rect{640, 0, 900, 100}).has_value());

    services.AttachView(&window, [](int) {});
    EXPECT_EQ(services.ViewScreenOrigin(), (raster::Point{300, 300}));
    services.Detach();
}

// Counts the presses that reach the board.
class PressCounter : public QWidget {
  public:
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// While the computers play (or the start demo runs) the view holds the mouse for the board; a
// real click on the menu bar, through the X server, still opens the menu and never reaches the
// board.
TEST(X11Screen, TheMenusOpenWhileTheViewHoldsTheMouse) {
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xdotool to click with";
    apptest::PrivateXServer server;
    if (server.Display().empty()) GTEST_SKIP() << "no Xvfb to start an X server with";
    ::setenv("DISPLAY", server.Display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char name[] = "x11_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    QMainWindow frame(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    QMenu* game = frame.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New Game..."));
    auto* view = new PressCounter;
    frame.setCentralWidget(view);
    frame.setGeometry(40, 40, 400, 300);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QTest::qWait(100);

    qtplatform::QtWindowServices services;
    services.AttachFrame(&frame);
    services.AttachView(view, [](int) {});
    services.SetCapture();
    const QRect title = frame.menuBar()->actionGeometry(game->menuAction());
    const QPoint at = frame.menuBar()->mapToGlobal(title.center());
    const std::string click =
        "xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game->isVisible(); }, 3000));
    EXPECT_EQ(view->presses, 0);
    game->close();
    services.ReleaseCapture();
    services.Detach();
}

}  // namespace
