// The Settings menu's dialog commands: Colors..., Safe Mode..., Sound... and Transparency....
#include <array>

#include "core/model/board_picture.h"
#include "core/model/files.h"
#include "core/model/options.h"
#include "core/turn/events.h"
#include "maps/map_selection.h"
#include "platform/dialog_host.h"
#include "platform/window_services.h"
#include "shell/colours_dlg.h"
#include "shell/settings.h"
#include "shell/sound_dlg.h"
#include "shell/transparency_dlg.h"
#include "view/child_view.h"
#include "view/commands/settings_menu.h"

namespace {

// The sound switches in the order of the sound dialog's boxes.
const std::array<bool*, 9> kSoundFlags{
    &g_isSoundOff,         &g_isAttackSoundOn,     &g_isAddSoundOn,
    &g_isMoveSoundOn,      &g_isNextPlayerSoundOn, &g_isPlayerOutSoundOn,
    &g_isContinentSoundOn, &g_isVictorySoundOn,    &g_isSonarSoundOn};

}  // namespace

void CChildView::OnColors() {
    Net().MinimiseChatWindow();
    CSpkleurenDlg dialog(platform_.dialogs, platform_.window);
    dialog.fillChoice = g_isGradientFill ? CSpkleurenDlg::kGradedFill : CSpkleurenDlg::kSolidFill;
    // Anything but OK: the dialog has put the colours back.
    if (platform_.dialogs.RunModal(dialog) != kIdOk) return;
    const bool graded = dialog.fillChoice == CSpkleurenDlg::kGradedFill;
    g_isGradientFill = g_isGradientPaint = graded;
    // A preset scheme whose fill the player departed from becomes the player's own.
    if ((g_colourScheme == colour_scheme::kGradients && !graded) ||
        (g_colourScheme == colour_scheme::kSolidColors && graded))
        g_colourScheme = colour_scheme::kOwnColours;
    // The fill now in effect with the oceans may make a preset.
    MatchSchemeToBackground();
    g_isBoardRebuildPending = true;
    settings_menu::ShowBoardChange(*this);
}

void CChildView::OnSafeMode() {
    if (!g_isSafeMode && platform_.window.MessageBox(
                             "Use this if you have problems with the screen display.", "Marovek",
                             platform::MessageButtons::OkCancel,
                             platform::MessageIcon::Information) != platform::MessageAnswer::Ok) {
        return;
    }
    Net().MinimiseChatWindow();
    g_isSafeMode = !g_isSafeMode;
    if (g_isSafeMode) g_isSmiliesOn = false;
    events::RedrawBoard();
    settings_menu::ShowBoardChange(*this);
}

void CChildView::OnSound() {
    CSoundDlg dialog(platform_.sound, g_programFolder);
    for (std::size_t i = 0; i < kSoundFlags.size(); ++i) dialog.checks[i] = *kSoundFlags[i] ? 1 : 0;
    if (platform_.dialogs.RunModal(dialog) != kIdOk) return;
    for (std::size_t i = 0; i < kSoundFlags.size(); ++i) *kSoundFlags[i] = dialog.checks[i] != 0;
    shell::SaveSettings(platform_);
}

// The dialog changes the percent while its slider moves; only OK keeps the change.
void CChildView::OnTransparency() {
    const std::int32_t kept = g_transparencyPercent;
    CTransparencyDlg dialog;
    if (platform_.dialogs.RunModal(dialog) == kIdOk) {
        shell::SaveSettings(platform_);
    } else {
        g_transparencyPercent = kept;
    }
}
