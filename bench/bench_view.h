// The game's view for a bench program: the headless platform on a 1600 x 1200 screen, with a home
// folder of its own that goes with the view.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/headless/test_platform.h"
#include "view/child_view.h"

namespace bench {

struct BenchView {
    // The home folder is made in the temporary folder, its name beginning with `homeName`.
    BenchView(const std::string& programFolder, const std::string& homeName) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (homeName + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        home = pattern;
        platform::ScreenMetrics screen;
        screen.width = 1600;
        screen.height = 1200;
        platform = std::make_unique<headless::TestPlatform>(
            std::map<std::string, std::string>{{"HOME", home}}, programFolder, screen);
        view = std::make_unique<CChildView>(platform->platform);
    }
    ~BenchView() {
        view.reset();
        platform.reset();
        std::filesystem::remove_all(home);
    }
    BenchView(const BenchView&) = delete;
    BenchView& operator=(const BenchView&) = delete;

    std::string home;
    std::unique_ptr<headless::TestPlatform> platform;
    std::unique_ptr<CChildView> view;
};

}  // namespace bench
