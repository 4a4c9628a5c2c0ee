// The card windows: their templates, pictures and painting, and the view's hold on them.
#include "view/cards/card_windows.h"

#include "core/model/options.h"
#include "core/model/session_state.h"
#include "platform/files.h"
#include "platform/raster/blit.h"
#include "platform/raster/bmp.h"
#include "platform/raster/text_draw.h"
#include "platform/resources.h"
#include "view/child_view.h"

namespace {

// Generated card pictures are tiny; anything near this size is not one of ours.
constexpr std::size_t kMaxPictureBytes = 1u << 20;

// Builds the Cards window's template: two labels above the hand and the opponents' rows, and a
// default OK button. The cards and totals themselves are not controls; OnPaint paints them from
// the window's layout.
DialogTemplate MakeCardsWindowTemplate() {
    using K = ControlKind;
    DialogTemplate t;
    t.id = CKaartenDlg::kIdd;
    t.caption = "Cards";
    t.width = 190;
    t.height = 215;
    t.controls = {
        {kIdStatic, K::Static, "your cards", {10, 4, 80, 8}, 0},
        {kIdStatic, K::Static, "opponents", {10, 64, 80, 8}, 0},
        {kIdOk, K::Button, "OK", {70, 195, 50, 14}, ctl::kDefault | ctl::kTabStop},
    };
    return t;
}

// One radio button per option, level with its row of cards.
DialogTemplate MakeTradeWindowTemplate() {
    using K = ControlKind;
    DialogTemplate t;
    t.id = CKaartiDlg::kIdd;
    t.caption = "Trading in Cards for Armies";
    t.width = 250;
    t.height = 185;
    t.controls.push_back({kIdStatic, K::Static, "Choose :", {5, 3, 40, 8}, 0});
    // The no-set text covers the same band as the first option row (y 21); OnInitDialog shows
    // either this text or the buttons, never both.
    t.controls.push_back(
        {CKaartiDlg::kNoSetText, K::Static, CKaartiDlg::kNoSetMessage, {15, 21, 225, 30}, 0});
    // The rows start at y 21 and step 25, so the six buttons sit at 21, 46, 71, 96, 121 and 146,
    // and the last ends at 156, above the OK and Cancel buttons at 165.
    int y = 21;
    for (const int id : CKaartiDlg::kOptionButtons) {
        // Only the first button starts a group, so all six form one radio group, which
        // DoDataExchange reads and sets through kOptionButtons[0].
        const unsigned group = id == CKaartiDlg::kOptionButtons[0] ? ctl::kGroup : 0;
        t.controls.push_back({id, K::RadioButton, "", {5, y, 10, 10}, group | ctl::kTabStop});
        y += 25;
    }
    t.controls.push_back(
        {kIdOk, K::Button, "OK", {70, 165, 50, 14}, ctl::kDefault | ctl::kTabStop});
    t.controls.push_back({kIdCancel, K::Button, "Cancel", {130, 165, 50, 14}, ctl::kTabStop});
    return t;
}

// The notice has no controls at all; everything it shows is painted from ExchangeNoticeLayout.
DialogTemplate MakeExchangeNoticeTemplate() {
    DialogTemplate t;
    t.id = CCkaartDlg::kIdd;
    t.caption = "Cards";
    t.width = 180;
    t.height = 90;
    return t;
}

// Maps picture ids 140..143 to slots 0..3, e.g. kWild 142 gives slot 2. The result indexes a
// four-element array, so the id must already be in range: Load loops only over that range and Draw
// skips any other id.
std::size_t PictureSlot(int icon) {
    return static_cast<std::size_t>(icon - card_icon::kCavalry);
}

}  // namespace

// Each template is built on the first call and the same object is returned from then on.
const DialogTemplate& CardsWindowTemplate() {
    static const DialogTemplate t = MakeCardsWindowTemplate();
    return t;
}
const DialogTemplate& TradeWindowTemplate() {
    static const DialogTemplate t = MakeTradeWindowTemplate();
    return t;
}
const DialogTemplate& ExchangeNoticeTemplate() {
    static const DialogTemplate t = MakeExchangeNoticeTemplate();
    return t;
}

void CardPictures::Load() {
    // Clearing every slot first means a picture that can no longer be read is not drawn. With no
    // program folder all four stay empty and Draw paints only the texts.
    for (auto& picture : pictures_) picture.reset();
    const auto folder = files_.ProgramFolder();
    if (!folder) return;
    for (int icon = card_icon::kCavalry; icon <= card_icon::kArtillery; ++icon) {
        const auto bytes = files_.Read(platform::IconPath(*folder, icon), kMaxPictureBytes);
        // Each read is capped at kMaxPictureBytes; a failed read leaves its slot empty, and
        // otherwise the slot takes whatever ReadBmp returns.
        if (bytes) pictures_[PictureSlot(icon)] = raster::ReadBmp(*bytes, nullptr);
    }
}

void CardPictures::Draw(raster::Surface& surface, const CardLayout& layout,
                        raster::GlyphSource* glyphs) const {
    // Pictures are drawn before texts, so a text that overlaps a picture stays readable.
    for (const CardIconAt& at : layout.icons) {
        if (at.icon < card_icon::kCavalry || at.icon > card_icon::kArtillery) continue;
        const auto& picture = pictures_[PictureSlot(at.icon)];
        if (picture) raster::Blit(surface, at.x, at.y, *picture);
    }
    // Without a glyph source the window shows its pictures only.
    if (glyphs == nullptr) return;
    const raster::FontDescription font{"MS Sans Serif", 13};
    for (const CardTextAt& text : layout.texts) {
        raster::DrawText(surface, text.x, text.y, text.text, font, text.colour, *glyphs);
    }
}

// glyphs is a reference to a pointer, read again at every paint, so the pointer it names must
// outlive the window.
CardWindow::CardWindow(const DialogTemplate& dialogTemplate, const platform::Files& files,
                       raster::GlyphSource*& glyphs)
    : CDialog(dialogTemplate), pictures_(files), glyphs_(glyphs) {}

bool CardWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    SetOpacity(g_transparencyPercent);
    // The pictures are read again each time the window opens, so icon files that changed between
    // openings are shown.
    pictures_.Load();
    return true;
}

void CardWindow::OnPaint(raster::Surface& surface) {
    pictures_.Draw(surface, Layout(), glyphs_);
}

CKaartenDlg::CKaartenDlg(const platform::Files& files, raster::GlyphSource*& glyphs)
    : CardWindow(CardsWindowTemplate(), files, glyphs) {}

CardLayout CKaartenDlg::Layout() const {
    return CardsWindowLayout();
}

CKaartiDlg::CKaartiDlg(const platform::Files& files, raster::GlyphSource*& glyphs)
    : CardWindow(TradeWindowTemplate(), files, glyphs) {}

// On save the selected radio button's index goes into choice; otherwise the selection is set from
// choice, which TradeChoice sets to 0 before opening.
bool CKaartiDlg::DoDataExchange(bool save) {
    if (save) {
        choice = GetRadioIndex(kOptionButtons[0]);
    } else {
        SetRadioIndex(kOptionButtons[0], choice);
    }
    return true;
}

// One button for each row the Cards command filled, in order; a hand that makes no set (the
// command is offered from two cards on) is told so instead of facing an empty choice.
bool CKaartiDlg::OnInitDialog() {
    CardWindow::OnInitDialog();
    bool shown = true;
    // shown turns false at the first row worth no armies and stays false, so with armies 4, 6, 0,
    // 8 only the first two buttons are shown.
    for (std::size_t k = 0; k < kOptionButtons.size(); ++k) {
        shown = shown && g_cardSetOptions[k][4] > 0;
        Show(kOptionButtons[k], shown);
    }
    // The text shows exactly when the first row is worth nothing, which is also when every option
    // button is hidden.
    Show(kNoSetText, g_cardSetOptions[0][4] <= 0);
    return true;
}

CardLayout CKaartiDlg::Layout() const {
    return TradeWindowLayout();
}

CCkaartDlg::CCkaartDlg(const platform::Files& files, raster::GlyphSource*& glyphs)
    : CardWindow(ExchangeNoticeTemplate(), files, glyphs) {}

CardLayout CCkaartDlg::Layout() const {
    return ExchangeNoticeLayout();
}

// glyphs is declared before the three windows, so it is set before they bind their references to
// it.
CardWindows::CardWindows(const platform::Files& files, raster::GlyphSource& glyphSource)
    : glyphs(&glyphSource), cards(files, glyphs), trade(files, glyphs), notice(files, glyphs) {}

void DestroyCardWindows(CardWindows* windows) {
    delete windows;
}

// The windows are made on the first call and kept until the view drops cardWindows_, so every
// later call returns the same three windows.
CardWindows& CChildView::Cards() {
    if (!cardWindows_) cardWindows_.reset(new CardWindows(platform_.files, platform_.glyphs));
    return *cardWindows_;
}
