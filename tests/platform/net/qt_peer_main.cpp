// The peer process of the Qt socket tests: a second machine on loopback, run by the test.
// Usage: net_qt_peer PORT MODE
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_socket.h"
#include "tests/platform/net/qt_peer.h"

namespace {

// Exit codes: 0 done as the mode says, 2 the connection failed, 3 gave up waiting.
class Peer : public platform::SocketEvents {
  public:
    // Any mode other than kModeEcho takes the burst path in OnConnect, so only the two modes of
    // qt_peer.h give defined behaviour.
    explicit Peer(std::string mode) : mode_(std::move(mode)) {}

    void Start(std::uint16_t port) {
        // A connect that fails at once ends the peer with code 2, the same code OnConnect uses for
        // a failure reported later.
        if (!socket_->Connect("127.0.0.1", port)) QCoreApplication::exit(2);
    }

    void OnConnect(platform::SocketError error) override {
        if (error != platform::SocketError::None) {
            std::printf("connect failed: %s\n", platform::SocketErrorText(error));
            QCoreApplication::exit(2);
            return;
        }
        // In echo mode the peer only announces itself here and keeps the socket open; OnReceive
        // and OnClose do the rest.
        if (mode_ == nettest::kModeEcho) {
            socket_->Send(nettest::kJoin);
            return;
        }
        // kBurst includes an empty message, so the host also sees a zero-length message among the
        // four.
        for (const std::string& message : nettest::kBurst) socket_->Send(message);
        socket_->Close();
        QCoreApplication::exit(0);
    }

    void OnReceive() override {
        char buffer[2048];
        // Each call reads one message; a negative count means none is waiting, and the 2048-byte
        // buffer holds a board-sized message of 944 bytes.
        const int n = socket_->Receive(buffer, sizeof buffer);
        if (n < 0) return;
        socket_->Send(nettest::kEchoPrefix + std::string(buffer, static_cast<std::size_t>(n)));
    }

    void OnClose(platform::SocketError error) override {
        // The flush puts the line into the merged output that the test searches with readAll
        // before the process exits.
        std::printf("%s: %s\n", nettest::kSawClose, platform::SocketErrorText(error));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

  private:
    std::string mode_;
    qtplatform::QtSocketFactory factory_;
    // Declared after factory_ so the factory exists when the socket is made; its events come back
    // to this Peer.
    std::unique_ptr<platform::Socket> socket_ = factory_.CreateSocket(*this);
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 1;
    Peer peer(argv[2]);
    peer.Start(static_cast<std::uint16_t>(std::atoi(argv[1])));
    // Exit code 3 ends a peer that neither closed nor was closed within 30 s, longer than the
    // test's own 20 s wait.
    QTimer::singleShot(30'000, [] { QCoreApplication::exit(3); });
    return app.exec();
}
