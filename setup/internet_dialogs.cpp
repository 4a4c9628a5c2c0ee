// The internet dialogs' templates and handlers.
#include "setup/internet_dialogs.h"

#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "net/game_list.h"
#include "net/host_address.h"
#include "platform/clock.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_host.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "platform/window_services.h"
#include "setup/new_game.h"
#include "setup/setup_commands.h"
#include "shell/settings.h"
#include "shell/transparency_dlg.h"
#include "shell/web_pages.h"

namespace {

using dialog_layout::TemplateBuilder;

// The template is built once, on the first call; every later dialog uses that same template.
const DialogTemplate& AskFtpTemplate() {
    static const DialogTemplate t =
        TemplateBuilder(CAskftpDlg::kIdd, "Marovek", 250, 100)
            .Group("", {8, 6, 234, 64})
            .Radios(18, 16, 210,
                    {{1000, "Add your game to the server list"},
                     {1001, "Your friends know your IP address"}},
                    26)
            .Text(kIdStatic, "(anyone can connect)", {30, 27, 200, 9})
            .Text(kIdStatic, "(if you don't want to play with strangers online)", {30, 53, 205, 9})
            .OkCancel(78)
            .Build();
    return t;
}

const DialogTemplate& JoinFtpTemplate() {
    static const DialogTemplate t =
        TemplateBuilder(CJoinftpDlg::kIdd, "Marovek", 210, 80)
            .Group("", {8, 6, 194, 44})
            .Radios(18, 16, 170,
                    {{1000, "Browse the game list"}, {1001, "Type in the host's IP address"}}, 16)
            .OkCancel(58)
            .Build();
    return t;
}

const DialogTemplate& HostIpTemplate() {
    static const DialogTemplate t =
        TemplateBuilder(CHostipDlg::kIdd, "Marovek", 200, 100)
            .Text(kIdStatic, "Type your friend's IP ", {10, 8, 180, 9})
            .Text(kIdStatic, "Host's IP :", {10, 24, 50, 9})
            .Edit(CHostipDlg::kIdHost, {62, 22, 120, 13})
            .Text(kIdStatic, " ex:   92.275.8.193 ", {62, 38, 120, 9})
            .Button(CHostipDlg::kIdChatRoom, "Go to the Chat room", {10, 54, 90, 14})
            .OkCancel(78)
            .Build();
    return t;
}

// With 14 lines placed 14 units apart from y = 10, y ends at 206, so the OK row sits at 212 inside
// the height of 230.
const DialogTemplate& InfoIpListTemplate() {
    static const DialogTemplate t = [] {
        TemplateBuilder b(CInfoiplistDlg::kIdd, "Marovek", 470, 230, false);
        const char* lines[] = {
            "If your IP is listed on the list: it doesn't automatically mean that you can connect "
            "to it.",
            "Most often this has to do with routers, port forwarding or firewalls.",
            "The game provides an easy way of testing your game server before running everything "
            "via the internet: ",
            "Start Marovek, choose Multiplayer Game, Internet (Online) Game, Create and host a "
            "Game, World, name,",
            "your friends know your IP address, Go to listen mode.",
            "Start a second copy of Marovek on the same pc, choose Multiplayer Game, Internet "
            "(Online) Game, Join a Game, name,",
            "type in the host's IP address (enter your public/external IP).",
            "If it responds with \"Press F2 to begin with current players\" and \"Waiting for host "
            "to start game\" you are doing well.",
            "If it responds with an \"Can't find the host's game\" error then you'll have to dig "
            "deeper,",
            "go to the Settings -> Hosting Internet Games.. dialog again and try other settings.",
            "Some other hints:",
            "Try this again with the firewall(s) disabled (Windows Firewall and other firewall "
            "running).",
            "After you've configured portforwarding, you need to restart windows because it still "
            "uses the blocked connection.",
            "Versions 5.4 and 5.5 will be listed as version 5.3"};
        int y = 10;
        for (const char* line : lines) {
            b.Text(kIdStatic, line, {50, y, 412, 9});
            y += 14;
        }
        b.OkOnly(y + 6);
        return b.Build();
    }();
    return t;
}

// Courier New is a fixed-pitch font, so the column header written in the group caption lines up
// with the list's lines. The list box and the read-only time field are added as plain controls
// after Build.
DialogTemplate MakeIpListTemplate() {
    DialogTemplate t =
        TemplateBuilder(CIplistDlg::kIdd, "Games", 430, 200)
            .Group(
                "  IP                        Map        Version  Dice          Started at (UT)"
                "   Name",
                {6, 4, 418, 130})
            .Text(kIdStatic, "St = Strongholds", {10, 140, 90, 9})
            .Text(kIdStatic, "TE = Troop Experience", {10, 152, 100, 9})
            .Button(CIplistDlg::kIdRefresh, "Refresh", {200, 176, 50, 14}, ctl::kTabStop)
            .Button(CIplistDlg::kIdInfo, "Info...", {256, 176, 50, 14}, ctl::kTabStop)
            .Button(kIdOk, "Join", {318, 176, 50, 14}, ctl::kDefault | ctl::kTabStop)
            .Button(kIdCancel, "Cancel", {374, 176, 50, 14}, ctl::kTabStop)
            .Build();
    t.fontFace = "Courier New";
    t.controls.push_back({CIplistDlg::kIdList,
                          ControlKind::ListBox,
                          "",
                          {10, 14, 410, 116},
                          ctl::kVerticalScroll | ctl::kTabStop});
    t.controls.push_back(
        {CIplistDlg::kIdTime, ControlKind::Edit, "", {120, 144, 300, 13}, ctl::kReadOnly});
    return t;
}

const DialogTemplate& IpListTemplate() {
    static const DialogTemplate t = MakeIpListTemplate();
    return t;
}

// The two host names are worked out on every call, but the static template is built only on the
// first. The button labels therefore keep the hosts found then.
const DialogTemplate& HostIp2Template() {
    const std::string addressHost =
        services::HostOf(services::Address(services::kExternalAddressPage));
    const std::string guideHost = services::HostOf(services::Address(services::kRouterGuide));
    // The fields and the two site buttons share one right-hand column inside the margin.
    constexpr int kColumn = 184, kColumnWidth = 106;
    static const DialogTemplate t =
        TemplateBuilder(CHostip2Dlg::kIdd, "Hosting Internet Games (behind a router)", 300, 206)
            .Text(kIdStatic, "How to host a game through a router:", {10, 8, 280, 9})
            .Text(kIdStatic, "Step 1. Enter your external IP address:", {10, 24, 170, 9})
            .Edit(CHostip2Dlg::kIdExternal, {kColumn, 22, kColumnWidth, 13})
            .Text(kIdStatic, "(this will be remembered for the", {20, 38, 160, 9})
            .Text(kIdStatic, "next time you run the program)", {20, 48, 160, 9})
            .Text(kIdStatic, "Your external IP is shown at " + addressHost + ":", {20, 62, 160, 18})
            .Button(CHostip2Dlg::kIdExternalIpSite, addressHost, {kColumn, 62, kColumnWidth, 14},
                    ctl::kTabStop)
            .Text(kIdStatic, "Step 2. Configure port forwarding, see " + guideHost + ":",
                  {10, 84, 170, 18})
            .Button(CHostip2Dlg::kIdRouterGuide, guideHost, {kColumn, 84, kColumnWidth, 14},
                    ctl::kTabStop)
            .Text(kIdStatic,
                  "Be sure to visit the default guide for your router (autoconfig is not ",
                  {20, 106, 270, 9})
            .Text(kIdStatic, "available for Marovek)", {20, 116, 270, 9})
            .Text(kIdStatic, "The Marovek port is 5466", {20, 130, 200, 9})
            .Text(kIdStatic, "Your internal IP : ", {20, 146, 80, 9})
            .Edit(CHostip2Dlg::kIdInternal, {104, 144, 110, 13})
            .Text(kIdStatic, "Step 3. Enter a name for your game:", {10, 164, 170, 9})
            .Edit(CHostip2Dlg::kIdGameName, {kColumn, 162, kColumnWidth, 13})
            .OkCancel(184)
            .Build();
    return t;
}

DialogTemplate MakeDirectIpTemplate() {
    DialogTemplate t =
        TemplateBuilder(CDirectipinfoDlg::kIdd, "Internet Game", 260, 190)
            .Group("Playing against friends", {8, 6, 244, 50})
            .Text(kIdStatic, "Email the IP to your friends so that they are able to connect.",
                  {16, 18, 230, 9})
            .Button(CDirectipinfoDlg::kIdEmail, "Email your IP", {16, 34, 80, 14}, ctl::kTabStop)
            .Button(CDirectipinfoDlg::kIdChatRoom, "Go to the Chat Room", {104, 34, 90, 14},
                    ctl::kHidden)
            .Group("IP address", {8, 62, 244, 96})
            .Text(kIdStatic, "Your IP: ", {16, 76, 40, 9})
            .Edit(CDirectipinfoDlg::kIdAddress, {60, 74, 120, 13})
            .Text(kIdStatic, "This should be the IP address of your ISP.", {16, 92, 230, 9})
            .Text(kIdStatic, "Local IP's like 192.168.x.x  , 10.x.x.x or 172.16-32.x.x ",
                  {16, 104, 230, 9})
            .Text(kIdStatic, "are unreachable and can't be used here.", {16, 116, 230, 9})
            .Button(CDirectipinfoDlg::kIdAdvanced, "Advanced...", {16, 134, 70, 14}, ctl::kTabStop)
            .Button(kIdCancel, "Go to listen mode", {90, 166, 80, 14},
                    ctl::kDefault | ctl::kTabStop)
            .Build();
    // The address field is found by its id after building and made read-only, so the user can copy
    // the address but not type into it.
    for (ControlTemplate& control : t.controls)
        if (control.id == CDirectipinfoDlg::kIdAddress) control.style |= ctl::kReadOnly;
    return t;
}

const DialogTemplate& DirectIpTemplate() {
    static const DialogTemplate t = MakeDirectIpTemplate();
    return t;
}

// The pair the router dialog opened with: nothing typed when both are unchanged.
bool IsUnchanged(const CHostip2Dlg& dialog) {
    // The external address is compared with the settings text, and the name with
    // g_settingsString236.
    return dialog.external == new_game::SettingsText(kExternalAddressOffset) &&
           dialog.gameName == g_settingsString236;
}

}  // namespace

CAskftpDlg::CAskftpDlg() : CChoiceDlg(AskFtpTemplate()) {}

CJoinftpDlg::CJoinftpDlg() : CChoiceDlg(JoinFtpTemplate()) {}

// The dialog host is kept so that the chat room dialog can be run on top of this one.
CHostipDlg::CHostipDlg(platform::Platform& platform)
    : CDialog(HostIpTemplate()), chatRooms(platform), dialogs_(platform.dialogs) {}

bool CHostipDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyDialogTransparency(*this);
    return true;
}

bool CHostipDlg::DoDataExchange(bool save) {
    // Saving reads the edit field into host; loading writes host into the field.
    if (save)
        host = GetText(kIdHost);
    else
        SetText(kIdHost, host);
    return true;
}

void CHostipDlg::OnCommand(int controlId, Notification code) {
    // Only a click on the chat room button does anything; it runs the chat rooms dialog modally.
    if (controlId == kIdChatRoom && code == Notification::Clicked) dialogs_.RunModal(chatRooms);
}

CInfoiplistDlg::CInfoiplistDlg() : CInfoDlg(InfoIpListTemplate(), {15, 15}) {}

CIplistDlg::CIplistDlg(SetupCommands& setup) : CDialog(IpListTemplate()), setup_(setup) {}

bool CIplistDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The time text is empty when the conversion fails. The message is shown, but the dialog still
    // opens with "Universal Time (UT) is " and nothing after it.
    const std::string now = game_list::UtcTimeText(setup_.Platform().clock.Now());
    if (now.empty()) {
        setup_.Platform().window.MessageBox("Invalid Argument to _gmtime64_s.", "Marovek",
                                            platform::MessageButtons::Ok,
                                            platform::MessageIcon::None);
    }
    timeLine = "Universal Time (UT) is " + now;
    // The list is cleared first, because OnRefresh calls this method again on an open dialog.
    ResetContent(kIdList);
    // Only the columns; the lines were cleaned when they were read.
    for (const std::string& line : g_gameListLines)
        AddItem(kIdList, line.substr(0, game_list::kShownColumns));
    SetSelection(kIdList, 0);
    SetText(kIdTime, timeLine);
    ApplyDialogTransparency(*this);
    return true;
}

bool CIplistDlg::DoDataExchange(bool save) {
    if (save) {
        const int index = GetSelection(kIdList);
        // The selection is empty when no line is selected, because the index is then negative.
        selected = index >= 0 ? ItemText(kIdList, index) : std::string();
    } else {
        SetText(kIdTime, timeLine);
    }
    return true;
}

void CIplistDlg::OnCommand(int controlId, Notification code) {
    if (code != Notification::Clicked) {
        // A double click on a line joins it, as Join does.
        if (controlId == kIdList && code == Notification::DoubleClick) OnOK();
        return;
    }
    if (controlId == kIdRefresh) OnRefresh();
    if (controlId == kIdInfo) OnInfo();
}

// Fetching reads the list again into g_gameListLines; the status it returns is ignored. Running
// OnInitDialog again then rebuilds the list and the time line from those globals.
void CIplistDlg::OnRefresh() {
    ResetContent(kIdList);
    std::string status;
    setup_.FetchInternetGameList(status);
    OnInitDialog();
}

void CIplistDlg::OnInfo() {
    setup_.Platform().dialogs.RunModal(info);
}

CHostip2Dlg::CHostip2Dlg(platform::Shell& shell) : CDialog(HostIp2Template()), shell_(shell) {}

bool CHostip2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The edit field limits typing, and DoDataExchange also cuts the name to the same limit when
    // it is saved.
    SetTextLimit(kIdGameName, kGameNameLimit);
    ApplyDialogTransparency(*this);
    return true;
}

bool CHostip2Dlg::DoDataExchange(bool save) {
    if (save) {
        external = GetText(kIdExternal);
        internal = GetText(kIdInternal);
        gameName = GetText(kIdGameName).substr(0, kGameNameLimit);
    } else {
        SetText(kIdExternal, external);
        SetText(kIdInternal, internal);
        SetText(kIdGameName, gameName);
    }
    return true;
}

void CHostip2Dlg::OnCommand(int controlId, Notification code) {
    // Only clicks count; each of the two buttons opens the address its label names.
    if (code != Notification::Clicked) return;
    if (controlId == kIdExternalIpSite) OnExternalIpWebsite();
    if (controlId == kIdRouterGuide) OnRouterGuideWebsite();
}

void CHostip2Dlg::OnExternalIpWebsite() {
    shell_.OpenUrl(services::Address(services::kExternalAddressPage));
}

void CHostip2Dlg::OnRouterGuideWebsite() {
    shell_.OpenUrl(services::Address(services::kRouterGuide));
}

// The mail and router dialogs are members built with the shell, so they exist for as long as this
// window does.
CDirectipinfoDlg::CDirectipinfoDlg(SetupCommands& setup)
    : CDialog(DirectIpTemplate()),
      mail(setup.Platform().shell),
      hostip2(setup.Platform().shell),
      setup_(setup) {}

bool CDirectipinfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The address is taken from g_hostIpText each time the window opens. The chat room button is
    // hidden here as well as by its template style.
    address = g_hostIpText;
    Show(kIdChatRoom, false);
    SetText(kIdAddress, address);
    // Opacity is set straight from g_transparencyPercent.
    SetOpacity(g_transparencyPercent);
    return true;
}

bool CDirectipinfoDlg::DoDataExchange(bool save) {
    if (save)
        address = GetText(kIdAddress);
    else
        SetText(kIdAddress, address);
    return true;
}

void CDirectipinfoDlg::OnCommand(int controlId, Notification code) {
    if (code != Notification::Clicked) return;
    if (controlId == kIdEmail) OnEmailIP();
    if (controlId == kIdAdvanced) OnAdvanced();
}

void CDirectipinfoDlg::OnEmailIP() {
    // The subject carries the current host address. Recipient and send-to are each a single blank.
    mail.subject = "Marovek Game ready at IP   " + g_hostIpText;
    mail.body = "Load Marovek, go to Multiplayer/Internet Game/Join and type this IP number.";
    mail.recipient = " ";
    mail.sendTo = " ";
    // The request is raised only when the mail dialog is closed with OK.
    if (setup_.Platform().dialogs.RunModal(mail) == kIdOk) g_emailIpRequest = true;
}

void CDirectipinfoDlg::OnAdvanced() {
    hostip2.external = new_game::SettingsText(kExternalAddressOffset);
    hostip2.gameName = new_game::SettingsText(kGameListNameOffset);
    // The router dialog is filled from the settings each time. Cancel, or OK with both values
    // unchanged, leaves everything as it was.
    if (setup_.Platform().dialogs.RunModal(hostip2) != kIdOk || IsUnchanged(hostip2)) return;
    // CheckHostAddress has already shown "Invalid IP" for a refused address, so nothing more is
    // done here.
    if (!CheckHostAddress(setup_, hostip2.external)) return;
    // The previous address stays until a new one is accepted.
    g_hostIpText = hostip2.external;
    address = hostip2.external;
    SetText(kIdAddress, address);
    // The new values go only into the globals and g_advancedIpRequest is raised; no settings are
    // saved in this handler.
    g_settingsString216 = hostip2.external;
    g_settingsString236 = hostip2.gameName;
    g_advancedIpRequest = true;
}

// One of each internet window is held here. The game list and this direct-address window refer
// back to setup for the platform and the list fetch.
InternetWindows::InternetWindows(SetupCommands& setup)
    : hostIp(setup.Platform()), gameList(setup), hostip2(setup.Platform().shell), directIp(setup) {}

// An acceptable address returns true without a message. Otherwise "Invalid IP" is shown and false
// is returned, and callers then change nothing.
bool CheckHostAddress(SetupCommands& setup, const std::string& address) {
    if (host_address::IsAcceptable(address)) return true;
    setup.Platform().window.MessageBox("Invalid IP", "Marovek", platform::MessageButtons::Ok,
                                       platform::MessageIcon::None);
    return false;
}
