// The main frame's window rules, as pure functions over the screen and the settings.
#include "shell/frame_layout.h"

#include <optional>
#include <string>

#include "core/model/files.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/settings.h"

// Set only by PrepareFrameWindow. It is 1 when a screen at least 1024 wide shows Screen Size 1, 2
// when a screen at least 1200 wide shows Screen Size 2, and 0 otherwise. ChooseFrameKind reads it
// so that a wide screen can show a smaller frame.
std::int32_t g_frameSizeClass = 0;
std::int32_t g_exitReason = 0;
std::int32_t g_chosenScreenSize = 0;

void ResetFrameLayoutState() {
    g_frameSizeClass = g_exitReason = g_chosenScreenSize = 0;
}

std::int32_t DefaultScreenSize(std::int32_t screenWidth) {
    if (screenWidth <= 800) return 1;
    return screenWidth <= 1024 ? 2 : 3;
}

// A screen 800 wide or less forces 1, whatever was asked. A 3 drops to 2 unless the screen is at
// least 1200 wide and 920 high, so 1600 x 900 turns 3 into 2. A 1 or 2 otherwise passes unchanged.
std::int32_t ClampScreenSize(std::int32_t screenSize, std::int32_t screenWidth,
                             std::int32_t screenHeight) {
    if (screenWidth <= 800) screenSize = 1;
    if (screenSize == 3 && (screenWidth < 1200 || screenHeight < 920)) screenSize = 2;
    return screenSize;
}

// Must run after the settings load and after g_screenWidth and g_screenHeight are set, as
// PrepareFrameWindow orders it. The unclamped value is kept so that a save can store it again.
void ApplyScreenSizeSetting() {
    g_chosenScreenSize = g_screenSize;
    g_screenSize = ClampScreenSize(g_screenSize, g_screenWidth, g_screenHeight);
}

// When clamping the remembered choice still gives the size shown, the player has not changed the
// size this run, so the choice is stored. Chosen 3 on 1100 x 900 shows 2, the clamp of 3 is 2, so
// 3 is stored. After the player picks 1 the clamp no longer matches and 1 is stored. With no
// choice yet (0) the shown size is stored.
std::int32_t ScreenSizeToStore() {
    const bool clamped =
        g_chosenScreenSize != 0 &&
        ClampScreenSize(g_chosenScreenSize, g_screenWidth, g_screenHeight) == g_screenSize;
    return clamped ? g_chosenScreenSize : g_screenSize;
}

std::int32_t FrameSizeClass(std::int32_t screenWidth, std::int32_t screenSize) {
    std::int32_t sizeClass = 0;
    if (screenWidth >= 1024 && screenSize == 1) sizeClass = 1;
    if (screenWidth >= 1200 && screenSize == 2) sizeClass = 2;
    return sizeClass;
}

bool IsLargeFonts(const platform::ScreenMetrics& screen) {
    return screen.menuButtonWidth > 22;
}

// At width 1280, class 0 gives Large, class 2 gives Medium and class 1 gives Small. At width 1100,
// class 0 gives Medium and class 1 gives Small. Below 1024 the frame is always Small.
FrameKind ChooseFrameKind(std::int32_t screenWidth, std::int32_t frameSizeClass) {
    if (screenWidth >= 1200 && frameSizeClass == 0) return FrameKind::Large;
    if (screenWidth >= 1024 && frameSizeClass != 1) return FrameKind::Medium;
    return FrameKind::Small;
}

// Large is always centred across the width. Medium and Small are centred only on screens wider
// than their own width class; on their own class they sit at a fixed left, with a top chosen by
// the caption height. Example: 1280 x 1024 with normal fonts gives Large at left (1280-1206)/2 =
// 37 and top (1024-898)/2 = 63, 1203 wide. Only Small also widens for large fonts.
FrameRect FrameWindowRect(const platform::ScreenMetrics& screen, std::int32_t frameSizeClass) {
    const bool large = IsLargeFonts(screen);
    const int cap = screen.captionHeight;
    const int w = screen.width;
    const int h = screen.height;
    switch (ChooseFrameKind(w, frameSizeClass)) {
        case FrameKind::Large:
            return {(w - 1206) / 2, large && h < 1030 ? 7 : (h - 898) / 2, 1203,
                    cap + (large ? 876 : 863)};
        case FrameKind::Medium: {
            const int top = w <= 1024 ? (cap > 25 ? 3 : 7) : (h - 760) / 2;
            return {w <= 1024 ? 30 : (w - 967) / 2, top, 964, cap + (large ? 718 : 705)};
        }
        case FrameKind::Small: {
            const int top = w <= 800 ? (cap > 25 ? 7 : 11) : (h - 525) / 2;
            return {w <= 800 ? 50 : (w - 676) / 2, top, large ? 732 : 676,
                    cap + (large ? 536 : 523)};
        }
    }
    // Reached only for a value outside the three kinds, and gives an all-zero rectangle.
    return {};
}

int ActionButtonWidth(FrameKind kind) {
    switch (kind) {
        case FrameKind::Large:
            return 134;
        case FrameKind::Medium:
            return 104;
        case FrameKind::Small:
            return 74;
    }
    return 104;
}

namespace {

// A missing or empty answer leaves the folder text unchanged, so a folder found earlier survives.
void SetFolder(std::string& folder, const std::optional<std::string>& found) {
    if (found && !found->empty()) folder = platform::JoinPath(*found, "Marovek");
}

}  // namespace

void FindDataFolders(platform::Files& files) {
    SetFolder(g_documentsFolder, files.DocumentsFolder());
    SetFolder(g_appDataFolder, files.AppDataFolder());
}

void CreateDataFolders(platform::Files& files) {
    if (!g_documentsFolder.empty()) files.CreateFolder(g_documentsFolder);
    if (!g_appDataFolder.empty()) files.CreateFolder(g_appDataFolder);
}

// Width and height are stored before the load because an out-of-range stored Screen Size falls
// back to DefaultScreenSize of g_screenWidth. The folders are found first because the settings
// path is built from g_appDataFolder.
FrameRect PrepareFrameWindow(platform::Platform& platform) {
    const platform::ScreenMetrics screen = platform.window.Screen();
    g_screenWidth = screen.width;
    g_screenHeight = screen.height;
    FindDataFolders(platform.files);
    shell::LoadSettings(platform);
    ApplyScreenSizeSetting();
    g_frameSizeClass = FrameSizeClass(g_screenWidth, g_screenSize);
    g_isLargeFonts = IsLargeFonts(screen);
    return FrameWindowRect(screen, g_frameSizeClass);
}
