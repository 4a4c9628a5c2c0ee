// This machine's sockets with their receivers, and the network windows it holds.
#include "net/network.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "net/net_links.h"
#include "platform/dialog_host.h"
#include "platform/platform.h"

namespace net {

namespace {
// SwapSockets keeps to 1..kMostJoined, so the listening socket 0 never trades places.
constexpr int kMostJoined = 4;
// The most lines the chat list keeps; older ones scroll away.
constexpr int kMostChatLines = 200;
}  // namespace

// Until SetNetwork gives it a network, every notification is ignored; a connect counts as made
// only with SocketError::None, and the close's error is dropped.
class CMySocket : public platform::SocketEvents {
  public:
    // Called again after a swap, so notifications carry the socket's new index.
    void SetNetwork(Network* network, int index) {
        network_ = network;
        index_ = index;
    }
    void OnAccept() override {
        if (network_ != nullptr) OnSocketAccept(*network_);
    }
    void OnConnect(platform::SocketError error) override {
        if (network_ != nullptr)
            OnSocketConnect(*network_, index_, error == platform::SocketError::None);
    }
    void OnReceive() override {
        if (network_ != nullptr) OnSocketReceive(*network_, index_);
    }
    void OnClose(platform::SocketError) override {
        if (network_ != nullptr) OnSocketClose(*network_, index_);
    }

  private:
    Network* network_ = nullptr;
    int index_ = 0;
};

Network::Network(platform::Platform& platform) : platform_(platform) {}

Network::~Network() = default;

platform::Socket* Network::SocketAt(int index) const {
    if (index < 0 || index >= static_cast<int>(sockets_.size())) return nullptr;
    return sockets_[static_cast<std::size_t>(index)].get();
}

// An index out of range is ignored; a socket that is replaced is destroyed here.
void Network::AttachSocket(int index, std::unique_ptr<platform::Socket> socket) {
    if (index < 0 || index >= static_cast<int>(sockets_.size())) return;
    sockets_[static_cast<std::size_t>(index)] = std::move(socket);
}

// The new receiver exists before the socket that reports to it; index 5, for example, throws
// out_of_range with "no socket 5".
platform::Socket& Network::OpenSocket(int index) {
    if (index < 0 || index >= static_cast<int>(sockets_.size()))
        throw std::out_of_range("no socket " + std::to_string(index));
    auto receiver = std::make_unique<CMySocket>();
    receiver->SetNetwork(this, index);
    AttachSocket(index, platform_.sockets.CreateSocket(*receiver));
    // The old receiver goes only now, after the socket that reported to it.
    receivers_[static_cast<std::size_t>(index)] = std::move(receiver);
    return *SocketAt(index);
}

// Closes without releasing: the object stays in its slot, and SocketAt still returns it.
void Network::CloseSocket(int index) {
    if (platform::Socket* socket = SocketAt(index)) socket->Close();
}

// Rejects 0, numbers above 4 and a == b; the peer tables are swapped with the sockets so each
// entry stays with its connection.
void Network::SwapSockets(int a, int b) {
    if (a < 1 || b < 1 || a > kMostJoined || b > kMostJoined || a == b) return;
    const auto i = static_cast<std::size_t>(a);
    const auto k = static_cast<std::size_t>(b);
    std::swap(sockets_[i], sockets_[k]);
    std::swap(receivers_[i], receivers_[k]);
    for (int index : {a, b})
        if (CMySocket* receiver = receivers_[static_cast<std::size_t>(index)].get())
            receiver->SetNetwork(this, index);
    for (auto* table : {&g_isPeerJoined, &g_isPeerReported}) std::swap((*table)[i], (*table)[k]);
    std::swap(g_peerLastCode[i], g_peerLastCode[k]);
    std::swap(g_peerAcceptedMs[i], g_peerAcceptedMs[k]);
}

// Turning off also forgets the name, so turning on again announces even under the same name; while
// on, the same name returns at once, even when the last attempt gave no announcement.
void Network::AnnounceGame(bool on, const std::string& name) {
    if (!on) {
        announcement_.reset();
        announcedName_.reset();
        return;
    }
    if (announcedName_ == name) return;
    // The old announcement goes first, so that the new one does not collide with it.
    announcement_.reset();
    announcement_ = platform_.sockets.AnnounceGame(name, static_cast<std::uint16_t>(g_networkPort));
    announcedName_ = name;
}

NetworkWindows& Network::Windows() {
    if (!windows_) windows_ = std::make_unique<NetworkWindows>();
    return *windows_;
}

// The window is minimised only right after a creation that succeeds; the shown flag is set either
// way.
void Network::ShowChatWindow() {
    CChatterDlg& chat = Windows().chat;
    // It opens as an icon, out of the board's way; the player brings it up to chat.
    if (!chat.IsOpen() && platform_.dialogs.CreateModeless(chat))
        platform_.dialogs.MinimiseModeless(chat);
    g_isChatWindowShown = true;
}

void Network::MinimiseChatWindow() {
    if (g_isChatWindowShown && windows_) platform_.dialogs.MinimiseModeless(windows_->chat);
}

// The host name dialog and windows_ itself remain, and g_isChatWindowShown is not cleared here.
void Network::CloseNetworkWindows() {
    if (!windows_) return;
    platform_.dialogs.DestroyModeless(windows_->chat);
    platform_.dialogs.DestroyModeless(windows_->usersJoined);
}

// names[i] holds seat i + 2: with g_joinedSeatCount 3, seats 2 and 3 fill the first two and the
// last two are blank; the exchange runs on every call, which refreshes an open window.
void Network::ShowUsersJoinedWindow() {
    CUsersjoinedDlg& window = Windows().usersJoined;
    for (std::size_t i = 0; i < window.names.size(); ++i) {
        const auto seat = static_cast<std::int32_t>(i) + 2;
        window.names[i] =
            seat <= g_joinedSeatCount ? g_playerNames[static_cast<std::size_t>(seat)] : "";
    }
    if (!window.IsOpen()) platform_.dialogs.CreateModeless(window);
    window.DoDataExchange(false);
}

void Network::DestroyUsersJoinedWindow() {
    if (windows_) platform_.dialogs.DestroyModeless(windows_->usersJoined);
}

// Returns the line as last saved by Send, not the edit box's live text; it is empty when no
// windows exist.
void Network::GetChatText(std::string* text) {
    *text = windows_ ? windows_->chat.line : std::string();
}

void Network::ClearChatText() {
    if (!windows_) return;
    CChatterDlg& chat = windows_->chat;
    chat.line.clear();
    chat.SetText(CChatterDlg::kIdLine, "");
}

// The newest line goes at the top; the oldest are deleted from the bottom until 200 remain.
void Network::AddChatLine(const std::string& line) {
    CChatterDlg& chat = Windows().chat;
    chat.InsertItem(CChatterDlg::kIdLines, 0, line);
    while (chat.ItemCount(CChatterDlg::kIdLines) > kMostChatLines)
        chat.DeleteItem(CChatterDlg::kIdLines, chat.ItemCount(CChatterDlg::kIdLines) - 1);
}

}  // namespace net
