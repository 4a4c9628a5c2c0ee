// A sound server of the test's own: PulseAudio with one null sink in a temporary folder, and a
// recording of what that sink played, read from its monitor.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/view_fixture.h"

namespace apptest {

// A child process, ended with `signal` and waited for when the object goes.
class ChildProcess {
  public:
    ChildProcess() = default;
    // Runs argv[0] from the PATH with `environment` only, its output into `outputPath` (or
    // /dev/null); Running() tells whether it started.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::string& outputPath, int signal = SIGTERM)
        : signal_(signal) {
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> env;
        for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1,
                                         outputPath.empty() ? "/dev/null" : outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string log = outputPath.empty() ? "/dev/null" : outputPath + ".log";
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ChildProcess() { End(); }
    ChildProcess(ChildProcess&& other) noexcept { *this = std::move(other); }
    ChildProcess& operator=(ChildProcess&& other) noexcept {
        End();
        pid_ = other.pid_;
        signal_ = other.signal_;
        other.pid_ = 0;
        return *this;
    }

    bool Running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    void End() {
        if (pid_ <= 0) return;
        ::kill(pid_, signal_);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

  private:
    pid_t pid_ = 0;
    int signal_ = SIGTERM;
};

// PulseAudio with the null sink "refusals", reached only through the socket in its own
// temporary folder: no session bus, no user's configuration, and it runs as root too.
class PrivateSoundServer {
  public:
    PrivateSoundServer() : folder_(test_support::MakeTemporaryFolder("sound")) {
        const std::string script = folder_ + "/server.pa";
        std::ofstream(script) << "load-module module-null-sink sink_name=refusals rate=22050 "
                                 "channels=1\n"
                                 "load-module module-native-protocol-unix auth-anonymous=1 socket="
                              << Socket() << "\n";
        std::filesystem::create_directories(folder_ + "/run");
        server_ = ChildProcess(
            {"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--file=" + script,
             "--use-pid-file=no", "--realtime=no", "--high-priority=no", "--disallow-exit"},
            Environment(), folder_ + "/server.out");
        // Ready once its socket takes a connection; a few seconds at most.
        for (int i = 0; i < 200 && server_.Running() && !Accepts(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        ready_ = server_.Running() && Accepts();
    }
    ~PrivateSoundServer() {
        server_.End();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool Ready() const { return ready_; }
    // What a client sets as PULSE_SERVER to reach this server.
    std::string Address() const { return "unix:" + Socket(); }
    std::string Folder() const { return folder_; }
    std::string ServerLog() const { return ReadText(folder_ + "/server.out.log"); }

    // The variables of a process of this server's, or of its clients' tools.
    std::vector<std::string> Environment() const {
        return {"HOME=" + folder_, "XDG_RUNTIME_DIR=" + folder_ + "/run",
                "XDG_CONFIG_HOME=" + folder_ + "/config", "PULSE_SERVER=" + Address(),
                "PATH=/usr/bin:/bin"};
    }

  private:
    std::string Socket() const { return folder_ + "/native"; }
    bool Accepts() const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, Socket().c_str(), sizeof address.sun_path - 1);
        const bool ok =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string folder_;
    ChildProcess server_;
    bool ready_ = false;
};

// A sound heard in a recording: where it starts and how long it lasts, in milliseconds.
struct HeardSound {
    int startMs;
    int lengthMs;
};

// Records the sink's monitor as 8 kHz 16-bit mono samples. A stream of silence plays into the
// sink all along, so that the recording runs in real time and the pauses between sounds stay in
// it (an idle sink gives its monitor nothing to record).
class SinkRecording {
  public:
    static constexpr int kRate = 8000;

    explicit SinkRecording(const PrivateSoundServer& server) : path_(server.Folder() + "/rec.raw") {
        const std::vector<std::string> format = {"--raw", "--format=s16le",
                                                 "--rate=" + std::to_string(kRate), "--channels=1"};
        std::vector<std::string> silence = {"pacat", "--playback", "--device=refusals",
                                            "--latency-msec=50"};
        silence.insert(silence.end(), format.begin(), format.end());
        silence.push_back("/dev/zero");
        silence_ = ChildProcess(silence, server.Environment(), {});
        std::vector<std::string> record = {"parec", "--device=refusals.monitor",
                                           "--latency-msec=20"};
        record.insert(record.end(), format.begin(), format.end());
        // An interrupted parec writes out what it holds.
        recorder_ = ChildProcess(record, server.Environment(), path_, SIGINT);
        // Recording once the first samples arrive.
        for (int i = 0; i < 200 && Bytes() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }

    bool Started() const { return Bytes() > 0; }

    // Ends the recording and finds the sounds in it: runs of 10 ms pieces louder than a quiet
    // level, where a pause shorter than `gapMs` belongs to the sound.
    std::vector<HeardSound> Stop(int gapMs) {
        recorder_.End();
        silence_.End();
        std::ifstream in(path_, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
        constexpr int kPiece = kRate / 100;
        constexpr int kLoud = 2000;
        std::vector<HeardSound> heard;
        int lastLoudMs = -1'000'000;
        const std::size_t samples = bytes.size() / 2;
        for (std::size_t start = 0; start < samples; start += kPiece) {
            int peak = 0;
            for (std::size_t i = start; i < std::min(samples, start + kPiece); ++i) {
                const auto lo = static_cast<std::uint8_t>(bytes[2 * i]);
                const auto hi = static_cast<std::uint8_t>(bytes[2 * i + 1]);
                const int value = static_cast<std::int16_t>(lo | (hi << 8));
                peak = std::max(peak, value < 0 ? -value : value);
            }
            if (peak < kLoud) continue;
            const int atMs = static_cast<int>(start * 1000 / kRate);
            if (atMs - lastLoudMs > gapMs) heard.push_back({atMs, 0});
            heard.back().lengthMs = atMs + 10 - heard.back().startMs;
            lastLoudMs = atMs;
        }
        return heard;
    }

  private:
    std::size_t Bytes() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(path_, error);
        return error ? 0 : static_cast<std::size_t>(size);
    }

    std::string path_;
    ChildProcess silence_;
    ChildProcess recorder_;
};

}  // namespace apptest
