// Prints a hash of every board the painter composes: each built-in map at every screen size and
// each map file that comes with the game at the sizes that take map files, with solid colours and
// with gradients, after a full rebuild, a rebuild that keeps the outlines, territories repainted
// with new owners, counts and highlights, and the fill switched over. One line a board, in the
// same order every run: a change to the painter that leaves every picture alone prints the same
// lines. Built at two commits, `diff` of their output compares them.
// Usage: board_hashes [PROGRAM_FOLDER]
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_view.h"
#include "core/model/board_picture.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/rules/turn_order.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "platform/headless/test_platform.h"
#include "render/painting.h"
#include "view/child_view.h"

namespace {

// FNV-1a over the board's size and pixels.
std::uint64_t Hash(const raster::Surface& board) {
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&h](std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            h ^= (word >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    add(static_cast<std::uint32_t>(board.Width()));
    add(static_cast<std::uint32_t>(board.Height()));
    for (const raster::Colour c : board.Pixels()) add(c);
    return h;
}

class Boards {
  public:
    explicit Boards(const std::string& programFolder)
        : programFolder_(programFolder), bench_(programFolder, "marovek-hashes") {
        g_oceansBackground = 0;
        g_isSmiliesOn = true;
        g_screenWidth = 1600;
        g_screenHeight = 1200;
        g_hideCreatingMapsNotice = true;
        g_isUserMapLoad = false;
    }
    // Every built-in map at every size.
    void BuiltinMapsAtEverySize() {
        for (const BuiltinMap& map : BuiltinMaps()) {
            for (std::int32_t size = screen_size::kSmall; size <= screen_size::kLarge; ++size) {
                g_screenSize = size;
                ClearMapFlags();
                *map.flag = true;
                maps::SetupSelectedMap();
                Sequence(std::string(map.code) + "/" + std::to_string(size));
            }
        }
    }

    // Each map file beside the program, loaded as Load a Map loads it, at the medium and the
    // large size (outlines traced on its picture).
    void MapFiles() {
        const std::filesystem::path folder =
            std::filesystem::path(programFolder_) / "res" / "mapfiles";
        std::vector<std::string> texts;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".txt") texts.push_back(entry.path().string());
        std::sort(texts.begin(), texts.end());
        for (const std::string& text : texts) {
            for (std::int32_t size = screen_size::kMedium; size <= screen_size::kLarge; ++size) {
                g_screenSize = size;
                bench_.platform->fileDialogs.ScriptOpen(text);
                maps::ProgramMapLoadSteps steps(bench_.view->Platform());
                const std::string name = std::filesystem::path(text).filename().string();
                if (!LoadMapFile({bench_.platform->window, bench_.platform->files,
                                  &bench_.platform->fileDialogs, steps})) {
                    std::printf("%s/%d not loaded\n", name.c_str(), size);
                    continue;
                }
                Sequence(name + "/" + std::to_string(size));
            }
        }
    }

  private:
    // Owners, counts and highlights as a game in progress has them.
    static void Deal() {
        for (int t = 1; t <= g_territoryCount; ++t) {
            g_territories[t] = g_displayedTerritories[t] = {1 + t % 3, t * 7};
            g_territoryHighlight[t] = t % 11 == 0 ? kYes : kNo;
        }
        rules::SetCurrentPlayer(1);
    }

    void Print(const std::string& what, const char* step) {
        const raster::Surface& board = render::PaintBoard(bench_.view->Platform());
        std::printf("%s %s %016llx\n", what.c_str(), step,
                    static_cast<unsigned long long>(Hash(board)));
    }

    void Rebuild(bool pending) {
        g_freshMapMarker = "0";
        if (pending) g_isBoardRebuildPending = true;
    }

    // Every third territory repainted with another owner and count, every sixth highlighted.
    void Repaint(int round) {
        for (int t = 1 + round % 3; t <= g_territoryCount; t += 3) {
            const TerritoryState state{1 + (g_territories[t].owner + round) % 4, 100 + t + round};
            g_territories[t] = g_displayedTerritories[t] = state;
            render::DrawTerritoryArmies(bench_.view->Platform(), t, state.armies, state.owner,
                                        t % 6 == 0);
        }
    }

    void Sequence(const std::string& where) {
        for (const bool gradient : {false, true}) {
            const std::string what = where + (gradient ? " gradient" : " solid");
            Deal();
            g_isGradientFill = g_isGradientPaint = gradient;
            Rebuild(true);
            Print(what, "rebuilt");
            Rebuild(false);
            Print(what, "again");
            Repaint(1);
            Print(what, "repainted");
            Repaint(2);
            Print(what, "repainted-again");
            Rebuild(false);
            Print(what, "rebuilt-after-repaints");
            // The other fill without asking for outlines, as a benchmark switches it.
            g_isGradientFill = g_isGradientPaint = !gradient;
            Rebuild(false);
            Print(what, "switched");
            Repaint(3);
            Print(what, "switched-repainted");
        }
    }

    std::string programFolder_;
    bench::BenchView bench_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string programFolder = argc > 1 ? argv[1] : MAROVEK_PROGRAM_FOLDER;
    Boards boards(programFolder);
    boards.BuiltinMapsAtEverySize();
    boards.MapFiles();
    return 0;
}
