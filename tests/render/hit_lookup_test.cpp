// The hit test on every built-in map at every screen size answers as the plain lookup over the
// board's colours does, in each phase, on boards as the game composes and repaints them and
// after borders were drawn over them: at every pixel at or beside a border, every fourth pixel
// each way, a ring around the board, and every pixel near what was drawn.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_selection.h"
#include "platform/headless/test_platform.h"
#include "platform/raster/fill.h"
#include "platform/raster/line_walk.h"
#include "render/painting.h"
#include "render/render_state.h"
#include "tests/support/view_fixture.h"
#include "view/child_view.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long long kEveryNthPoint = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long long kEveryNthPoint = 4;
#else
constexpr long long kEveryNthPoint = 1;
#endif
#else
constexpr long long kEveryNthPoint = 1;
#endif

// The territories a click may mean: the player's own (placing armies, attacking from), the
// others (the attack's target), or every one (hover).
enum Phase { kOwn, kOthers, kHover, kPhases };
using Answers = std::array<std::int32_t, kPhases>;

// The lookup as first written, with the map table's marker shift and label rectangles: the
// nearest candidate label if the line from its marker crosses no border pixel of the board, else
// the first candidate in order whose line is clear, else the first whose rectangle holds the
// point. Which pixels are borders is read off the board once; each line is walked at most once a
// point, for all three phases.
class PlainLookup {
  public:
    explicit PlainLookup(const BuiltinMap& map)
        : width_(g_mapDC.Width()),
          height_(g_mapDC.Height()),
          territories_(TerritoriesInPlay()),
          shift_(map.markerShift),
          tall_(g_screenSize == screen_size::kMedium && map.tallLabels) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) border_.push_back(IsBorderPixel(g_mapDC.Pixel(x, y)));
        for (std::int32_t t = 1; t <= territories_; ++t) {
            const LabelPosition& label = g_labelPositions[static_cast<std::size_t>(t)];
            labels_[static_cast<std::size_t>(t)] = {ScaleToScreen(label.x), ScaleToScreen(label.y)};
        }
    }

    Answers At(raster::Point point) {
        walked_.fill(kNotWalked);
        Answers answers{};
        for (int phase = 0; phase < kPhases; ++phase)
            answers[static_cast<std::size_t>(phase)] = Find(point, static_cast<Phase>(phase));
        return answers;
    }

  private:
    enum Walk : std::uint8_t { kNotWalked, kClear, kBlocked };

    static bool IsCandidate(std::int32_t t, Phase phase) {
        const bool own = g_territories[static_cast<std::size_t>(t)].owner == g_currentPlayer;
        return phase == kHover || (phase == kOwn ? own : !own);
    }
    bool IsBorder(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return true;
        return border_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)] != 0;
    }
    bool Reachable(std::int32_t t, raster::Point point) {
        Walk& walk = walked_[static_cast<std::size_t>(t)];
        if (walk == kNotWalked) {
            const raster::Point label = labels_[static_cast<std::size_t>(t)];
            const raster::Point from{label.x + shift_, label.y + shift_};
            const bool clear =
                from == point ||
                raster::WalkLineWhile(from, point, [&](int x, int y) { return !IsBorder(x, y); });
            walk = clear ? kClear : kBlocked;
        }
        return walk == kClear;
    }
    bool InRectangle(std::int32_t t, raster::Point point) const {
        const raster::Point label = labels_[static_cast<std::size_t>(t)];
        const int above = tall_ ? 20 : 10, after = tall_ ? 23 : 13;
        return point.x >= label.x - 10 && point.x < label.x + after && point.y >= label.y - above &&
               point.y < label.y + after;
    }
    std::int32_t Find(raster::Point point, Phase phase) {
        std::int32_t nearest = 0;
        std::int64_t best = 99999;
        for (std::int32_t t = 1; t <= territories_; ++t) {
            if (!IsCandidate(t, phase)) continue;
            const raster::Point label = labels_[static_cast<std::size_t>(t)];
            const std::int64_t distance = std::abs(std::int64_t{label.x} - point.x) +
                                          std::abs(std::int64_t{label.y} - point.y);
            if (distance < best) {
                best = distance;
                nearest = t;
            }
        }
        if (nearest != 0 && Reachable(nearest, point)) return nearest;
        for (std::int32_t t = 1; t <= territories_; ++t)
            if (IsCandidate(t, phase) && Reachable(t, point)) return t;
        for (std::int32_t t = 1; t <= territories_; ++t)
            if (IsCandidate(t, phase) && InRectangle(t, point)) return t;
        return kNoTerritory;
    }

    int width_;
    int height_;
    std::int32_t territories_;
    int shift_;
    bool tall_;
    std::vector<std::uint8_t> border_;
    std::array<raster::Point, kMaxTerritories + 1> labels_{};
    std::array<Walk, kMaxTerritories + 1> walked_{};
};

Answers HitTestAnswers(raster::Point point) {
    Answers answers{};
    for (const Phase phase : {kOwn, kOthers}) {
        g_isAttackTo = phase == kOthers;
        render::HitTestTerritory(point.x, point.y, &answers[phase]);
    }
    g_isAttackTo = false;
    render::HoverTestTerritory(point.x, point.y, &answers[kHover]);
    return answers;
}

class HitLookup : public testing::TestWithParam<std::size_t> {
  protected:
    void SetUp() override {
        home_ = test_support::MakeTemporaryFolder("hitlookup");
        platform::ScreenMetrics screen;
        screen.width = 1600;
        screen.height = 1200;
        platform_ = std::make_unique<headless::TestPlatform>(
            std::map<std::string, std::string>{{"HOME", home_}}, MAROVEK_PROGRAM_FOLDER, screen);
        view_ = std::make_unique<CChildView>(platform_->platform);
        platform_->glyphs.Use(&glyphs_);
        g_oceansBackground = 0;
    }
    void TearDown() override {
        view_.reset();
        platform_.reset();
        std::filesystem::remove_all(home_);
    }
    const BuiltinMap& Map() const { return BuiltinMaps()[GetParam()]; }

    // The map at the size as a game in its first round shows it: every territory owned by one of
    // three players, with its count, code and icon, the label points marked, and the players'
    // panel; flat colours on the medium screen, gradients on the others.
    void Show(std::int32_t size) {
        ClearMapFlags();
        *Map().flag = true;
        g_screenSize = size;
        maps::SetupSelectedMap();
        for (int t = 1; t <= g_territoryCount; ++t) {
            g_territories[t] = g_displayedTerritories[t] = {1 + t % 3, t * 7};
            g_territoryHighlight[t] = kNo;
        }
        g_playerCount = 3;
        for (int p = 1; p <= 3; ++p) g_playerNames[p] = "Player " + std::to_string(p);
        rules::SetCurrentPlayer(1);
        g_roundCounter = 1;
        g_isSmiliesOn = true;
        g_showTestMarkers = true;
        g_isGradientFill = g_isGradientPaint = size != screen_size::kMedium;
        g_freshMapMarker = "0";
        g_isBoardRebuildPending = true;
        render::PaintBoard(view_->Platform());
        render::DrawPlayersPanel(view_->Platform());
    }

    // Every fourth territory changes hands, its count grows to three figures, every eighth is
    // highlighted: painted as a conquest paints them.
    void PaintConquests() {
        for (int t = 4; t <= g_territoryCount; t += 4) {
            const TerritoryState state{1 + (g_territories[t].owner % 3), 100 + t};
            g_territories[t] = g_displayedTerritories[t] = state;
            render::DrawTerritoryArmies(view_->Platform(), t, state.armies, state.owner,
                                        t % 8 == 0);
        }
    }

    // Borders drawn and erased across territories as any painter of the board might, each
    // after clicks saw the board before it: by rectangles, a grey bar through every tenth label;
    // by single pixels, the first border right of every tenth label (from the fifth) opened up,
    // which joins two territories. Each answers where it drew.
    static std::vector<raster::Rect> DrawBars() {
        std::vector<raster::Rect> drawn;
        for (int t = 10; t <= g_territoryCount; t += 10) {
            const LabelPosition& label = g_labelPositions[static_cast<std::size_t>(t)];
            const int x = ScaleToScreen(label.x), y = ScaleToScreen(label.y);
            drawn.push_back({x - 30, y + 3, x + 30, y + 4});
            raster::FillRect(g_mapDC, drawn.back(), raster::Rgb(128, 128, 128));
        }
        return drawn;
    }
    static std::vector<raster::Rect> OpenBorders() {
        std::vector<raster::Rect> drawn;
        for (int t = 5; t <= g_territoryCount; t += 10) {
            const LabelPosition& label = g_labelPositions[static_cast<std::size_t>(t)];
            int x = ScaleToScreen(label.x);
            const int y = ScaleToScreen(label.y);
            while (x < g_mapDC.Width() && !IsBorderPixel(g_mapDC.Pixel(x, y))) ++x;
            const raster::Colour land = g_mapDC.Pixel(x - 1, y);  // the territory's own colour
            drawn.push_back({x - 1, y - 2, x + 4, y + 3});
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -1; dx <= 3; ++dx) g_mapDC.SetPixel(x + dx, y + dy, land);
        }
        return drawn;
    }

    // Which points are checked, over the board and a ring of one pixel around it.
    class Points {
      public:
        Points()
            : width_(g_mapDC.Width() + 2), marked_(std::size_t(width_) * (g_mapDC.Height() + 2)) {}
        void Mark(int x, int y) {
            if (x >= -1 && y >= -1 && x < width_ - 1 && y <= g_mapDC.Height())
                marked_[std::size_t(y + 1) * width_ + std::size_t(x + 1)] = true;
        }
        bool Marked(int x, int y) const {
            return marked_[std::size_t(y + 1) * width_ + std::size_t(x + 1)];
        }

      private:
        int width_;
        std::vector<bool> marked_;
    };
    // Across the board: the ring, every fourth pixel each way, and every pixel at or beside a
    // border pixel, where pieces meet and lines slip through corners.
    static Points AcrossTheBoard() {
        Points points;
        for (int y = -1; y <= g_mapDC.Height(); ++y) {
            for (int x = -1; x <= g_mapDC.Width(); ++x) {
                bool checked = (x % 4 == 0 && y % 4 == 0) || !g_mapDC.Inside(x, y);
                for (int dy = -1; dy <= 1 && !checked; ++dy)
                    for (int dx = -1; dx <= 1 && !checked; ++dx)
                        checked = IsBorderPixel(g_mapDC.Pixel(x + dx, y + dy));
                if (checked) points.Mark(x, y);
            }
        }
        return points;
    }
    // Every pixel within 12 of what was drawn.
    static Points Around(const std::vector<raster::Rect>& drawn) {
        Points points;
        for (const raster::Rect& r : drawn)
            for (int y = r.top - 12; y < r.bottom + 12; ++y)
                for (int x = r.left - 12; x < r.right + 12; ++x) points.Mark(x, y);
        return points;
    }

    // Both lookups on the points, in every phase; how many points differ. Notes which
    // territories the hover found. Under the address sanitizer a point costs some forty times
    // more: there every fourth point is compared, which still runs every path of both lookups.
    int Differences(const std::string& board, const Points& points) {
        PlainLookup plain(Map());
        int differ = 0;
        long long marked = 0;
        hovered_.assign(static_cast<std::size_t>(g_territoryCount) + 1, false);
        for (int y = -1; y <= g_mapDC.Height(); ++y) {
            for (int x = -1; x <= g_mapDC.Width(); ++x) {
                if (!points.Marked(x, y) || marked++ % kEveryNthPoint != 0) continue;
                const Answers expected = plain.At({x, y});
                const Answers answers = HitTestAnswers({x, y});
                if (expected[kHover] != kNoTerritory)
                    hovered_[static_cast<std::size_t>(expected[kHover])] = true;
                if (answers != expected && ++differ <= 5)
                    ADD_FAILURE() << board << " (" << x << ", " << y << "): own " << answers[kOwn]
                                  << " others " << answers[kOthers] << " hover " << answers[kHover]
                                  << " for " << expected[kOwn] << ", " << expected[kOthers] << ", "
                                  << expected[kHover];
            }
        }
        return differ;
    }

    std::vector<bool> hovered_;
    std::string home_;
    std::unique_ptr<headless::TestPlatform> platform_;
    std::unique_ptr<CChildView> view_;
    headless::BlockGlyphs glyphs_;
};

TEST_P(HitLookup, AnswersAsThePlainLookup) {
    for (const std::int32_t size :
         {screen_size::kSmall, screen_size::kMedium, screen_size::kLarge}) {
        SCOPED_TRACE(testing::Message() << Map().code << " size " << size);
        Show(size);
        ASSERT_FALSE(g_mapBitmap.Empty()) << "the map picture is missing";
        // The first click works the board out; the conquests are painted over what it saw.
        std::int32_t first = 0;
        render::HoverTestTerritory(0, 0, &first);
        PaintConquests();
        EXPECT_EQ(Differences("conquests painted", AcrossTheBoard()), 0);
        // Every territory was found somewhere, so that the check means something.
        for (std::int32_t t = 1; t <= g_territoryCount; ++t)
            EXPECT_TRUE(hovered_[static_cast<std::size_t>(t)]) << "territory " << t;
        EXPECT_EQ(Differences("bars drawn", Around(DrawBars())), 0);
        EXPECT_EQ(Differences("borders opened", Around(OpenBorders())), 0);
    }
}

std::string MapName(const testing::TestParamInfo<std::size_t>& info) {
    std::string name;
    for (const char c : std::string(BuiltinMaps()[info.param].code))
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
    return name + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(BuiltInMaps, HitLookup,
                         testing::Range<std::size_t>(0, BuiltinMaps().size()), MapName);

}  // namespace
