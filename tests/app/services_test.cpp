// The Qt window services, shell and picture conversion on real Qt objects offscreen.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QUrl>
#include <QUrlQuery>

#include "app/pictures.h"
#include "platform/qt/qt_images.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_window_services.h"
#include "shell/mail_dlg.h"
#include "test_support.h"

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// AnswerNextMessageBox is armed before each call because MessageBox blocks until a button is
// clicked. Its 5 ms timer finds the active modal QMessageBox, stores what it shows and clicks the
// chosen button.
TEST(QtWindowServices, MessageBoxShowsTextAndAnswersTheButtonClicked) {
    apptest::EnsureApp();
    qtplatform::QtWindowServices window;
    struct Case {
        MessageButtons buttons;
        QMessageBox::StandardButton click;
        MessageAnswer answer;
    };
    // Each case pairs a button set with one of its buttons and the answer that click must give.
    // For example, OkCancel clicked on Cancel must return MessageAnswer::Cancel.
    const Case cases[] = {{MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
                          {MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No},
                          {MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
                          {MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
                          {MessageButtons::RetryCancel, QMessageBox::Retry, MessageAnswer::Retry}};
    for (const Case& c : cases) {
        // A fresh AskedBox for each case, so a box that never opened cannot pass on the previous
        // case's text and caption.
        apptest::AskedBox asked;
        apptest::AnswerNextMessageBox(c.click, &asked);
        // Latin-1 text arrives unchanged.
        EXPECT_EQ(window.MessageBox("Gr\xF6\xDF"
                                    "e ?",
                                    "Marovek", c.buttons, MessageIcon::Exclamation),
                  c.answer);
        // The literal above is split after \xDF because 'e' is a hex digit and would otherwise
        // become part of that escape. The expected QString names the same two characters by their
        // code points.
        EXPECT_EQ(asked.text, QStringLiteral("Gr\u00F6\u00DFe ?"));
        EXPECT_EQ(asked.caption, QStringLiteral("Marovek"));
    }
}

// A short text does not make a box too narrow for its title: the window manager would cut the
// title to a few letters. The title bar needs the title's width and room for its buttons.
TEST(QtWindowServices, MessageBoxIsWideEnoughForItsTitle) {
    apptest::EnsureApp();
    qtplatform::QtWindowServices window;
    // A long path makes the second text's last line wider than the whole first text, so the second
    // check below tests the line width and not only the title.
    const std::string file = "/home/player/Documents/Marovek/Empty.txt";
    for (const std::string& text : {std::string("[territories]"), "[territories]\n" + file}) {
        apptest::AskedBox asked;
        apptest::AnswerNextMessageBox(QMessageBox::Ok, &asked);
        window.MessageBox(text, "Map File Error", MessageButtons::Ok, MessageIcon::Error);
        ASSERT_TRUE(asked.asked);
        EXPECT_EQ(asked.text.toStdString(), text);
        // The title is measured in the bold application font. With a 20 px title bar, the box must
        // be at least the title's advance plus 60 px.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // section('\n', -1) takes the text after the last newline: the whole bracket text for the
        // first case, the path alone for the second.
        EXPECT_GE(
            asked.width,
            QFontMetrics(bold).horizontalAdvance(QStringLiteral("Map File Error")) + 3 * titleBar)
            << text;
        // The file's name stands on a line of its own, whole.
        EXPECT_GE(asked.width,
                  QFontMetrics(QApplication::font())
                      .horizontalAdvance(QString::fromStdString(text).section('\n', -1)))
            << text;
    }
}

TEST(QtWindowServices, TimersTickTheirIdUntilKilledEvenFromTheirOwnTick) {
    apptest::EnsureApp();
    qtplatform::QtWindowServices window;
    QWidget view;
    std::vector<int> ticks;
    QEventLoop loop;
    // The callback gets the timer's id on every tick. At the third tick it kills its own timer and
    // leaves the loop, so KillTimer must work while that timer is dispatching.
    window.AttachView(&view, [&](int id) {
        ticks.push_back(id);
        if (ticks.size() == 3) {
            window.KillTimer(id);
            loop.quit();
        }
    });
    // Setting id 7 again must replace the first timer, not add one. HasTimer then shows no timer 7
    // survived the kill.
    window.SetTimer(7, 1);
    window.SetTimer(7, 2);                                // set again: still one timer
    // A 10 s bound, so a timer that never ticks ends the loop instead of hanging the test.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // bound only, never reached normally
    loop.exec();
    EXPECT_EQ(ticks, (std::vector<int>{7, 7, 7}));
    EXPECT_FALSE(window.HasTimer(7));
}

// ShowCursor moves a count by one and returns it: 0 to -1 to -2, then back to -1 and 0. While the
// count is below zero the override cursor is blank, even with the wait cursor set. At 0 the wait
// cursor shows, and clearing it removes the override.
TEST(QtWindowServices, CursorCountHidesAtBelowZeroAndWaitCursorShowsOtherwise) {
    apptest::EnsureApp();
    qtplatform::QtWindowServices window;
    // -1 stands for no override cursor, since Qt's cursor shapes are not negative.
    auto shape = [] {
        const QCursor* c = QGuiApplication::overrideCursor();
        return c == nullptr ? -1 : static_cast<int>(c->shape());
    };
    EXPECT_EQ(window.ShowCursor(false), -1);
    EXPECT_EQ(shape(), Qt::BlankCursor);
    EXPECT_EQ(window.ShowCursor(false), -2);
    EXPECT_EQ(window.ShowCursor(true), -1);
    EXPECT_EQ(shape(), Qt::BlankCursor);
    window.SetWaitCursor(true);
    EXPECT_EQ(shape(), Qt::BlankCursor);  // hidden wins
    EXPECT_EQ(window.ShowCursor(true), 0);
    EXPECT_EQ(shape(), Qt::WaitCursor);
    window.SetWaitCursor(false);
    EXPECT_EQ(shape(), -1);
}

TEST(QtWindowServices, TitleToolbarsAndPanesReachTheWindow) {
    apptest::EnsureApp();
    qtplatform::QtWindowServices window;
    QMainWindow frame;
    QWidget bar(&frame);
    QLabel pane(&frame);
    window.AttachFrame(&frame);
    window.AttachToolbars({&bar});
    // Panes are reached by id. 164 is attached here; 163 is never attached, so the call for it
    // below must change nothing.
    window.AttachStatusPane(164, &pane);
    window.SetWindowTitle("Marovek - World");
    window.EnableToolbars(false);
    // The Latin-1 byte arrives as U+00C4 in the label, as the check below shows.
    window.SetStatusPane(164, "Cards : \xC4");
    window.SetStatusPane(163, "no such pane");
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Marovek - World"));
    EXPECT_FALSE(bar.isEnabled());
    EXPECT_EQ(pane.text(), QStringLiteral("Cards : \u00C4"));
    window.EnableToolbars(true);
    EXPECT_TRUE(bar.isEnabled());
    // Once detached, the services no longer touch the window.
    window.Detach();
    // After Detach the title call must be ignored, so the frame keeps the earlier title.
    window.SetWindowTitle("gone");
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Marovek - World"));
}

// Receives the addresses the desktop would have opened.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // The links in the order the desktop services handed them over.
    std::vector<QUrl> urls;
  public slots:
    // A slot, because setUrlHandler calls its receiver by method name. That needs Q_OBJECT and the
    // moc include at the end of the file.
    void Open(const QUrl& url) { urls.push_back(url); }
};

TEST(QtShell, WebAddressesGetASchemeAndMailLinksStayMail) {
    apptest::EnsureApp();
    UrlCatcher catcher;
    // With these handlers, opening an http, https or mailto link reaches the catcher instead of
    // the desktop.
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "Open");
    }
    qtplatform::QtShell shell;
    // An address without a scheme is given http. The double slash stays in the path, as checked
    // below.
    EXPECT_TRUE(shell.OpenUrl("www.marovek.example//index.html"));
    EXPECT_TRUE(shell.OpenMail("mailto:scores@marovek.example?subject=High score&body=World 12"));
    // A link that is not mailto is refused by OpenMail and reaches no handler, so only two links
    // are caught.
    EXPECT_FALSE(shell.OpenMail("http://not.a.mail.link"));
    ASSERT_EQ(catcher.urls.size(), 2u);
    EXPECT_EQ(catcher.urls[0].scheme(), QStringLiteral("http"));
    EXPECT_EQ(catcher.urls[0].host(), QStringLiteral("www.marovek.example"));
    EXPECT_EQ(catcher.urls[0].path(), QStringLiteral("//index.html"));
    EXPECT_EQ(catcher.urls[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(catcher.urls[1].path(), QStringLiteral("scores@marovek.example"));
    EXPECT_EQ(catcher.urls[1].query(QUrl::FullyDecoded),
              QStringLiteral("subject=High score&body=World 12"));
    // An encoded link reaches the mail program with exactly the texts it was made of.
    const std::string body = "Code:  A&b=c #1 100%\nName: Jos\xE9";
    // MailtoLink encodes the subject and body. The checks below decode them again, so &, =, #, %
    // and spaces must survive as data.
    EXPECT_TRUE(
        shell.OpenMail(MailtoLink("highscores@marovek.example", "Marovek High Score", body)));
    ASSERT_EQ(catcher.urls.size(), 3u);
    const QUrlQuery query(catcher.urls[2]);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Marovek High Score"));
    // The body's newline comes back as CR LF.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Code:  A&b=c #1 100%\r\nName: Jos\u00E9"));
    // The handlers are removed so the next test finds no handler and sees the fallback box.
    for (const char* scheme : {"http", "https", "mailto"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

// Without a browser or a mail program (no handler here, and the offscreen desktop opens nothing)
// the player is told so in a box that shows the address to copy.
TEST(QtShell, AnAddressTheDesktopCannotOpenIsShownToCopy) {
    apptest::EnsureApp();
    qtplatform::QtShell shell;
    struct Case {
        bool mail;
        std::string link;
        const char* told;
        const char* address;
    };
    const Case cases[] = {
        {false, "www.marovek.org//maps.html", "No web browser",
         "http://www.marovek.org//maps.html"},
        {true, "mailto:scores@marovek.org?subject=High score&body=World 12", "No mail program",
         "scores@marovek.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        apptest::AskedBox asked;
        apptest::AnswerNextMessageBox(QMessageBox::Ok, &asked);
        // Both calls return false when nothing opens the link, after showing the box that the
        // timer answers.
        EXPECT_FALSE(c.mail ? shell.OpenMail(c.link) : shell.OpenUrl(c.link));
        ASSERT_TRUE(asked.asked);
        EXPECT_EQ(asked.caption, QStringLiteral("Marovek"));
        EXPECT_TRUE(asked.text.startsWith(QString::fromLatin1(c.told))) << asked.text.toStdString();
        // The address follows a blank line at the very end of the text.
        EXPECT_TRUE(asked.text.endsWith(QStringLiteral("\n\n") + QString::fromLatin1(c.address)))
            << asked.text.toStdString();
    }
}

TEST(Pictures, SurfaceColoursBecomeTheSameQtColours) {
    // Every pixel starts as 1,2,3; one corner pixel is then changed, so both the fill and a single
    // pixel are checked.
    raster::Surface surface(3, 2, raster::Rgb(1, 2, 3));
    surface.SetPixel(2, 1, raster::Rgb(0xFF, 0x00, 0x80));
    const QImage image = qtplatform::ToQImage(surface);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(2, 1), qRgb(0xFF, 0x00, 0x80));
}

// A window paints from the surface's own pixels, read by Qt as the same colours.
TEST(Pictures, SurfaceViewReadsTheSurfacesOwnPixelsAsTheirColours) {
    raster::Surface surface(19, 3, raster::Rgb(1, 2, 3));
    surface.SetPixel(17, 2, raster::Rgb(0xFF, 0x00, 0x80));
    const QImage view = qtplatform::SurfaceView(surface);
    ASSERT_EQ(view.size(), QSize(19, 3));
    // Equal pointers mean SurfaceView shares the surface's memory rather than copying it, so the
    // view must not be used after the surface is gone.
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(surface.Pixels().data()));
    // Painted onto an ordinary opaque image, as onto a window: the unused byte is no alpha.
    QImage window(19, 3, QImage::Format_RGB32);
    window.fill(Qt::black);
    QPainter(&window).drawImage(0, 0, view);
    EXPECT_EQ(window.pixel(17, 2), qRgb(0xFF, 0x00, 0x80));
    EXPECT_EQ(window.pixel(5, 1), qRgb(1, 2, 3));
    // An empty surface gives a null QImage.
    EXPECT_TRUE(qtplatform::SurfaceView(raster::Surface()).isNull());
}

TEST(Pictures, QtImagesBecomeSurfacesOfTheirSizeAndColours) {
    // Full alpha on every pixel, so only the colour channels are compared.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 0xFF));
    image.setPixel(2, 1, qRgba(0xFF, 0x00, 0x80, 0xFF));
    const raster::Surface surface = qtplatform::FromQImage(image);
    ASSERT_EQ(surface.Width(), 3);
    ASSERT_EQ(surface.Height(), 2);
    EXPECT_EQ(surface.Pixel(2, 1), raster::Rgb(0xFF, 0x00, 0x80));
    EXPECT_EQ(surface.Pixel(0, 0), raster::Rgb(10, 20, 30));
    // A null QImage gives an empty surface.
    EXPECT_TRUE(qtplatform::FromQImage(QImage()).Empty());
}

}  // namespace

#include "services_test.moc"
