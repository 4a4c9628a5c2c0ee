// Reading the inputs of a map text of a real place: a sound file gives every value, and each kind
// of fault is refused with the line it stands on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/placetexts/place_text_map.h"

namespace {

// Each test gets its own empty folder under the system temp directory, and Load writes the text
// under test into it as map.txt, so no test sees another's file.
class PlaceInputs : public testing::Test {
  protected:
    // mkdtemp replaces the trailing six X of the pattern in place, hence the mutable string and
    // pattern.data(); if it fails, the ASSERT stops the test before folder_ is set.
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marovek-placeinputs-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // Removes the folder with whatever map.txt the test left in it.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The ofstream is a temporary, so it is flushed and closed at the end of its statement, before
    // LoadPlaceInputs reads the folder; each call overwrites the map.txt of the call before.
    std::optional<placetexts::PlaceInputs> Load(const std::string& text, std::string* error) {
        std::ofstream(folder_ / "map.txt") << text;
        return placetexts::LoadPlaceInputs(folder_.string(), error);
    }

    std::filesystem::path folder_;
};

// A file that passes: it has a whole comment line and a trailing comment on the conic line, which
// must both be skipped, and two towns lines for Ant whose points are appended in order.
constexpr const char* kSound =
    "# a comment\n"
    "name Ireland\n"
    "outlines outlines.txt regions.txt\n"
    "conic -8 52 55   # Albers\n"
    "box 200 10 948 622\n"
    "coast 4.5\n"
    "clip -11 51  -5 51  -5 56  -11 56\n"
    "magnify -6.5 54.5 30 1.5\n"
    "move -11 51.5 -10 52.5 0.5 -0.25 1.2\n"
    "codes own\n"
    "bridge 12 along\n"
    "rejoin 9\n"
    "land Ireland United_Kingdom\n"
    "drop Isle_of_Man\n"
    "continent Leinster\n"
    "cell Dub Dublin -6.25 53.4 Ireland\n"
    "continent Ulster\n"
    "area Don Donegal Ireland\n"
    "cell Ant Antrim -6.2 54.85\n"
    "towns Ant -6.1 54.9 -6.0 55.05\n"
    "towns Ant -6.3 54.7\n"
    "lane Dub Ant\n"
    "apart Dub Don\n"
    "join Ant Don\n";

TEST_F(PlaceInputs, ASoundFileGivesEveryValue) {
    std::string error;
    const auto in = Load(kSound, &error);
    ASSERT_TRUE(in.has_value()) << error;
    EXPECT_EQ(in->name, "Ireland");
    EXPECT_EQ(in->outlines, (std::vector<std::string>{"outlines.txt", "regions.txt"}));
    EXPECT_DOUBLE_EQ(in->coast, 4.5);
    EXPECT_EQ(in->rejoin, 9);
    EXPECT_EQ(in->drop, std::vector<std::string>{"Isle_of_Man"});
    ASSERT_EQ(in->moves.size(), 1u);
    EXPECT_DOUBLE_EQ(in->moves[0].to.y, 52.5);
    EXPECT_DOUBLE_EQ(in->moves[0].by.y, -0.25);
    EXPECT_DOUBLE_EQ(in->moves[0].factor, 1.2);
    ASSERT_EQ(in->apart.size(), 1u);
    EXPECT_EQ(in->apart[0].second, "Don");
    ASSERT_EQ(in->joins.size(), 1u);
    EXPECT_EQ(in->joins[0].first, "Ant");
    // The conic line's third number is lat2: with "conic -8 52 55" that is 55.
    EXPECT_TRUE(in->conic);
    EXPECT_DOUBLE_EQ(in->lat2, 55);
    EXPECT_DOUBLE_EQ(in->boxRight, 948);
    EXPECT_EQ(in->clip.size(), 4u);
    ASSERT_EQ(in->magnify.size(), 1u);
    EXPECT_DOUBLE_EQ(in->magnify[0].factor, 1.5);
    EXPECT_EQ(in->codes, mapgen::CodeStyle::kOwn3);
    EXPECT_EQ(in->bridge, 12);
    EXPECT_TRUE(in->bridgeAlong);
    EXPECT_EQ(in->land.size(), 2u);
    // Continents are numbered from 1 in the order of their lines, so Donegal, under the second
    // continent line, is continent 2.
    ASSERT_EQ(in->continents.size(), 2u);
    ASSERT_EQ(in->territories.size(), 3u);
    // A cell's optional last word is within: Dublin names Ireland, while Antrim gives only its
    // point and leaves within empty.
    EXPECT_EQ(in->territories[0].within, "Ireland");
    EXPECT_DOUBLE_EQ(in->territories[0].at.y, 53.4);
    EXPECT_EQ(in->territories[1].continent, 2);
    EXPECT_EQ(in->territories[1].outlines, std::vector<std::string>{"Ireland"});
    EXPECT_TRUE(in->territories[2].within.empty());
    // The three points come from both towns lines in order: (-6.1, 54.9) and (-6.0, 55.05) from
    // the first, then (-6.3, 54.7), so towns[1].y is 55.05 and towns[2].x is -6.3.
    ASSERT_EQ(in->territories[2].towns.size(), 3u);
    EXPECT_DOUBLE_EQ(in->territories[2].towns[1].y, 55.05);
    EXPECT_DOUBLE_EQ(in->territories[2].towns[2].x, -6.3);
    EXPECT_TRUE(in->territories[0].towns.empty());
    ASSERT_EQ(in->lanes.size(), 1u);
    EXPECT_EQ(in->lanes[0].second, "Ant");
}

// A territory cut along real regions names their outlines; a move without a factor keeps size.
TEST_F(PlaceInputs, ReadsRegionsAndPlainMoves) {
    std::string error;
    const auto in = Load(
        "name Europe2\ncoast 3\nmercator\nmove 19 54 23 56 4 -3.8\nland Russia\n"
        "continent Russia\nregion NRu Northern_Russia Northern_Russia Kola\n",
        &error);
    ASSERT_TRUE(in.has_value()) << error;
    EXPECT_TRUE(in->mercator);
    EXPECT_FALSE(in->conic);
    ASSERT_EQ(in->moves.size(), 1u);
    // This move has six numbers, against kSound's seven; without the seventh, the factor stays 1.
    EXPECT_DOUBLE_EQ(in->moves[0].factor, 1);
    ASSERT_EQ(in->territories.size(), 1u);
    EXPECT_TRUE(in->territories[0].region);
    // After a region line's code and name, every remaining word is an outline, so the repeated
    // Northern_Russia appears once here, with Kola after it.
    EXPECT_EQ(in->territories[0].outlines, (std::vector<std::string>{"Northern_Russia", "Kola"}));
}

// Each fault names its line; nothing half-read is handed on.
TEST_F(PlaceInputs, RefusesEachFaultWithItsLine) {
    // Each case pairs a text with a piece the error must contain; a leading ":N:" pins the line
    // number reported. "move 3 2 1 4 0 0" has the same six-number shape that
    // ReadsRegionsAndPlainMoves accepts, so it is refused for its values, not its count, and a
    // join of a code with itself gets the same message as an unknown code.
    const struct {
        const char* text;
        const char* says;
    } kCases[] = {
        {"name X\ncoast 2\nfrobnicate 1\n", ":3: unknown line 'frobnicate'"},
        {"name X\ncontinent A\narea Dub D Ireland\n", "no coast line"},
        {"name X\ncoast 0\n", ":2: cannot read this 'coast'"},
        {"name X\ncoast 2\ncontinent A\ncell Dub D -6 53\nregion Cor C Munster\n",
         "cells and regions cut the land together"},
        {"name X\ncoast 2\ncontinent A\narea Dub D Ireland\napart Dub Cor\n",
         "an apart or join line names an unknown code"},
        {"name X\ncoast 2\ncontinent A\narea Dub D Ireland\njoin Dub Dub\n",
         "an apart or join line names an unknown code"},
        {"name X\nmove 1 2 3 4 5\n", ":2: cannot read this 'move'"},
        {"name X\nmove 3 2 1 4 0 0\n", ":2: cannot read this 'move'"},
        {"name X\ndrop\n", ":2: cannot read this 'drop'"},
        {"name X\nrejoin -1\n", ":2: cannot read this 'rejoin'"},
        {"name X\nbridge 10 across\n", ":2: cannot read this 'bridge'"},
        {"name X\ncell Dub Dublin -6 53\n", ":2: a territory before any continent"},
        {"name X\ncontinent A_name_longer_than_twenty\n", ":2: the continent name A_name"},
        {"name X\ncontinent A\ncell Dublin Dublin -6 53\n", ":3: cannot read this 'cell'"},
        {"name X\ncontinent A\ncell Dub Dublin -6\n", ":3: cannot read this 'cell'"},
        {"name X\ncontinent A\narea Dub Dublin\n", ":3: cannot read this 'area'"},
        {"name X\ncoast 2\ncontinent A\narea Dub D Ireland\narea Dub E Ireland\n",
         "the code Dub repeats"},
        {"name X\ncoast 2\ncontinent A\narea Dub D Ireland\nlane Dub Cor\n",
         "a lane names an unknown code"},
        {"name X\nmagnify 1 2 30 4\n", ":2: cannot read this 'magnify'"},
        {"name X\ncontinent A\ncell Dub D -6 53\ntowns Dub -6.1 53 -6.2\n",
         ":4: cannot read this 'towns'"},
        {"name X\ncontinent A\ncell Dub D -6 53\ntowns Dub\n", ":4: cannot read this 'towns'"},
        {"name X\ncontinent A\ncell Dub D -6 53\ntowns Dub -6 x\n", ":4: cannot read this 'towns'"},
        {"name X\ncontinent A\narea Dub D Ireland\ntowns Dub -6 53\n", ":4: towns of a code"},
        {"name X\ncontinent A\ncell Dub D -6 53\ntowns Cor -6 53\n", ":4: towns of a code"},
        {"name X\nclip 1 2 3 4\n", ":2: cannot read this 'clip'"},
        {"name X\ncodes fancy\n", ":2: cannot read this 'codes'"},
        {"conic 1 2 3\n", "no name line"},
    };
    // Both the empty result and the message are checked, so a refusal with the wrong reason still
    // fails.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Load(c.text, &error).has_value());
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // With map.txt removed, the folder itself cannot be read and the loader must say so rather
    // than return empty inputs.
    std::string error;
    std::filesystem::remove(folder_ / "map.txt");
    EXPECT_FALSE(placetexts::LoadPlaceInputs(folder_.string(), &error).has_value());
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
