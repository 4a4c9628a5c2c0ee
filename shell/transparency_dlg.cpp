// The transparency dialog: its template, the slider that sets the dialogs' opacity at once, and
// Restore.
#include "shell/transparency_dlg.h"

#include <algorithm>

#include "core/model/options.h"

namespace {

// Built only once, through the static in TransparencyTemplate; OK is the default button and starts
// a new group.
DialogTemplate MakeTransparencyTemplate() {
    using K = ControlKind;
    DialogTemplate t;
    t.id = CTransparencyDlg::kIdd;
    t.caption = "Dialog Transparency";
    t.width = 210;
    t.height = 64;
    t.controls = {
        {CTransparencyDlg::kIdSlider, K::Slider, "", {10, 12, 160, 18}, ctl::kTabStop},
        {CTransparencyDlg::kIdPercent, K::Static, "", {176, 17, 24, 8}},
        {CTransparencyDlg::kIdRestore, K::Button, "Restore", {10, 42, 50, 14}, ctl::kTabStop},
        {kIdOk, K::Button, "OK", {96, 42, 50, 14}, ctl::kDefault | ctl::kTabStop | ctl::kGroup},
        {kIdCancel, K::Button, "Cancel", {152, 42, 50, 14}, ctl::kTabStop},
    };
    return t;
}

// A percent read from anywhere is kept to what a dialog can show.
int Clamped(int percent) {
    // A percent below kMinTransparencyPercent becomes that minimum, and one above
    // kMaxTransparencyPercent becomes the maximum.
    return std::clamp(percent, kMinTransparencyPercent, kMaxTransparencyPercent);
}

}  // namespace

// Reads the process-wide percent, so a dialog opened after the slider moved takes the newest
// value.
void ApplyDialogTransparency(CDialog& dialog) {
    dialog.SetOpacity(g_transparencyPercent);
}

const DialogTemplate& TransparencyTemplate() {
    static const DialogTemplate t = MakeTransparencyTemplate();
    return t;
}

CTransparencyDlg::CTransparencyDlg() : CDialog(TransparencyTemplate()) {}

// With save true, the slider's position and the percent text are copied into the fields; with
// false, the fields go into the controls. The exchange never reports failure.
bool CTransparencyDlg::DoDataExchange(bool save) {
    if (save) {
        position = GetPosition(kIdSlider);
        percentText = GetText(kIdPercent);
    } else {
        SetPosition(kIdSlider, position);
        SetText(kIdPercent, percentText);
    }
    return true;
}

void CTransparencyDlg::Show(int percent) {
    // The global is set first, so the chosen opacity takes effect at once rather than waiting for
    // OK.
    g_transparencyPercent = percent;
    position = percent;
    percentText = std::to_string(percent);
    UpdateData(false);
    SetOpacity(percent);
}

bool CTransparencyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetRange(kIdSlider, kMinTransparencyPercent, kMaxTransparencyPercent);
    // The stored percent may come from anywhere, so it is clamped before it is shown and written
    // back.
    Show(Clamped(g_transparencyPercent));
    return true;
}

void CTransparencyDlg::OnCommand(int controlId, Notification code) {
    if (controlId == kIdSlider && code == Notification::Scroll) return OnHScroll();
    if (controlId == kIdRestore && code == Notification::Clicked) return OnRestore();
}

void CTransparencyDlg::OnHScroll() {
    // The position is read straight from the slider, and Show rebuilds percentText from it.
    Show(Clamped(GetPosition(kIdSlider)));
}

void CTransparencyDlg::OnRestore() {
    Show(kDefaultTransparencyPercent);
}
