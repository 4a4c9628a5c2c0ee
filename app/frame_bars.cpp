// The main frame's bars: the menu bar from the menu table, the main and action toolbars in the
// top toolbar area (standing for the rebar) and the status bar with its three panes.
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/main_frame.h"
#include "app/pictures.h"
#include "app/status_line.h"
#include "core/commands/command_ids.h"
#include "core/model/screen.h"
#include "platform/platform.h"
#include "shell/frame_layout.h"
#include "view/child_view.h"
#include "view/commands/menu.h"

namespace app {
namespace {

// Property name under which AddCommand stores each action's command id, so the menus and toolbars
// can find the id again when they refresh.
constexpr char kCommandProperty[] = "command";

// Actions without the property return 0: separators, the actions that open submenus, and Qt's own
// actions. Every caller skips id 0.
int CommandOf(const QAction* action) {
    const QVariant id = action->property(kCommandProperty);
    return id.isValid() ? id.toInt() : 0;
}

// The action is parented to `owner`, so Qt deletes it with the menu or toolbar. The lambda copies
// `id`, so a trigger always sends the id the action was made with to the frame's OnCommand.
QAction* AddCommand(QWidget* owner, int id, const QString& text, CMainFrame* frame) {
    auto* action = new QAction(text, owner);
    action->setProperty(kCommandProperty, id);
    QObject::connect(action, &QAction::triggered, frame, [frame, id] { frame->OnCommand(id); });
    owner->addAction(action);
    return action;
}

// Applies one CmdUI answer to an action. A command nobody handles reaches here as an empty CmdUI
// from UpdateCommand.
void SetState(QAction* action, const CmdUI& ui) {
    action->setEnabled(ui.enabled);
    // Only a checked item is checkable, so unchecked items show no empty box.
    action->setCheckable(ui.checked);
    action->setChecked(ui.checked);
}

}  // namespace

void CMainFrame::CreateMenuBar() {
    // `fill` is a std::function so that the lambda can call itself for submenus; it captures by
    // reference, including itself, and is only used before this method returns.
    std::function<void(QMenu*, std::span<const menu::MenuEntry>)> fill =
        [&](QMenu* menu, std::span<const menu::MenuEntry> entries) {
            // Each menu and each submenu refreshes only its own actions when it opens. The action
            // that opens a submenu has no id and is skipped.
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { RefreshMenu(menu); });
            for (const menu::MenuEntry& entry : entries) {
                const QString text = QString::fromLatin1(entry.text);
                switch (entry.kind) {
                    case menu::MenuEntryKind::Command:
                        AddCommand(menu, entry.id, text, this);
                        break;
                    case menu::MenuEntryKind::Separator:
                        menu->addSeparator();
                        break;
                    case menu::MenuEntryKind::SubMenu:
                        fill(menu->addMenu(text), entry.children);
                        break;
                }
            }
        };
    // Only the top-level menus go into popups_, which OnCreate hands to the window services.
    for (const menu::MenuPopup& popup : menu::MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(popup.title));
        fill(menu, popup.entries);
        popups_.push_back(menu);
    }
}

// Every item's enable and check mark from its update handler, just before the menu opens.
void CMainFrame::RefreshMenu(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (const int id = CommandOf(action); id != 0) SetState(action, UpdateCommand(id));
    }
}

QToolBar* CMainFrame::CreateToolbar(const char* name, bool textBeside) {
    auto* bar = new QToolBar(QString::fromLatin1(name), this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    // Blocks the toolbar area's context menu, so the player cannot hide a bar.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(textBeside ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

void CMainFrame::CreateToolbars() {
    struct Bar {
        // A reference to the frame's member, so the assignment below sets mainToolbar_ or
        // actionToolbar_ itself.
        QToolBar*& bar;
        const char* name;
        std::span<const menu::ToolbarButton> buttons;
        int buttonWidth;
    };
    // The action buttons take a width from the frame kind, which depends on the screen width and
    // size class. The file buttons are always 24 wide.
    const int actionWidth = ActionButtonWidth(ChooseFrameKind(g_screenWidth, g_frameSizeClass));
    const Bar bars[] = {{mainToolbar_, "mainToolbar", menu::g_fileToolbarButtons, 24},
                        {actionToolbar_, "actionToolbar", menu::g_gameToolbarButtons, actionWidth}};
    for (const Bar& b : bars) {
        // The first button's text decides the style of the whole bar.
        const bool textBeside = !b.buttons.front().text.empty();
        b.bar = CreateToolbar(b.name, textBeside);
        for (const menu::ToolbarButton& button : b.buttons) {
            // The tip is the plain form of the same command's menu text. Icon-only buttons also
            // use it as their action text.
            const std::string tip = menu::PlainMenuText(menu::FindMenuText(button.command));
            const QString text =
                textBeside ? QString::fromLatin1(button.text) : QString::fromLatin1(tip);
            QAction* action = AddCommand(b.bar, button.command, text, this);
            action->setToolTip(QString::fromLatin1(tip));
            action->setStatusTip(QString::fromLatin1(tip));
            QIcon icon(LoadBitmap(platform_.files, button.image, true));
            icon.addPixmap(LoadBitmap(platform_.files, button.disabledImage, true),
                           QIcon::Disabled);
            action->setIcon(icon);
            // Buttons start disabled; the first idle pass of UpdateBars enables the ones whose
            // commands answer.
            action->setEnabled(false);
            // The toolbar's button for the action. Its fixed 24-pixel height matches the 16-pixel
            // icons set in CreateToolbar.
            if (QWidget* widget = b.bar->widgetForAction(action)) {
                widget->setFixedSize(b.buttonWidth, 24);
            }
        }
    }
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    for (const menu::StatusIndicator& indicator : menu::g_statusIndicators) {
        const QString text = QString::fromLatin1(indicator.templateText);
        // Only the status pane draws its text through StatusLineLabel; the other panes are plain
        // labels.
        QLabel* pane = indicator.id == cmd::kPaneStatus ? new StatusLineLabel(text, bar)
                                                        : new QLabel(text, bar);
        pane->setObjectName(QStringLiteral("pane%1").arg(indicator.id));
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (indicator.id == cmd::kPaneStatus) {
            // Stretch 1 gives the status pane all the width the fixed panes leave, at the left of
            // the bar.
            bar->addWidget(pane, 1);
        } else {
            // The template text gives the pane its width.
            const int width =
                pane->fontMetrics().horizontalAdvance(pane->text()) + 2 * pane->frameWidth() + 8;
            pane->setFixedWidth(width);
            bar->addPermanentWidget(pane);
        }
        // panes_ keeps the order of g_statusIndicators; StatusPane and OnCreate look panes up
        // here.
        panes_.emplace_back(indicator.id, pane);
    }
}

void CMainFrame::UpdateBars() {
    for (QToolBar* bar : {mainToolbar_, actionToolbar_}) {
        // Null until CreateToolbars has run.
        if (bar == nullptr) continue;
        for (QAction* action : bar->actions()) {
            const int id = CommandOf(action);
            if (id == 0) continue;
            const bool enabled = UpdateCommand(id).enabled;
            // Setting a state only when it changes avoids a repaint on each idle pass.
            if (action->isEnabled() != enabled) action->setEnabled(enabled);
        }
    }
    // The panes the view keeps through its update handlers (the losses pane).
    for (const auto& [id, label] : panes_) {
        // The returned CmdUI is not used.
        if (id != cmd::kPaneStatus) UpdateCommand(id);
    }
}

}  // namespace app
