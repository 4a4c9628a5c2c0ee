// The scores file: its path, its creation when missing, and the record of a won game built field
// by field and appended.
#include "setup/scores_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "platform/platform.h"
#include "platform/window_services.h"
#include "shell/settings.h"
#include "shell/storage.h"

// A score that could not be written has been reported; once is enough for a session.
bool g_scoreWriteFailureReported = false;

void ResetScoresState() {
    // Clears the joined-seat count that HumansRecorded uses for network games, and lets the next
    // write failure be reported again.
    g_joinedSeatCount = 0;
    g_scoreWriteFailureReported = false;
}

namespace {

// English names indexed by tm_mon (0 is January), so the date text never follows the locale.
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Personality value 6, shown as U in the all-scores list. A player whose unstable mark equals it
// is recorded as 6 whatever its personality.
constexpr std::int32_t kUnstable = 6;
// Seven letters per name: "1." + 7 + " 2." + 7 makes at most 19 characters, the most the name
// field keeps.
constexpr std::size_t kNamePart = 7;

void PutI32(scores::Record& record, std::size_t offset, std::int32_t value) {
    // Stores the value's bit pattern, so a negative number reads back the same through ReadSigned.
    little_endian::Write(record, offset, static_cast<std::uint32_t>(value));
}

// Copies at most width - 1 characters (or `width` for the title), the rest stays 0.
void PutText(scores::Record& record, std::size_t offset, std::size_t width,
             const std::string& text) {
    // Nothing terminates the text; the record must already be zero, as BuildRecord's `Record{}`
    // is. The caller sets the width: 14 for the title, 19 for date and name.
    const std::size_t n = std::min(text.size(), width);
    std::memcpy(record.data() + offset, text.data(), n);
}

void PutPersonalities(scores::Record& record) {
    // Only in a normal-level local game without a neutral army. Otherwise the personality fields
    // and the random-mix byte stay 0, which PersonalityKind reads as All Normal.
    const bool apply = g_isNormalLevel && !IsNetworkGame() && !g_hasNeutralArmy;
    if (!apply) return;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const std::int32_t personality =
            g_unstableMarks[p] == kUnstable ? kUnstable : g_personalities[p];
        // Player p goes at 4 * (p - 1), so player 1 fills the field's first four bytes.
        PutI32(record, scores::kPersonalitiesOffset + 4 * static_cast<std::size_t>(p - 1),
               personality);
    }
    record[scores::kRandomMixOffset] = g_isRandomMix ? 1 : 0;
}

std::int32_t HumansRecorded() {
    // A neutral-army game counts 2 humans, a network game the seats that joined, any other game
    // the local humans. PersonalityColumn shows P for that many leading players.
    if (g_hasNeutralArmy) return 2;
    if (IsNetworkGame()) return g_joinedSeatCount;
    return g_humanPlayerCount;
}

}  // namespace

namespace scores {

std::string Title() {
    // The own campaign and a custom map are named by their name, cut to 14 characters. A campaign
    // number above the own campaign gives an empty title, which CurrentGameFilters turns into the
    // any-map choice.
    if (IsBuiltinCampaign(g_campaignNumber)) return CampaignScoreTitle(g_campaignNumber);
    if (g_campaignNumber == kOwnCampaign) return g_campaignName.substr(0, kTitleWidth);
    if (g_campaignNumber > kOwnCampaign) return {};
    if (g_isMapCustom) return g_mapName.substr(0, kTitleWidth);
    // A map without a title of its own goes by the title of the campaign that plays it.
    if (const BuiltinMap* map = SelectedBuiltinMap())
        return map->scoreTitle.empty() ? CampaignScoreTitle(map->campaign)
                                       : std::string(map->scoreTitle);
    return {};
}

std::string FormatDate(const std::tm& time) {
    char text[32];
    // Month, two-digit day, four-digit year, hour and minute run together make 3 + 2 + 4 + 2 + 2 =
    // 13 characters, within the 19 the field keeps. The lists show only the first 9. The clamp
    // keeps the table index in range.
    std::snprintf(text, sizeof text, "%s%02d%04d%02d%02d",
                  kMonths[static_cast<std::size_t>(std::clamp(time.tm_mon, 0, 11))], time.tm_mday,
                  time.tm_year + 1900, time.tm_hour, time.tm_min);
    return text;
}

std::string NameText(std::int32_t winner, const std::string& name) {
    // With fewer than two humans the name passes whole; BuildRecord then keeps 19 characters of
    // it.
    if (g_humanPlayerCount < 2) return name;
    const std::int32_t other = winner == 1 ? 2 : 1;
    return "1." + name.substr(0, kNamePart) + " 2." + g_playerNames[other].substr(0, kNamePart);
}

Record BuildRecord(const Result& result) {
    // From all-zero bytes, so text fields end in NUL and gaps such as bytes 14-15 and 44-47 read
    // 0.
    Record record{};
    PutText(record, kTitleOffset, kTitleWidth, Title());
    PutI32(record, kPlayersOffset, g_hasNeutralArmy ? 2 : result.players);
    PutI32(record, kOneForOneOffset, IsYes(result.ruleByte) ? 1 : 0);
    PutI32(record, kHiddenOffset, g_areTerritoriesHidden ? 1 : 0);
    PutI32(record, kNormalLevelOffset, g_isNormalLevel ? 1 : 0);
    // Strongholds and experience are stored inverted: 1 means the option was off.
    PutI32(record, kNoStrongholdsOffset, g_areStrongholdsOn ? 0 : 1);
    PutI32(record, kNoExperienceOffset, g_isTroopExperienceOn ? 0 : 1);
    PutI32(record, kMissionOffset, g_missionKind);
    PutPersonalities(record);
    PutI32(record, kLossesOffset, result.losses);
    PutI32(record, kHumansOffset, HumansRecorded());
    PutText(record, kDateOffset, kTextWidth - 1, result.date);
    PutText(record, kNameOffset, kTextWidth - 1, NameText(result.winner, result.name));
    return record;
}

void EnsureFile(platform::Files& files, const std::string& path) {
    // An empty path, meaning no app-data folder, creates nothing.
    if (path.empty() || files.Exists(path)) return;
    files.CreateNew(path, {});
}

bool AppendRecord(platform::Files& files, const std::string& path, const Record& record,
                  std::size_t* setAside) {
    // Zeroed first so that every early return reports nothing set aside.
    if (setAside != nullptr) *setAside = 0;
    if (path.empty()) return false;
    // Example: a 300-byte file holds 2 records (280 bytes) and a 20-byte piece. The 20 bytes go to
    // the damaged file, the file is cut to 280, and the new record brings it to 420.
    std::optional<platform::Bytes> content = files.Read(path, kMaxFileBytes);
    if (!content) {
        if (files.Exists(path)) return false;  // there but unreadable: never replaced
        // A missing file starts empty, so the first record creates it.
        content.emplace();
    }
    // At the size limit the record is dropped and the file kept as it is.
    if (content->size() >= kMaxFileBytes) return false;
    const std::size_t piece = content->size() % kScoreRecordSize;
    if (piece != 0) {
        // The piece is kept before the file loses it; without a copy nothing changes.
        const std::string tailPath = path + kDamagedTailSuffix;
        // A missing or unreadable damaged file starts empty; pieces set aside earlier stay in
        // front of the new one.
        platform::Bytes kept = files.Read(tailPath, kMaxFileBytes).value_or(platform::Bytes{});
        kept.insert(kept.end(), content->end() - static_cast<long>(piece), content->end());
        if (!files.WriteAtomic(tailPath, kept)) return false;
        content->resize(content->size() - piece);
        if (setAside != nullptr) *setAside = piece;
    }
    content->insert(content->end(), record.begin(), record.end());
    // One atomic write of the trimmed content plus the record; its success is the result.
    return files.WriteAtomic(path, *content);
}

}  // namespace scores

// Computes the path the same way FilePath does. A successful read keeps at most one record's
// bytes, and a shorter file leaves the rest of g_scoreRecord zero. When the read fails, the file
// is created empty if it is missing.
void scores::LoadScoresRecord(platform::Platform& platform) {
    g_scoresFilePath = g_appDataFolder.empty()
                           ? std::string()
                           : platform::JoinPath(g_appDataFolder, kScoresFileName);
    if (g_scoresFilePath.empty()) return;
    const std::optional<platform::Bytes> first =
        platform.files.Read(g_scoresFilePath, kScoreRecordSize);
    if (first) {
        g_scoreRecord.fill(0);
        std::copy(first->begin(), first->end(), g_scoreRecord.begin());
        return;
    }
    scores::EnsureFile(platform.files, g_scoresFilePath);
}

void scores::RecordScore(platform::Platform& platform, std::int32_t winner, std::int32_t players,
                         char ruleByte, std::int32_t losses, std::string name) {
    const std::time_t now = static_cast<std::time_t>(platform.clock.Now());
    std::tm local{};
    localtime_r(&now, &local);
    // Needed for g_scoresFilePath and for creating a missing file; the record it loads is
    // overwritten by BuildRecord below.
    LoadScoresRecord(platform);
    const scores::Result result{winner, players,         ruleByte,
                                losses, std::move(name), scores::FormatDate(local)};
    g_scoreRecord = scores::BuildRecord(result);
    // A record that cannot be written is lost; the player hears of it once, and the game's end
    // is reported all the same.
    std::size_t setAside = 0;
    const bool written =
        scores::AppendRecord(platform.files, g_scoresFilePath, g_scoreRecord, &setAside);
    // Told whenever a piece was moved, even if the append then failed.
    if (setAside != 0)
        platform.window.MessageBox(
            "The scores file ended in a piece of a record (" + std::to_string(setAside) +
                " bytes). It was set aside in " + g_scoresFilePath + kDamagedTailSuffix +
                "; every whole score is kept.",
            "Marovek", platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    // Only the first failure in a session gets a message; ResetScoresState allows another.
    if (written || g_scoreWriteFailureReported) return;
    g_scoreWriteFailureReported = true;
    const std::string where =
        g_scoresFilePath.empty() ? "no folder for the scores was found" : g_scoresFilePath;
    platform.window.MessageBox("The score of this game cannot be saved (" + where +
                                   "). The scores file keeps the scores it had.",
                               "Marovek", platform::MessageButtons::Ok,
                               platform::MessageIcon::Exclamation);
}

scores::ScoreRecorder::ScoreRecorder(platform::Platform& platform) : platform_(platform) {
    // Attached here and detached in the destructor. Copying is deleted, so each attach is matched
    // by exactly one detach.
    events::Attach(*this);
}

scores::ScoreRecorder::~ScoreRecorder() {
    events::Detach(*this);
}

void scores::ScoreRecorder::OnGameEvent(const QueueRecord& event, events::Origin) {
    // Only score events are handled: `a` is the winner, `b` the players, `c` the rule byte, `d`
    // the losses and `text` the name.
    if (event.type != event_type::kScore) return;
    RecordScore(platform_, event.a, event.b, static_cast<char>(event.c), event.d, event.text);
}
