// The picture validator catches each broken drawing rule once, on a small three-territory map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/outline_file.h"
#include "tools/picture_rules/validate_picture.h"

namespace {

using raster::Colour;
using raster::Point;
using raster::Rect;
using raster::Rgb;
using raster::Surface;

// Builds a 64 by 48 map of three territories in Fixture, renders it to a picture with grey coasts
// and borders plus a separately coloured sea lane, and pairs it with the rules ValidatePicture
// reads: per-territory paint points and label footprints, fill seeds for detached pieces,
// neighbour pairs and the lane colour. Each test starts from a fresh sound fixture, breaks one
// thing, and searches the returned error strings with Mentions for an expected phrase. GreyLand,
// ValidateOutlines with rectangle outlines from BoxOutlines, and the outline file's encoding and
// refusals are tested the same way.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = Rgb(64, 64, 64);
// Differs from kGrey so that the validator, told of it through rules.laneColour, can tell lane
// pixels from border pixels.
constexpr Colour kLaneGrey = Rgb(176, 176, 176);

// Territory 1 on the left with an island of its own below, 2 beside it, 3 an island joined to 2
// by a sea lane. Borders are drawn as the generator draws them: a land pixel beside sea or a
// lower-numbered territory is grey.
struct Fixture {
    // Territory id per cell, indexed [y][x], with 0 for sea. Render reads each cell's eight
    // neighbours without bounds checks, so every block must stay at least one cell inside the
    // grid; the blocks used keep to x 2..55 and y 2..45.
    int ids[48][64] = {};
    Surface picture;
    maps::PictureRules rules;

    Fixture() {
        // Rects are left, top, right, bottom, with right and bottom exclusive. Territories 1 and 2
        // meet between x = 29 and x = 30, and Render greys only the higher-numbered side, so their
        // border is the single column x = 30.
        Block(1, Rect{2, 2, 30, 30});
        Block(2, Rect{30, 2, 56, 30});
        Block(3, Rect{40, 36, 56, 46});
        // Territory 1's island, x 4..12 and y 36..45; the seed at (8, 40) below names it as part
        // of 1.
        Block(1, Rect{4, 36, 13, 46});
        Render();
        // Must come after Render, which repaints the whole surface. It fills x = 47 over the sea
        // rows 30..35, between territory 2's bottom coast at y = 29 and territory 3's top at y =
        // 36.
        for (int y = 30; y < 36; ++y) picture.SetPixel(47, y, kLaneGrey);
        rules.laneColour = kLaneGrey;
        // Indexed by territory id, so entry 0 of paintPoints and footprints is a placeholder; each
        // point and footprint lies in its territory's white interior.
        rules.paintPoints = {{-1, -1}, {10, 10}, {40, 10}, {44, 39}};
        rules.footprints = {
            {}, {Rect{8, 8, 20, 20}}, {Rect{38, 8, 50, 20}}, {Rect{43, 38, 50, 42}}};
        // Seeds are territory, x, y, as the refused-seed messages below show.
        rules.seeds = {{1, 8, 40}};
        // 1 and 2 share a border; 2 and 3 are neighbours only through the lane.
        rules.neighbourPairs = {{1, 2}, {2, 3}};
    }
    void Block(int id, Rect r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ids[y][x] = id;
    }
    void Render() {
        // A fresh black surface, so every id-0 cell is left black as sea.
        picture = Surface(64, 48, 0);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                if (ids[y][x] == 0) continue;
                bool edge = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int n = ids[y + dy][x + dx];
                        // The 3 by 3 window includes the pixel itself, which never triggers.
                        // Example: (30, 10) in territory 2 sees (29, 10) = 1 < 2 and turns grey,
                        // while (29, 10) in territory 1 sees only 1s and 2s and stays white; (2,
                        // 10) sees sea at x = 1 and is grey coast.
                        edge = edge || n == 0 || n < ids[y][x];
                    }
                picture.SetPixel(x, y, edge ? kGrey : kWhite);
            }
    }
};

// True when any error contains text as a substring; an empty list gives false.
bool Mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const auto& e : errors)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

TEST(PictureRules, SoundFixturePasses) {
    Fixture f;
    // The sound fixture must give no errors at all, so each case below fails for its one break
    // alone.
    EXPECT_EQ(maps::ValidatePicture(f.picture, f.rules), std::vector<std::string>{});
}

TEST(PictureRules, EachBrokenRuleIsCaught) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"off-white interior", [](Fixture& f) { f.picture.SetPixel(20, 25, 0xFEFFFF); },
         "neither white"},
        {"tinted border", [](Fixture& f) { f.picture.SetPixel(2, 10, Rgb(64, 64, 65)); },
         "neither white"},
        {"black in land", [](Fixture& f) { f.picture.SetPixel(20, 25, 0); }, "open border"},
        {"coast with a gap", [](Fixture& f) { f.picture.SetPixel(2, 10, kWhite); }, "open border"},
        {"border with a gap",
         [](Fixture& f) {
             // Whitens the border column except its coastal ends at y = 2 and y = 29, so the white
             // of 1 and 2 runs together.
             for (int y = 3; y < 29; ++y) f.picture.SetPixel(30, y, kWhite);
         },
         "both claim"},
        {"label over a border",
         [](Fixture& f) {
             // x 20..33 crosses the border column x = 30.
             f.rules.footprints[1] = {Rect{20, 8, 34, 20}};
         },
         "label pixels off"},
        {"paint point on sea",
         [](Fixture& f) {
             // x = 60 lies past territory 3's right edge at x = 55, in the sea.
             f.rules.paintPoints[3] = Point{60, 40};
         },
         "paint point (60, 40) is not on white"},
        {"seed on sea",
         [](Fixture& f) {
             // (1, 40) is sea just left of territory 1's island, which starts at x = 4.
             f.rules.seeds[0] = {1, 1, 40};
         },
         "fill seed (1, 40) is not on white"},
        {"seed in the main piece",
         [](Fixture& f) {
             // (12, 12) is inside territory 1's main piece rather than its island.
             f.rules.seeds[0] = {1, 12, 12};
         },
         "already filled"},
        {"seed in another territory",
         [](Fixture& f) {
             // (45, 20) lies in territory 2's white interior.
             f.rules.seeds[0] = {1, 45, 20};
         },
         "both claim"},
        {"islet of no territory", [](Fixture& f) { f.rules.seeds.clear(); },
         "belongs to no territory"},
        {"contact between strangers",
         [](Fixture& f) {
             // Drops the pair {1, 2} while the picture still shows them touching.
             f.rules.neighbourPairs = {{2, 3}};
         },
         "1 and 2 touch but are not neighbours"},
        {"neighbours apart",
         [](Fixture& f) {
             // Blackens the lane into sea, leaving 2 and 3 with no contact at all.
             for (int y = 30; y < 36; ++y) f.picture.SetPixel(47, y, 0);
         },
         "2 and 3 neither touch"},
        {"lane over land", [](Fixture& f) { f.picture.SetPixel(47, 20, kLaneGrey); },
         "sea lane crosses land"},
        {"lane to a stranger",
         [](Fixture& f) {
             // Along sea row y = 40 from the island's right edge at x = 12 to territory 3's left
             // edge at x = 40.
             for (int x = 13; x < 40; ++x) f.picture.SetPixel(x, 40, kLaneGrey);
         },
         "joins 1 and 3, which are not neighbours"},
        {"lane joining three",
         [](Fixture& f) {
             // Along sea row y = 30 under both 1 and 2 and into the existing lane at x = 47, so
             // one lane touches all three territories.
             for (int x = 20; x < 47; ++x) f.picture.SetPixel(x, 30, kLaneGrey);
         },
         "joins 3 territories"},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case keeps each break on its own.
        Fixture f;
        c.breakIt(f);
        const auto errors = maps::ValidatePicture(f.picture, f.rules);
        // The case name tags any failure.
        EXPECT_TRUE(Mentions(errors, c.expected)) << c.name;
    }
}

// Closed rectangles, first point repeated last, around each territory's white interior, one pixel
// inside its block where Render drew grey; row 0 stays empty for the unused id 0. Territory 1's
// box reaches x = 30, where 2's border column begins.
render::OutlineSet BoxOutlines(const Fixture& f) {
    render::OutlineSet set;
    set.rows.resize(4);
    const Rect whites[] = {{}, {3, 3, 30, 29}, {31, 3, 55, 29}, {41, 37, 55, 45}};
    for (int t = 1; t <= 3; ++t) {
        const Rect& r = whites[t];
        set.rows[t] = {{r.left, r.top},
                       {r.right, r.top},
                       {r.right, r.bottom},
                       {r.left, r.bottom},
                       {r.left, r.top}};
    }
    (void)f;
    return set;
}

// Grey that is no border line: land that no territory owns is refused, however small, while grey
// that keeps two territories that do not touch apart may be as thick as their gap needs.
TEST(PictureRules, GreyLandIsRefusedUnlessItKeepsNonNeighboursApart) {
    auto fill = [](Fixture& f, Rect r, Colour c) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) f.picture.SetPixel(x, y, c);
    };
    Fixture sound;
    // Both reaches must pass on the sound fixture.
    EXPECT_EQ(maps::GreyLand(sound.picture, sound.rules, 3), std::vector<std::string>{});
    EXPECT_EQ(maps::GreyLand(sound.picture, sound.rules, 0), std::vector<std::string>{});

    // A crumb inside territory 1, and one against its border with 2 (which it touches).
    for (const Rect crumb : {Rect{14, 22, 18, 26}, Rect{27, 12, 30, 16}}) {
        Fixture f;
        // Refused at reach 3 because neither crumb keeps non-neighbours apart: 1 and 2 are
        // neighbours here.
        fill(f, crumb, kGrey);
        EXPECT_TRUE(Mentions(maps::GreyLand(f.picture, f.rules, 3), "grey land at")) << crumb.left;
    }
    // A speck of one pixel with grey all round.
    Fixture speck;
    fill(speck, Rect{28, 20, 30, 23}, kGrey);
    EXPECT_TRUE(Mentions(maps::GreyLand(speck.picture, speck.rules, 3), "grey land at"));

    // The same band between 1 and 2 where they are not neighbours keeps them apart.
    Fixture apart;
    // Widens the border column x = 30 into a band x 28..30, three pixels thick.
    fill(apart, Rect{28, 2, 31, 30}, kGrey);
    apart.rules.neighbourPairs = {{2, 3}};
    // With 1 and 2 no longer neighbours, reach 3 accepts the band and reach 0 does not; restoring
    // the pair makes reach 3 refuse it again.
    EXPECT_EQ(maps::GreyLand(apart.picture, apart.rules, 3), std::vector<std::string>{});
    EXPECT_TRUE(Mentions(maps::GreyLand(apart.picture, apart.rules, 0), "grey land at"));
    apart.rules.neighbourPairs = {{1, 2}, {2, 3}};
    EXPECT_TRUE(Mentions(maps::GreyLand(apart.picture, apart.rules, 3), "grey land at"));

    // Where the lane lands on 2, its coast may stand as the landing needs it.
    Fixture landing;
    // Grey over territory 2's bottom rows 27..29 around x = 47, where the lane meets it.
    fill(landing, Rect{45, 27, 50, 30}, kGrey);
    EXPECT_EQ(maps::GreyLand(landing.picture, landing.rules, 3), std::vector<std::string>{});

    // Grey in the sea, which no white touches.
    Fixture islet;
    // x 20..22, y 38..39 is open sea between territory 1's island and territory 3.
    fill(islet, Rect{20, 38, 23, 40}, kGrey);
    EXPECT_TRUE(Mentions(maps::GreyLand(islet.picture, islet.rules, 3), "grey islet at"));
}

TEST(PictureRules, OutlinesMustCoverExactlyTheMainPiece) {
    Fixture f;
    // The boxes fit the fixture, so they pass before any change.
    render::OutlineSet set = BoxOutlines(f);
    EXPECT_EQ(maps::ValidateOutlines(f.picture, set, f.rules), std::vector<std::string>{});
    // Points 1 and 2 are the box's right corners; moving them from x = 55 to 57 takes the edge
    // past the block, whose last land column is 55.
    set.rows[2][1].x += 2;  // reaches past the coast
    set.rows[2][2].x += 2;
    EXPECT_TRUE(Mentions(maps::ValidateOutlines(f.picture, set, f.rules), "territory 2: outline"));
    // Rebuilt before the next break so only one fault is present.
    set = BoxOutlines(f);
    // Dropping the repeated first point leaves the ring open.
    set.rows[3].pop_back();  // not closed
    EXPECT_TRUE(Mentions(maps::ValidateOutlines(f.picture, set, f.rules), "not closed"));
}

TEST(OutlineFile, RoundTripsFieldByField) {
    render::OutlineSet set;
    set.rows = {{}, {{1, 2}}, {}, {{3, 4}, {300, 5}}};
    const auto bytes = render::EncodeOutlineFile(set);
    ASSERT_TRUE(bytes);
    const std::vector<std::uint8_t> expected{3, 0, 0, 0, 0xFF, 0xFF, 1,  0, 1, 0,
                                             2, 0, 3, 0, 4,    0,    44, 1, 5, 0};
    // The exact bytes are pinned, and decoding them must give back the same rows.
    EXPECT_EQ(*bytes, expected);
    std::string error;
    const auto back = render::DecodeOutlineFile(*bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rows, set.rows);
}

TEST(OutlineFile, RefusesBadFiles) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* why;
    };
    const Case cases[] = {
        {{1}, "shorter than its count"},
        {{201, 0}, "too many"},
        {{2, 0, 0, 0}, "cut short"},
        {{1, 0, 0x89, 0x13}, "longer than 5001"},  // index 5001
        {{1, 0, 1, 0, 1, 0, 2, 0}, "cut short"},
        {{1, 0, 0, 0, 1, 0, 2, 0, 9}, "longer than its outlines"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(render::DecodeOutlineFile(c.bytes, &error));
        // Each refusal must explain itself with the listed phrase.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::string error;
    // The two-byte input {0, 0} is accepted and yields a set of one row.
    const auto empty = render::DecodeOutlineFile({0, 0}, &error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rows.size(), 1u);
}

}  // namespace
