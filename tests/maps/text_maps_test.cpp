// Tests of the imagined map texts: each parses into its table's sizes with a sound board, and the
// shipped map files are copied into the user's folder without touching the user's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "maps/map_texts.h"
#include "maps/shipped_maps.h"
#include "platform/posix/posix_files.h"
#include "tests/maps/board_checks.h"

namespace {

// kXxx means every code is "xxx" and kDots means every code is "...". kOwn means the map's own
// codes, none used twice, and kOwnRepeated means its own codes with at least one repeat.
enum class Codes { kXxx, kDots, kOwn, kOwnRepeated };

// `codeLength` is the length that every territory code of the parsed map must have.
struct ImaginedText {
    const char* name;
    Codes codes;
    std::size_t codeLength;
};

const ImaginedText kImaginedTexts[] = {
    {"MiddleEarth", Codes::kOwnRepeated, 3},
    {"AloneInACrowd", Codes::kDots, 3},
    {"Atlantis2", Codes::kOwnRepeated, 3},
    {"Atlantis", Codes::kOwnRepeated, 3},
    {"Doom", Codes::kOwn, 2},
    {"DragonWarrior", Codes::kOwnRepeated, 3},
    {"e2", Codes::kDots, 3},
    {"Hex_gone_crazy", Codes::kDots, 3},
    {"Lines", Codes::kXxx, 3},
    {"Neighbourhood", Codes::kDots, 3},
    {"OK83", Codes::kOwn, 3},
    {"Rings", Codes::kDots, 3},
    {"coconutz", Codes::kDots, 3},
    {"JustNeedTwo", Codes::kDots, 3},
    {"107", Codes::kXxx, 3},
};

// Parsed as a loaded map file is: the table's counts, neighbours that name each other, one
// connected board, codes as the table says, and bonuses that grow with what a continent asks.
TEST(ImaginedMapTexts, EachParsesIntoASoundBoard) {
    for (const ImaginedText& c : kImaginedTexts) {
        SCOPED_TRACE(c.name);
        const BuiltinMapText* text = BuiltinMapTextByName(c.name);
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(IsMapTextComplete(*text));
        // The buffer is emptied so that only this text is appended and parsed.
        g_mapTextBuffer.clear();
        ASSERT_TRUE(maps::AppendBuiltinMapText(*text));
        // Each appended line is one entry, so the buffer size must match the text's own line
        // count.
        EXPECT_EQ(static_cast<std::int32_t>(g_mapTextBuffer.size()), MapTextLineCount(*text));
        ASSERT_EQ(ParseMapTextBuffer(), map_text_result::kAccepted);
        ASSERT_EQ(g_territoryCount, text->territories);
        ASSERT_EQ(g_continentCount, text->continents);

        ASSERT_NO_FATAL_FAILURE(board_checks::ExpectSymmetricConnectedNeighbours());

        std::map<std::string, int> uses;
        for (int t = 1; t <= g_territoryCount; ++t) {
            const std::string& code = g_territoryCodes[t];
            EXPECT_EQ(code.size(), c.codeLength) << t;
            // For maps with their own codes there is no placeholder, and only the length and the
            // repeats are checked.
            const char* placeholder = c.codes == Codes::kXxx    ? "xxx"
                                      : c.codes == Codes::kDots ? "..."
                                                                : nullptr;
            if (placeholder != nullptr) {
                EXPECT_EQ(code, placeholder) << t;
            }
            ++uses[code];
        }
        // The map repeats a code when any code counts more than one use.
        const bool repeats =
            std::any_of(uses.begin(), uses.end(), [](auto& e) { return e.second > 1; });
        if (c.codes == Codes::kOwn || c.codes == Codes::kOwnRepeated) {
            EXPECT_EQ(repeats, c.codes == Codes::kOwnRepeated);
        }

        // Only a map with more territories than its continents can hold leaves some outside.
        int outside = 0;
        for (int t = 1; t <= g_territoryCount; ++t) outside += board_checks::ContinentOf(t) == 0;
        // Only territories beyond what the continents can hold lie outside every continent. When
        // the continents can hold them all, none lie outside.
        EXPECT_EQ(outside, std::max(0, g_territoryCount - kMaxContinentMembers * g_continentCount));
        for (int k = 1; k <= g_continentCount; ++k) {
            int borders = 0;
            // A border list ends at its first 0 or at kMaxContinentBorder entries.
            while (borders < kMaxContinentBorder && g_continentBorders[k][borders + 1] != 0)
                ++borders;
            const int members = g_continents[k][kContinentMemberCount];
            // The bonus is half of members plus borders less one, and at least 1. For example, 4
            // members with 3 borders give 3, and 1 member with no borders gives 0, which is raised
            // to 1.
            EXPECT_EQ(g_continents[k][kContinentBonus], std::max(1, (members + borders - 1) / 2))
                << "continent " << k;
        }
    }
}

// Each test gets a fresh temporary root holding a program folder with res/mapfiles and an empty
// user folder. TearDown removes the whole root.
class ShippedMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so it is handed the string's own writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "marovek_shipped_XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        program_ = root_ / "program";
        user_ = root_ / "user";
        // The file access is rooted at the program folder.
        files_ = std::make_unique<posix::PosixFiles>(program_.string());
        std::filesystem::create_directories(program_ / "res/mapfiles");
        std::filesystem::create_directories(user_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    static void Write(const std::filesystem::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    // Each shipped file's content names the file itself.
    void Ship(const std::string& name, std::initializer_list<const char*> suffixes) {
        for (const char* suffix : suffixes)
            Write(program_ / "res/mapfiles" / (name + suffix), name + suffix + " shipped");
    }

    std::filesystem::path root_;
    std::filesystem::path program_;
    std::filesystem::path user_;
    std::unique_ptr<posix::PosixFiles> files_;
};

TEST_F(ShippedMaps, EveryImaginedMapTextIsShipped) {
    const std::vector<std::string_view> names = maps::ShippedMapNames();
    for (const ImaginedText& c : kImaginedTexts)
        EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end()) << c.name;
    // ParisByNight is shipped as a file, while SwampII must not be among the shipped names.
    EXPECT_NE(std::find(names.begin(), names.end(), "ParisByNight"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "SwampII"), names.end());
}

// The shipped file is read only for a map the user's folder has none of and the program ships
// whole; everything else stays the path asked for, and nothing is written anywhere.
TEST_F(ShippedMaps, AShippedMapIsReadOnlyWhereTheUserHasNoneOfIt) {
    // Doom is shipped whole and so is Lines, but the user has a Lines file of their own. Rings
    // lacks its "_2.bmp", so it is not shipped whole.
    Ship("Doom", {".txt", ".bmp", "_2.bmp"});
    Ship("Lines", {".txt", ".bmp", "_2.bmp"});
    Ship("Rings", {".txt", ".bmp"});
    Write(user_ / "Lines.bmp", "repainted");
    const std::string shipped = (program_ / "res/mapfiles").string();
    const std::string user = user_.string();
    struct Case {
        std::string program, path, expected;
    } const cases[] = {
        {program_.string(), user + "/Doom.txt", shipped + "/Doom.txt"},
        {program_.string(), "/elsewhere/Doom.txt", shipped + "/Doom.txt"},
        {program_.string(), user + "/Lines.txt", user + "/Lines.txt"},  // the user's own
        {program_.string(), user + "/Rings.txt", user + "/Rings.txt"},  // not shipped whole
        {program_.string(), user + "/Nowhere.txt", user + "/Nowhere.txt"},
        {program_.string(), user + "/Doom.bmp", user + "/Doom.bmp"},  // not a map text
        {program_.string(), user + "/.txt", user + "/.txt"},
        {program_.string(), "", ""},
        {"", user + "/Doom.txt", user + "/Doom.txt"},
    };
    // The fallback returns the shipped text for Doom, wherever the asked path pointed. Every other
    // case, including an empty path or an empty program folder, gets back exactly the path asked
    // for.
    for (const Case& c : cases)
        EXPECT_EQ(maps::ShippedMapFallback(*files_, c.program, c.path), c.expected) << c.path;

    // Once the user has a Doom text, their own path is kept.
    Write(user_ / "Doom.txt", "my doom");
    EXPECT_EQ(maps::ShippedMapFallback(*files_, program_.string(), user + "/Doom.txt"),
              user + "/Doom.txt");
    std::filesystem::remove(user_ / "Doom.txt");
    std::filesystem::remove(user_ / "Lines.bmp");
    // With the test's own two files removed, an empty user folder shows that the fallback wrote
    // nothing into it.
    EXPECT_TRUE(std::filesystem::is_empty(user_));
}

}  // namespace
