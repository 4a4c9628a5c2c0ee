// The coast check of the maps drawn in cells: a medium picture whose coast strays farther from
// the outlines as placed than the layout's `coast` figure is refused, naming the map, the
// figure and where; the black lines that keep territories apart are no coast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/places/draw.h"
#include "tools/places/place_map.h"

namespace cell_coast_test {
namespace {

using places::Layout;
using places::Vec2;

// One square country 200 x 100 medium pixels at (300, 200), placed by a warp that maps degrees
// to medium pixels one to one.
struct Square {
    std::vector<places::Country> countries{
        {"Square", {{{300, 200}, {500, 200}, {500, 300}, {300, 300}}}}};
    Layout layout;
    Square() {
        for (const Vec2 p : {Vec2{0, 0}, Vec2{900, 0}, Vec2{0, 600}, Vec2{900, 600}})
            layout.controls.push_back({p, p});
        layout.parts.push_back(places::Part{places::kRegionBase + 1, "Square", {}, {}});
        layout.coast = 4;
    }
};

// The medium picture of the square's land shifted by `dx`, white inside a grey coast, with a
// black line `cut` pixels wide down its middle (none when 0).
raster::Surface Drawn(int dx, int cut) {
    const int w = 954, h = 632;  // the medium board
    raster::Surface s(w, h, 0);
    for (int y = 200; y < 300; ++y)
        for (int x = 300 + dx; x < 500 + dx; ++x) {
            if (x >= 400 && x < 400 + cut) continue;
            const bool edge = y == 200 || y == 299 || x == 300 + dx || x == 499 + dx;
            s.SetPixel(x, y, edge ? raster::Rgb(64, 64, 64) : raster::Rgb(255, 255, 255));
        }
    return s;
}

TEST(CellCoast, APictureWithinTheFigurePassesAndOneMovedPastItIsRefused) {
    const Square sq;
    struct Case {
        int dx, cut;
        bool refused;
    } const cases[] = {{0, 0, false}, {3, 0, false}, {0, 7, false}, {12, 0, true}, {-9, 5, true}};
    for (const Case& c : cases) {
        const auto coast = places::MeasureCellCoast(sq.countries, sq.layout, Drawn(c.dx, c.cut));
        ASSERT_TRUE(coast.has_value());
        const auto misses = places::CellCoastMisses("square", sq.layout, coast);
        EXPECT_EQ(!misses.empty(), c.refused) << "moved " << c.dx << ", cut " << c.cut;
        for (const std::string& m : misses) {
            EXPECT_NE(m.find("square: "), std::string::npos) << m;
            EXPECT_NE(m.find("(at most 4.0)"), std::string::npos) << m;
        }
    }
    // Moved 12 pixels east: the drawn coast's farthest pixel stands 12 from the real one.
    const auto moved = places::MeasureCellCoast(sq.countries, sq.layout, Drawn(12, 0));
    EXPECT_NEAR(moved->drawnFromReal, 12, 0.5);
    EXPECT_NEAR(moved->realFromDrawn, 12, 0.5);
}

TEST(CellCoast, AMapThatStatesNoFigureIsRefused) {
    Square sq;
    sq.layout.coast = 0;
    const auto coast = places::MeasureCellCoast(sq.countries, sq.layout, Drawn(0, 0));
    const auto misses = places::CellCoastMisses("square", sq.layout, coast);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NE(misses[0].find("no coast figure"), std::string::npos);
}

}  // namespace
}  // namespace cell_coast_test
