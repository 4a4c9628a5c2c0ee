// What the targets that run the program's own view share: a screen that map files fit on, and
// the user's files kept in the target's own folder.
#pragma once

#include <string>

#include "core/model/files.h"
#include "core/model/screen.h"

namespace fuzz {

inline void UseProgramScreen(const std::string& folder) {
    g_screenWidth = 1280;
    g_screenHeight = 1024;
    g_screenSize = screen_size::kMedium;
    g_userFilesFolder = folder;
}

}  // namespace fuzz
