// The campaign loader: Load a Campaign's file dialog, reading and checking the campaign file, and
// naming its current map for the map loader.
#pragma once

#include "maps/map_loader.h"

inline constexpr char kCampaignFileFilter[] = "Campaign Files (*.cmpgn)|*.cmpgn||";

// The work of maps::LoadCampaignFile; answers whether the campaign's map file is named
// (g_isMapFileLoaded). A file that is refused changes nothing of the campaign.
bool LoadCampaign(const LoaderContext& context);

namespace platform {
struct Platform;
}

namespace maps {
// Load a Campaign: the file the player picks, or the one an opened game or the host names.
void LoadCampaignFile(platform::Platform& platform);
// Moves the campaign to its next map after a map is won, or marks it finished after the last.
void AdvanceCampaign();
}  // namespace maps
