// The Chat rooms window, its browser and the commands its page may give.
#include "net/chat_rooms.h"

#include <cstdlib>

#include "core/model/session_state.h"
#include "platform/platform.h"
#include "platform/window_services.h"
#include "shell/web_pages.h"

namespace chat_rooms {

namespace {

constexpr char kAppPrefix[] = "app:";
// The length leaves out the terminating null, so it is 4 for "app:".
constexpr std::size_t kAppPrefixLength = sizeof(kAppPrefix) - 1;

// Lowercases ASCII letters only, without the locale, so that "APP:", "App:" and "app:" all match
// the prefix.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ServerHost() {
    return services::Address(services::kChat);
}

std::string PageAddress(const std::string& serverHost, std::int32_t gameKind) {
    return serverHost + (gameKind == game_kind::kNetworkJoined ? kJoiningPagePath : kPagePath);
}

std::optional<std::string> AppCommandOf(const std::string& url) {
    // An address shorter than the prefix cannot be a command. "app:" alone passes and gives an
    // empty command, which ParseAppCommand treats as unexpected.
    if (url.size() < kAppPrefixLength) return std::nullopt;
    for (std::size_t i = 0; i < kAppPrefixLength; ++i) {
        if (Lower(url[i]) != kAppPrefix[i]) return std::nullopt;
    }
    // The command keeps its own case: "APP:Beep" gives "Beep", which matches exactly.
    return url.substr(kAppPrefixLength);
}

AppCommand ParseAppCommand(const std::string& command) {
    if (command == "Minimise") return AppCommand::Minimise;
    if (command == "Beep") return AppCommand::Beep;
    return AppCommand::Unexpected;
}

// Drops control characters and DEL without counting them, so a command of 300 printable characters
// shows its first 200. Bytes from 0x80 up are kept.
std::string CommandForMessage(const std::string& command) {
    std::string shown;
    for (const char c : command) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) continue;
        // The check comes before appending, so the result never exceeds kMostCommandChars.
        if (shown.size() == kMostCommandChars) break;
        shown += c;
    }
    return shown;
}

}  // namespace chat_rooms

namespace {

DialogTemplate ChatRoomsTemplate() {
    DialogTemplate t;
    t.id = CChatDlg::kIdd;
    t.caption = "Chat rooms";
    t.width = 369;
    t.height = 242;
    t.controls = {{CChatDlg::kIdBrowser, ControlKind::Static, "", {12, 9, 350, 224}}};
    return t;
}

}  // namespace

CHtmlCtrl::CHtmlCtrl(platform::Platform& platform) : platform_(platform) {}

CHtmlCtrl::~CHtmlCtrl() = default;

bool CHtmlCtrl::CreateFromStatic(int id, CDialog& parent) {
    // The old browser goes first, so a failed creation leaves none and Navigate does nothing.
    browser_.reset();
    if (platform_.webViews == nullptr) return false;
    browser_ = platform_.webViews->CreateFromStatic(parent, id, *this);
    return browser_ != nullptr;
}

void CHtmlCtrl::Navigate(const std::string& url) {
    if (browser_) browser_->Navigate(url, chat_rooms::kPageTimeoutMs);
}

bool CHtmlCtrl::OnBeforeNavigate2(const std::string& url) {
    const std::optional<std::string> command = chat_rooms::AppCommandOf(url);
    // True lets an ordinary address load. Every "app:" address is cancelled, including one dropped
    // while a command runs.
    if (!command) return true;
    // A page that fires commands while one's message is still open gets nothing more.
    if (!inCommand_) {
        inCommand_ = true;
        OnAppCommand(*command);
        inCommand_ = false;
    }
    return false;
}

void CHtmlCtrl::OnAppCommand(const std::string& command) {
    switch (chat_rooms::ParseAppCommand(command)) {
        case chat_rooms::AppCommand::Minimise:
            platform_.window.MinimiseMainWindow();
            break;
        case chat_rooms::AppCommand::Beep:
            platform_.window.Beep();
            break;
        case chat_rooms::AppCommand::Unexpected:
            // The box shows the cleaned text; the raw command is only parsed.
            platform_.window.MessageBox(chat_rooms::CommandForMessage(command),
                                        "Unexpected Command", platform::MessageButtons::Ok,
                                        platform::MessageIcon::Question);
            break;
    }
}

void CHtmlCtrl::OnDestroy() {
    browser_.reset();
}

CChatDlg::CChatDlg(platform::Platform& platform)
    : CDialog(ChatRoomsTemplate()), browser_(platform) {}

bool CChatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // When no browser can be made, the dialog still opens, just without a page.
    if (browser_.CreateFromStatic(kIdBrowser, *this))
        browser_.Navigate(chat_rooms::PageAddress(chat_rooms::ServerHost(), g_gameKind));
    return true;
}

void CChatDlg::OnCancel() {
    // The browser is released before the dialog itself closes.
    browser_.OnDestroy();
    CDialog::OnCancel();
}
