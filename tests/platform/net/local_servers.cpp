// Temporary folders, child server processes and raw loopback sockets for the transfer tests.
#include "tests/platform/net/local_servers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace nettest {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // Port and address go in network byte order.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

std::uint16_t PortOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

// A TCP socket bound to a free loopback port, or -1.
int BoundSocket() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    // Port 0 lets the kernel pick a free port, which PortOf then reads back.
    sockaddr_in address = Loopback(0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

TempFolder::TempFolder() {
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern names the folder it created.
    std::string pattern = (std::filesystem::temp_directory_path() / "marovek-net-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& relativePath, const std::string& content) const {
    const std::filesystem::path file = path_ / relativePath;
    // Creates missing parents such as "games" before the file is written.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::string& relativePath) const {
    return ReadFile(path_ / relativePath);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::uint16_t FreeLoopbackPort() {
    const int fd = BoundSocket();
    if (fd < 0) return 0;
    const std::uint16_t port = PortOf(fd);
    close(fd);
    return port;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& logPath) {
    std::vector<char*> args;
    // The pointers point into argv's own strings, which outlive the spawn call.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The log becomes the child's standard output, replacing any earlier log, and the next action
    // points standard error at the same file.
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // posix_spawn does not search PATH, so args[0] must be a path to the program. pid_ 0 makes
    // Running false and the destructor do nothing.
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waits for the child to end, so it is reaped and leaves no zombie behind.
    waitpid(pid_, &status, 0);
}

bool ChildProcess::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child lives. Once it gives the child's id, the child
    // is reaped and pid_ is cleared so it is never signalled again.
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    pid_ = 0;
    return false;
}

bool WaitUntilAccepting(std::uint16_t port, ChildProcess& server) {
    // 300 tries, 50 ms apart, make about 15 seconds; the loop stops early once the child has
    // ended.
    for (int attempt = 0; attempt < 300 && server.Running(); ++attempt) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(port);
        const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        if (ok) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string Python() {
    return MAROVEK_TEST_PYTHON;
}

SilentListener::SilentListener() : fd_(BoundSocket()) {
    // The kernel completes up to the backlog's connections without accept ever being called, so
    // clients connect but get no answer. port_ stays 0 if bind or listen failed.
    if (fd_ >= 0 && listen(fd_, 4) == 0) port_ = PortOf(fd_);
}

SilentListener::~SilentListener() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace nettest
