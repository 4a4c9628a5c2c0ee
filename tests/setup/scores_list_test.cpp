// Tests of the scores file read for display: damaged and unreadable files, the bounded texts,
// the filters, the order and columns of both lists, and the filters of the game being played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "platform/posix/posix_files.h"
#include "setup/scores_list.h"
#include "tests/support/view_fixture.h"

namespace {

// One game as the fixture files record it; every field at its offset, byte by byte.
struct Game {
    // The defaults describe a World game of 4 players with dice (oneForOne 0), visible
    // territories, Normal level, no strongholds, no Troop Experience, mission 0 and all-zero
    // personalities. Each test overrides only the fields it checks, using designated initializers.
    std::string title = "World";
    std::int32_t players = 4;
    std::int32_t oneForOne = 0;
    std::int32_t hidden = 0;
    std::int32_t normal = 1;
    std::int32_t noStrongholds = 1;
    std::int32_t noExperience = 1;
    std::int32_t mission = 0;
    // RecordOf writes these ten values as 32-bit integers, one every 4 bytes from
    // kPersonalitiesOffset.
    std::array<std::int32_t, 10> personalities{};
    // This is a single byte, so RecordOf stores it directly instead of through the 4-byte Put.
    std::uint8_t randomMix = 0;
    std::int32_t losses = 10;
    std::int32_t humans = 1;
    // The date and winner are written with a width of 20 bytes. Longer text is cut at 20, and
    // shorter text leaves the rest of the field at the zeros of the fresh record.
    std::string date = "Dec0920260805";
    std::string winner = "Anna";
};

// Writes the value least significant byte first: 10 becomes the bytes 0A 00 00 00. Casting to
// uint32 first keeps the shifts defined for negative values. The offset plus 4 must lie inside the
// record.
void Put(scores::Record& r, std::size_t offset, std::int32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        r[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}
// Up to `width` bytes of `text`; the rest of the field stays as the record held it.
void Put(scores::Record& r, std::size_t offset, std::size_t width, const std::string& text) {
    // No NUL is appended, so a text as wide as its field fills it completely. The bounded-text
    // test relies on this to build fields with no terminator.
    std::memcpy(r.data() + offset, text.data(), std::min(width, text.size()));
}

// Builds the record byte by byte from a Game, so the reader is tested against the file layout
// rather than against its own writer.
scores::Record RecordOf(const Game& g) {
    // Value-initialisation zeroes every byte, so short texts end up NUL-padded and any byte not
    // written here is zero.
    scores::Record r{};
    // The title field is 14 bytes wide, which is also the width of each map choice and of the
    // title column in the All-scores list.
    Put(r, scores::kTitleOffset, 14, g.title);
    Put(r, scores::kPlayersOffset, g.players);
    Put(r, scores::kOneForOneOffset, g.oneForOne);
    Put(r, scores::kHiddenOffset, g.hidden);
    Put(r, scores::kNormalLevelOffset, g.normal);
    Put(r, scores::kNoStrongholdsOffset, g.noStrongholds);
    Put(r, scores::kNoExperienceOffset, g.noExperience);
    Put(r, scores::kMissionOffset, g.mission);
    for (std::size_t p = 0; p < 10; ++p)
        Put(r, scores::kPersonalitiesOffset + 4 * p, g.personalities[p]);
    r[scores::kRandomMixOffset] = g.randomMix;
    Put(r, scores::kLossesOffset, g.losses);
    Put(r, scores::kHumansOffset, g.humans);
    Put(r, scores::kDateOffset, 20, g.date);
    Put(r, scores::kNameOffset, 20, g.winner);
    return r;
}

// Runs each game through RecordOf and ReadEntry and keeps the input order, so the list tests see
// entries exactly as parsed from raw records.
std::vector<scores::Entry> EntriesOf(const std::vector<Game>& games) {
    std::vector<scores::Entry> entries;
    for (const Game& g : games) entries.push_back(scores::ReadEntry(RecordOf(g)));
    return entries;
}

// The winners of the listed lines (the name column starts at 19), sorted.
std::vector<std::string> Winners(const std::vector<std::string>& lines) {
    // Column 19 is where the winner starts in a listed line: 6 for losses, 2 blanks, 9 for the
    // date, 2 blanks. A shorter line would make substr throw std::out_of_range.
    std::vector<std::string> names;
    for (const std::string& line : lines) names.push_back(line.substr(19));
    // Sorting makes the filter cases compare only which winners pass, not the order ListedLines
    // gives them.
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets a fresh temporary folder, removed with all its contents afterwards. This includes
// the directory some tests create in place of the scores file.
class ScoresRead : public ::testing::Test {
  protected:
    void SetUp() override { folder_ = test_support::MakeTemporaryFolder("scoreslist"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path() const { return folder_ + "/Mrvek55scores.dat"; }

    std::string folder_;
    // The reader under test goes through this object. Its callback returns an empty optional for
    // any string.
    posix::PosixFiles files_{std::string(),
                             [](const std::string&) { return std::optional<std::string>(); }};
};

// Each case writes its whole records followed by the first `fragment` bytes of record c. The
// winner of c must never appear, so an incomplete record is always dropped.
TEST_F(ScoresRead, WholeRecordsOnlyAndNothingMadeByReading) {
    const scores::Record a = RecordOf({.winner = "Anna"});
    const scores::Record b = RecordOf({.title = "Europe", .winner = "Bert"});
    const scores::Record c = RecordOf({.title = "China", .winner = "Cleo"});
    struct Case {
        const char* name;
        std::vector<scores::Record> records;
        std::size_t fragment;  // bytes of a third record cut short
        std::vector<std::string> winners;
    };
    const Case cases[] = {
        {"empty", {}, 0, {}},
        {"two records", {a, b}, 0, {"Anna", "Bert"}},
        // The piece at the end must not come out as a record of the previous one's leftovers.
        {"two records and a fragment", {a, b}, 70, {"Anna", "Bert"}},
        {"only a fragment", {}, 139, {}},
    };
    // Every case overwrites the same file, so no case sees bytes left by the one before it.
    for (const Case& c0 : cases) {
        std::vector<std::uint8_t> bytes;
        for (const scores::Record& r : c0.records) bytes.insert(bytes.end(), r.begin(), r.end());
        bytes.insert(bytes.end(), c.begin(), c.begin() + static_cast<long>(c0.fragment));
        test_support::WriteBytes(Path(), bytes);
        const scores::ReadResult read = scores::ReadScores(files_, Path());
        // An empty or partial file still counts as opened, with whatever whole records it has.
        EXPECT_TRUE(read.opened) << c0.name;
        std::vector<std::string> winners;
        for (const scores::Entry& e : read.entries) winners.push_back(e.winner);
        EXPECT_EQ(winners, c0.winners) << c0.name;
        // The size is unchanged after reading, so reading alone neither truncates the trailing
        // piece nor rewrites the file.
        EXPECT_EQ(std::filesystem::file_size(Path()), bytes.size()) << c0.name;
    }

    // A file that is missing or cannot be read as one is reported, and none is made.
    std::filesystem::remove(Path());
    // A missing file is reported as not opened, and the read does not create it.
    EXPECT_FALSE(scores::ReadScores(files_, Path()).opened);
    EXPECT_FALSE(std::filesystem::exists(Path()));
    // With a directory at the path, the reader must return no entries and leave the directory as
    // it is.
    std::filesystem::create_directory(Path());
    const scores::ReadResult folder = scores::ReadScores(files_, Path());
    EXPECT_FALSE(folder.opened);
    EXPECT_TRUE(folder.entries.empty());
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

// A file that ends in a piece of a record: the piece goes to its own file and every score
// appended after it, now and later, reads back whole.
TEST_F(ScoresRead, APieceAtTheEndIsSetAsideAndLaterScoresReadBack) {
    // The file starts as one whole record plus the first 70 bytes of b.
    const scores::Record a = RecordOf({.winner = "Anna"});
    const scores::Record b = RecordOf({.title = "Europe", .winner = "Bert"});
    std::vector<std::uint8_t> bytes(a.begin(), a.end());
    bytes.insert(bytes.end(), b.begin(), b.begin() + 70);
    test_support::WriteBytes(Path(), bytes);
    // The trailing piece is copied to a file whose name is the scores path plus
    // kDamagedTailSuffix.
    const std::string tail = Path() + scores::kDamagedTailSuffix;

    // Without a place for the piece's copy the file stays as it is.
    std::filesystem::create_directory(tail);
    // AppendRecord returns false, and the unchanged size shows the piece is not cut away before
    // its copy can be saved.
    EXPECT_FALSE(scores::AppendRecord(files_, Path(), b));
    EXPECT_EQ(std::filesystem::file_size(Path()), bytes.size());
    std::filesystem::remove(tail);

    // setAside receives the number of bytes moved to the tail file. It is 70 for the first append
    // and 0 for the next, because the file is whole by then.
    std::size_t setAside = 0;
    ASSERT_TRUE(scores::AppendRecord(files_, Path(), RecordOf({.winner = "Cleo"}), &setAside));
    EXPECT_EQ(setAside, 70u);
    ASSERT_TRUE(scores::AppendRecord(files_, Path(), RecordOf({.winner = "Dora"}), &setAside));
    EXPECT_EQ(setAside, 0u);
    // Reading back gives the first record, then the two appended ones. Neither b's piece nor the
    // failed append of b left a record behind.
    std::vector<std::string> winners;
    for (const scores::Entry& e : scores::ReadScores(files_, Path()).entries)
        winners.push_back(e.winner);
    EXPECT_EQ(winners, (std::vector<std::string>{"Anna", "Cleo", "Dora"}));
    EXPECT_EQ(std::filesystem::file_size(Path()), 3 * kScoreRecordSize);
    // The tail file must hold exactly the 70 bytes that were cut off, byte for byte.
    std::ifstream kept(tail, std::ios::binary);
    const std::vector<std::uint8_t> piece{std::istreambuf_iterator<char>(kept), {}};
    EXPECT_EQ(piece, std::vector<std::uint8_t>(b.begin(), b.begin() + 70));
}

TEST(ScoresEntry, TextsStopAtTheirFieldAndTitlesLoseTheirPadding) {
    // Full fields without a NUL: at most 19 characters of the 20-byte texts; the title never
    // runs into the reserved bytes after it.
    scores::Record full = RecordOf(
        {.title = "ABCDEFGHIJKLMN", .date = std::string(20, 'D'), .winner = std::string(20, 'W')});
    // Non-NUL bytes are written at indexes 14 and 15, so the title read must stop at its own 14
    // characters and not pick them up.
    full[14] = 'X';
    full[15] = 'Y';
    const scores::Entry e = scores::ReadEntry(full);
    EXPECT_EQ(e.title, "ABCDEFGHIJKLMN");
    // 20 bytes of 'D' were written and only 19 come back, so a 20-byte text always keeps its last
    // byte out.
    EXPECT_EQ(e.date, std::string(19, 'D'));
    EXPECT_EQ(e.winner, std::string(19, 'W'));

    struct Case {
        std::string title;
        std::string expected;
    };
    // Trailing blanks and NULs are both trimmed while inner blanks stay. An empty title leaves an
    // all-NUL field and reads as an empty string.
    const Case cases[] = {
        {"World         ", "World"},     // a built-in title, blank-padded
        {"MyMap", "MyMap"},              // a map file's name, NUL-padded
        {"Swamp II      ", "Swamp II"},  // inner blanks stay
        {"", ""},                        // a game without a title
    };
    for (const Case& c : cases)
        EXPECT_EQ(scores::ReadEntry(RecordOf({.title = c.title})).title, c.expected) << c.title;
    // Control bytes of a damaged file are not passed to the lists.
    EXPECT_EQ(scores::ReadEntry(RecordOf({.winner = "A\nB\x01"})).winner, "A?B?");
}

// A default Filters passes all five entries. Each group then keeps only the entries it matches:
// "world" differs in case from "World", so the map match is case-sensitive after trimming. A
// strongholds or experience value of 0 keeps entries whose "no" field is 0. Personalities 0, 1 and
// 2 pick all-normal, random mix and a nonzero personality. Entries must pass every group set, as
// "two groups" shows.
TEST(ScoresFilters, EachGroupNarrowsAndTheLastButtonPassesAll) {
    const auto entries = EntriesOf({
        {.players = 4, .oneForOne = 0, .noStrongholds = 0, .noExperience = 0, .winner = "a"},
        {.oneForOne = 1, .hidden = 1, .normal = 0, .mission = 1, .randomMix = 1, .winner = "b"},
        {.title = "Europe", .players = 10, .mission = 2, .personalities = {0, 0, 3}, .winner = "c"},
        {.title = "world", .players = 2, .winner = "d"},
        {.title = "", .players = 3, .winner = "e"},
    });
    using F = scores::Filters;
    struct Case {
        const char* name;
        F filters;
        std::vector<std::string> winners;
    };
    const Case cases[] = {
        {"everything", {}, {"a", "b", "c", "d", "e"}},
        // Titles match exactly, whatever padding either side has.
        {"map", {.map = "World         "}, {"a", "b"}},
        {"map in another case", {.map = "world"}, {"d"}},
        {"players", {.players = " 2"}, {"d"}},
        {"ten players", {.players = "10"}, {"c"}},
        {"1-for-1", {.rule = 1}, {"b"}},
        {"dice", {.rule = 0}, {"a", "c", "d", "e"}},
        {"hidden", {.hidden = 1}, {"b"}},
        {"easy", {.level = 0}, {"b"}},
        {"with strongholds", {.strongholds = 0}, {"a"}},
        {"with troop experience", {.experience = 0}, {"a"}},
        {"continents", {.mission = 1}, {"b"}},
        {"hold continents", {.mission = 2}, {"c"}},
        {"all normal", {.personalities = 0}, {"a", "d", "e"}},
        {"random mix", {.personalities = 1}, {"b"}},
        {"custom", {.personalities = 2}, {"c"}},
        {"two groups", {.players = " 4", .rule = 0}, {"a"}},
    };
    // Winners sorts, so only membership is compared here; the order is covered by the next test.
    for (const Case& c : cases)
        EXPECT_EQ(Winners(scores::ListedLines(entries, c.filters)), c.winners) << c.name;
}

// Lines sort by losses, then by the date text, then by winner. Among the 40s, "Apr02…" comes
// before "Mar01…" because dates compare as text, not by calendar. The date column keeps 9
// characters, so the time is dropped and "Jan" is padded with blanks to 9.
TEST(ScoresLists, LinesSortByLossesThenDateThenWinner) {
    const auto entries = EntriesOf({
        {.losses = 40, .date = "Mar0120261200", .winner = "Zed"},
        {.losses = 100, .date = "Jan0120261200", .winner = "Ida"},
        {.losses = 40, .date = "Apr0220261200", .winner = "bob"},
        {.losses = 5, .date = "Jan0520260900", .winner = "Cy"},
        {.losses = 40, .date = "Apr0220261200", .winner = "Amy"},
        {.losses = 7, .date = "Jan", .winner = "1.Annabel 2.Barthol"},
    });
    const std::vector<std::string> expected = {
        "     5  Jan052026  Cy",  "     7  Jan        1.Annabel 2.Barthol",
        "    40  Apr022026  Amy", "    40  Apr022026  bob",
        "    40  Mar012026  Zed", "   100  Jan012026  Ida",
    };
    EXPECT_EQ(scores::ListedLines(entries, {}), expected);
}

TEST(ScoresLists, MapChoicesHoldEachTitleOnceAndPlayersTwoToTen) {
    // The global map flags are reset before MapChoices, so state left by earlier tests cannot
    // change the result.
    ClearMapFlags();
    g_isMapWorld = true;
    const auto choices = scores::MapChoices(
        EntriesOf({{.title = "WORLD"}, {.title = "MyMap"}, {.title = "MYMAP"}, {.title = ""}}));
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.front(), "*");
    std::set<std::string> folded;
    // Every choice except "*" is blank-padded to 14 characters. Folding to lower case and
    // inserting into a set shows that "WORLD" and "MYMAP" did not add a second copy of a title
    // already listed.
    for (const std::string& choice : choices) {
        EXPECT_TRUE(choice == "*" || choice.size() == 14) << choice;
        std::string lower = choice;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_TRUE(folded.insert(lower).second) << "twice: " << choice;
    }
    for (const char* title : {"World         ", "Swamp         ", "Swamp II      ",
                              "Marovek       ", "N. Atlantic   ", "MyMap         "})
        EXPECT_NE(std::find(choices.begin(), choices.end(), title), choices.end()) << title;
    // The list is fixed at twenty choices: the star, eighteen others and "MyMap". The empty title
    // adds no choice.
    EXPECT_EQ(choices.size(), 1u + 18u + 1u);
    EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end(), ListTextLess));

    // Player choices are two characters wide and right-aligned, with " *" first for any count.
    const std::vector<std::string> players = {" *", " 2", " 3", " 4", " 5",
                                              " 6", " 7", " 8", " 9", "10"};
    EXPECT_EQ(scores::PlayerChoices(), players);
}

// Fixed columns of an All-scores line: players end at 16, the dice/1-for-1 letter at 21, hidden at
// 25, strongholds at 28, experience at 31, mission at 34, a 6-wide level at 37, one personality
// letter per player at 44, and the winner at 75.
TEST(ScoresLists, AllScoresColumnsStayInPlace) {
    struct Case {
        const char* name;
        Game game;
        std::vector<std::pair<std::size_t, std::string>> columns;  // position, text
    };
    // With humans = 2, the first two slots show P and later zero slots show N. A personality of 42
    // or a mission of 9 shows "?" in one character, and slots beyond the player count stay blank.
    const Case cases[] = {
        {"single player, 3 players",
         {.title = "World",
          .players = 3,
          .noStrongholds = 1,
          .noExperience = 0,
          .personalities = {0, 1, 2},
          .losses = 12,
          .winner = "Annabella"},
         {{0, "World           3    Y   N  N  Y  A  Normal PCD             12  Dec092026  "},
          {75, "Annabella"}}},
        {"hotseat, 1-for-1, hidden, easy, continents",
         {.title = "Europe",
          .players = 10,
          .oneForOne = 1,
          .hidden = 1,
          .normal = 0,
          .noStrongholds = 0,
          .mission = 1,
          .personalities = {0, 0, 4, 5, 6, 3, 0, 0, 0, 0},
          .humans = 2,
          .winner = "1.Anna 2.Bert"},
         {{15, "10"},
          {21, "N"},
          {25, "Y"},
          {28, "Y"},
          {31, "N"},
          {34, "C"},
          {37, "Easy  "},
          {44, "PPTHUANNNN"},
          {75, "1.Anna 2.Bert"}}},
        // Values outside their tables keep the columns after them in place.
        {"damaged values",
         {.players = 2, .mission = 9, .personalities = {0, 42}, .humans = 1, .winner = "Z"},
         {{34, "?"}, {44, "P?        "}, {75, "Z"}}},
    };
    for (const Case& c : cases) {
        const std::string line = scores::AllScoresLine(scores::ReadEntry(RecordOf(c.game)));
        for (const auto& [at, text] : c.columns)
            EXPECT_EQ(line.substr(at, text.size()), text) << c.name << " at " << at;
    }
    // Records of one map stand together, ordered by players.
    const auto lines = scores::AllScoresLines(EntriesOf({{.title = "World", .players = 10},
                                                         {.title = "Europe"},
                                                         {.title = "World", .players = 2}}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 17), "Europe          4");
    EXPECT_EQ(lines[1].substr(0, 17), "World           2");
    EXPECT_EQ(lines[2].substr(0, 17), "World          10");
}

// Each case starts from the same baseline of globals and changes a few of them. Outcomes to note:
// the "easy" case gives personalities 0 despite a nonzero personality, and the neutral-army case
// gives " 2" players and personalities 0 despite random mix. A mission of 7 gives 3, and campaign
// 3 gives the map "N. Atlantic   ".
TEST(ScoresCurrentGame, FiltersFollowTheGameBeingPlayed) {
    struct Case {
        const char* name;
        void (*set)();
        scores::Filters expected;
    };
    const Case cases[] = {
        {"world, every option on",
         [] {
             g_isOneForOneRule = kYes;
             g_areTerritoriesHidden = g_areStrongholdsOn = g_isTroopExperienceOn = true;
             g_missionKind = 1;
             g_personalities[3] = 2;
         },
         {.map = "World         ",
          .players = " 4",
          .rule = 1,
          .hidden = 1,
          .level = 1,
          .strongholds = 0,
          .experience = 0,
          .mission = 1,
          .personalities = 2}},
        {"easy, no personalities",
         [] {
             g_isNormalLevel = false;
             g_personalities[3] = 2;
         },
         {.map = "World         ",
          .players = " 4",
          .rule = 0,
          .hidden = 0,
          .level = 0,
          .strongholds = 1,
          .experience = 1,
          .mission = 0,
          .personalities = 0}},
        {"neutral army",
         [] {
             g_hasNeutralArmy = true;
             g_isRandomMix = true;
         },
         {.map = "World         ",
          .players = " 2",
          .rule = 0,
          .hidden = 0,
          .level = 1,
          .strongholds = 1,
          .experience = 1,
          .mission = 0,
          .personalities = 0}},
        {"map file, random mix, strange mission",
         [] {
             g_isMapCustom = true;
             g_mapName = "MyMap";
             g_isRandomMix = true;
             g_missionKind = 7;
         },
         {.map = "MyMap         ",
          .players = " 4",
          .rule = 0,
          .hidden = 0,
          .level = 1,
          .strongholds = 1,
          .experience = 1,
          .mission = 3,
          .personalities = 1}},
        {"campaign",
         [] { g_campaignNumber = 3; },
         {.map = "N. Atlantic   ",
          .players = " 4",
          .rule = 0,
          .hidden = 0,
          .level = 1,
          .strongholds = 1,
          .experience = 1,
          .mission = 0,
          .personalities = 0}},
    };
    // Every global that CurrentGameFilters can read is reset here, so no case depends on the one
    // before it.
    for (const Case& c : cases) {
        ClearMapFlags();
        g_isMapWorld = true;
        g_isMapCustom = false;
        g_campaignNumber = 0;
        g_playerCount = 4;
        g_isNormalLevel = true;
        g_isOneForOneRule = kNo;
        g_areTerritoriesHidden = g_areStrongholdsOn = g_isTroopExperienceOn = false;
        g_hasNeutralArmy = g_isRandomMix = false;
        g_missionKind = 0;
        g_personalities.fill(0);
        c.set();
        const scores::Filters f = scores::CurrentGameFilters();
        const scores::Filters& e = c.expected;
        EXPECT_EQ(f.map, e.map) << c.name;
        EXPECT_EQ(f.players, e.players) << c.name;
        // The seven integer filters are compared as one vector, so a failure shows all of them at
        // once.
        EXPECT_EQ(std::vector<int>({f.rule, f.hidden, f.level, f.strongholds, f.experience,
                                    f.mission, f.personalities}),
                  std::vector<int>({e.rule, e.hidden, e.level, e.strongholds, e.experience,
                                    e.mission, e.personalities}))
            << c.name;
    }
}

// "MyMap Two" begins with the same five characters as "MyMap", so only an exact comparison after
// trimming keeps the other game out of this filter.
TEST(ScoresCurrentGame, AMapFileGameIsListedUnderItsOwnNameOnly) {
    // The record pads a map file's name with NULs, the window with blanks: both must agree.
    ClearMapFlags();
    g_isMapCustom = true;
    g_playerCount = 3;
    g_humanPlayerCount = 1;
    g_isNormalLevel = true;
    g_mapName = "MyMap";
    // BuildRecord takes the map name from g_mapName when it is called. That is why the name is
    // switched between the two records and restored before the filters are taken.
    const scores::Entry own =
        scores::ReadEntry(scores::BuildRecord({.winner = 1, .players = 3, .name = "", .date = ""}));
    g_mapName = "MyMap Two";
    const scores::Entry other =
        scores::ReadEntry(scores::BuildRecord({.winner = 1, .players = 3, .name = "", .date = ""}));
    g_mapName = "MyMap";
    const scores::Filters filters = scores::CurrentGameFilters();
    EXPECT_TRUE(scores::PassesFilters(own, filters));
    EXPECT_FALSE(scores::PassesFilters(other, filters));
}

}  // namespace
