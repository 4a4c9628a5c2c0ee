// The setting variables and the settings record's one table of fields with its encoding.
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "platform/platform.h"
#include "platform/window_services.h"
#include "shell/frame_layout.h"
#include "shell/player_colour_rules.h"
#include "shell/storage.h"

// The variable behind the record's byte at offset 99. The field table reads it on load and writes
// it back on save.
std::uint8_t g_settingsByte99 = 0;
// These four texts are the variables of the text slots. A new record fills the first three with
// blanks and the last from the computer name.
std::string g_settingsString176;
std::string g_settingsString196;
std::string g_settingsString216;
std::string g_settingsString236;
// Set only while a new record is built with a known computer name.
std::string g_computerName;

namespace {

// Fields given a range through Range have their range marked checked, which makes Clamped test
// their values.
constexpr FieldRange Range(std::int32_t min, std::int32_t max, std::int32_t fallback) {
    return FieldRange{min, max, fallback, true};
}

using K = FieldKind;
using S = SaveRule;
using N = NewValue;

// clang-format off
const std::array kFields{
    SettingField{4,   K::Colour, &g_playerColours[1], kPlayerColourSlots},
    SettingField{84,  K::Flag,   &g_isFastSpeed},
    SettingField{88,  K::I32,    &g_oceansBackground, 1, S::Always, N::Variable, true, Range(0, 5, 0)},
    SettingField{92,  K::Colour, &g_oceansColour},
    SettingField{96,  K::Flag,   &g_isSmiliesOn},
    SettingField{97,  K::Flag,   &g_hideCreatingMapsNotice},
    SettingField{98,  K::Zero,   std::monostate{}},
    SettingField{99,  K::Byte,   &g_settingsByte99},
    SettingField{100, K::Flag,   &g_isVeryFastSpeed},
    SettingField{101, K::Flag,   &g_isFastestSpeed},
    SettingField{104, K::I32,    &g_screenSize, 1, S::Always, N::Variable, true, Range(1, 3, kScreenDefault)},
    SettingField{108, K::Flag,   &g_isSoundOff},
    SettingField{109, K::Flag,   &g_isAttackSoundOn},
    SettingField{110, K::Flag,   &g_isAddSoundOn},
    SettingField{111, K::Flag,   &g_isMoveSoundOn},
    SettingField{112, K::Flag,   &g_isNextPlayerSoundOn},
    SettingField{113, K::Flag,   &g_isPlayerOutSoundOn},
    SettingField{114, K::Flag,   &g_isContinentSoundOn},
    SettingField{115, K::Flag,   &g_isVictorySoundOn},
    SettingField{116, K::Flag,   &g_isSonarSoundOn},
    SettingField{kPersonalitiesOffset, K::I32, &g_personalities[1], kMaxPlayers, S::Personalities, N::Variable, true, Range(0, 6, 0)},
    SettingField{kRandomMixOffset, K::Flag, &g_isRandomMix, 1, S::RandomMix},
    SettingField{165, K::Flag,   &g_isSafeMode},
    SettingField{166, K::Flag,   &g_isGradientFill},
    SettingField{168, K::I32,    &g_transparencyPercent, 1, S::Always, N::Variable, true, Range(kMinTransparencyPercent, kMaxTransparencyPercent, kDefaultTransparencyPercent)},
    SettingField{172, K::I32,    &g_colourScheme, 1, S::Always, N::Variable, true, Range(0, 2, 0)},
    SettingField{kLanHostOffset, K::Text, &g_settingsString176, 1, S::Always, N::Blanks},
    SettingField{kInternetHostOffset, K::Text, &g_settingsString196, 1, S::Always, N::Blanks},
    SettingField{kExternalAddressOffset, K::Text, &g_settingsString216, 1, S::Always, N::Blanks},
    SettingField{kGameListNameOffset, K::Text, &g_settingsString236, 1, S::Always, N::ComputerName},
    SettingField{kPlayerNameOffset, K::Text, &g_playerNames[1], 1, S::PlayerName, N::Blanks, false},
    SettingField{kHotseatNamesOffset, K::Text, &g_playerNames[1], kMaxPlayers, S::HotseatNames, N::Blanks, false},
    SettingField{kDocumentsPathOffset, K::Path, &g_documentsFolder},
};
// clang-format on

const std::string kBlankName(18, ' ');

// Four bytes, least significant first.
std::uint32_t GetU32(const SettingsBytes& record, std::size_t offset) {
    return little_endian::Read(record, offset);
}

void PutU32(SettingsBytes& record, std::size_t offset, std::uint32_t value) {
    little_endian::Write(record, offset, value);
}

// Text slots keep a terminating zero; the path slot may be filled to its last byte.
std::size_t Capacity(FieldKind kind) {
    return kind == FieldKind::Text ? kTextSlotWidth - 1 : kPathSlotWidth;
}

// Reads up to the first zero byte or the slot's capacity. Bytes are taken as they are, with no
// character conversion.
std::string GetText(const SettingsBytes& record, std::size_t offset, FieldKind kind) {
    std::string text;
    for (std::size_t i = 0; i < Capacity(kind) && record[offset + i] != 0; ++i) {
        text.push_back(static_cast<char>(record[offset + i]));
    }
    return text;
}

// The whole slot is rewritten: text beyond capacity is cut, and every later byte is zeroed so no
// tail of a longer earlier text survives. A Text slot therefore always ends in a zero.
void PutText(SettingsBytes& record, std::size_t offset, FieldKind kind, const std::string& text) {
    const std::size_t width = FieldWidth(kind);
    const std::size_t length = std::min(text.size(), Capacity(kind));
    for (std::size_t i = 0; i < width; ++i) {
        record[offset + i] = i < length ? static_cast<std::uint8_t>(text[i]) : 0;
    }
}

// A checked value outside min..max gives the fallback. kScreenDefault stands for the default
// Screen Size of the current g_screenWidth, so a stored 7 on a 1280-wide screen reads as 3.
std::int32_t Clamped(const FieldRange& range, std::int32_t value) {
    if (!range.checked || (value >= range.min && value <= range.max)) return value;
    return range.fallback == kScreenDefault ? DefaultScreenSize(g_screenWidth) : range.fallback;
}

// The text a new file's slot gets in place of its variable.
std::string NewText(NewValue rule, const std::string& variable,
                    const std::optional<std::string>& computerName) {
    switch (rule) {
        case NewValue::Blanks:
            return kBlankName;
        case NewValue::ComputerName: {
            // Both results are 18 characters, the width of kBlankName: "noname" plus 12 blanks, or
            // the known name padded and cut, so "DESK" gives "DESK" and 14 blanks. Only a known
            // name is remembered in g_computerName.
            if (!computerName) return "noname" + std::string(12, ' ');
            g_computerName = *computerName;
            return (*computerName + std::string(23, ' ')).substr(0, 18);
        }
        case NewValue::Variable:
            break;
    }
    return variable;
}

// Writes one element of a field at offset. A non-null computerName marks a new record, where text
// slots take their NewText rule instead of the variable.
struct Writer {
    SettingsBytes& record;
    const SettingField& field;
    std::size_t offset;
    const std::optional<std::string>* computerName;  // nullptr: an update, not a new record
    void operator()(std::monostate) const { record[offset] = 0; }
    void operator()(raster::Colour* value) const { PutU32(record, offset, *value); }
    // The cast keeps the bits, so a negative value reads back unchanged through Reader's cast
    // before Clamped.
    void operator()(std::int32_t* value) const {
        PutU32(record, offset, static_cast<std::uint32_t>(*value));
    }
    void operator()(bool* value) const { record[offset] = *value ? 1 : 0; }
    void operator()(std::uint8_t* value) const { record[offset] = *value; }
    void operator()(std::string* value) const {
        PutText(record, offset, field.kind,
                computerName != nullptr ? NewText(field.newValue, *value, *computerName) : *value);
    }
};

// The reverse of Writer, except that integers alone pass through Clamped and a flag reads true for
// any nonzero byte.
struct Reader {
    const SettingsBytes& record;
    const SettingField& field;
    std::size_t offset;
    void operator()(std::monostate) const {}
    // The top byte of a colour is always zero; a damaged one must not look like a real colour.
    void operator()(raster::Colour* value) const { *value = GetU32(record, offset) & 0x00FFFFFFu; }
    void operator()(std::int32_t* value) const {
        *value = Clamped(field.range, static_cast<std::int32_t>(GetU32(record, offset)));
    }
    void operator()(bool* value) const { *value = record[offset] != 0; }
    void operator()(std::uint8_t* value) const { *value = record[offset]; }
    void operator()(std::string* value) const { *value = GetText(record, offset, field.kind); }
};

// The element k of a repeated field's variable.
FieldVariable Element(const FieldVariable& first, int k) {
    return std::visit(
        [k](auto alternative) -> FieldVariable {
            if constexpr (std::is_pointer_v<decltype(alternative)>) {
                return alternative + k;
            } else {
                return std::monostate{};
            }
        },
        first);
}

// Element k sits k slot widths after the field's offset: the colours start at 4, so the third
// colour (k = 2) is at 12.
template <typename Visitor>
void ForEachElement(const SettingField& field, Visitor visit) {
    for (int k = 0; k < field.count; ++k) {
        visit(Element(field.variable, k), field.offset + FieldWidth(field.kind) * k);
    }
}

// Personalities stay as stored while a game runs or came from a file, and while a save is
// only about a name or an address.
bool PersonalitiesFree() {
    // Free only when no round has been counted, the game did not come from a file, it is not a
    // high-score game and no name or host-address save is under way.
    return !IsYes(g_isGameFromFile) && g_roundCounter == 0 && !g_isSavingPlayerName &&
           !g_isSavingHotseatNames && !g_isSavingHostAddress && !g_isHighScoreGame;
}

// Personalities are written only when free and not randomly mixed, so under a random mix the
// record keeps its stored choices. The mix flag itself is written whenever personalities are free.
bool SavesField(SaveRule rule) {
    switch (rule) {
        case SaveRule::Always:
            return true;
        case SaveRule::Personalities:
            return PersonalitiesFree() && !g_isRandomMix;
        case SaveRule::RandomMix:
            return PersonalitiesFree();
        case SaveRule::PlayerName:
            return g_isSavingPlayerName;
        case SaveRule::HotseatNames:
            return g_isSavingHotseatNames;
    }
    // A rule outside the enumeration saves nothing.
    return false;
}

void WriteField(SettingsBytes& record, const SettingField& field,
                const std::optional<std::string>* computerName) {
    ForEachElement(field, [&](const FieldVariable& variable, std::size_t offset) {
        std::visit(Writer{record, field, offset, computerName}, variable);
    });
}

}  // namespace

std::size_t FieldWidth(FieldKind kind) {
    switch (kind) {
        case FieldKind::Colour:
        case FieldKind::I32:
            return 4;
        case FieldKind::Flag:
        case FieldKind::Byte:
        case FieldKind::Zero:
            return 1;
        case FieldKind::Text:
            return kTextSlotWidth;
        case FieldKind::Path:
            return kPathSlotWidth;
    }
    return 0;
}

std::span<const SettingField> SettingsFields() {
    return kFields;
}

// Starts from all zeros and writes every field whatever its save rule, so bytes the table does not
// cover stay zero.
SettingsBytes NewSettingsRecord(const std::optional<std::string>& computerName) {
    SettingsBytes record{};
    for (const SettingField& field : kFields) WriteField(record, field, &computerName);
    return record;
}

// A field whose save rule refuses keeps the bytes the record already holds, from the file just
// read or from a new record.
void UpdateSettingsRecord(SettingsBytes& record) {
    for (const SettingField& field : kFields) {
        if (SavesField(field.save)) WriteField(record, field, nullptr);
    }
}

// Fields not marked loaded are skipped and keep their current values. The colours are read raw and
// only then made to keep the colour rules.
void ApplySettingsRecord(const SettingsBytes& record) {
    for (const SettingField& field : kFields) {
        if (!field.loaded) continue;
        ForEachElement(field, [&](const FieldVariable& variable, std::size_t offset) {
            std::visit(Reader{record, field, offset}, variable);
        });
    }
    // A file's colours are not trusted to leave every territory paintable and apart.
    shell::MendPlayerColours(g_playerColours);
}

// The settings file itself: read, created only when missing, updated by an atomic write.
namespace {

enum class ReadResult { Read, Missing, Unreadable };

// Each message appears at most once until ResetSettingsState clears these flags.
bool g_unreadableReported = false;
bool g_writeFailureReported = false;

// The flag is set before the box is shown, so the message is never repeated even if showing it
// fails.
void ReportOnce(bool& reported, platform::WindowServices& window, const std::string& text) {
    if (reported) return;
    reported = true;
    window.MessageBox(text, "Marovek", platform::MessageButtons::Ok,
                      platform::MessageIcon::Exclamation);
}

void ReportUnreadable(platform::WindowServices& window) {
    ReportOnce(g_unreadableReported, window,
               "The settings file " + g_settingsFilePath +
                   " cannot be read. Marovek goes on with the settings it has and leaves the "
                   "file as it is.");
}

void ReportWriteFailure(platform::WindowServices& window) {
    // With no path the message names the missing folder instead of a file.
    const std::string where =
        g_settingsFilePath.empty() ? "no folder for the settings was found" : g_settingsFilePath;
    ReportOnce(
        g_writeFailureReported, window,
        "The settings cannot be saved (" + where + "). Changed settings last until Marovek ends.");
}

// False when there is no folder to keep the file in: nothing is made from an empty path.
bool MakeSettingsPath() {
    // With no application-data folder the path stays empty; creating and saving then end in
    // ReportWriteFailure.
    g_settingsFilePath = g_appDataFolder.empty()
                             ? std::string()
                             : platform::JoinPath(g_appDataFolder, kSettingsFileName);
    return !g_settingsFilePath.empty();
}

// A short file reads as far as it goes over zeroed bytes.
ReadResult ReadSettingsFile(const platform::Files& files) {
    // Reads at most kSettingsSize bytes. When the read fails, a file that exists is taken as
    // unreadable and left alone, and one that does not exist as missing.
    const std::optional<platform::Bytes> bytes = files.Read(g_settingsFilePath, kSettingsSize);
    if (!bytes)
        return files.Exists(g_settingsFilePath) ? ReadResult::Unreadable : ReadResult::Missing;
    // Zeroing first makes bytes past the end of a short file read as zero rather than as a
    // previous record's.
    g_settings.fill(0);
    std::copy_n(bytes->begin(), std::min(bytes->size(), kSettingsSize), g_settings.begin());
    return ReadResult::Read;
}

// Where the record in g_settings came from.
enum class RecordSource { File, Created, CreateFailed, None };

// g_settings holds the new record even when the file cannot be made, so LoadSettings still applies
// it. With an empty path no creation is tried.
RecordSource CreateSettingsFile(platform::Platform& platform) {
    g_settings = NewSettingsRecord(platform.files.ComputerName());
    const platform::Bytes bytes(g_settings.begin(), g_settings.end());
    if (!g_settingsFilePath.empty() && platform.files.CreateNew(g_settingsFilePath, bytes)) {
        return RecordSource::Created;
    }
    ReportWriteFailure(platform.window);
    return RecordSource::CreateFailed;
}

// Reads the old record, creating the file when there is none. An unreadable file gives None:
// the game then runs on its in-memory values and the file is never overwritten.
RecordSource ReadOrCreate(platform::Platform& platform) {
    // Without a path there is nothing to read, so a record is built and the failure reported.
    if (!MakeSettingsPath()) return CreateSettingsFile(platform);
    switch (ReadSettingsFile(platform.files)) {
        case ReadResult::Read:
            return RecordSource::File;
        case ReadResult::Missing:
            return CreateSettingsFile(platform);
        case ReadResult::Unreadable:
            ReportUnreadable(platform.window);
            return RecordSource::None;
    }
    return RecordSource::None;
}

}  // namespace

void shell::LoadSettings(platform::Platform& platform) {
    // File, Created and CreateFailed all apply the record now in g_settings.
    // MatchSchemeToBackground runs whatever the outcome.
    if (ReadOrCreate(platform) != RecordSource::None) ApplySettingsRecord(g_settings);
    // A file may pair a preset scheme with a background that makes it the player's own.
    MatchSchemeToBackground();
}

// Reading again before each save means fields the save rules skip keep what the file holds at that
// moment.
void shell::SaveSettings(platform::Platform& platform) {
    // A file that could not be made is not written over either: it may have appeared meanwhile.
    const RecordSource source = ReadOrCreate(platform);
    if (source != RecordSource::File && source != RecordSource::Created) return;
    // The choice is stored, not the size this screen forced on it.
    const std::int32_t shown = g_screenSize;
    // UpdateSettingsRecord reads g_screenSize through the field table, so the value to store sits
    // there only for that call and the shown size returns at once.
    g_screenSize = ScreenSizeToStore();
    UpdateSettingsRecord(g_settings);
    g_screenSize = shown;
    const platform::Bytes bytes(g_settings.begin(), g_settings.end());
    // A failed write is reported at most once, and the settings in memory stay as they are.
    if (!platform.files.WriteAtomic(g_settingsFilePath, bytes)) ReportWriteFailure(platform.window);
}

// The settings record, its path and the setting variables keep their values.
void ResetSettingsState() {
    g_settingsByte99 = 0;
    for (std::string* text : {&g_settingsString176, &g_settingsString196, &g_settingsString216,
                              &g_settingsString236, &g_computerName})
        text->clear();
    g_unreadableReported = g_writeFailureReported = false;
}
