// Start-up of the program that ships, timed from outside: execs the program (build/app/marovek,
// its main() and everything it prepares), watches the X server for its main window, and times
// the window's first paint, checked to show the board. Then waits a few seconds and reads the
// program's resident memory from /proc. Runs with a new user's folder (an empty HOME, as a
// player's first start) and with a warm one (a HOME the program has already started in).
// With --keys KEYS it then clicks the board (which ends the demo game the program starts with),
// types KEYS to the window through xdotool (for Swamp II's board from the Map menu: "alt+m p"),
// waits as long again and reads the memory once more.
//
// Usage: program_startup_bench PROGRAM [--runs N] [--settle-ms MS] [--keys KEYS]
// Needs DISPLAY naming an X server without a window manager (Xvfb); prints min and median.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string program;
    int runs = 5;
    int settleMs = 3000;
    std::string keys;  // typed after the first figures, or empty
};

// The resident memory of process `pid` in MB: whole, its own (heap, stacks), mapped files.
struct Resident {
    double whole = 0, own = 0, files = 0;
};

double StatusField(const std::string& status, const std::string& field) {
    const std::string key = "\n" + field + ":";
    const std::size_t at = status.find(key);
    return at == std::string::npos ? -1.0 : std::atof(status.c_str() + at + key.size()) / 1024.0;
}

std::optional<Resident> ResidentOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    if (!in) return std::nullopt;
    const std::string status((std::istreambuf_iterator<char>(in)), {});
    Resident r{StatusField(status, "VmRSS"), StatusField(status, "RssAnon"),
               StatusField(status, "RssFile")};
    if (r.whole < 0) return std::nullopt;
    return r;
}

// The resident memory of `pid` and of every process it started (a page process, a helper).
std::optional<Resident> ResidentOfTree(pid_t pid) {
    std::optional<Resident> sum = ResidentOf(pid);
    if (!sum) return std::nullopt;
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    pid_t child = 0;
    while (children >> child)
        if (const std::optional<Resident> r = ResidentOfTree(child)) {
            sum->whole += r->whole;
            sum->own += r->own;
            sum->files += r->files;
        }
    return sum;
}

// The pid that window `w` says it belongs to (_NET_WM_PID), or 0.
pid_t WindowPid(Display* display, Window w) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1) pid = static_cast<pid_t>(*reinterpret_cast<long*>(data));
        XFree(data);
    }
    return pid;
}

// How many different colours a grid of samples over the middle of the window shows (where only
// the board is, away from the menus, toolbar and status bar): a painted board shows many, an
// empty or cleared window one or two.
int SampledColours(Display* display, Window w) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, w, &attributes)) return 0;
    XImage* image = XGetImage(display, w, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    std::set<unsigned long> colours;
    constexpr int kGrid = 48;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x)
            colours.insert(XGetPixel(image,
                                     attributes.width / 4 + x * attributes.width / (2 * kGrid),
                                     attributes.height / 4 + y * attributes.height / (2 * kGrid)));
    XDestroyImage(image);
    return static_cast<int>(colours.size());
}

// Fewer colours than this in the samples is not a board.
constexpr int kBoardColours = 24;

struct Run {
    double firstPaintMs = -1;  // exec to the first paint showing the board
    Resident idle;             // after the settle time
    std::optional<Resident> afterKeys;
    std::string failure;
};

pid_t Start(const Options& options, const fs::path& home) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The program's own messages are not the benchmark's.
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr); quiet == nullptr) _exit(126);
        execl(options.program.c_str(), options.program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool Xdotool(const std::vector<std::string>& words) {
    std::string command = "xdotool";
    for (const std::string& word : words) command += " '" + word + "'";
    return std::system(command.c_str()) == 0;
}

// Waits for the program's main window to be mapped and painted with the board; the window, or
// None with `run.failure` said.
Window WaitForBoard(Display* display, pid_t pid, Clock::time_point start, Run& run,
                    int damageEvent) {
    const Window root = DefaultRootWindow(display);
    Window window = None;
    Damage damage = None;
    const auto deadline = start + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        if (XPending(display) == 0) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                run.failure = "the program ended before painting its board";
                return None;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && window == None &&
            !event.xmap.override_redirect && WindowPid(display, event.xmap.window) == pid) {
            window = event.xmap.window;
            damage = XDamageCreate(display, window, XDamageReportNonEmpty);
        } else if (window != None && event.type == damageEvent + XDamageNotify) {
            const auto at = Clock::now();
            XDamageSubtract(display, damage, None, None);
            if (SampledColours(display, window) >= kBoardColours) {
                run.firstPaintMs = std::chrono::duration<double, std::milli>(at - start).count();
                XDamageDestroy(display, damage);
                return window;
            }
        }
    }
    run.failure = "no board painted within 20 s";
    return None;
}

Run OneRun(Display* display, const Options& options, const fs::path& home, int damageEvent) {
    Run run;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(options, home);
    const Window window = WaitForBoard(display, pid, start, run, damageEvent);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    if (window == None) {
        Stop(pid);
        return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    if (const std::optional<Resident> r = ResidentOfTree(pid)) run.idle = *r;
    if (!options.keys.empty()) {
        const std::string id = std::to_string(window);
        bool sent = Xdotool({"windowfocus", "--sync", id}) &&
                    Xdotool({"mousemove", "--window", id, "640", "600", "click", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<std::string> words{"key", "--delay", "200"};
        for (std::size_t at = 0; at < options.keys.size();) {
            const std::size_t end = std::min(options.keys.find(' ', at), options.keys.size());
            if (end > at) words.push_back(options.keys.substr(at, end - at));
            at = end + 1;
        }
        sent = sent && Xdotool(words);
        std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
        if (sent) run.afterKeys = ResidentOfTree(pid);
        if (!run.afterKeys) run.failure = "could not type " + options.keys;
    }
    Stop(pid);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const char* what, const std::vector<double>& values, const char* unit) {
    std::printf("%-40s min %7.1f  median %7.1f  max %7.1f %s  (%zu runs)\n", what,
                *std::min_element(values.begin(), values.end()), Median(values),
                *std::max_element(values.begin(), values.end()), unit, values.size());
}

bool ParseOptions(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    options.program = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--runs") {
            options.runs = std::atoi(argv[i + 1]);
        } else if (name == "--settle-ms") {
            options.settleMs = std::atoi(argv[i + 1]);
        } else if (name == "--keys") {
            options.keys = argv[i + 1];
        } else {
            return false;
        }
    }
    return (argc % 2 == 0) && options.runs > 0 && options.settleMs >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s PROGRAM [--runs N] [--settle-ms MS] [--keys \"KEYS\"]\n",
                     argv[0]);
        return 2;
    }
    if (access(options.program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "cannot run %s\n", options.program.c_str());
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display (set DISPLAY to a virtual X server)\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    int major = 1, minor = 1;
    XDamageQueryVersion(display, &major, &minor);  // the server serves no client before this
    // A window that goes while it is looked at is the program's business, not an error here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const fs::path scratch =
        fs::temp_directory_path() / ("program_startup_bench." + std::to_string(getpid()));
    fs::create_directories(scratch);
    const fs::path warm = scratch / "warm";
    fs::create_directories(warm);
    int failures = 0;
    // The warm folder is made by a first start, not counted.
    if (const Run first = OneRun(display, {options.program, 1, 500, ""}, warm, damageEvent);
        !first.failure.empty()) {
        std::fprintf(stderr, "first start failed: %s\n", first.failure.c_str());
        ++failures;
    }
    struct Series {
        std::vector<double> ms, idle, afterKeys;
    } fresh, warmed;
    for (int i = 0; i < options.runs && failures == 0; ++i) {
        for (const bool isNew : {true, false}) {
            const fs::path home = isNew ? scratch / ("new" + std::to_string(i)) : warm;
            fs::create_directories(home);
            const Run run = OneRun(display, options, home, damageEvent);
            if (isNew) fs::remove_all(home);
            if (!run.failure.empty()) {
                std::fprintf(stderr, "%s user's folder, run %d: %s\n", isNew ? "new" : "warm", i,
                             run.failure.c_str());
                ++failures;
                break;
            }
            Series& series = isNew ? fresh : warmed;
            series.ms.push_back(run.firstPaintMs);
            series.idle.push_back(run.idle.whole);
            if (run.afterKeys) series.afterKeys.push_back(run.afterKeys->whole);
            std::printf("%s: first painted board %.1f ms, resident %.1f MB (own %.1f, files %.1f)",
                        isNew ? "new " : "warm", run.firstPaintMs, run.idle.whole, run.idle.own,
                        run.idle.files);
            if (run.afterKeys)
                std::printf(", after %s %.1f MB (own %.1f, files %.1f)", options.keys.c_str(),
                            run.afterKeys->whole, run.afterKeys->own, run.afterKeys->files);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    fs::remove_all(scratch);
    XCloseDisplay(display);
    if (failures > 0) return 1;
    Report("first painted board, warm user's folder", warmed.ms, "ms");
    Report("first painted board, new user's folder", fresh.ms, "ms");
    Report("resident memory, idle (warm)", warmed.idle, "MB");
    if (!warmed.afterKeys.empty())
        Report(("resident memory after " + options.keys + " (warm)").c_str(), warmed.afterKeys,
               "MB");
    return 0;
}
