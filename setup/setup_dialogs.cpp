// The set-up dialogs: their templates in dialog units, their exchange and enabling, and the view's
// set of them.
#include "setup/setup_dialogs.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/model/options.h"
#include "core/model/session_state.h"
#include "maps/map_catalogue.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_host.h"
#include "platform/platform.h"
#include "setup/setup_commands.h"
#include "setup/setup_dialogs_rules.h"
#include "setup/setup_state.h"
#include "shell/settings.h"
#include "shell/transparency_dlg.h"

namespace {

using dialog_layout::TemplateBuilder;
using Items = std::vector<std::pair<int, std::string>>;

// A single-choice dialog: a group box of radio buttons and OK, Cancel.
DialogTemplate Choices(int id, const char* caption, const char* group, const Items& items,
                       int width = 180) {
    // The height is 40 units of caption and margin, 12 per choice and 24 for the buttons. With two
    // choices it is 88, the group box ends at 6 + 20 + 24 = 50, and OK and Cancel sit at 88 - 22 =
    // 66.
    const int rows = static_cast<int>(items.size());
    const int height = 40 + rows * 12 + 24;
    return TemplateBuilder(id, caption, width, height)
        .Group(group, {8, 6, width - 16, 20 + rows * 12})
        .Radios(18, 20, width - 36, items)
        .OkCancel(height - 22)
        .Build();
}

// The rules a high-score game adds on the map, as the high-score map dialog notes them.
std::string HighScoreNote(HighScoreRule rule) {
    // Only the rule names a note; kPlain breaks out to the empty return, as does any value the
    // switch does not name.
    switch (rule) {
        case HighScoreRule::kTroopExperience:
            return "   (Troop Experience)";
        case HighScoreRule::kHoldContinents:
            return "   (Hold Continents)";
        case HighScoreRule::kPlain:
            break;
    }
    return {};
}

// The maps in the order of the map choices (the Map menu's), their ids counting from 1000 past
// the load choice's; the last choice loads a map file.
Items MapItems(bool highScoreNotes) {
    // Each map's text keeps its place in MapMenuOrder. The load choice is appended last, so its
    // place in template order equals the number of maps listed.
    Items items;
    int id = 1000;
    for (const BuiltinMap* map : MapMenuOrder()) {
        // This steps over 1008 once, keeping that id for the load choice appended below. The ninth
        // map therefore gets 1009 instead of 1008.
        if (id == CMapDlg::kIdLoadMap) ++id;
        std::string text(map->choiceText);
        if (highScoreNotes) text += HighScoreNote(map->highScoreRule);
        items.emplace_back(id++, text);
    }
    items.emplace_back(CMapDlg::kIdLoadMap, "Load a Map...");
    return items;
}

const DialogTemplate& MainMenuTemplate() {
    // Each template is built on the first call and kept in a function-local static, so every
    // dialog object of a class shares one template. The radio ids start at 1000, CChoiceDlg's
    // first choice, so `choice` 0..3 follows the four buttons in order; the Info button's id is
    // the one CSpelersDlg::OnCommand answers.
    static const DialogTemplate t = TemplateBuilder(CSpelersDlg::kIdd, "Main Menu", 200, 110)
                                        .Group("", {8, 6, 184, 70})
                                        .Radios(18, 18, 110,
                                                {{1000, "Single player Game"},
                                                 {1001, "High Score Game"},
                                                 {1002, "Demo mode"},
                                                 {1003, "Multiplayer Game"}},
                                                14)
                                        .Button(CSpelersDlg::kIdInfo, "Info...", {134, 30, 50, 14})
                                        .OkCancel(86)
                                        .Build();
    return t;
}

const DialogTemplate& GameTypeTemplate() {
    static const DialogTemplate t = Choices(CGametypeDlg::kIdd, "Single-map / Campaign Game", "",
                                            {{1000, "Single Map Game"}, {1001, "Campaign Game"}});
    return t;
}

const DialogTemplate& MapTemplate() {
    // Without notes, the same maps and ids as the high-score variant, only narrower.
    static const DialogTemplate t = Choices(CMapDlg::kIdd, "Map", "Choose a map", MapItems(false));
    return t;
}

// The high-score maps note the rules they are played with.
const DialogTemplate& Map1Template() {
    static const DialogTemplate t =
        Choices(CMap1Dlg::kIdd, "Map", "Choose a map", MapItems(true), 220);
    return t;
}

const DialogTemplate& CampaignsTemplate() {
    // The campaigns are counted from 1 until CampaignChoiceText returns an empty text, and
    // campaign n gets id 999 + n, so the first is 1000. The load choice is appended with its own
    // id. Its place equals the number of campaigns listed.
    static const DialogTemplate t = [] {
        Items items;
        for (int campaign = 1; !CampaignChoiceText(campaign).empty(); ++campaign)
            items.emplace_back(999 + campaign, std::string(CampaignChoiceText(campaign)));
        items.emplace_back(CCampaignsDlg::kIdLoadCampaign, "Load a Campaign...");
        return Choices(CCampaignsDlg::kIdd, "Campaigns", "Choose a campaign", items, 300);
    }();
    return t;
}

const DialogTemplate& OptionsTemplate() {
    using D = COptiesDlg;
    // Three radio groups share this template: the rule at 1000/1001, the level at 1037/1038 and
    // the mission at 1002, 1003 and 1008. The groups are found by template order, not by id, so
    // the mission group's ids need not run on.
    static const DialogTemplate t =
        TemplateBuilder(D::kIdd, "Game options", 250, 216)
            .Group("Attack", {8, 6, 234, 40})
            .Radios(18, 18, 120, {{D::kIdRule, "1-for-1 system"}, {1001, "Dice-like results"}})
            .Button(D::kIdAttackInfo, "Info...", {184, 22, 50, 14})
            .Group("Options", {8, 50, 234, 52})
            .Check(D::kIdHidden, "Hidden territories", {18, 62, 120, 10})
            .Check(D::kIdStrongholds, "Strongholds", {18, 74, 120, 10})
            .Button(D::kIdStrongholdsInfo, "Info...", {184, 70, 50, 14})
            .Check(D::kIdTroopExperience, "Troop Experience", {18, 86, 120, 10})
            .Button(D::kIdTroopExperienceInfo, "Info...", {184, 84, 50, 14})
            .Group("Level", {8, 106, 234, 36})
            .Radios(18, 116, 60, {{D::kIdLevel, "Easy"}, {D::kIdLevelNormal, "Normal"}}, 11)
            .Text(D::kIdText, "", {150, 118, 80, 9})
            .Group("Mission", {8, 146, 234, 44})
            .Radios(18, 156, 120,
                    {{D::kIdMission, "Conquer All"},
                     {D::kIdContinents, "Continents"},
                     {D::kIdHoldContinents, "Hold Continents"}},
                    11)
            .Button(D::kIdMissionsInfo, "Info...", {184, 166, 50, 14})
            .OkCancel(196)
            .Build();
    return t;
}

const DialogTemplate& HostOptionsTemplate() {
    using D = COpties1Dlg;
    static const DialogTemplate t = [] {
        // The map group box is 170 units high, so it holds about 12 rows of 12 units under its top
        // at 18.
        TemplateBuilder b(D::kIdd, "Game options", 300, 246);
        b.Group("Map", {8, 6, 170, 170});
        // The Map menu's maps that a network game can carry, then a map file.
        std::vector<const BuiltinMap*> hosted;
        // Only the maps FitsNetworkGame accepts are offered, still in the Map menu's order.
        for (const BuiltinMap* map : MapMenuOrder())
            if (FitsNetworkGame(*map)) hosted.push_back(map);
        Items maps;
        // The first map takes kIdMap (1002), which is the group's first id for the exchange, and
        // later maps count from 1020. With three hosted maps the ids are 1002, 1020 and 1021, and
        // the load choice gets 1022.
        for (const BuiltinMap* map : hosted)
            maps.emplace_back(maps.empty() ? D::kIdMap : 1020 + static_cast<int>(maps.size()) - 1,
                              std::string(map->name));
        maps.emplace_back(1020 + static_cast<int>(maps.size()) - 1, "Load a Map...");
        constexpr int kTop = 18, kRowHeight = 12;
        // Narrow enough to leave the notes beside them their own room.
        b.Radios(18, kTop, 80, maps, kRowHeight);
        // Beside the first map of each version that the joining machines need, its note.
        std::vector<std::string_view> noted;
        // Maps sharing a hostVersion get only one note, placed beside the first of them. A map
        // whose version is empty gets none.
        for (std::size_t i = 0; i < hosted.size(); ++i) {
            const std::string_view version = hosted[i]->hostVersion;
            if (version.empty() || std::find(noted.begin(), noted.end(), version) != noted.end())
                continue;
            noted.push_back(version);
            // The note lines up with the map's row: the fifth hosted map (i = 4) gives y = 18 + 12
            // * 4 = 66. At 18 units high, a note spans a row and a half, between the radios' right
            // edge at 98 and the group box's edge.
            const int y = kTop + kRowHeight * static_cast<int>(i);
            b.Text(kIdStatic, "Requires at least version " + std::string(version) + " of Marovek",
                   {100, y, 76, 18});
        }
        b.Group("Attack", {184, 6, 108, 56});
        b.Radios(192, 18, 90, {{D::kIdRule, "1-for-1 system"}, {1001, "Dice-like results"}});
        // These literal ids are the ones COpties1Dlg::OnCommand compares against, so both places
        // must change together.
        b.Button(1013, "Info...", {192, 42, 50, 14});
        // The status text is laid out but hidden by COpties1Dlg::OnInitDialog.
        b.Text(D::kIdText, "", {184, 66, 100, 9});
        b.Check(D::kIdStrongholds, "Strongholds", {184, 80, 90, 10});
        b.Button(1014, "Info...", {192, 92, 50, 14});
        b.Check(D::kIdTroopExperience, "Troop Experience", {184, 110, 90, 10});
        b.Button(1015, "Info...", {192, 122, 50, 14});
        return b.OkCancel(224).Build();
    }();
    return t;
}

const DialogTemplate& Players234Template() {
    static const DialogTemplate t = [] {
        TemplateBuilder b(CPlayers234Dlg::kIdd, "Computer players", 180, 184);
        b.Group("Number of computer players", {8, 6, 164, 130});
        // The ids skip 1006, which is kIdText, so the nine radios take places 0 to 8. Places 0 to
        // 7 read as 2 to 9 computer players, and place 8 is the "1 *" neutral choice,
        // kNeutralChoice.
        b.Radios(18, 18, 60,
                 {{1000, "2 "},
                  {1001, "3 "},
                  {1002, "4 "},
                  {1003, "5 "},
                  {1004, "6 "},
                  {1005, "7 "},
                  {1007, "8"},
                  {1008, "9 "},
                  {1009, "1  *"}});
        b.Text(CPlayers234Dlg::kIdText, "", {90, 18, 76, 9});
        b.Text(kIdStatic, "* a non-attacking neutral", {8, 140, 164, 9});
        b.Text(kIdStatic, "army is assigned.", {8, 150, 164, 9});
        return b.OkCancel(164).Build();
    }();
    return t;
}

const DialogTemplate& Players810Template() {
    static const DialogTemplate t = [] {
        Items items;
        // 1006 is skipped here too, for kIdText. The ten radios are labelled by their place, so
        // `choice` equals the number of computer players shown.
        const int ids[10] = {1000, 1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010};
        for (int n = 0; n < 10; ++n) items.emplace_back(ids[n], std::to_string(n));
        TemplateBuilder b(CPlayers810Dlg::kIdd, "Computer players", 180, 180);
        b.Group("Number of computer players", {8, 6, 164, 142});
        b.Radios(18, 18, 60, items);
        b.Text(CPlayers810Dlg::kIdText, "", {90, 18, 76, 9});
        return b.OkCancel(158).Build();
    }();
    return t;
}

const DialogTemplate& HotseatNameTemplate() {
    using D = CHotseatnmDlg;
    static const DialogTemplate t =
        TemplateBuilder(D::kIdd, "Marovek", 220, 96)
            .Text(D::kIdPrompt, "", {10, 10, 200, 9})
            .Edit(D::kIdName, {10, 24, 120, 12})
            .Button(D::kIdAddMore, "+ Add More Players", {140, 23, 72, 14})
            .Text(kIdStatic, "(When finished entering players)", {10, 48, 200, 9})
            .OkCancel(70, "Proceed")
            .Build();
    return t;
}

const DialogTemplate& NameTemplate() {
    using D = CNaamDlg;
    static const DialogTemplate t = TemplateBuilder(D::kIdd, "Marovek", 200, 70)
                                        .Text(D::kIdPrompt, "", {10, 10, 180, 9})
                                        .Edit(D::kIdName, {10, 24, 180, 12})
                                        .OkCancel(48)
                                        .Build();
    return t;
}

const DialogTemplate& MultiplayerTemplate() {
    static const DialogTemplate t =
        TemplateBuilder(CMultiplayerDlg::kIdd, "Multiplayer Menu", 230, 110)
            .Group("", {8, 6, 214, 72})
            .Radios(18, 16, 190,
                    {{1000, "One-pc-multiplayer Game (hotseat mode)"},
                     {1001, "Local Area Network (LAN) Game"},
                     {1002, "Internet (Online) Game"}},
                    20)
            .Text(kIdStatic, " Play with friends on a LAN.", {30, 46, 180, 9})
            .Text(kIdStatic, " Play over the internet using tcp/ip.", {30, 66, 180, 9})
            .OkCancel(88)
            .Build();
    return t;
}

const DialogTemplate& StartJoinTemplate() {
    static const DialogTemplate t =
        TemplateBuilder(CStartjoinDlg::kIdd, "Multiplayer Game", 200, 90)
            .Group("", {8, 6, 184, 50})
            .Radios(18, 16, 120, {{1000, "Create and host a Game "}, {1001, "Join a Game"}}, 14)
            .Text(CStartjoinDlg::kIdNote, "", {18, 44, 160, 9})
            .OkCancel(66)
            .Build();
    return t;
}

void ExchangeCheck(CDialog& dialog, bool save, int id, std::int32_t& value) {
    // Saving stores any checked state as 1 and anything else as 0. Loading checks the box for any
    // non-zero value.
    if (save) {
        value = dialog.GetCheck(id) != 0 ? 1 : 0;
    } else {
        dialog.SetCheck(id, value != 0 ? 1 : 0);
    }
}

void ExchangeRadio(CDialog& dialog, bool save, int firstId, std::int32_t& value) {
    // Saving stores the checked button's place in the group that starts at `firstId`. A negative
    // place from GetRadioIndex is stored as 0, the first choice. Loading passes the stored place
    // as it is.
    if (save) {
        const int index = dialog.GetRadioIndex(firstId);
        value = index < 0 ? 0 : index;
    } else {
        dialog.SetRadioIndex(firstId, value);
    }
}

void ExchangeText(CDialog& dialog, bool save, int id, std::string& value) {
    if (save) {
        value = dialog.GetText(id);
    } else {
        dialog.SetText(id, value);
    }
}

// Enables each radio button of the group at `firstId` by its place.
template <std::size_t N>
void EnableChoices(CDialog& dialog, int firstId, const std::array<bool, N>& enabled) {
    // The group is located by a linear search of the template for `firstId`, then walked in
    // template order.
    const auto& controls = dialog.Template().controls;
    std::size_t first = 0;
    while (first < controls.size() && controls[first].id != firstId) ++first;
    const auto group = dialog.RadioGroupOf(first);
    // Only the first N buttons of the group have their enabling set; any beyond the array keep
    // their state.
    for (std::size_t n = 0; n < group.size() && n < N; ++n)
        dialog.Enable(controls[group[n]].id, enabled[n]);
}

}  // namespace

bool CChoiceDlg::OnInitDialog() {
    // The base initialisation runs first, and then the transparency setting is applied to the
    // dialog.
    CDialog::OnInitDialog();
    ApplyDialogTransparency(*this);
    return true;
}

bool CChoiceDlg::DoDataExchange(bool save) {
    ExchangeRadio(*this, save, kIdFirstChoice, choice);
    return true;
}

CSpelersDlg::CSpelersDlg(platform::DialogHost& host, platform::Shell& shell)
    : CChoiceDlg(MainMenuTemplate()), world100(shell), host_(host) {}

void CSpelersDlg::OnCommand(int controlId, Notification code) {
    // Info shows the world100 dialog modally over the main menu; every other command is left alone
    // here.
    if (controlId == kIdInfo && code == Notification::Clicked) host_.RunModal(world100);
}

CGametypeDlg::CGametypeDlg() : CChoiceDlg(GameTypeTemplate()) {}

CMapDlg::CMapDlg() : CChoiceDlg(MapTemplate()) {}

bool CMapDlg::OnInitDialog() {
    CChoiceDlg::OnInitDialog();
    // The load choice is shown or hidden by the rule for the current isHighScoreGame, so that flag
    // must be set before the dialog runs.
    Show(kIdLoadMap, setup_rules::LoadChoiceShown(isHighScoreGame));
    return true;
}

CMap1Dlg::CMap1Dlg() : CMapDlg(Map1Template()) {
    // The flag is public, so a caller can still clear it before showing the dialog.
    isHighScoreGame = true;  // shown in a high-score game only
}

CCampaignsDlg::CCampaignsDlg() : CChoiceDlg(CampaignsTemplate()) {}

bool CCampaignsDlg::OnInitDialog() {
    CChoiceDlg::OnInitDialog();
    // This follows the same rule as the map dialog, for the campaign file choice.
    Show(kIdLoadCampaign, setup_rules::LoadChoiceShown(isHighScoreGame));
    return true;
}

COptiesDlg::COptiesDlg(platform::DialogHost& host) : CDialog(OptionsTemplate()), host_(host) {}

bool COptiesDlg::DoDataExchange(bool save) {
    // rule, level and mission are each stored as the place within their radio group; the three
    // options are stored as 0 or 1.
    ExchangeRadio(*this, save, kIdRule, rule);
    ExchangeCheck(*this, save, kIdHidden, hidden);
    ExchangeCheck(*this, save, kIdStrongholds, strongholds);
    ExchangeCheck(*this, save, kIdTroopExperience, troopExperience);
    ExchangeRadio(*this, save, kIdLevel, level);
    ExchangeRadio(*this, save, kIdMission, mission);
    return true;
}

void COptiesDlg::EnableMissions() {
    // Continents and Hold Continents are enabled or disabled together; Conquer All is never
    // disabled here, so a mission can always be chosen.
    const bool enable =
        setup_rules::MissionChoicesEnabled(gameKind == game_kind::kHotseat, strongholds != 0);
    Enable(kIdContinents, enable);
    Enable(kIdHoldContinents, enable);
}

bool COptiesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // gameKind must be set before the dialog is shown. The Hidden box and both level buttons
    // follow the same rule.
    const bool local = setup_rules::HiddenAndLevelEnabled(gameKind);
    Enable(kIdHidden, local);
    Enable(kIdLevel, local);
    Enable(kIdLevelNormal, local);
    EnableMissions();
    // The status text stays hidden in this dialog.
    Show(kIdText, false);
    ApplyDialogTransparency(*this);
    return true;
}

void COptiesDlg::OnStrongholds() {
    // The controls are read first, so `strongholds` holds the state the click has just set.
    // Turning strongholds on resets `mission` to 0, Conquer All, before the missions are enabled
    // again. The final write puts that mission back into the radios.
    UpdateData(true);
    if (strongholds != 0) mission = 0;
    EnableMissions();
    UpdateData(false);
}

void COptiesDlg::OnCommand(int controlId, Notification code) {
    // Only clicks are handled; each Info button opens its help dialog modally over this one.
    if (code != Notification::Clicked) return;
    switch (controlId) {
        case kIdStrongholds:
            OnStrongholds();
            break;
        case kIdAttackInfo:
            host_.RunModal(attackHelp);
            break;
        case kIdStrongholdsInfo:
            host_.RunModal(strongholdsInfo);
            break;
        case kIdTroopExperienceInfo:
            host_.RunModal(troopExperienceInfo);
            break;
        case kIdMissionsInfo:
            host_.RunModal(missionsInfo);
            break;
        default:
            break;
    }
}

COpties1Dlg::COpties1Dlg(platform::DialogHost& host)
    : CDialog(HostOptionsTemplate()), host_(host) {}

bool COpties1Dlg::DoDataExchange(bool save) {
    // map is the place of the checked radio within the group starting at kIdMap. With three hosted
    // maps, place 3 is the load choice.
    ExchangeRadio(*this, save, kIdMap, map);
    ExchangeRadio(*this, save, kIdRule, rule);
    ExchangeCheck(*this, save, kIdStrongholds, strongholds);
    ExchangeCheck(*this, save, kIdTroopExperience, troopExperience);
    return true;
}

bool COpties1Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Show(kIdText, false);
    ApplyDialogTransparency(*this);
    return true;
}

void COpties1Dlg::OnCommand(int controlId, Notification code) {
    if (code != Notification::Clicked) return;
    // These are the Info buttons laid out with the same literal ids in HostOptionsTemplate.
    if (controlId == 1013) host_.RunModal(attackHelp);
    if (controlId == 1014) host_.RunModal(strongholdsInfo);
    if (controlId == 1015) host_.RunModal(troopExperienceInfo);
}

CPlayers234Dlg::CPlayers234Dlg() : CChoiceDlg(Players234Template()) {}

bool CPlayers234Dlg::OnInitDialog() {
    CChoiceDlg::OnInitDialog();
    // The enabling of each button is set after the base initialisation and comes from isDemo,
    // areStrongholdsOn and continents. Those members must be set before the dialog runs.
    EnableChoices(*this, kIdFirstChoice,
                  setup_rules::Players234Enabled(isDemo, areStrongholdsOn, continents));
    Show(kIdText, false);
    return true;
}

CPlayers810Dlg::CPlayers810Dlg() : CChoiceDlg(Players810Template()) {}

bool CPlayers810Dlg::OnInitDialog() {
    CChoiceDlg::OnInitDialog();
    // As in the two-to-nine dialog, but the caller also sets isHotseat and the number of seats
    // already taken.
    EnableChoices(*this, kIdFirstChoice,
                  setup_rules::Players810Enabled(isHotseat, areStrongholdsOn, continents, seated));
    Show(kIdText, false);
    return true;
}

CHotseatnmDlg::CHotseatnmDlg() : CDialog(HotseatNameTemplate()) {}

bool CHotseatnmDlg::OnInitDialog() {
    // The name is capped at kNameLimit (18) characters, and the limit is set before the base
    // initialisation runs.
    SetTextLimit(kIdName, kNameLimit);
    CDialog::OnInitDialog();
    ApplyDialogTransparency(*this);
    return true;
}

bool CHotseatnmDlg::DoDataExchange(bool save) {
    // The prompt is only written into the dialog and never read back; the name goes both ways.
    if (!save) SetText(kIdPrompt, prompt);
    ExchangeText(*this, save, kIdName, name);
    return true;
}

void CHotseatnmDlg::OnCommand(int controlId, Notification code) {
    if (controlId != kIdAddMore || code != Notification::Clicked) return;
    // The global flag tells the caller that another name follows. OnOK then closes the dialog the
    // way the Proceed button does.
    g_moreNamesFollow = true;
    OnOK();
}

CNaamDlg::CNaamDlg() : CDialog(NameTemplate()) {}

bool CNaamDlg::OnInitDialog() {
    SetTextLimit(kIdName, kNameLimit);
    CDialog::OnInitDialog();
    ApplyDialogTransparency(*this);
    return true;
}

bool CNaamDlg::DoDataExchange(bool save) {
    // The name's cap is 25 characters here, set in OnInitDialog.
    ExchangeText(*this, save, kIdName, name);
    if (!save) SetText(kIdPrompt, prompt);
    return true;
}

CMultiplayerDlg::CMultiplayerDlg() : CChoiceDlg(MultiplayerTemplate()) {}

CStartjoinDlg::CStartjoinDlg() : CChoiceDlg(StartJoinTemplate()) {}

bool CStartjoinDlg::DoDataExchange(bool save) {
    // The base exchanges the host-or-join radio; the note is only written in when loading.
    CChoiceDlg::DoDataExchange(save);
    if (!save) SetText(kIdNote, note);
    return true;
}

SetupDialogs::SetupDialogs(platform::DialogHost& host, platform::Shell& shell,
                           const platform::Files& files)
    : mainMenu(host, shell),
      options(host),
      hostOptions(host),
      personalities(host),
      mission(files) {}

SetupDialogs& SetupCommands::Setup() {
    // The dialogs are made on the first call and kept while this object lives, so each dialog's
    // members carry its last answers into the next use.
    if (!setupDialogs_)
        setupDialogs_.reset(new SetupDialogs(platform_.dialogs, platform_.shell, platform_.files));
    return *setupDialogs_;
}

void SetupCommands::ShowMissionDialog(const std::string& text) {
    CMissionDlg& dialog = Setup().mission;
    // The text is set before the dialog runs, so the dialog is shown with it.
    dialog.text = text;
    platform_.dialogs.RunModal(dialog);
}
