// Every label on every built-in map and shipped map file, at every size it is shown at and under
// each setting that changes it, as the board draws it in the program's own pixel faces: all it
// draws (code, count, their boxes, the icon) stands on its territory's land, every pixel of its
// text inside the boxes it fills, its code and its count apart and neither covering the other, a
// code the same at every size, and a count drawn over a wider one shows nothing of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/board_picture.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "maps/map_texts.h"
#include "platform/headless/test_platform.h"
#include "platform/posix/posix_files.h"
#include "platform/raster/blit.h"
#include "platform/raster/pixel_fonts.h"
#include "render/army_labels.h"
#include "render/board_rules.h"
#include "render/map_art.h"
#include "render/painting.h"
#include "tests/support/view_fixture.h"
#include "view/child_view.h"

namespace {

constexpr raster::Colour kWhite = 0xFFFFFF;
// A colour no picture holds: a territory "painted" in it is not flooded, only labelled.
constexpr raster::Colour kNotOnBoard = 0x010203;
// How far from its fill start a label may reach; anything beyond is found by the last check.
constexpr int kReach = 56;
constexpr int kScreenWidths[] = {800, 1024, 1280};

// The program's glyphs for its small faces (the X11 misc-fixed pixel fonts), drawing the code
// and the count of a label, or only one of them.
class LabelGlyphs : public raster::GlyphSource {
  public:
    enum class Draw { kBoth, kCode, kCount, kNone };

    LabelGlyphs() { loaded_ = fonts_.Load(posix::PosixFiles(""), raster::kMiscFontFolder); }
    bool Loaded() const {
        return loaded_ == static_cast<int>(raster::PixelFonts::FileNames().size());
    }
    raster::TextMask Render(const raster::FontDescription& font, const std::string& text) override {
        const raster::BitmapFont* face = fonts_.For(font);
        raster::TextMask mask =
            face != nullptr ? face->Render(text, font.bold, font.underline) : raster::TextMask{};
        const bool count = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
        if (!count) codes.push_back(text);
        if (draw == Draw::kNone || (draw == Draw::kCode && count) ||
            (draw == Draw::kCount && !count))
            std::fill(mask.ink.begin(), mask.ink.end(), std::uint8_t{0});
        return mask;
    }

    Draw draw = Draw::kBoth;
    std::vector<std::string> codes;  // the codes drawn

  private:
    raster::PixelFonts fonts_;
    int loaded_ = 0;
};

// One way the player may have set the board up.
struct Settings {
    const char* name;
    bool largeFonts;
    bool smilies;
    bool safeMode;
};
constexpr Settings kSettings[] = {{"normal fonts", false, false, false},
                                  {"large fonts", true, false, false},
                                  {"smilies", false, true, false},
                                  {"safe mode", false, false, true}};
// Under the sanitizers, which look at the painting's memory rather than at what it paints, the
// first way alone and each map at one size (in turn): the rest draws through the same code, ten
// times slower there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
constexpr std::size_t kSettingsChecked = kSanitized ? 1 : std::size(kSettings);
// Whether the map that comes `index`th is checked at `size` (of `sizes` from `first`).
bool Checked(std::size_t index, int size, int first, int sizes) {
    return !kSanitized || size == first + static_cast<int>(index % static_cast<std::size_t>(sizes));
}

// The faults found on one board, a line each, and the codes its labels showed.
struct BoardFaults {
    std::vector<std::string> lines;
    std::map<std::int32_t, std::string> codes;
};

// Each fault of a board, the first few of them in full.
void ExpectNone(const BoardFaults& faults) {
    std::string shown;
    for (std::size_t i = 0; i < faults.lines.size() && i < 12; ++i)
        shown += "\n  " + faults.lines[i];
    EXPECT_EQ(faults.lines.size(), 0u) << shown;
}

class BoardLabels : public testing::Test {
  protected:
    void SetUp() override {
        if (!glyphs_.Loaded()) GTEST_SKIP() << "no misc-fixed pixel fonts";
        home_ = test_support::MakeTemporaryFolder("labels");
        platform::ScreenMetrics screen;
        screen.width = 1280;
        screen.height = 1024;
        platform_ = std::make_unique<headless::TestPlatform>(
            std::map<std::string, std::string>{{"HOME", home_}}, MAROVEK_PROGRAM_FOLDER, screen);
        view_ = std::make_unique<CChildView>(platform_->platform);
        platform_->glyphs.Use(&glyphs_);
        g_isJustOpened = 'n';
        g_gameKind = 1;
        g_hideCreatingMapsNotice = true;
    }
    void TearDown() override {
        view_.reset();
        platform_.reset();
        if (!home_.empty()) std::filesystem::remove_all(home_);
    }

    // The selected map composed at `size` in flat colours, every territory owned by player 1;
    // answers the map's picture as the board shows it, or an empty surface.
    raster::Surface Compose(int size) {
        g_screenSize = size;
        g_screenWidth = kScreenWidths[size - 1];
        g_isLargeFonts = g_isSmiliesOn = g_isSafeMode = false;
        g_isGradientFill = g_isGradientPaint = false;
        g_showTestMarkers = false;
        for (int t = 1; t <= g_territoryCount; ++t) {
            g_territories[t] = g_displayedTerritories[t] = {1, 1};
            g_territoryHighlight[t] = kNo;
        }
        g_freshMapMarker = "0";
        g_isBoardRebuildPending = true;
        render::PaintBoard(view_->Platform());
        if (g_mapBitmap.Empty()) return {};
        raster::Surface paper(kBoardWidth, kBoardHeight, 0);
        raster::Blit(paper, 0, 0, g_mapBitmap);
        return paper;
    }

    // Every label of the board now composed, under each of the settings.
    BoardFaults CheckLabels(const raster::Surface& paper) {
        BoardFaults faults;
        const Pieces pieces(paper);
        for (std::size_t i = 0; i < kSettingsChecked; ++i) {
            const Settings& settings = kSettings[i];
            g_isLargeFonts = settings.largeFonts;
            g_isSmiliesOn = settings.smilies;
            g_isSafeMode = settings.safeMode;
            // Smilies change a label only where its player's icon stands on the board.
            if (settings.smilies && !render::AreTerritoryIconsShown()) continue;
            g_mapDC = paper;
            for (std::int32_t t = 1; t <= g_territoryCount; ++t)
                CheckLabel(paper, pieces, t, settings, i == 0, faults);
            // Every label was put back where it was drawn: none reached farther.
            if (g_mapDC.Pixels() != paper.Pixels())
                faults.lines.push_back(std::string(settings.name) +
                                       ": a label reaches farther than its check looked");
        }
        g_isLargeFonts = g_isSmiliesOn = g_isSafeMode = false;
        return faults;
    }

  private:
    // The white pieces of the picture (4-connected, as the fill spreads).
    struct Pieces {
        explicit Pieces(const raster::Surface& paper)
            : width(paper.Width()), of(paper.Pixels().size(), -1) {
            std::vector<int> stack;
            int next = 0;
            for (int start = 0; start < static_cast<int>(of.size()); ++start) {
                if (of[start] >= 0 || paper.Pixels()[start] != kWhite) continue;
                of[start] = next;
                stack.push_back(start);
                while (!stack.empty()) {
                    const int p = stack.back();
                    stack.pop_back();
                    const int x = p % width, y = p / width;
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        if (!paper.Inside(x + dx, y + dy)) continue;
                        const int q = p + dy * width + dx;
                        if (of[q] < 0 && paper.Pixels()[q] == kWhite)
                            of[q] = next, stack.push_back(q);
                    }
                }
                ++next;
            }
        }
        int At(raster::Point p) const { return of[static_cast<std::size_t>(p.y * width + p.x)]; }
        int width;
        std::vector<int> of;
    };

    // The label of `t` drawn alone on the board (its land not filled: only what the label
    // itself draws changes), the window `area` of the board as it was drawn, and the window put
    // back unless `keep`.
    std::vector<raster::Colour> DrawAlone(std::int32_t t, std::int32_t armies, raster::Rect area,
                                          LabelGlyphs::Draw draw, bool keep = false) {
        glyphs_.draw = draw;
        g_territoryColours[static_cast<std::size_t>(t)] = kNotOnBoard;
        render::DrawTerritoryArmies(view_->Platform(), t, armies, 1, false);
        glyphs_.draw = LabelGlyphs::Draw::kBoth;
        std::vector<raster::Colour> drawn;
        drawn.reserve(static_cast<std::size_t>(area.Width() * area.Height()));
        const std::size_t width = static_cast<std::size_t>(paper_->Width());
        for (int y = area.top; y < area.bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            const auto from = std::as_const(g_mapDC).Pixels().begin() + std::ptrdiff_t(row);
            drawn.insert(drawn.end(), from + area.left, from + area.right);
            if (!keep)
                std::copy(paper_->Pixels().begin() + std::ptrdiff_t(row + area.left),
                          paper_->Pixels().begin() + std::ptrdiff_t(row + area.right),
                          g_mapDC.Pixels().begin() + std::ptrdiff_t(row + area.left));
        }
        return drawn;
    }

    void CheckLabel(const raster::Surface& paper, const Pieces& pieces, std::int32_t t,
                    const Settings& settings, bool keepCode, BoardFaults& faults) {
        paper_ = &paper;
        const std::optional<raster::Point> start = render::TerritoryFillStart(t);
        if (!start) return;
        const std::string where = std::string(settings.name) + " territory " + std::to_string(t);
        // Its land: the pieces its fill and its seeds reach.
        std::vector<int> land;
        auto claim = [&](raster::Point p) {
            if (paper.Inside(p.x, p.y) && pieces.At(p) >= 0) land.push_back(pieces.At(p));
        };
        claim(*start);
        if (const maps::MapArt* art = render::CurrentMapArt())
            for (const maps::FillSeed& seed : maps::SeedsFor(*art, g_screenSize))
                if (seed.territory == t) claim({seed.x, seed.y});
        if (land.empty()) {
            faults.lines.push_back(where + ": its fill starts off its land");
            return;
        }
        // The widest count the board shows at this size, drawn first in a wide window to find
        // where the label stands; the other drawings look just around it.
        const std::int32_t widest = g_screenSize == 1 || g_screenWidth <= 800 ? 99 : 999;
        const raster::Rect wide =
            raster::Intersect(raster::Rect{start->x - kReach, start->y - kReach, start->x + kReach,
                                           start->y + kReach},
                              paper.Bounds());
        glyphs_.codes.clear();
        const auto first = DrawAlone(t, widest, wide, LabelGlyphs::Draw::kBoth);
        if (keepCode && !glyphs_.codes.empty()) faults.codes[t] = glyphs_.codes.front();
        raster::Rect area{wide.right, wide.bottom, wide.left, wide.top};
        for (std::size_t i = 0; i < first.size(); ++i) {
            const int x = wide.left + static_cast<int>(i) % wide.Width();
            const int y = wide.top + static_cast<int>(i) / wide.Width();
            if (first[i] == paper.Pixel(x, y)) continue;
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
                    std::max(area.bottom, y + 1)};
        }
        if (area.Empty()) return;
        area =
            raster::Intersect({area.left - 3, area.top - 3, area.right + 3, area.bottom + 3}, wide);
        const auto both = DrawAlone(t, widest, area, LabelGlyphs::Draw::kBoth);
        const auto code = DrawAlone(t, widest, area, LabelGlyphs::Draw::kCode);
        const auto count = DrawAlone(t, widest, area, LabelGlyphs::Draw::kCount);
        const auto boxes = DrawAlone(t, widest, area, LabelGlyphs::Draw::kNone);
        const raster::Colour text = render::LabelTextColour({});
        auto at = [&](std::size_t i) {
            return raster::Point{area.left + static_cast<int>(i) % area.Width(),
                                 area.top + static_cast<int>(i) / area.Width()};
        };
        auto countInk = [&](int x, int y) {
            x -= area.left, y -= area.top;
            return x >= 0 && y >= 0 && x < area.Width() && y < area.Height() &&
                   count[static_cast<std::size_t>(y * area.Width() + x)] == text;
        };
        int offLand = 0, outsideBoxes = 0, codeCut = 0, touching = 0;
        raster::Point firstOff{-1, -1};
        for (std::size_t i = 0; i < both.size(); ++i) {
            const raster::Point p = at(i);
            const raster::Colour before = paper.Pixel(p.x, p.y);
            if (both[i] != before &&
                std::find(land.begin(), land.end(), pieces.At(p)) == land.end() && offLand++ == 0)
                firstOff = p;
            // In flat colours every pixel of text stands in a box the label fills first.
            if ((code[i] == text || count[i] == text) && boxes[i] == before) ++outsideBoxes;
            if (code[i] != text) continue;
            if (both[i] != text) ++codeCut;
            // Apart: a blank row between them, or two blank columns (one is a letter's gap).
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -2; dx <= 2; ++dx) touching += countInk(p.x + dx, p.y + dy) ? 1 : 0;
        }
        if (offLand > 0)
            faults.lines.push_back(where + ": " + std::to_string(offLand) +
                                   " pixels of its label off its land, first (" +
                                   std::to_string(firstOff.x) + ", " + std::to_string(firstOff.y) +
                                   ")");
        if (outsideBoxes > 0)
            faults.lines.push_back(where + ": " + std::to_string(outsideBoxes) +
                                   " pixels of its text outside its boxes");
        if (codeCut > 0)
            faults.lines.push_back(where + ": " + std::to_string(codeCut) +
                                   " pixels of its code covered by its count");
        if (touching > 0) faults.lines.push_back(where + ": its code and its count touch");
        // A count drawn over a wider one (a territory that lost armies) shows as if drawn alone.
        DrawAlone(t, widest, area, LabelGlyphs::Draw::kBoth, true);
        const auto over = DrawAlone(t, 7, area, LabelGlyphs::Draw::kBoth);
        const auto alone = DrawAlone(t, 7, area, LabelGlyphs::Draw::kBoth);
        if (over != alone)
            faults.lines.push_back(where + ": a count of 7 over " + std::to_string(widest) +
                                   " leaves pixels of the one before");
    }

    LabelGlyphs glyphs_;
    std::string home_;
    const raster::Surface* paper_ = nullptr;

  protected:
    std::unique_ptr<headless::TestPlatform> platform_;
    std::unique_ptr<CChildView> view_;
};

// The built-in maps at Small, Medium and Large.
TEST_F(BoardLabels, EveryLabelOfEveryBuiltInMapStandsWholeOnItsLand) {
    std::size_t index = 0;
    for (const BuiltinMap& map : BuiltinMaps()) {
        std::map<std::int32_t, std::string> medium;
        std::vector<std::pair<int, std::map<std::int32_t, std::string>>> others;
        for (int size = 1; size <= 3; ++size) {
            if (!Checked(index, size, 1, 3)) continue;
            SCOPED_TRACE(std::string(map.name) + " size " + std::to_string(size));
            ClearMapFlags();
            *map.flag = true;
            maps::SetupSelectedMap();
            const raster::Surface paper = Compose(size);
            ASSERT_FALSE(paper.Empty());
            const BoardFaults faults = CheckLabels(paper);
            ExpectNone(faults);
            if (size == 2)
                medium = faults.codes;
            else
                others.emplace_back(size, faults.codes);
        }
        // A code reads the same at every size: none is cut short where the board is smaller.
        for (const auto& [size, codes] : others)
            if (!kSanitized) {
                EXPECT_EQ(codes, medium) << map.name << " size " << size;
            }
        ++index;
    }
}

// The shipped map files (the built-in map texts), at Medium and Large: the Small board shows
// none.
TEST_F(BoardLabels, EveryLabelOfEveryShippedMapFileStandsWholeOnItsLand) {
    std::size_t index = 0;
    for (const BuiltinMapText& text : BuiltinMapTexts()) {
        if (text.fileName.empty()) continue;
        const std::filesystem::path file =
            std::filesystem::path(g_userFilesFolder) / std::string(text.fileName);
        std::map<std::int32_t, std::string> medium;
        for (int size = 2; size <= 3; ++size) {
            if (!Checked(index, size, 2, 2)) continue;
            SCOPED_TRACE(std::string(text.fileName) + " size " + std::to_string(size));
            g_screenSize = size;
            platform_->fileDialogs.ScriptOpen(file.string());
            maps::OnLoadMap(view_->Platform());
            ASSERT_TRUE(g_isMapFileLoaded);
            const raster::Surface paper = Compose(size);
            ASSERT_FALSE(paper.Empty());
            const BoardFaults faults = CheckLabels(paper);
            ExpectNone(faults);
            if (size == 2)
                medium = faults.codes;
            else if (!kSanitized) {
                EXPECT_EQ(faults.codes, medium);
            }
        }
        ++index;
    }
}

}  // namespace
