// The campaign loader: which campaign file, reading and checking it, and its current map.
#include "maps/campaign_loader.h"

#include <optional>
#include <string>

#include "core/model/campaign_file.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "core/model/session_state.h"
#include "maps/map_catalogue.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

bool IsInteractive() {
    return !IsYes(g_isJustOpened) && g_gameKind != game_kind::kNetworkJoined;
}

// The user picks the campaign file (anywhere); an opened game names it in g_mapFilePath; a
// joining machine takes the host's map name.
std::optional<std::string> CampaignFileToLoad(const LoaderContext& context) {
    if (g_gameKind == game_kind::kNetworkJoined) return CampaignMapFilePath(g_mapName);
    if (!IsInteractive()) return g_mapFilePath;
    return map_loading::ChooseFile(context, kCampaignFileFilter,
                                   platform::JoinPath(g_userFilesFolder, "*.cmpgn"));
}

// One step along a built-in campaign's maps (first map first); the last map's flag means the
// campaign is won.
void AdvanceBuiltinCampaign(const std::vector<const BuiltinMap*>& chain) {
    if (chain.empty()) return;
    if (*chain.back()->flag) {
        g_isCampaignFinished = true;
        return;
    }
    for (std::size_t i = chain.size() - 1; i-- > 0;) {
        if (!*chain[i]->flag) continue;
        *chain[i]->flag = false;
        *chain[i + 1]->flag = true;
        return;
    }
}

}  // namespace

bool LoadCampaign(const LoaderContext& context) {
    if (!map_loading::ScreenFitsMapFiles(context.window)) return false;
    if (IsInteractive()) map_loading::OfferCreatingMapsNotice(context.steps);
    g_isMapFileLoaded = false;
    const std::optional<std::string> path = CampaignFileToLoad(context);
    if (!path || !map_loading::ReadTextFile(context, *path)) return false;

    const std::int32_t result = ParseCampaignBuffer();
    if (result != campaign_result::kAccepted) {
        map_loading::ShowMapFileError(context.window, CampaignResultMessage(result), *path);
        return false;
    }
    // A saved game whose step the campaign file no longer has cannot go on.
    if (!SelectCampaignMap()) {
        map_loading::ShowMapFileError(context.window,
                                      CampaignResultMessage(campaign_result::kTooFewMaps), *path);
        return false;
    }
    g_campaignFilePath = *path;
    g_isMapFileLoaded = true;
    return true;
}

void maps::LoadCampaignFile(platform::Platform& platform) {
    ProgramMapLoadSteps steps(platform);
    LoadCampaign({platform.window, platform.files, &platform.fileDialogs, steps});
}

void maps::AdvanceCampaign() {
    if (g_campaignStep < g_campaignLength)
        ++g_campaignStep;
    else
        g_isCampaignFinished = true;
    if (IsBuiltinCampaign(g_campaignNumber)) {
        AdvanceBuiltinCampaign(CampaignMaps(g_campaignNumber));
    } else if (g_campaignNumber == kOwnCampaign && !SelectCampaignMap()) {
        // A step outside the campaign's maps (a damaged saved game) ends the campaign.
        g_isCampaignFinished = true;
    }
}
