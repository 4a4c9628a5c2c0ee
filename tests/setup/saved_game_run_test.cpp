// Seeded games set up through New Game's own dialogs with every choice it offers, played by the
// computer player in every seat, saved at random turns and opened again: Open refuses none of
// the files the game wrote. MAROVEK_SAVED_GAME_RUN=<games> (and MAROVEK_SAVED_GAME_RUN_SEED=<first
// seed>) runs more of them than the few the test suite plays.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/deal.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "net/network.h"
#include "newgame_fixture.h"
#include "setup/personalities.h"
#include "setup/saved_game.h"
#include "view/process_state.h"

namespace newgame_test {
namespace {

using platform::MessageAnswer;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

class SavedGameRun : public NewGameFixture {
  protected:
    void SetUp() override {
        NewGameFixture::SetUp();
        saves_ = home_ + "/saves";
        std::filesystem::create_directories(saves_);
    }

    // The program quits and starts again in the same home.
    void Restart() {
        view_.reset();
        ResetProcessState();
        Make({});
    }

    int Draw(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool Coin() { return Draw(2) == 0; }

    // The most players the chosen map takes: ten, or with strongholds one a continent.
    static int MostPlayers(const BuiltinMap& map, bool strongholds) {
        return strongholds ? std::min(map.continents, kMaxPlayers) : kMaxPlayers;
    }

    // Scripts New Game with choices drawn from the seed and runs it; the map it starts on, or
    // nullptr when the choices started no game.
    const BuiltinMap* SetUpByNewGame() {
        const bool hotseat = Draw(3) == 0;
        Choose(CSpelersDlg::kIdd, hotseat ? 1003 : 1000);
        const BuiltinMap* map = nullptr;
        if (hotseat) {
            Choose(CMultiplayerDlg::kIdd, 1000);
        } else if (Coin()) {
            Choose(CGametypeDlg::kIdd, 1001);
            const int campaign = Draw(5);  // the built-in ones
            Choose(CCampaignsDlg::kIdd, 1000 + campaign);
            map = CampaignMaps(campaign + 1).front();
        } else {
            Choose(CGametypeDlg::kIdd, 1000);
        }
        if (map == nullptr) {
            const std::vector<const BuiltinMap*> maps = MapMenuOrder();
            const int index = Draw(static_cast<int>(maps.size()));
            map = maps[static_cast<std::size_t>(index)];
            Choose(CMapDlg::kIdd, 1000 + index + (1000 + index >= CMapDlg::kIdLoadMap ? 1 : 0));
        }
        const bool strongholds = Draw(3) == 0;
        std::vector<ScriptStep> options = {
            ScriptStep::Click(Coin() ? COptiesDlg::kIdRule : COptiesDlg::kIdRule + 1),
            ScriptStep::Click(Draw(4) == 0 ? COptiesDlg::kIdLevel : COptiesDlg::kIdLevelNormal)};
        if (!strongholds && !hotseat) {
            const int missions[] = {COptiesDlg::kIdMission, COptiesDlg::kIdContinents,
                                    COptiesDlg::kIdHoldContinents};
            options.push_back(ScriptStep::Click(missions[Draw(3)]));
        }
        if (strongholds) options.push_back(ScriptStep::Click(COptiesDlg::kIdStrongholds));
        if (Draw(4) == 0) options.push_back(ScriptStep::Click(COptiesDlg::kIdHidden));
        if (Coin()) options.push_back(ScriptStep::Click(COptiesDlg::kIdTroopExperience));
        options.push_back(ScriptStep::Click(kIdOk));
        Script(COptiesDlg::kIdd, options);

        const int most = MostPlayers(*map, strongholds);
        if (hotseat) {
            const int humans = 2 + Draw(std::min(3, most - 1));
            for (int h = 1; h <= humans; ++h)
                Script(CHotseatnmDlg::kIdd,
                       {ScriptStep::Edit(CHotseatnmDlg::kIdName, "Seat" + std::to_string(h)),
                        ScriptStep::Click(h < humans ? CHotseatnmDlg::kIdAddMore : kIdOk)});
            if (humans < most) {
                const int ids[] = {1000, 1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010};
                Choose(CPlayers810Dlg::kIdd, ids[Draw(most - humans + 1)]);
            }
        } else {
            // Two to nine computer players within the map's room, or one and the neutral army.
            const int computers = Draw(4) == 0 ? 0 : 2 + Draw(std::max(1, most - 2));
            const int ids[] = {1000, 1001, 1002, 1003, 1004, 1005, 1007, 1008};
            Choose(CPlayers234Dlg::kIdd, computers == 0 ? 1009 : ids[std::min(computers, 9) - 2]);
            Name("Alice");
        }
        std::vector<ScriptStep> personalities;
        if (Draw(3) == 0)
            personalities.push_back(ScriptStep::Click(CPersonalitiesDlg::kIdRandomMix));
        personalities.push_back(ScriptStep::Click(kIdOk));
        Script(CPersonalitiesDlg::kIdd, personalities);
        View().OnNewGame();
        return g_roundCounter >= 1 ? map : nullptr;
    }

    // The game as New Game set it up, dealt again and played by the computer player in every
    // seat from the first placement on.
    void HandEverySeatToTheComputers() {
        EmptyQueues();
        g_isStrongholdChoice = g_isInitialPlacement = false;
        g_humanPlayerCount = 0;
        g_isFastSpeed = g_isFastestSpeed = true;
        rules::DealTerritories(View().Platform());
        ASSERT_TRUE(g_areTerritoriesDealt);
        QueueComputerGameStart(g_playerCount);
        net::NextPlayer(View().Net());
    }

    // The clock's next play is a computer turn.
    static bool IsTurnDue() {
        if (g_eventReadIndex < g_eventCount || g_isGameOver) return false;
        return g_messageReadIndex + 1 <= g_messageCount &&
               g_messageQueue[static_cast<std::size_t>(g_messageReadIndex + 1)].type ==
                   message_type::kComputerTurns;
    }

    // Plays up to `turns` turns, saving the game as its seats were set up at a few of them drawn
    // at random; the files saved.
    std::vector<std::string> PlayAndSave(int game, int humans, int turns) {
        std::vector<std::string> saved;
        int turn = 0;
        for (int tick = 0; tick < turns * 80 && turn < turns && !g_hasFinishedGame && !g_isGameOver;
             ++tick) {
            if (IsTurnDue()) {
                ++turn;
                if (Draw(25) == 0) {
                    g_humanPlayerCount = humans;
                    const std::string path = saves_ + "/game" + std::to_string(game) + "-turn" +
                                             std::to_string(turn) + ".Mrvek";
                    platform_->fileDialogs.ScriptOpen(path);
                    View().OnSaveAs();
                    g_humanPlayerCount = 0;
                    if (std::filesystem::exists(path)) saved.push_back(path);
                }
            }
            View().RunClockTick();
        }
        return saved;
    }

    // What New Game set up, to tell with MAROVEK_SAVED_GAME_RUN_VERBOSE.
    static std::string Described(const BuiltinMap& map) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "%s, kind %d, %d of %d players human, neutral %d, campaign %d, rule %c, "
                      "hidden %d, strongholds %d, experience %d, normal %d, mission %d",
                      std::string(map.choiceText).c_str(), g_gameKind, g_humanPlayerCount,
                      g_playerCount, g_hasNeutralArmy ? 1 : 0, g_campaignNumber, g_isOneForOneRule,
                      g_areTerritoriesHidden ? 1 : 0, g_areStrongholdsOn ? 1 : 0,
                      g_isTroopExperienceOn ? 1 : 0, g_isNormalLevel ? 1 : 0, g_missionKind);
        return text;
    }
    static void Tell(const std::string& line) {
        if (std::getenv("MAROVEK_SAVED_GAME_RUN_VERBOSE") != nullptr)
            std::printf("%s\n", line.c_str());
    }

    std::string saves_;
    std::mt19937 random_;
};

TEST_F(SavedGameRun, EveryGameTheGameSavesOpensAgain) {
    const int games = FromEnvironment("MAROVEK_SAVED_GAME_RUN", 8);
    const int firstSeed = FromEnvironment("MAROVEK_SAVED_GAME_RUN_SEED", 1);
    int started = 0;
    int savedAgain = 0;
    std::vector<std::string> files;
    for (int game = 0; game < games; ++game) {
        const int seed = firstSeed + game;
        random_.seed(static_cast<unsigned>(seed));
        Restart();
        platform_->clock.Set(1'700'000'000 + seed);
        const BuiltinMap* map = SetUpByNewGame();
        if (map == nullptr) {
            Tell("seed " + std::to_string(seed) + ": New Game started no game");
            continue;
        }
        ++started;
        const int humans = g_humanPlayerCount;
        Tell("seed " + std::to_string(seed) + ": " + Described(*map));
        HandEverySeatToTheComputers();
        for (const std::string& path : PlayAndSave(seed, humans, 40 + Draw(160))) {
            // The saved game opened by the program started again.
            Restart();
            platform_->fileDialogs.ScriptOpen(path);
            platform_->window.ScriptAnswer(MessageAnswer::Yes);
            View().OnOpen();
            ASSERT_FALSE(platform_->window.messageBoxes.empty());
            EXPECT_EQ(platform_->window.messageBoxes.back().text, saved_game::kContinueQuestion)
                << "seed " << seed << ", " << map->choiceText << ", " << path;
            EXPECT_TRUE(g_hasOpenedFileName) << path;
            files.push_back(path);
            // Played on as far as the next human's turn and saved again there: Open takes that
            // too (a game that has ended cannot be saved).
            for (int tick = 0; tick < 300 && !g_isGameOver; ++tick) View().RunClockTick();
            if (g_isGameOver || g_hasFinishedGame || !g_canSave) continue;
            View().PackSaveRecord();
            EXPECT_EQ(saved_game::Check(saved_game::Unpack(g_savedGame)), std::nullopt) << path;
            ++savedAgain;
        }
    }
    std::printf("%d of %d games started, %zu saved games opened, %d played on and saved again\n",
                started, games, files.size(), savedAgain);
    EXPECT_GE(started, games * 3 / 4);
    EXPECT_GE(files.size(), static_cast<std::size_t>(games));
}

}  // namespace
}  // namespace newgame_test
