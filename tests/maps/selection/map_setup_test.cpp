// Tests of the set-up of the selected map and of the reload after the map may have changed.
#include <gtest/gtest.h>

#include "core/model/game_state.h"
#include "core/model/map_text.h"
#include "maps/map_selection.h"
#include "maps/map_texts.h"
#include "mapsel_fixture.h"

namespace mapsel_test {
namespace {

using MapSetup = MapselFixture;

// With every map flag cleared, SetupSelectedMap has nothing to set up. The 9 armies planted on
// territory 1 stay, World's 42 territories remain, and the painted marker left by SelectAndSetUp
// is not reset.
TEST_F(MapSetup, WithoutAnyFlagNothingHappens) {
    SelectAndSetUp(g_isMapWorld);
    // A set-up resets territory 1 to one army, so planting 9 makes any unwanted set-up visible.
    g_territories[1].armies = 9;
    ClearMapFlags();
    maps::SetupSelectedMap();
    EXPECT_EQ(g_territories[1].armies, 9);
    EXPECT_EQ(g_territoryCount, 42);
    EXPECT_FALSE(WasSetUpAgain());
}

// A map file keeps the tables of its parse; its set-up resets the game on them.
TEST_F(MapSetup, AMapFileIsResetOnTheTablesOfItsParse) {
    SelectAndSetUp(g_isMapWorld);
    // The buffer is emptied so that the parse reads only the Paris By Night text appended next.
    g_mapTextBuffer.clear();
    ASSERT_TRUE(maps::AddBuiltinMapTextParisByNight());
    // ParseMapText reports through the pointer. Starting from -1 shows whether it wrote anything,
    // and 0 means the text was accepted.
    std::int32_t result = -1;
    ParseMapText(&result);
    ASSERT_EQ(result, 0);
    // The parsed count and a code are kept so that the set-up can be shown to reuse the parsed
    // tables rather than rebuild them.
    const std::int32_t territories = g_territoryCount;
    const std::string code = g_territoryCodes[1];
    // A count other than World's 42 keeps a rebuilt World from passing the checks below.
    ASSERT_NE(territories, 42);
    // This planted state must be replaced by the reset, which leaves one army on the territory.
    g_territories[1] = {7, 9};
    // A map file comes before every built-in map.
    ClearMapFlags();
    // North America is set as well to show that the map file wins, and SetFlags afterwards proves
    // the losing flag was cleared.
    g_isMapCustom = true;
    g_isMapNorthAmerica = true;

    maps::SetupSelectedMap();

    EXPECT_EQ(g_territoryCount, territories);
    EXPECT_EQ(g_territoryCodes[1], code);
    EXPECT_EQ(g_territories[1].armies, 1);
    // The divisor is derived from the parsed territory count, not from any built-in map's size.
    EXPECT_EQ(g_reinforcementDivisor, ReinforcementDivisorFor(territories));
    EXPECT_EQ(g_deckWildCards, 2);
    EXPECT_TRUE(WasSetUpAgain());
    EXPECT_EQ(SetFlags(), std::vector<std::string>{"custom"});
}

// With more than one flag left set, the first in the set-up's order decides, and sizes and
// tables both come from it.
TEST_F(MapSetup, TheFirstFlagInOrderDecides) {
    // `flags` are all set before the set-up, and `decides` names the one flag expected to be left
    // set.
    struct Case {
        std::vector<bool*> flags;
        const bool* decides;
    };
    // These pairs fix the order: World beats Europe, Three Nations A beats World, B beats A, Swamp
    // II beats Swamp, North America beats Europe, and Great Britain beats China.
    const Case cases[] = {
        {{&g_isMapEurope, &g_isMapWorld}, &g_isMapWorld},
        {{&g_isMapWorld, &g_isMapThreeNationsA}, &g_isMapThreeNationsA},
        {{&g_isMapThreeNationsA, &g_isMapThreeNationsB}, &g_isMapThreeNationsB},
        {{&g_isMapSwamp, &g_isMapSwampII}, &g_isMapSwampII},
        {{&g_isMapEurope, &g_isMapNorthAmerica}, &g_isMapNorthAmerica},
        {{&g_isMapGreatBritain, &g_isMapChina}, &g_isMapGreatBritain},
    };
    for (const Case& c : cases) {
        // The expected name and sizes come from the catalogue entry of the deciding flag.
        const BuiltinMap& expected = *BuiltinMapByFlag(c.decides);
        SCOPED_TRACE(std::string(expected.name));
        ClearMapFlags();
        for (bool* flag : c.flags) *flag = true;
        maps::SetupSelectedMap();
        EXPECT_EQ(SetFlags(), std::vector<std::string>{std::string(expected.name)});
        EXPECT_EQ(g_territoryCount, expected.territories);
        EXPECT_EQ(g_continentCount, expected.continents);
    }
}

// Only the flag that is set now is compared with its previous value; World's previous value
// is g_wasMapSelected.
TEST_F(MapSetup, ReloadRunsTheSetUpOnlyWhenTheSelectedFlagChanged) {
    // `wasWorld` goes into g_wasMapSelected, and `previous` holds the flags a caller kept before
    // the change.
    struct Case {
        const char* name;
        bool* current;
        bool wasWorld;
        PreviousMapFlags previous;
        bool setsUp;
    };
    const Case cases[] = {
        {"World kept", &g_isMapWorld, true, {}, false},
        {"World newly", &g_isMapWorld, false, {}, true},
        {"World kept, others changed",
         &g_isMapWorld,
         true,
         {.set = {&g_isMapEurope, &g_isMapCustom}},
         false},
        {"Europe kept", &g_isMapEurope, false, {.set = {&g_isMapEurope}}, false},
        {"Europe newly", &g_isMapEurope, true, {}, true},
        {"Europe newly, Swamp II was", &g_isMapEurope, false, {.set = {&g_isMapSwampII}}, true},
        {"Three Nations B kept",
         &g_isMapThreeNationsB,
         false,
         {.set = {&g_isMapThreeNationsB}},
         false},
        {"Three Nations A newly",
         &g_isMapThreeNationsA,
         false,
         {.set = {&g_isMapThreeNationsB}},
         true},
        {"Worms kept", &g_isMapWorms, false, {.set = {&g_isMapWorms}}, false},
        {"China newly", &g_isMapChina, false, {.set = {&g_isMapGreatBritain}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from World wholly set up with 9 armies on territory 1. A set-up by the
        // reload therefore shows both in the marker and as one army.
        SelectAndSetUp(g_isMapWorld);
        g_territories[1].armies = 9;
        ClearMapFlags();
        *c.current = true;
        g_wasMapSelected = c.wasWorld;
        // "World kept, others changed" shows that flags other than the current one are ignored,
        // however they differ.
        maps::ReloadMapIfChanged(c.previous);
        EXPECT_EQ(WasSetUpAgain(), c.setsUp);
        EXPECT_EQ(g_territories[1].armies, c.setsUp ? 1 : 9);
    }
}

TEST_F(MapSetup, ReloadOfAMapFileComparesItsOwnFlag) {
    SelectAndSetUp(g_isMapWorld);
    ClearMapFlags();
    g_isMapCustom = true;
    // Custom was already set in the kept flags, so nothing reloads. Against a kept set holding
    // only Europe, Custom is new and the map is set up.
    maps::ReloadMapIfChanged({.set = {&g_isMapCustom}});
    EXPECT_FALSE(WasSetUpAgain());
    maps::ReloadMapIfChanged({.set = {&g_isMapEurope}});
    EXPECT_TRUE(WasSetUpAgain());
}

TEST_F(MapSetup, ReloadWithoutAnyFlagDoesNothing) {
    SelectAndSetUp(g_isMapWorld);
    ClearMapFlags();
    g_wasMapSelected = true;
    // With no current flag there is nothing to compare, whatever the kept flags and
    // g_wasMapSelected hold.
    maps::ReloadMapIfChanged({.set = {&g_isMapEurope, &g_isMapCustom}});
    EXPECT_FALSE(WasSetUpAgain());
}

// What a caller keeps before a change and gives back to the reload.
TEST_F(MapSetup, CurrentFlagsRoundTripThroughTheReload) {
    ClearMapFlags();
    g_isMapScandinavia = true;
    // CurrentMapFlags takes a snapshot in which Had reports only the flags set at that moment.
    const PreviousMapFlags kept = CurrentMapFlags();
    EXPECT_TRUE(kept.Had(g_isMapScandinavia));
    EXPECT_FALSE(kept.Had(g_isMapEurope) || kept.Had(g_isMapCustom) || kept.Had(g_isMapWorms));
    // The board is marked painted here, since this test runs no earlier set-up. Only a set-up by
    // the reload can then make WasSetUpAgain true.
    MarkPainted();
    maps::ReloadMapIfChanged(kept);
    EXPECT_FALSE(WasSetUpAgain());
    ClearMapFlags();
    // Lines II is set now but was not in the snapshot, so the reload counts it as a change.
    g_isMapLinesII = true;
    maps::ReloadMapIfChanged(kept);
    EXPECT_TRUE(WasSetUpAgain());
}

}  // namespace
}  // namespace mapsel_test
