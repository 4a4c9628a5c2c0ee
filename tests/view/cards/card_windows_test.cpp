// The card windows: what each draws where, their pictures from the program folder, the notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards_fixture.h"
#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/turn_state.h"
#include "platform/raster/bmp.h"
#include "platform/resources.h"
#include "shell/settings.h"
#include "view/cards/card_windows.h"

namespace {

using cards_test::CardsTest;
using cards_test::SetHand;
using Icons = std::vector<CardIconAt>;
namespace icon = card_icon;

// An ink colour used nowhere else, so a pixel of this colour can only come from a glyph drawn
// through the glyph source.
constexpr raster::Colour kInk = raster::Rgb(1, 2, 3);

// Every text is a 2 x 2 block of ink.
class BlockGlyphs : public raster::GlyphSource {
  public:
    raster::TextMask Render(const raster::FontDescription&, const std::string&) override {
        return {2, 2, 2, {1, 1, 1, 1}};
    }
};

// Extends the cards fixture with picture files in its folder, so each test decides which card
// pictures exist.
class CardWindowsTest : public CardsTest {
  protected:
    // A distinct plain colour per card picture, 4 x 3 pixels.
    static raster::Colour PictureColour(int id) { return raster::Rgb(id, 255 - id, 7); }
    // Writes a 4 x 3 BMP of the card's own colour at the icon path of each id given. Ids left out
    // have no file.
    void WritePictures(std::initializer_list<int> ids) {
        for (const int id : ids) {
            WriteFile(platform::IconPath(folder_, id),
                      raster::WriteBmp(raster::Surface(4, 3, PictureColour(id))));
        }
    }
};

// The arguments are the player, then artillery, infantry, cavalry and wild. Player 2's hand is
// drawn cavalry first, then infantry, artillery and wild, 50 pixels apart from x 30. Players 1 and
// 3 each get a total line, and the player on turn gets none. The lines are 60 apart, at 127 and
// 187, and "card" takes an s only when the count is above one.
TEST_F(CardWindowsTest, TheCardsWindowShowsTheHandAndTheOthersTotalsInTheirColours) {
    rules::SetCurrentPlayer(2);  // a hotseat game: the player on turn
    SetHand(2, 1, 1, 2, 1);
    SetHand(1, 0, 0, 1, 0);
    SetHand(3, 2, 0, 0, 1);
    g_playerColours[1] = 0x40E0FF;
    g_playerColours[3] = raster::Rgb(0, 0, 200);
    const CardLayout layout = CardsWindowLayout();
    EXPECT_EQ(layout.icons, (Icons{{icon::kCavalry, 30, 30},
                                   {icon::kCavalry, 80, 30},
                                   {icon::kInfantry, 130, 30},
                                   {icon::kArtillery, 180, 30},
                                   {icon::kWild, 230, 30}}));
    EXPECT_EQ(layout.texts,
              (std::vector<CardTextAt>{{"Anna : 1  card ", 30, 127, 0x008080},
                                       {"Cato : 3  cards ", 30, 187, raster::Rgb(0, 0, 200)}}));
}

// With seven players and large fonts the icons move down to y 50 and the total lines are 20 apart
// from 97. The slot at 157 that would belong to seat 4 stays empty.
TEST_F(CardWindowsTest, TheCardsWindowPlacesForManyPlayersLargeFontsAndANetworkSeat) {
    g_playerCount = 7;
    g_isLargeFonts = true;
    g_networkSeat = 4;  // the local seat's hand, whoever is on turn
    SetHand(4, 0, 0, 0, 2);
    SetHand(1, 5, 0, 0, 0);
    const CardLayout layout = CardsWindowLayout();
    EXPECT_EQ(layout.icons, (Icons{{icon::kWild, 30, 50}, {icon::kWild, 80, 50}}));
    std::vector<int> ys;
    for (const CardTextAt& t : layout.texts) ys.push_back(t.y);
    EXPECT_EQ(ys, (std::vector<int>{97, 117, 137, 177, 197, 217}));  // seat 4 keeps its gap

    // With player 0 on turn the window draws nothing, even though the network seat is still set.
    rules::SetCurrentPlayer(0);
    EXPECT_TRUE(CardsWindowLayout().icons.empty());
    EXPECT_TRUE(CardsWindowLayout().texts.empty());
}

// Each row is artillery, infantry, cavalry, wild and armies. Rows start at x 63 and are 40 pixels
// apart from y 26. The text stands 40 pixels right of the last icon and 9 lower, for example 263 +
// 40 = 303. The third row is worth nothing, so the fourth is never drawn.
TEST_F(CardWindowsTest, TheTradeWindowDrawsEachRowUntilOneIsWorthNothing) {
    g_cardSetOptions[0] = {1, 0, 3, 1, 15};
    g_cardSetOptions[1] = {0, 0, 0, 2, 5};
    g_cardSetOptions[3] = {2, 0, 0, 0, 5};  // after an empty row: not drawn
    CardLayout layout = TradeWindowLayout();
    EXPECT_EQ(layout.icons, (Icons{{icon::kCavalry, 63, 26},
                                   {icon::kCavalry, 113, 26},
                                   {icon::kCavalry, 163, 26},
                                   {icon::kArtillery, 213, 26},
                                   {icon::kWild, 263, 26},
                                   {icon::kWild, 63, 66},
                                   {icon::kWild, 113, 66}}));
    ASSERT_EQ(layout.texts.size(), 2u);
    EXPECT_EQ(layout.texts[0], (CardTextAt{" = 15 armies", 303, 35, 0}));
    EXPECT_EQ(layout.texts[1], (CardTextAt{" = 5 armies", 153, 75, 0}));

    // With large fonts the second row's first icon is at 76, 84 and its text at 179, 93, still 9
    // below the icons.
    g_isLargeFonts = true;
    layout = TradeWindowLayout();
    EXPECT_EQ(layout.icons[5], (CardIconAt{icon::kWild, 76, 84}));
    EXPECT_EQ(layout.texts[1], (CardTextAt{" = 5 armies", 179, 93, 0}));
}

// The notice shows a single card of one kind before the wild, taken in the order cavalry,
// infantry, artillery. When some kind is held twice or more, only that kind is shown and the
// singles are left out. It never shows more than five icons, placed 50 pixels apart from x 15 at y
// 53. The player named in the text lines is drawn in that player's colour.
TEST_F(CardWindowsTest, TheNoticeShowsTheSetOfTheTurnIn) {
    struct NoticeCase {
        const char* what;
        std::array<std::int32_t, 6> turnIn;  // player, armies, wild, cavalry, infantry, artillery
        std::vector<int> icons;
    };
    const std::vector<NoticeCase> cases = {
        {"one single card with a wild", {2, 5, 1, 0, 1, 0}, {icon::kInfantry, icon::kWild}},
        {"several singles: only the first", {2, 5, 1, 1, 1, 1}, {icon::kCavalry, icon::kWild}},
        {"a kind twice and a wild",
         {2, 10, 1, 0, 0, 2},
         {icon::kArtillery, icon::kArtillery, icon::kWild}},
        {"singles of a bigger set stay out", {2, 10, 0, 2, 1, 0}, {icon::kCavalry, icon::kCavalry}},
        {"never a sixth",
         {2, 25, 2, 9, 0, 0},
         {icon::kCavalry, icon::kCavalry, icon::kCavalry, icon::kCavalry, icon::kCavalry}},
    };
    g_playerColours[2] = raster::Rgb(0, 200, 0);
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_lastCardTurnIn = c.turnIn;
        const CardLayout layout = ExchangeNoticeLayout();
        std::vector<int> icons;
        for (std::size_t n = 0; n < layout.icons.size(); ++n) {
            icons.push_back(layout.icons[n].icon);
            EXPECT_EQ(layout.icons[n].x, 15 + 50 * static_cast<int>(n));
            EXPECT_EQ(layout.icons[n].y, 53);
        }
        EXPECT_EQ(icons, c.icons);
        ASSERT_EQ(layout.texts.size(), 2u);
        EXPECT_EQ(layout.texts[0],
                  (CardTextAt{"Borg exchanges this set : ", 15, 10, raster::Rgb(0, 200, 0)}));
        EXPECT_EQ(layout.texts[1].text, "Borg gets " + std::to_string(c.turnIn[1]) + " armies.");
        EXPECT_EQ(layout.texts[1].y, 120);
    }
    // A record from another machine naming no player shows nothing.
    for (const std::int32_t p : {0, 11, -1}) {
        g_lastCardTurnIn = {p, 5, 1, 1, 0, 0};
        EXPECT_TRUE(ExchangeNoticeLayout().icons.empty());
        EXPECT_TRUE(ExchangeNoticeLayout().texts.empty());
    }
}

// A transparency of 85 percent gives an alpha of 255 × 85 / 100 = 216.75, stored as 216. Each
// picture is drawn at its natural 4 x 3 size, so (33, 32) is its last pixel and (34, 30) is dialog
// face. The missing infantry picture leaves its slot at x 80 as plain face, and the later pictures
// keep their places.
TEST_F(CardWindowsTest, TheCardsWindowPaintsThePicturesAndLeavesOutAMissingOne) {
    WritePictures({icon::kCavalry, icon::kWild});  // no infantry picture
    g_transparencyPercent = 85;
    SetHand(1, 0, 1, 1, 1);
    view_->OnShowCards();
    ASSERT_EQ(platform_.dialogs.Shown().size(), 1u);
    const headless::ShownDialog& shown = platform_.dialogs.Shown()[0];
    EXPECT_EQ(shown.caption, "Cards");
    EXPECT_EQ(shown.alpha, 216);
    EXPECT_EQ(shown.painted.Pixel(30, 30), PictureColour(icon::kCavalry));
    EXPECT_EQ(shown.painted.Pixel(33, 32), PictureColour(icon::kCavalry));
    EXPECT_EQ(shown.painted.Pixel(34, 30), kDialogFace);  // drawn at its natural size
    EXPECT_EQ(shown.painted.Pixel(80, 30), kDialogFace);  // the infantry picture is missing
    EXPECT_EQ(shown.painted.Pixel(130, 30), PictureColour(icon::kWild));
}

// The same window is shown twice. The first time there is no glyph source, so the pixel stays
// face. After the glyph source is attached, the 2 x 2 block lands on that pixel in player 2's ink.
TEST_F(CardWindowsTest, TextsAreDrawnThroughTheGlyphSourceWhenThereIsOne) {
    BlockGlyphs glyphs;
    g_playerColours[2] = kInk;
    SetHand(2, 1, 0, 0, 0);
    view_->OnShowCards();
    view_->Cards().glyphs = &glyphs;
    view_->OnShowCards();
    ASSERT_EQ(platform_.dialogs.Shown().size(), 2u);
    EXPECT_EQ(platform_.dialogs.Shown()[0].painted.Pixel(31, 158), kDialogFace);
    EXPECT_EQ(platform_.dialogs.Shown()[1].painted.Pixel(31, 158), kInk);  // Borg's line
}

// Showing the notice twice and hiding it twice must create and destroy the modeless dialog exactly
// once. No modal dialog is shown.
TEST_F(CardWindowsTest, TheNoticeComesAndGoesWithoutBlocking) {
    g_lastCardTurnIn = {3, 5, 1, 1, 0, 0};
    view_->ShowCardsNotice();
    view_->ShowCardsNotice();  // a second turn-in while it is up repaints it
    EXPECT_TRUE(view_->Cards().notice.IsOpen());
    view_->HideCardsNotice();
    view_->HideCardsNotice();
    EXPECT_FALSE(view_->Cards().notice.IsOpen());
    using E = headless::ModelessEvent;
    EXPECT_EQ(platform_.dialogs.ModelessEvents(),
              (std::vector<E>{{E::Kind::Created, CCkaartDlg::kIdd},
                              {E::Kind::Destroyed, CCkaartDlg::kIdd}}));
    EXPECT_TRUE(platform_.dialogs.Shown().empty());
}

}  // namespace
