// Fuzzes the scores file: any bytes are read and listed, a score is appended, and the file reads
// back with every whole record it had and the new one after them.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/posix/posix_files.h"
#include "setup/scores_list.h"

namespace {

// Creates the folder once, on the first call, and returns the same path after that. The process id
// in the name keeps fuzzing processes that run at once from sharing one scores file.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string name = (std::filesystem::temp_directory_path() /
                            ("marovek-fuzz-scores-" + std::to_string(::getpid())))
                               .string();
        std::filesystem::create_directories(name);
        return name;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and reused for every input. The second argument is a callback that answers no
    // value for any name.
    static posix::PosixFiles files{std::string(),
                                   [](const std::string&) { return std::optional<std::string>(); }};
    const std::string path = Folder() + "/Mrvek55scores.dat";
    // Deletes any file that an earlier input's append left beside the scores file, so this input
    // starts from its own bytes only.
    std::filesystem::remove(path + scores::kDamagedTailSuffix);
    {
        // The file is truncated so that it holds exactly the fuzz bytes. The inner scope closes
        // the stream before the file is read.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const scores::ReadResult before = scores::ReadScores(files, path);
    fuzz::Require(before.opened, "the file opens");
    // Only whole records count: with 2 * kScoreRecordSize + 3 bytes, two entries are expected and
    // the last 3 bytes are not a record.
    fuzz::Require(before.entries.size() == size / kScoreRecordSize, "every whole record is read");
    // These three calls only run the listing code on arbitrary entries; their results are not
    // used.
    scores::MapChoices(before.entries);
    scores::ListedLines(before.entries, scores::Filters{});
    for (const std::string& line : scores::AllScoresLines(before.entries))
        fuzz::Require(line.find('\0') == std::string::npos, "no NUL in a listed line");

    scores::Record record{};
    // At most 19 input bytes go into the name. The rest of the record stays zero from `record{}`.
    const std::size_t name = std::min<std::size_t>(size, 19);
    std::copy(data, data + name, record.begin() + scores::kNameOffset);
    std::size_t setAside = 0;
    fuzz::Require(scores::AppendRecord(files, path, record, &setAside), "a score is appended");
    // In the example above, the append must report the 3 trailing bytes as set aside.
    fuzz::Require(setAside == size % kScoreRecordSize, "the piece at the end is set aside");
    const scores::ReadResult after = scores::ReadScores(files, path);
    fuzz::Require(after.entries.size() == before.entries.size() + 1, "the score reads back");
    fuzz::Require(std::filesystem::file_size(path) % kScoreRecordSize == 0, "whole records");
    // Only winner, date and losses are compared for each earlier entry.
    for (std::size_t i = 0; i < before.entries.size(); ++i)
        fuzz::Require(after.entries[i].winner == before.entries[i].winner &&
                          after.entries[i].date == before.entries[i].date &&
                          after.entries[i].losses == before.entries[i].losses,
                      "the earlier scores are kept");
    fuzz::Require(after.entries.back().winner == scores::ReadEntry(record).winner,
                  "the new score is last");
    return 0;
}
