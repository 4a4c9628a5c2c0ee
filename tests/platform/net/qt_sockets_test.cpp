// QtSocket over real TCP on loopback, with the peer as a second process (net_qt_peer).
#include "platform/qt/qt_socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/loopback_sockets.h"
#include "platform/message_frames.h"
#include "tests/platform/net/qt_peer.h"

namespace {

using headless::SocketEventLog;
using Events = std::vector<std::string>;

QCoreApplication& App() {
    // QCoreApplication keeps references to argc and argv, so they are static and outlive the
    // single application made on the first call.
    static int argc = 1;
    static char name[] = "net_qt_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until `done` holds; false when it still does not after 20 s.
bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // The condition is checked before each round, so a condition already true returns at once
    // without running the loop.
    while (!done()) {
        if (clock.elapsed() > 20'000) return false;
        // Waits at most 50 ms for events, so the 20 s limit is checked at least that often.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Every message waiting on a socket.
std::vector<std::string> Drain(platform::Socket& socket) {
    std::vector<std::string> messages;
    char buffer[2048];
    // The loop runs while the count is zero or more, so an empty message, as in kBurst, is kept
    // rather than ending the drain.
    for (int n; (n = socket.Receive(buffer, sizeof buffer)) >= 0;) {
        messages.emplace_back(buffer, static_cast<std::size_t>(n));
    }
    return messages;
}

// A host listening on a free loopback port, with one socket for the joining machine.
class QtSocketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        // Port 0 lets the system pick a free port; LocalPort reports it, and a nonzero value
        // proves the listener is bound.
        ASSERT_TRUE(listener_->Listen(0));
        ASSERT_NE(listener_->LocalPort(), 0);
    }

    void TearDown() override {
        // A peer still running after a failed assertion is killed and reaped, so it does not
        // outlive the test.
        if (peer_.state() != QProcess::NotRunning) {
            peer_.kill();
            peer_.waitForFinished();
        }
    }

    void StartPeer(const char* mode) {
        // Merged channels let readAll see what the peer prints, such as kSawClose.
        peer_.setProcessChannelMode(QProcess::MergedChannels);
        // The peer gets the listener's port and the mode, matching its usage PORT MODE.
        peer_.start(MAROVEK_NET_PEER, {QString::number(listener_->LocalPort()), mode});
        ASSERT_TRUE(peer_.waitForStarted());
    }

    // Accepts the first connection into server_ and collects what arrives on it.
    void AcceptWhenAsked() {
        // A connection waiting on the listener shows up as an event in its log; only then is there
        // something to accept.
        ASSERT_TRUE(RunUntil([&] { return !listenerLog_.events.empty(); }));
        ASSERT_TRUE(listener_->Accept(*server_));
    }

    bool PeerEnded() const { return peer_.state() == QProcess::NotRunning; }

    qtplatform::QtSocketFactory factory_;
    // The logs are declared before the sockets, since CreateSocket takes them by reference when
    // the members are initialised.
    SocketEventLog listenerLog_, serverLog_;
    std::unique_ptr<platform::Socket> listener_ = factory_.CreateSocket(listenerLog_);
    std::unique_ptr<platform::Socket> server_ = factory_.CreateSocket(serverLog_);
    QProcess peer_;
};

TEST_F(QtSocketTest, MessagesGoBothWaysAndThePeerNoticesTheHostClosing) {
    StartPeer(nettest::kModeEcho);
    AcceptWhenAsked();
    std::vector<std::string> got;
    // got outlives the lambda's calls, so collect(3) counts the join message already received plus
    // the two echoes.
    auto collect = [&](std::size_t count) {
        return RunUntil([&] {
            for (std::string& message : Drain(*server_)) got.push_back(std::move(message));
            return got.size() >= count;
        });
    };
    ASSERT_TRUE(collect(1));
    EXPECT_EQ(got[0], nettest::kJoin);

    const std::string board = nettest::BoardSizedMessage();
    // Send returns the number of message bytes taken: 9 for "1001hello".
    EXPECT_EQ(server_->Send("1001hello"), 9);
    EXPECT_EQ(server_->Send(board), static_cast<int>(board.size()));
    ASSERT_TRUE(collect(3));
    EXPECT_EQ(got[1], std::string(nettest::kEchoPrefix) + "1001hello");
    EXPECT_EQ(got[2], nettest::kEchoPrefix + board);

    // Closing from the host is what makes the echo peer print kSawClose and exit 0.
    server_->Close();
    ASSERT_TRUE(RunUntil([&] { return PeerEnded(); }));
    EXPECT_EQ(peer_.exitCode(), 0);
    EXPECT_TRUE(peer_.readAll().contains(nettest::kSawClose));
}

TEST_F(QtSocketTest, MessagesSentBackToBackArriveOneByOneBeforeTheClose) {
    StartPeer(nettest::kModeBurst);
    AcceptWhenAsked();
    // Waits for the close event, so every message of the burst has already been reported before
    // it.
    ASSERT_TRUE(RunUntil(
        [&] { return !serverLog_.events.empty() && serverLog_.events.back() == "close ok"; }));
    // Four receive events, one per kBurst message including the empty one, then the orderly close.
    const Events expected{"receive", "receive", "receive", "receive", "close ok"};
    EXPECT_EQ(serverLog_.events, expected);
    const std::vector<std::string> burst(std::begin(nettest::kBurst), std::end(nettest::kBurst));
    // The messages can still be drained after the close, in the order sent; only then does
    // LastError report NotConnected.
    EXPECT_EQ(Drain(*server_), burst);
    EXPECT_EQ(server_->LastError(), platform::SocketError::NotConnected);
    ASSERT_TRUE(RunUntil([&] { return PeerEnded(); }));
    EXPECT_EQ(peer_.exitCode(), 0);
}

TEST_F(QtSocketTest, BytesThatAreNotMessagesCloseTheConnection) {
    // A plain Qt socket writes bytes without message framing, so the host receives them as they
    // are.
    QTcpSocket raw;
    raw.connectToHost("127.0.0.1", listener_->LocalPort());
    AcceptWhenAsked();
    raw.write("\xff\xff\xff\x7fnot a message");
    ASSERT_TRUE(RunUntil([&] { return !serverLog_.events.empty(); }));
    // The only event is a close naming malformed data; no receive is reported for these bytes.
    EXPECT_EQ(serverLog_.events, Events{"close malformed data from the peer"});
    // Nothing from the bad bytes reaches the receiver.
    EXPECT_TRUE(Drain(*server_).empty());
}

// A plain blocking client of the listener, read without Qt's event loop.
int ConnectPlainClient(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // If socket() itself fails, -1 falls through to the return below; a failed connect closes the
    // descriptor and also gives -1.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What arrives on `fd` within two seconds, up to `size` bytes.
std::string ReadPlain(int fd, std::size_t size) {
    std::string got;
    char chunk[2048];
    // Up to 20 polls of 100 ms make the two-second bound; reading stops early once size bytes have
    // arrived.
    for (int waited = 0; got.size() < size && waited < 20; ++waited) {
        pollfd polled{fd, POLLIN, 0};
        if (::poll(&polled, 1, 100) <= 0) continue;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // Zero means the other side closed and a negative value an error; either ends the read
        // with what arrived so far.
        if (n <= 0) break;
        got.append(chunk, static_cast<std::size_t>(n));
    }
    return got;
}

// A sender that goes on working without returning to the event loop (a host playing computer
// turns after acknowledging a seat) has its message on the wire already.
TEST_F(QtSocketTest, ASentMessageLeavesBeforeTheEventLoopRunsAgain) {
    // This client reads with poll and recv, so nothing runs Qt's event loop between Send and the
    // read.
    const int fd = ConnectPlainClient(listener_->LocalPort());
    ASSERT_GE(fd, 0);
    AcceptWhenAsked();
    // The acknowledgement is the code 2011 followed by the 940 characters of a board-sized
    // message, 944 bytes in all.
    const std::string ack = "2011" + nettest::BoardSizedMessage().substr(4);
    ASSERT_EQ(server_->Send(ack), static_cast<int>(ack.size()));
    // The expected bytes are the acknowledgement as EncodeFrame frames it, which must all arrive
    // within the two seconds of ReadPlain.
    const std::string frame = platform::EncodeFrame(ack);
    EXPECT_EQ(ReadPlain(fd, frame.size()), frame);
    ::close(fd);
}

TEST_F(QtSocketTest, ConnectionRefusalIsReportedFromTheEventLoop) {
    const std::uint16_t port = listener_->LocalPort();
    // With the listener closed, its port refuses connections.
    listener_->Close();
    SocketEventLog log;
    auto client = factory_.CreateSocket(log);
    // Connect returns true because the attempt is only started; the refusal comes later.
    ASSERT_TRUE(client->Connect("127.0.0.1", port));
    // No event is reported during Connect itself, only once the event loop runs.
    EXPECT_TRUE(log.events.empty());
    ASSERT_TRUE(RunUntil([&] { return !log.events.empty(); }));
    EXPECT_EQ(log.events, Events{"connect connection refused"});
    EXPECT_FALSE(client->IsOpen());
    // A socket whose connect was refused sends nothing and returns kSocketFailed.
    EXPECT_EQ(client->Send("1000x"), platform::kSocketFailed);
}

TEST_F(QtSocketTest, SecondListenerOnTheSamePortIsRefused) {
    SocketEventLog log;
    auto second = factory_.CreateSocket(log);
    // The first listener still holds the port, so this Listen fails with AddressInUse and leaves
    // the socket closed.
    EXPECT_FALSE(second->Listen(listener_->LocalPort()));
    EXPECT_EQ(second->LastError(), platform::SocketError::AddressInUse);
    EXPECT_FALSE(second->IsOpen());
}

TEST(QtSocketFactory, LocalAddressIsEmptyOrADottedIpv4AddressOtherThanLoopback) {
    const std::string address = qtplatform::QtSocketFactory().LocalAddress();
    // An empty address is accepted; otherwise it must parse as IPv4 and must not be a loopback
    // address.
    if (address.empty()) return;  // a machine without a network card
    QHostAddress parsed;
    ASSERT_TRUE(parsed.setAddress(QString::fromLatin1(address.c_str()))) << address;
    EXPECT_EQ(parsed.protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_FALSE(parsed.isLoopback()) << address;
}

}  // namespace
