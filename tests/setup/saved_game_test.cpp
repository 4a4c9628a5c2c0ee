// Save, Save As and Open on real files: each kind of game saved, the program started again and
// the file opened goes on where it stood; damaged files and failed writes leave everything whole.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/deal.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "newgame_fixture.h"
#include "platform/raster/bmp.h"
#include "setup/new_game.h"
#include "setup/saved_game.h"
#include "setup/saved_game_open.h"
#include "setup/scores_file.h"
#include "setup/setup_state.h"
#include "view/process_state.h"

namespace newgame_test {
namespace {

using platform::MessageAnswer;
using saved_game::Record;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

saved_game::Bytes AsRecord(const std::vector<std::uint8_t>& file) {
    saved_game::Bytes bytes{};
    std::copy(file.begin(), file.begin() + saved_game::kSize, bytes.begin());
    return bytes;
}

class SavedGameTest : public NewGameFixture {
  protected:
    void SetUp() override {
        NewGameFixture::SetUp();
        saves_ = home_ + "/saves";
        std::filesystem::create_directories(saves_);
    }
    headless::ScriptedFileDialogs& Files() { return platform_->fileDialogs; }

    void StartSinglePlayer(int mapId) {
        Choose(CSpelersDlg::kIdd, 1000);
        Choose(CGametypeDlg::kIdd, 1000);
        Choose(CMapDlg::kIdd, mapId);
        Ok(COptiesDlg::kIdd);
        Ok(CPlayers234Dlg::kIdd);
        Ok(CPersonalitiesDlg::kIdd);
        Name("Alice");
        View().OnNewGame();
        ASSERT_GE(g_roundCounter, 1);
    }
    // A position in the middle of a game: the values differ from what a new game holds.
    static void PlayAFewTurns() {
        g_isInitialPlacement = false;
        g_territories[5].armies = 17;
        g_players[1][player_field::kArtilleryCards] = 2;
        g_players[2][player_field::kWildCards] = 1;
        g_players[3][player_field::kLosses] = 12;
        g_deckArtilleryCards = 15;
        g_deckWildCards = 1;
        g_turnsPlayed = {0, 4, 4, 3, 3};
        g_currentPlayer = 2;
        g_personalities[3] = 2;
        g_avengeTargets[3] = 1;
        g_isTroopExperienceOn = true;
        g_areTerritoriesHidden = g_isHidingActive = true;
        g_hasEarnedCardThisTurn = 'j';
        g_hasAttackedThisTurn = true;
        g_cardTurnInMarker = 177;
        g_missionKind = 2;
        g_missionOrders[2][1] = 3;
        g_playerNames[2] = "pc II";
    }
    void SaveAs(const std::string& path) {
        Files().ScriptOpen(path);
        View().OnSaveAs();
    }
    // The program quits and starts again in the same home.
    void Restart() {
        view_.reset();
        ResetProcessState();
        Make({});
    }
    void Open(const std::string& path, MessageAnswer answer = MessageAnswer::Yes) {
        Files().ScriptOpen(path);
        Window().ScriptAnswer(answer);
        View().OnOpen();
    }
    // Saves, restarts, opens and answers Yes; the running game must match what was saved.
    void RoundTrip(const std::string& name) {
        const std::string path = saves_ + "/" + name;
        SaveAs(path);
        ASSERT_EQ(Window().messageBoxes.size(), messagesBefore_)
            << Window().messageBoxes.back().text;
        const Record saved = saved_game::Unpack(AsRecord(ReadFile(path)));
        Restart();
        platform_->clock.Set(platform_->clock.Now() + 5000);
        Open(path);
        Record now = saved_game::Capture(platform_->clock.Now());
        EXPECT_EQ(now.playingSeconds, saved.playingSeconds);
        now.playingSeconds = saved.playingSeconds;
        EXPECT_EQ(now.territories, saved.territories);
        EXPECT_EQ(now.players, saved.players);
        EXPECT_EQ(now, saved);
        EXPECT_EQ(g_savedGamePath, name);
        EXPECT_TRUE(g_hasOpenedFileName);
        EXPECT_EQ(g_isGameFromFile, 'j');
    }

    std::string saves_;
    std::size_t messagesBefore_ = 0;
};

TEST_F(SavedGameTest, AWorldGameGoesOnWhereItStoodAndTheComputersPlayOn) {
    StartSinglePlayer(1000);
    PlayAFewTurns();
    messagesBefore_ = Window().messageBoxes.size();
    const std::string name = g_savedGamePath;
    EXPECT_EQ(name.rfind("World", 0), 0u);
    SaveAs(saves_ + "/" + name);
    EXPECT_EQ(Files().Calls().back().filter, "Marovek games (*.Mrvek)|*.Mrvek||");
    EXPECT_TRUE(Files().Calls().back().save);
    EXPECT_EQ(ReadFile(saves_ + "/" + name).size(), saved_game::kSize);

    RoundTrip("world game.Mrvek");
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_EQ(g_territoryCount, 42);
    EXPECT_EQ(g_territories[5].armies, 17);
    EXPECT_EQ(g_players[1][player_field::kArtilleryCards], 2);
    EXPECT_EQ(g_deckArtilleryCards, 15);
    EXPECT_EQ(g_personalities[3], 2);
    EXPECT_EQ(g_avengeTargets[3], 1);
    EXPECT_TRUE(g_isTroopExperienceOn && g_isHidingActive && g_hasAttackedThisTurn);
    EXPECT_EQ(g_hasEarnedCardThisTurn, 'j');
    EXPECT_EQ(g_playerNames[1], "Alice");
    EXPECT_EQ(g_roundCounter, 4);
    // Commands of a game that goes on.
    EXPECT_FALSE(g_canNewGame || g_canOpen || g_canChangeMap);
    EXPECT_TRUE(g_canSave && g_canSaveAs && g_newGameEnablePending);
    EXPECT_EQ(Window().messageBoxes.back().text, saved_game::kContinueQuestion);

    // Player 2 is a computer: its turn is played by the clock and the next player follows.
    for (int tick = 0; tick < 20000 && g_currentPlayer == 2; ++tick) View().OnTimer(1);
    EXPECT_NE(g_currentPlayer, 2);
    EXPECT_EQ(g_turnsPlayed[2], 5);
}

TEST_F(SavedGameTest, AHotseatGameGoesOn) {
    Choose(CSpelersDlg::kIdd, 1003);
    Choose(CMultiplayerDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1000);
    Ok(COptiesDlg::kIdd);
    Script(CHotseatnmDlg::kIdd, {ScriptStep::Edit(CHotseatnmDlg::kIdName, "Ann"),
                                 ScriptStep::Click(CHotseatnmDlg::kIdAddMore)});
    Script(CHotseatnmDlg::kIdd,
           {ScriptStep::Edit(CHotseatnmDlg::kIdName, "Bob"), ScriptStep::Click(kIdOk)});
    Choose(CPlayers810Dlg::kIdd, 1000);
    View().OnNewGame();
    ASSERT_EQ(g_gameKind, game_kind::kHotseat);
    g_currentPlayer = 2;
    messagesBefore_ = Window().messageBoxes.size();
    RoundTrip("hotseat.Mrvek");
    EXPECT_EQ(g_gameKind, game_kind::kHotseat);
    EXPECT_EQ(g_humanPlayerCount, 2);
    EXPECT_EQ(g_playerNames[2], "Bob");
}

// A host's game saved as "LAN_..." is opened again on the host, which listens on the game port
// and waits for the joined players to come back before F2 goes on with it.
TEST_F(SavedGameTest, AHostsLanGameWaitsForItsPlayersAgain) {
    StartSinglePlayer(1000);
    PlayAFewTurns();
    g_gameKind = game_kind::kNetworkHost;
    // A network game has no hidden territories and no mission.
    g_areTerritoriesHidden = g_isHidingActive = false;
    g_missionKind = 0;
    g_playerNames[2] = "Bob";
    const std::string path = saves_ + "/LAN_World.Mrvek";
    SaveAs(path);
    const Record saved = saved_game::Unpack(AsRecord(ReadFile(path)));
    Restart();
    Open(path);
    EXPECT_EQ(saved_game::Capture(platform_->clock.Now()).territories, saved.territories);
    EXPECT_TRUE(g_isHostWaiting);
    EXPECT_EQ(g_networkSeat, 1);
    EXPECT_EQ(g_joinedSeatCount, 1);
    ASSERT_NE(View().Net().SocketAt(0), nullptr);
    EXPECT_EQ(View().Net().SocketAt(0)->LocalPort(), 5466);
    EXPECT_EQ(g_statusText.rfind("Waiting for others to join...   Hostname:  ", 0), 0u);
    EXPECT_EQ(g_playerNames[2], "Bo..");
    EXPECT_EQ(g_isInternetGame, 0);
}

TEST_F(SavedGameTest, ACampaignGoesOnOnTheMapOfItsStep) {
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1001);
    Choose(CCampaignsDlg::kIdd, 1000);  // Worlds: World, then Real World
    Ok(COptiesDlg::kIdd);
    Ok(CPlayers234Dlg::kIdd);
    Ok(CPersonalitiesDlg::kIdd);
    Name("Alice");
    View().OnNewGame();
    ASSERT_EQ(g_campaignNumber, 1);
    const std::string name = g_savedGamePath;
    // The campaign's second map.
    g_campaignStep = 2;
    ClearMapFlags();
    g_isMapRealWorld = true;
    maps::SetupSelectedMap();
    rules::DealTerritories(View().Platform());
    messagesBefore_ = Window().messageBoxes.size();
    RoundTrip(name);
    EXPECT_EQ(name.rfind("CMPGN_Worlds", 0), 0u);
    EXPECT_TRUE(g_isMapRealWorld);
    EXPECT_FALSE(g_isMapWorld);
    EXPECT_EQ(g_campaignStep, 2);
    EXPECT_EQ(g_territoryCount, 86);
}

// A campaign game saved under a name of the player's own goes on on its campaign's map: Three
// Nations' maps are told by no territory, only by the campaign the record holds.
TEST_F(SavedGameTest, ACampaignUnderAnyNameGoesOnOnItsMap) {
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1001);
    Choose(CCampaignsDlg::kIdd, 1003);  // Three Nations: A, then B
    Ok(COptiesDlg::kIdd);
    Ok(CPlayers234Dlg::kIdd);
    Ok(CPersonalitiesDlg::kIdd);
    Name("Alice");
    View().OnNewGame();
    ASSERT_EQ(g_campaignNumber, 4);
    ASSERT_TRUE(g_isMapThreeNationsA);
    messagesBefore_ = Window().messageBoxes.size();
    RoundTrip("mid1.Mrvek");
    EXPECT_TRUE(g_isMapThreeNationsA);
    EXPECT_EQ(g_campaignStep, 1);

    g_campaignStep = 2;
    ClearMapFlags();
    g_isMapThreeNationsB = true;
    maps::SetupSelectedMap();
    rules::DealTerritories(View().Platform());
    messagesBefore_ = Window().messageBoxes.size();
    RoundTrip("Three Nations second map.Mrvek");
    EXPECT_TRUE(g_isMapThreeNationsB);
    EXPECT_FALSE(g_isMapThreeNationsA);
    EXPECT_EQ(g_campaignStep, 2);
}

TEST_F(SavedGameTest, AMapFileGameReloadsItsMapAndAMissingMapFileEndsCleanly) {
    const std::vector<std::uint8_t> bmp = raster::WriteBmp(raster::Surface(4, 3));
    test_support::WriteBytes(home_ + "/maps/Isles.bmp", bmp);
    const std::string text =
        "[map]\nIsles\n[continents]\n2 North 1 2\n1 South 3\n[territories]\n"
        "1 NOR 100 50 2 3\n2 NEA 150 60 1\n3 SOU 120 200 1\n";
    test_support::WriteBytes(home_ + "/maps/Isles.txt", {text.begin(), text.end()});
    g_hideCreatingMapsNotice = true;
    Files().ScriptOpen(home_ + "/maps/Isles.txt");
    StartSinglePlayer(CMapDlg::kIdLoadMap);
    ASSERT_TRUE(g_isMapCustom);
    const std::string name = g_savedGamePath;
    EXPECT_EQ(name.rfind("MyIsles", 0), 0u) << name;
    messagesBefore_ = Window().messageBoxes.size();
    RoundTrip(name);
    EXPECT_TRUE(g_isMapCustom);
    EXPECT_EQ(g_territoryCount, 3);
    EXPECT_EQ(g_mapFilePath, home_ + "/maps/Isles.txt");

    // An owner on a territory the map lacks: refused once the map is known, and no game is left
    // on it.
    std::vector<std::uint8_t> beyond = ReadFile(saves_ + "/" + name);
    beyond[8 + 8 * 4] = 1;   // territory 5's owner
    beyond[12 + 8 * 4] = 3;  // and armies
    test_support::WriteBytes(saves_ + "/MyBeyond.Mrvek", beyond);
    Restart();
    Open(saves_ + "/MyBeyond.Mrvek");
    EXPECT_NE(Window().messageBoxes.back().text.find("beyond the map's end"), std::string::npos)
        << Window().messageBoxes.back().text;
    EXPECT_FALSE(g_isMapCustom);
    EXPECT_EQ(g_roundCounter, 0);
    EXPECT_FALSE(g_hasOpenedFileName);

    // The map file is gone: the loader says so and no game is left on a half-built map.
    std::filesystem::remove(home_ + "/maps/Isles.txt");
    Restart();
    Open(saves_ + "/" + name);
    EXPECT_FALSE(g_isMapCustom);
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_EQ(g_territoryCount, 42);
    EXPECT_EQ(g_roundCounter, 0);
    EXPECT_FALSE(g_hasOpenedFileName);
    EXPECT_TRUE(g_canOpen && g_canNewGame);
}

TEST_F(SavedGameTest, NoToContinueLeavesAnEmptyWorldGameAndTheNextSaveAsksForAName) {
    StartSinglePlayer(1001);  // Europe
    const std::string path = saves_ + "/europe.Mrvek";
    SaveAs(path);
    Restart();
    Open(path, MessageAnswer::No);
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_EQ(g_currentPlayer, 0);
    EXPECT_EQ(g_playerCount, 3);
    EXPECT_FALSE(g_hasOpenedFileName);
    EXPECT_FALSE(Window().areToolbarsEnabled);
    EXPECT_EQ(g_isJustOpened, 'n');
}

// A name given without an extension gets ".Mrvek", so that Open lists the game; the question
// before replacing a file asks about the name the game is written to.
TEST_F(SavedGameTest, ANameWithoutExtensionIsSavedWithIt) {
    StartSinglePlayer(1000);
    const std::pair<const char*, const char*> names[] = {{"mid1", "mid1.Mrvek"},
                                                         {"mid2.", "mid2.Mrvek"},
                                                         {".mid3", ".mid3.Mrvek"},
                                                         {"game.v2", "game.v2"},
                                                         {"Mid Game.Mrvek", "Mid Game.Mrvek"}};
    for (const auto& [typed, written] : names) {
        SaveAs(saves_ + "/" + typed);
        EXPECT_EQ(ReadFile(saves_ + "/" + written).size(), saved_game::kSize) << typed;
        EXPECT_EQ(g_savedGamePath, written);
        EXPECT_EQ(g_documentsFolder, saves_ + "/" + written);
    }
    EXPECT_FALSE(std::filesystem::exists(saves_ + "/mid1"));
    const std::vector<std::string> listed = View().Platform().files.List(saves_, ".Mrvek");
    EXPECT_NE(std::find(listed.begin(), listed.end(), "mid1.Mrvek"), listed.end());
    const std::size_t shown = Window().messageBoxes.size();

    // "mid1" again, with "mid1.Mrvek" there: asked; No shows the dialog again on that name.
    const std::vector<std::uint8_t> before = ReadFile(saves_ + "/mid1.Mrvek");
    g_territories[1].armies += 5;
    Window().ScriptAnswer(MessageAnswer::No);
    const std::size_t dialogs = Files().Calls().size();
    SaveAs(saves_ + "/mid1");
    ASSERT_EQ(Window().messageBoxes.size(), shown + 1);
    EXPECT_EQ(Window().messageBoxes.back().text,
              "mid1.Mrvek already exists.\nDo you want to replace it?");
    ASSERT_EQ(Files().Calls().size(), dialogs + 2);
    EXPECT_EQ(Files().Calls().back().initialPath, saves_ + "/mid1.Mrvek");
    EXPECT_EQ(ReadFile(saves_ + "/mid1.Mrvek"), before);
    // Yes replaces it.
    Window().ScriptAnswer(MessageAnswer::Yes);
    SaveAs(saves_ + "/mid1");
    EXPECT_NE(ReadFile(saves_ + "/mid1.Mrvek"), before);
    EXPECT_EQ(saved_game::Unpack(AsRecord(ReadFile(saves_ + "/mid1.Mrvek"))).territories[1].armies,
              g_territories[1].armies);

    // And Open takes it up again.
    Restart();
    Open(saves_ + "/mid1.Mrvek");
    EXPECT_EQ(Window().messageBoxes.back().text, saved_game::kContinueQuestion);
    EXPECT_TRUE(g_hasOpenedFileName);
}

TEST_F(SavedGameTest, SaveWritesToTheOpenedFileAndPlayTimeGrowsOnlyByTimePlayed) {
    StartSinglePlayer(1000);
    const std::string path = saves_ + "/timed.Mrvek";
    platform_->clock.Set(platform_->clock.Now() + 100);
    SaveAs(path);
    const auto seconds = [&] {
        return saved_game::Unpack(AsRecord(ReadFile(path))).playingSeconds;
    };
    EXPECT_EQ(seconds(), 100.0);
    platform_->clock.Set(platform_->clock.Now() + 30);
    View().OnSave();                        // no dialog: the same file
    EXPECT_EQ(Files().Calls().size(), 1u);  // only Save As showed a dialog
    EXPECT_EQ(seconds(), 130.0);
    View().OnSave();
    EXPECT_EQ(seconds(), 130.0);
}

TEST_F(SavedGameTest, AFailedWriteSaysSoAndNamesNoFile) {
    StartSinglePlayer(1000);
    const std::string name = g_savedGamePath;
    SaveAs(saves_ + "/no such folder/game.Mrvek");
    ASSERT_FALSE(Window().messageBoxes.empty());
    EXPECT_EQ(Window().messageBoxes.back().caption, "Error");
    EXPECT_FALSE(g_hasFileName);
    EXPECT_EQ(g_savedGamePath, name);
    // Save therefore asks for a name again instead of reporting success.
    View().OnSave();
    EXPECT_EQ(Files().Calls().size(), 2u);
    EXPECT_TRUE(Files().Calls().back().save);
}

// The player's own copies beside a saved game or the scores file, named like it with a few
// letters more, outlive a Save and a recorded score.
TEST_F(SavedGameTest, SavingAndRecordingAScoreLeaveThePlayersOwnFilesBesideThem) {
    StartSinglePlayer(1000);
    const std::string game = saves_ + "/x.Mrvek";
    const std::string scores = g_appDataFolder + "/Mrvek55scores.dat";
    const std::vector<std::string> own = {game + ".backup", game + ".2024v1", scores + ".backup",
                                          scores + ".old001"};
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    for (const std::string& path : own) {
        test_support::WriteBytes(path, {1, 2, 3});
        std::filesystem::last_write_time(path, earlier);
    }
    SaveAs(game);
    View().OnSave();
    scores::RecordScore(View().Platform(), 1, g_playerCount, 'j', 0, "Alice");
    ASSERT_EQ(ReadFile(game).size(), saved_game::kSize);
    ASSERT_EQ(ReadFile(scores).size() % 140, 0u);
    ASSERT_FALSE(ReadFile(scores).empty());
    for (const std::string& path : own)
        EXPECT_EQ(ReadFile(path), (std::vector<std::uint8_t>{1, 2, 3})) << path;
}

TEST_F(SavedGameTest, DamagedFilesAreRefusedAndTheRunningGameIsUntouched) {
    StartSinglePlayer(1000);
    PlayAFewTurns();
    const std::string good = saves_ + "/good.Mrvek";
    SaveAs(good);
    const std::vector<std::uint8_t> bytes = ReadFile(good);
    auto with = [&](std::size_t offset, std::int32_t value) {
        std::vector<std::uint8_t> changed = bytes;
        for (std::size_t i = 0; i < 4; ++i)
            changed[offset + i] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
        return changed;
    };
    struct Damage {
        const char* what;
        std::vector<std::uint8_t> file;
        std::string message;
    };
    std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 1);
    std::vector<std::uint8_t> damagedAndLonger = with(3676, 9);
    damagedAndLonger.resize(bytes.size() + 4000, 0xAB);
    const Damage damages[] = {
        {"short", shorter, saved_game::kWrongVersionText},
        {"empty", {}, saved_game::kWrongVersionText},
        // What a longer file's record holds is checked as a whole file's is.
        {"longer, current player 9", damagedAndLonger, "current player"},
        {"owner 11", with(8, 11), "owner"},
        {"negative armies", with(12, -5), "armies"},
        {"current player 9", with(3676, 9), "current player"},
        {"eleven players", with(3704, 11), "players"},
        {"more humans than players", with(3700, 5), "human"},
        {"wild cards 3", with(3692, 3), "deck"},
        {"campaign 7", with(3908, 7), "campaign"},
        {"mission kind 3", with(3936, 3), "mission"},
        {"personality 9", with(3772, 9), "personality"},
        // Player 5's losses and reinforcement count, and its turns played.
        {"losses at the top", with(2640, 0x7fffffff), "statistics"},
        {"reinforcement count at the top", with(2652, 0x7fffffff), "statistics"},
        {"turns played at the top", with(3732, 0x7fffffff), "turns played"},
        {"current player 0", with(3676, 0), "current player"},
        {"owner 9 in a smaller game", with(8, 9), "owner"},
        {"18 artillery cards", with(1788 + 180 * 2 + 29 * 4, 3), "more cards"},
    };
    const Record running = saved_game::Capture(platform_->clock.Now());
    const std::string path = saves_ + "/damaged.Mrvek";
    for (const Damage& damage : damages) {
        test_support::WriteBytes(path, damage.file);
        const std::size_t shown = Window().messageBoxes.size();
        Files().ScriptOpen(path);
        View().OnOpen();
        ASSERT_EQ(Window().messageBoxes.size(), shown + 1) << damage.what;
        EXPECT_NE(Window().messageBoxes.back().text.find(damage.message), std::string::npos)
            << damage.what << ": " << Window().messageBoxes.back().text;
        EXPECT_EQ(saved_game::Capture(platform_->clock.Now()), running) << damage.what;
        EXPECT_FALSE(g_hasOpenedFileName);
        EXPECT_NE(g_savedGamePath, "damaged.Mrvek");
    }
}

// A longer file is read for its first 5584 bytes, as a whole record is; what follows is not
// read.
TEST_F(SavedGameTest, ALongerFileIsReadForItsRecord) {
    StartSinglePlayer(1000);
    PlayAFewTurns();
    const std::string path = saves_ + "/longer.Mrvek";
    SaveAs(path);
    std::vector<std::uint8_t> bytes = ReadFile(path);
    const Record saved = saved_game::Unpack(AsRecord(bytes));
    bytes.resize(bytes.size() + 100000, 0xFF);
    test_support::WriteBytes(path, bytes);
    Restart();
    Open(path);
    ASSERT_EQ(Window().messageBoxes.back().text, saved_game::kContinueQuestion);
    EXPECT_TRUE(g_hasOpenedFileName);
    Record now = saved_game::Capture(platform_->clock.Now());
    now.playingSeconds = saved.playingSeconds;
    EXPECT_EQ(now, saved);
}

// A file Open takes sets the work of every computer turn: the neutral army only ever stands as
// the third of two players. A game of ten on Swamp II's 200 territories with strongholds, as New
// Game makes it, is taken; the same file with the neutral army's byte set (which made every
// computer turn last over a second) is refused. The refused file is kept in the saved-game
// fuzzer's seeds as swamp2_ten_strongholds_neutral, where mutations take it back into play;
// MAROVEK_KEEP_HOSTILE_SAVE=<path> makes this test write it there again.
TEST_F(SavedGameTest, TheNeutralArmyOutsideAGameOfTwoIsRefused) {
    Choose(CSpelersDlg::kIdd, 1000);
    Choose(CGametypeDlg::kIdd, 1000);
    Choose(CMapDlg::kIdd, 1013);  // Swamp II
    Script(COptiesDlg::kIdd,
           {ScriptStep::Click(COptiesDlg::kIdStrongholds), ScriptStep::Click(kIdOk)});
    Choose(CPlayers234Dlg::kIdd, 1008);  // nine computer players
    Ok(CPersonalitiesDlg::kIdd);
    Name("Alice");
    View().OnNewGame();
    ASSERT_TRUE(g_isMapSwampII && g_areStrongholdsOn);
    ASSERT_EQ(g_territoryCount, 200);
    ASSERT_EQ(g_playerCount, 10);
    const std::string path = saves_ + "/Swamp II ten.Mrvek";
    SaveAs(path);
    std::vector<std::uint8_t> bytes = ReadFile(path);
    ASSERT_EQ(bytes[3760], 0);
    bytes[3760] = 1;  // the neutral army
    const std::string hostile = saves_ + "/Swamp II ten neutral.Mrvek";
    test_support::WriteBytes(hostile, bytes);
    if (const char* keep = std::getenv("MAROVEK_KEEP_HOSTILE_SAVE"))
        test_support::WriteBytes(keep, bytes);

    Restart();
    const std::size_t shown = Window().messageBoxes.size();
    Open(hostile);
    ASSERT_EQ(Window().messageBoxes.size(), shown + 1);
    EXPECT_EQ(Window().messageBoxes.back().text,
              saved_game::RefusalText(hostile, "the neutral army is invalid"));
    EXPECT_FALSE(g_hasOpenedFileName);
    EXPECT_FALSE(g_hasNeutralArmy);

    Open(path);
    EXPECT_EQ(Window().messageBoxes.back().text, saved_game::kContinueQuestion);
    EXPECT_TRUE(g_hasOpenedFileName && g_isMapSwampII && g_areStrongholdsOn);
    EXPECT_EQ(g_playerCount, 10);
}

// What the board tells is taken from the board: a forged territory count or continent bonus
// neither shows in the statistics nor overflows the computers' sums.
TEST_F(SavedGameTest, TerritoryCountsAndContinentBonusesComeFromTheBoard) {
    StartSinglePlayer(1000);
    PlayAFewTurns();
    ASSERT_LT(g_playerCount, 9);
    const std::string path = saves_ + "/forged.Mrvek";
    SaveAs(path);
    std::vector<std::uint8_t> bytes = ReadFile(path);
    auto put = [&](std::size_t offset, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    const std::size_t player1 = 1788, player2 = 1788 + 180;
    put(player1 + 4 * player_field::kTerritories, 40);
    put(player2 + 4 * player_field::kContinentBonus, 0x7ffffff0);
    put(1788 + 180 * 4 + 4 * player_field::kContinentBonus,
        0x7ffffff0);  // player 5, out of the game
    test_support::WriteBytes(path, bytes);
    Restart();
    messagesBefore_ = Window().messageBoxes.size();
    Open(path);
    ASSERT_EQ(Window().messageBoxes.back().text, saved_game::kContinueQuestion);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        std::int32_t held = 0;
        for (int t = 1; t <= g_territoryCount; ++t) held += g_territories[t].owner == p ? 1 : 0;
        EXPECT_EQ(g_players[p][player_field::kTerritories], held) << p;
        std::int32_t bonus = 0;
        for (int c = 1; c <= g_continentCount; ++c)
            if (g_players[p][c] == 1) bonus += g_continents[c][kContinentBonus];
        EXPECT_EQ(g_players[p][player_field::kContinentBonus], bonus) << p;
        EXPECT_LT(bonus, 100) << p;
    }
    // Player 2 is a computer: its turn is played with the board's numbers.
    for (int tick = 0; tick < 20000 && g_currentPlayer == 2; ++tick) View().OnTimer(1);
    EXPECT_NE(g_currentPlayer, 2);
}

// A game Open accepts, played on and saved again, is accepted again: also one at the bounds,
// whose next turn would push armies and counters past them.
TEST_F(SavedGameTest, AGameAtTheBoundsPlayedOnIsSavedAsAPlayableGame) {
    StartSinglePlayer(1000);
    PlayAFewTurns();
    for (int t = 1; t <= g_territoryCount; ++t)
        if (g_territories[t].owner == 2) g_territories[t].armies = saved_game::kMaxArmies;
    g_players[2][player_field::kBattlesFought] = saved_game::kMostCount;
    g_players[2][player_field::kReinforcementCount] = saved_game::kMostCount;
    g_turnsPlayed[2] = saved_game::kMostCount;
    const std::string path = saves_ + "/bounds.Mrvek";
    SaveAs(path);
    Restart();
    Open(path);
    ASSERT_EQ(Window().messageBoxes.back().text, saved_game::kContinueQuestion);
    for (int tick = 0; tick < 20000 && g_currentPlayer == 2; ++tick) View().OnTimer(1);
    ASSERT_NE(g_currentPlayer, 2);
    EXPECT_GT(g_turnsPlayed[2], saved_game::kMostCount);  // played on past the bound
    View().OnSave();
    const Record again = saved_game::Unpack(AsRecord(ReadFile(path)));
    EXPECT_EQ(saved_game::Check(again), std::nullopt);
    EXPECT_EQ(again.turnsPlayed[2], saved_game::kMostCount);
    for (int t = 1; t <= g_territoryCount; ++t)
        EXPECT_LE(again.territories[t].armies, saved_game::kMaxArmies) << t;
}

// Every territory of a game's map has an owner: one without would let a player hold all the
// others with no winner declared, and the game's own save would then be refused.
TEST_F(SavedGameTest, AMapTerritoryWithoutOwnerIsRefusedOnceTheMapIsKnown) {
    StartSinglePlayer(1000);
    PlayAFewTurns();
    const std::string path = saves_ + "/World ownerless.Mrvek";
    SaveAs(path);
    std::vector<std::uint8_t> bytes = ReadFile(path);
    for (std::size_t i = 0; i < 8; ++i) bytes[8 + 8 * 3 + i] = 0;  // territory 4
    test_support::WriteBytes(path, bytes);
    Restart();
    Open(path);
    EXPECT_NE(Window().messageBoxes.back().text.find("has no owner"), std::string::npos)
        << Window().messageBoxes.back().text;
    EXPECT_FALSE(g_hasOpenedFileName);
    EXPECT_EQ(g_roundCounter, 0);
    EXPECT_TRUE(g_canOpen && g_canNewGame);
}

TEST_F(SavedGameTest, TheFileNameTellsTheKindOfGame) {
    Record builtIn;
    Record campaign;
    campaign.campaignNumber = 2;
    Record own;
    own.campaignNumber = kOwnCampaign;
    using saved_game::FileKind;
    using saved_game::Source;
    const std::tuple<const char*, Record, FileKind> cases[] = {
        {"Europe Dec012026.Mrvek", builtIn, {false, false, Source::kBuiltinMap}},
        {"LAN_Europe.Mrvek", builtIn, {true, false, Source::kBuiltinMap}},
        {"INT_Europe.Mrvek", builtIn, {true, true, Source::kBuiltinMap}},
        {"lan_Europe.Mrvek", builtIn, {false, false, Source::kBuiltinMap}},
        {"CMPGN_WPacif.Mrvek", campaign, {false, false, Source::kBuiltinCampaign}},
        {"CMPGN_WPacif.Mrvek", builtIn, {false, false, Source::kBuiltinMap}},  // no campaign in it
        {"pacific mid1.Mrvek", campaign, {false, false, Source::kBuiltinCampaign}},
        {"MyPacific.Mrvek", campaign, {false, false, Source::kBuiltinCampaign}},
        {"MyIsles.Mrvek", builtIn, {false, false, Source::kMapFile}},
        {"LAN_MyIsles.Mrvek", builtIn, {true, false, Source::kMapFile}},
        {"INT_MyIsles.Mrvek", builtIn, {true, true, Source::kMapFile}},
        {"My_CMPGN_Tour.Mrvek", own, {false, false, Source::kOwnCampaign}},
        {"renamed.Mrvek", own, {false, false, Source::kOwnCampaign}},
    };
    for (const auto& [name, record, kind] : cases)
        EXPECT_EQ(saved_game::KindOfFileName(name, record), kind) << name;
    EXPECT_EQ(saved_game::WaitingText(false, "host", "10.0.0.2"),
              "Waiting for others to join...   Hostname:  host   Address:  10.0.0.2");
    EXPECT_EQ(saved_game::WaitingText(false, "host", ""),
              "Waiting for others to join...   Hostname:  host");
    EXPECT_EQ(saved_game::WaitingText(true, "host", "10.0.0.2"),
              "Waiting for others to join...   Your IP:   10.0.0.2");
}

TEST_F(SavedGameTest, QuickLaunchAfterARestartTakesTheLastSavedGame) {
    StartSinglePlayer(1000);
    g_isOneForOneRule = 'n';
    g_isTroopExperienceOn = true;
    SaveAs(saves_ + "/last.Mrvek");
    Restart();
    Choose(CMapDlg::kIdd, 1000);
    Choose(CPlayers234Dlg::kIdd, 1000);
    View().OnQuickLaunch();
    EXPECT_EQ(ShownIds(), (std::vector<int>{CMapDlg::kIdd, CPlayers234Dlg::kIdd}));
    EXPECT_EQ(g_isOneForOneRule, 'n');
    EXPECT_TRUE(g_isTroopExperienceOn);
    EXPECT_EQ(g_playerNames[1], "Alice");
    EXPECT_GE(g_roundCounter, 1);
}

}  // namespace
}  // namespace newgame_test
