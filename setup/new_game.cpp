// New Game: the preparation, each pass's restart, the main menu, the map or campaign and the
// options.
#include "setup/new_game.h"

#include <algorithm>
#include <vector>

#include "core/model/campaign_state.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "core/rules/game_options.h"
#include "core/turn/clock_rate.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "maps/campaign_loader.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "maps/map_setup.h"
#include "platform/clock.h"
#include "platform/dialog_host.h"
#include "platform/window_services.h"
#include "render/window_title.h"
#include "setup/new_game_rules.h"
#include "setup/quick_launch.h"
#include "setup/setup_commands.h"
#include "setup/setup_dialogs.h"
#include "shell/frame_layout.h"
#include "shell/settings.h"
#include "shell/storage.h"

namespace new_game {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// True when one of the menu's built-in maps is selected or "Load a Map..." was chosen. False means
// no map flag is set at all.
bool AnyMapFlag() {
    return SelectedBuiltinMap() != nullptr || g_isMapCustom;
}

// A game outside a campaign is kept as a campaign of length one at its first step. It has no
// campaign number or player and is neither finished nor lost.
void SetNoCampaign() {
    g_campaignNumber = 0;
    g_campaignLength = 1;
    g_campaignStep = 1;
    g_campaignPlayer = 0;
    g_isCampaignFinished = g_isCampaignLost = false;
}

// Both the missiles in play and their displayed copies are zeroed, for territories 1 to
// kMaxTerritories.
void ClearMissiles() {
    for (int t = 1; t <= kMaxTerritories; ++t) {
        g_defenceMissiles[t] = g_attackMissiles[t] = 0;
        g_displayedDefenceMissiles[t] = g_displayedAttackMissiles[t] = 0;
    }
}

}  // namespace

// Every map flag is cleared first, so at most one map is selected afterwards. A choice past the
// menu's maps, or below zero, selects the custom map: with six maps in the menu, choice 6 and
// choice -1 both set g_isMapCustom.
void SelectMapChoice(std::int32_t choice) {
    ClearMapFlags();
    const std::vector<const BuiltinMap*> maps = MapMenuOrder();
    if (choice >= 0 && choice < static_cast<std::int32_t>(maps.size())) {
        *maps[static_cast<std::size_t>(choice)]->flag = true;
    } else {
        g_isMapCustom = true;  // "Load a Map..."
    }
}

// Bytes are copied from the settings record starting at offset. Copying stops at the first zero,
// at the slot width less one, or at the record's end, whichever comes first. An offset at or past
// the end gives an empty string.
std::string SettingsText(std::size_t offset) {
    std::string text;
    for (std::size_t i = 0; i < kTextSlotWidth - 1 && offset + i < g_settings.size(); ++i) {
        if (g_settings[offset + i] == 0) break;
        text.push_back(static_cast<char>(g_settings[offset + i]));
    }
    return text;
}

// dialogs_ is a reference to the dialogs the SetupCommands holds, so the choices they keep remain
// there between passes and commands.
Sequence::Sequence(SetupCommands& setup) : setup_(setup), dialogs_(setup.Setup()) {}

// When Prepare refuses, no pass runs, but the clean-up after the loop still happens. A pass that
// answers kRestart begins again at the main menu, and any other answer ends the command.
void Sequence::Run() {
    if (Prepare()) {
        Next next = Next::kRestart;
        while (next == Next::kRestart) next = Pass();
    }
    // Whichever way the command ends; the board is shown again for the map it left selected.
    g_repaintOnFocus = false;
    setup_.Platform().window.Invalidate();
    g_isQuickLaunch = false;
}

bool Sequence::Prepare() {
    platform::Platform& platform = setup_.Platform();
    // The time stamp is taken once for the whole command, not once per pass.
    timeStamp_ = TimeStamp(platform.clock.Now());
    g_showTestMarkers = false;
    events::ShowStatus(" ");
    // A game still in play is ended only when the player answers Yes. Any other answer leaves it
    // untouched and ends the command before the title changes.
    if (g_newGameEnablePending && !g_hasFinishedGame) {
        if (platform.window.MessageBox(kStartQuestion, "Marovek", MessageButtons::YesNo,
                                       MessageIcon::Exclamation) != MessageAnswer::Yes)
            return false;
        g_canNewGame = true;
        g_newGameEnablePending = false;
        setup_.ClearGameState();
        // After the game state is cleared, the enable flags of the turn commands are all cleared.
        g_canCancel = g_canCards = g_canMove = g_canAdd = g_canAttack = g_canNextPlayer = false;
    }
    platform.window.SetWindowTitle(kNoGameTitle);
    // A finished game is cleared here without asking, and its game-over flags are reset with it.
    if (g_hasFinishedGame) {
        g_isGameOver = g_hasFinishedGame = false;
        setup_.ClearGameState();
    }
    return true;
}

// Every pass starts from these values, so a restart from any later step forgets what the earlier
// pass chose. g_computerPlayerCount holds a set-up code until Pass decides the real count.
void Sequence::RestartValues() {
    for (int p = 1; p <= kMaxPlayers; ++p) g_playerNames[p] = " ";
    g_gameKind = game_kind::kSinglePlayer;
    SetNoCampaign();
    g_isGameWithoutWinner = false;
    g_isNormalLevel = true;
    g_areStrongholdsOn = g_isTroopExperienceOn = false;
    g_missionKind = mission_kind::kConquerAll;
    g_missionProgress = 1;
    g_isMissionFailed = false;
    g_canChangeMap = true;
    g_computerPlayerCount = kCodeSinglePlayer;
    g_isHighScoreGame = g_isInternetGame = g_hasNeutralArmy = false;
    g_chatRoomRequest = g_emailIpRequest = g_advancedIpRequest = false;
    g_isUsersJoinedShown = g_showUsersJoinedRequest = false;
    g_isSavingPlayerName = g_isSavingHotseatNames = g_isSavingHostAddress = false;
    g_isMapCustom = false;
    g_newGameEnablePending = false;
    g_repaintOnFocus = true;
    g_publishedGameSlot = 99;
    // At the two fastest speeds the timer is rearmed with the fast period.
    if (g_isVeryFastSpeed || g_isFastestSpeed)
        game_clock::RearmTimer(setup_.Platform().window, game_clock::kFastPeriodMs);
    ClearMissiles();
}

void Sequence::ReloadSettingsIfDealt() {
    // Returns at once while a map flag is set and no territories are dealt. Otherwise, when no map
    // is selected or a game was dealt, the game state is cleared and the stored settings are read
    // again.
    if (AnyMapFlag() && !g_areTerritoriesDealt) return;
    g_canNewGame = g_canOpen = true;
    setup_.ClearGameState();
    g_canSetSlowSpeed = g_canSetFastSpeeds = true;
    // The settings are read with g_resolveUnstableOnLoad off, which ClearGameState had just
    // switched on; it is switched back on last. g_areTerritoriesDealt is reset after the clearing.
    g_resolveUnstableOnLoad = false;
    shell::LoadSettings(setup_.Platform());
    ApplyScreenSizeSetting();
    g_areTerritoriesDealt = false;
    g_resolveUnstableOnLoad = true;
}

Next Sequence::Pass() {
    // RestartValues runs before ReloadSettingsIfDealt, so reloaded settings land on a pass's
    // cleared values. Quick Launch takes its choices from its record instead of the main menu.
    RestartValues();
    ReloadSettingsIfDealt();
    Next next = g_isQuickLaunch ? ReadQuickLaunchRecord(setup_) : MainMenu();
    if (next != Next::kGo) return next;
    // MainMenu leaves kCodeDemo, kCodeHotseat or kCodeNetwork here. Otherwise kCodeSinglePlayer
    // from RestartValues remains and falls to default.
    switch (g_computerPlayerCount) {  // the set-up code until the count is decided
        case kCodeNetwork:
            // The host chooses its map and rules; a joining machine takes the host's.
            g_humanPlayerCount = g_playerCount = 1;
            // A joining machine skips its own options, so next stays kGo.
            if (g_gameKind == game_kind::kNetworkHost) next = HostOptions();
            break;
        case kCodeDemo:
            next = Demo();
            break;
        case kCodeHotseat:
            next = MapAndOptions();
            if (next == Next::kGo) next = HotseatNames();
            break;
        default:
            // A high-score game takes neither computer players here nor personalities below.
            next = g_isHighScoreGame ? HighScoreGame() : MapAndOptions();
            if (next == Next::kGo && !g_isHighScoreGame) next = ComputerPlayers();
            break;
    }
    if (next == Next::kGo && !g_isHighScoreGame) next = Personalities();
    if (next != Next::kGo) return next;
    ReinforcementInfo();
    DrawBoard();
    CommandsAndName();
    next = PlayerName();
    if (next != Next::kGo) return next;
    // A network game's pass ends with NetworkSteps' answer. Any other game starts play, and the
    // command ends.
    if (IsNetworkGame()) return NetworkSteps();
    StartPlay();
    return Next::kLeave;
}

Next Sequence::MainMenu() {
    platform::Platform& platform = setup_.Platform();
    // Cancelling the main menu ends the command with Open re-enabled. Choice 0, or any choice not
    // listed, keeps a single-player game.
    if (platform.dialogs.RunModal(dialogs_.mainMenu) != kIdOk) {
        g_canOpen = true;
        return Next::kLeave;
    }
    switch (dialogs_.mainMenu.choice) {
        case 1:
            g_isHighScoreGame = true;
            break;
        case 2:
            g_computerPlayerCount = kCodeDemo;
            break;
        case 3:
            if (platform.dialogs.RunModal(dialogs_.multiplayer) != kIdOk) return Next::kRestart;
            // Example: multiplayer choice 2 with start/join choice 0 gives an internet host coded
            // kCodeNetwork. Multiplayer choice 1 with start/join choice 1 gives a joining machine
            // with g_isInternetGame false.
            if (dialogs_.multiplayer.choice == 1 || dialogs_.multiplayer.choice == 2) {
                g_isInternetGame = dialogs_.multiplayer.choice == 2;
                dialogs_.startJoin.note = g_isInternetGame ? "(not for 56k modems)" : " ";
                if (platform.dialogs.RunModal(dialogs_.startJoin) != kIdOk) return Next::kRestart;
                g_gameKind = dialogs_.startJoin.choice == 1 ? game_kind::kNetworkJoined
                                                            : game_kind::kNetworkHost;
                g_computerPlayerCount = kCodeNetwork;
                break;
            }
            // Any other multiplayer choice makes a hotseat game.
            g_computerPlayerCount = kCodeHotseat;
            g_gameKind = game_kind::kHotseat;
            break;
        default:
            break;
    }
    return Next::kGo;
}

Next Sequence::MapAndOptions() {
    const bool hotseat = g_gameKind == game_kind::kHotseat;
    // Hotseat and Quick Launch games skip the game-type dialog, so they never take a campaign.
    const Next next = ChooseMap(!hotseat && !g_isQuickLaunch, false);
    return next == Next::kGo ? Options() : next;
}

Next Sequence::ChooseMap(bool withGameType, bool highScore) {
    // The map flags and the default map's flag are saved before any dialog changes them, so
    // LoadChosenMap can compare against them.
    const PreviousMapFlags previous = CurrentMapFlags();
    const bool wasWorld = *DefaultMap().flag;
    bool campaign = false;
    if (withGameType) {
        if (setup_.Platform().dialogs.RunModal(dialogs_.gameType) != kIdOk) return Next::kRestart;
        campaign = dialogs_.gameType.choice == 1;
    }
    // A campaign's length of two only stands until ChooseCampaign sets it. A single map also drops
    // any campaign number.
    g_campaignLength = campaign ? 2 : 1;
    if (!campaign) g_campaignNumber = 0;
    const Next chosen = campaign ? ChooseCampaign() : ChooseSingleMap(highScore);
    return chosen == Next::kGo ? LoadChosenMap(previous, wasWorld) : chosen;
}

Next Sequence::ChooseSingleMap(bool highScore) {
    // A high-score game uses the separate map1 dialog.
    CMapDlg& dialog = highScore ? dialogs_.map1 : dialogs_.map;
    dialog.isHighScoreGame = highScore;
    if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) {
        // Under Quick Launch, a cancel ends the command with Open re-enabled instead of
        // restarting.
        if (!g_isQuickLaunch) return Next::kRestart;
        g_canOpen = true;
        return Next::kLeave;
    }
    // A choice the dialog hides is never taken.
    const bool hiddenLoad = highScore && dialog.choice == CMapDlg::kLoadMapChoice;
    // The load choice in a high-score game selects choice 0, the menu's first map.
    SelectMapChoice(hiddenLoad ? 0 : dialog.choice);
    return Next::kGo;
}

Next Sequence::ChooseCampaign() {
    CCampaignsDlg& dialog = dialogs_.campaigns;
    dialog.isHighScoreGame = g_isHighScoreGame;
    if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) return Next::kRestart;
    ClearMapFlags();
    g_campaignStep = 1;
    // Only outside a high-score game does the load choice read an own campaign file. A file that
    // fails to load falls back.
    if (dialog.choice == CCampaignsDlg::kLoadCampaignChoice && !g_isHighScoreGame) {
        g_campaignNumber = kOwnCampaign;
        g_campaignLength = 2;
        maps::LoadCampaignFile(setup_.Platform());
        if (!g_isMapFileLoaded) return FallBack();
        g_isMapCustom = true;
        return Next::kGo;
    }
    // Other choices pick campaigns 1 to 5: choice 2 gives campaign 3, choice 7 gives 5, and a
    // negative choice gives 1. The length is the campaign's map count, and its first map is
    // selected when it has any.
    const std::int32_t number = std::clamp(dialog.choice, 0, 4) + 1;
    const std::vector<const BuiltinMap*> maps = CampaignMaps(number);
    g_campaignNumber = number;
    g_campaignLength = static_cast<std::int32_t>(maps.size());
    if (!maps.empty()) *maps.front()->flag = true;
    return Next::kGo;
}

Next Sequence::LoadChosenMap(const PreviousMapFlags& previous, bool wasWorld) {
    // A file is loaded only when the custom flag is newly set. A custom map that was already
    // selected goes through ReloadMapIfChanged instead.
    if (g_isMapCustom && !previous.Had(g_isMapCustom)) {
        g_isMapCustom = false;
        // g_isUserMapLoad is off only while OnLoadMap runs and is set again afterwards, whatever
        // the result.
        g_isUserMapLoad = false;
        // A refused load puts the previous flag back; only this load's answer counts here.
        g_isMapFileLoaded = false;
        maps::OnLoadMap(setup_.Platform());
        g_isUserMapLoad = true;
        if (!g_isMapFileLoaded) return FallBack();
        return Next::kGo;
    }
    // Whether the default map was selected before the dialogs is recorded, and ReloadMapIfChanged
    // gets the saved flags.
    g_wasMapSelected = wasWorld;
    maps::ReloadMapIfChanged(previous);
    return Next::kGo;
}

// A map or campaign file that did not load leaves the default map, whole, and the command ends.
Next Sequence::FallBack() {
    // The default map is set up only when no map flag survived the failed load. Either way, New
    // and Open are enabled again and the command ends.
    if (!AnyMapFlag()) {
        g_isTestCustomMap = false;
        SetNoCampaign();
        maps::FallBackToDefaultMap();
    }
    return Reenable(Next::kLeave);
}

Next Sequence::Options() {
    if (!g_isQuickLaunch) {
        COptiesDlg& dialog = dialogs_.options;
        dialog.gameKind = g_gameKind;
        // Cancelling the options restarts through RestartAfterCancel.
        if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) return RestartAfterCancel();
        // Example: rule 1 turns one-for-one off, while rule 0 or 2 turns it on. Each of the other
        // three options is on for any nonzero value.
        rules::ApplyGameOptions({.oneForOne = dialog.rule != 1,
                                 .hiddenTerritories = dialog.hidden != 0,
                                 .strongholds = dialog.strongholds != 0,
                                 .troopExperience = dialog.troopExperience != 0});
        g_isNormalLevel = dialog.level != 0;
        // A mission the dialog disabled is not taken.
        g_missionKind = g_areStrongholdsOn || g_gameKind == game_kind::kHotseat
                            ? mission_kind::kConquerAll
                            : dialog.mission;
    }
    // Quick Launch took its options from its record.
    return Next::kGo;
}

bool Sequence::IsCustomSource() const {
    return g_isMapCustom || g_campaignNumber == kOwnCampaign;
}

Next Sequence::RestartAfterCancel() {
    // A map file or own campaign is marked as dealt, so ReloadSettingsIfDealt does not return
    // early on the next pass even though a map flag is still set.
    if (IsCustomSource()) g_areTerritoriesDealt = true;
    return Next::kRestart;
}

Next Sequence::Reenable(Next next) {
    // Enables New and Open and passes the given answer on unchanged.
    g_canNewGame = g_canOpen = true;
    return next;
}

}  // namespace new_game

void SetupCommands::OnNewGame() {
    // A new Sequence is built for each command, so its time stamp belongs to that command alone.
    new_game::Sequence(*this).Run();
}
