// New Game: the computer players, the high-score game and the demo, the hotseat names and the
// personalities, up to the deal.
#include <algorithm>
#include <array>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/deal.h"
#include "core/rules/game_options.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/dialog_host.h"
#include "platform/window_services.h"
#include "setup/new_game.h"
#include "setup/new_game_rules.h"
#include "setup/personalities.h"
#include "setup/setup_commands.h"
#include "setup/setup_dialogs.h"
#include "setup/setup_dialogs_rules.h"
#include "setup/setup_state.h"
#include "shell/settings.h"

namespace new_game {

namespace {

// Indexed by player number. Entries 0 and 1 stay empty because NameComputerPlayers never writes
// below index 2.
constexpr const char* kComputerNames[kMaxPlayers + 1] = {
    "", "", "pc II", "pc III", "pc IV", "pc V", "pc VI", "pc VII", "pc VIII", "pc IX", "pc X"};
// Indexed by player number for the hotseat prompt, so player 3 is asked "Player Three, your name
// ?".
constexpr const char* kOrdinals[kMaxPlayers + 1] = {
    "", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};

void NameComputerPlayers(std::int32_t first, std::int32_t last) {
    // The range is clamped to 2..kMaxPlayers: first 1 and last 12 names players 2 to 10, and first
    // 4 with last 3 names nobody.
    for (std::int32_t p = std::max(first, 2); p <= std::min(last, kMaxPlayers); ++p)
        g_playerNames[static_cast<std::size_t>(p)] = kComputerNames[p];
}

// The rules every high-score game and the demo are played with.
void SetFixedRules() {
    // Default-constructed options, so each rule takes the default of the options struct.
    rules::ApplyGameOptions({});
}

}  // namespace

Next Sequence::Deal() {
    g_isTestCustomMap = false;
    rules::DealTerritories(setup_.Platform());
    // A map that cannot be dealt to these players says why; the user chooses again.
    return g_areTerritoriesDealt ? Next::kGo : Reenable(Next::kRestart);
}

Next Sequence::ComputerPlayers() {
    const bool demo = g_gameKind == game_kind::kDemo;
    CPlayers234Dlg& dialog = dialogs_.players234;
    dialog.isDemo = demo;
    dialog.areStrongholdsOn = g_areStrongholdsOn;
    dialog.continents = g_continentCount;
    // A custom map has no built-in preset, so the suggested player count decides the preselected
    // choice.
    const BuiltinMap* map = g_isMapCustom ? nullptr : SelectedBuiltinMap();
    dialog.choice =
        ComputerPlayersPreset(map, g_suggestedPlayerCount, g_areStrongholdsOn, g_continentCount);
    if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) return RestartAfterCancel();
    // After clamping, kNeutralChoice means two computer players plus the neutral army; any other
    // choice n gives n + 2, so choice 0 gives 2 and choice 3 gives 5.
    const std::int32_t choice = std::clamp(dialog.choice, 0, CPlayers234Dlg::kNeutralChoice);
    g_computerPlayerCount = choice == CPlayers234Dlg::kNeutralChoice ? 2 : choice + 2;
    g_hasNeutralArmy = choice == CPlayers234Dlg::kNeutralChoice;
    g_humanPlayerCount = 1;
    // In the demo player 1 is nobody: the deal hands its share to one more computer player.
    g_playerCount = g_computerPlayerCount + (demo ? 0 : 1);
    // Every computer seat is named whatever the count, and the deal uses only the first
    // g_playerCount.
    NameComputerPlayers(2, kMaxPlayers);
    return Deal();
}

Next Sequence::HighScoreGame() {
    const Next next = ChooseMap(true, true);
    if (next != Next::kGo) {
        // Only a restart clears the high-score flag, while any other outcome that is not kGo keeps
        // it.
        if (next == Next::kRestart) g_isHighScoreGame = false;
        return next;
    }
    SetFixedRules();
    // A high-score game fills all ten seats with one human and nine computers.
    g_playerCount = kMaxPlayers;
    NameComputerPlayers(2, kMaxPlayers);
    const HighScoreOptions options = HighScoreOptionsOfMap();
    const bool conquerors = options.allConquerors;
    g_isTroopExperienceOn = conquerors;
    g_missionKind = options.missionKind;
    g_isRandomMix = false;
    // Index 0 is left alone. Every seat gets its fixed personality, and its avenge target and
    // unstable mark are reset to 0.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        g_personalities[p] = HighScorePersonality(p, conquerors);
        g_avengeTargets[p] = g_unstableMarks[p] = 0;
    }
    g_humanPlayerCount = 1;
    g_computerPlayerCount = kMaxPlayers - 1;
    return Deal();
}

Next Sequence::Demo() {
    // The kind is set before the map is chosen, and it stays demo even when that choice is
    // cancelled.
    g_gameKind = game_kind::kDemo;
    const Next next = ChooseMap(true, false);
    if (next != Next::kGo) return next;
    SetFixedRules();
    g_playerNames[1] = "      ";
    NameComputerPlayers(2, kMaxPlayers);
    g_humanPlayerCount = 1;
    g_isFastSpeed = true;
    // The demo continues through ComputerPlayers, which sees kDemo and leaves player 1 out of the
    // player count.
    return ComputerPlayers();
}

Next Sequence::HotseatNames() {
    // The cap on players for the current strongholds and continents setting; it limits both the
    // names asked for and the total seats.
    const std::int32_t most = setup_rules::MostPlayers(g_areStrongholdsOn, g_continentCount);
    CHotseatnmDlg& dialog = dialogs_.hotseatName;
    std::int32_t humans = 0;
    for (;;) {
        const std::int32_t player = humans + 1;
        dialog.prompt = std::string("Player ") + kOrdinals[player] + ", your name ?";
        // Each player's default name is read from the hotseat name slots, which lie kTextSlotWidth
        // apart in the settings.
        dialog.name = SettingsText(kHotseatNamesOffset + kTextSlotWidth * (player - 1));
        // Cleared before each dialog so that only the dialog itself can ask for another name. A
        // name that AcceptName refuses ends the list without being counted.
        g_moreNamesFollow = false;
        if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) return Reenable(Next::kRestart);
        const std::optional<std::string> name = AcceptName(dialog.name);
        if (!name) break;
        humans = player;
        g_playerNames[static_cast<std::size_t>(player)] = *name;
        if (!g_moreNamesFollow || humans >= most) break;
    }
    // Hotseat needs at least two named humans, so a list ended with fewer than two restarts New
    // Game.
    if (humans < 2) {
        setup_.Platform().window.MessageBox(kHotseatNeedsTwoText, "Marovek",
                                            platform::MessageButtons::Ok,
                                            platform::MessageIcon::Information);
        return Reenable(Next::kRestart);
    }
    g_humanPlayerCount = humans;
    g_isSavingHotseatNames = true;
    shell::SaveSettings(setup_.Platform());
    g_isSavingHotseatNames = false;
    return HotseatComputers(most);
}

Next Sequence::HotseatComputers(std::int32_t most) {
    const std::int32_t humans = g_humanPlayerCount;
    std::int32_t computers = 0;
    // Computers are asked for only while seats remain. The initial choice is 2 for one human and 1
    // for two or more, and the dialog repeats until humans plus computers lies between 2 and most:
    // with 3 humans and most 6, 0 to 3 computers are accepted.
    if (humans < most) {
        CPlayers810Dlg& dialog = dialogs_.players810;
        dialog.isHotseat = true;
        dialog.areStrongholdsOn = g_areStrongholdsOn;
        dialog.continents = g_continentCount;
        dialog.seated = humans;
        dialog.choice = std::max(2 - humans, 0) + 1;
        do {
            if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) return Next::kRestart;
            computers = std::clamp(dialog.choice, 0, 9);
        } while (humans + computers < 2 || humans + computers > most);
    }
    g_computerPlayerCount = computers;
    g_playerCount = humans + computers;
    // A two-seat game becomes three seats with the neutral army: 2 humans and 0 computers, or 1
    // human and 1 computer, both end as 3 players with a computer count of 1.
    if (g_playerCount == 2) {
        g_hasNeutralArmy = true;
        g_playerCount = 3;
        g_computerPlayerCount = 1;
        setup_.Platform().window.MessageBox(kNeutralArmyText, "Marovek",
                                            platform::MessageButtons::Ok,
                                            platform::MessageIcon::Information);
    }
    // Only the seats after the humans receive computer names.
    NameComputerPlayers(humans + 1, g_playerCount);
    return Deal();
}

Next Sequence::Personalities() {
    const bool hosted = g_gameKind == game_kind::kNetworkHost;
    // The personality dialog appears only for a normal-level game that is not hosted and not
    // quick-launched, that has no neutral army and that has at least one computer player.
    if (g_isQuickLaunch || !g_isNormalLevel || hosted || g_hasNeutralArmy ||
        g_playerCount <= g_humanPlayerCount)
        return Next::kGo;
    // Taken as a copy so that a cancelled dialog restores the previous personalities and mix
    // exactly.
    const std::array<std::int32_t, 11> personalities = g_personalities;
    const bool randomMix = g_isRandomMix;
    if (!ChoosePersonalities(setup_, dialogs_.personalities, true)) {
        g_personalities = personalities;
        g_isRandomMix = randomMix;
        return Next::kRestart;
    }
    // After the choice is kept, the personalities in play are drawn with the platform's random
    // source.
    DrawGamePersonalities(setup_.Platform().random);
    return Next::kGo;
}

}  // namespace new_game
