// The guide's pages of the Help menu.
#include "app/help_pages.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/commands/command_ids.h"
#include "platform/files.h"

namespace app {
namespace {

struct Page {
    int id;
    const char* file;
    const char* title;
};

// Adding a row here is enough for ShowHelpPage, HelpPagePath and the Help commands' enabled state
// to recognise an id.
constexpr Page kPages[] = {
    {cmd::kHelpHowATurnGoes, "how_a_turn_goes.html", "How a Turn Goes"},
    {cmd::kHelpCreatingMaps, "creating_maps.html", "Creating Maps"},
};

// A linear search that returns the first row with the id, or nullptr.
const Page* PageOf(int id) {
    for (const Page& page : kPages)
        if (page.id == id) return &page;
    return nullptr;
}

}  // namespace

std::string HelpPagePath(const std::string& programFolder, int id) {
    const Page* page = PageOf(id);
    // Callers test for an empty result to decide whether an id is a help page, even with an empty
    // folder.
    if (page == nullptr) return {};
    return platform::JoinPath(programFolder, std::string("res/help/") + page->file);
}

bool ShowHelpPage(const std::string& programFolder, int id, QWidget* parent) {
    const Page* page = PageOf(id);
    if (page == nullptr) return false;
    const QString path = QString::fromStdString(HelpPagePath(programFolder, id));
    const QString title = QString::fromLatin1(page->title);

    // One window per page: asking again brings it to the front.
    const QString name = QStringLiteral("help:") + title;
    // Only a visible window with the same name counts. Because windows are deleted on close, a
    // closed page's window is gone and a new one is made.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            widget->raise();
            widget->activateWindow();
            return true;
        }
    }

    // Qt::Window makes this a separate top-level window that stays tied to the parent. show()
    // leaves it non-modal.
    auto* window = new QDialog(parent, Qt::Window);
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Marovek - ") + title);
    auto* text = new QTextBrowser(window);
    // Links open inside the browser window and are never handed to the desktop.
    text->setOpenExternalLinks(false);
    text->setOpenLinks(true);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // Relative links and images in the page resolve against the page's own folder.
        text->setSearchPaths({QFileInfo(path).absolutePath()});
        text->setHtml(QString::fromUtf8(file.readAll()));
    } else {
        text->setPlainText(QStringLiteral("This page of the guide could not be read:\n") + path);
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    window->resize(640, 560);
    window->show();
    return true;
}

}  // namespace app
