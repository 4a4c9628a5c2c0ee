// The art generator run as the build runs it: every file, its size, the pixels drawn, twice the
// same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/raster/bmp.h"
#include "tools/art/art.h"

namespace {

namespace fs = std::filesystem;

// Runs the art generator executable into a fresh temporary folder through std::system and checks
// its output: every expected file decodes as a BMP of at least, or exactly, its listed size; each
// file reads back with the same pixels art::DrawAll draws; two runs give identical bytes and the
// number of files kExpected lists; and a path blocked by a plain file makes the generator exit
// non-zero. TempFolder owns a mkdtemp directory and removes it recursively when destroyed; its
// path stays empty if creation failed, which the first test asserts.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "marovek-art-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int RunGenerator(const fs::path& res) {
    // Both paths are wrapped in single quotes so the shell takes each as one argument even with
    // spaces; std::system returns the shell's status, 0 on success.
    const std::string command = std::string("'") + GEN_ART_PATH + "' '" + res.string() + "'";
    return std::system(command.c_str());
}

struct Expected {
    const char* file;
    int minWidth, minHeight;  // a background must cover the whole board and the World picture
    // When exact is true the picture must match minWidth and minHeight exactly; otherwise they are
    // lower bounds.
    bool exact;
};

// Board sizes 741 x 471, 954 x 632 and 1192 x 790; the large World picture is 1193 wide.
const Expected kExpected[] = {
    {"bitmaps/341.bmp", 741, 471, false},  {"bitmaps/339.bmp", 954, 632, false},
    {"bitmaps/338.bmp", 1193, 790, false}, {"bitmaps/340.bmp", 1193, 790, false},
    {"bitmaps/215.bmp", 741, 471, false},  {"bitmaps/214.bmp", 954, 632, false},
    {"bitmaps/274.bmp", 1193, 790, false}, {"bitmaps/365.bmp", 741, 471, false},
    {"bitmaps/366.bmp", 954, 632, false},  {"bitmaps/367.bmp", 1193, 790, false},
    {"bitmaps/137.bmp", 15, 15, true},     {"bitmaps/131.bmp", 15, 15, true},
    {"bitmaps/132.bmp", 15, 15, true},     {"bitmaps/133.bmp", 15, 15, true},
    {"bitmaps/134.bmp", 15, 15, true},     {"bitmaps/135.bmp", 15, 15, true},
    {"bitmaps/249.bmp", 15, 15, true},     {"bitmaps/250.bmp", 15, 15, true},
    {"bitmaps/251.bmp", 15, 15, true},     {"bitmaps/252.bmp", 15, 15, true},
    {"bitmaps/253.bmp", 15, 15, true},     {"bitmaps/138.bmp", 15, 15, true},
    {"icons/140.bmp", 32, 32, true},       {"icons/141.bmp", 32, 32, true},
    {"icons/142.bmp", 32, 32, true},       {"icons/143.bmp", 32, 32, true},
    {"icons/370.bmp", 32, 32, true},       {"icons/371.bmp", 32, 32, true},
};

TEST(ArtGenerator, WritesEveryPictureAtItsSize) {
    TempFolder res;
    ASSERT_FALSE(res.Path().empty());
    ASSERT_EQ(RunGenerator(res.Path()), 0);
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.file);
        const std::vector<std::uint8_t> bytes = ReadAll(res.Path() / e.file);
        std::string error;
        const std::optional<raster::Surface> picture = raster::ReadBmp(bytes, &error);
        ASSERT_TRUE(picture) << error;
        // Backgrounds may be larger than the board, icons must be exactly their size.
        if (e.exact) {
            EXPECT_EQ(picture->Width(), e.minWidth);
            EXPECT_EQ(picture->Height(), e.minHeight);
        } else {
            EXPECT_GE(picture->Width(), e.minWidth);
            EXPECT_GE(picture->Height(), e.minHeight);
        }
    }
}

// Whatever form a file takes (the backgrounds' thousands of colours, the icons' few), the game
// reads from it exactly the pixels drawn.
TEST(ArtGenerator, EveryFileReadsAsItsPictureWasDrawn) {
    TempFolder res;
    ASSERT_EQ(RunGenerator(res.Path()), 0);
    for (const art::Picture& p : art::DrawAll()) {
        const std::string file = art::RelativePath(p.folder, p.id);
        SCOPED_TRACE(file);
        std::string error;
        const std::optional<raster::Surface> read =
            raster::ReadBmp(ReadAll(res.Path() / file), &error);
        ASSERT_TRUE(read) << error;
        ASSERT_EQ(read->Width(), p.surface.Width());
        ASSERT_EQ(read->Height(), p.surface.Height());
        // Compares the whole pixel vectors, not just a sample.
        EXPECT_TRUE(read->Pixels() == p.surface.Pixels());
    }
}

TEST(ArtGenerator, SecondRunGivesTheSameBytes) {
    TempFolder first, second;
    ASSERT_EQ(RunGenerator(first.Path()), 0);
    ASSERT_EQ(RunGenerator(second.Path()), 0);
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(first.Path())) {
        // Directories are skipped so only files are compared and counted.
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), first.Path());
        SCOPED_TRACE(relative.string());
        // A file written only in the first run fails here instead of reading as empty.
        ASSERT_TRUE(fs::exists(second.Path() / relative));
        EXPECT_EQ(ReadAll(entry.path()), ReadAll(second.Path() / relative));
        ++files;
    }
    // The first folder must hold exactly as many files as kExpected lists, 28, so no extra output
    // goes unnoticed.
    EXPECT_EQ(files, static_cast<int>(std::size(kExpected)));
}

TEST(ArtGenerator, UnwritableFolderFailsWithoutCrashing) {
    TempFolder res;
    // A plain file where the folder should be: nothing can be written below it.
    const fs::path blocked = res.Path() / "res";
    // The temporary stream writes and closes at the end of this statement, so "res" exists as a
    // file before the generator runs.
    std::ofstream(blocked) << "x";
    // Only a non-zero status is required; the message wording is not checked.
    EXPECT_NE(RunGenerator(blocked), 0);
}

}  // namespace
