// The trade options as the view keeps them: built into their texts, and the texts read back.
#include "core/cards/cards.h"
#include "core/model/session_state.h"
#include "view/cards/card_windows.h"
#include "view/child_view.h"

// Every option text is emptied first, then text k takes the k-th set that CardSetOptionsOf
// returns. Texts past the returned count stay empty, and TradeChoice reads those as options that
// are not present.
void CChildView::BuildCardSetOptions(std::int32_t artillery, std::int32_t infantry,
                                     std::int32_t cavalry, std::int32_t wild, std::int32_t total) {
    g_cardTurnInMarker = 177;
    const auto texts = CardSetOptionTexts();
    for (std::string* text : texts) text->clear();
    const std::vector<CardSet> options =
        CardSetOptionsOf(artillery, infantry, cavalry, wild, total);
    for (std::size_t k = 0; k < options.size(); ++k) *texts[k] = FormatCardSetOption(options[k]);
}

// Gives the fields of the set that ParseCardSetOption reads from the text, one per out parameter.
void CKaartiDlg::ParseTradeOption(const std::string& text, std::int32_t& artillery,
                                  std::int32_t& infantry, std::int32_t& cavalry, std::int32_t& wild,
                                  std::int32_t& armies) {
    const CardSet set = ParseCardSetOption(text);
    artillery = set.artillery;
    infantry = set.infantry;
    cavalry = set.cavalry;
    wild = set.wild;
    armies = set.armies;
}
