// Board rendering on the default map and on the largest map: a full rebuild with gradients and
// with solid colours and one territory's redraw at the large size, the hit test at each size (on
// label points, on the board's slowest pixels, and the first click after a redraw), and reading
// the pictures the game reads at start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_view.h"
#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/rules/turn_order.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_selection.h"
#include "platform/headless/test_platform.h"
#include "platform/resources.h"
#include "render/board_pieces.h"
#include "render/painting.h"
#include "render/pictures.h"
#include "view/child_view.h"

namespace {

// One view for the whole run, in a home folder of its own; Show() sets up a map at a screen size
// with an owner and armies on every territory.
struct Board : bench::BenchView {
    Board() : BenchView(MAROVEK_PROGRAM_FOLDER, "marovek-bench") {
        g_screenSize = screen_size::kLarge;
        g_oceansBackground = 0;
    }
    // 0 the default map, 1 the largest built-in map; at the large size unless told.
    void Show(std::int64_t map, std::int32_t size = screen_size::kLarge) {
        if (map == shown && size == g_screenSize) return;
        g_screenSize = size;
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
        // The outlines belong to the map and size.
        g_isBoardRebuildPending = true;
    }
    // The whole board composed again, with gradients.
    void Compose() {
        g_isGradientFill = g_isGradientPaint = true;
        g_freshMapMarker = "0";
        render::PaintBoard(view->Platform());
    }
    std::int64_t shown = -1;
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
    render::PaintBoard(board.view->Platform());
    if (!HasMapPicture(state)) return;
    for (auto _ : state) {
        g_freshMapMarker = "0";
        g_isBoardRebuildPending = true;
        benchmark::DoNotOptimize(render::PaintBoard(board.view->Platform()).Pixels().data());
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
    render::PaintBoard(board.view->Platform());
    if (!HasMapPicture(state)) return;
    std::int32_t owner = 1;
    for (auto _ : state) {
        owner = owner == 1 ? 2 : 1;  // a change of owner recolours every piece
        render::DrawTerritoryArmies(board.view->Platform(), 2, 15, owner, false);
    }
}

// Which territories the player may pick in a phase of the hit test, as HitTestTerritory and
// HoverTestTerritory choose them: 0 own (placing armies, attacking from), 1 the others (the
// attack's target), 2 every one (hover).
enum Phase : std::int64_t { kOwn, kOthers, kHover };

std::int32_t Click(Phase phase, raster::Point at) {
    std::int32_t found = 0;
    g_isAttackTo = phase == kOthers;
    if (phase == kHover)
        render::HoverTestTerritory(at.x, at.y, &found);
    else
        render::HitTestTerritory(at.x, at.y, &found);
    return found;
}

// Clicks on `points` in turn; the share that found a territory.
void ClickInTurn(benchmark::State& state, Phase phase, const std::vector<raster::Point>& points) {
    std::size_t next = 0;
    std::int32_t picked = 0;
    for (auto _ : state) {
        const std::int32_t found = Click(phase, points[next]);
        next = (next + 1) % points.size();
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

// A click on territories' label points in turn, on the composed board: map, case, screen size.
// Case 0: on every territory while the player places armies; 1, the worst case of the label
// points: in the attack phase, on the player's own territories, which cannot be picked, so that
// every other label is tried.
void BM_HitTest(benchmark::State& state) {
    Board& board = TheBoard();
    board.Show(state.range(0), static_cast<std::int32_t>(state.range(2)));
    board.Compose();
    if (!HasMapPicture(state)) return;
    const bool worst = state.range(1) != 0;
    std::vector<raster::Point> clicked;
    for (std::int32_t t = 1; t <= g_territoryCount; ++t) {
        const auto& label = g_labelPositions[static_cast<std::size_t>(t)];
        if (!worst || g_territories[static_cast<std::size_t>(t)].owner == g_currentPlayer)
            clicked.push_back({ScaleToScreen(label.x), ScaleToScreen(label.y)});
    }
    ClickInTurn(state, worst ? kOthers : kOwn, clicked);
}

// The slowest clicks of the board: map, screen size, phase. Every pixel of the board is clicked
// once and timed; the 1024 slowest are timed again (the fastest of five runs each, so that a
// pause of the machine does not count), and the 16 slowest of those are clicked in turn.
void BM_HitTestSlowest(benchmark::State& state) {
    Board& board = TheBoard();
    board.Show(state.range(0), static_cast<std::int32_t>(state.range(1)));
    board.Compose();
    if (!HasMapPicture(state)) return;
    const auto phase = static_cast<Phase>(state.range(2));
    using Clock = std::chrono::steady_clock;
    struct Timed {
        Clock::duration took;
        raster::Point at;
    };
    auto time = [&](raster::Point at) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(Click(phase, at));
        return Clock::now() - start;
    };
    std::vector<Timed> timed;
    for (int y = 0; y < g_mapDC.Height(); ++y)
        for (int x = 0; x < g_mapDC.Width(); ++x) timed.push_back({time({x, y}), {x, y}});
    auto slowestFirst = [](const Timed& a, const Timed& b) { return a.took > b.took; };
    std::partial_sort(timed.begin(), timed.begin() + 1024, timed.end(), slowestFirst);
    timed.resize(1024);
    for (Timed& t : timed)
        for (int run = 0; run < 5; ++run)
            t.took = run == 0 ? time(t.at) : std::min(t.took, time(t.at));
    std::sort(timed.begin(), timed.end(), slowestFirst);
    std::vector<raster::Point> slowest;
    for (std::size_t i = 0; i < 16; ++i) slowest.push_back(timed[i].at);
    ClickInTurn(state, phase, slowest);
}

// A click that follows a redraw of one territory (with gradients), on the label points as in
// the worst case of BM_HitTest: each click first checks the pixels the redraw wrote against the
// board's pieces, and would work them out anew if borders had changed. Less the figure of
// BM_TerritoryRedraw/map/1, it is the first click after a repaint.
void BM_HitTestAfterRedraw(benchmark::State& state) {
    Board& board = TheBoard();
    board.Show(state.range(0));
    board.Compose();
    if (!HasMapPicture(state)) return;
    std::vector<raster::Point> clicked;
    for (std::int32_t t = 1; t <= g_territoryCount; ++t) {
        const auto& label = g_labelPositions[static_cast<std::size_t>(t)];
        if (g_territories[static_cast<std::size_t>(t)].owner == g_currentPlayer)
            clicked.push_back({ScaleToScreen(label.x), ScaleToScreen(label.y)});
    }
    std::size_t next = 0;
    std::int32_t owner = 1;
    for (auto _ : state) {
        owner = owner == 1 ? 2 : 1;
        render::DrawTerritoryArmies(board.view->Platform(), 2, 15, owner, false);
        benchmark::DoNotOptimize(Click(kOthers, clicked[next]));
        next = (next + 1) % clicked.size();
    }
    g_isAttackTo = false;
}

// The hit test's pieces of the composed board alone, at the large size: map, case. Case 0, a
// border pixel drawn or taken away at a territory's label point, works them out anew; 1, the
// whole board written with the same pixels (as after a full rebuild), checks every pixel and
// keeps them.
void BM_BoardPieces(benchmark::State& state) {
    Board& board = TheBoard();
    board.Show(state.range(0));
    board.Compose();
    if (!HasMapPicture(state)) return;
    const auto& label = g_labelPositions[1];
    const raster::Point at{ScaleToScreen(label.x), ScaleToScreen(label.y)};
    const raster::Colour land = g_mapDC.Pixel(at.x, at.y);
    render::BoardPieces pieces;
    pieces.Follow(g_mapDC);
    const std::uint64_t builds = pieces.Builds();
    bool border = false;
    for (auto _ : state) {
        if (state.range(1) == 0) {
            border = !border;
            g_mapDC.SetPixel(at.x, at.y, border ? raster::Rgb(128, 128, 128) : land);
        } else {
            benchmark::DoNotOptimize(g_mapDC.Pixels().data());
        }
        pieces.Follow(g_mapDC);
        benchmark::DoNotOptimize(pieces.At(at.x, at.y));
    }
    g_mapDC.SetPixel(at.x, at.y, land);
    state.counters["builds"] = benchmark::Counter(static_cast<double>(pieces.Builds() - builds),
                                                  benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_FullRebuildGradient)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRebuildSolid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerritoryRedraw)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTest)->ArgsProduct({{0, 1}, {0, 1}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTestSlowest)
    ->ArgsProduct({{0, 1}, {1, 2, 3}, {kOwn, kOthers, kHover}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTestAfterRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardPieces)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
