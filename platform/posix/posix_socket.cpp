// POSIX TCP sockets with the game's message frames, served by a poll loop.
#include "platform/posix/posix_socket.h"

#include "platform/posix/host_name.h"
#include "platform/posix/neighbourhood.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace posix {
namespace {

using platform::SocketError;

// Anything not listed, including errors that have a kind of their own elsewhere, becomes Other;
// EPIPE counts as a reset because a write to a peer that has gone away reports it.
SocketError FromErrno(int error) {
    switch (error) {
        case EADDRINUSE:
            return SocketError::AddressInUse;
        case ECONNREFUSED:
            return SocketError::ConnectionRefused;
        case ETIMEDOUT:
            return SocketError::TimedOut;
        case ECONNRESET:
        case EPIPE:
            return SocketError::ConnectionReset;
        case ENOTCONN:
            return SocketError::NotConnected;
        default:
            return SocketError::Other;
    }
}

// Adds O_NONBLOCK to the flags already set rather than replacing them; false if either fcntl call
// fails.
bool MakeNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Small game frames go out at once instead of waiting to be merged with later ones; a failure here
// is ignored, as the socket works without it.
void NoDelay(int fd) {
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

// Registering with the factory is what makes Pump poll this socket, so the factory must outlive
// every socket it made.
PosixSocket::PosixSocket(PosixSocketFactory& factory, platform::SocketEvents& events)
    : factory_(factory), events_(events) {
    factory_.sockets_.insert(this);
}

// Close runs first so queued bytes still get their last chance; after the erase, Pump skips this
// socket even if it was in the middle of a poll round.
PosixSocket::~PosixSocket() {
    Close();
    factory_.sockets_.erase(this);
}

bool PosixSocket::Fail(SocketError error) {
    lastError_ = error;
    return false;
}

// IPv4 on every interface with a backlog of five; SO_REUSEADDR lets a restarted host bind the game
// port again while old connections on it linger.
bool PosixSocket::Listen(std::uint16_t port) {
    if (IsOpen()) return Fail(SocketError::InvalidState);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Fail(FromErrno(errno));
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 5) != 0 || !MakeNonBlocking(fd)) {
        // errno is taken before close, which could overwrite it.
        const SocketError error = FromErrno(errno);
        ::close(fd);
        return Fail(error);
    }
    fd_ = fd;
    state_ = State::Listening;
    return true;
}

// Zero when no descriptor is open or the query fails; after Listen(0) this tells which port the
// kernel chose.
std::uint16_t PosixSocket::LocalPort() const {
    if (fd_ < 0) return 0;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

// The target must be a closed PosixSocket; it is filled in place and starts Connected with an
// empty queue and reader, so nothing from an earlier connection carries over. No pending
// connection gives WouldBlock.
bool PosixSocket::Accept(platform::Socket& into) {
    auto* target = dynamic_cast<PosixSocket*>(&into);
    if (state_ != State::Listening || target == nullptr || target->IsOpen())
        return Fail(SocketError::InvalidState);
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
        return Fail(errno == EAGAIN || errno == EWOULDBLOCK ? SocketError::WouldBlock
                                                            : FromErrno(errno));
    }
    NoDelay(fd);
    target->fd_ = fd;
    target->state_ = State::Connected;
    target->reader_.Reset();
    target->outgoing_.clear();
    return true;
}

// Only the first IPv4 address found is tried, and name resolution itself may block. The connect
// usually answers EINPROGRESS; the socket then stays Connecting until Serve sees it writable or
// hung up and reports through OnConnect.
bool PosixSocket::Connect(const std::string& host, std::uint16_t port) {
    if (IsOpen()) return Fail(SocketError::InvalidState);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
        return Fail(SocketError::HostNotFound);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        freeaddrinfo(found);
        return Fail(FromErrno(errno));
    }
    const int result = ::connect(fd, found->ai_addr, found->ai_addrlen);
    // Saved before freeaddrinfo, which may change errno.
    const int error = errno;
    freeaddrinfo(found);
    if (result != 0 && error != EINPROGRESS) {
        ::close(fd);
        return Fail(FromErrno(error));
    }
    NoDelay(fd);
    fd_ = fd;
    state_ = State::Connecting;
    reader_.Reset();
    outgoing_.clear();
    return true;
}

// Answers the message length once the frame is queued, even if none of it has been sent yet;
// whatever the system does not take now goes out when Pump sees the socket writable.
int PosixSocket::Send(std::string_view message) {
    if (state_ != State::Connected) {
        lastError_ = SocketError::NotConnected;
        return platform::kSocketFailed;
    }
    if (message.size() > platform::kMaxMessageBytes) {
        lastError_ = SocketError::MessageTooLong;
        return platform::kSocketFailed;
    }
    outgoing_ += platform::EncodeFrame(message);
    FlushOutgoing();
    return static_cast<int>(message.size());
}

// Hands out one whole message per call. With nothing waiting, a connected socket reports
// WouldBlock and any other reports NotConnected.
int PosixSocket::Receive(char* buffer, std::size_t capacity) {
    if (!reader_.HasMessage()) {
        lastError_ =
            state_ == State::Connected ? SocketError::WouldBlock : SocketError::NotConnected;
        return platform::kSocketFailed;
    }
    const std::string message = reader_.Take();
    if (message.size() > capacity) {
        lastError_ = SocketError::MessageTooLong;
        return platform::kSocketFailed;
    }
    std::memcpy(buffer, message.data(), message.size());
    return static_cast<int>(message.size());
}

// Unlike Lost, this is the owner's own close and fires no OnClose.
void PosixSocket::Close() {
    if (fd_ >= 0) {
        // What was queued still goes out as far as the system takes it now.
        if (state_ == State::Connected) FlushOutgoing();
        ::close(fd_);
    }
    fd_ = -1;
    state_ = State::Closed;
    outgoing_.clear();
    reader_.Reset();
}

// MSG_NOSIGNAL turns a write to a broken connection into an EPIPE error instead of a SIGPIPE that
// would end the process. Each partial send drops the bytes sent from the front of the queue; a
// full send buffer leaves the rest for the next POLLOUT.
void PosixSocket::FlushOutgoing() {
    while (!outgoing_.empty() && fd_ >= 0) {
        const ssize_t sent = ::send(fd_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
            outgoing_.clear();  // the loss is reported when poll sees the broken connection
            return;
        }
        outgoing_.erase(0, static_cast<std::size_t>(sent));
    }
}

// A non-blocking connect is finished when the socket becomes writable, so Connecting always asks
// for POLLOUT.
bool PosixSocket::WantsWrite() const {
    return state_ == State::Connecting || (state_ == State::Connected && !outgoing_.empty());
}

// OnClose comes last, after the state is Closed, because the handler may destroy this socket.
void PosixSocket::Lost(SocketError error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::Closed;
    outgoing_.clear();
    lastError_ = error;
    events_.OnClose(error);
}

// The guard, taken from alive_, tells after each handler call whether that handler destroyed this
// socket; members are not touched once it has expired.
void PosixSocket::Serve(bool readable, bool writable, bool hungUp) {
    const std::weak_ptr<bool> guard = alive_;
    switch (state_) {
        case State::Listening:
            if (readable) events_.OnAccept();
            return;
        case State::Connecting: {
            // SO_ERROR holds the outcome of the non-blocking connect: zero means it succeeded.
            if (!writable && !hungUp) return;
            int error = 0;
            socklen_t length = sizeof error;
            getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
            if (error != 0) {
                ::close(fd_);
                fd_ = -1;
                state_ = State::Closed;
                lastError_ = FromErrno(error);
                events_.OnConnect(lastError_);
                return;
            }
            state_ = State::Connected;
            events_.OnConnect(SocketError::None);
            return;
        }
        case State::Connected:
            break;
        case State::Closed:
            return;
    }
    if (writable) FlushOutgoing();
    if (!readable && !hungUp) return;
    char chunk[4096];
    int completed = 0;
    // Reads until the socket has no more data, counting messages completed, and only then calls
    // OnReceive once per message. For example, two frames arriving in one 4096-byte chunk make
    // Feed return 2 and OnReceive run twice.
    for (;;) {
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got > 0) {
            const int count = reader_.Feed(std::string_view(chunk, static_cast<std::size_t>(got)));
            if (count < 0) {
                // Not our frames: drop the connection rather than guess at message bounds.
                Lost(SocketError::BadFrame);
                return;
            }
            completed += count;
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (got < 0 && errno == EINTR) continue;
        // The peer closed (0) or the connection broke: deliver what came first.
        const SocketError error = got == 0 ? SocketError::None : FromErrno(errno);
        for (int i = 0; i < completed; ++i) {
            events_.OnReceive();
            if (guard.expired() || state_ != State::Connected) return;
        }
        Lost(error);
        return;
    }
    for (int i = 0; i < completed; ++i) {
        events_.OnReceive();
        if (guard.expired() || state_ != State::Connected) return;
    }
}

std::unique_ptr<platform::Socket> PosixSocketFactory::CreateSocket(platform::SocketEvents& events) {
    return std::make_unique<PosixSocket>(*this, events);
}

// Empty when the machine's name cannot be found.
std::string PosixSocketFactory::LocalHostName() const {
    return ComputerName().value_or(std::string());
}

std::vector<std::string> PosixSocketFactory::Neighbours() const {
    return posix::Neighbours();
}

std::unique_ptr<platform::GameAnnouncement> PosixSocketFactory::AnnounceGame(
    const std::string& name, std::uint16_t port) {
    return posix::AnnounceGame(name, port);
}

// The first IPv4 address in getifaddrs order whose top byte is not 127, so any loopback address is
// skipped; empty when there is none or the list cannot be read.
std::string PosixSocketFactory::LocalAddress() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::string found;
    for (ifaddrs* entry = list; entry != nullptr && found.empty(); entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (ntohl(address->sin_addr.s_addr) >> 24 == 127) continue;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) found = text;
    }
    freeifaddrs(list);
    return found;
}

// Polls every open socket for reading, and also for writing when it is connecting or has queued
// bytes. With no open sockets it still sleeps for the timeout, so a caller's loop keeps its pace.
// Returns true only when some socket was served; a timeout or a failed poll gives false.
bool PosixSocketFactory::Pump(int timeoutMs) {
    std::vector<PosixSocket*> order;
    std::vector<pollfd> polled;
    for (PosixSocket* socket : sockets_) {
        if (socket->fd_ < 0) continue;
        short events = POLLIN;
        if (socket->WantsWrite()) events |= POLLOUT;
        polled.push_back({socket->fd_, events, 0});
        order.push_back(socket);
    }
    if (polled.empty()) {
        if (timeoutMs > 0) ::poll(nullptr, 0, timeoutMs);
        return false;
    }
    if (::poll(polled.data(), polled.size(), timeoutMs) <= 0) return false;
    bool any = false;
    for (std::size_t i = 0; i < polled.size(); ++i) {
        // A notification may have closed or deleted another socket of the list.
        if (sockets_.count(order[i]) == 0 || order[i]->fd_ != polled[i].fd) continue;
        const short got = polled[i].revents;
        if (got == 0) continue;
        any = true;
        order[i]->Serve((got & POLLIN) != 0, (got & POLLOUT) != 0,
                        (got & (POLLHUP | POLLERR)) != 0);
    }
    return any;
}

}  // namespace posix
