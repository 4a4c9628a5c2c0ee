// The game's file filters in Qt's form: each entry's patterns shown once, in parentheses; and
// the open dialog, offscreen, with the places it is offered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <fstream>

#include "platform/qt/qt_file_dialogs.h"

namespace {

TEST(QtFileFilter, EachEntryShowsItsPatternsOnce) {
    const struct {
        const char* game;
        const char* qt;
    } kCases[] = {
        {"Map Files (*.txt)|*.txt||", "Map Files (*.txt)"},
        {"Map Files|*.txt||", "Map Files (*.txt)"},
        {"Pictures (*.bmp)|*.bmp;*.dib|All Files (*.*)|*.*||",
         "Pictures (*.bmp *.dib);;All Files (*.*)"},
        // A list that differs from the real patterns gives way to them: Qt filters by the
        // parentheses it shows.
        {"Saved games (*.sav)|*.Mrvek||", "Saved games (*.Mrvek)"},
        {"(Unnamed)|*.txt||", "(Unnamed) (*.txt)"},
        {"Map Files ( *.txt )  |*.txt||", "Map Files (*.txt)"},
        {"", ""},
        {"|*.txt||", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(qtplatform::QtFilterFromGameFilter(c.game), c.qt) << c.game;
}

// The program's own folder is a place in the side bar; a file chosen there is answered whole.
TEST(QtFileDialogs, TheOpenDialogOffersItsPlacesAndAnswersTheFileChosenThere) {
    int argc = 1;
    char name[] = "dialogs_qt_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QTemporaryDir user, shipped;
    ASSERT_TRUE(user.isValid() && shipped.isValid());
    std::ofstream((shipped.path() + QStringLiteral("/Doom.txt")).toStdString()) << "[map]";

    qtplatform::QtFileDialogs dialogs;
    dialogs.OfferPlace(shipped.path().toStdString());
    QList<QUrl> sideBar;
    QTimer hand;
    int tries = 0;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        if (tries++ == 0) {
            sideBar = dialog->sidebarUrls();
            dialog->setDirectory(shipped.path());  // the player clicks the place...
        }
        // ...and the map in it. The dialog lists a folder in the background, and a busy machine
        // may not have listed it yet: the name goes into the dialog's file name field, which Open
        // reads whether or not the list has it. After five seconds the test gives up.
        if (tries > 250) return dialog->reject();
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (fileName == nullptr) return dialog->reject();
        fileName->setText(QStringLiteral("Doom.txt"));
        QMetaObject::invokeMethod(dialog, "accept");  // Open
    });
    hand.start(20);
    const std::optional<std::string> chosen =
        dialogs.OpenFile("Map Files (*.txt)|*.txt||", user.path().toStdString() + "/*.txt");
    hand.stop();
    EXPECT_TRUE(sideBar.contains(QUrl::fromLocalFile(shipped.path())));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, shipped.path().toStdString() + "/Doom.txt");
}

}  // namespace
