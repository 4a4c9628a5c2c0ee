// The "Armies" window asked for an army count: made on first use, asked again until the count
// is one the phase allows.
#include <algorithm>
#include <cstdlib>

#include "core/model/session_state.h"
#include "core/rules/army_count.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/dialog_host.h"
#include "view/child_view.h"

void DestroyArmiesDialog(ClegersDlg* dialog) {
    delete dialog;
}

ClegersDlg& CChildView::ArmiesDialog() {
    if (!armiesDialog_) armiesDialog_.reset(new ClegersDlg());
    return *armiesDialog_;
}

void CChildView::AskArmyCount(std::int32_t* count, std::int32_t afterConquest, std::int32_t limit) {
    const army_count::Question question = army_count::QuestionNow(afterConquest != 0);
    ClegersDlg& dialog = ArmiesDialog();
    for (;;) {
        if (!g_isInitialPlacement) events::ShowStatus(question.text);
        g_isAskingArmyCount = true;
        dialog.text.clear();
        dialog.choices = army_count::ChoicesNow(limit);
        const int result = platform_.dialogs.RunModal(dialog);
        // Nothing but 0 can be chosen, or the window cannot be shown at all: asking again would
        // never end, so the count is 0.
        const bool onlyZero = limit <= 0 || result < 0;
        if (result != kIdOk && !onlyZero) continue;
        g_isAskingArmyCount = false;
        const std::int32_t chosen = onlyZero ? 0 : std::max(0, std::atoi(dialog.text.c_str()));
        if (!onlyZero && chosen > limit) {
            QueueMessage(army_count::OverLimitText(question.limitPrefix, limit));
            continue;
        }
        *count = chosen;
        if (!g_isInitialPlacement && chosen == 0) QueueMessage(" ");
        return;
    }
}
