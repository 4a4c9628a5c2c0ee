// The Settings menu's dialogs on the Qt host offscreen: the colour picker and the transparency
// slider acting on the real window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/model/options.h"
#include "platform/qt/qt_dialog_host.h"
#include "shell/transparency_dlg.h"

namespace {

using qtplatform::QtDialogHost;

// Drives the Qt dialog host's Settings dialogs inside a real QApplication. Each test queues a
// zero-delay timer before it calls the host. That timer fires only once the host's modal loop is
// running, so the callback can find the dialog, check it, change it, and then accept or reject it.
// Closing the dialog lets the blocking host call return an answer that the test checks. The
// fixture creates the application and the host anew for every test.
class QtSettingsDialogs : public ::testing::Test {
  protected:
    int argc_ = 1;
    char name_[17] = "dialogs_qt_tests";
    char* argv_[2] = {name_, nullptr};
    // The count and the argument array are declared above so they are initialised first, and they
    // live as long as the application, which needs both to stay valid.
    QApplication app_{argc_, argv_};
    QtDialogHost host;
};

// Does `act` to the colour picker once its modal loop runs.
void WhenPickerShown(std::function<void(QColorDialog*)> act) {
    // The callback runs from the event loop that the host's modal dialog spins, so
    // activeModalWidget is the picker by then.
    QTimer::singleShot(0, [act] {
        auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        act(picker);
    });
}

TEST_F(QtSettingsDialogs, TheColourPickerStartsOnTheColourAndAnswersWhatWasChosen) {
    WhenPickerShown([](QColorDialog* picker) {
        EXPECT_EQ(picker->currentColor(), QColor(0x40, 0x50, 0x80));
        picker->setCurrentColor(QColor(0x12, 0x34, 0x56));
        picker->accept();
    });
    // The host's colour value holds red in its low byte. So 0x805040 opens the picker on red 0x40,
    // green 0x50, blue 0x80, and choosing 0x12, 0x34, 0x56 comes back as 0x563412.
    EXPECT_EQ(host.ChooseColour(0x805040), std::optional<raster::Colour>(0x563412));

    WhenPickerShown([](QColorDialog* picker) {
        picker->setCurrentColor(QColor(0x12, 0x34, 0x56));
        picker->reject();
    });
    EXPECT_EQ(host.ChooseColour(0x805040), std::nullopt);
}

TEST_F(QtSettingsDialogs, MovingTheSliderMakesTheDialogSeeThroughAtOnce) {
    g_transparencyPercent = 85;
    CTransparencyDlg dialog;
    QTimer::singleShot(0, [this, &dialog] {
        QDialog* window = host.WindowOf(dialog);
        ASSERT_NE(window, nullptr);
        auto* slider = window->findChild<QSlider*>(QStringLiteral("control1092"));
        auto* percent = window->findChild<QLabel*>(QStringLiteral("control1006"));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minimum(), 20);
        EXPECT_EQ(slider->value(), 85);
        // A stored 85 percent opens the window at 216 of 255. Moving the slider to 20 must at once
        // give 51 of 255 (20 × 255 / 100), update the label and write 20 back to the global.
        EXPECT_EQ(qRound(window->windowOpacity() * 255), 216);
        slider->setValue(20);
        EXPECT_EQ(percent->text(), QStringLiteral("20"));
        EXPECT_EQ(qRound(window->windowOpacity() * 255), 51);
        EXPECT_EQ(g_transparencyPercent, 20);
        window->reject();
    });
    EXPECT_EQ(host.RunModal(dialog), kIdCancel);
}

}  // namespace
