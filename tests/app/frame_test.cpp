// The real main frame offscreen: menus, toolbars, status panes, the view's popup, the turn's
// enables reaching menus and toolbar, and the quit question.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "app/child_view_widget.h"
#include "app/help_pages.h"
#include "app/status_line.h"
#include "core/commands/command_ids.h"
#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "shell/frame_layout.h"
#include "shell/idle.h"
#include "test_support.h"
#include "view/child_view.h"
#include "view/commands/menu.h"

namespace {

using apptest::FrameFixture;
using menu::MenuEntryKind;

// Built actions carry their command id in the dynamic "command" property. An action without it,
// such as a separator or a sub-menu title, reads as 0.
int CommandOf(const QAction* action) {
    return action->property("command").toInt();
}

// Compares a built menu with its table entry by entry, sub-menus included.
void ExpectMenuMatches(const QMenu* menu, std::span<const menu::MenuEntry> entries,
                       const std::string& where) {
    const QList<QAction*> actions = menu->actions();
    // An ASSERT here returns only from this helper, so the caller goes on with the next menu.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(entries.size())) << where;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const menu::MenuEntry& entry = entries[i];
        const QAction* action = actions[static_cast<qsizetype>(i)];
        // Builds a path such as "&Game item 3 item 0" that names the failing entry.
        const std::string at = where + " item " + std::to_string(i);
        switch (entry.kind) {
            case MenuEntryKind::Separator:
                EXPECT_TRUE(action->isSeparator()) << at;
                break;
            case MenuEntryKind::Command:
                EXPECT_EQ(CommandOf(action), entry.id) << at;
                // Table texts are taken as Latin-1 bytes, the same way the frame is expected to
                // build them.
                EXPECT_EQ(action->text(), QString::fromLatin1(entry.text)) << at;
                break;
            case MenuEntryKind::SubMenu:
                ASSERT_NE(action->menu(), nullptr) << at;
                EXPECT_EQ(action->text(), QString::fromLatin1(entry.text)) << at;
                ExpectMenuMatches(action->menu(), entry.children, at);
                break;
        }
    }
}

// Depth first through sub-menus; returns the first action carrying the id, or nullptr.
QAction* FindAction(QMenu* menu, int id) {
    for (QAction* action : menu->actions()) {
        if (CommandOf(action) == id) return action;
        if (action->menu() != nullptr) {
            if (QAction* found = FindAction(action->menu(), id)) return found;
        }
    }
    return nullptr;
}

// Top-level bar actions must match the table's popups in count, title and contents. The ninth
// title is a single space; the next test finds the context popup on the bar at kContextMenuIndex.
TEST(MainFrame, MenuBarHoldsEveryMenuOfTheTableInOrder) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    const QList<QAction*> top = f.frame->menuBar()->actions();
    const auto popups = menu::MainMenu();
    ASSERT_EQ(top.size(), static_cast<qsizetype>(popups.size()));
    const char* titles[] = {"&Game",       "&Scores",     "&Cards", "S&ettings", "&Map",
                            "C&ontinents", "S&tatistics", "&Help",  " "};
    for (std::size_t i = 0; i < popups.size(); ++i) {
        EXPECT_EQ(top[static_cast<qsizetype>(i)]->text(), QString::fromLatin1(titles[i]));
        ExpectMenuMatches(top[static_cast<qsizetype>(i)]->menu(), popups[i].entries,
                          std::string(popups[i].title));
    }
    // Texts the game names exactly, looked up through the built menus.
    struct Known {
        int id;
        const char* text;
    };
    const Known known[] = {{153, "&New Game..."},
                           {32825, "&Quick Launch..."},
                           {32786, "F&astest"},
                           {32806, "Large  (1280x1024 or higher)"},
                           {32821, "Swam&p II (200)"},
                           {32823, "More Maps (Webs&ite)..."},
                           {32801, "C&ontinents..."},
                           {32802, "S&tatistics..."},
                           {147, "Scores..."},
                           {57664, "&About Marovek..."},
                           {32824, "Hosting &Internet Games..."}};
    for (const Known& k : known) {
        QAction* action = nullptr;
        // Searches the popups in order; the assignment inside the condition keeps the action that
        // ended the search.
        for (QMenu* menu : f.frame->Popups()) {
            if ((action = FindAction(menu, k.id)) != nullptr) break;
        }
        ASSERT_NE(action, nullptr) << k.id;
        EXPECT_EQ(action->text(), QString::fromLatin1(k.text)) << k.id;
    }
}

TEST(MainFrame, ContextPopupIsMenuEightWithTheTurnCommands) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    f.frame->show();
    QMenu* popup = f.frame->Popups().at(menu::kContextMenuIndex);
    EXPECT_EQ(f.frame->menuBar()->actions().at(menu::kContextMenuIndex)->menu(), popup);
    const char* texts[] = {"&Cancel", "Ca&rds", "&Move", "A&dd", "&Attack", "&Next player"};
    // Six turn commands with ids 157 to 162, in order.
    ASSERT_EQ(popup->actions().size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(CommandOf(popup->actions()[i]), 157 + i);
        EXPECT_EQ(popup->actions()[i]->text(), QString::fromLatin1(texts[i]));
    }

    // A right click in the view opens exactly that popup.
    QWidget* shown = nullptr;
    // A zero timer fires only from a running event loop. The check after sendEvent can pass only
    // if the view's handler runs one, as a modal popup's exec does; inside that loop the timer
    // records the active popup and closes it so the test can continue.
    QTimer::singleShot(0, [&shown] {
        shown = QApplication::activePopupWidget();
        if (shown != nullptr) shown->close();
    });
    // The event carries both the position in the view and its global equivalent.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(40, 30),
                            f.frame->ViewWidget()->mapToGlobal(QPoint(40, 30)));
    QApplication::sendEvent(f.frame->ViewWidget(), &click);
    EXPECT_EQ(shown, popup);
}

TEST(MainFrame, ToolbarsHoldTheirButtonsWithPicturesAndTexts) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    struct Bar {
        QToolBar* bar;
        std::span<const menu::ToolbarButton> buttons;
        QSize size;
    };
    // Action buttons are as wide as the frame kind, chosen from screen width and size class,
    // allows; main toolbar buttons are 24 by 24. Both bars use 16 by 16 pictures.
    const int actionWidth = ActionButtonWidth(ChooseFrameKind(g_screenWidth, g_frameSizeClass));
    const Bar bars[] = {{f.frame->MainToolbar(), menu::g_fileToolbarButtons, {24, 24}},
                        {f.frame->ActionToolbar(), menu::g_gameToolbarButtons, {actionWidth, 24}}};
    for (const Bar& b : bars) {
        ASSERT_NE(b.bar, nullptr);
        EXPECT_EQ(f.frame->toolBarArea(b.bar), Qt::TopToolBarArea);
        EXPECT_EQ(b.bar->iconSize(), QSize(16, 16));
        ASSERT_EQ(b.bar->actions().size(), static_cast<qsizetype>(b.buttons.size()));
        for (std::size_t i = 0; i < b.buttons.size(); ++i) {
            QAction* action = b.bar->actions()[static_cast<qsizetype>(i)];
            EXPECT_EQ(CommandOf(action), b.buttons[i].command);
            // The generated pictures: the normal one and its greyed twin.
            EXPECT_FALSE(action->icon().pixmap(16, 16, QIcon::Normal).isNull());
            EXPECT_FALSE(action->icon().pixmap(16, 16, QIcon::Disabled).isNull());
            EXPECT_EQ(b.bar->widgetForAction(action)->size(), b.size);
        }
    }
    // The action bar's texts drop the mnemonics, and "Next player" becomes "Next".
    const char* texts[] = {"Cancel", "Cards", "Move", "Add", "Attack", "Next"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.frame->ActionToolbar()->actions()[i]->text(), QString::fromLatin1(texts[i]));
    }
    EXPECT_EQ(f.frame->ActionToolbar()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(f.frame->MainToolbar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The main toolbar's tips are the menu texts without mnemonics.
    EXPECT_EQ(f.frame->MainToolbar()->actions()[0]->toolTip(), QStringLiteral("New Game"));
}

TEST(MainFrame, StatusBarHasThreePanesSizedFromTheirTemplates) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    // StatusPane takes a pane id: 0 is the status line, 164 the cards and 163 the losses pane.
    QLabel* status = f.frame->StatusPane(0);
    QLabel* cards = f.frame->StatusPane(164);
    QLabel* losses = f.frame->StatusPane(163);
    ASSERT_TRUE(status && cards && losses);
    EXPECT_EQ(cards->text(), QStringLiteral("Cards : KRRIJ - 0 3 1 2 0 0 0 0 0 0  "));
    EXPECT_EQ(losses->text(), QStringLiteral("Losses : 123456"));
    // Each pane is sized from its template text, so the cards pane is at least as wide as its
    // template in its own font, and wider than the losses pane.
    EXPECT_GE(cards->width(), cards->fontMetrics().horizontalAdvance(cards->text()));
    EXPECT_GT(cards->width(), losses->width());

    // The idle refresh writes the losses through the view's update handler.
    g_lossesShown = 42;
    f.frame->UpdateBars();
    // The number is right-aligned to the template's six places: 42 gets four spaces of padding
    // after the separating space.
    EXPECT_EQ(losses->text(), QStringLiteral("Losses :     42"));
    // The view's status line reaches the first pane through the window services.
    f.platform->window.SetStatusPane(0, "Attack from ?");
    EXPECT_EQ(status->text(), QStringLiteral("Attack from ?"));

    // A toolbar button's tip covers the line while the mouse rests on it; the same text set
    // again by the idle pass leaves it, the next prompt ends it.
    QStatusBar* bar = f.frame->statusBar();
    // A message set with showMessage covers the permanent line. Setting the same prompt again
    // leaves the message in place, and a different prompt clears it.
    bar->showMessage(QStringLiteral("New Game"));
    f.platform->window.SetStatusPane(0, "Attack from ?");
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("New Game"));
    f.platform->window.SetStatusPane(0, "Attack to ?");
    EXPECT_TRUE(bar->currentMessage().isEmpty());
}

// A dialog closed while the pointer rests on a toolbar button hands the window back, and the
// window system tells the button the pointer is on it again: that tip would hide the prompt the
// game showed meanwhile. A tip shows again once the pointer moves onto a button.
TEST(MainFrame, ADialogClosedOverAToolbarButtonLeavesThePromptShown) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    f.frame->show();
    QStatusBar* bar = f.frame->statusBar();
    QToolBar* toolbar = f.frame->MainToolbar();
    ASSERT_GE(toolbar->actions().size(), 3);
    // Actions 1 and 2 are the Quick Launch and Open buttons, as the tips checked below show.
    QWidget* quickLaunch = toolbar->widgetForAction(toolbar->actions()[1]);
    QWidget* open = toolbar->widgetForAction(toolbar->actions()[2]);
    // Builds the enter event a button gets when the pointer arrives, at (4, 4) inside it.
    const auto enter = [](QWidget* button) {
        QEnterEvent event(QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)),
                          button->mapToGlobal(QPointF(4, 4)));
        QApplication::sendEvent(button, &event);
    };
    // Puts the real cursor on the toolbar at x 40; the later move to x 70 is the pointer moving on
    // to another button.
    QCursor::setPos(toolbar->mapToGlobal(QPoint(40, 10)));
    enter(quickLaunch);
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Quick Launch"));

    // The dialog takes the window's activation (X11 without a window manager gives none back
    // when it closes); the game shows its prompt meanwhile.
    QEvent deactivate(QEvent::WindowDeactivate);
    // Stands in for a dialog taking the window's activation.
    QApplication::sendEvent(f.frame.get(), &deactivate);
    apptest::AskedBox asked;
    // The next box is answered Ok and recorded in asked, so MessageBox returns without waiting for
    // a user.
    apptest::AnswerNextMessageBox(QMessageBox::Ok, &asked);
    f.platform->window.MessageBox("Quick Launch bypasses several input dialogs", "Marovek",
                                  platform::MessageButtons::Ok, platform::MessageIcon::None);
    f.platform->window.SetStatusPane(0, "Select a territory for initial army placement");
    // The same button is entered again with the cursor unmoved, so its tip must stay hidden and
    // pane 0 must still hold the prompt.
    enter(quickLaunch);
    EXPECT_TRUE(bar->currentMessage().isEmpty()) << bar->currentMessage().toStdString();
    EXPECT_EQ(f.frame->StatusPane(0)->text(),
              QStringLiteral("Select a territory for initial army placement"));

    // The pointer moves on to another button: its tip shows.
    QCursor::setPos(toolbar->mapToGlobal(QPoint(70, 10)));
    enter(open);
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Open"));
}

// The cards and losses panes keep the widths their templates give them; the status line shows
// the longest prompts whole in what is left, at each screen size's frame width.
TEST(MainFrame, EveryPromptIsShownWholeInTheStatusLineAtEverySize) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    f.frame->show();
    // The cast checks that pane 0 is the status line label, whose TextRoom, ShownFont and
    // IsWrapped the loop measures with.
    auto* status = dynamic_cast<app::StatusLineLabel*>(f.frame->StatusPane(0));
    ASSERT_NE(status, nullptr);
    const std::string prompts[] = {
        "Select a territory for initial army placement, available: 120",
        // A hotseat player's name of the longest kind before it.
        "Wilhelmina Zebulon: Select a territory for initial army placement, available: 120",
        "TO STOP THE DEMO, click anywhere on the game window.",
        "Select the territory to attack from, or click Cancel to stop attacking."};
    // Screen size and frame width in pairs: 1 with 676, 2 with 964 and 3 with 1203 pixels.
    const std::pair<std::int32_t, int> sizes[] = {{1, 676}, {2, 964}, {3, 1203}};
    for (const auto& [size, width] : sizes) {
        g_screenSize = size;
        f.frame->setFixedSize(width, f.frame->height());
        // Posted events are flushed and the layout is activated so the panes take their new
        // geometry before anything is measured.
        QApplication::sendPostedEvents();
        f.frame->layout()->activate();
        for (const std::string& prompt : prompts) {
            // When StatusDisplayText gives nothing, an empty text is shown.
            const std::string shown = StatusDisplayText(prompt).value_or("");
            f.platform->window.SetStatusPane(0, shown);
            const QRect room = status->TextRoom();
            const QFont font = status->ShownFont();
            const int wrap = status->IsWrapped() ? Qt::TextWordWrap : 0;
            // Measures the shown text inside the label's room, with the font and wrapping the
            // label chose; the result must fit in both width and height.
            const QRect needed = QFontMetrics(font).boundingRect(
                room, Qt::AlignLeft | Qt::AlignVCenter | wrap, QString::fromLatin1(shown));
            const std::string label = std::to_string(width) + ": " + prompt;
            EXPECT_LE(needed.width(), room.width()) << label;
            EXPECT_LE(needed.height(), room.height()) << label;
            // Readable: never below three fifths of the bar's type.
            EXPECT_GE(font.pointSizeF(), status->font().pointSizeF() * 0.6) << label;
            EXPECT_GT(room.width(), 200) << label;
        }
        // A short text keeps the bar's own type.
        f.platform->window.SetStatusPane(0, "Attack from ?");
        // A short prompt restores the bar's own type exactly, so any earlier shrinking is undone.
        EXPECT_EQ(status->ShownFont().pointSizeF(), status->font().pointSizeF());
    }
}

TEST(MainFrame, GameCommandsAreDisabledAndChecksFollowTheirState) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    ClearMapFlags();
    g_isMapEurope = true;
    // Popups()[4] is the "&Map" menu, fifth in the title list.
    QMenu* mapMenu = f.frame->Popups()[4];
    // The menus and the action toolbar follow the turn's enables both ways; the check marks
    // follow the selected map whether or not the map may change.
    for (bool on : {false, true}) {
        // Each pass turns all of these enables on or off together; the pending flag stays false in
        // both passes.
        g_canChangeMap = g_canNewGame = on;
        g_newGameEnablePending = false;
        g_canCancel = g_canCards = g_canMove = g_canAdd = g_canAttack = g_canNextPlayer = on;
        // Emitting aboutToShow by hand makes the frame refresh enables and checks without opening
        // any menu.
        for (QMenu* menu : f.frame->Popups()) emit menu->aboutToShow();
        // Popups()[8] is the context popup, which holds 161; Popups()[0] holds 153.
        EXPECT_EQ(FindAction(f.frame->Popups()[8], 161)->isEnabled(), on);
        EXPECT_EQ(FindAction(f.frame->Popups()[0], 153)->isEnabled(), on);
        EXPECT_EQ(FindAction(mapMenu, 178)->isEnabled(), on);
        // 178 stays checked and 177 unchecked in both passes, whether or not the map may change.
        EXPECT_TRUE(FindAction(mapMenu, 178)->isChecked());
        EXPECT_FALSE(FindAction(mapMenu, 177)->isChecked());
        // The toolbar's enables are refreshed by UpdateBars, not by a menu's aboutToShow.
        f.frame->UpdateBars();
        for (QAction* action : f.frame->ActionToolbar()->actions()) {
            EXPECT_EQ(action->isEnabled(), on) << CommandOf(action);
        }
    }
    // A command the frame offers no one is disabled: About and Exit need the application.
    EXPECT_FALSE(f.frame->UpdateCommand(57664).enabled);
}

TEST(MainFrame, ApplicationCommandsAreOfferedAfterTheView) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    // Stands in for the application: it claims and enables only 57664 and records each id it runs.
    struct Recorder : app::AppCommands {
        std::vector<int> ran;
        bool OnAppCommand(int id) override {
            ran.push_back(id);
            return true;
        }
        bool OnUpdateAppCommand(int id, CmdUI& ui) override {
            ui.enabled = id == 57664;
            return id == 57664;
        }
        void RequestIdle() override {}
    } app;
    f.frame->SetAppCommands(&app);
    // The view does not claim 57664, so UpdateCommand now gets the application's answer.
    EXPECT_TRUE(f.frame->UpdateCommand(57664).enabled);
    // The Help menu is refreshed first because QAction::trigger does nothing on a disabled action.
    emit f.frame->Popups()[7]->aboutToShow();
    FindAction(f.frame->Popups()[7], 57664)->trigger();
    EXPECT_EQ(app.ran, std::vector<int>{57664});
}

// The Creating Maps notice sends the player to "Help - Contents - Creating Maps": that path
// through the menus opens the guide's page, and How a Turn Goes sits beside it.
TEST(MainFrame, HelpContentsOpensTheGuidesPages) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    // Runs and enables only commands for which HelpPagePath finds a page under the application
    // folder.
    struct Help : app::AppCommands {
        QWidget* parent = nullptr;
        bool OnAppCommand(int id) override {
            return app::ShowHelpPage(MAROVEK_APP_DIR, id, parent);
        }
        bool OnUpdateAppCommand(int id, CmdUI& ui) override {
            ui.enabled = !app::HelpPagePath(MAROVEK_APP_DIR, id).empty();
            return ui.enabled;
        }
        void RequestIdle() override {}
    } help;
    help.parent = f.frame.get();
    f.frame->SetAppCommands(&help);

    // Finds a direct child by its exact text, mnemonic included.
    auto child = [](QMenu* menu, const char* text) -> QAction* {
        for (QAction* action : menu->actions())
            if (action->text() == QString::fromLatin1(text)) return action;
        return nullptr;
    };
    QMenu* helpMenu = nullptr;
    for (QAction* top : f.frame->menuBar()->actions())
        if (top->text() == QStringLiteral("&Help")) helpMenu = top->menu();
    ASSERT_NE(helpMenu, nullptr);
    QAction* contents = child(helpMenu, "&Contents");
    ASSERT_NE(contents, nullptr);
    ASSERT_NE(contents->menu(), nullptr);

    struct Page {
        const char* item;
        const char* title;
        std::vector<const char*> says;
    };
    const Page pages[] = {
        {"&Creating Maps",
         "Marovek - Creating Maps",
         {"[territories]", "MyMap_2.bmp", "pure white", "Troubleshooting",
          "Territory code(s) longer than 3 characters"}},
        {"&How a Turn Goes",
         "Marovek - How a Turn Goes",
         {"at most 4 armies", "Placing the last of these armies ends your turn",
          "Once you have attacked there is no Add"}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.item);
        // Both menus are refreshed so the item's enable comes from OnUpdateAppCommand.
        emit helpMenu->aboutToShow();
        emit contents->menu()->aboutToShow();
        QAction* item = child(contents->menu(), page.item);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        // Asked twice, the page is shown once.
        item->trigger();
        item->trigger();
        std::vector<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowTitle() == QString::fromLatin1(page.title))
                shown.push_back(widget);
        ASSERT_EQ(shown.size(), 1u);
        const auto* browser = shown[0]->findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        const QString text = browser->toPlainText();
        for (const char* words : page.says)
            EXPECT_TRUE(text.contains(QString::fromLatin1(words))) << words;
        // Closed so the next page, and later tests, count visible windows afresh.
        shown[0]->close();
    }
}

TEST(MainFrame, AGuidePageThatCannotBeReadNamesItsFile) {
    // Creates the application without a frame; ShowHelpPage gets no parent.
    apptest::EnsureApp();
    // A folder without the page still shows a window, and that window names the path it tried;
    // kAbout, which has no page, gives false.
    ASSERT_TRUE(app::ShowHelpPage("/nowhere", cmd::kHelpHowATurnGoes, nullptr));
    QWidget* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() &&
            widget->windowTitle().endsWith(QStringLiteral("How a Turn Goes")))
            window = widget;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->findChild<QTextBrowser*>()->toPlainText().contains(
        QStringLiteral("/nowhere/res/help/how_a_turn_goes.html")));
    window->close();
    EXPECT_FALSE(app::ShowHelpPage("/nowhere", cmd::kAbout, nullptr));
}

TEST(MainFrame, ClosingAsksAndNoKeepsTheWindow) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    f.frame->show();
    // Set to 5 to see whether closing changes it: a refused close keeps 5, an accepted one resets
    // it to 0.
    g_exitReason = 5;
    apptest::AskedBox asked;
    apptest::AnswerNextMessageBox(QMessageBox::No, &asked);
    // close returns false when the close event is ignored, here because the answer was No.
    EXPECT_FALSE(f.frame->close());
    EXPECT_TRUE(asked.asked);
    EXPECT_EQ(asked.text, QStringLiteral("Do you really want to quit ?"));
    EXPECT_EQ(asked.caption, QStringLiteral("Marovek"));
    EXPECT_TRUE(f.frame->isVisible());
    EXPECT_EQ(g_exitReason, 5);

    apptest::AnswerNextMessageBox(QMessageBox::Yes, &asked);
    EXPECT_TRUE(f.frame->close());
    EXPECT_FALSE(f.frame->isVisible());
    EXPECT_EQ(g_exitReason, 0);
}

// The widget shows the board's own pixels where the board is, and black beyond it.
TEST(MainFrame, ViewWidgetShowsTheBoardAndBlackBeyondIt) {
    FrameFixture f;
    ASSERT_TRUE(f.frame->LoadFrame(nullptr));
    f.frame->show();
    QWidget* widget = f.frame->ViewWidget();
    // Made 30 pixels wider and 20 taller than the board, so that there are areas beyond it on the
    // right and below.
    widget->resize(kBoardWidth + 30, kBoardHeight + 20);
    const QImage shown = widget->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(kBoardWidth + 30, kBoardHeight + 20));
    ASSERT_EQ(g_mapDC.Width(), kBoardWidth);
    ASSERT_EQ(g_mapDC.Height(), kBoardHeight);
    // Two corners and the centre must show g_mapDC's pixels after its colour is split into red,
    // green and blue.
    for (const QPoint p : {QPoint(0, 0), QPoint(kBoardWidth / 2, kBoardHeight / 2),
                           QPoint(kBoardWidth - 1, kBoardHeight - 1)}) {
        const raster::Colour c = g_mapDC.Pixel(p.x(), p.y());
        EXPECT_EQ(shown.pixel(p), qRgb(raster::RedOf(c), raster::GreenOf(c), raster::BlueOf(c)))
            << p.x() << "," << p.y();
    }
    // Just right of the board, just below it and the far corner must all be black.
    for (const QPoint p : {QPoint(kBoardWidth, 0), QPoint(0, kBoardHeight),
                           QPoint(kBoardWidth + 29, kBoardHeight + 19)})
        EXPECT_EQ(shown.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
}

}  // namespace
