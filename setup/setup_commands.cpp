// The set-up windows' owner.
#include "setup/setup_commands.h"

#include "setup/internet_dialogs.h"
#include "setup/scores_windows.h"
#include "setup/setup_dialogs.h"

SetupCommands::SetupCommands(platform::Platform& platform, net::Network& network)
    : platform_(platform), network_(network) {}

// The destructor is defined here, where the set-up, scores and internet window types are complete,
// so the unique_ptr members can destroy them.
SetupCommands::~SetupCommands() = default;
