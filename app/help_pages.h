// The guide's pages of the Help menu: each an HTML file below the program folder, shown in a
// window of its own beside the game.
#pragma once

#include <string>

class QWidget;

namespace app {

// <program folder>/res/help/<file> of the page that command `id` shows; empty for other ids.
std::string HelpPagePath(const std::string& programFolder, int id);

// Shows the page of command `id` (cmd::kHelpCreatingMaps, cmd::kHelpHowATurnGoes) in a window
// that stays open beside the game; a page that cannot be read names the file it looked for.
// False for any other id.
bool ShowHelpPage(const std::string& programFolder, int id, QWidget* parent);

}  // namespace app
