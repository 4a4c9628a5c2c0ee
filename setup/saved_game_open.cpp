// Open after the file was accepted: the map the game was played on, the restore, the question
// whether to continue, and a host's resume of a network game.
#include "setup/saved_game_open.h"

#include <algorithm>

#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/model/yes_no.h"
#include "core/rules/board_reset.h"
#include "core/rules/game_options.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/campaign_loader.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "net/net_links.h"
#include "net/network.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/socket.h"
#include "platform/window_services.h"
#include "render/window_title.h"
#include "setup/new_game.h"
#include "setup/setup_commands.h"
#include "setup/setup_state.h"
#include "shell/settings.h"
#include "shell/storage.h"

namespace saved_game {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void TakeCampaignFields(const Record& record) {
    g_campaignNumber = record.campaignNumber;
    g_campaignLength = record.campaignLength;
    g_campaignStep = record.campaignStep;
    g_campaignPlayer = record.campaignPlayer;
    g_isCampaignFinished = g_isCampaignLost = false;
}

// Selects and builds the map of the record; false (the loader has said why) when a map or
// campaign file it names no longer loads.
bool BuildMap(SetupCommands& setup, const FileKind& kind, const Record& record) {
    ClearMapFlags();
    g_isTestCustomMap = false;
    switch (kind.source) {
        case Source::kBuiltinCampaign: {
            TakeCampaignFields(record);
            const std::vector<const BuiltinMap*> maps = CampaignMaps(record.campaignNumber);
            const auto step = static_cast<std::size_t>(record.campaignStep);
            *(step <= maps.size() ? maps[step - 1]->flag : DefaultMap().flag) = true;
            maps::SetupSelectedMap();
            return true;
        }
        case Source::kBuiltinMap:
            *MapFlagByTerritories(record) = true;
            maps::SetupSelectedMap();
            return true;
        case Source::kOwnCampaign:
        case Source::kMapFile:
            break;
    }
    g_isJustOpened = kYes;
    g_isUserMapLoad = false;
    if (kind.source == Source::kOwnCampaign) {
        TakeCampaignFields(record);
        g_campaignName = record.campaignName;
        g_mapFilePath = record.path;
        maps::LoadCampaignFile(setup.Platform());
    } else {
        g_mapFilePath = record.path;
        g_isMapFileLoaded = true;
    }
    if (g_isMapFileLoaded) maps::OnLoadMap(setup.Platform());
    g_isUserMapLoad = true;
    if (g_isMapFileLoaded && g_isMapCustom) return true;
    g_isJustOpened = kNo;
    return false;
}

void RedrawRestored(SetupCommands& setup) {
    platform::WindowServices& window = setup.Platform().window;
    g_displayedTerritories = g_territories;
    events::ShowPassingStatus(kSlowCommandNotice);
    events::RedrawBoard();
    events::ShowStatus(" ");
    window.Invalidate();
    render::UpdateWindowTitle(setup.Platform().window);
}

// "No" to continuing: an empty single-player game on the default map, and the toolbars come
// back once the clock has played the pauses.
void SetUpEmptyGame(SetupCommands& setup) {
    platform::Platform& platform = setup.Platform();
    platform.window.EnableToolbars(false);
    rules::ApplyGameOptions({});
    g_hasNeutralArmy = false;
    SelectDefaultMap();
    g_gameKind = game_kind::kSinglePlayer;
    g_campaignNumber = 0;
    g_campaignLength = g_campaignStep = 1;
    g_campaignPlayer = 0;
    g_isCampaignFinished = g_isCampaignLost = false;
    g_missionKind = mission_kind::kConquerAll;
    for (auto& orders : g_missionOrders) orders.fill(0);
    g_missionProgress = 1;
    g_isMissionFailed = false;
    maps::SetupSelectedMap();
    platform.window.SetWindowTitle("Marovek");
    g_turnsPlayed.fill(0);
    g_humanPlayerCount = 1;
    g_playerCount = 3;
    rules::ResetTerritories();
    g_displayedTerritories = g_territories;
    events::RedrawBoard();
    g_currentPlayer = 0;
    g_lossesShown = 0;
    for (PlayerRecord& snapshot : g_playerRecordSnapshot)
        for (int k = player_field::kArtilleryCards; k <= player_field::kWildCards; ++k)
            snapshot[static_cast<std::size_t>(k)] = 0;
    g_cardsLinePlayer = 0;
    g_isJustOpened = g_isGameFromFile = kNo;
    platform.window.Invalidate();
    g_hasOpenedFileName = false;
    g_canNewGame = g_canOpen = true;
    QueuePauseMessage();
    QueuePauseMessage();
    AppendMessage(message_type::kEnableToolbars);
}

// A host takes up its network game again: the joining players' names are asked anew and the
// host waits for them. Answers false when this version cannot listen for them.
bool ResumeHosting(SetupCommands& setup, bool internet) {
    platform::Platform& platform = setup.Platform();
    // The listening step keeps the seats as the file names them, so that each returning player
    // finds his own position at F2 whatever order they join in; only then are the seats waiting
    // for them shown with shortened names.
    if (!net::HostNetworkGame(setup.Net())) return false;
    for (int p = 2; p <= 5; ++p)
        g_playerNames[static_cast<std::size_t>(p)] = net::WaitingSeatName(p);
    QueueNextPlayerEvent();
    events::PlaySound(game_sound::kSonar);
    // An internet game shows the public address the player gave, when he gave one.
    const std::string& ipCode = g_settingsString216;
    const std::string address = internet && ipCode.size() >= 2 && ipCode.substr(0, 2) > "  "
                                    ? ipCode
                                    : platform.sockets.LocalAddress();
    events::ShowStatus(WaitingText(internet, platform.sockets.LocalHostName(), address));
    // The game goes on when the host presses F2.
    return true;
}

void ContinueGame(SetupCommands& setup, const FileKind& kind, const Record& record) {
    platform::Platform& platform = setup.Platform();
    shell::SaveSettings(setup.Platform());
    g_roundCounter =
        g_turnsPlayed[static_cast<std::size_t>(std::clamp(g_currentPlayer, 0, kMaxPlayers))];
    TakePersonalities(record);
    platform.random.Seed(static_cast<std::uint32_t>(platform.clock.Now()));
    g_canNewGame = g_canOpen = g_canChangeMap = false;
    g_canSave = g_canSaveAs = true;
    if (g_gameKind == game_kind::kSinglePlayer || g_gameKind == game_kind::kHotseat)
        g_newGameEnablePending = true;
    g_canSetSlowSpeed = g_canSetFastSpeeds = true;
    ai::FillContinentsByBonus();
    // The time played so far goes on counting from the start of the resumed game.
    g_playingSeconds = record.playingSeconds;
    if (kind.networkResume) return;
    g_gameStartTime = g_playResumeTime = g_gameEndTime = platform.clock.Now();
    if (g_missionKind == mission_kind::kContinents) {
        const auto player = static_cast<std::size_t>(std::clamp(g_currentPlayer, 1, kMaxPlayers));
        const auto step =
            static_cast<std::size_t>(std::clamp(g_missionProgress, 1, kMaxContinents));
        const std::int32_t continent = g_missionOrders[player][step];
        QueuePauseMessage();
        QueueRecord& highlight = AppendMessage(message_type::kContinentHighlight);
        highlight.a = continent;
        highlight.b = 100;
        QueuePauseMessage();
        QueuePauseMessage();
        QueueRecord& repaint = AppendMessage(message_type::kContinentRepaint);
        repaint.a = continent;
        repaint.b = 100;
    }
    ai::StartHumanTurn();
    // A game saved on a computer player's turn: the clock plays the computers from there.
    if (g_currentPlayer > g_humanPlayerCount) AppendMessage(message_type::kComputerTurns);
}

}  // namespace

std::string WaitingText(bool internet, const std::string& hostName, const std::string& address) {
    if (internet) return "Waiting for others to join...   Your IP:   " + address;
    // The machines of the LAN find the host by its name, or by its address where names are not
    // known to them.
    std::string text = "Waiting for others to join...   Hostname:  " + hostName;
    if (!address.empty()) text += "   Address:  " + address;
    return text;
}

void OpenAccepted(SetupCommands& setup, const std::string& path, const Bytes& bytes,
                  const Record& record) {
    platform::Platform& platform = setup.Platform();
    const std::string name = FileNameOf(path);
    const FileKind kind = KindOfFileName(name, record);
    // A map file needs a screen that can show it; the running game stays as it is otherwise.
    if ((kind.source == Source::kMapFile || kind.source == Source::kOwnCampaign) &&
        !map_loading::ScreenFitsMapFiles(platform.window))
        return;

    events::ShowStatus(" ");
    g_showTestMarkers = g_isQuickLaunch = false;
    g_defenceMissiles.fill(0);
    g_attackMissiles.fill(0);
    g_displayedDefenceMissiles.fill(0);
    g_displayedAttackMissiles.fill(0);
    if (g_hasFinishedGame) {
        g_hasFinishedGame = g_isGameOver = false;
        setup.ClearGameState();
    }
    g_hasOpenedFileName = false;
    g_isJustOpened = g_isGameFromFile = kNo;
    g_isSavingHostAddress = g_isSavingHotseatNames = g_isSavingPlayerName = false;
    g_publishedGameSlot = 99;
    g_savedGamePath = name;
    g_documentsFolder = path;
    g_savedGame = bytes;
    g_isInternetGame = kind.internet;

    g_wasMapSelected = *DefaultMap().flag;
    const bool built = BuildMap(setup, kind, record);
    const std::optional<std::string> fault = built ? CheckOnMap(record) : std::nullopt;
    if (fault)
        platform.window.MessageBox(RefusalText(path, *fault), "Error", MessageButtons::Ok,
                                   MessageIcon::Error);
    if (!built || fault) {
        // Never a game on a half-built map: the default map without a game.
        setup.ClearGameState();
        g_canNewGame = g_canOpen = true;
        return;
    }
    Restore(record);
    g_lossesShown = g_players[static_cast<std::size_t>(std::clamp(g_currentPlayer, 0, kMaxPlayers))]
                             [player_field::kLosses];
    g_playerRecordSnapshot = g_players;
    g_cardsLinePlayer = g_currentPlayer;
    g_isJustOpened = g_isGameFromFile = kYes;
    g_hasOpenedFileName = true;
    RedrawRestored(setup);

    if (platform.window.MessageBox(kContinueQuestion, "Marovek", MessageButtons::YesNo,
                                   MessageIcon::Exclamation) != MessageAnswer::Yes) {
        SetUpEmptyGame(setup);
        return;
    }
    ContinueGame(setup, kind, record);
    // A host that cannot listen again (its port taken) has no game to wait for.
    if (kind.networkResume && !ResumeHosting(setup, kind.internet)) SetUpEmptyGame(setup);
}

}  // namespace saved_game
