// Tests of the scores file: its creation, each 140-byte record at its offsets, the titles and
// name texts, and that an existing file is never cut short.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "rules_fixture.h"
#include "setup/scores_file.h"
#include "shell/storage.h"

namespace {

using namespace rules_test;
using Bytes = std::vector<std::uint8_t>;

// Reads the file's bytes in binary mode. If the path cannot be opened, the iterator range is empty
// and the result is an empty vector rather than an error.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// Puts four bytes together as a little-endian 32-bit value, so bytes 4D 00 00 00 give 77. The top
// byte is widened to unsigned before the shift by 24, so a byte of 0x80 or more does not shift
// into the sign bit of a plain int. at() throws if fewer than four bytes are left.
std::int32_t I32At(const Bytes& b, std::size_t offset) {
    return static_cast<std::int32_t>(b.at(offset) | b.at(offset + 1) << 8 | b.at(offset + 2) << 16 |
                                     static_cast<std::uint32_t>(b.at(offset + 3)) << 24);
}
// Copies exactly `width` bytes, zero bytes included, so zero padding is compared too instead of
// ending the string at the first zero.
std::string TextAt(const Bytes& b, std::size_t offset, std::size_t width) {
    return std::string(b.begin() + static_cast<long>(offset),
                       b.begin() + static_cast<long>(offset + width));
}
// A Unix socket's file at `path`: it exists, no one can open it as a file, and it stays after
// the socket is closed.
void MakeSocketFile(const std::string& path) {
    // Zero-initialised, so the bytes of sun_path after the copied path are zero and terminate it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating zero must fit in sun_path. An ASSERT in a void helper only
    // returns from the helper, which is why the caller wraps it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // bind is what creates the socket's entry in the folder. The descriptor is closed before the
    // check, so a failed bind does not leave it open.
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    ASSERT_EQ(bound, 0) << path;
}

// Each test gets a world-map game with four players, one of them human, and two named players.
class ScoresFile : public RulesFixture {
  protected:
    // TZ is set to UTC and tzset is called so that the fixed clock turns into the same hour and
    // minute in the date field wherever the tests run.
    void SetUp() override {
        RulesFixture::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        Platform().clock.Set(1'796'803'500);  // 9 December 2026, 08:05 UTC
        ClearMapFlags();
        g_isMapWorld = true;
        g_playerCount = 4;
        g_humanPlayerCount = 1;
        g_playerNames[1] = "Annabella";
        g_playerNames[2] = "Bartholomew";
    }
    // The scores file lives in the application data folder that the view fixture set up.
    std::string Path() const { return g_appDataFolder + "/Mrvek55scores.dat"; }
    // Cuts record `index` out of the file. With the 140-byte records, index 1 covers bytes 140 to
    // 279. The slice is not bounds-checked, so callers check the file size first.
    Bytes Record(int index = 0) const {
        const Bytes all = ReadAll(Path());
        const auto at = static_cast<long>(index * kScoreRecordSize);
        return Bytes(all.begin() + at, all.begin() + at + static_cast<long>(kScoreRecordSize));
    }
};

// Loading sets g_scoresFilePath and creates a missing file with zero length. A second load must
// neither truncate nor rewrite an existing file.
TEST_F(ScoresFile, LoadingCreatesAMissingFileEmptyAndLeavesAnExistingOneAlone) {
    std::filesystem::remove(Path());  // the view may have made it when it was built
    scores::LoadScoresRecord(View().Platform());
    EXPECT_EQ(g_scoresFilePath, Path());
    ASSERT_TRUE(std::filesystem::exists(Path()));
    EXPECT_EQ(std::filesystem::file_size(Path()), 0u);

    // 150 bytes is one record and ten more. The size staying 150 shows the loader did not cut the
    // file, and g_scoreRecord[139] being 'x' shows the first 140 bytes were read in.
    std::ofstream(Path(), std::ios::binary) << std::string(150, 'x');
    scores::LoadScoresRecord(View().Platform());
    EXPECT_EQ(std::filesystem::file_size(Path()), 150u);
    EXPECT_EQ(g_scoreRecord[139], 'x');
}

// Traces one record field by field. Offset 16 is the player count 4, offset 32 is 1 because
// strongholds are off, and offset 36 is 0 because Troop Experience is on. Offset 40 is the mission
// kind 2, byte 88 is the random mix flag, 92 is the score argument 77 and 96 is the human count 1.
TEST_F(ScoresFile, TheFirstRecordIsTheWholeFileWithEveryFieldAtItsOffset) {
    g_isTroopExperienceOn = true;
    g_areStrongholdsOn = false;
    g_areTerritoriesHidden = true;
    g_isNormalLevel = true;
    g_missionKind = 2;
    g_personalities = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4};
    g_unstableMarks[3] = 6;
    g_isRandomMix = true;
    // Filling the buffer with 0xEE first means any byte the writer does not set, such as the
    // reserved bytes 14 and 15, would show as 0xEE instead of passing as zero.
    g_scoreRecord.fill(0xEE);
    scores::RecordScore(View().Platform(), 1, 4, 'j', 77, "Annabella");
    ASSERT_EQ(std::filesystem::file_size(Path()), kScoreRecordSize);
    const Bytes r = Record();
    EXPECT_EQ(TextAt(r, 0, 14), "World         ");
    EXPECT_EQ(r[14], 0);
    EXPECT_EQ(r[15], 0) << "reserved bytes are zero, not left from an earlier record";
    EXPECT_EQ(I32At(r, 16), 4);
    EXPECT_EQ(I32At(r, 20), 1);
    EXPECT_EQ(I32At(r, 24), 1);
    EXPECT_EQ(I32At(r, 28), 1);
    EXPECT_EQ(I32At(r, 32), 1) << "without strongholds";
    EXPECT_EQ(I32At(r, 36), 0) << "with Troop Experience";
    EXPECT_EQ(I32At(r, 40), 2);
    // These are entries 1 to 10 of g_personalities, with entry 0 skipped. The third slot holds 6,
    // the value in g_unstableMarks[3], instead of that player's personality 3.
    const std::int32_t personalities[] = {1, 2, 6, 4, 5, 0, 1, 2, 3, 4};
    for (std::size_t p = 0; p < 10; ++p) EXPECT_EQ(I32At(r, 48 + 4 * p), personalities[p]) << p;
    EXPECT_EQ(r[88], 1);
    EXPECT_EQ(I32At(r, 92), 77);
    EXPECT_EQ(I32At(r, 96), 1);
    // The date field is a three-letter month, then the two-digit day, the four-digit year, the
    // hour and the minute, filled with zero bytes up to 20.
    EXPECT_EQ(TextAt(r, 100, 20), std::string("Dec0920260805") + std::string(7, '\0'));
    EXPECT_EQ(TextAt(r, 120, 20), std::string("Annabella") + std::string(11, '\0'));
}

// A second score is appended after the first, and the first record's bytes stay exactly as they
// were.
TEST_F(ScoresFile, RecordsAreAppendedAndTheOldOnesKept) {
    scores::RecordScore(View().Platform(), 1, 4, 'n', 10, "Annabella");
    const Bytes first = Record(0);
    scores::RecordScore(View().Platform(), 2, 4, 'n', 20, "Bartholomew");
    ASSERT_EQ(std::filesystem::file_size(Path()), 2 * kScoreRecordSize);
    EXPECT_EQ(Record(0), first);
    EXPECT_EQ(I32At(Record(1), 92), 20);
    // The field at offset 20 is 0 when the character argument is 'n'. It is 1 with 'j' in the test
    // above.
    EXPECT_EQ(I32At(Record(1), 20), 0) << "dice-like";
}

// With two humans the name field lists both names. The name passed in comes first as "1." and the
// other as "2.", each cut to seven characters. Equal losses are set so that the order cannot come
// from comparing losses.
TEST_F(ScoresFile, AHotseatWinNamesBothHumansByTheWinnersNumber) {
    g_humanPlayerCount = 2;
    g_players[1][player_field::kLosses] = 30;
    g_players[2][player_field::kLosses] = 30;  // equal losses do not confuse the winner
    scores::RecordScore(View().Platform(), 2, 4, 'j', 30, "Bartholomew");
    EXPECT_EQ(TextAt(Record(), 120, 19), "1.Barthol 2.Annabel");
    EXPECT_EQ(scores::NameText(1, "Annabella"), "1.Annabel 2.Barthol");
}

// BuildRecord builds a record without writing the file. The traced counts are: neutral army with
// game kind 1 gives 2 players and 2 humans; game kind 2 with 3 joined seats gives 5 and 3; game
// kind 3 with 4 joined seats gives 5 and 4. In each of these modes the personality slot at 48 is
// 0, even though every personality is 3.
TEST_F(ScoresFile, TheNeutralArmyAndNetworkGamesRecordTheirOwnCounts) {
    struct Case {
        bool neutral;
        int gameKind;
        int joined;
        int players, humans;
    };
    const Case cases[] = {{true, 1, 0, 2, 2}, {false, 2, 3, 5, 3}, {false, 3, 4, 5, 4}};
    g_personalities = {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    for (const Case& c : cases) {
        g_hasNeutralArmy = c.neutral;
        g_gameKind = c.gameKind;
        g_joinedSeatCount = c.joined;
        const scores::Record r = scores::BuildRecord({1, 5, 'j', 1, "Annabella", "x"});
        const Bytes b(r.begin(), r.end());
        EXPECT_EQ(I32At(b, 16), c.players);
        EXPECT_EQ(I32At(b, 96), c.humans);
        EXPECT_EQ(I32At(b, 48), 0) << "no personalities";
    }
}

// The title takes 14 bytes. A built-in map's name is padded with spaces, and a custom map's name
// is padded with zero bytes or cut at 14 characters. On the world map, campaign numbers 3 and 5
// give fixed titles, and campaign 6 gives g_campaignName cut to 14 characters.
TEST_F(ScoresFile, TitlesOfMapsMapFilesAndCampaigns) {
    struct Case {
        bool* map;
        int campaign;
        std::string mapName;
        std::string title;
    };
    g_campaignName = "My Own Campaign Name";
    const Case cases[] = {
        {&g_isMapEurope, 0, "", "Europe        "},
        {&g_isMapSwampII, 0, "", "Swamp II      "},
        {&g_isMapThreeNationsA, 0, "", "Three Nations "},
        {&g_isMapCustom, 0, "Fjords", std::string("Fjords") + std::string(8, '\0')},
        {&g_isMapCustom, 0, "A very long map name", "A very long ma"},
        {&g_isMapWorld, 3, "", "N. Atlantic   "},
        {&g_isMapWorld, 5, "", "Marovek       "},
        {&g_isMapWorld, 6, "", "My Own Campaig"},
    };
    for (const Case& c : cases) {
        // All map flags are cleared first, so that the only flag set is the one for this case.
        ClearMapFlags();
        *c.map = true;
        g_mapName = c.mapName;
        g_campaignNumber = c.campaign;
        const scores::Record r = scores::BuildRecord({1, 3, 'j', 0, "A", ""});
        EXPECT_EQ(std::string(r.begin(), r.begin() + 14), c.title);
    }
}

// Where the file should be lies something that exists but cannot be read as a file, whatever
// the rights the tests run with: a folder, or a socket, which unlike a folder a new file could
// take the place of.
TEST_F(ScoresFile, AFileThatCannotBeReadIsNeverReplaced) {
    using std::filesystem::file_type;
    // The names are sorted so the before-and-after comparison does not depend on the order in
    // which the folder is read.
    const auto listing = [] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(g_appDataFolder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const file_type unreadable : {file_type::directory, file_type::socket}) {
        // remove_all is needed because the previous pass may have left a folder or a socket at the
        // path.
        std::filesystem::remove_all(Path());  // the view may have made the file when it was built
        if (unreadable == file_type::directory) {
            std::filesystem::create_directories(Path());
            // A file inside the folder lets the test check that the folder's contents are left
            // untouched, not only that the folder still exists.
            std::ofstream(Path() + "/kept", std::ios::binary) << std::string(140, 'a');
        } else {
            ASSERT_NO_FATAL_FAILURE(MakeSocketFile(Path()));
        }
        const std::vector<std::string> before = listing();
        scores::RecordScore(View().Platform(), 1, 4, 'j', 5, "Annabella");
        // symlink_status looks at the entry itself and does not follow it, so a replacement of the
        // entry by a link would also be detected.
        EXPECT_EQ(std::filesystem::symlink_status(Path()).type(), unreadable);
        EXPECT_EQ(listing(), before);  // nothing written beside it either
        if (unreadable == file_type::directory) {
            EXPECT_EQ(ReadAll(Path() + "/kept"), Bytes(140, 'a'));
        }
    }
}

// A score that cannot be written is reported, once in a session, and the next that can be
// written is.
TEST_F(ScoresFile, AScoreThatCannotBeWrittenIsReportedOnce) {
    // A folder in the file's place makes every write to the scores file fail.
    std::filesystem::remove_all(Path());
    std::filesystem::create_directories(Path());  // in the file's place: no write can succeed
    Platform().window.messageBoxes.clear();
    scores::RecordScore(View().Platform(), 1, 4, 'j', 5, "Annabella");
    scores::RecordScore(View().Platform(), 2, 4, 'j', 6, "Bartholomew");
    // Two failed writes in a row produce a single message box.
    ASSERT_EQ(Platform().window.messageBoxes.size(), 1u);
    const headless::MessageBoxCall& box = Platform().window.messageBoxes[0];
    EXPECT_EQ(box.text, "The score of this game cannot be saved (" + Path() +
                            "). The scores file keeps the scores it had.");
    EXPECT_EQ(box.caption, "Marovek");
    EXPECT_EQ(box.icon, platform::MessageIcon::Exclamation);

    // Once the folder is gone the write succeeds and writes one record, and it adds no new message
    // box.
    std::filesystem::remove_all(Path());
    scores::RecordScore(View().Platform(), 1, 4, 'j', 5, "Annabella");
    EXPECT_EQ(std::filesystem::file_size(Path()), kScoreRecordSize);
    EXPECT_EQ(Platform().window.messageBoxes.size(), 1u);
}

// A file that ends in a piece of a record: the game's score follows the whole records, the
// player is told once where the piece went, and the next score goes on without a word.
TEST_F(ScoresFile, APieceAtTheEndIsSetAsideWithOneWord) {
    scores::RecordScore(View().Platform(), 1, 4, 'n', 10, "Annabella");
    const Bytes first = Record(0);
    // The 33 appended bytes are less than a record, so the file now ends in a piece of one.
    std::ofstream(Path(), std::ios::binary | std::ios::app) << std::string(33, 'x');
    Platform().window.messageBoxes.clear();
    // This first score after the damage moves the 33-byte piece into the file named with
    // kDamagedTailSuffix and reports it. The score after it is appended with no new message box.
    scores::RecordScore(View().Platform(), 2, 4, 'n', 20, "Bartholomew");
    scores::RecordScore(View().Platform(), 1, 4, 'n', 30, "Annabella");
    ASSERT_EQ(std::filesystem::file_size(Path()), 3 * kScoreRecordSize);
    EXPECT_EQ(Record(0), first);
    EXPECT_EQ(I32At(Record(1), 92), 20);
    EXPECT_EQ(I32At(Record(2), 92), 30);
    EXPECT_EQ(ReadAll(Path() + scores::kDamagedTailSuffix), Bytes(33, 'x'));
    ASSERT_EQ(Platform().window.messageBoxes.size(), 1u);
    EXPECT_EQ(Platform().window.messageBoxes[0].text,
              "The scores file ended in a piece of a record (33 bytes). It was set aside in " +
                  Path() + ".damaged; every whole score is kept.");
}

// FormatDate is given the time fields directly. tm_mon is zero-based, so 4 is the fifth month,
// named in English. The day and minute are padded to two digits.
TEST(ScoreDate, EnglishMonthsWhateverTheLocale) {
    std::tm time{};
    time.tm_year = 2027 - 1900;
    time.tm_mon = 4;
    time.tm_mday = 3;
    time.tm_hour = 17;
    time.tm_min = 9;
    EXPECT_EQ(scores::FormatDate(time), "May0320271709");
}

}  // namespace
