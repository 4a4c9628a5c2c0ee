// The player colour rules by a table: what each colour asked for a slot becomes.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/board_picture.h"
#include "core/model/options.h"
#include "shell/player_colour_rules.h"

namespace {

using shell::ColourVerdict;

// Builds a table in which slot s holds kDefaultPlayerColours[s - 1]. Entry 0 stays zero, since
// CheckPlayerColour refuses slot 0, so colours are checked against the default colours of all the
// other slots.
shell::PlayerColourTable Defaults() {
    shell::PlayerColourTable table{};
    std::copy(kDefaultPlayerColours.begin(), kDefaultPlayerColours.end(), table.begin() + 1);
    return table;
}

// Each row names one rule: the slot, the colour wanted, the expected verdict and, for a taken or
// nudged colour, what goes in. Nudges are small steps: border grey 0x808080 becomes 0x808084 and
// white 0xFFFFFF becomes 0xFFFFFE. A colour with a top byte set is taken as its low 24 bits.
TEST(PlayerColourRules, EachColourAskedForASlotIsTakenNudgedOrRefused) {
    struct Case {
        const char* what;
        std::size_t slot;
        raster::Colour wanted;
        ColourVerdict verdict;
        raster::Colour result;
    };
    const Case cases[] = {
        {"a free colour", 1, 0x123456, ColourVerdict::kTaken, 0x123456},
        {"another player's colour", 1, 0x3232A3, ColourVerdict::kRefused, 0x3232A3},
        {"a shade off another player's", 1, 0x3434A0, ColourVerdict::kRefused, 0x3434A0},
        {"eight steps off is apart", 1, 0x3A3AAB, ColourVerdict::kTaken, 0x3A3AAB},
        {"its own attack colour", 1, 0xFFFF80, ColourVerdict::kRefused, 0xFFFF80},
        {"another player's attack colour", 12, 0xC0C0FF, ColourVerdict::kRefused, 0xC0C0FF},
        {"attack colours may repeat", 6, 0xC0C0FF, ColourVerdict::kTaken, 0xC0C0FF},
        {"an attack colour like a player's", 6, 0x3232A3, ColourVerdict::kRefused, 0x3232A3},
        {"an attack colour like its own", 20, 0x687C5A, ColourVerdict::kRefused, 0x687C5A},
        {"border grey", 11, 0x808080, ColourVerdict::kNudged, 0x808084},
        {"a grey the hit test takes for a border", 11, 0x7F8081, ColourVerdict::kNudged, 0x7F8084},
        {"see-through black", 1, 0x000000, ColourVerdict::kNudged, 0x000001},
        {"an untouched territory's white", 1, 0xFFFFFF, ColourVerdict::kNudged, 0xFFFFFE},
        {"the test marker", 1, 0xFEFFFD, ColourVerdict::kNudged, 0xFEFFFE},
        {"the no-owner colour", 3, 0x606070, ColourVerdict::kNudged, 0x606071},
        {"pure blue", 4, 0xFF0000, ColourVerdict::kNudged, 0xFF0001},
        {"a top byte is dropped", 1, 0xFF123456, ColourVerdict::kTaken, 0x123456},
        {"no such slot", 21, 0x123456, ColourVerdict::kRefused, 0x123456},
        {"slot 0", 0, 0x123456, ColourVerdict::kRefused, 0x123456},
    };
    // All rows share one default table, so a row's outcome depends only on its own slot and
    // colour, not on rows checked before it.
    const shell::PlayerColourTable table = Defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const shell::ColourCheck check = shell::CheckPlayerColour(table, c.slot, c.wanted);
        EXPECT_EQ(check.verdict, c.verdict);
        // A refused colour goes nowhere, so its returned colour is not compared; for taken and
        // nudged rows it must match exactly.
        if (c.verdict != ColourVerdict::kRefused) {
            EXPECT_EQ(check.colour, c.result);
        }
        // A reason comes with every verdict but kTaken, so a nudge explains itself as a refusal
        // does.
        EXPECT_EQ(check.reason.empty(), c.verdict == ColourVerdict::kTaken);
    }
}

TEST(PlayerColourRules, TheDefaultsKeepTheRules) {
    const shell::PlayerColourTable table = Defaults();
    // Each default is checked in the slot that already holds it, so this passes only if a slot's
    // own entry does not count as a clash with itself.
    for (std::size_t slot = 1; slot <= kPlayerColourSlots; ++slot) {
        const shell::ColourCheck check = shell::CheckPlayerColour(table, slot, table[slot]);
        EXPECT_EQ(check.verdict, ColourVerdict::kTaken) << slot << ": " << check.reason;
    }
}

// Whatever grey is asked for, what goes in is no border to the hit test and stands apart.
TEST(PlayerColourRules, NoGreyEndsUpABorder) {
    const shell::PlayerColourTable table = Defaults();
    // All 256 greys go through slot 1; none may be refused, so each is either taken or nudged.
    for (int g = 0; g <= 255; ++g) {
        const raster::Colour grey = raster::Rgb(g, g, g);
        const shell::ColourCheck check = shell::CheckPlayerColour(table, 1, grey);
        ASSERT_NE(check.verdict, ColourVerdict::kRefused) << g;
        EXPECT_FALSE(IsBorderPixel(check.colour)) << g;
        // Zero is black, which the case table nudges to 0x000001, so no grey may end as 0.
        EXPECT_NE(check.colour, 0u) << g;
        // The result is put into the slot and checked again. A nudged colour must then be taken as
        // it is, so one nudge is always enough.
        shell::PlayerColourTable changed = table;
        changed[1] = check.colour;
        EXPECT_EQ(shell::CheckPlayerColour(changed, 1, check.colour).verdict, ColourVerdict::kTaken)
            << g;
    }
}

// A table from a damaged file: black everywhere, a border grey, two players alike. Every slot
// ends within the rules; slots that kept them keep their colours.
TEST(PlayerColourRules, ATableFromADamagedFileIsMended) {
    // Value initialisation leaves slots 4 and up black; slot 2 holds border grey and slot 3 sits
    // one step from slot 1.
    shell::PlayerColourTable table{};
    table[1] = 0x123456;
    table[2] = 0x808080;
    table[3] = 0x123457;
    EXPECT_TRUE(shell::MendPlayerColours(table));
    // Slot 1 keeps its colour: the clash between slots 1 and 3 is settled by changing slot 3.
    EXPECT_EQ(table[1], 0x123456u);
    for (std::size_t slot = 1; slot <= kPlayerColourSlots; ++slot) {
        EXPECT_EQ(shell::CheckPlayerColour(table, slot, table[slot]).verdict, ColourVerdict::kTaken)
            << slot;
    }
    // A slot that breaks a rule gets the default for that slot; kDefaultPlayerColours is indexed
    // from 0 for slot 1.
    EXPECT_EQ(table[2], kDefaultPlayerColours[1]);
    EXPECT_EQ(table[3], kDefaultPlayerColours[2]);
    // A mended table needs nothing more, so a second call returns false; a default table is
    // likewise left unchanged.
    EXPECT_FALSE(shell::MendPlayerColours(table));
    shell::PlayerColourTable defaults = Defaults();
    EXPECT_FALSE(shell::MendPlayerColours(defaults));
    EXPECT_EQ(defaults, Defaults());
}

// A table where one pass frees a slot for the next: mending settles, so that a settings file
// saved from a mended table loads to the same colours.
TEST(PlayerColourRules, AMendedTableStaysAsItIs) {
    // Nine slots share 0x010101 and most of the rest share 0x6A6A6A or 0x2A2A2A, so mending
    // replaces many slots, each judged against the others.
    const std::array<raster::Colour, kPlayerColourSlots> read{
        0x010101, 0x010101, 0x010101, 0x010101, 0x010101, 0x010101, 0x010101,
        0x010101, 0x010101, 0x6A6A01, 0x6A6A6A, 0x6A6A6A, 0x6A6A6A, 0x6A6A6A,
        0x6A6A6A, 0x2A6A6A, 0x2A2A2A, 0x2A2A2A, 0x2A2A2A, 0x2A2A2A};
    shell::PlayerColourTable table{};
    std::copy(read.begin(), read.end(), table.begin() + 1);
    // Mending must settle: a second call changes nothing and returns false, and every slot then
    // passes its own check.
    EXPECT_TRUE(shell::MendPlayerColours(table));
    const shell::PlayerColourTable mended = table;
    EXPECT_FALSE(shell::MendPlayerColours(table));
    EXPECT_EQ(table, mended);
    for (std::size_t slot = 1; slot <= kPlayerColourSlots; ++slot) {
        EXPECT_EQ(shell::CheckPlayerColour(table, slot, table[slot]).verdict, ColourVerdict::kTaken)
            << slot;
    }
}

}  // namespace
