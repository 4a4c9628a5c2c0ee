// A headless seat of a LAN game for tests: hosts or joins over real TCP and plays its seat with
// the computer player's routines. It logs every board it sees at a new turn, the chat lines and
// the end, so that a test can compare the machines.
#include <stdlib.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/game_options.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_selection.h"
#include "net/game_list.h"
#include "net/net_links.h"
#include "net/network.h"
#include "net/network_windows.h"
#include "platform/curl/curl_transfer.h"
#include "platform/headless/test_platform.h"
#include "platform/posix/posix_socket.h"
#include "setup/internet_dialogs.h"
#include "setup/setup_dialogs.h"
#include "setup/setup_state.h"
#include "shell/frame_layout.h"
#include "shell/quit.h"
#include "shell/settings.h"
#include "tests/net/routed_sockets.h"
#include "view/child_view.h"
#include "view/input/board_input.h"
#include "view/process_state.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    bool host = false;
    int port = 0;
    std::string address = "127.0.0.1";
    std::string name = "seat";
    int joins = 2;      // host: the machines to wait for before F2
    int computers = 1;  // host: computer players
    std::string chat;   // a line this seat sends once the game runs
    std::string log;
    unsigned seed = 1;
    int seconds = 150;         // the longest a game may take
    int turns = 0;             // ends well after this many turns played when not 0
    bool dice = false;         // host: battles by dice instead of one for one
    bool experience = false;   // host: Troop Experience on
    bool strongholds = false;  // host: every player chooses a stronghold
    int mission = 0;           // host: the mission kind (1 continents in order, 2 hold them)
    bool neutral = false;      // host: player 3, a computer, is the non-attacking neutral army
    std::string map;           // host: a built-in map by its name, World when empty
    // An internet game: the host's public address, which the host lists and the joining seat
    // finds in the Games window and reaches through loopback.
    std::string internet;
    // A LAN join that searches for the host: the neighbours this seat is told of, and where
    // names lead ("name=address" or "name=address:port").
    std::vector<std::string> neighbours;
    std::vector<std::pair<std::string, std::string>> routes;
    bool search = false;
    // A joined seat that stops playing at the start of its own turn of this number (from 1),
    // as a player whose machine is about to be switched off; for ever, or for stallSeconds.
    int stallTurn = 0;
    int stallSeconds = 0;
    // The host's player takes this long over his initial placement.
    int holdPlacementMs = 0;
    // This seat's player quits (Exit, and Yes to ending the game for all) at his own turn once
    // this many turns have been played.
    int quitAt = 0;
    // The host saves its game through Save As at its first own turn after this many turns, and
    // leaves; or it opens a saved game through Open and hosts it again.
    int saveAt = 0;
    std::string savePath;
    std::string openPath;
};

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](void) -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--host") {
            options.host = true;
            options.port = std::atoi(value().c_str());
        } else if (arg == "--join") {
            options.port = std::atoi(value().c_str());
        } else if (arg == "--address") {
            options.address = value();
        } else if (arg == "--name") {
            options.name = value();
        } else if (arg == "--joins") {
            options.joins = std::atoi(value().c_str());
        } else if (arg == "--computers") {
            options.computers = std::atoi(value().c_str());
        } else if (arg == "--chat") {
            options.chat = value();
        } else if (arg == "--log") {
            options.log = value();
        } else if (arg == "--seed") {
            options.seed = static_cast<unsigned>(std::atoi(value().c_str()));
        } else if (arg == "--turns") {
            options.turns = std::atoi(value().c_str());
        } else if (arg == "--internet") {
            options.internet = value();
        } else if (arg == "--dice") {
            options.dice = true;
        } else if (arg == "--experience") {
            options.experience = true;
        } else if (arg == "--strongholds") {
            options.strongholds = true;
        } else if (arg == "--mission") {
            options.mission = std::atoi(value().c_str());
        } else if (arg == "--neutral") {
            options.neutral = true;
        } else if (arg == "--map") {
            options.map = value();
        } else if (arg == "--search") {
            options.search = true;
            options.neighbours = Split(value(), ',');
        } else if (arg == "--route") {
            const std::vector<std::string> parts = Split(value(), '=');
            if (parts.size() != 2) return false;
            options.routes.emplace_back(parts[0], parts[1]);
        } else if (arg == "--save-at") {
            options.saveAt = std::atoi(value().c_str());
            options.savePath = value();
        } else if (arg == "--open") {
            options.host = true;
            options.port = std::atoi(value().c_str());
            options.openPath = value();
        } else if (arg == "--stall-turn") {
            options.stallTurn = std::atoi(value().c_str());
        } else if (arg == "--stall-seconds") {
            options.stallSeconds = std::atoi(value().c_str());
        } else if (arg == "--hold-placement-ms") {
            options.holdPlacementMs = std::atoi(value().c_str());
        } else if (arg == "--quit-at") {
            options.quitAt = std::atoi(value().c_str());
        } else if (arg == "--seconds") {
            options.seconds = std::atoi(value().c_str());
        } else {
            return false;
        }
    }
    return options.port > 0 && !options.log.empty();
}

std::string BoardText() {
    std::string text;
    for (int t = 1; t <= g_territoryCount; ++t) {
        if (t > 1) text += ',';
        text +=
            std::to_string(g_territories[t].owner) + ':' + std::to_string(g_territories[t].armies);
    }
    return text;
}

int TurnsPlayed() {
    int sum = 0;
    for (int p = 1; p <= kMaxPlayers; ++p) sum += g_turnsPlayed[p];
    return sum;
}

// The game's time runs fast so that a game takes seconds, but intervals (a search's and a join's
// time limits) are measured in real time, as they are between real machines.
class SeatClock : public platform::Clock {
  public:
    explicit SeatClock(const platform::Clock& game) : game_(game) {}
    std::int64_t Now() const override { return game_.Now(); }
    std::uint64_t TickMs() const override {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    }

  private:
    const platform::Clock& game_;
};

// What this machine's board shows of each territory, as its presenter drew it from the events
// published: a board that the game changed but nobody redrew shows the old armies.
class ShownBoard : public events::Observer {
  public:
    ShownBoard() { events::Attach(*this); }
    ~ShownBoard() override { events::Detach(*this); }
    ShownBoard(const ShownBoard&) = delete;
    ShownBoard& operator=(const ShownBoard&) = delete;

    void OnGameEvent(const QueueRecord& event, events::Origin) override {
        const auto one = [&](std::int32_t t) {
            if (t >= 1 && t <= kMaxTerritories) shown_[t] = g_displayedTerritories[t];
        };
        switch (event.type) {
            case event_type::kTerritory:
                if (event.a >= 1 && event.a <= kMaxTerritories)
                    shown_[event.a] = {event.c, event.b};
                break;
            case event_type::kBattleResult:
            case event_type::kTerritoryMarked:
                one(event.a);
                break;
            case event_type::kBoard:
                for (int t = 1; t <= kMaxTerritories; ++t) one(t);
                break;
            case event_type::kRevealBoard:
                for (int t = 1; t <= kMaxTerritories; ++t) shown_[t] = g_territories[t];
                break;
            case event_type::kPlayerRepaint:
            case event_type::kPlacementStep:
                for (int t = 1; t <= kMaxTerritories; ++t)
                    if (g_territories[t].owner == event.a && g_territories[t].armies > 1)
                        shown_[t] = g_territories[t];
                break;
            default:
                break;
        }
    }

    // The territories shown otherwise than the board holds them.
    int Stale() const {
        int stale = 0;
        for (int t = 1; t <= g_territoryCount; ++t)
            if (shown_[t].owner != g_displayedTerritories[t].owner ||
                shown_[t].armies != g_displayedTerritories[t].armies)
                ++stale;
        return stale;
    }

  private:
    std::array<TerritoryState, kMaxTerritories + 1> shown_{};
};

class Seat {
  public:
    Seat(const Options& options, const std::string& home)
        : options_(options),
          routed_(sockets_),
          test_({{"HOME", home}}, home),
          clock_(test_.clock),
          platform_{test_.window, test_.dialogs,     test_.sound, test_.files, test_.shell,
                    clock_,       test_.random,      routed_,     transfer_,   test_.fileDialogs,
                    test_.glyphs, test_.imageDecoder},
          log_(options.log) {
        ResetProcessState();
        view_ = std::make_unique<CChildView>(platform_);
        // As New Game does: the start-up demo ends and no earlier game is left.
        g_isDemoRunning = false;
        view_->ClearGameState();
        test_.random.Seed(options.seed);
        // The deal draws from the clock's time: the seed moves the start so that it picks the game.
        test_.clock.Set(test_.clock.Now() + 1000 * static_cast<std::int64_t>(options.seed));
        g_isSoundOff = true;
        g_isFastSpeed = true;
        g_networkPort = options.port;
        g_playerNames[1] = options.name;
        g_humanPlayerCount = 1;
    }

    int Run() {
        if (!options_.internet.empty()) {
            if (!StartInternetGame()) return Fail("internet set-up: " + g_statusText);
        } else if (!options_.openPath.empty()) {
            // Open, the file chosen, and Yes to going on with it.
            test_.fileDialogs.ScriptOpen(options_.openPath);
            test_.window.ScriptAnswer(platform::MessageAnswer::Yes);
            view_->OnOpen();
            if (!g_isHostWaiting) return Fail("cannot resume: " + g_statusText);
            log_ << "listening" << std::endl;
        } else if (options_.host) {
            g_gameKind = game_kind::kNetworkHost;
            g_playerCount = 1;
            rules::ApplyGameOptions({.oneForOne = !options_.dice,
                                     .strongholds = options_.strongholds,
                                     .troopExperience = options_.experience});
            g_missionKind = options_.mission;
            g_missionProgress = 1;
            g_hasNeutralArmy = options_.neutral;
            if (!options_.map.empty() && !SelectMap(options_.map)) return Fail("no such map");
            if (!net::HostNetworkGame(view_->Net())) return Fail("cannot listen");
            log_ << "listening" << std::endl;
        } else if (options_.search) {
            StartLanSearch();
        } else {
            g_gameKind = game_kind::kNetworkJoined;
            if (!net::JoinNetworkGame(view_->Net(), options_.address))
                return Fail("cannot connect");
        }
        const Clock::time_point end = Clock::now() + std::chrono::seconds(options_.seconds);
        Clock::time_point lastTick = Clock::now();
        Clock::time_point gameOverAt{};
        Clock::time_point stopAt{};
        while (Clock::now() < end) {
            sockets_.Pump(g_ackPendingCode != 0 ? 20 : 2);
            if (test_.window.hasQuit) {
                // A machine that ends after the turns asked for ends the game for the others.
                if (stopAt != Clock::time_point{}) return Finish();
                return Fail("the program ended: " + g_statusText);
            }
            LogJoins();
            LogStartOnce();
            LogNotices();
            LogPositionsOnce();
            // The board as received, before this seat plays on it.
            Snapshot();
            StartWhenJoined();
            PlayOwnPart();
            SendChatOnce();
            Snapshot();
            if (!LogSearch()) return Fail("no host found");
            if (g_statusText != lastStatus_) {
                lastStatus_ = g_statusText;
                log_ << "status " << lastStatus_ << std::endl;
                // A join that failed leaves the player with nothing to wait for.
                if (!options_.host && !Started() && lastStatus_.rfind("ERROR", 0) == 0) {
                    // Whether the player has his menus back.
                    log_ << "menus " << (g_canNewGame ? "new" : "-") << " "
                         << (g_canOpen ? "open" : "-") << std::endl;
                    return Fail("cannot join");
                }
            }
            // While an acknowledgement is awaited the clock goes slowly, so that the watchdog
            // gives the other machine time; otherwise it plays the queues fast.
            const auto period = std::chrono::milliseconds(g_ackPendingCode != 0 ? 200 : 2);
            if (Clock::now() - lastTick >= period) {
                lastTick = Clock::now();
                test_.clock.Advance(100);
                // The manual clock counts whole seconds apart: once the game runs, ten ticks
                // make one, so that the time played grows. (Not before: the deal is drawn from
                // the time of the start, which the seed sets.)
                if (Started() && ++ticks_ % 10 == 0) test_.clock.Set(test_.clock.Now() + 1);
                view_->RunClockTick();
            }
            if (saved_ || quit_) return Finish();
            if (options_.turns > 0 && TurnsPlayed() >= options_.turns) {
                // A short while for the other machines to get as far.
                if (stopAt == Clock::time_point{}) stopAt = Clock::now();
                if (Clock::now() - stopAt > std::chrono::milliseconds(1500)) return Finish();
            }
            if (g_isGameOver) {
                if (gameOverAt == Clock::time_point{}) gameOverAt = Clock::now();
                // A short while for the last messages and chat lines to arrive everywhere.
                if (Clock::now() - gameOverAt > std::chrono::milliseconds(1500)) return Finish();
            }
        }
        return Fail("no end in time");
    }

  private:
    // A built-in map chosen as the Map menu does.
    static bool SelectMap(const std::string& name) {
        for (const BuiltinMap& map : BuiltinMaps()) {
            if (map.flag == nullptr || map.name != name) continue;
            ClearMapFlags();
            *map.flag = true;
            maps::SetupSelectedMap();
            return true;
        }
        return false;
    }

    // New Game's own dialogs, answered as a player would: the host lists its game under its
    // public address; the joining seat picks that line in the Games window.
    bool StartInternetGame() {
        using headless::ScriptStep;
        auto choose = [&](int dialog, int id) {
            test_.dialogs.Script(dialog, {ScriptStep::Click(id), ScriptStep::Click(kIdOk)});
        };
        choose(CSpelersDlg::kIdd, 1003);
        choose(CMultiplayerDlg::kIdd, 1002);
        choose(CStartjoinDlg::kIdd, options_.host ? 1000 : 1001);
        test_.dialogs.Script(CNaamDlg::kIdd, {ScriptStep::Edit(CNaamDlg::kIdName, options_.name),
                                              ScriptStep::Click(kIdOk)});
        if (options_.host) {
            g_settingsString216 = options_.internet;
            g_settingsString236 = options_.name + "'s game";
            g_isSavingHostAddress = true;
            shell::SaveSettings(view_->Platform());
            g_isSavingHostAddress = false;
            test_.dialogs.Script(COpties1Dlg::kIdd, {ScriptStep::Click(kIdOk)});
            choose(CAskftpDlg::kIdd, 1000);
            view_->OnNewGame();
            log_ << "listed " << g_publishedGameSlot << std::endl;
            return g_isHostWaiting && g_publishedGameSlot != 99;
        }
        routed_.AddRoute(options_.internet, "127.0.0.1");
        // Where the host's line stands in the list the Games window will show.
        std::string status;
        view_->FetchInternetGameList(status);
        int line = -1;
        for (std::size_t i = 0; i < g_gameListLines.size(); ++i)
            if (game_list::HostField(g_gameListLines[i]) == options_.internet)
                line = static_cast<int>(i);
        if (line < 0) return false;
        choose(CJoinftpDlg::kIdd, 1000);
        test_.dialogs.Script(CIplistDlg::kIdd, {ScriptStep::Select(CIplistDlg::kIdList, line),
                                                ScriptStep::Click(kIdOk)});
        view_->OnNewGame();
        log_ << "joined " << g_settingsString196 << std::endl;
        return g_networkSeat == 2;
    }

    // New Game as a player answers it: Multiplayer, LAN, join, a name and no host name.
    void StartLanSearch() {
        using headless::ScriptStep;
        for (const auto& [from, to] : options_.routes) routed_.AddRoute(from, to);
        routed_.SetNeighbours(options_.neighbours);
        auto choose = [&](int dialog, int id) {
            test_.dialogs.Script(dialog, {ScriptStep::Click(id), ScriptStep::Click(kIdOk)});
        };
        choose(CSpelersDlg::kIdd, 1003);
        choose(CMultiplayerDlg::kIdd, 1001);
        choose(CStartjoinDlg::kIdd, 1001);
        test_.dialogs.Script(CNaamDlg::kIdd, {ScriptStep::Edit(CNaamDlg::kIdName, options_.name),
                                              ScriptStep::Click(kIdOk)});
        test_.dialogs.Script(CHostnaamDlg::kIdd, {ScriptStep::Edit(CHostnaamDlg::kIdHost, ""),
                                                  ScriptStep::Click(kIdOk)});
        searchFrom_ = Clock::now();
        view_->OnNewGame();
        statusesLogged_ = test_.window.statusTextsSet.size();
        log_ << "searching" << std::endl;
    }

    // The first status after the search, and how long it took, the moment it ended; false when
    // it found no host.
    bool LogSearch() {
        if (!options_.search || searchLogged_) return true;
        const std::vector<std::string>& statuses = test_.window.statusTextsSet;
        for (; statusesLogged_ < statuses.size(); ++statusesLogged_) {
            const std::string& status = statuses[statusesLogged_];
            if (status == "Searching for available games... ") continue;
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - searchFrom_);
            log_ << "searched " << ms.count() << " " << g_settingsString176 << std::endl;
            log_ << "status " << status << std::endl;
            searchLogged_ = true;
            return g_networkSeat == 2;
        }
        return true;
    }

    int Fail(const std::string& why) {
        // The last words before the end, which the loop had no turn to log.
        if (g_statusText != lastStatus_) log_ << "status " << g_statusText << "\n";
        for (const auto& box : test_.window.messageBoxes) log_ << "box " << box.text << "\n";
        log_ << "fail " << why << "\n";
        log_.flush();
        return 1;
    }

    int Finish() {
        // Whether the player is offered the next game from here.
        log_ << "menus " << (g_canNewGame ? "new" : "-") << " " << (g_canOpen ? "open" : "-")
             << "\n";
        const CChatterDlg& chat = view_->Net().Windows().chat;
        for (int i = 0; i < chat.ItemCount(CChatterDlg::kIdLines); ++i)
            log_ << "chat " << chat.ItemText(CChatterDlg::kIdLines, i) << "\n";
        for (const auto& box : test_.window.messageBoxes) log_ << "box " << box.text << "\n";
        log_ << "end " << g_currentPlayer << " " << BoardText() << "\n";
        log_.flush();
        return 0;
    }

    bool Started() const {
        return options_.host ? !g_isHostWaiting && g_lastNetworkSeat > 0 : g_hasNetworkGameStarted;
    }

    // The host tells how many machines have joined, so that a test starts the next one in turn.
    void LogJoins() {
        if (!options_.host || g_joinedSeatCount == joinsLogged_) return;
        joinsLogged_ = g_joinedSeatCount;
        log_ << "joins " << g_joinedSeatCount - 1 << std::endl;
    }

    void StartWhenJoined() {
        if (!options_.host || !g_isHostWaiting || g_joinedSeatCount - 1 < options_.joins) return;
        test_.dialogs.Script(
            CPlayers810Dlg::kIdd,
            {headless::ScriptStep::Click(CChoiceDlg::kIdFirstChoice + options_.computers),
             headless::ScriptStep::Click(kIdOk)});
        view_->OnKeyDown(113);
    }

    // A listed host's game begins when the clock has played the start that closes its entry.
    static bool IsHostedStartWaiting() {
        for (std::int32_t i = g_messageReadIndex + 1; i <= g_messageCount; ++i)
            if (g_messageQueue[static_cast<std::size_t>(i)].type == message_type::kHostedGameStart)
                return true;
        return false;
    }

    // This seat's placement or turn, once nothing of an earlier play waits on the clock.
    bool IsOwnPartDue() const {
        if (!Started() || g_isGameOver || g_currentPlayer != g_networkSeat) return false;
        if (g_eventReadIndex < g_eventCount || IsHostedStartWaiting()) return false;
        if (options_.host) return g_ackPendingCode == 0;
        return g_isOwnTurnOpen && g_ackPendingCode == 0;
    }

    // The territories of each human seat by name, and the time played: at the start of a game
    // (a joined seat tells its own only) and when the host saves.
    void LogPositions(const std::string& kind) {
        for (int p = 1; p <= kMaxPlayers; ++p) {
            if (!options_.host && p != g_networkSeat) continue;
            if (options_.host && p > g_playerCount) break;
            std::string owned;
            for (int t = 1; t <= g_territoryCount; ++t)
                if (g_territories[t].owner == p) owned += std::to_string(t) + ',';
            log_ << kind << " " << g_playerNames[p] << " " << owned << "\n";
        }
        if (options_.host) log_ << kind << "-playing " << g_playingSeconds << "\n";
        log_.flush();
    }

    // The moment the game began here, so that a test can act on a machine in the placement.
    void LogStartOnce() {
        if (startedAt_ != Clock::time_point{} || !Started()) return;
        startedAt_ = Clock::now();
        log_ << "started" << std::endl;
    }

    // What this machine's players panel and cards line show when it is told that a seat is
    // passed over: every machine should show the same.
    void LogNotices() {
        const CChatterDlg& chat = view_->Net().Windows().chat;
        const int lines = chat.ItemCount(CChatterDlg::kIdLines);
        for (; chatSeen_ < lines; ++chatSeen_) {
            // New lines come in at the top.
            const std::string line = chat.ItemText(CChatterDlg::kIdLines, lines - 1 - chatSeen_);
            const std::string passedOver = " is passed over.";
            if (line.size() < passedOver.size() ||
                line.compare(line.size() - passedOver.size(), passedOver.size(), passedOver) != 0)
                continue;
            std::string panel;
            for (int p = 1; p <= g_playerCount && p <= kMaxPlayers; ++p)
                panel += g_playerNames[p] + ":" +
                         std::to_string(g_players[p][player_field::kTerritories]) + " ";
            std::string cards;
            view_->FormatCardsLine(cards);
            log_ << "notice " << panel << "| " << cards.substr(cards.find(" - ")) << std::endl;
        }
    }

    void LogPositionsOnce() {
        if (positionsLogged_ || !Started() || g_isInitialPlacement || g_isStrongholdChoice) return;
        positionsLogged_ = true;
        LogPositions("position");
    }

    void PlayOwnPart() {
        if (!IsOwnPartDue()) return;
        if (options_.saveAt > 0 && !g_isInitialPlacement && TurnsPlayed() >= options_.saveAt) {
            if (!g_canSaveAs) return;
            test_.fileDialogs.ScriptOpen(options_.savePath);
            view_->OnSaveAs();
            LogPositions("saved");
            saved_ = true;
            return;
        }
        if (options_.quitAt > 0 && TurnsPlayed() >= options_.quitAt && !g_isInitialPlacement) {
            // Exit, and Yes to the question; the program then ends, its view telling the others.
            test_.window.ScriptAnswer(platform::MessageAnswer::Yes);
            quit_ = ConfirmQuit(test_.window);
            log_ << "quitting " << g_exitReason << std::endl;
            return;
        }
        if (g_isInitialPlacement || g_isStrongholdChoice) {
            if (options_.host &&
                Clock::now() - startedAt_ < std::chrono::milliseconds(options_.holdPlacementMs))
                return;
            const std::pair<std::int32_t, int> placement{g_roundCounter, Refusals()};
            if (placed_ == placement) return;
            placed_ = placement;
            // The computer's placement chooses the stronghold first when strongholds are on.
            ai::ComputerPlaceArmies();
            g_isStrongholdChoice = false;
            g_isInitialPlacement = true;
            // A player's clicks draw every army as it is placed.
            events::RedrawBoard();
            board_input::FinishInitialPlacement(*view_);
            return;
        }
        const std::pair<int, int> turn{TurnsPlayed(), Refusals()};
        if (g_isHumanTurnStarted && played_ == turn) return;
        played_ = turn;
        if (options_.stallTurn > 0 && ownTurns_ + 1 >= options_.stallTurn && !stallOver_) {
            if (stallFrom_ == Clock::time_point{}) {
                stallFrom_ = Clock::now();
                log_ << "stalling" << std::endl;
            }
            // Looked at again until the stall is over, whatever the clock did with the turn.
            played_ = {-1, -1};
            if (options_.stallSeconds == 0 ||
                Clock::now() - stallFrom_ < std::chrono::seconds(options_.stallSeconds))
                return;
            stallOver_ = true;
        }
        ++ownTurns_;
        g_isHumanTurnStarted = true;
        ai::PlayComputerTurn(view_->Platform());
        if (!g_isGameOver) net::NextPlayer(view_->Net());
    }

    // The boards of this seat the host has refused: each hands the seat its part again.
    int Refusals() const {
        int refused = 0;
        for (const std::string& status : test_.window.statusTextsSet)
            refused += status.rfind("The host refused your", 0) == 0 ? 1 : 0;
        return refused;
    }

    void SendChatOnce() {
        if (options_.chat.empty() || chatSent_ || !Started()) return;
        chatSent_ = true;
        CChatterDlg& chat = view_->Net().Windows().chat;
        chat.line = options_.chat;
        g_isChatLinePending = true;
    }

    // The board at the first moment of every (turns played, current player).
    void Snapshot() {
        if (!Started() || g_isGameOver) return;
        const std::pair<int, int> key{TurnsPlayed(), g_currentPlayer};
        if (!seen_.insert(key).second) return;
        log_ << "snap " << key.first << " " << key.second << " " << BoardText() << "\n";
        // When the host hands the turn to a joined seat, its own board shows the game as it is.
        if (options_.host && key.second >= 2 && key.second <= g_lastNetworkSeat &&
            g_eventReadIndex >= g_eventCount && shown_.Stale() > 0)
            log_ << "stale " << key.first << " " << key.second << " " << shown_.Stale() << "\n";
    }

    Options options_;
    posix::PosixSocketFactory sockets_;
    seat_test::RoutedSocketFactory routed_;
    curl::CurlTransfer transfer_{game_list::kTimeouts};
    headless::TestPlatform test_;
    SeatClock clock_;
    platform::Platform platform_;
    std::unique_ptr<CChildView> view_;
    ShownBoard shown_;
    std::ofstream log_;
    std::set<std::pair<int, int>> seen_;
    std::pair<std::int32_t, int> placed_{-1, 0};
    std::pair<int, int> played_{-1, 0};
    int ownTurns_ = 0;
    bool positionsLogged_ = false;
    bool saved_ = false;
    bool quit_ = false;
    Clock::time_point startedAt_{};
    Clock::time_point stallFrom_{};
    bool stallOver_ = false;
    int chatSeen_ = 0;
    long ticks_ = 0;
    std::int32_t joinsLogged_ = 0;
    bool chatSent_ = false;
    std::string lastStatus_;
    Clock::time_point searchFrom_{};
    std::size_t statusesLogged_ = 0;
    bool searchLogged_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // What this machine's own lookup finds of its neighbourhood.
    if (argc == 2 && std::string(argv[1]) == "--neighbours") {
        for (const std::string& name : posix::PosixSocketFactory().Neighbours())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: marovek_seat (--host PORT [--joins N] [--computers N] | --join PORT "
            "[--address HOST] | --open PORT PATH) --log FILE [--name NAME] [--chat LINE] "
            "[--seed N] [--internet ADDRESS] [--turns N] [--dice] [--experience] [--strongholds] "
            "[--mission KIND] [--neutral] [--map NAME] "
            "[--search NAME,...|- [--route NAME=ADDRESS[:PORT]]] [--stall-turn N "
            "[--stall-seconds S]] [--save-at N PATH] [--hold-placement-ms MS] [--quit-at N]\n"
            "       marovek_seat --neighbours\n");
        return 2;
    }
    std::string home = (std::filesystem::temp_directory_path() / "marovek-seat-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) return 2;
    int result = 0;
    {
        Seat seat(options, home);
        result = seat.Run();
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
