// The About box: its template, data exchange, opacity, pictures and the home-page button.
#include "shell/about_dlg.h"

#include <cstdint>

#include "core/model/options.h"
#include "platform/dialog_host.h"
#include "platform/files.h"
#include "platform/raster/blit.h"
#include "platform/raster/bmp.h"
#include "platform/resources.h"
#include "platform/shell.h"

namespace {

constexpr int kIconId = 128;
constexpr int kSeparatorId = 261;
constexpr int kIconSize = 64;
constexpr int kSeparatorWidth = 264;
constexpr int kSeparatorHeight = 2;
// Generated pictures are small; anything near this size is not one of ours.
constexpr std::size_t kMaxPictureBytes = 4u << 20;

// Where the pictures go with the normal and with the large dialog font, in pixels.
constexpr raster::Point kIconAt{125, 20};
// In large-font mode the icon moves 20 pixels right and 20 down.
constexpr raster::Point kIconAtLarge{145, 40};
constexpr raster::Point kSeparatorAt{33, 250};
// The separator moves 20 pixels right and 55 down.
constexpr raster::Point kSeparatorAtLarge{53, 305};

DialogTemplate MakeAboutTemplate() {
    using K = ControlKind;
    DialogTemplate t;
    t.id = CAboutDlg::kIddAbout;
    t.caption = "About Marovek";
    t.width = 220;
    t.height = 196;
    // Five centred static texts start empty and take their strings from the members through
    // DoDataExchange.
    t.controls = {
        {CAboutDlg::kIdVersion, K::Static, "", {10, 62, 200, 10}, ctl::kCenter},
        {CAboutDlg::kIdYear, K::Static, "", {10, 74, 200, 10}, ctl::kCenter},
        {CAboutDlg::kIdNotice, K::Static, "", {10, 88, 200, 20}, ctl::kCenter},
        {CAboutDlg::kIdText1035, K::Static, "", {10, 110, 200, 10}, ctl::kCenter},
        {CAboutDlg::kIdText1053, K::Static, "", {10, 122, 200, 10}, ctl::kCenter},
        {CAboutDlg::kIdWebsite, K::Button, "Marovek Website", {60, 134, 100, 14}, ctl::kTabStop},
        {kIdOk, K::Button, "OK", {85, 172, 50, 14}, ctl::kDefault | ctl::kTabStop | ctl::kGroup},
    };
    return t;
}

}  // namespace

const DialogTemplate& AboutTemplate() {
    static const DialogTemplate t = MakeAboutTemplate();
    return t;
}

CAboutDlg::CAboutDlg(platform::Shell& shell, const platform::Files& files, bool largeFonts)
    : CDialog(AboutTemplate()), shell_(shell), files_(files), largeFonts_(largeFonts) {}

bool CAboutDlg::DoDataExchange(bool save) {
    // Each entry ties a control id to the string member it is exchanged with, so one loop serves
    // both directions.
    struct Binding {
        int id;
        std::string* text;
    };
    const Binding bindings[] = {{kIdNotice, &notice},
                                {kIdVersion, &version},
                                {kIdYear, &year},
                                {kIdText1035, &text1035},
                                {kIdText1053, &text1053}};
    for (const Binding& b : bindings) {
        if (save) {
            *b.text = GetText(b.id);
        } else {
            SetText(b.id, *b.text);
        }
    }
    return true;
}

std::optional<raster::Surface> CAboutDlg::LoadPicture(const std::string& path) const {
    // Reads larger than kMaxPictureBytes, 4 << 20 bytes (4 MiB), are capped there.
    const auto bytes = files_.Read(path, kMaxPictureBytes);
    // A file that cannot be read gives no picture; otherwise the result is whatever ReadBmp
    // returns.
    if (!bytes) return std::nullopt;
    return raster::ReadBmp(*bytes, nullptr);
}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetOpacity(g_transparencyPercent);
    // Both pictures are cleared before loading, so a failed load leaves nothing from an earlier
    // run to paint.
    icon_.reset();
    separator_.reset();
    if (const auto folder = files_.ProgramFolder()) {
        icon_ = LoadPicture(platform::IconPath(*folder, kIconId));
        separator_ = LoadPicture(platform::BitmapPath(*folder, kSeparatorId));
    }
    return true;
}

void CAboutDlg::OnPaint(raster::Surface& surface) {
    // A picture that could not be loaded is simply not drawn.
    if (icon_) {
        const raster::Point at = largeFonts_ ? kIconAtLarge : kIconAt;
        // The icon is always drawn 64 pixels square, scaled from its full size.
        raster::StretchBlit(surface, {at.x, at.y, at.x + kIconSize, at.y + kIconSize}, *icon_,
                            {0, 0, icon_->Width(), icon_->Height()});
    }
    if (separator_) {
        const raster::Point at = largeFonts_ ? kSeparatorAtLarge : kSeparatorAt;
        // The separator is copied without scaling, and only its top-left 264 by 2 pixels are used.
        raster::Blit(surface, at.x, at.y, *separator_, {0, 0, kSeparatorWidth, kSeparatorHeight});
    }
}

void CAboutDlg::OnCommand(int controlId, Notification code) {
    // Only a click on the website button does anything here.
    if (controlId == kIdWebsite && code == Notification::Clicked) OnWebsite();
}

void CAboutDlg::OnWebsite() {
    shell_.OpenUrl(services::Address(services::kWebsite) + kHomePagePath);
}

void RunAboutBox(platform::DialogHost& host, platform::Shell& shell, const platform::Files& files,
                 bool largeFonts) {
    CAboutDlg about(shell, files, largeFonts);
    // The texts must be in the members before RunModal, since the box shows them only through
    // DoDataExchange. The fields for 1035 and 1053 are left empty.
    about.version = "Version 5.5";
    about.year = "2009";
    about.notice = "Copyright (C) 2009 the Marovek developers.";
    host.RunModal(about);
}
