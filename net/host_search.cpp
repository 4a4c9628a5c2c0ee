// The search for a host on the LAN: probes that connect, say 9999 and close at once.
#include "net/host_search.h"

#include <algorithm>
#include <cctype>

#include "core/turn/events.h"
#include "net/messages.h"

namespace net {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Only the blank character is trimmed, not tabs; a text of nothing but blanks gives "", so "  pc1
// " becomes "pc1".
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> SearchCandidates(const std::vector<std::string>& neighbours,
                                          const std::string& ownName,
                                          const std::string& ownAddress) {
    std::vector<std::string> candidates;
    // This machine's own name and address, trimmed and lowered, count as already seen, so a
    // neighbour that matches either in any case is skipped like a duplicate.
    std::vector<std::string> seen{Lower(Trimmed(ownName)), Lower(Trimmed(ownAddress))};
    for (const std::string& neighbour : neighbours) {
        // The limit is checked before a name is added, so no more than kMostSearchCandidates ever
        // come back.
        if (candidates.size() == kMostSearchCandidates) break;
        std::string name = Trimmed(neighbour);
        // Drops a leading pair of backslashes: "\\HOSTA" becomes "HOSTA". This comes after
        // trimming, so blanks after the prefix stay.
        if (name.rfind("\\\\", 0) == 0) name.erase(0, 2);
        if (name.empty()) continue;
        const std::string key = Lower(name);
        // Only the lowered key is compared; the candidate keeps the spelling it had the first time
        // it was seen.
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        candidates.push_back(name);
    }
    return candidates;
}

// One candidate's connection. A probe that connects tells the host it only searched and closes,
// so that it never holds a seat.
class HostSearch::Probe : public platform::SocketEvents {
  public:
    // The socket reports its events to this probe, and the probe owns the socket as a member.
    Probe(platform::SocketFactory& sockets, std::string name)
        : name_(std::move(name)), socket_(sockets.CreateSocket(*this)) {}

    // A connect that fails at once marks the probe failed, so Poll need not wait for the deadline
    // on its account.
    bool Start(std::uint16_t port) {
        if (socket_->Connect(name_, port)) return true;
        failed_ = true;
        return false;
    }
    // On success, the probe sends the search code as decimal text and closes at once. It counts as
    // connected even when the send failed.
    void OnConnect(platform::SocketError error) override {
        if (error != platform::SocketError::None) {
            failed_ = true;
            return;
        }
        if (socket_->Send(std::to_string(net_code::kSearchProbe)) == platform::kSocketFailed)
            events::ShowStatus("socket send ERROR " + std::to_string(net_code::kSearchProbe));
        socket_->Close();
        connected_ = true;
    }
    // A close that comes before any successful connect is a failure; after a connect it changes
    // nothing.
    void OnClose(platform::SocketError) override {
        if (!connected_) failed_ = true;
    }
    void Close() { socket_->Close(); }

    const std::string& Name() const { return name_; }
    bool Connected() const { return connected_; }
    bool Failed() const { return failed_; }

  private:
    std::string name_;
    std::unique_ptr<platform::Socket> socket_;
    bool connected_ = false;
    bool failed_ = false;
};

HostSearch::HostSearch(platform::SocketFactory& sockets) : sockets_(sockets) {}

HostSearch::~HostSearch() {
    Stop();
}

void HostSearch::Start(const std::vector<std::string>& candidates, std::uint16_t port,
                       std::uint64_t nowMs) {
    // Closes and drops the probes of any earlier search before the new one begins.
    Stop();
    host_.clear();
    // The deadline is shared by the whole search: started at 5000 ms, it ends at 7000 ms at the
    // latest.
    deadline_ = nowMs + kProbeLimitMs;
    for (const std::string& name : candidates) {
        probes_.push_back(std::make_unique<Probe>(sockets_, name));
        probes_.back()->Start(port);
    }
    // Nothing to probe still ends through Poll, like a search that found no one.
    running_ = true;
}

HostSearch::Outcome HostSearch::Poll(std::uint64_t nowMs) {
    if (!running_) return Outcome::kIdle;
    // Starts true, so a search with no probes ends as kNoneFound on its first Poll.
    bool allFailed = true;
    for (const auto& probe : probes_) {
        // Candidates are probed together; the one earliest in the list wins a tie.
        if (probe->Connected() && host_.empty()) host_ = probe->Name();
        allFailed = allFailed && probe->Failed();
    }
    if (!host_.empty()) {
        Stop();
        return Outcome::kFound;
    }
    // A found host wins over a deadline that has also passed, because it is checked first.
    if (allFailed || nowMs >= deadline_) {
        Stop();
        return Outcome::kNoneFound;
    }
    return Outcome::kSearching;
}

void HostSearch::Stop() {
    // Each socket is closed before the probes are destroyed.
    for (const auto& probe : probes_) probe->Close();
    probes_.clear();
    running_ = false;
}

}  // namespace net
