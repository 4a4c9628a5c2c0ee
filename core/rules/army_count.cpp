// The army count: the counts offered by phase, the question, the "Armies" window and the asking
// that insists on a count within the limit.
#include "core/rules/army_count.h"

#include <algorithm>
#include <cstdlib>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/dialog_host.h"

// Territory numbers set by the callers. ArmiesOf checks them before use, so 0 or a stale number
// reads as 0 armies.
std::int32_t g_fromTerritory = 0;
std::int32_t g_toTerritory = 0;
std::int32_t g_selectedTerritory = 0;
bool g_isAskingArmyCount = false;

void ResetArmyCountState() {
    g_fromTerritory = g_toTerritory = g_selectedTerritory = 0;
    g_isAskingArmyCount = false;
}

namespace {

// Counts up to 30 step by 1, up to 150 by 5, and above that by 10, which keeps a large count's
// list short.
constexpr std::int32_t kSmallStepUpTo = 30;
constexpr std::int32_t kMediumStepUpTo = 150;
// Initial placement never offers more than 3 armies at a time.
constexpr std::int32_t kPlacementMost = 3;

// Returns 0 for a number that is not a territory slot, instead of indexing g_territories with it.
std::int32_t ArmiesOf(std::int32_t t) {
    return IsTerritorySlot(t) ? g_territories[t].armies : 0;
}

DialogTemplate MakeArmiesTemplate() {
    DialogTemplate t;
    t.id = ClegersDlg::kIdd;
    t.caption = "Armies";
    t.width = 62;
    t.height = 120;
    t.controls = {
        {ClegersDlg::kIdList,
         ControlKind::ListBox,
         "",
         {6, 6, 50, 84},
         ctl::kTabStop | ctl::kVerticalScroll},
        {kIdOk, ControlKind::Button, "OK", {6, 98, 50, 14}, ctl::kDefault | ctl::kTabStop},
    };
    return t;
}

}  // namespace

namespace army_count {

// Counts from 3 down to 1, keeping those the armies left can cover, then always adds 0. Example:
// armiesLeft 2 gives {2, 1, 0}, and armiesLeft 0 gives {0}.
std::vector<std::int32_t> PlacementChoices(std::int32_t armiesLeft) {
    std::vector<std::int32_t> choices;
    for (std::int32_t n = kPlacementMost; n >= 1; --n)
        if (armiesLeft >= n) choices.push_back(n);
    choices.push_back(0);
    return choices;
}

// n is one above the highest count offered. That count comes first, then 0, then lower steps.
// Example: n 40 has step 5 and gives {39, 0, 34, 29, 24, 19, 14, 9, 4}. Any n of 1 or less gives
// {0}.
std::vector<std::int32_t> CountChoices(std::int32_t n) {
    if (n - 1 < 1) return {0};
    const std::int32_t step = n <= kSmallStepUpTo ? 1 : n <= kMediumStepUpTo ? 5 : 10;
    std::vector<std::int32_t> choices{n - 1, 0};
    for (std::int32_t v = n - 1 - step; v >= 1; v -= step) choices.push_back(v);
    return choices;
}

// The n that CountChoices takes. An attack's source armies as n means the top offer leaves one
// army behind. A move takes the smaller of the moves left plus 1 and the source's armies: 5 moves
// left and 3 armies gives 3, offering 2, 0 and 1.
std::int32_t PhaseBase() {
    if (g_isAttackFrom || g_isAttackTo) return ArmiesOf(g_fromTerritory);
    if (g_isMoveFrom || g_isMoveTo) return std::min(g_movesLeft + 1, ArmiesOf(g_fromTerritory));
    // A later add phase overrides an earlier one.
    std::int32_t n = g_selectedTerritory;
    // Plus one so that the top offer is every army still to add.
    if (g_isAddForTerritories) n = g_territoryArmiesToAdd + 1;
    if (g_isAddForContinents) n = g_continentArmiesToAdd + 1;
    if (g_isAddForCards) n = g_cardArmiesToAdd + 1;
    return n;
}

// A limit of 0 or below offers only 0, whatever the phase. Initial placement takes its own short
// list ahead of the phase-based counts.
std::vector<std::int32_t> ChoicesNow(std::int32_t limit) {
    if (limit <= 0) return {0};
    if (g_isInitialPlacement) return PlacementChoices(g_initialArmiesLeft);
    return CountChoices(PhaseBase());
}

// Returns the prefix of the over-limit text and the question itself. At fast speed the general
// question is a single space.
Question QuestionNow(bool afterConquest) {
    if (g_isAttackTo) {
        return {"leave 1 behind, no more than ",
                afterConquest ? "How many armies do you want to move ?"
                              : "How many armies do you want to attack with ?"};
    }
    if (g_isMoveTo) return {"no more than ", "Move 7 armies across your territories."};
    return {"no more than ", g_isFastSpeed ? " " : "How many armies ? "};
}

// Example: limit 1 gives "no more than 1 army." and limit 5 gives "no more than 5 armies.".
std::string OverLimitText(const std::string& prefix, std::int32_t limit) {
    return prefix + std::to_string(limit) + (limit == 1 ? " army." : " armies.");
}

}  // namespace army_count

// Built on the first call and shared by every Armies dialog afterwards.
const DialogTemplate& ArmiesTemplate() {
    static const DialogTemplate t = MakeArmiesTemplate();
    return t;
}

ClegersDlg::ClegersDlg() : CDialog(ArmiesTemplate()) {}

// Lists the counts in the order of choices and selects the first, so OK alone takes the largest
// count offered, or 0.
bool ClegersDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ResetContent(kIdList);
    for (std::int32_t count : choices) AddItem(kIdList, std::to_string(count));
    SetSelection(kIdList, 0);
    SetOpacity(g_transparencyPercent);
    return true;
}

// On save, text gets the selected item's digits, or an empty string when nothing is selected.
bool ClegersDlg::DoDataExchange(bool save) {
    if (save) {
        const int selected = GetSelection(kIdList);
        text = selected >= 0 ? ItemText(kIdList, selected) : std::string();
    }
    return true;
}
