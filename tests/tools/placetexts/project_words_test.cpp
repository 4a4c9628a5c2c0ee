// The project's own files keep to its vocabulary: no file name or text uses the short word for a
// written-down requirement (the extractor reads a list of regions, and says so).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Built from two halves so that this file passes its own scan.
const std::string& Word() {
    static const std::string word = std::string("sp") + "ec";
    return word;
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Whether `text` holds the word on its own (plural too), in any case: "regions.<word>" and
// "read_<word>" do, "special" does not.
bool SaysTheWord(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t at = text.find(Word()); at != std::string::npos;
         at = text.find(Word(), at + 1)) {
        std::size_t end = at + Word().size();
        if (end < text.size() && text[end] == 's') ++end;
        const bool before = at > 0 && IsLetter(text[at - 1]);
        const bool after = end < text.size() && IsLetter(text[end]);
        if (!before && !after) return true;
    }
    return false;
}

// Folders that are not the project's own text: build trees, the version control's store, the
// fuzzers' binary seeds.
bool IsSkippedFolder(const fs::path& path, const fs::path& root) {
    const std::string name = path.filename().string();
    if (name.rfind("build", 0) == 0 || name == ".git") return true;
    return fs::relative(path, root) == fs::path("fuzz") / "corpus";
}

// Licence texts are other people's words.
bool IsLicence(const fs::path& path) {
    return path.filename().string().rfind("LICENSE", 0) == 0;
}

TEST(ProjectWords, NoFileNamesOrWritesTheWord) {
    const fs::path root = MAROVEK_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(root / "tools" / "placetexts"));
    EXPECT_FALSE(SaysTheWord("special specific inspect"));
    EXPECT_TRUE(SaysTheWord("see regions." + Word() + ")"));

    std::vector<std::string> found;
    std::size_t files = 0;
    for (auto entry = fs::recursive_directory_iterator(root);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && IsSkippedFolder(entry->path(), root)) {
            entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file() || IsLicence(entry->path())) continue;
        const std::string relative = fs::relative(entry->path(), root).string();
        if (SaysTheWord(entry->path().filename().string())) found.push_back(relative + " (name)");
        std::ifstream in(entry->path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        ++files;
        if (text.find('\0') != std::string::npos) continue;  // not text
        if (SaysTheWord(text)) found.push_back(relative);
    }
    EXPECT_GT(files, 100u);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
