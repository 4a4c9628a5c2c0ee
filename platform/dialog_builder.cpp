// The dialogs' template builder, the information icon they paint and the information dialog.
#include "platform/dialog_builder.h"

#include "platform/raster/fill.h"

namespace dialog_layout {

// The template starts with no controls; a layered dialog gets dlg::kLayered as its only style bit,
// any other gets 0.
TemplateBuilder::TemplateBuilder(int id, std::string caption, int width, int height, bool layered) {
    t_.id = id;
    t_.caption = std::move(caption);
    t_.width = width;
    t_.height = height;
    t_.style = layered ? dlg::kLayered : 0;
}

// startGroup_ is set only at the end of Radios, so it marks just the one control added next with
// ctl::kGroup and is cleared here, whatever kind that control is.
TemplateBuilder& TemplateBuilder::Add(ControlTemplate control) {
    if (startGroup_) control.style |= ctl::kGroup;
    startGroup_ = false;
    t_.controls.push_back(std::move(control));
    return *this;
}

TemplateBuilder& TemplateBuilder::Text(int id, std::string text, DialogRect rect, unsigned style) {
    return Add({id, ControlKind::Static, std::move(text), rect, style});
}

TemplateBuilder& TemplateBuilder::Group(std::string text, DialogRect rect) {
    return Add({kIdStatic, ControlKind::GroupBox, std::move(text), rect, 0});
}

TemplateBuilder& TemplateBuilder::Radios(int x, int y, int width,
                                         const std::vector<std::pair<int, std::string>>& items,
                                         int step) {
    // Only the first button carries kGroup and kTabStop. Buttons are 10 units high and step units
    // apart, so y = 20 with the default step puts three buttons at 20, 32 and 44.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const unsigned style = i == 0 ? ctl::kGroup | ctl::kTabStop : 0;
        // Cleared before every Add so that a flag left by an earlier Radios does not mark a button
        // of this group; the first button is marked by its own style.
        startGroup_ = false;
        Add({items[i].first,
             ControlKind::RadioButton,
             items[i].second,
             {x, y + static_cast<int>(i) * step, width, 10},
             style});
    }
    // Ends this radio group: the next control added starts a new group.
    startGroup_ = true;
    return *this;
}

TemplateBuilder& TemplateBuilder::Check(int id, std::string text, DialogRect rect) {
    return Add({id, ControlKind::CheckBox, std::move(text), rect, ctl::kTabStop});
}

TemplateBuilder& TemplateBuilder::Button(int id, std::string text, DialogRect rect,
                                         unsigned style) {
    return Add({id, ControlKind::Button, std::move(text), rect, style | ctl::kTabStop});
}

TemplateBuilder& TemplateBuilder::Edit(int id, DialogRect rect) {
    return Add({id, ControlKind::Edit, "", rect, ctl::kTabStop});
}

TemplateBuilder& TemplateBuilder::OkCancel(int y, std::string okText) {
    // The buttons are 50 wide and sit 20 units apart around the middle: with width 200, OK spans
    // 40 to 90 and Cancel spans 110 to 160.
    const int middle = t_.width / 2;
    Button(kIdOk, std::move(okText), {middle - 60, y, 50, 14}, ctl::kDefault | ctl::kGroup);
    return Button(kIdCancel, "Cancel", {middle + 10, y, 50, 14});
}

TemplateBuilder& TemplateBuilder::OkOnly(int y) {
    // Centred: 50 wide starting 25 left of the middle, so width 200 puts it at 75 to 125.
    return Button(kIdOk, "OK", {t_.width / 2 - 25, y, 50, 14}, ctl::kDefault | ctl::kGroup);
}

void PaintInformationIcon(raster::Surface& surface, int x, int y) {
    constexpr int kSize = 32;
    constexpr raster::Colour kBlue = raster::Rgb(0, 64, 192);
    constexpr raster::Colour kWhite = raster::Rgb(255, 255, 255);
    // A blue disc of radius 15 around the icon's centre.
    for (int dy = 0; dy < kSize; ++dy) {
        for (int dx = 0; dx < kSize; ++dx) {
            // Coordinates doubled around the centre keep the half-pixel centre in integers: dx 0
            // gives -31, dx 31 gives 31, and a doubled radius of 30 is 15 pixels.
            const int cx = 2 * dx - (kSize - 1);
            const int cy = 2 * dy - (kSize - 1);
            if (cx * cx + cy * cy <= 30 * 30) surface.SetPixel(x + dx, y + dy, kBlue);
        }
    }
    // The white "i": its dot and its stem.
    raster::FillRect(surface, {x + 14, y + 6, x + 18, y + 10}, kWhite);
    // The stem runs down from just below the dot.
    raster::FillRect(surface, {x + 14, y + 12, x + 18, y + 26}, kWhite);
    // A small serif at the stem's top left.
    raster::FillRect(surface, {x + 12, y + 12, x + 14, y + 14}, kWhite);
    // The foot spans the stem's base from x + 12 to x + 20.
    raster::FillRect(surface, {x + 12, y + 24, x + 20, y + 26}, kWhite);
}

}  // namespace dialog_layout

// Only the icon is painted here, at the point given at construction.
void CInfoDlg::OnPaint(raster::Surface& surface) {
    dialog_layout::PaintInformationIcon(surface, iconAt_.x, iconAt_.y);
}
