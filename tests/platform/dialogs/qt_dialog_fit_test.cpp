// Every dialog of the game shows its whole text in the Qt host: no label cut short, no button
// text wider than its button, no control outside its window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/rules/army_count.h"
#include "core/rules/attack_help.h"
#include "maps/creating_maps_notice.h"
#include "platform/headless/recording_services.h"
#include "platform/posix/posix_files.h"
#include "platform/qt/qt_dialog_host.h"
#include "setup/internet_dialogs.h"
#include "setup/setup_dialogs.h"
#include "setup/setup_dialogs_info.h"
#include "setup/stats_dlg.h"
#include "shell/about_dlg.h"
#include "view/cards/card_windows.h"
#include "view/input/board_input_fame.h"
#include "view/input/continents_overlay.h"

namespace {

using qtplatform::QtDialogHost;

// QApplication must exist before the host and the widgets, and members are built in the order they
// are declared, so app_ comes first. argc_ and argv_ are members because the application holds on
// to them; name_ is 16 characters plus the terminator. glyphs stays null for the card dialogs.
class DialogFit : public ::testing::Test {
  protected:
    int argc_ = 1;
    char name_[17] = "dialogs_qt_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication app_{argc_, argv_};
    QtDialogHost host;
    headless::RecordingShell shell;
    posix::PosixFiles files{std::filesystem::temp_directory_path().string()};
    raster::GlyphSource* glyphs = nullptr;

    // What does not fit in one shown dialog, one line per fault.
    std::vector<std::string> Faults(CDialog& dialog) {
        std::vector<std::string> faults;
        // A dialog the host will not show gives one fault and nothing else.
        if (!host.CreateModeless(dialog)) return {"not shown"};
        QDialog* window = host.WindowOf(dialog);
        const QRect inside = window->rect();
        std::vector<QWidget*> shown;
        // Only direct children named "control..." are checked, and hidden ones are skipped, so a
        // control hidden by the dialog's own logic never counts.
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden() || !w->objectName().startsWith(QStringLiteral("control"))) continue;
            const std::string name = w->objectName().toStdString();
            // A group box holds other controls; any other two must not share pixels.
            if (qobject_cast<QGroupBox*>(w) == nullptr) {
                for (QWidget* other : shown) {
                    if (other->geometry().intersects(w->geometry()))
                        faults.push_back(name + " overlaps " + other->objectName().toStdString());
                }
                shown.push_back(w);
            }
            // Child geometry is in the window's coordinates, so containment in rect() means the
            // control lies wholly inside the window.
            if (!inside.contains(w->geometry())) faults.push_back(name + " leaves the window");
            if (auto* label = qobject_cast<QLabel*>(w)) {
                // heightForWidth gives the height the label needs to wrap all of its text at its
                // present width; more than its real height means lines are cut off.
                if (!label->text().isEmpty() &&
                    label->heightForWidth(label->width()) > label->height())
                    faults.push_back(name + " cuts \"" + label->text().toStdString() + "\"");
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                // '&' marks a mnemonic and is not drawn, so it is removed before measuring.
                const QString text = QString(button->text()).remove(QLatin1Char('&'));
                int needed = button->sizeHint().width();
                // Check and radio buttons use their size hint, which includes the indicator; a
                // push button needs only its text's advance plus the style's button margin on each
                // side, and an empty text needs nothing.
                if (qobject_cast<QPushButton*>(button))
                    needed = text.isEmpty() ? 0
                                            : button->fontMetrics().horizontalAdvance(text) +
                                                  2 * button->style()->pixelMetric(
                                                          QStyle::PM_ButtonMargin, nullptr, button);
                if (needed > button->width())
                    faults.push_back(name + " cuts \"" + text.toStdString() + "\"");
            }
        }
        // Deleted windows are flushed before the next dialog is shown, so each dialog is checked
        // in its own window.
        host.DestroyModeless(dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return faults;
    }
};

TEST_F(DialogFit, EveryDialogShowsItsWholeText) {
    SetupDialogs setup(host, shell, files);
    CCreamapDlg creatingMaps;
    std::vector<CDialog*> dialogs{&setup.mainMenu,    &setup.options,     &setup.name,
                                  &setup.players234,  &setup.players810,  &setup.map,
                                  &setup.hotseatName, &creatingMaps,      &setup.multiplayer,
                                  &setup.startJoin,   &setup.hostOptions, &setup.personalities,
                                  &setup.campaigns,   &setup.gameType,    &setup.quickLaunch,
                                  &setup.mission,     &setup.map1};
    CStronginfoDlg strongholds;
    CTEInfoDlg troopExperience;
    CMissioninfoDlg missions;
    CPersinfoDlg personalities;
    CWorld100Dlg world100(shell);
    CFameDlg fame(host, shell);
    CValues2Dlg values2(nullptr);
    CValuesDlg values(nullptr);
    ClegersDlg armies;
    CAttackhelpDlg attackHelp;
    CAboutDlg about(shell, files, false);
    CAboutDlg aboutLarge(shell, files, true);
    CKaartenDlg cards(files, glyphs);
    CKaartiDlg trade(files, glyphs);  // no options: it says the hand makes no set
    CCkaartDlg notice(files, glyphs);
    CStatsDlg statistics;
    CHostip2Dlg router(shell);
    for (CDialog* d : std::initializer_list<CDialog*>{
             &strongholds, &troopExperience, &missions, &personalities, &world100, &fame, &values2,
             &values, &armies, &attackHelp, &about, &aboutLarge, &cards, &trade, &notice,
             &statistics, &router})
        dialogs.push_back(d);
    // SCOPED_TRACE tags any failure with the dialog's caption and template id.
    for (CDialog* dialog : dialogs) {
        SCOPED_TRACE(dialog->Template().caption + " (" + std::to_string(dialog->Template().id) +
                     ")");
        // Comparing with an empty list prints every fault of the dialog at once.
        EXPECT_EQ(Faults(*dialog), std::vector<std::string>{});
    }
}

// A count the room does not allow is disabled, and still reads as its number: the hotseat's
// tenth choice "9" beside two players.
TEST_F(DialogFit, ADisabledChoiceKeepsAReadableLabel) {
    SetupDialogs setup(host, shell, files);
    CPlayers810Dlg& dialog = setup.players810;
    // Both fields are set before CreateModeless, so the window is built with them already in
    // place.
    dialog.isHotseat = true;
    dialog.seated = 2;
    ASSERT_TRUE(host.CreateModeless(dialog));
    QDialog* window = host.WindowOf(dialog);
    auto* nine = window->findChild<QAbstractButton*>(QStringLiteral("control1010"));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->text(), QStringLiteral("9"));
    EXPECT_FALSE(nine->isEnabled());
    // The darkest pixel of the label, right of the round button, against the dialog's face.
    const QImage shown = nine->grab().toImage();
    const int face = window->palette().color(QPalette::Window).lightness();
    const int label = nine->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 2;
    int darkest = 255;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = label; x < shown.width(); ++x)
            darkest = std::min(darkest, QColor(shown.pixel(x, y)).lightness());
    // A gap of at least 80 in lightness between the face and the darkest label pixel means the
    // disabled text has not faded into the background.
    EXPECT_GE(face - darkest, 80) << "face " << face << ", label " << darkest;
    host.DestroyModeless(dialog);
}

}  // namespace
