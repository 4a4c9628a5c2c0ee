// The POSIX files: XDG folder rules, atomic and exclusive writes, reads, lists; host names.
#include "platform/posix/posix_files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix/host_name.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Each test gets a fresh temporary folder, made in SetUp and removed with all its contents in
// TearDown, so nothing one test writes can reach the next.
class PosixFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { root_ = MakeTemporaryFolder(); }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Builds a PosixFiles whose program folder is "<root>/program" and whose environment lookup
    // reads only the given map. A name absent from the map yields std::nullopt, as an unset
    // variable would. The map is captured by value, so the lookup stays valid after this call
    // returns.
    posix::PosixFiles Files(std::map<std::string, std::string> variables) const {
        return posix::PosixFiles(root_ + "/program", [variables](const std::string& name) {
            const auto found = variables.find(name);
            return found == variables.end() ? std::nullopt : std::optional(found->second);
        });
    }

    // Absolute path of this test's folder; all paths the tests touch lie below it, apart from
    // /proc, /dev and /dev/shm.
    std::string root_;
};

// One environment and folder layout, with the documents and app-data folders PosixFiles should
// derive from it; std::nullopt means no folder can be derived at all.
struct FolderCase {
    const char* name;
    std::map<std::string, std::string> variables;  // "<root>" stands for the test's folder
    std::vector<std::string> folders;              // made below the root first
    std::map<std::string, std::string> files;      // written below the root first
    std::optional<std::string> documents;
    std::optional<std::string> appData;
};

// Swaps each "<root>" marker in text for root, 6 being the marker's length. For example,
// "<root>/Docs" with root "/tmp/t" gives "/tmp/t/Docs".
std::string Rooted(const std::string& text, const std::string& root) {
    std::string out = text;
    for (std::size_t at = out.find("<root>"); at != std::string::npos; at = out.find("<root>")) {
        out.replace(at, 6, root);
    }
    return out;
}

// The cases show the rules. A Documents folder under home is used only when it exists. A
// user-dirs.dirs in the config home overrides it, with $HOME expanded. XDG_CONFIG_HOME and
// XDG_DATA_HOME are honoured when absolute, and a relative one is ignored. A documents entry
// naming home itself falls back to Documents. Without HOME, or with an empty one, neither folder
// is given.
TEST_F(PosixFilesTest, FoldersFollowTheXdgRulesAndFallBackToHome) {
    const std::string dirs = "user-dirs.dirs";
    const FolderCase cases[] = {
        {"bare home", {{"HOME", "<root>"}}, {}, {}, "<root>", "<root>/.local/share"},
        {"Documents exists",
         {{"HOME", "<root>"}},
         {"Documents"},
         {},
         "<root>/Documents",
         "<root>/.local/share"},
        {"user-dirs under $HOME",
         {{"HOME", "<root>"}},
         {},
         {{".config/" + dirs,
           "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"}},
         "<root>/Docs",
         "<root>/.local/share"},
        {"user-dirs absolute, own config home",
         {{"HOME", "<root>"}, {"XDG_CONFIG_HOME", "<root>/cfg"}, {"XDG_DATA_HOME", "<root>/data"}},
         {},
         {{"cfg/" + dirs, "XDG_DOCUMENTS_DIR=\"/srv/papers\"\n"}},
         "/srv/papers",
         "<root>/data"},
        {"documents set to home itself",
         {{"HOME", "<root>"}},
         {"Documents"},
         {{".config/" + dirs, "XDG_DOCUMENTS_DIR=\"$HOME/\"\n"}},
         "<root>/Documents",
         "<root>/.local/share"},
        {"relative data home ignored",
         {{"HOME", "<root>"}, {"XDG_DATA_HOME", "data"}},
         {},
         {},
         "<root>",
         "<root>/.local/share"},
        {"no home", {}, {}, {}, std::nullopt, std::nullopt},
        {"empty home", {{"HOME", ""}}, {}, {}, std::nullopt, std::nullopt},
    };
    // Each case starts again from an empty root, so the folders and files of an earlier case
    // cannot change the result.
    for (const FolderCase& c : cases) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        for (const std::string& folder : c.folders)
            std::filesystem::create_directories(root_ + "/" + folder);
        for (const auto& [path, text] : c.files) {
            WriteBytes(root_ + "/" + path, Bytes(text.begin(), text.end()));
        }
        std::map<std::string, std::string> variables;
        // The values are rooted before PosixFiles sees them, so it reads absolute paths just as a
        // real environment would give.
        for (const auto& [key, value] : c.variables) variables[key] = Rooted(value, root_);
        const posix::PosixFiles files = Files(variables);
        // Roots an expected value the same way; an expected std::nullopt stays std::nullopt.
        auto rooted = [this](const std::optional<std::string>& text) {
            return text ? std::optional(Rooted(*text, root_)) : std::nullopt;
        };
        EXPECT_EQ(files.DocumentsFolder(), rooted(c.documents)) << c.name;
        EXPECT_EQ(files.AppDataFolder(), rooted(c.appData)) << c.name;
        // The program folder is always the one given to the constructor, whatever the environment
        // holds.
        EXPECT_EQ(files.ProgramFolder(), root_ + "/program") << c.name;
    }
}

TEST_F(PosixFilesTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    posix::PosixFiles files = Files({});
    const std::string path = root_ + "/a.dat";
    // The first write is 10 bytes long, so the 2-byte second write proves the old tail is gone,
    // not merely overwritten at the front.
    ASSERT_TRUE(files.WriteAtomic(path, Bytes(10, 1)));
    ASSERT_TRUE(files.WriteAtomic(path, Bytes{7, 8}));
    EXPECT_EQ(files.Read(path, 100), (Bytes{7, 8}));
    // Only a.dat remains in the folder, so no temporary outlives a successful write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 1);

    // A write into a folder that does not exist fails and does not create that folder.
    EXPECT_FALSE(files.WriteAtomic(root_ + "/missing/b.dat", Bytes{1}));
    EXPECT_FALSE(files.Exists(root_ + "/missing"));
}

// A write killed before its rename leaves its temporary; the next write of that file clears the
// temporaries earlier runs left, and nothing else: above all no file of the player's named like
// the written one with a few letters more, whichever of the game's files is written.
TEST_F(PosixFilesTest, WriteAtomicClearsOnlyTheTemporariesEarlierRunsLeft) {
    posix::PosixFiles files = Files({});
    // A process that has ended: the writer of a left temporary.
    const pid_t ended = ::fork();
    // The child exits at once, and waitpid reaps it, so its pid stands for a writer that has
    // ended.
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string endedWriter = std::to_string(ended);
    // This test process stands for an earlier run that had the same pid; the parent process stands
    // for a writer still running.
    const std::string thisWriter = std::to_string(::getpid());
    const std::string runningWriter = std::to_string(::getppid());
    // Two hours back, so files dated this way count as older than the running program.
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);

    for (const std::string written :
         {"x.Mrvek", "Mrvek55scores.dat", "Mrvek55Settings.dat", "oceans.bmp"}) {
        SCOPED_TRACE(written);
        const std::string folder = root_ + "/" + written + "-folder";
        std::filesystem::create_directories(folder);
        auto make = [&](const std::string& name, bool old) {
            test_support::WriteBytes(folder + "/" + name, Bytes{9});
            if (old) std::filesystem::last_write_time(folder + "/" + name, earlier);
        };
        // Temporaries are named "." + file name + ".marovek-temporary-" + the writer's pid + "-" +
        // six letters or digits; the gone and kept lists probe each part of that pattern.
        const std::string marker = "." + written + ".marovek-temporary-";
        // Both are old and follow the pattern exactly, one from the ended writer and one bearing
        // this process's own pid, so both count as left by earlier runs.
        const std::vector<std::string> gone = {marker + endedWriter + "-a1B2c3",
                                               marker + thisWriter + "-ZZ00zz"};
        // Kept are names that only extend the written name, a tail of five characters, a missing
        // or non-numeric pid, an extra leading letter, and the pid of a process still running.
        const std::vector<std::string> kept = {
            written + ".backup", written + ".2024v1", written + ".a1B2c3", written + ".XXXXXX",
            "." + written + ".backup", marker + "12-a1B2c", marker + "-a1B2c3",
            marker + "1x-a1B2c3", "x" + marker + endedWriter + "-a1B2c3",
            // A write of a program still running may still be going.
            marker + runningWriter + "-a1B2c3"};
        for (const std::string& name : gone) make(name, true);
        for (const std::string& name : kept) make(name, true);
        make(marker + endedWriter + "-NoW123", false);  // newer than this program: kept
        // A folder that matches the pattern, is old and belongs to the ended writer is kept all
        // the same: only files are cleared.
        std::filesystem::create_directory(folder + "/" + marker + endedWriter + "-dir123");
        std::filesystem::last_write_time(folder + "/" + marker + endedWriter + "-dir123", earlier);

        const std::string path = folder + "/" + written;
        ASSERT_TRUE(files.WriteAtomic(path, Bytes{2}));
        for (const std::string& name : gone)
            EXPECT_FALSE(files.Exists(folder + "/" + name)) << name;
        for (const std::string& name : kept) EXPECT_TRUE(files.Exists(folder + "/" + name)) << name;
        EXPECT_TRUE(files.Exists(folder + "/" + marker + endedWriter + "-NoW123"));
        EXPECT_TRUE(files.Exists(folder + "/" + marker + endedWriter + "-dir123"));
        EXPECT_EQ(files.Read(path, 10), (Bytes{2}));
        // The write's own temporary is gone with its rename.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}),
                  static_cast<std::ptrdiff_t>(kept.size() + 3));
    }
}

// A name as long as a file name may be still gets its temporary, and the write goes through.
TEST_F(PosixFilesTest, WriteAtomicWritesAFileOfTheLongestName) {
    // The name is 249 + 6 = 255 characters long. The temporary name built from it by the pattern
    // would be longer still, yet both writes succeed and only the file remains.
    posix::PosixFiles files = Files({});
    const std::string path = root_ + "/" + std::string(249, 'g') + ".Mrvek";
    ASSERT_TRUE(files.WriteAtomic(path, Bytes{3}));
    ASSERT_TRUE(files.WriteAtomic(path, Bytes{4}));
    EXPECT_EQ(files.Read(path, 10), (Bytes{4}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 1);
}

// CreateNew succeeds only where nothing exists at the path. A second call fails and leaves the
// first content intact, and an empty path fails.
TEST_F(PosixFilesTest, CreateNewNeverTouchesAnExistingFile) {
    posix::PosixFiles files = Files({});
    const std::string path = root_ + "/new.dat";
    EXPECT_TRUE(files.CreateNew(path, Bytes{1, 2, 3}));
    EXPECT_FALSE(files.CreateNew(path, Bytes{9}));
    EXPECT_EQ(files.Read(path, 100), (Bytes{1, 2, 3}));
    EXPECT_FALSE(files.CreateNew("", Bytes{9}));
}

// The kernel's copy and the plain one every Files has (read, then CreateNew) behave alike:
// the bytes whole, never over a file, nothing of a refused or failed copy left behind.
TEST_F(PosixFilesTest, CopyNewCopiesWholeFilesOnlyWhereNoneIs) {
    posix::PosixFiles posixFiles = Files({});
    // 200003 bytes in the pattern i * 13 mod 256, so a byte lost, repeated or moved would show in
    // the comparison.
    Bytes content(200003);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 13);
    WriteBytes(root_ + "/from", content);
    WriteBytes(root_ + "/kept", Bytes{7});
    const std::string fifo = root_ + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(root_ + "/into");
    // A relative link to into/linked, which does not exist yet; it is used after the loop.
    std::filesystem::create_symlink("into/linked", root_ + "/dangling");

    using Copy = bool (*)(posix::PosixFiles&, const std::string&, const std::string&, std::size_t);
    // Calling platform::Files::CopyNew by its qualified name skips the override, so the base-class
    // read-then-CreateNew copy runs against the same cases.
    const std::pair<const char*, Copy> ways[] = {
        {"kernel", [](posix::PosixFiles& f, const std::string& from, const std::string& to,
                      std::size_t max) { return f.CopyNew(from, to, max); }},
        {"plain", [](posix::PosixFiles& f, const std::string& from, const std::string& to,
                     std::size_t max) { return f.platform::Files::CopyNew(from, to, max); }},
    };
    for (const auto& [way, copy] : ways) {
        SCOPED_TRACE(way);
        const std::string to = root_ + "/to-" + way;
        // A limit equal to the file's size is enough; one byte less is refused below.
        ASSERT_TRUE(copy(posixFiles, root_ + "/from", to, content.size()));
        EXPECT_EQ(posixFiles.Read(to, 1 << 20), content);
        // Copying onto an existing file fails, and so does copying a file onto itself; in both
        // cases the target keeps its bytes.
        EXPECT_FALSE(copy(posixFiles, root_ + "/kept", to, 100)) << "never over a file";
        EXPECT_EQ(posixFiles.Read(to, 1 << 20), content);
        EXPECT_FALSE(copy(posixFiles, root_ + "/kept", root_ + "/kept", 100));
        EXPECT_EQ(posixFiles.Read(root_ + "/kept", 100), (Bytes{7}));

        // Refused: too large, missing, a folder or a FIFO (without waiting), no target name.
        const std::string refused = root_ + "/refused-" + way;
        EXPECT_FALSE(copy(posixFiles, root_ + "/from", refused, content.size() - 1));
        EXPECT_FALSE(copy(posixFiles, root_ + "/none", refused, 100));
        EXPECT_FALSE(copy(posixFiles, root_ + "/into", refused, 100));
        EXPECT_FALSE(copy(posixFiles, fifo, refused, 100));
        EXPECT_FALSE(copy(posixFiles, root_ + "/from", "", content.size()));
        // None of the refused copies left even an empty file at the target.
        EXPECT_FALSE(std::filesystem::exists(refused));
        EXPECT_FALSE(copy(posixFiles, root_ + "/kept", root_ + "/missing/x", 100));
    }
    // A link to a file not there yet makes that file, as CreateNew does.
    ASSERT_TRUE(posixFiles.CopyNew(root_ + "/kept", root_ + "/dangling", 100));
    // The bytes land at the link's target, and the link itself stays a link.
    EXPECT_EQ(posixFiles.Read(root_ + "/into/linked", 100), (Bytes{7}));
    EXPECT_TRUE(std::filesystem::is_symlink(root_ + "/dangling"));
    // From another file system the copy goes through a buffer.
    if (std::filesystem::is_directory("/dev/shm")) {
        // The pid in the name keeps runs of the tests in parallel from sharing the file.
        const std::string shm = "/dev/shm/marovek_copy_" + std::to_string(::getpid());
        WriteBytes(shm, content);
        EXPECT_TRUE(posixFiles.CopyNew(shm, root_ + "/from-shm", content.size()));
        std::filesystem::remove(shm);
        EXPECT_EQ(posixFiles.Read(root_ + "/from-shm", 1 << 20), content);
    }
}

// Read gives at most the limit in bytes; a folder or a missing file yields std::nullopt, not an
// empty result.
TEST_F(PosixFilesTest, ReadStopsAtItsLimitAndFailsOnFoldersAndMissingFiles) {
    posix::PosixFiles files = Files({});
    WriteBytes(root_ + "/f", Bytes(10000, 5));
    EXPECT_EQ(files.Read(root_ + "/f", 752)->size(), 752u);
    EXPECT_EQ(files.Read(root_ + "/f", 20000)->size(), 10000u);
    EXPECT_EQ(files.Read(root_, 10), std::nullopt);
    EXPECT_EQ(files.Read(root_ + "/none", 10), std::nullopt);
}

// The read is sized from the file; an empty file and a kernel file that reports no size are
// still read whole.
TEST_F(PosixFilesTest, ReadGivesTheWholeContentWhateverSizeTheFileReports) {
    // 70001 bytes in the pattern i * 7 mod 256, to check that the whole content comes back in
    // order.
    posix::PosixFiles files = Files({});
    Bytes content(70001);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7);
    WriteBytes(root_ + "/big", content);
    EXPECT_EQ(files.Read(root_ + "/big", 1 << 20), content);
    WriteBytes(root_ + "/empty", Bytes{});
    EXPECT_EQ(files.Read(root_ + "/empty", 100), Bytes{});
    // /proc/self/status usually reports size 0 yet has content; it is read whole, starts with
    // "Name:", and still obeys a limit of 3.
    const std::optional<Bytes> status = files.Read("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status);
    EXPECT_EQ(
        std::string(status->begin(), status->begin() + std::min<std::size_t>(5, status->size())),
        "Name:");
    EXPECT_EQ(files.Read("/proc/self/status", 3)->size(), 3u);
}

// A FIFO would block an ordinary open until a writer came; a device never ends.
TEST_F(PosixFilesTest, ReadRefusesAnythingButARegularFileWithoutWaiting) {
    // The FIFO carries a settings-file name, so the name alone tells Read nothing. Read fails at
    // once for it, for /dev/zero, and for a link to the FIFO. WriteAtomic also refuses it and
    // leaves the FIFO in place.
    posix::PosixFiles files = Files({});
    const std::string fifo = root_ + "/settings.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(files.Read(fifo, 100), std::nullopt);
    EXPECT_EQ(files.Read("/dev/zero", 100), std::nullopt);
    const std::string link = root_ + "/link";
    std::filesystem::create_symlink(fifo, link);
    EXPECT_EQ(files.Read(link, 100), std::nullopt);
    EXPECT_FALSE(files.WriteAtomic(fifo, Bytes{1})) << "the FIFO is not replaced";
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A write through a chain of two links replaces the final target and leaves both links as links.
// The target's folder holds only the target afterwards.
TEST_F(PosixFilesTest, WriteAtomicThroughASymbolicLinkReplacesItsTarget) {
    posix::PosixFiles files = Files({});
    std::filesystem::create_directories(root_ + "/kept");
    const std::string target = root_ + "/kept/real.dat";
    WriteBytes(target, Bytes{1, 2, 3});
    std::filesystem::create_symlink("kept/real.dat", root_ + "/hop");
    std::filesystem::create_symlink(root_ + "/hop", root_ + "/settings.dat");
    ASSERT_TRUE(files.WriteAtomic(root_ + "/settings.dat", Bytes{9}));
    EXPECT_TRUE(std::filesystem::is_symlink(root_ + "/settings.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink(root_ + "/hop"));
    EXPECT_EQ(files.Read(target, 100), (Bytes{9}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_ + "/kept"), {}), 1);

    // A link to a file not there yet makes it, by either write; a loop of links is refused.
    std::filesystem::create_symlink("kept/new.dat", root_ + "/dangling");
    ASSERT_TRUE(files.WriteAtomic(root_ + "/dangling", Bytes{4}));
    EXPECT_EQ(files.Read(root_ + "/kept/new.dat", 100), (Bytes{4}));
    std::filesystem::create_symlink("kept/created.dat", root_ + "/to-create");
    ASSERT_TRUE(files.CreateNew(root_ + "/to-create", Bytes{5}));
    EXPECT_FALSE(files.CreateNew(root_ + "/to-create", Bytes{6}));
    EXPECT_EQ(files.Read(root_ + "/kept/created.dat", 100), (Bytes{5}));
    EXPECT_TRUE(std::filesystem::is_symlink(root_ + "/to-create"));
    // Two links pointing at each other never reach a file, so both kinds of write fail.
    std::filesystem::create_symlink("loop2", root_ + "/loop1");
    std::filesystem::create_symlink("loop1", root_ + "/loop2");
    EXPECT_FALSE(files.WriteAtomic(root_ + "/loop1", Bytes{4}));
    EXPECT_FALSE(files.CreateNew(root_ + "/loop1", Bytes{4}));
}

// Under umask 027, new files get 0666 & ~027 = 0640. A replaced file keeps its 0740 even under
// umask 077. The results are stored in bools so the umask is restored before any ASSERT could
// return early.
TEST_F(PosixFilesTest, NewFilesTakeTheUsersUmaskAndReplacedOnesKeepTheirMode) {
    posix::PosixFiles files = Files({});
    auto mode = [](const std::string& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    using std::filesystem::perms;
    const mode_t previous = ::umask(027);
    const bool written = files.WriteAtomic(root_ + "/a.dat", Bytes{1});
    const bool created = files.CreateNew(root_ + "/b.dat", Bytes{1});
    ::umask(077);
    WriteBytes(root_ + "/c.dat", Bytes{1});
    std::filesystem::permissions(root_ + "/c.dat", perms::owner_all | perms::group_read);
    const bool replaced = files.WriteAtomic(root_ + "/c.dat", Bytes{2});
    ::umask(previous);
    ASSERT_TRUE(written && created && replaced);
    EXPECT_EQ(mode(root_ + "/a.dat"), perms::owner_read | perms::owner_write | perms::group_read);
    EXPECT_EQ(mode(root_ + "/b.dat"), perms::owner_read | perms::owner_write | perms::group_read);
    EXPECT_EQ(mode(root_ + "/c.dat"), perms::owner_all | perms::group_read);
}

// CreateFolder makes every missing parent and succeeds again on an existing folder. It fails on an
// empty path and on a path below a plain file.
TEST_F(PosixFilesTest, CreateFolderMakesParentsAndRefusesEmptyAndFilePaths) {
    posix::PosixFiles files = Files({});
    EXPECT_TRUE(files.CreateFolder(root_ + "/x/y/z"));
    EXPECT_TRUE(files.CreateFolder(root_ + "/x/y/z"));
    EXPECT_TRUE(std::filesystem::is_directory(root_ + "/x/y/z"));
    EXPECT_FALSE(files.CreateFolder(""));
    WriteBytes(root_ + "/plain", Bytes{1});
    EXPECT_FALSE(files.CreateFolder(root_ + "/plain/sub"));
}

// Only regular files are listed, matched on the suffix without regard to case and sorted
// ascending. The folder e.mrvek is left out, and a missing folder gives an empty list.
TEST_F(PosixFilesTest, ListGivesPlainFilesBySuffixIgnoringCaseSorted) {
    posix::PosixFiles files = Files({});
    for (const char* name : {"b.Mrvek", "a.MRVEK", "c.txt", "d.mrvek"})
        WriteBytes(root_ + "/" + name, Bytes{});
    std::filesystem::create_directories(root_ + "/e.mrvek");
    EXPECT_EQ(files.List(root_, ".mrvek"),
              (std::vector<std::string>{"a.MRVEK", "b.Mrvek", "d.mrvek"}));
    EXPECT_TRUE(files.List(root_ + "/none", ".txt").empty());
}

// A character beyond Latin-1 becomes a single "?" whatever its byte count. Input that is not
// UTF-8, or a sequence cut short, is passed on unchanged.
TEST(HostName, Utf8BecomesLatin1WithoutSplittingACharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain-host", "plain-host"},
        {"caf\xC3\xA9", "caf\xE9"},  // e acute fits Latin-1
        {"\xE2\x82\xAC"
         "box",
         "?box"},                    // the euro sign does not
        {"\xF0\x9F\x8E\xB2", "?"},   // four bytes, one character
        {"\xE9t\xE9", "\xE9t\xE9"},  // not UTF-8: taken as Latin-1
        {"ab\xC3", "ab\xC3"},        // a sequence cut short
    };
    for (const auto& [utf8, latin1] : cases) EXPECT_EQ(posix::Utf8ToLatin1(utf8), latin1) << utf8;
}

// Only checks that the machine running the tests gives some non-empty name.
TEST(HostName, TheSystemGivesAName) {
    const std::optional<std::string> name = posix::ComputerName();
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(name->empty());
}

}  // namespace
}  // namespace shell_test
