// The hit test on every built-in map at every screen size answers as the lookup made of the
// public per-label tests does, each working out the map's marker shift and label rectangles for
// itself: over a grid of the whole composed board (every 24th pixel each way), in the attack phase
// and out of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/rules/turn_order.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_selection.h"
#include "platform/headless/test_platform.h"
#include "render/painting.h"
#include "render/render_state.h"
#include "tests/support/view_fixture.h"
#include "view/child_view.h"

namespace {

// The lookup as it was before the boxes: the nearest candidate label, then every candidate in
// order, by a clear line from its label; then the label rectangles.
template <typename IsCandidate>
std::int32_t ReferenceLookup(raster::Point point, IsCandidate isCandidate) {
    std::int32_t nearest = 0;
    std::int64_t best = 99999;
    for (std::int32_t t = 1; t <= g_territoryCount; ++t) {
        if (!isCandidate(t)) continue;
        const LabelPosition& label = g_labelPositions[static_cast<std::size_t>(t)];
        const std::int64_t distance = std::abs(std::int64_t{ScaleToScreen(label.x)} - point.x) +
                                      std::abs(std::int64_t{ScaleToScreen(label.y)} - point.y);
        if (distance < best) {
            best = distance;
            nearest = t;
        }
    }
    auto reachable = [&](std::int32_t t) {
        const LabelPosition& label = g_labelPositions[static_cast<std::size_t>(t)];
        bool flag = false;
        render::IsMarkerReachable(label.x, label.y, &flag, point);
        return flag;
    };
    if (nearest != 0 && reachable(nearest)) return nearest;
    for (std::int32_t t = 1; t <= g_territoryCount; ++t)
        if (isCandidate(t) && reachable(t)) return t;
    for (std::int32_t t = 1; t <= g_territoryCount; ++t) {
        if (!isCandidate(t)) continue;
        const LabelPosition& label = g_labelPositions[static_cast<std::size_t>(t)];
        bool near = false;
        render::IsPointNearMarker(label.x, label.y, &near, point);
        if (near) return t;
    }
    return kNoTerritory;
}

class HitLookup : public testing::Test {
  protected:
    void SetUp() override {
        home_ = test_support::MakeTemporaryFolder("hitlookup");
        platform::ScreenMetrics screen;
        screen.width = 1600;
        screen.height = 1200;
        platform_ = std::make_unique<headless::TestPlatform>(
            std::map<std::string, std::string>{{"HOME", home_}}, MAROVEK_PROGRAM_FOLDER, screen);
        view_ = std::make_unique<CChildView>(platform_->platform);
        g_oceansBackground = 0;
    }
    void TearDown() override {
        view_.reset();
        platform_.reset();
        std::filesystem::remove_all(home_);
    }
    // The map at the size, every territory owned by one of three players, composed with outlines.
    void Show(const BuiltinMap& map, std::int32_t size) {
        ClearMapFlags();
        *map.flag = true;
        g_screenSize = size;
        maps::SetupSelectedMap();
        for (int t = 1; t <= g_territoryCount; ++t) {
            g_territories[t] = g_displayedTerritories[t] = {1 + t % 3, t * 7};
            g_territoryHighlight[t] = kNo;
        }
        rules::SetCurrentPlayer(1);
        g_isGradientFill = g_isGradientPaint = true;
        g_freshMapMarker = "0";
        g_isBoardRebuildPending = true;
        render::PaintBoard(view_->Platform(), window_);
    }

    std::string home_;
    std::unique_ptr<headless::TestPlatform> platform_;
    std::unique_ptr<CChildView> view_;
    raster::Surface window_{kBoardWidth, kBoardHeight};
};

TEST_F(HitLookup, EveryBuiltInMapAnswersAsThePerLabelTests) {
    for (const BuiltinMap& map : BuiltinMaps()) {
        for (const std::int32_t size :
             {screen_size::kSmall, screen_size::kMedium, screen_size::kLarge}) {
            SCOPED_TRACE(testing::Message() << map.code << " size " << size);
            Show(map, size);
            ASSERT_FALSE(g_mapBitmap.Empty()) << "the map picture is missing";
            // The lookups both ways, on a grid over the whole board, in the attack phase too.
            int differ = 0, found = 0;
            for (const bool attack : {false, true}) {
                g_isAttackTo = attack;
                for (int y = 0; y < g_mapDC.Height(); y += 24) {
                    for (int x = 0; x < g_mapDC.Width(); x += 24) {
                        std::int32_t hover = 0, hit = 0;
                        render::HoverTestTerritory(x, y, &hover);
                        render::HitTestTerritory(x, y, &hit);
                        const std::int32_t expected =
                            ReferenceLookup({x, y}, [](std::int32_t) { return true; });
                        const std::int32_t expectedHit =
                            ReferenceLookup({x, y}, [](std::int32_t t) {
                                const bool own = g_territories[static_cast<std::size_t>(t)].owner ==
                                                 g_currentPlayer;
                                return g_isAttackTo ? !own : own;
                            });
                        found += expected != kNoTerritory ? 1 : 0;
                        if ((hover != expected || hit != expectedHit) && ++differ <= 5)
                            ADD_FAILURE() << "(" << x << ", " << y << "): " << hover << "/" << hit
                                          << " for " << expected << "/" << expectedHit;
                    }
                }
            }
            g_isAttackTo = false;
            EXPECT_EQ(differ, 0);
            EXPECT_GT(found, 0);
        }
    }
}

}  // namespace
