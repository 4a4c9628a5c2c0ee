// The view plays the game's sounds through the platform and reports the system's errors.
#include <cerrno>
#include <cstdio>

#include "core/model/files.h"
#include "core/model/options.h"
#include "core/turn/game_sounds.h"
#include "core/turn/turn_state.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/window_services.h"
#include "view/child_view.h"

void CChildView::PlayGameSound(std::uint32_t sound) {
    // The sound-off test comes first, so while sound is off even kSilence returns without stopping
    // a sound already playing. Numbers above kSonar are ignored.
    if (g_isSoundOff || sound > game_sound::kSonar) return;
    if (sound == game_sound::kSilence) {
        platform_.sound.Stop();
        return;
    }
    const GameSound* entry = FindGameSound(sound);
    // A sound with no table entry, or whose own switch is off, is not played.
    if (entry == nullptr || !*entry->isOn) return;
    platform_.sound.Play(platform::SoundPath(g_programFolder, std::string(entry->name)),
                         entry->loops);
}

// The system's last error is errno here.
void CChildView::ReportLastError(const std::string& text) {
    // errno is read at once, before snprintf or the message box can change it.
    const int code = errno;
    char line[512];
    // snprintf cuts the line at 511 characters, so a very long text is shortened instead of
    // overrunning the buffer.
    std::snprintf(line, sizeof line, " %s Error number %d ", text.c_str(), code);
    platform_.window.MessageBox(line, "Marovek", platform::MessageButtons::Ok,
                                platform::MessageIcon::None);
}
