// Names and chat lines from the network: what the game keeps of them, and the message code.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/message_text.h"

namespace {

// Each case feeds a raw name through CleanPlayerName and expects the kept text, or nothing when no
// usable name is left. The cases expect a 26-letter name cut to its first 20 letters, trailing
// spaces dropped, and "pc II" to come back as "apc II".
TEST(MessageText, NamesAreCleanedCutAndNeverPassForAComputerPlayer) {
    struct Case {
        std::string raw;
        std::optional<std::string> kept;
    };
    // Blank names, names of control characters only and the empty string all end as std::nullopt,
    // never as an empty name.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"An\x01n\x1b\x7f\n", "Ann"},                            // control characters removed
        {"J\xf6rg", "J\xf6rg"},                                  // Latin-1 letters stay
        {"a\x85z", "az"},                                        // the upper half's controls go
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},  // cut to the slot
        {"pc II", "apc II"},
        {"Bob   ", "Bob"},
        {"   ", std::nullopt},
        {"\x01\x02", std::nullopt},
        {"", std::nullopt},
    };
    // The raw text follows the message, so a failing case shows which input it was.
    for (const Case& c : cases) EXPECT_EQ(net::CleanPlayerName(c.raw), c.kept) << c.raw;
}

// DistinctPlayerName compares without regard to case and numbers a clash from 2 upward, skipping
// numbers already seated. It shortens the base so the suffix fits the slot. For example, a
// 20-letter name loses two letters so that " 2" fits: 18 + 2 = 20. "ABCDEFGHIJKLMNOPQ ST" cut to
// 18 ends in a space, which is dropped, giving 17 + 2 = 19.
TEST(MessageText, ANameAlreadySeatedGetsANumberThatStillFitsItsField) {
    struct Case {
        std::string name;
        std::vector<std::string> taken;
        std::string kept;
    };
    const Case cases[] = {
        {"Bob", {"Ann"}, "Bob"},
        {"Ann", {"Ann"}, "Ann 2"},
        {"ann", {"Ann", "Ann 2"}, "ann 3"},  // case does not tell two players apart
        {"ABCDEFGHIJKLMNOPQRST", {"ABCDEFGHIJKLMNOPQRST"}, "ABCDEFGHIJKLMNOPQR 2"},
        {"Ann Lee", {"Ann Lee"}, "Ann Lee 2"},
        {"ABCDEFGHIJKLMNOPQ ST", {"ABCDEFGHIJKLMNOPQ ST"}, "ABCDEFGHIJKLMNOPQ 2"},
    };
    for (const Case& c : cases) {
        const std::string kept = net::DistinctPlayerName(c.name, c.taken);
        EXPECT_EQ(kept, c.kept) << c.name;
        // Holds for every case, numbered or not.
        EXPECT_LE(kept.size(), net::kNameSlot);
    }
}

// CleanText cuts 300 characters to kChatLineMost. It removes tab, carriage return and newline
// without putting a space in their place, so "hi\tthere" becomes "hithere".
TEST(MessageText, ChatLinesAreCutToTheLongestLine) {
    EXPECT_EQ(net::CleanText(std::string(300, 'x'), net::kChatLineMost).size(), net::kChatLineMost);
    EXPECT_EQ(net::CleanText("Bob: hi\tthere\r\n", net::kChatLineMost), "Bob: hithere");
}

// Only the first four characters are read, and all four must be digits: "1007xyz" gives 1007.
// Three digits, a letter among them, a leading space or a sign give no code.
TEST(MessageText, TheCodeIsFourDigits) {
    EXPECT_EQ(net::MessageCode("1007xyz"), 1007);
    EXPECT_EQ(net::MessageCode("0000"), 0);
    for (const char* bad : {"", "100", "10a7", " 100", "-100"})
        EXPECT_EQ(net::MessageCode(bad), std::nullopt) << bad;
}

}  // namespace
