// The program starts as its main() does, on a real X11 display of the test's own, without the
// web engine linked: no OpenGL context is made at start, and the Chat rooms window, opened later
// through the browser module, still loads its page and draws it on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QOpenGLContext>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/model/session_state.h"
#include "net/chat_rooms.h"
#include "platform/headless/test_platform.h"
#include "platform/qt/qt_dialog_host.h"
#include "platform/qt/qt_web_loader.h"
#include "setup/internet_dialogs.h"
#include "shell/web_pages.h"
#include "tests/app/private_x_server.h"
#include "tests/platform/net/local_servers.h"

namespace {

// The page's own background, found again on the screen once the page is drawn.
const QColor kPageColour(10, 200, 120);

bool ScreenShows(const QWidget& widget, const QColor& colour) {
    const QPoint at = widget.mapToGlobal(QPoint(0, 0));
    const QImage shot = widget.screen()
                            ->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    int matching = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            if (QColor(shot.pixel(x, y)) == colour) ++matching;
    // Most of the browser's place, not a stray pixel.
    return matching * 16 > shot.width() * shot.height() / 2;
}

TEST(WebStart, NoOpenGlAtStartAndTheChatPageStillShowsWhenOpened) {
    apptest::PrivateXServer server;
    if (server.Display().empty()) GTEST_SKIP() << "no Xvfb to start an X server with";
    ::setenv("DISPLAY", server.Display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);

    nettest::TempFolder site;
    site.Write("chat2j.htm",
               "<html><head><title>Chat rooms</title></head>"
               "<body style=\"background:#0ac878\"><p>Rooms</p></body></html>");
    const std::uint16_t port = nettest::FreeLoopbackPort();
    nettest::ChildProcess http(
        std::vector<std::string>{nettest::Python(), "-m", "http.server", std::to_string(port),
                                 "--bind", "127.0.0.1", "--directory", site.Path().string()},
        (site.Path() / "server.log").string());
    ASSERT_TRUE(nettest::WaitUntilAccepting(port, http)) << "HTTP server did not start";
    ::setenv(services::kChat.variable, ("127.0.0.1:" + std::to_string(port)).c_str(), 1);

    // As main() starts the program.
    qtplatform::PrepareWebEngine();
    int argc = 1;
    char name[] = "web_start_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr) << "an OpenGL context at start";

    headless::TestPlatform test;
    qtplatform::QtDialogHost dialogs;
    qtplatform::LoadedWebViews webViews{dialogs, MAROVEK_WEB_MODULE};
    platform::Platform platform{test.window,   dialogs,          test.sound,  test.files,
                                test.shell,    test.clock,       test.random, test.sockets,
                                test.transfer, test.fileDialogs, test.glyphs, test.imageDecoder,
                                &webViews};
    g_gameKind = game_kind::kNetworkJoined;
    CChatDlg chat(platform);
    ASSERT_TRUE(dialogs.CreateModeless(chat));
    QDialog* window = dialogs.WindowOf(chat);
    ASSERT_NE(window, nullptr);
    // The engine's view, seen only as a widget: this program does not link the engine.
    QWidget* browser =
        window->findChild<QWidget*>(QStringLiteral("browser%1").arg(CChatDlg::kIdBrowser));
    ASSERT_NE(browser, nullptr) << "no browser in the Chat rooms window";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return browser->property("title").toString() == QStringLiteral("Chat rooms"); },
        30000))
        << "the chat page did not load";
    EXPECT_NE(QOpenGLContext::globalShareContext(), nullptr) << "the engine draws on no context";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenShows(*browser, kPageColour); }, 10000))
        << "the page is not drawn on the screen";

    dialogs.DestroyModeless(chat);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
