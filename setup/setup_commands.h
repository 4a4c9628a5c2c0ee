// Game set-up as the view meets it: New Game and Quick Launch, saved games, personalities, the
// scores and statistics, the internet game list and the start of a network game. It holds the
// set-up windows, made on first use and kept while the program runs, so that each keeps its last
// answers as the presets of the next New Game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/host_search.h"
#include "net/network.h"
#include "platform/platform.h"

struct SetupDialogs;
struct ScoresWindows;
struct InternetWindows;

class SetupCommands {
  public:
    SetupCommands(platform::Platform& platform, net::Network& network);
    ~SetupCommands();
    SetupCommands(const SetupCommands&) = delete;
    SetupCommands& operator=(const SetupCommands&) = delete;

    platform::Platform& Platform() { return platform_; }
    net::Network& Net() { return network_; }

    // New Game, Quick Launch and the reset of game state (setup/new_game*.cpp).
    void OnNewGame();
    void OnQuickLaunch();
    void ClearGameState();
    // Saved games (setup/saved_game_commands.cpp): the record packed from the running game, and
    // the Save, Save As and Open commands.
    void PackSaveRecord();
    void OnSave();
    void OnSaveAs();
    void OnOpen();
    void OnPersonalities();
    void ShowMissionDialog(const std::string& text);
    SetupDialogs& Setup();

    // The Scores command and the Statistics window (setup/scores_commands.cpp).
    void OnScores();
    void ShowStatsDialog();
    ScoresWindows& ScoresAndStatistics();

    // The internet game list and the internet windows (setup/game_list_ops.cpp,
    // setup/internet_commands.cpp). False when the web server did not answer (told to the player
    // once).
    // `afterwards` follows the reason when the list cannot be read: what comes of that.
    bool FetchInternetGameList(std::string& status, const std::string& afterwards = "");
    void PublishGameListEntry(std::int32_t slot, std::string hostText, std::int32_t close);
    void DestroyDirectIpWindow();
    void OnHostingInternetGames();
    InternetWindows& Internet();

    // F2 on a waiting host: seats the players and starts the game (setup/network_start.cpp).
    void StartNetworkGame();

    // A joining machine given no host name looks for the host among its neighbours; the game
    // clock carries the search on and joins the host it finds (setup/new_game_network.cpp).
    void SearchForLanHost();
    void ContinueHostSearch();

  private:
    platform::Platform& platform_;
    net::Network& network_;
    std::unique_ptr<SetupDialogs> setupDialogs_;
    std::unique_ptr<ScoresWindows> scoresWindows_;
    std::unique_ptr<InternetWindows> internetWindows_;
    std::unique_ptr<net::HostSearch> hostSearch_;
};
