// The network windows' templates and handlers.
#include "net/network_windows.h"

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_host.h"
#include "shell/transparency_dlg.h"

namespace {

using dialog_layout::TemplateBuilder;

// Built once, on the first call, and kept for every host name dialog made afterwards.
const DialogTemplate& HostNameTemplate() {
    static const DialogTemplate t =
        TemplateBuilder(CHostnaamDlg::kIdd, "Marovek", 240, 120)
            .Text(kIdStatic, "Enter the host's computer name : ", {10, 8, 220, 9})
            .Edit(CHostnaamDlg::kIdHost, {10, 20, 150, 13})
            .Text(kIdStatic, "ex: 192.168.1.10 or MYPC02 etc.", {10, 38, 220, 9})
            .Text(kIdStatic, "or press Enter to start searching.", {10, 50, 220, 9})
            .Text(kIdStatic, "Be sure to start the server first.", {10, 62, 220, 9})
            .Text(kIdStatic, "Firewalls can block traffic !  Allow access to port 5466",
                  {10, 74, 220, 9})
            .OkCancel(96)
            .Build();
    return t;
}

// Built anew on each call; the sent list is hidden and has no size, and Send is the default
// button.
DialogTemplate ChatTemplate() {
    DialogTemplate t;
    t.id = CChatterDlg::kIdd;
    t.caption = "Chatter";
    t.width = 260;
    t.height = 170;
    t.controls = {
        {CChatterDlg::kIdLines, ControlKind::ListBox, "", {6, 6, 248, 120}, ctl::kVerticalScroll},
        {CChatterDlg::kIdSent, ControlKind::ListBox, "", {6, 6, 0, 0}, ctl::kHidden},
        {CChatterDlg::kIdLine, ControlKind::Edit, "", {6, 132, 200, 14}, ctl::kTabStop},
        {kIdOk, ControlKind::Button, "Send", {210, 132, 44, 14}, ctl::kDefault | ctl::kTabStop},
    };
    return t;
}

// One name line for each kIdNames entry, 14 units apart from 16: lines at 16, 30, 44 and 58,
// inside the box that ends at 74.
DialogTemplate UsersJoinedTemplate() {
    DialogTemplate t;
    t.id = CUsersjoinedDlg::kIdd;
    t.width = 140;
    t.height = 80;
    t.controls.push_back({kIdStatic, ControlKind::GroupBox, "Connected Players", {6, 4, 128, 70}});
    for (std::size_t i = 0; i < CUsersjoinedDlg::kIdNames.size(); ++i)
        t.controls.push_back({CUsersjoinedDlg::kIdNames[i],
                              ControlKind::Static,
                              "",
                              {14, 16 + 14 * static_cast<int>(i), 110, 9}});
    return t;
}

}  // namespace

CHostnaamDlg::CHostnaamDlg() : CDialog(HostNameTemplate()) {}

// The base setup runs before the transparency is applied.
bool CHostnaamDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyDialogTransparency(*this);
    return true;
}

// When saving, the edit box is read into host; otherwise host is written to the edit box.
bool CHostnaamDlg::DoDataExchange(bool save) {
    if (save)
        host = GetText(kIdHost);
    else
        SetText(kIdHost, host);
    return true;
}

CChatterDlg::CChatterDlg() : CDialog(ChatTemplate()) {}

bool CChatterDlg::DoDataExchange(bool save) {
    if (save)
        line = GetText(kIdLine);
    else
        SetText(kIdLine, line);
    return true;
}

// The base OnOK is not called, so Send leaves the window open.
void CChatterDlg::OnOK() {
    // Only the line typed last goes, once, at the clock's next tick.
    DoDataExchange(true);
    g_isChatLinePending = true;
}

// Empty, so a cancel never dismisses the chat window.
void CChatterDlg::OnCancel() {}

CUsersjoinedDlg::CUsersjoinedDlg() : CDialog(UsersJoinedTemplate()) {}

// Each of the four names pairs with the kIdNames control at the same index.
bool CUsersjoinedDlg::DoDataExchange(bool save) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (save)
            names[i] = GetText(kIdNames[i]);
        else
            SetText(kIdNames[i], names[i]);
    }
    return true;
}
