// The settings file on disk: first start, round trip, short, damaged, unreadable and unwritable.
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "shell/settings.h"
#include "shell/storage.h"
#include "shell_fixture.h"

#include <sys/stat.h>

namespace shell_test {
namespace {

// It copies the characters of text into bytes from offset on, with no terminator; the bytes after
// keep their values, and offset plus the text's length must not pass the end.
void PutText(Bytes& bytes, std::size_t offset, const std::string& text) {
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<long>(offset));
}

// The record a first start on a 1024 x 768 screen must write, built by hand from the layout.
Bytes ExpectedFirstRecord(const std::string& home, const std::string& nameSlot) {
    // The record is 752 bytes, zero except where set below, so the comparison also checks every
    // byte that should stay zero.
    Bytes expected(752, 0);
    const std::uint32_t colours[20] = {0x805040, 0x3232A3, 0x3080A0, 0x406010, 0x384F5E,
                                       0xFFFF80, 0xC0C0FF, 0xC0FFFF, 0x80FF80, 0x8CC6FF,
                                       0x5B335C, 0x4A57B6, 0x006BAB, 0x2B6B6B, 0x687C5A,
                                       0xFFC0C0, 0xC0C0FF, 0xB9DCFF, 0x80C0C0, 0xBFC9B8};
    // Colour slot k + 1 is the four bytes at 4 + 4 × k, so the twenty defaults fill offsets 4 to
    // 83, and slot 0 (bytes 0 to 3) stays zero.
    for (std::size_t k = 0; k < 20; ++k) PutU32At(expected, 4 + 4 * k, colours[k]);
    PutU32At(expected, 92, 0x404040);
    // 2 is the screen size written for a 1024 × 768 screen; in these tests a 1280 × 1024 screen
    // gets 3.
    PutU32At(expected, 104, 2);
    // Bytes 109 to 116 are the eight event sound switches, all on; byte 108, the None switch,
    // stays 0.
    for (std::size_t offset = 109; offset <= 116; ++offset) expected[offset] = 1;
    expected[166] = 1;
    PutU32At(expected, 168, 85);
    // Each text slot is 20 bytes, 18 spaces and two zero bytes: four single slots, then ten in a
    // row from 296 to 495, ending where the documents path starts at 496.
    for (std::size_t offset : {176, 196, 216, 256}) PutText(expected, offset, std::string(18, ' '));
    for (std::size_t p = 0; p < 10; ++p) PutText(expected, 296 + 20 * p, std::string(18, ' '));
    // nameSlot is written as given, so the caller pads or cuts it; the damage test's "x" leaves
    // the rest of that slot zero.
    PutText(expected, 236, nameSlot);
    PutText(expected, 496, home + "/Marovek/*.Mrvek");
    return expected;
}

using SettingsFileTest = ShellFixture;

TEST_F(SettingsFileTest, FirstStartWritesEveryDefaultAtItsOffset) {
    CChildView& view = StartView(1024, 768);

    // The computer name's seven letters are padded with 11 spaces to 18.
    const Bytes expected = ExpectedFirstRecord(home_, "gamebox" + std::string(11, ' '));
    // Comparing byte by byte makes a failure name the offset that differs, and the size check
    // stops before a short file is indexed.
    const auto expectWritten = [&] {
        const Bytes written = SettingsBytes();
        ASSERT_EQ(written.size(), 752u);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(written[i], expected[i]) << "byte " << i;
        }
    };
    expectWritten();
    // The load fills the remembered texts.
    EXPECT_EQ(g_settingsString176, std::string(18, ' '));
    EXPECT_EQ(g_settingsString236, "gamebox" + std::string(11, ' '));
    EXPECT_EQ(g_documentsFolder, home_ + "/Marovek/*.Mrvek");
    EXPECT_TRUE(MessageBoxes().empty());

    // A file lost while the game runs is made again the same way, and making it leaves the
    // live player names alone.
    g_playerNames[3] = "Anna";
    // Removing the file and loading again takes the first-start path once more.
    std::filesystem::remove(SettingsPath());
    shell::LoadSettings(view.Platform());
    expectWritten();
    EXPECT_EQ(g_playerNames[3], "Anna");
}

// Each case pairs the computer name the platform reports (or none) with the 18 characters expected
// in the slot at 236.
struct NameCase {
    std::optional<std::string> computerName;
    std::string slot;
};

TEST_F(SettingsFileTest, ComputerNameFillsItsSlotToEighteen) {
    // A 20-letter name is cut to 18, and no name at all gives "noname" padded with 12 spaces.
    const NameCase cases[] = {
        {"gamebox", "gamebox" + std::string(11, ' ')},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQR"},
        {std::nullopt, "noname" + std::string(12, ' ')},
    };
    for (const NameCase& c : cases) {
        std::filesystem::remove(SettingsPath());
        computerName_ = c.computerName;
        // Dropping the platform lets StartView build a new one that reports this case's name, and
        // the file removed above makes this a first start.
        platform_.reset();
        StartView();
        // The 20-byte slot holds the 18 characters and then two zero bytes.
        EXPECT_EQ(SlotAt(SettingsBytes(), 236, 20), c.slot + std::string(2, '\0'));
        EXPECT_EQ(g_settingsString236, c.slot);
    }
}

TEST_F(SettingsFileTest, SavedValuesReadBackAndLongTextsAreCut) {
    CChildView& view = StartView(1280, 1024);
    // Before the save, each field is given a value unlike its first-start default.
    g_playerColours[7] = 0x123456;
    g_isVeryFastSpeed = true;
    g_oceansBackground = 4;
    g_oceansColour = 0x0A0B0C;
    g_screenSize = 1;
    g_isAttackSoundOn = false;
    g_isSonarSoundOn = false;
    g_personalities[2] = 5;
    g_isSafeMode = true;
    g_isGradientFill = false;
    g_transparencyPercent = 40;
    g_colourScheme = 2;
    // The text is 23 characters; the 20-byte slot at 176 keeps the first 19 and a zero byte,
    // "host.example.org:12".
    g_settingsString176 =
        "host.example.org:12345"
        "6";  // 23 characters
    g_settingsString216 = "10.1.2.3";
    g_documentsFolder = "/games/saved/Last.Mrvek";
    shell::SaveSettings(view.Platform());

    // Each field is moved away from its saved value, so only the load can bring it back.
    g_playerColours[7] = 0;
    g_isVeryFastSpeed = g_isSafeMode = false;
    g_oceansBackground = g_colourScheme = 0;
    g_isAttackSoundOn = g_isSonarSoundOn = g_isGradientFill = true;
    g_personalities[2] = 0;
    g_transparencyPercent = 85;
    g_settingsString176.clear();
    g_documentsFolder.clear();
    shell::LoadSettings(view.Platform());

    EXPECT_EQ(g_playerColours[7], 0x123456u);
    EXPECT_TRUE(g_isVeryFastSpeed);
    EXPECT_EQ(g_oceansBackground, 4);
    EXPECT_EQ(g_oceansColour, 0x0A0B0Cu);
    EXPECT_EQ(g_screenSize, 1);
    EXPECT_FALSE(g_isAttackSoundOn);
    EXPECT_FALSE(g_isSonarSoundOn);
    EXPECT_EQ(g_personalities[2], 5);
    EXPECT_TRUE(g_isSafeMode);
    EXPECT_FALSE(g_isGradientFill);
    EXPECT_EQ(g_transparencyPercent, 40);
    EXPECT_EQ(g_colourScheme, 2);
    // Memory gets the cut text too, not only the file.
    EXPECT_EQ(g_settingsString176, "host.example.org:12");
    EXPECT_EQ(SlotAt(SettingsBytes(), 176, 20), std::string("host.example.org:12") + '\0');
    EXPECT_EQ(g_settingsString216, "10.1.2.3");
    EXPECT_EQ(g_documentsFolder, "/games/saved/Last.Mrvek");
}

TEST_F(SettingsFileTest, ReservedBytesAndByte99SurviveASave) {
    // This first-start record has 0xA5 in bytes no setting here is read from (slot 0's first byte
    // and the record's last two bytes among them) and 7 in byte 98.
    Bytes old = ExpectedFirstRecord(home_, "gamebox" + std::string(11, ' '));
    for (std::size_t offset : {0, 3, 85, 87, 99, 102, 117, 123, 167, 750, 751}) old[offset] = 0xA5;
    old[98] = 7;
    WriteBytes(SettingsPath(), old);
    CChildView& view = StartView();
    // Smilies are turned on so the save has a changed value to write at byte 96.
    g_isSmiliesOn = true;
    shell::SaveSettings(view.Platform());

    const Bytes saved = SettingsBytes();
    for (std::size_t offset : {0, 3, 85, 87, 99, 102, 117, 123, 167, 750, 751}) {
        EXPECT_EQ(saved[offset], 0xA5) << "byte " << offset;
    }
    // Byte 98 comes back as 0, while byte 99 beside it keeps its 0xA5.
    EXPECT_EQ(saved[98], 0);
    EXPECT_EQ(saved[96], 1);
}

TEST_F(SettingsFileTest, ShortFileReadsOverZeroedBytesAndIsClamped) {
    // At 100 bytes the file ends well before offset 168 and the text slots.
    Bytes part(100, 0);
    // Slot 1's colour goes at offset 4, and byte 84 is set, which reads below as fast speed.
    PutU32At(part, 4, 0x112233);
    part[84] = 1;
    WriteBytes(SettingsPath(), part);
    // The expectations below hold only if the load zeroes everything past the 100 bytes it read,
    // instead of keeping this 0xEE.
    g_settings.fill(0xEE);  // whatever an earlier load left must not leak into this one
    StartView(1280, 1024);

    EXPECT_EQ(g_playerColours[1], 0x112233u);
    EXPECT_TRUE(g_isFastSpeed);
    EXPECT_EQ(g_screenSize, 3);  // 0 in the file: the default for the screen
    // Missing values read as zero: a transparency of 0 is out of range and falls back to 85, and
    // the attack switch reads as off.
    EXPECT_EQ(g_transparencyPercent, 85);
    EXPECT_FALSE(g_isAttackSoundOn);
    EXPECT_TRUE(g_settingsString176.empty());
    EXPECT_TRUE(g_documentsFolder.empty());
    EXPECT_EQ(SettingsBytes().size(), 100u);  // loading never writes
    EXPECT_TRUE(MessageBoxes().empty());
}

// Each case damages one 32-bit field: its offset, the value written, the global it loads into, and
// the value expected after the load.
struct DamageCase {
    std::size_t offset;
    std::uint32_t stored;
    std::int32_t* variable;
    std::int32_t expected;
};

TEST_F(SettingsFileTest, DamagedNumbersAreBroughtIntoRange) {
    // Screen sizes 0, 4 and 0xFFFFFFFF become 2, the size for this 1024 × 768 screen. Transparency
    // keeps 20 to 100 and otherwise falls back to 85. Oceans past 5, schemes past 2 and
    // personalities past 6 fall to 0. Personality k sits at 120 + 4 × k, so offset 124 is [1] and
    // 160 is [10].
    const DamageCase cases[] = {
        {104, 0, &g_screenSize, 2},
        {104, 4, &g_screenSize, 2},
        {104, 0xFFFFFFFF, &g_screenSize, 2},
        {104, 3, &g_screenSize, 3},
        {168, 19, &g_transparencyPercent, 85},
        {168, 20, &g_transparencyPercent, 20},
        {168, 100, &g_transparencyPercent, 100},
        {168, 101, &g_transparencyPercent, 85},
        {88, 5, &g_oceansBackground, 5},
        {88, 6, &g_oceansBackground, 0},
        {172, 2, &g_colourScheme, 2},
        {172, 3, &g_colourScheme, 0},
        {124, 6, &g_personalities[1], 6},
        {124, 7, &g_personalities[1], 0},
        {160, 0xFFFFFFFF, &g_personalities[10], 0},
    };
    // One view serves every case; each case writes a fresh record with only one field changed and
    // loads it again.
    CChildView& view = StartView(1024, 768);
    for (const DamageCase& c : cases) {
        Bytes bytes = ExpectedFirstRecord(home_, "x");
        PutU32At(bytes, c.offset, c.stored);
        // With Desktop Shining Through the stored scheme stands; other oceans make their own.
        if (c.offset == 172) PutU32At(bytes, 88, 2);
        WriteBytes(SettingsPath(), bytes);
        shell::LoadSettings(view.Platform());
        EXPECT_EQ(*c.variable, c.expected) << "offset " << c.offset << " value " << c.stored;
    }
    // Flags other than 0 read as 1; a colour's top byte is always 0.
    Bytes bytes = ExpectedFirstRecord(home_, "x");
    // 0x80 in the smilies byte reads as on, and a colour with FF in its top byte keeps only its
    // low 24 bits, 0x123456.
    bytes[96] = 0x80;
    PutU32At(bytes, 8, 0xFF123456);
    WriteBytes(SettingsPath(), bytes);
    shell::LoadSettings(view.Platform());
    EXPECT_TRUE(g_isSmiliesOn);
    EXPECT_EQ(g_playerColours[2], 0x123456u);
}

TEST_F(SettingsFileTest, UnreadableFileIsNeverOverwrittenAndReportedOnce) {
    // A folder where the file should be: it exists but cannot be read as a file.
    std::filesystem::create_directories(SettingsPath());
    // Start-up goes on with the in-memory defaults.
    CChildView& view = StartView();
    EXPECT_EQ(g_transparencyPercent, 85);  // the in-memory values go on
    g_transparencyPercent = 50;
    // Both the save and the load meet the folder. Neither replaces it, the value set in memory
    // stays, and the three attempts together show one message.
    shell::SaveSettings(view.Platform());
    shell::LoadSettings(view.Platform());

    EXPECT_EQ(g_transparencyPercent, 50);
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath()));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].text.find("cannot be read"), std::string::npos);
    EXPECT_EQ(MessageBoxes()[0].caption, "Marovek");
}

// A FIFO in the file's place once held the start up until something wrote to it.
TEST_F(SettingsFileTest, FifoInPlaceOfTheFileIsUnreadableAndStartUpGoesOn) {
    std::filesystem::create_directories(std::filesystem::path(SettingsPath()).parent_path());
    // mkfifo must succeed, or the rest of the test would check nothing; 0600 gives the owner read
    // and write.
    ASSERT_EQ(::mkfifo(SettingsPath().c_str(), 0600), 0);
    CChildView& view = StartView();
    // After start-up and a save the FIFO is still in place, and one message reports it.
    shell::SaveSettings(view.Platform());
    EXPECT_TRUE(std::filesystem::is_fifo(SettingsPath()));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].text.find("cannot be read"), std::string::npos);
}

// A settings file the user keeps elsewhere behind a link gets the saved values; the link stays.
TEST_F(SettingsFileTest, SaveThroughASymbolicLinkUpdatesTheLinkedFile) {
    // The link's target does not exist yet, so the first start has to create it through the link.
    const std::string kept = home_ + "/dotfiles/settings.dat";
    std::filesystem::create_directories(home_ + "/dotfiles");
    std::filesystem::create_directories(std::filesystem::path(SettingsPath()).parent_path());
    // create_symlink takes the target first, so SettingsPath becomes the link and kept is the file
    // it points at.
    std::filesystem::create_symlink(kept, SettingsPath());
    CChildView& view = StartView();  // the first start makes the linked file
    ASSERT_TRUE(std::filesystem::is_regular_file(kept));
    g_transparencyPercent = 42;
    shell::SaveSettings(view.Platform());
    EXPECT_TRUE(std::filesystem::is_symlink(SettingsPath()));
    ASSERT_TRUE(std::filesystem::is_regular_file(kept));
    // Offset 168 of the linked file holds the 42 that was saved.
    EXPECT_EQ(ReadBytes(kept).at(168), 42);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(SettingsFileTest, WriteFailureIsReportedOnceAndStartUpGoesOn) {
    // A plain file where the application-data folder should be: nothing can be made inside.
    WriteBytes(AppDataFolder(), Bytes{1, 2, 3});
    CChildView& view = StartView(1280, 1024);
    EXPECT_EQ(g_screenSize, 3);  // the record it tried to write is what the game runs on
    EXPECT_EQ(g_settingsString236, "gamebox" + std::string(11, ' '));
    g_isSmiliesOn = true;
    // Two saves follow the failed first start, yet there is one message in all, and the plain file
    // keeps its three bytes.
    shell::SaveSettings(view.Platform());
    shell::SaveSettings(view.Platform());

    EXPECT_TRUE(g_isSmiliesOn);
    EXPECT_EQ(ReadBytes(AppDataFolder()), (Bytes{1, 2, 3}));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].text.find("cannot be saved"), std::string::npos);
}

// Real files whose every replacement fails, as on a full disk.
class RefusingWrites : public posix::PosixFiles {
  public:
    using posix::PosixFiles::PosixFiles;
    // It counts each call and reports failure without touching the path.
    bool WriteAtomic(const std::string& /*path*/, const platform::Bytes& /*content*/) override {
        ++attempts;
        return false;
    }
    int attempts = 0;
};

TEST_F(SettingsFileTest, FailedUpdateKeepsTheFileAndIsReportedOnce) {
    headless::TestPlatform& test = Platform();
    // HOME resolves to the test's home folder, and every other variable is absent.
    RefusingWrites files(home_, [this](const std::string& name) -> std::optional<std::string> {
        if (name == "HOME") return home_;
        return std::nullopt;
    });
    // The test platform's parts are used, with only the files replaced by the refusing ones.
    platform::Platform refusing{test.window,   test.dialogs,     test.sound,  files,
                                test.shell,    test.clock,       test.random, test.sockets,
                                test.transfer, test.fileDialogs, test.glyphs, test.imageDecoder};
    CChildView view(refusing);
    // These are the bytes on disk after start-up; both failed saves must leave them as they are.
    const Bytes created = SettingsBytes();
    g_isSmiliesOn = true;
    shell::SaveSettings(view.Platform());
    shell::SaveSettings(view.Platform());

    // Both saves reached WriteAtomic, and only the first failure shows a message.
    EXPECT_EQ(files.attempts, 2);
    EXPECT_EQ(SettingsBytes(), created);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].text.find("cannot be saved"), std::string::npos);
}

}  // namespace
}  // namespace shell_test
