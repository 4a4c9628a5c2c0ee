// Save, Save As and Open: the saved game written where the user chose it, and a chosen file
// checked whole before it replaces the running game.
#include <algorithm>
#include <optional>
#include <string>

#include "core/model/files.h"
#include "core/model/session_state.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/window_services.h"
#include "setup/saved_game.h"
#include "setup/saved_game_open.h"
#include "setup/setup_commands.h"
#include "setup/setup_state.h"
#include "shell/settings.h"
#include "shell/storage.h"

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

void ShowError(platform::WindowServices& window, const std::string& text) {
    window.MessageBox(text, "Error", MessageButtons::Ok, MessageIcon::Error);
}

// Writes the running game to `path`; the old file stays whole when the write fails.
bool WriteGame(SetupCommands& setup, const std::string& path) {
    setup.PackSaveRecord();
    const platform::Bytes bytes(g_savedGame.begin(), g_savedGame.end());
    if (setup.Platform().files.WriteAtomic(path, bytes)) return true;
    ShowError(setup.Platform().window, "The game could not be saved to " + path + ".");
    return false;
}

}  // namespace

namespace saved_game {

std::string WithGameExtension(const std::string& path) {
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0 && dot + 1 < name.size()) return path;
    return path + (name.ends_with('.') ? kExtension + 1 : kExtension);
}

std::string ReplaceQuestion(const std::string& path) {
    return FileNameOf(path) + " already exists.\nDo you want to replace it?";
}

FileKind KindOfFileName(const std::string& name, const Record& record) {
    FileKind kind;
    std::string rest = name;
    if (StartsWith(name, "LAN_") || StartsWith(name, "INT_")) {
        kind.networkResume = true;
        kind.internet = StartsWith(name, "INT_");
        rest = name.substr(4);
    }
    // The record knows its campaign whatever the player called the file.
    if (record.campaignNumber == kOwnCampaign) {
        kind.source = Source::kOwnCampaign;
    } else if (IsBuiltinCampaign(record.campaignNumber)) {
        kind.source = Source::kBuiltinCampaign;
    } else if (StartsWith(rest, "My")) {
        kind.source = Source::kMapFile;
    } else {
        kind.source = Source::kBuiltinMap;
    }
    return kind;
}

}  // namespace saved_game

void SetupCommands::PackSaveRecord() {
    g_savedGame = saved_game::Pack(saved_game::Capture(platform_.clock.Now()));
}

void SetupCommands::OnSaveAs() {
    const bool named = g_hasOpenedFileName || g_hasFileName;
    std::string initial =
        named ? g_documentsFolder : platform::JoinPath(g_userFilesFolder, g_savedGamePath);
    std::string path;
    for (;;) {
        const std::optional<std::string> chosen =
            platform_.fileDialogs.SaveFile(saved_game::kFilter, initial);
        if (!chosen) return;
        path = saved_game::WithGameExtension(*chosen);
        // The dialog asked about the name it was given; the extension may make it another
        // file's, which is not replaced unasked. "No" shows the dialog again.
        if (path == *chosen || !platform_.files.Exists(path) ||
            platform_.window.MessageBox(saved_game::ReplaceQuestion(path), "Marovek",
                                        MessageButtons::YesNo,
                                        MessageIcon::Exclamation) == platform::MessageAnswer::Yes)
            break;
        initial = path;
    }
    if (!WriteGame(*this, path)) return;
    g_savedGamePath = FileNameOf(path);
    g_documentsFolder = path;
    g_hasFileName = true;
    shell::SaveSettings(platform_);
}

void SetupCommands::OnSave() {
    if (!g_hasOpenedFileName && !g_hasFileName) {
        OnSaveAs();
        return;
    }
    if (WriteGame(*this, g_documentsFolder)) g_hasFileName = true;
}

void SetupCommands::OnOpen() {
    const std::optional<std::string> chosen =
        platform_.fileDialogs.OpenFile(saved_game::kFilter, g_documentsFolder);
    if (!chosen) return;
    // A longer file is read for its record, the first kSize bytes; what follows is not read.
    const std::optional<platform::Bytes> bytes = platform_.files.Read(*chosen, saved_game::kSize);
    if (!bytes) {
        ShowError(platform_.window, "The file " + *chosen + " could not be opened.");
        return;
    }
    if (bytes->size() < saved_game::kSize) {
        platform_.window.MessageBox(saved_game::kWrongVersionText, "Marovek", MessageButtons::Ok,
                                    MessageIcon::Information);
        return;
    }
    saved_game::Bytes record{};
    std::copy(bytes->begin(), bytes->end(), record.begin());
    const saved_game::Record decoded = saved_game::Unpack(record);
    if (const std::optional<std::string> fault = saved_game::Check(decoded)) {
        ShowError(platform_.window, saved_game::RefusalText(*chosen, *fault));
        return;
    }
    saved_game::OpenAccepted(*this, *chosen, record, decoded);
}
