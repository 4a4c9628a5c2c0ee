// The New Game chain driven by the scripted dialog host: every kind of game, the restarts and the
// start of play.
#include <fstream>
#include <iterator>

#include <algorithm>
#include "core/commands/command_ids.h"
#include "core/model/board_picture.h"
#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/deal.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "net/network_windows.h"
#include "newgame_fixture.h"
#include "platform/raster/bmp.h"
#include "render/board_rules.h"
#include "setup/high_score_code.h"
#include "setup/new_game.h"
#include "setup/new_game_rules.h"
#include "setup/personalities.h"
#include "setup/stats_dlg.h"
#include "shell/settings.h"

namespace newgame_test {
namespace {

// Reads the whole settings file as raw bytes. A file that cannot be opened gives an empty vector,
// so every SlotText on it returns "".
std::vector<std::uint8_t> SettingsFile() {
    std::ifstream in(g_settingsFilePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a name stored at `offset`, stopping at the first zero byte, after 19 bytes or at the end
// of the data, whichever comes first. A 19-byte cap fits a 20-byte slot with room for its
// terminator, which matches the hotseat names sitting 20 bytes apart below. An offset past the end
// gives "".
std::string SlotText(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::string text;
    for (std::size_t i = offset; i < offset + 19 && i < bytes.size() && bytes[i] != 0; ++i)
        text.push_back(static_cast<char>(bytes[i]));
    return text;
}

// Every test queues its dialog answers with Choose, Ok, Cancel, Name or Script before
// View().OnNewGame() runs the chain. Each queued answer is used by one showing of its dialog, so a
// test that queues too many or too few fails the PendingScripts or ShownIds checks.
class NewGameChain : public NewGameFixture {
  protected:
    // Main menu "Single player Game", a single map, OK to the options, players and personalities.
    void ScriptSinglePlayer(int mapId, const std::string& name) {
        // Button 1000 on the main menu starts a single player game, and 1000 on the game type
        // dialog picks a single map rather than a campaign (1001).
        Choose(CSpelersDlg::kIdd, 1000);
        Choose(CGametypeDlg::kIdd, 1000);
        Choose(CMapDlg::kIdd, mapId);
        Ok(COptiesDlg::kIdd);
        Ok(CPlayers234Dlg::kIdd);
        Ok(CPersonalitiesDlg::kIdd);
        Name(name);
    }
};

// Traces the whole single player chain through to the first placement prompt.
TEST_F(NewGameChain, SinglePlayerOnWorldStartsPlay) {
    ScriptSinglePlayer(1000, "Alice");
    View().OnNewGame();

    // The ids follow the scripted answers in order: main menu, game type, map, options, players,
    // personalities and the name dialog (165).
    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 323, 183, 164, 181, 254, 165}));
    EXPECT_EQ(Dialogs().PendingScripts(), 0u);
    EXPECT_EQ(g_gameKind, 1);
    EXPECT_TRUE(g_isMapWorld);
    // World's preset gives one human and three computer players, numbered 1 to 4.
    EXPECT_EQ(g_playerCount, 4);  // World's preset: three computer players
    EXPECT_EQ(g_humanPlayerCount, 1);
    EXPECT_EQ(g_playerNames[1], "Alice");
    EXPECT_EQ(g_playerNames[4], "pc IV");
    EXPECT_TRUE(g_areTerritoriesDealt);
    EXPECT_GE(g_roundCounter, 1);
    EXPECT_TRUE(g_isInitialPlacement);
    EXPECT_FALSE(g_canNewGame);
    EXPECT_TRUE(g_newGameEnablePending);
    EXPECT_FALSE(g_repaintOnFocus);
    // rfind(x, 0) == 0 is a "starts with" test. The saved game is named after the map and ends in
    // the game's own extension.
    EXPECT_EQ(g_savedGamePath.rfind("World", 0), 0u) << g_savedGamePath;
    EXPECT_EQ(g_savedGamePath.substr(g_savedGamePath.size() - 6), ".Mrvek");
    // The human's name is also written into the settings file, not only kept in memory.
    EXPECT_EQ(SlotText(SettingsFile(), kPlayerNameOffset), "Alice");
    // The computer players before the human place first; the human's prompt ends the queue.
    ASSERT_FALSE(QueuedMessageTexts().empty());
    // The last queued message is the human's placement prompt, so every computer player ahead of
    // the human has already placed.
    EXPECT_EQ(QueuedMessageTexts().back().rfind("Select a territory for initial army placement, "
                                                "available: ",
                                                0),
              0u);
    EXPECT_EQ(g_currentPlayer, 1);
    // World has 42 territories, so no reinforcement notice is raised.
    EXPECT_TRUE(MessageBoxTexts().empty());  // 42 territories: no reinforcement notice
}

// Cancel on the game type or the options dialog goes back to the main menu rather than one step
// back. Only Cancel on the main menu ends the command.
TEST_F(NewGameChain, EveryCancelReturnsToTheMainMenuWhoseCancelEndsTheCommand) {
    Choose(CSpelersDlg::kIdd, 1000);
    Cancel(CGametypeDlg::kIdd);
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Cancel(COptiesDlg::kIdd);
    Cancel(CSpelersDlg::kIdd);
    View().OnNewGame();

    // Main menu, game type, main menu again, then game type, map, options and the main menu a
    // third time.
    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 323, 163, 323, 183, 164, 163}));
    // Nothing was dealt, so Open stays enabled and the round counter stays at zero.
    EXPECT_TRUE(g_canOpen);
    EXPECT_EQ(g_roundCounter, 0);
    EXPECT_FALSE(g_areTerritoriesDealt);
    EXPECT_FALSE(g_repaintOnFocus);
}

// 1003 on the main menu opens Multiplayer, 1001 picks LAN, and 1000 on the start-or-join dialog
// makes this machine the host.
TEST_F(NewGameChain, LanHostListensOnTheGamePortAndWaits) {
    Choose(CSpelersDlg::kIdd, 1003);
    Choose(CMultiplayerDlg::kIdd, 1001);
    Choose(CStartjoinDlg::kIdd, 1000);
    Ok(COpties1Dlg::kIdd);
    Name("Ann");
    View().OnNewGame();

    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 241, 242, 249, 165}));
    EXPECT_EQ(g_gameKind, 2);
    // The host always takes network seat 1 and counts itself as the one seat joined so far.
    EXPECT_EQ(g_networkSeat, 1);
    EXPECT_TRUE(g_isHostWaiting);
    EXPECT_EQ(g_joinedSeatCount, 1);
    ASSERT_NE(View().Net().SocketAt(0), nullptr);
    EXPECT_EQ(View().Net().SocketAt(0)->LocalPort(), 5466);
    EXPECT_EQ(g_statusText.rfind("Waiting for others to join...   Hostname:  ", 0), 0u);
    // The address too, for the machines that cannot look the name up.
    const std::string address = View().Platform().sockets.LocalAddress();
    ASSERT_FALSE(address.empty());
    // 13 is the length of "   Address:  " (three spaces, "Address:", two spaces). The status line
    // must end with that label followed by the local address.
    EXPECT_EQ(g_statusText.substr(g_statusText.size() - address.size() - 13),
              "   Address:  " + address);
    EXPECT_EQ(g_playerNames[1], "Ann");
}

// A socket listening on 5466 in the loopback factory plays the host, so the join can connect
// without a real network.
TEST_F(NewGameChain, LanJoinConnectsToTheTypedHostAndQueuesTheJoinRequest) {
    headless::SocketEventLog hostLog;
    std::unique_ptr<platform::Socket> host = platform_->sockets.CreateSocket(hostLog);
    ASSERT_TRUE(host->Listen(5466));
    Choose(CSpelersDlg::kIdd, 1003);
    Choose(CMultiplayerDlg::kIdd, 1001);
    Choose(CStartjoinDlg::kIdd, 1001);
    Name("Bob");
    Script(CHostnaamDlg::kIdd, {ScriptStep::Edit(CHostnaamDlg::kIdHost,
                                                 "  " + platform_->sockets.LocalHostName() + " "),
                                ScriptStep::Click(kIdOk)});
    View().OnNewGame();

    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 241, 242, 165, 209}));
    EXPECT_EQ(g_gameKind, 3);
    EXPECT_EQ(g_networkSeat, 2);
    EXPECT_EQ(g_settingsString176, platform_->sockets.LocalHostName());
    EXPECT_EQ(g_statusText, "Waiting for host to start game... ");
    // The join request carries the joining player's name, queued for the host.
    ASSERT_GE(g_messageCount, 3);
    EXPECT_EQ(g_messageQueue[3].type, message_type::kJoinRequest);
    EXPECT_EQ(g_messageQueue[3].text, "Bob");
}

// 1000 on the Multiplayer dialog picks hotseat. AddMore takes the name and shows the name dialog
// again, while OK takes the last name and goes on.
TEST_F(NewGameChain, HotseatOfTwoGetsANeutralArmyAndTheNamesAreKept) {
    Choose(CSpelersDlg::kIdd, 1003);
    Choose(CMultiplayerDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Ok(COptiesDlg::kIdd);
    Script(CHotseatnmDlg::kIdd, {ScriptStep::Edit(CHotseatnmDlg::kIdName, "Ann"),
                                 ScriptStep::Click(CHotseatnmDlg::kIdAddMore)});
    Script(CHotseatnmDlg::kIdd,
           {ScriptStep::Edit(CHotseatnmDlg::kIdName, "Bob"), ScriptStep::Click(kIdOk)});
    // Choosing no computer player leaves only the two humans, and the chain then adds a neutral
    // army.
    Choose(CPlayers810Dlg::kIdd, 1000);  // no computer player
    View().OnNewGame();

    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 241, 183, 164, 211, 211, 182}));
    // Shown()[4] and [5] are the two showings of the hotseat name dialog. Each prompt counts the
    // player in words.
    EXPECT_EQ(Dialogs().Shown()[4].texts.at(CHotseatnmDlg::kIdPrompt), "Player One, your name ?");
    EXPECT_EQ(Dialogs().Shown()[5].texts.at(CHotseatnmDlg::kIdPrompt), "Player Two, your name ?");
    EXPECT_EQ(g_gameKind, 4);
    EXPECT_EQ(g_humanPlayerCount, 2);
    // Three players: Ann, Bob and the neutral army as player 3, which is named like a computer
    // player.
    EXPECT_EQ(g_playerCount, 3);
    EXPECT_TRUE(g_hasNeutralArmy);
    EXPECT_EQ(g_playerNames[1], "Ann");
    EXPECT_EQ(g_playerNames[2], "Bob");
    EXPECT_EQ(g_playerNames[3], "pc III");
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string>{new_game::kNeutralArmyText}));
    const auto settings = SettingsFile();
    // The hotseat names sit in consecutive 20-byte slots of the settings file.
    EXPECT_EQ(SlotText(settings, kHotseatNamesOffset), "Ann");
    EXPECT_EQ(SlotText(settings, kHotseatNamesOffset + 20), "Bob");
    EXPECT_NE(g_currentPlayer, 3);  // the neutral army never starts
}

// A hotseat game needs two names. With only one, the player gets a message box and the main menu
// comes back.
TEST_F(NewGameChain, HotseatWithOneNameGoesBackToTheMainMenu) {
    Choose(CSpelersDlg::kIdd, 1003);
    Choose(CMultiplayerDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Ok(COptiesDlg::kIdd);
    Script(CHotseatnmDlg::kIdd,
           {ScriptStep::Edit(CHotseatnmDlg::kIdName, "Ann"), ScriptStep::Click(kIdOk)});
    Cancel(CSpelersDlg::kIdd);
    View().OnNewGame();
    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 241, 183, 164, 211, 163}));
    // The player is told why.
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{new_game::kHotseatNeedsTwoText});
    EXPECT_TRUE(g_canNewGame);
    EXPECT_EQ(g_roundCounter, 0);
}

TEST_F(NewGameChain, AHighScoreGameHasItsFixedRules) {
    g_isRandomMix = true;
    // 1001 on the main menu is the high score game. Its map comes from CMap1Dlg, and no options,
    // players or personality dialogs are shown.
    Choose(CSpelersDlg::kIdd, 1001);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMap1Dlg::kIdd, 1000);  // World
    Name("Alice");
    View().OnNewGame();

    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 323, 375, 165}));
    EXPECT_TRUE(g_isHighScoreGame);
    EXPECT_EQ(g_playerCount, 10);
    EXPECT_EQ(g_isOneForOneRule, 'j');
    EXPECT_FALSE(g_isTroopExperienceOn || g_areStrongholdsOn || g_areTerritoriesHidden);
    EXPECT_EQ(g_missionKind, 0);
    EXPECT_FALSE(g_isRandomMix);
    // Index 0 is unused and players 1 to 10 follow. mix[2] = 1 and mix[10] = 0 agree with
    // HighScorePersonality(2, false) and HighScorePersonality(10, false) in the next test.
    const std::array<int, 11> mix{0, 0, 1, 1, 2, 2, 4, 4, 5, 5, 0};
    for (int p = 1; p <= kMaxPlayers; ++p) {
        EXPECT_EQ(g_personalities[p], mix[p]) << p;
        EXPECT_EQ(g_unstableMarks[p], 0);
    }
    EXPECT_EQ(g_currentPlayer, 1);
    EXPECT_EQ(g_playerNames[1], "Alice");
}

// For each map, checks whether every computer player is a conqueror and which mission kind
// applies. Player 2 is always personality 1, and player 10 follows the conqueror choice.
TEST(HighScoreRules, ByMapOfASingleMapGame) {
    struct Case {
        bool* flag;
        int campaign;
        bool conquerors;
        int mission;
    };
    const Case cases[] = {
        {&g_isMapEurope, 0, true, 0},       {&g_isMapScandinavia, 0, true, 0},
        {&g_isMapNorthAmerica, 0, true, 0}, {&g_isMapSwamp, 0, true, 0},
        {&g_isMapChina, 0, false, 2},       {&g_isMapGreatBritain, 0, false, 2},
        {&g_isMapWorld, 0, false, 0},       {&g_isMapEurope, 3, false, 0},  // a campaign's map
    };
    for (const Case& c : cases) {
        // Clears every map flag so that only the case's flag is set.
        ClearMapFlags();
        *c.flag = true;
        // A nonzero campaign number changes the outcome. Europe inside campaign 3 gets no
        // conquerors, while Europe on its own does.
        g_campaignNumber = c.campaign;
        const new_game::HighScoreOptions options = new_game::HighScoreOptionsOfMap();
        EXPECT_EQ(options.allConquerors, c.conquerors);
        EXPECT_EQ(options.missionKind, c.mission);
        EXPECT_EQ(new_game::HighScorePersonality(2, options.allConquerors), 1);
        EXPECT_EQ(new_game::HighScorePersonality(10, options.allConquerors), c.conquerors ? 1 : 0);
    }
}

// 1002 on the main menu is the demo. No options or name dialog is shown.
TEST_F(NewGameChain, DemoHasNoHumanAndStartsWithPlayerTwo) {
    Choose(CSpelersDlg::kIdd, 1002);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Ok(CPlayers234Dlg::kIdd);
    Ok(CPersonalitiesDlg::kIdd);
    View().OnNewGame();

    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 323, 183, 181, 254}));
    EXPECT_EQ(g_gameKind, 5);
    // Player 1 of a demo is a blank name of six spaces and owns no territory.
    EXPECT_EQ(g_playerNames[1], "      ");
    EXPECT_EQ(g_players[1][player_field::kTerritories], 0);
    EXPECT_EQ(g_playerCount, 4);  // three computer players beside nobody
    EXPECT_TRUE(g_isFastSpeed);
    EXPECT_FALSE(g_isInitialPlacement);
    // Timer 1 runs every 768 ms, alongside the fast speed flag.
    EXPECT_EQ(Window().timers.at(1), 768);
    // The player may leave the demo for a game of their own (New Game asks first).
    EXPECT_TRUE(g_newGameEnablePending);
}

// 1001 on the game type dialog opens the campaigns, and 1000 there picks the one the test calls
// Worlds.
TEST_F(NewGameChain, ACampaignStartsOnItsFirstMapWithPlayerOne) {
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1001);
    Choose(CCampaignsDlg::kIdd, 1000);  // Worlds
    Ok(COptiesDlg::kIdd);
    Ok(CPlayers234Dlg::kIdd);
    Ok(CPersonalitiesDlg::kIdd);
    Name("Alice");
    View().OnNewGame();

    // Worlds is campaign 1, two maps long, and starts on its first step.
    EXPECT_EQ(g_campaignNumber, 1);
    EXPECT_EQ(g_campaignLength, 2);
    EXPECT_EQ(g_campaignStep, 1);
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_EQ(g_currentPlayer, 1);
    EXPECT_EQ(g_savedGamePath.rfind("CMPGN_Worlds", 0), 0u) << g_savedGamePath;
}

// No open-file answer is scripted, so Load Map loads nothing and World's full tables are used
// instead.
TEST_F(NewGameChain, AMapFileThatDoesNotLoadFallsBackToWholeWorld) {
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, CMapDlg::kIdLoadMap);  // no file dialog: nothing loads
    View().OnNewGame();
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_FALSE(g_isMapCustom);
    EXPECT_EQ(g_territoryCount, 42);
    EXPECT_EQ(g_continentCount, 6);
    EXPECT_NE(g_neighbours[1][1], 0);  // World's tables, not its counts alone
    EXPECT_TRUE(g_canNewGame);
    EXPECT_TRUE(g_canOpen);
}

// A map that cannot be dealt to the count chosen says why and goes back to the main menu; the
// map stays the one chosen, in the tables, the Map menu and on the board alike.
TEST_F(NewGameChain, ARefusedDealLeavesTheMapTheMenuAndTheBoardInStep) {
    // A 4 by 3 bitmap and a text file together make a small custom map of three territories in two
    // continents.
    const std::vector<std::uint8_t> bmp = raster::WriteBmp(raster::Surface(4, 3));
    test_support::WriteBytes(home_ + "/maps/Isles.bmp", bmp);
    const std::string text =
        "[map]\nIsles\n[continents]\n2 North 1 2\n1 South 3\n[territories]\n"
        "1 NOR 100 50 2 3\n2 NEA 150 60 1\n3 SOU 120 200 1\n";
    test_support::WriteBytes(home_ + "/maps/Isles.txt", {text.begin(), text.end()});
    // Hides the creating-maps notice, so the only message box left is the one about the deal.
    g_hideCreatingMapsNotice = true;
    platform_->fileDialogs.ScriptOpen(home_ + "/maps/Isles.txt");
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, CMapDlg::kIdLoadMap);
    Ok(COptiesDlg::kIdd);
    // Three players on three territories. The deal refuses with NoStartArmiesText(3), and the
    // chain returns to the main menu.
    Choose(CPlayers234Dlg::kIdd, 1000);  // two computer players: three in all
    Cancel(CSpelersDlg::kIdd);
    View().OnNewGame();

    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{deal::NoStartArmiesText(3)});
    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 323, 183, 164, 181, 163}));
    EXPECT_FALSE(g_areTerritoriesDealt);
    EXPECT_EQ(g_roundCounter, 0);
    // The refused map file is let go for the whole default map: flag, tables and picture.
    EXPECT_FALSE(g_isMapCustom);
    // The refused custom map gives way to the default built-in map, and its territory count
    // follows.
    EXPECT_EQ(SelectedBuiltinMap(), &DefaultMap());
    EXPECT_EQ(g_territoryCount, DefaultMap().territories);
    // "0" marks the map as fresh, so the next paint draws its picture again.
    EXPECT_EQ(g_freshMapMarker, "0");  // the next paint draws its picture
    EXPECT_TRUE(g_canNewGame && g_canOpen && g_canChangeMap);
}

TEST_F(NewGameChain, UnstableIsStoredAndDrawnWithABasePersonality) {
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Ok(COptiesDlg::kIdd);
    Ok(CPlayers234Dlg::kIdd);
    Script(CPersonalitiesDlg::kIdd,
           {ScriptStep::Click(PersonalityButtons(3)[6]), ScriptStep::Click(kIdOk)});
    Name("Alice");
    View().OnNewGame();

    const auto settings = SettingsFile();
    // Needs at least 12 bytes from kPersonalitiesOffset so that the read at +8 stays in range.
    ASSERT_GE(settings.size(), kPersonalitiesOffset + 12);
    EXPECT_EQ(settings[kPersonalitiesOffset + 8], 6);  // player III
    EXPECT_EQ(g_unstableMarks[3], 6);
    // The unstable mark is stored, while the personality actually played is drawn from 0 to 5.
    EXPECT_GE(g_personalities[3], 0);
    EXPECT_LE(g_personalities[3], 5);
}

// Three names are queued. The high score code is decoded into a message box instead of being taken
// as a name, the blank name is refused, and "pcHacker" is accepted only in altered form.
TEST_F(NewGameChain, NamesArePolishedAndAHighScoreCodeIsDecodedInstead) {
    const std::string code = high_score::Encode({3, 77}, 5);
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Ok(COptiesDlg::kIdd);
    Ok(CPlayers234Dlg::kIdd);
    Ok(CPersonalitiesDlg::kIdd);
    Name(std::string(high_score::kMarker) + code);
    Name("   ");
    Name("pcHacker");
    View().OnNewGame();

    EXPECT_EQ(TimesShown(CNaamDlg::kIdd), 3);
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string>{high_score::DescribeCode(code)}));
    // The decoded text begins with the two encoded numbers, 3 and 77, zero-padded to two and five
    // digits.
    EXPECT_EQ(MessageBoxTexts()[0].substr(0, 10), "03-00077  ");
    EXPECT_EQ(g_playerNames[1], "apc");
}

TEST_F(NewGameChain, StrongholdsStartWithTheStrongholdChoice) {
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Script(COptiesDlg::kIdd,
           {ScriptStep::Click(COptiesDlg::kIdStrongholds), ScriptStep::Click(kIdOk)});
    Ok(CPlayers234Dlg::kIdd);
    Ok(CPersonalitiesDlg::kIdd);
    Name("Alice");
    View().OnNewGame();

    EXPECT_TRUE(g_areStrongholdsOn);
    EXPECT_TRUE(g_isStrongholdChoice);
    EXPECT_FALSE(g_isInitialPlacement);
    // The stronghold game starts with the stronghold choice instead of initial placement. On six
    // continents, five computer players are preset.
    EXPECT_EQ(g_playerCount, 6);  // six continents: five computer players preset
    ASSERT_FALSE(QueuedMessageTexts().empty());
    EXPECT_EQ(QueuedMessageTexts().back(), "Choose your stronghold");
}

// While a game is running, New Game first asks. Answering No shows no dialog, and only the
// question box appears.
TEST_F(NewGameChain, ARunningGameIsOnlyLeftWhenTheUserSaysSo) {
    g_newGameEnablePending = true;
    Window().ScriptAnswer(platform::MessageAnswer::No);
    View().OnNewGame();
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string>{new_game::kStartQuestion}));
}

}  // namespace
}  // namespace newgame_test
namespace newgame_test {
namespace {

// A demo chosen from New Game and played to its end leaves nobody on show: player 1 of a demo is
// nobody, and it stays so on the finished board, in the Statistics, on the cards line and in the
// panel drawn again after a change of the board's look.
TEST_F(NewGameChain, AFinishedDemoShowsOnlyItsComputerPlayers) {
    // The same demo as above, then played on by the clock until it finishes.
    Choose(CSpelersDlg::kIdd, 1002);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Ok(CPlayers234Dlg::kIdd);
    Ok(CPersonalitiesDlg::kIdd);
    View().OnNewGame();
    ASSERT_EQ(g_playerCount, 4);  // nobody and three computer players
    // Caps the run at 20000 ticks so a demo that never ends fails the next assertion instead of
    // hanging the test.
    for (int tick = 0; tick < 20000 && !g_hasFinishedGame; ++tick) View().RunClockTick();
    ASSERT_TRUE(g_hasFinishedGame) << "the demo did not end";

    // Checks both the Statistics rows and the cards line. The counts after " - " must hold exactly
    // three entries, which means two spaces, one for each computer player and none for nobody.
    const auto shown = [this](const char* when) {
        SCOPED_TRACE(when);
        std::vector<std::string> names;
        for (const stats::Row& row : stats::PlayerRows(stats::RankPlayers()))
            names.push_back(row.name);
        EXPECT_EQ(names, (std::vector<std::string>{"pc II", "pc III", "pc IV"}));
        std::string line;
        View().FormatCardsLine(line);
        const std::string counts = line.substr(line.find(" - ") + 3);
        EXPECT_EQ(std::count(counts.begin(), counts.end(), ' '), 2) << line;
    };
    shown("at the end");
    // The board is composed again at the next paint; the clock then draws the panel on it.
    View().OnCommand(cmd::kSolidColors);
    for (int tick = 0; tick < 10; ++tick) {
        View().RunClockTick();
        View().OnPaint();
    }
    ASSERT_FALSE(g_mapDC.Empty());
    EXPECT_EQ(g_oceansBackground, oceans::kBackground3) << "the look changes after the demo";
    shown("after Solid Colors");
    // Player 1's box in the panel (World, medium: the first box inside 260 + 5, 510 + 5).
    EXPECT_NE(g_mapDC.Pixel(266, 516), render::PieceColour(1, false));
    EXPECT_EQ(g_mapDC.Pixel(266, 536), render::PieceColour(2, false));
}

}  // namespace
}  // namespace newgame_test
