// The Picture command: the user's own picture becomes the oceans, stored as "oceans.bmp".
#include <optional>
#include <string>

#include "core/commands/command_ui.h"
#include "core/model/board_picture.h"
#include "core/model/files.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/file_dialogs.h"
#include "platform/image_decoder.h"
#include "platform/platform.h"
#include "platform/raster/bmp.h"
#include "platform/window_services.h"
#include "render/painting.h"
#include "render/pictures.h"
#include "shell/settings.h"

namespace {

constexpr char kFilter[] =
    "All Picture Files|*.JPG;*.JPEG;*.GIF;*.BMP;*.PNG|JPEG (*.JPG;*.JPEG)|*.JPG;*.JPEG|GIF "
    "(*.GIF)|*.GIF|Bitmap Files (*.BMP)|*.BMP|PNG (*.PNG)|*.PNG|";
constexpr char kPatterns[] = "*.jpg;*.jpeg;*.gif;*.bmp;*.png";
constexpr char kInvalidPicture[] = "File not found or invalid format";
constexpr char kNotSaved[] = "The picture could not be saved.";
constexpr char kCaption[] = "Marovek";

// The folder the dialog starts in: the user's pictures, which the system files keep among the
// documents.
std::string PicturesFolder(platform::Files& files) {
    const std::optional<std::string> documents = files.DocumentsFolder();
    if (!documents) return {};
    files.CreateFolder(*documents);
    return *documents;
}

}  // namespace

void render::OnOceansPicture(platform::Platform& platform) {
    const std::string folder = PicturesFolder(platform.files);
    SetOneCharacterText(g_statusText, ' ');
    const std::optional<std::string> chosen =
        platform.fileDialogs.OpenFile(kFilter, platform::JoinPath(folder, kPatterns));
    if (!chosen) return;

    std::optional<raster::Surface> picture;
    if (const std::optional<platform::Bytes> bytes =
            platform.files.Read(*chosen, render::kMaxPictureFileBytes)) {
        // Only the part the largest board shows is decoded and kept: what lies beyond the oceans
        // of the largest board is cut off, so that the stored file stays small enough to be read
        // back.
        picture = platform.imageDecoder.Decode(*bytes, kOceanWidth, kOceanHeight, nullptr);
    }
    if (!picture || picture->Empty()) {
        platform.window.MessageBox(kInvalidPicture, kCaption, platform::MessageButtons::Ok,
                                   platform::MessageIcon::None);
        return;
    }
    // The picture goes in by temporary file and rename: a failed write leaves the old one.
    const std::string target = platform::JoinPath(g_userFilesFolder, render::kOceanPictureName);
    if (g_userFilesFolder.empty() ||
        !platform.files.WriteAtomic(target, raster::WriteBmp(*picture))) {
        platform.window.MessageBox(kNotSaved, kCaption, platform::MessageButtons::Ok,
                                   platform::MessageIcon::None);
        return;
    }
    g_oceansBackground = oceans::kOceansPicture;
    MatchSchemeToBackground();
    SetOneCharacterText(g_freshMapMarker, '0');
    platform.window.Invalidate();
    if (IsGameUnderWay()) QueueNextPlayerEvent();
    shell::SaveSettings(platform);
}

void render::OnUpdateOceansPicture(CmdUI& ui) {
    ui.enabled = true;
    ui.checked = g_oceansBackground == oceans::kOceansPicture;
}
