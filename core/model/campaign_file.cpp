// The campaign file reader and the campaign's progress along its maps.
#include "core/model/campaign_file.h"

#include <array>
#include <optional>
#include <vector>

#include "core/model/campaign_state.h"
#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "core/model/session_state.h"
#include "platform/files.h"

namespace {

constexpr std::string_view kCampaignHeader = "[campaign]";
constexpr std::string_view kMapsHeader = "[maps]";
constexpr int kMinCampaignMaps = 2;

enum class CampaignSection { kNone, kCampaign, kMaps };

// `name` stays empty when no line follows a "[campaign]" header; `maps` keeps the file's order.
struct CampaignText {
    std::optional<std::string> name;
    std::vector<std::string> maps;
};

CampaignSection CampaignHeaderOf(std::string_view line) {
    if (IsHeaderLine(line, kCampaignHeader)) return CampaignSection::kCampaign;
    if (IsHeaderLine(line, kMapsHeader)) return CampaignSection::kMaps;
    return CampaignSection::kNone;
}

// Every line goes to the active section before it is tested for a header, so a
// "[campaign]" line inside the map list is a map name as well.
CampaignText ReadCampaignText() {
    CampaignText text;
    CampaignSection active = CampaignSection::kNone;
    for (const std::string& line : g_mapTextBuffer) {
        if (active == CampaignSection::kCampaign) {
            // Only the one line after the header is the name; a second "[campaign]" header lets a
            // later line replace it.
            text.name = PaddedTextName(line);
            active = CampaignSection::kNone;
        } else if (active == CampaignSection::kMaps) {
            text.maps.push_back(PaddedTextName(line));
        }
        // A "[maps]" section runs to the end of the buffer or the next header. A "[campaign]" line
        // inside it is stored as a map, and the map list then ends.
        if (const CampaignSection header = CampaignHeaderOf(line); header != CampaignSection::kNone)
            active = header;
    }
    return text;
}

void StoreCampaign(const CampaignText& text) {
    if (text.name) g_campaignName = *text.name;
    // Every slot, 0 included, gets two blanks before the maps fill slots 1 onward, so no map of a
    // longer earlier campaign is left behind.
    g_campaignMaps.fill("  ");
    for (std::size_t i = 0; i < text.maps.size(); ++i) g_campaignMaps[i + 1] = text.maps[i];
    g_campaignLength = static_cast<std::int32_t>(text.maps.size());
    // `back()` needs at least one map; ParseCampaignBuffer stores only lists of 2 or more.
    g_mapName = text.maps.back();
}

std::string TrimTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    // "Alpha  " gives "Alpha"; an all-blank name gives "", since npos maps to length 0.
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace

std::string CampaignResultMessage(std::int32_t result) {
    switch (result) {
        case campaign_result::kTooFewMaps:
            return "[maps]";
        case campaign_result::kTooManyMaps:
            return "[maps]: more than 20 maps";
        case campaign_result::kMapNotAFileName:
            return "[maps]";
        // kAccepted and any unknown result show no message.
        default:
            return {};
    }
}

std::int32_t ParseCampaignBuffer() {
    if (g_mapTextBuffer.empty()) return campaign_result::kTooFewMaps;
    const CampaignText text = ReadCampaignText();
    // The map count is checked before any name is. Every name is checked before StoreCampaign
    // runs, so a refused file leaves the current campaign as it was.
    if (text.maps.size() < kMinCampaignMaps) return campaign_result::kTooFewMaps;
    if (text.maps.size() > kMaxCampaignMaps) return campaign_result::kTooManyMaps;
    for (const std::string& map : text.maps)
        if (!IsPlainMapName(map)) return campaign_result::kMapNotAFileName;
    StoreCampaign(text);
    return campaign_result::kAccepted;
}

bool IsPlainMapName(std::string_view mapName) {
    // Joined to the user files folder, either would reach outside it.
    return mapName.find('/') == std::string_view::npos &&
           mapName.find("..") == std::string_view::npos;
}

std::string CampaignMapFilePath(std::string_view mapName) {
    if (!IsPlainMapName(mapName)) return {};
    // "Alpha  " becomes "Alpha.txt" in the user files folder.
    return platform::JoinPath(g_userFilesFolder, TrimTrailingBlanks(mapName) + ".txt");
}

bool SelectCampaignMap() {
    // The step is checked against both the campaign's length and kMaxCampaignMaps before it
    // indexes g_campaignMaps.
    if (g_campaignStep < 1 || g_campaignStep > g_campaignLength ||
        g_campaignStep > kMaxCampaignMaps)
        return false;
    g_mapName = g_campaignMaps[static_cast<std::size_t>(g_campaignStep)];
    g_mapFilePath = CampaignMapFilePath(g_mapName);
    return true;
}

void ParseCampaignFile(std::int32_t* result) {
    const std::int32_t parsed = ParseCampaignBuffer();
    // With a null `result` the buffer is still parsed and stored when accepted; only the verdict
    // is lost.
    if (result != nullptr) *result = parsed;
}
