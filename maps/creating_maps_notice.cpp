// The "Creating Maps" notice: its lines and the box that hides it from then on.
#include "maps/creating_maps_notice.h"

namespace {

using dialog_layout::TemplateBuilder;

// Built on the first call and kept in a static, so every notice uses this one template.
const DialogTemplate& CreatingMapsTemplate() {
    static const DialogTemplate t =
        TemplateBuilder(CCreamapDlg::kIdd, "Creating Maps", 250, 84, false)
            .Text(kIdStatic, "For a guide on how to create your own maps or campaigns,",
                  {50, 14, 192, 9})
            .Text(kIdStatic, "see Help - Contents - Creating Maps", {50, 26, 192, 9})
            .Check(CCreamapDlg::kIdDontShow, "Don't show this again", {50, 44, 120, 10})
            .OkOnly(62)
            .Build();
    return t;
}

}  // namespace

CCreamapDlg::CCreamapDlg() : CInfoDlg(CreatingMapsTemplate(), {20, 30}) {}

// With save true, the box's state is copied into dontShowAgain. With save false, the box is set
// from dontShowAgain. Any nonzero value becomes 1 either way, and the exchange always succeeds.
bool CCreamapDlg::DoDataExchange(bool save) {
    if (save) {
        dontShowAgain = GetCheck(kIdDontShow) != 0 ? 1 : 0;
    } else {
        SetCheck(kIdDontShow, dontShowAgain != 0 ? 1 : 0);
    }
    return true;
}
