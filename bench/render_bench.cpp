// Board rendering at the large size on the default map and on the largest map: a full rebuild
// with gradients and with solid colours, one territory's redraw, and one hit test; and reading
// the pictures the game reads at start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/turn_order.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_selection.h"
#include "platform/headless/test_platform.h"
#include "platform/resources.h"
#include "render/painting.h"
#include "render/pictures.h"
#include "view/child_view.h"

namespace {

// One view for the whole run, in a home folder of its own, at size 3; Show() sets up a map
// with an owner and armies on every territory.
struct Board {
    Board() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marovek-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        home = pattern;
        platform::ScreenMetrics screen;
        screen.width = 1600;
        screen.height = 1200;
        platform = std::make_unique<headless::TestPlatform>(
            std::map<std::string, std::string>{{"HOME", home}}, MAROVEK_PROGRAM_FOLDER, screen);
        view = std::make_unique<CChildView>(platform->platform);
        g_screenSize = screen_size::kLarge;
        g_oceansBackground = 0;
    }
    // 0 the default map, 1 the largest built-in map.
    void Show(std::int64_t map) {
        if (map == shown) return;
        const auto maps = BuiltinMaps();
        const BuiltinMap& largest = *std::max_element(
            maps.begin(), maps.end(),
            [](const BuiltinMap& a, const BuiltinMap& b) { return a.territories < b.territories; });
        ClearMapFlags();
        *(map == 0 ? DefaultMap() : largest).flag = true;
        maps::SetupSelectedMap();
        for (int t = 1; t <= g_territoryCount; ++t) {
            g_territories[t] = g_displayedTerritories[t] = {1 + t % 3, t * 7};
            g_territoryHighlight[t] = kNo;
        }
        rules::SetCurrentPlayer(1);
        shown = map;
    }
    std::int64_t shown = -1;
    ~Board() {
        view.reset();
        platform.reset();
        std::filesystem::remove_all(home);
    }
    std::string home;
    std::unique_ptr<headless::TestPlatform> platform;
    std::unique_ptr<CChildView> view;
    raster::Surface window{kBoardWidth, kBoardHeight};
};

Board& TheBoard() {
    static Board board;
    return board;
}

// Set when a benchmark could not measure what it names: the run then fails.
bool g_failed = false;

// A board composed without its map picture measures nothing worth a figure.
bool HasMapPicture(benchmark::State& state) {
    if (!g_mapBitmap.Empty()) return true;
    state.SkipWithError("the map picture is missing: build the program's pictures first");
    g_failed = true;
    return false;
}

void Rebuild(benchmark::State& state, bool gradient) {
    Board& board = TheBoard();
    board.Show(state.range(0));
    g_isGradientFill = gradient;
    g_isGradientPaint = gradient;
    g_freshMapMarker = "0";
    g_isBoardRebuildPending = true;
    render::PaintBoard(board.view->Platform(), board.window);
    if (!HasMapPicture(state)) return;
    for (auto _ : state) {
        g_freshMapMarker = "0";
        g_isBoardRebuildPending = true;
        render::PaintBoard(board.view->Platform(), board.window);
        benchmark::DoNotOptimize(board.window.Pixels().data());
    }
    state.counters["gradient_in_effect"] = g_isGradientPaint ? 1 : 0;
}

void BM_FullRebuildGradient(benchmark::State& state) {
    Rebuild(state, true);
}
void BM_FullRebuildSolid(benchmark::State& state) {
    Rebuild(state, false);
}

void BM_TerritoryRedraw(benchmark::State& state) {
    Board& board = TheBoard();
    board.Show(state.range(0));
    g_isGradientFill = g_isGradientPaint = state.range(1) != 0;
    g_freshMapMarker = "0";
    g_isBoardRebuildPending = true;
    render::PaintBoard(board.view->Platform(), board.window);
    if (!HasMapPicture(state)) return;
    std::int32_t owner = 1;
    for (auto _ : state) {
        owner = owner == 1 ? 2 : 1;  // a change of owner recolours every piece
        render::DrawTerritoryArmies(board.view->Platform(), 2, 15, owner, false);
    }
}

// A click on territories' label points in turn, on the composed board. Second argument 0: on
// every territory while the player places armies; 1, the worst case: in the attack phase, on
// the player's own territories, which cannot be picked, so that every other label is tried.
void BM_HitTest(benchmark::State& state) {
    Board& board = TheBoard();
    board.Show(state.range(0));
    g_isGradientFill = g_isGradientPaint = true;
    g_freshMapMarker = "0";
    g_isBoardRebuildPending = true;
    render::PaintBoard(board.view->Platform(), board.window);
    if (!HasMapPicture(state)) return;
    const bool worst = state.range(1) != 0;
    std::vector<std::int32_t> clicked;
    for (std::int32_t t = 1; t <= g_territoryCount; ++t)
        if (!worst || g_territories[static_cast<std::size_t>(t)].owner == g_currentPlayer)
            clicked.push_back(t);
    g_isAttackTo = worst;
    std::size_t next = 0;
    std::int32_t found = 0, picked = 0;
    for (auto _ : state) {
        const auto& label = g_labelPositions[static_cast<std::size_t>(clicked[next])];
        next = (next + 1) % clicked.size();
        render::HitTestTerritory(label.x * 125 / 100, label.y * 125 / 100, &found);
        picked += found != kNoTerritory ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    g_isAttackTo = false;
    state.counters["picked"] = benchmark::Counter(picked, benchmark::Counter::kAvgIterations);
}

// One medium picture read from the program folder and decoded, as the game reads it at start:
// 0 the default map's picture, 1 the medium picture of the default oceans background.
void BM_ReadPicture(benchmark::State& state) {
    constexpr int kBackground1Medium = 339;
    const int id = state.range(0) == 0 ? DefaultMap().bitmaps[1] : kBackground1Medium;
    const std::string path = platform::BitmapPath(MAROVEK_PROGRAM_FOLDER, id);
    const platform::Files& files = TheBoard().platform->platform.files;
    if (!render::ReadPictureFile(files, path)) {
        state.SkipWithError("the picture is missing: build the program's pictures first");
        g_failed = true;
        return;
    }
    for (auto _ : state) {
        std::optional<raster::Surface> picture = render::ReadPictureFile(files, path);
        benchmark::DoNotOptimize(picture->Pixels().data());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

BENCHMARK(BM_FullRebuildGradient)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRebuildSolid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerritoryRedraw)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTest)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
