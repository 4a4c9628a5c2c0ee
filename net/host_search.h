// A joining machine's search for a host among the machines next to it: each candidate is probed
// by a short connection to the game port that only says it searched, all at once and each with a
// time limit, so that the window goes on while it runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/socket.h"

namespace net {

// The most machines probed in one search.
inline constexpr std::size_t kMostSearchCandidates = 10;
// How long a probe waits for its connection; the whole search ends by then.
inline constexpr std::uint64_t kProbeLimitMs = 2000;

// The neighbours worth probing, in order: blanks trimmed, a leading "\\" dropped, this machine's
// own name or address left out (in any case), each name once, at most kMostSearchCandidates.
std::vector<std::string> SearchCandidates(const std::vector<std::string>& neighbours,
                                          const std::string& ownName,
                                          const std::string& ownAddress);

class HostSearch {
  public:
    enum class Outcome { kIdle, kSearching, kFound, kNoneFound };

    explicit HostSearch(platform::SocketFactory& sockets);
    ~HostSearch();
    HostSearch(const HostSearch&) = delete;
    HostSearch& operator=(const HostSearch&) = delete;

    // Probes every candidate on `port` from `nowMs` (a monotonic millisecond count).
    void Start(const std::vector<std::string>& candidates, std::uint16_t port, std::uint64_t nowMs);
    bool IsRunning() const { return running_; }
    // Where the search stands at `nowMs`. It ends, and closes what is still probing, at the first
    // candidate that connected, when every probe failed, or when the time is up; kFound and
    // kNoneFound are answered once, kIdle afterwards.
    Outcome Poll(std::uint64_t nowMs);
    // The candidate that connected first.
    const std::string& Host() const { return host_; }

  private:
    class Probe;
    void Stop();

    platform::SocketFactory& sockets_;
    std::vector<std::unique_ptr<Probe>> probes_;
    bool running_ = false;
    std::uint64_t deadline_ = 0;
    std::string host_;
};

}  // namespace net
