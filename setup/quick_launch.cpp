// Quick Launch: reading the last saved game's record and taking its settings.
#include "setup/quick_launch.h"

#include <algorithm>
#include <optional>

#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/game_options.h"
#include "core/turn/turn_state.h"
#include "platform/dialog_host.h"
#include "platform/files.h"
#include "platform/window_services.h"
#include "setup/new_game_rules.h"
#include "setup/personalities.h"
#include "setup/saved_game.h"
#include "setup/setup_commands.h"
#include "setup/setup_dialogs.h"
#include "setup/setup_state.h"
#include "shell/settings.h"
#include "shell/storage.h"

namespace quick_launch {

namespace {

// Gives value when it lies in low..high inclusive, else fallback; for example, a player count of
// 12 or 0 becomes 3.
std::int32_t InRange(std::int32_t value, std::int32_t low, std::int32_t high,
                     std::int32_t fallback) {
    return value >= low && value <= high ? value : fallback;
}

// A name without control characters.
std::string Printable(const std::string& text) {
    std::string name;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name.push_back(c);
    return name;
}

}  // namespace

void ApplyRecord() {
    const saved_game::Record record = saved_game::Unpack(g_savedGame);
    // Any marker other than kTurnInMarker is stored as 0.
    g_cardTurnInMarker =
        record.cardTurnInMarker == saved_game::kTurnInMarker ? saved_game::kTurnInMarker : 0;
    g_savedGameByte3708 = record.reservedByte;
    // Out-of-range counts fall back to one human among three players.
    g_humanPlayerCount = InRange(record.humanPlayers, 1, kMaxPlayers, 1);
    g_playerCount = InRange(record.playerCount, 2, kMaxPlayers, 3);
    g_hasEarnedCardThisTurn = YesNo(IsYes(static_cast<char>(record.earnedCard)));
    rules::ApplyGameOptions({.oneForOne = !IsNo(static_cast<char>(record.rule)),
                             .hiddenTerritories = record.hidden != 0,
                             .strongholds = record.strongholds != 0,
                             .troopExperience = record.troopExperience != 0});
    g_hasNeutralArmy = record.neutralArmy != 0;
    g_isNormalLevel = record.normalLevel != 0;
    // A mission is never played with strongholds, as the options dialog offers them.
    g_missionKind = g_areStrongholdsOn
                        ? mission_kind::kConquerAll
                        : InRange(record.missionKind, mission_kind::kConquerAll,
                                  mission_kind::kHoldContinents, mission_kind::kConquerAll);
    for (std::size_t p = 1; p <= kMaxPlayers; ++p) {
        // A personality must lie in 0..kUnstableMark and an avenge target in 0..kMaxPlayers; a
        // mark is kept only when it equals kUnstableMark. Anything else becomes 0.
        g_personalities[p] = InRange(record.personalities[p], 0, personality::kUnstableMark, 0);
        g_avengeTargets[p] = InRange(record.avengeTargets[p], 0, kMaxPlayers, 0);
        g_unstableMarks[p] =
            record.unstableMarks[p] == personality::kUnstableMark ? personality::kUnstableMark : 0;
    }
    g_isRandomMix = record.randomMix != 0;

    // Quick Launch is always a single-player game, so mission orders are cleared and progress
    // starts again at step 1.
    g_gameKind = game_kind::kSinglePlayer;
    for (auto& orders : g_missionOrders) orders.fill(0);
    g_missionProgress = 1;
    g_isMissionFailed = false;
    // Each name is filtered through Printable before the game shows it.
    for (std::size_t p = 1; p <= kMaxPlayers; ++p) g_playerNames[p] = Printable(record.names[p]);
    g_computerPlayerCount = new_game::kCodeSinglePlayer;
}

}  // namespace quick_launch

namespace new_game {

Next ReadQuickLaunchRecord(SetupCommands& setup) {
    platform::Platform& platform = setup.Platform();
    // g_documentsFolder holds the full path of the last save, as OnSaveAs and OpenAccepted leave
    // it.
    g_savedGamePath = g_documentsFolder;
    const std::optional<platform::Bytes> bytes =
        platform.files.Read(g_savedGamePath, saved_game::kSize);
    // With no readable file, the Quick Launch notice is shown, Open is enabled again, and New Game
    // ends.
    if (!bytes) {
        platform.dialogs.RunModal(setup.Setup().quickLaunch);
        g_canOpen = true;
        return Next::kLeave;
    }
    // A short file is reported as the wrong version; a longer one is used only for its first kSize
    // bytes.
    if (bytes->size() < saved_game::kSize) {
        platform.window.MessageBox(saved_game::kWrongVersionText, "Marovek",
                                   platform::MessageButtons::Ok,
                                   platform::MessageIcon::Information);
        g_canOpen = true;
        return Next::kLeave;
    }
    // ApplyRecord decodes g_savedGame, so the copy has to come first.
    std::copy(bytes->begin(), bytes->begin() + saved_game::kSize, g_savedGame.begin());
    quick_launch::ApplyRecord();
    return Next::kGo;
}

}  // namespace new_game

void SetupCommands::OnQuickLaunch() {
    // Marks this New Game as a Quick Launch; OpenAccepted clears the flag.
    g_isQuickLaunch = true;
    OnNewGame();
}
