// The main window's title and the Scores command's description of the game.
#include "render/window_title.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/model/campaign_state.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/window_services.h"

namespace {

// The part naming how the game is played. A single-player high-score game adds nothing, since
// WindowTitleText has already put " - Top 5" before it. Both network kinds share one branch and
// are told apart only by g_isInternetGame.
std::string GameKindText() {
    switch (g_gameKind) {
        case game_kind::kSinglePlayer:
            return g_isHighScoreGame ? "" : " - Single Player";
        case game_kind::kDemo:
            return " - Demo";
        case game_kind::kHotseat:
            return " - Hotseat";
        case game_kind::kNetworkHost:
        case game_kind::kNetworkJoined:
            return g_isInternetGame ? " - Internet" : " - LAN";
        default:
            return "";
    }
}

void RemoveTrailingBlanks(std::string& text) {
    // Cuts the blanks off the end of the whole text, which here is the padded campaign name just
    // appended. If the text were all blanks, find_last_not_of would give npos, and npos + 1 wraps
    // to 0, so everything would be erased.
    text.erase(text.find_last_not_of(' ') + 1);
}

// Nothing is added for campaign numbers of 0 or below. Any positive number gets the step suffix,
// even one that is neither built-in nor the own campaign, and which then gets no name. A built-in
// campaign at step 2 of 5 gives " - <title> - Map 2 of 5".
void AppendCampaign(std::string& title) {
    if (g_campaignNumber <= 0) return;
    if (IsBuiltinCampaign(g_campaignNumber)) {
        title += " - ";
        title += CampaignTitle(g_campaignNumber);
    } else if (g_campaignNumber == kOwnCampaign) {
        // A campaign file's name is blank-padded.
        title += " - " + g_campaignName;
        RemoveTrailingBlanks(title);
    }
    char step[48];
    std::snprintf(step, sizeof step, " - Map %d of %d", static_cast<int>(g_campaignStep),
                  static_cast<int>(g_campaignLength));
    title += step;
}

// The continent player 1 is to conquer next; empty when the mission tables hold none.
std::string TargetContinentName() {
    // Player 1's row of the mission orders is read only at places 0..kMaxContinents. The continent
    // number found there indexes g_continentNames directly, so names are 1-based.
    if (g_missionProgress < 0 || g_missionProgress > kMaxContinents) return {};
    const std::int32_t continent = g_missionOrders[1][static_cast<std::size_t>(g_missionProgress)];
    if (continent < 1 || continent > kMaxContinents) return {};
    return g_continentNames[static_cast<std::size_t>(continent)];
}

void AppendMission(std::string& title) {
    // When no target continent is found, the title still ends in " - Continents - " with nothing
    // after it.
    if (g_missionKind == mission_kind::kContinents)
        title += " - Continents - " + TargetContinentName();
    if (g_missionKind == mission_kind::kHoldContinents) title += " - Hold Continents";
}

// A built-in campaign takes precedence over everything else. Any other campaign gives no map text
// at all. After that come a custom map, then the selected built-in map's scores name.
std::string ScoresMapText() {
    if (IsBuiltinCampaign(g_campaignNumber))
        return ",  " + std::string(CampaignTitle(g_campaignNumber));
    if (g_campaignNumber > 0) return {};
    if (g_isMapCustom) return ",  My Map";
    const BuiltinMap* map = SelectedBuiltinMap();
    if (map == nullptr || map->scoresName.empty()) return {};
    return ",  " + std::string(map->scoresName);
}

std::string ScoresGameText() {
    std::string text;
    // The player count is shown only for 3..kMaxPlayers. With 4 players, the 1-for-1 rule and a
    // map scores name X, the text is "4 players, 1-for-1,  X".
    if (g_playerCount >= 3 && g_playerCount <= kMaxPlayers)
        text = std::to_string(g_playerCount) + " players, ";
    text += IsYes(g_isOneForOneRule) ? "1-for-1" : "Dice-like ";
    return text + ScoresMapText();
}

std::string LossesText() {
    std::int32_t losses = 0;
    // Losses stay 0 when there is no current player. "%5d" right-aligns the number, so 42 becomes
    // "   42".
    if (IsPlayer(g_currentPlayer))
        losses = g_players[static_cast<std::size_t>(g_currentPlayer)][player_field::kLosses];
    char text[16];
    std::snprintf(text, sizeof text, "%5d", static_cast<int>(losses));
    return text;
}

}  // namespace

// The parts always come in this order: for example "Marovek - Hotseat - Dice Like - Easy",
// followed by any mission.
std::string WindowTitleText() {
    std::string title = "Marovek";
    if (g_isHighScoreGame) title += " - Top 5";
    title += GameKindText();
    title += IsYes(g_isOneForOneRule) ? " - 1 for 1" : " - Dice Like";
    AppendCampaign(title);
    if (!g_isNormalLevel) title += " - Easy";
    AppendMission(title);
    return title;
}

ScoresTexts ScoresDescription() {
    ScoresTexts texts;
    texts.game = ScoresGameText();
    texts.losses = LossesText();
    // The two options are simply concatenated, so both on gives "hidden territories  strongholds".
    if (g_areTerritoriesHidden) texts.options += "hidden territories  ";
    if (g_areStrongholdsOn) texts.options += "strongholds";
    return texts;
}

void render::UpdateWindowTitle(platform::WindowServices& window) {
    // The mission names its continent by the map's names, which a built-in map sets on demand.
    if (g_missionKind == mission_kind::kContinents) maps::SetContinentNames();
    window.SetWindowTitle(WindowTitleText());
}
