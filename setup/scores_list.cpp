// Reading the scores file for display, the Scores window's filters and the lines of both lists.
#include "setup/scores_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/model/yes_no.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/little_endian.h"

namespace scores {
namespace {

// 19, the characters a date or name field can hold before its NUL.
constexpr std::size_t kTextChars = kTextWidth - 1;
// Only month, day and year of the 13-character date text are shown; hour and minute are left out.
constexpr std::size_t kDateChars = 9;
// Indexed by personality value: N 0, C 1, D 2, A 3, T 4, H 5, U 6, so U matches the writer's
// kUnstable.
constexpr char kPersonalityLetters[] = "NCDATHU";
// Indexed by mission kind 0 to 2, as in the all-scores legend; the filter's "All" is 3 and is
// never stored.
constexpr char kMissionLetters[] = "ACH";
// What a value outside its table shows, so that the columns after it stay in place.
constexpr char kUnknownLetter = '?';

std::int32_t I32At(const Record& record, std::size_t offset) {
    return little_endian::ReadSigned(record, offset);
}

// The field's text up to its first NUL and at most `chars` characters; control characters of a
// damaged file are shown as '?'.
std::string TextAt(const Record& record, std::size_t offset, std::size_t chars) {
    std::string text;
    for (std::size_t i = 0; i < chars; ++i) {
        const std::uint8_t c = record[offset + i];
        if (c == 0) break;
        // Bytes from 0x80 up pass through unchanged.
        text += (c < 0x20 || c == 0x7F) ? kUnknownLetter : static_cast<char>(c);
    }
    return text;
}

std::string StripTitle(std::string title) {
    while (!title.empty() && (title.back() == ' ' || title.back() == '\0')) title.pop_back();
    return title;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    // Lengths first, then characters, lowered one by one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool PassesChoice(std::int32_t filter, std::int32_t value, std::int32_t any) {
    // `any` is the index of the group's last button: 2 for the Both groups, 3 for the Missions and
    // Personalities groups.
    return filter == any || filter == value;
}

char LetterOf(const char* letters, std::size_t count, std::int32_t value) {
    // `count` excludes the string's NUL, so the NUL is never returned as a letter.
    if (value < 0 || static_cast<std::size_t>(value) >= count) return kUnknownLetter;
    return letters[value];
}

std::string PersonalityColumn(const Entry& entry) {
    // Example: 4 players, 1 human, and players 2 to 4 with personalities 0, 1 and 6 give "PNCU"
    // followed by six spaces. The humans take the first seats.
    std::string column;
    for (std::int32_t k = 1; k <= 10; ++k) {
        if (k <= entry.humans)
            column += 'P';
        else if (k > entry.players)
            column += ' ';
        else
            column += LetterOf(kPersonalityLetters, sizeof kPersonalityLetters - 1,
                               entry.personalities[static_cast<std::size_t>(k - 1)]);
    }
    return column;
}

}  // namespace

Entry ReadEntry(const Record& record) {
    // Field by field, the reverse of BuildRecord. The title is read up to 14 characters and
    // stripped; date and name are read up to 19.
    Entry e;
    e.title = StripTitle(TextAt(record, kTitleOffset, kTitleWidth));
    e.players = I32At(record, kPlayersOffset);
    e.oneForOne = I32At(record, kOneForOneOffset);
    e.hidden = I32At(record, kHiddenOffset);
    e.normalLevel = I32At(record, kNormalLevelOffset);
    e.noStrongholds = I32At(record, kNoStrongholdsOffset);
    e.noExperience = I32At(record, kNoExperienceOffset);
    e.mission = I32At(record, kMissionOffset);
    for (std::size_t p = 0; p < e.personalities.size(); ++p)
        e.personalities[p] = I32At(record, kPersonalitiesOffset + 4 * p);
    // A single byte, unlike the 32-bit fields.
    e.randomMix = record[kRandomMixOffset];
    e.losses = I32At(record, kLossesOffset);
    e.humans = I32At(record, kHumansOffset);
    e.date = TextAt(record, kDateOffset, kTextChars);
    e.winner = TextAt(record, kNameOffset, kTextChars);
    return e;
}

ReadResult ReadScores(const platform::Files& files, const std::string& path) {
    ReadResult result;
    if (path.empty()) return result;
    const std::optional<platform::Bytes> bytes = files.Read(path, kMaxFileBytes);
    if (!bytes) return result;
    result.opened = true;
    // Only whole records are read. A trailing piece is skipped here; AppendRecord moves it aside
    // at the next write.
    const std::size_t whole = bytes->size() / kScoreRecordSize;
    result.entries.reserve(whole);
    for (std::size_t r = 0; r < whole; ++r) {
        Record record;
        std::copy_n(bytes->begin() + static_cast<long>(r * kScoreRecordSize), kScoreRecordSize,
                    record.begin());
        result.entries.push_back(ReadEntry(record));
    }
    return result;
}

std::int32_t PersonalityKind(const Entry& entry) {
    // Matches the Personalities radio indices: random mix (1) wins over chosen personalities (2),
    // and 0 is All Normal.
    if (entry.randomMix != 0) return 1;
    const bool chosen = std::any_of(entry.personalities.begin(), entry.personalities.end(),
                                    [](std::int32_t p) { return p != 0; });
    return chosen ? 2 : 0;
}

bool PassesFilters(const Entry& entry, const Filters& filters) {
    // Empty or starting with '*' matches every map. Otherwise the choice is cut to 14 characters,
    // stripped and compared with the title.
    const bool anyMap = filters.map.empty() || filters.map.front() == '*';
    if (!anyMap && StripTitle(filters.map.substr(0, kTitleWidth)) != entry.title) return false;
    const std::string players = filters.players.substr(0, 2);
    // Only the first two characters count, the width of PlayersText, for example " 4".
    if (players != kAnyPlayers && players != PlayersText(entry.players)) return false;
    return PassesChoice(filters.rule, entry.oneForOne, 2) &&
           PassesChoice(filters.hidden, entry.hidden, 2) &&
           PassesChoice(filters.level, entry.normalLevel, 2) &&
           PassesChoice(filters.strongholds, entry.noStrongholds, 2) &&
           PassesChoice(filters.experience, entry.noExperience, 2) &&
           PassesChoice(filters.mission, entry.mission, 3) &&
           PassesChoice(filters.personalities, PersonalityKind(entry), 3);
}

std::string ListTitle(const std::string& title) {
    // Cut or space-padded to exactly 14 characters, so "Abc" becomes "Abc" followed by 11 spaces.
    return (title + std::string(kTitleWidth, ' ')).substr(0, kTitleWidth);
}

std::string PlayersText(std::int32_t players) {
    char text[16];
    // Right-aligned in two characters: 4 gives " 4" and 10 gives "10". A wider number is cut to
    // its first two digits.
    std::snprintf(text, sizeof text, "%2d", static_cast<int>(players));
    return std::string(text).substr(0, 2);
}

Filters CurrentGameFilters() {
    Filters f;
    const std::string title = StripTitle(Title());
    f.map = title.empty() ? std::string(kAnyMap) : ListTitle(title);
    f.players = PlayersText(g_hasNeutralArmy ? 2 : g_playerCount);
    f.rule = IsYes(g_isOneForOneRule) ? 1 : 0;
    f.hidden = g_areTerritoriesHidden ? 1 : 0;
    f.level = g_isNormalLevel ? 1 : 0;
    f.strongholds = g_areStrongholdsOn ? 0 : 1;
    f.experience = g_isTroopExperienceOn ? 0 : 1;
    // Kinds outside 0 to 2 select the Missions group's All button (3).
    f.mission = g_missionKind >= 0 && g_missionKind <= 2 ? g_missionKind : 3;
    f.personalities = 0;
    // The scores record personalities only where they apply; the filter follows the same rule.
    if (g_isNormalLevel && !IsNetworkGame() && !g_hasNeutralArmy) {
        // The + 1 skips slot 0, because players are numbered from 1.
        const bool chosen = std::any_of(g_personalities.begin() + 1, g_personalities.end(),
                                        [](std::int32_t p) { return p != 0; });
        f.personalities = g_isRandomMix ? 1 : chosen ? 2 : 0;
    }
    return f;
}

std::vector<std::string> MapChoices(const std::vector<Entry>& entries) {
    // Built-in map titles, then campaign titles, then the current game's, then every title in the
    // file. Each is stripped and kept once regardless of case, and the first spelling seen wins.
    // The any-map entry is added, and the rest are padded to the list width.
    std::vector<std::string> titles;
    const auto add = [&](const std::string& title) {
        const std::string stripped = StripTitle(title.substr(0, kTitleWidth));
        if (stripped.empty()) return;
        for (const std::string& known : titles)
            if (SameNoCase(known, stripped)) return;
        titles.push_back(stripped);
    };
    for (const BuiltinMap* map : MapMenuOrder()) add(std::string(map->scoreTitle));
    for (int campaign = 1; campaign < kOwnCampaign; ++campaign) add(CampaignScoreTitle(campaign));
    add(Title());
    for (const Entry& entry : entries) add(entry.title);
    std::vector<std::string> choices{kAnyMap};
    for (const std::string& title : titles) choices.push_back(ListTitle(title));
    SortLines(choices);
    return choices;
}

std::vector<std::string> PlayerChoices() {
    std::vector<std::string> choices{kAnyPlayers};
    // From 2 players up to kMaxPlayers.
    for (std::int32_t n = 2; n <= kMaxPlayers; ++n) choices.push_back(PlayersText(n));
    SortLines(choices);
    return choices;
}

std::string RecordLine(const Entry& entry) {
    char text[64];
    // Losses right-aligned in 6, date cut or padded to 9, name up to 19, under the Scores window's
    // "Losses Date Name" caption.
    std::snprintf(text, sizeof text, "%6d  %-9.9s  %.19s", static_cast<int>(entry.losses),
                  entry.date.c_str(), entry.winner.c_str());
    return text;
}

std::string AllScoresLine(const Entry& entry) {
    const auto yesNo = [](bool yes) { return yes ? "Y" : "N"; };
    char losses[16];
    std::snprintf(losses, sizeof losses, "%6d", static_cast<int>(entry.losses));
    std::string line = ListTitle(entry.title);
    line += " " + PlayersText(entry.players) + "    ";
    // Dice shows Y when the 1-for-1 rule was off. Strongholds and experience are stored inverted,
    // so Y there means the option was on.
    line += yesNo(entry.oneForOne == 0) + std::string("   ");
    line += yesNo(entry.hidden != 0) + std::string("  ");
    line += yesNo(entry.noStrongholds != 1) + std::string("  ");
    line += yesNo(entry.noExperience != 1) + std::string("  ");
    line += LetterOf(kMissionLetters, sizeof kMissionLetters - 1, entry.mission);
    line += "  ";
    line += entry.normalLevel != 0 ? "Normal" : "Easy  ";
    line += " " + PersonalityColumn(entry) + "  ";
    line += std::string(losses) + "  ";
    line += (entry.date + std::string(kDateChars, ' ')).substr(0, kDateChars) + "  ";
    line += entry.winner.substr(0, kTextChars);
    return line;
}

std::vector<std::string> ListedLines(const std::vector<Entry>& entries, const Filters& filters) {
    // Filtered records only, as RecordLine gives them.
    std::vector<std::string> lines;
    for (const Entry& entry : entries)
        if (PassesFilters(entry, filters)) lines.push_back(RecordLine(entry));
    SortLines(lines);
    return lines;
}

std::vector<std::string> AllScoresLines(const std::vector<Entry>& entries) {
    // Every record, unfiltered, in AllScoresLine's columns.
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const Entry& entry : entries) lines.push_back(AllScoresLine(entry));
    SortLines(lines);
    return lines;
}

void SortLines(std::vector<std::string>& lines) {
    // Stable, so lines that ListTextLess finds equal keep their file order.
    std::stable_sort(lines.begin(), lines.end(), ListTextLess);
}

}  // namespace scores
