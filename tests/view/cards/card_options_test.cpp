// Card sets: the options of every hand, their texts read back, and the rows the window offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cards/cards.h"
#include "core/model/session_state.h"
#include "platform/headless/test_platform.h"
#include "view/cards/card_windows.h"
#include "view/child_view.h"

namespace {

struct HandCase {
    std::int32_t artillery, infantry, cavalry, wild;
    std::vector<std::string> texts;
};

// Builds a fresh view on a headless platform and runs BuildCardSetOptions on the hand, with its
// card total as the last argument. Beforehand it sets the turn-in marker to 0 and option 6 to a
// stale text, so the checks show that the call writes both. It returns the option texts up to the
// first one that is missing.
std::vector<std::string> OptionTexts(const HandCase& h) {
    headless::TestPlatform platform;
    CChildView view(platform.platform);
    g_cardTurnInMarker = 0;
    g_cardSetOption6 = "stale";
    view.BuildCardSetOptions(h.artillery, h.infantry, h.cavalry, h.wild,
                             h.artillery + h.infantry + h.cavalry + h.wild);
    // The marker was reset to 0 just above, so a 177 here can only come from BuildCardSetOptions.
    EXPECT_EQ(g_cardTurnInMarker, 177);
    std::vector<std::string> texts;
    bool ended = false;
    // Every slot after the first missing one must read empty, so the stale text left in option 6
    // fails the test unless the build clears it.
    for (const std::string* text : CardSetOptionTexts()) {
        if (!IsCardSetOptionPresent(*text)) ended = true;
        // Nothing follows the first missing option.
        if (ended) {
            EXPECT_EQ(*text, "");
        } else {
            texts.push_back(*text);
        }
    }
    return texts;
}

// Options come largest set first: four artillery give 4a = 15, then 3a = 10, then 2a = 5. A hand
// of one card of each of the three kinds and no wild gives nothing.
TEST(CardOptions, TheTellingHandsGiveTheirOptionsInOrder) {
    const std::vector<HandCase> cases = {
        {1, 0, 0, 1, {"1a + 1w = 5 armies"}},
        {0, 0, 0, 2, {"2w = 5 armies"}},
        {0, 0, 1, 2, {"1c + 2w = 10 armies", "1c + 1w = 5 armies"}},
        {1, 0, 1, 2, {"1a + 2w = 10 armies", "1a + 1w = 5 armies"}},
        {1, 1, 1, 2, {"1c + 2w = 10 armies", "1c + 1w = 5 armies"}},
        {1, 1, 1, 1, {"1a + 1w = 5 armies"}},
        {0, 2, 1, 0, {"2i = 5 armies"}},
        {4, 0, 0, 0, {"4a = 15 armies", "3a = 10 armies", "2a = 5 armies"}},
        {5, 0, 0, 0, {"5a = 20 armies", "4a = 15 armies", "3a = 10 armies", "2a = 5 armies"}},
        {2, 0, 2, 0, {"2a + 2c = 10 armies", "2a = 5 armies", "2c = 5 armies"}},
        {0, 3, 2, 0, {"3i + 2c = 15 armies", "3i = 10 armies", "2c = 5 armies"}},
        {0, 0, 2, 1, {"2c + 1w = 10 armies", "2c = 5 armies", "1c + 1w = 5 armies"}},
        {2,
         0,
         0,
         2,
         {"2a + 2w = 15 armies", "2a = 5 armies", "2a + 1w = 10 armies", "1a + 1w = 5 armies"}},
        {1,
         0,
         3,
         1,
         {"3c + 1w = 15 armies", "3c = 10 armies", "2c + 1w = 10 armies", "2c = 5 armies",
          "1c + 1w = 5 armies", "1a + 1w = 5 armies"}},
        {0,
         4,
         0,
         1,
         {"4i + 1w = 20 armies", "4i = 15 armies", "3i = 10 armies", "2i = 5 armies",
          "3i + 1w = 15 armies", "2i + 1w = 10 armies"}},
        {2,
         2,
         0,
         1,
         {"2a + 2i + 1w = 15 armies", "2a + 2i = 10 armies", "2a = 5 armies", "2i = 5 armies",
          "2a + 1w = 10 armies", "2i + 1w = 10 armies"}},
        {0,
         0,
         3,
         2,
         {"3c + 2w = 20 armies", "3c = 10 armies", "2c + 1w = 10 armies", "1c + 1w = 5 armies"}},
        {1, 1, 1, 0, {}},
        // A wild card alone is no set: it would bring 5 armies for a single card.
        {0, 0, 0, 1, {}},
        {0, 0, 0, 0, {}},
        {0, 1, 0, 0, {}},
    };
    for (const HandCase& h : cases) {
        SCOPED_TRACE(testing::Message() << h.artillery << "a " << h.infantry << "i " << h.cavalry
                                        << "c " << h.wild << "w");
        EXPECT_EQ(OptionTexts(h), h.texts);
    }
}

// Each row fits 5 armies per card beyond the number of kinds, with wilds not counted as a kind
// unless the hand holds only wilds. For example, 2a + 2i + 1w is 5 cards of 2 kinds and worth 15,
// 2w is 2 cards of 1 kind and worth 5, and 1a + 1i + 1c is 3 cards of 3 kinds and worth 0.
TEST(CardOptions, SetValuesFollowCardsLessKinds) {
    struct ValueCase {
        std::int32_t a, i, c, w, armies;
    };
    const std::vector<ValueCase> cases = {
        {2, 0, 0, 0, 5},  {3, 0, 0, 0, 10}, {4, 0, 0, 0, 15}, {5, 0, 0, 0, 20}, {1, 0, 0, 1, 5},
        {0, 0, 0, 2, 5},  {1, 0, 0, 2, 10}, {2, 0, 0, 1, 10}, {2, 0, 0, 2, 15}, {3, 0, 0, 1, 15},
        {3, 0, 0, 2, 20}, {4, 0, 0, 1, 20}, {2, 2, 0, 0, 10}, {3, 2, 0, 0, 15}, {2, 2, 0, 1, 15},
        {0, 0, 2, 2, 15}, {1, 1, 1, 0, 0},  {0, 0, 0, 1, 0},  {0, 0, 0, 0, 0},  {0, 0, 1, 0, 0},
    };
    for (const ValueCase& v : cases) {
        EXPECT_EQ(CardSetValue(v.a, v.i, v.c, v.w), v.armies)
            << v.a << "a " << v.i << "i " << v.c << "c " << v.w << "w";
    }
}

// Every hand the rules allow: each option reads back as a set the hand holds, worth what the
// value rule says, and writes back to the same text.
TEST(CardOptions, EveryLegalHandRoundTrips) {
    // Every hand of up to five cards with at most two wilds. That is 56 hands with no wild, 35
    // with one and 20 with two, 111 in all.
    int hands = 0;
    for (std::int32_t a = 0; a <= 5; ++a) {
        for (std::int32_t i = 0; a + i <= 5; ++i) {
            for (std::int32_t c = 0; a + i + c <= 5; ++c) {
                for (std::int32_t w = 0; w <= 2 && a + i + c + w <= 5; ++w) {
                    ++hands;
                    SCOPED_TRACE(testing::Message()
                                 << a << "a " << i << "i " << c << "c " << w << "w");
                    // There are six option slots, so no hand may offer more than six sets.
                    const auto options = CardSetOptionsOf(a, i, c, w, a + i + c + w);
                    ASSERT_LE(options.size(), 6u);
                    // A hand of five cards always makes a set: it must be able to turn in.
                    if (a + i + c + w == 5) {
                        EXPECT_FALSE(options.empty());
                    }
                    for (const CardSet& option : options) {
                        const std::string text = FormatCardSetOption(option);
                        CardSet read;
                        // Each option is formatted, parsed back and formatted again. Both the
                        // parsed set and the second text must match the first, so the text alone
                        // carries the whole set.
                        CKaartiDlg::ParseTradeOption(text, read.artillery, read.infantry,
                                                     read.cavalry, read.wild, read.armies);
                        EXPECT_EQ(read, option) << text;
                        EXPECT_EQ(FormatCardSetOption(read), text);
                        EXPECT_GT(read.armies, 0) << text;
                        EXPECT_EQ(read.armies, CardSetValue(read.artillery, read.infantry,
                                                            read.cavalry, read.wild));
                        // An option never asks for more cards of a kind than the hand holds.
                        EXPECT_LE(read.artillery, a);
                        EXPECT_LE(read.infantry, i);
                        EXPECT_LE(read.cavalry, c);
                        EXPECT_LE(read.wild, w);
                    }
                }
            }
        }
    }
    EXPECT_EQ(hands, 111);
}

// Each field is read from the one or two digits before its letter. The armies come from the digits
// after the equals sign, and anything missing reads 0.
TEST(CardOptions, ReadingBackTakesTheDigitBeforeEachLetterAndTheArmiesAfterTheEquals) {
    struct ParseCase {
        std::string text;
        CardSet expected;
    };
    const std::vector<ParseCase> cases = {
        {"3c = 10 armies", {0, 0, 3, 0, 10}},  // the "a" and "i" of "armies" read 0
        {"2w = 5 armies", {0, 0, 0, 2, 5}},
        {"2a + 2i + 1w = 15 armies", {2, 2, 0, 1, 15}},
        {"", {}},
        {"a", {}},  // a letter with nothing before it
        {"2a =", {2, 0, 0, 0, 0}},
        {"=", {}},
        {"x9c = 7", {0, 0, 9, 0, 7}},
        {"2a = 1234 armies", {2, 0, 0, 0, 12}},  // at most two digits
    };
    for (const ParseCase& p : cases) {
        // Every field starts at 7, so any field the parser leaves unwritten fails the comparison.
        // The empty and bare-letter cases therefore show that the parser zeroes all five fields.
        CardSet read{7, 7, 7, 7, 7};
        CKaartiDlg::ParseTradeOption(p.text, read.artillery, read.infantry, read.cavalry, read.wild,
                                     read.armies);
        EXPECT_EQ(read, p.expected) << '"' << p.text << '"';
    }
}

// The third option is worth 0, so filling stops after two rows even though the fourth text is a
// valid set. Later rows keep 0 armies.
TEST(CardOptions, RowsAreFilledFromTheTextsUntilOneIsMissingOrWorthNothing) {
    g_cardSetOption1 = "2a + 1w = 10 armies";
    g_cardSetOption2 = "2a = 5 armies";
    g_cardSetOption3 = "2a = 0 armies";
    g_cardSetOption4 = "1a + 1w = 5 armies";
    EXPECT_EQ(FillCardSetOptionRows(), 2);
    EXPECT_EQ(g_cardSetOptions[0], (std::array<std::int32_t, 5>{2, 0, 0, 1, 10}));
    EXPECT_EQ(g_cardSetOptions[1], (std::array<std::int32_t, 5>{2, 0, 0, 0, 5}));
    for (std::size_t k = 2; k < 6; ++k) EXPECT_EQ(g_cardSetOptions[k][4], 0) << k;

    // The rows are cleared so the second fill cannot pass on rows left over from the first.
    for (auto& row : g_cardSetOptions) row.fill(0);
    g_cardSetOption1 = " ";  // a single blank is not an option
    EXPECT_EQ(FillCardSetOptionRows(), 0);
    EXPECT_EQ(g_cardSetOptions[0][4], 0);
}

}  // namespace
