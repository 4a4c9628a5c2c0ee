// ClearGameState's order and results, and Quick Launch from the last saved game's record.
#include <filesystem>
#include <fstream>

#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/turn_order.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "net/network.h"
#include "net/network_windows.h"
#include "newgame_fixture.h"
#include "setup/quick_launch.h"
#include "setup/saved_game.h"
#include "setup/setup_state.h"
#include "shell/storage.h"

namespace newgame_test {
namespace {

using ClearGameStateTest = NewGameFixture;

// Every value set before the call differs from what ClearGameState leaves, so each expectation
// below shows a reset rather than an untouched value.
TEST_F(ClearGameStateTest, EverythingBackToAWorldGameOfThreeWithTheStoredPersonalities) {
    ClearMapFlags();
    g_isMapEurope = true;
    maps::SetupSelectedMap();
    g_playerCount = 7;
    g_gameKind = 4;
    rules::SetCurrentPlayer(5);
    g_roundCounter = 12;
    g_isHighScoreGame = g_hasNeutralArmy = g_areStrongholdsOn = true;
    g_missionKind = 2;
    g_hasFileName = true;
    g_players[5][player_field::kCavalryCards] = 2;  // a hand of the game being cleared
    g_players[2][player_field::kWildCards] = 1;
    QueueMessage("left over");
    // Personalities and the random mix are read back from g_settings, so they come through the
    // reset while the rest of the game is cleared.
    g_settings[kPersonalitiesOffset + 4] = 3;  // player II: Avenger
    g_settings[kRandomMixOffset] = 1;
    // With the scores file removed, the check near the end shows that ClearGameState writes a new
    // one.
    std::filesystem::remove(g_scoresFilePath);

    View().ClearGameState();

    EXPECT_TRUE(g_isMapWorld);
    EXPECT_FALSE(g_isMapEurope);
    EXPECT_EQ(g_territoryCount, 42);
    EXPECT_EQ(g_playerCount, 3);
    EXPECT_EQ(g_humanPlayerCount, 1);
    EXPECT_EQ(g_gameKind, 1);
    EXPECT_EQ(g_roundCounter, 0);
    EXPECT_EQ(g_currentPlayer, 0);
    EXPECT_EQ(g_cardsLinePlayer, 0);  // taken after the current player is reset
    EXPECT_FALSE(g_isHighScoreGame || g_hasNeutralArmy || g_areStrongholdsOn || g_hasFileName);
    EXPECT_EQ(g_missionKind, 0);
    EXPECT_TRUE(AreQueuesEmpty());
    EXPECT_EQ(g_personalities[2], 3);
    EXPECT_TRUE(g_isRandomMix);
    // The deck counts and the card-set armies return to their start values, matching the full deck
    // that the snapshot check relies on.
    EXPECT_EQ(g_deckArtilleryCards, 17);
    EXPECT_EQ(g_deckWildCards, 2);
    EXPECT_EQ(g_cardSetArmies, 11);
    // The snapshot is taken after World is set up; with the deck full, no hand holds a card.
    for (int p = 1; p <= kMaxPlayers; ++p) EXPECT_EQ(g_playerRecordSnapshot[p], g_players[p]);
    // Each count on the cards line reads zero, so the hands given to players 5 and 2 are gone.
    std::string cards;
    View().FormatCardsLine(cards);
    EXPECT_EQ(cards, "Cards :       - 0 0 0");
    EXPECT_TRUE(std::filesystem::exists(g_scoresFilePath));
    EXPECT_EQ(g_statusText, " ");
    EXPECT_TRUE(g_isUserMapLoad);
    // The play clock restarts at the moment of the reset, as read from the test platform's clock.
    EXPECT_EQ(g_playResumeTime, platform_->clock.Now());
}

class QuickLaunchTest : public NewGameFixture {
  protected:
    // A saved game's record with the fields Quick Launch reads.
    std::string WriteRecord(std::size_t size) {
        // Only the fields Quick Launch reads are set, and the rest keep the Record defaults.
        // `size` lets a test write the packed bytes cut short.
        saved_game::Record record;
        record.cardTurnInMarker = 177;
        record.humanPlayers = 1;
        record.playerCount = 5;
        record.reservedByte = 9;
        record.rule = 'n';
        record.troopExperience = 1;
        record.normalLevel = 0;
        record.missionKind = 7;  // out of range: Conquer All
        record.personalities[2] = 4;
        record.personalities[3] = 99;  // out of range: Normal
        record.unstableMarks[4] = 6;
        // The control byte in the name is expected to be dropped on load, leaving "Alice/B".
        record.names[1] = "Alice\x01/B";
        const saved_game::Bytes bytes = saved_game::Pack(record);
        // The file sits under the temporary home; tests point g_documentsFolder at this path so
        // that Quick Launch finds it.
        const std::string path = home_ + "/last.Mrvek";
        // Writes only the first `size` bytes of the packed record, so a size below
        // saved_game::kSize gives a truncated file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(size));
        return path;
    }
};

// No record has been written, so only the notice dialog shows: opening stays allowed and no round
// begins.
TEST_F(QuickLaunchTest, WithoutASavedGameTheNoticeIsShown) {
    View().OnQuickLaunch();
    EXPECT_EQ(ShownIds(), (std::vector<int>{CQuickDlg::kIdd}));
    EXPECT_TRUE(g_canOpen);
    EXPECT_FALSE(g_isQuickLaunch);
    EXPECT_EQ(g_roundCounter, 0);
}

// One byte short is enough for the record to be refused with the wrong-version message before any
// dialog appears.
TEST_F(QuickLaunchTest, AShortRecordIsRefused) {
    g_documentsFolder = WriteRecord(saved_game::kSize - 1);
    View().OnQuickLaunch();
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string>{saved_game::kWrongVersionText}));
    EXPECT_TRUE(g_canOpen);
    EXPECT_FALSE(g_isQuickLaunch);
}

TEST_F(QuickLaunchTest, TheLastGamesSettingsWithOnlyTheMapAndPlayersAsked) {
    g_documentsFolder = WriteRecord(saved_game::kSize);
    // These are scripted answers for the two dialogs Quick Launch still asks; every other setting
    // comes from the record.
    Choose(CMapDlg::kIdd, 1000);  // World
    Choose(CPlayers234Dlg::kIdd, 1000);
    View().OnQuickLaunch();

    EXPECT_EQ(ShownIds(), (std::vector<int>{CMapDlg::kIdd, CPlayers234Dlg::kIdd}));
    EXPECT_TRUE(g_isMapWorld);
    EXPECT_EQ(g_gameKind, 1);
    // The player count follows the players dialog, not the record's five.
    EXPECT_EQ(g_playerCount, 3);
    // The 'n' rule byte is copied as it is, and the computer's minimum attack armies is set to 2
    // with it.
    EXPECT_EQ(g_isOneForOneRule, 'n');
    EXPECT_EQ(g_aiMinAttackArmies, 2);
    EXPECT_TRUE(g_isTroopExperienceOn);
    EXPECT_FALSE(g_isNormalLevel);
    EXPECT_EQ(g_missionKind, 0);
    EXPECT_EQ(g_personalities[2], 4);
    EXPECT_EQ(g_personalities[3], 0);
    EXPECT_EQ(g_unstableMarks[4], 6);
    EXPECT_EQ(g_cardTurnInMarker, 177);
    // The record's reserved byte is carried over as well.
    EXPECT_EQ(g_savedGameByte3708, 9);
    EXPECT_EQ(g_playerNames[1], "Alice/B");
    // The Quick Launch flag is off again once the game has started, as the round counter and the
    // dealt territories show.
    EXPECT_FALSE(g_isQuickLaunch);
    EXPECT_GE(g_roundCounter, 1);
    EXPECT_TRUE(g_areTerritoriesDealt);
}

// Whatever the last game's record holds, the game Quick Launch starts is one New Game could
// have made: saved at once, Open takes it.
TEST_F(QuickLaunchTest, TheGameItStartsIsOneOpenTakes) {
    // Nearly every field is out of range or at odds with another, such as flags of 9 and a mission
    // that strongholds rule out.
    saved_game::Record record;
    record.cardTurnInMarker = 5;
    record.humanPlayers = 4;
    record.playerCount = 6;
    record.gameKind = game_kind::kHotseat;
    record.rule = 'x';
    record.earnedCard = 7;
    record.hidden = record.strongholds = record.neutralArmy = record.troopExperience = 9;
    record.randomMix = 3;
    record.normalLevel = 5;
    record.missionKind = mission_kind::kHoldContinents;
    // The whole packed record is written, so it passes the size check and its settings are read.
    const saved_game::Bytes bytes = saved_game::Pack(record);
    g_documentsFolder = home_ + "/last.Mrvek";
    test_support::WriteBytes(g_documentsFolder, {bytes.begin(), bytes.end()});
    Choose(CMapDlg::kIdd, 1000);
    Choose(CPlayers234Dlg::kIdd, 1002);  // four computer players
    View().OnQuickLaunch();
    ASSERT_GE(g_roundCounter, 1);
    EXPECT_EQ(g_missionKind, mission_kind::kConquerAll);  // not with strongholds
    EXPECT_FALSE(g_hasNeutralArmy);
    // Packs the started game as a save would and runs saved_game::Check on the unpacked bytes;
    // nullopt means the check finds nothing to object to.
    View().PackSaveRecord();
    EXPECT_EQ(saved_game::Check(saved_game::Unpack(g_savedGame)), std::nullopt);
}

// Cancelling the map dialog stops Quick Launch before the players dialog, so no game starts and
// Open stays available.
TEST_F(QuickLaunchTest, CancelOfTheMapEndsIt) {
    g_documentsFolder = WriteRecord(saved_game::kSize);
    Cancel(CMapDlg::kIdd);
    View().OnQuickLaunch();
    EXPECT_EQ(ShownIds(), (std::vector<int>{CMapDlg::kIdd}));
    EXPECT_TRUE(g_canOpen);
    EXPECT_FALSE(g_isQuickLaunch);
    EXPECT_EQ(g_roundCounter, 0);
}

// A new game after a network game: the chat window of the last one closes.
TEST_F(ClearGameStateTest, TheChatWindowOfANetworkGameBeforeCloses) {
    // The chat window is opened first, so the test shows ClearGameState closing it and clearing
    // g_isChatWindowShown.
    View().Net().ShowChatWindow();
    ASSERT_TRUE(View().Net().Windows().chat.IsOpen());
    View().ClearGameState();
    EXPECT_FALSE(View().Net().Windows().chat.IsOpen());
    EXPECT_FALSE(g_isChatWindowShown);
}

}  // namespace
}  // namespace newgame_test
