// Web pages and mail links handed to the desktop through Qt.
#include "platform/qt/qt_shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace qtplatform {
namespace {

// A desktop without a browser or a mail program refuses the address; the player is told so and
// given the address to copy instead of a line on the terminal.
void ReportNotOpened(const QString& what, const QString& address) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Marovek"),
                    what + QStringLiteral("\n\n") + address, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

}  // namespace

bool QtShell::OpenUrl(const std::string& url) {
    // The game's addresses carry no scheme; fromUserInput makes them http addresses.
    const QUrl address = QUrl::fromUserInput(QString::fromLatin1(url));
    if (!address.isValid()) return false;
    if (QDesktopServices::openUrl(address)) return true;
    ReportNotOpened(
        QStringLiteral("No web browser could be started. To see the page, copy its address:"),
        address.toString());
    return false;
}

bool QtShell::OpenMail(const std::string& mailtoLink) {
    // The link is composed without escaping; the tolerant parser escapes blanks itself.
    const QUrl address(QString::fromLatin1(mailtoLink), QUrl::TolerantMode);
    if (!address.isValid() || address.scheme() != QLatin1String("mailto")) return false;
    if (QDesktopServices::openUrl(address)) return true;
    ReportNotOpened(QStringLiteral("No mail program could be started. Copy the lines of the mail "
                                   "into your own mail and send it to:"),
                    address.path(QUrl::FullyDecoded));
    return false;
}

}  // namespace qtplatform
