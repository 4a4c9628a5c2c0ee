// The Scores and Statistics commands: the view's windows, run modally.
#include "platform/clock.h"
#include "platform/dialog_host.h"
#include "setup/scores_windows.h"
#include "setup/setup_commands.h"

ScoresWindows& SetupCommands::ScoresAndStatistics() {
    // Built on first use and kept, so the Scores and Statistics commands always reach the same
    // pair of windows.
    if (!scoresWindows_) scoresWindows_.reset(new ScoresWindows(platform_));
    return *scoresWindows_;
}

void SetupCommands::OnScores() {
    platform_.dialogs.RunModal(ScoresAndStatistics().scores);
}

void SetupCommands::ShowStatsDialog() {
    CStatsDlg& stats = ScoresAndStatistics().stats;
    // Stamped just before the window runs, so each showing carries its own opening time.
    stats.openedAt = platform_.clock.Now();
    platform_.dialogs.RunModal(stats);
}
