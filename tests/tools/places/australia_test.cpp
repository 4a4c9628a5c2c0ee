// Australia's drawing inputs and picture: its regions are the real states whole, Western
// Australia's two halves meet along a wandering cut, and the medium picture draws every state
// line where the real one runs, as a grey line (no band of sea, no line off the real one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/model/game_state.h"
#include "maps/map_catalogue.h"
#include "tests/tools/places/place_checks.h"
#include "tools/places/geo.h"

namespace australia_test {
namespace {

const std::string kDir = std::string(MAROVEK_PLACES_DIR) + "/australia";

std::vector<places::Country> Countries() {
    std::string error;
    const auto countries = places::LoadCountries(kDir + "/countries.txt", &error);
    EXPECT_TRUE(countries) << error;
    return countries.value_or(std::vector<places::Country>{});
}

places::Layout Layout() {
    std::string error;
    const auto layout = places::LoadLayout(kDir + "/layout.txt", &error);
    EXPECT_TRUE(layout) << error;
    return layout.value_or(places::Layout{});
}

const places::Country* Named(const std::vector<places::Country>& countries,
                             const std::string& name) {
    const auto it = std::find_if(countries.begin(), countries.end(),
                                 [&](const places::Country& c) { return c.name == name; });
    return it == countries.end() ? nullptr : &*it;
}

bool Inside(const places::Ring& ring, places::Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            in = !in;
    return in;
}

// The points that two countries' outlines share: their common border (and where it meets the
// coast), in whole hundredths of a degree as the file holds them.
std::vector<places::Vec2> Shared(const places::Country& a, const places::Country& b) {
    auto key = [](places::Vec2 p) {
        return std::make_pair(std::lround(p.x * 100), std::lround(p.y * 100));
    };
    std::set<std::pair<long, long>> inB;
    for (const places::Ring& ring : b.rings)
        for (const places::Vec2& p : ring) inB.insert(key(p));
    std::vector<places::Vec2> out;
    for (const places::Ring& ring : a.rings)
        for (const places::Vec2& p : ring)
            if (inB.contains(key(p))) out.push_back(p);
    return out;
}

// Each continent is drawn from one real state whole (Western Australia's two from its halves),
// the Capital Territory within New South Wales.
TEST(Australia, EachRegionIsARealStateWhole) {
    const std::map<int, std::string> states{{1001, "Western_Australia_South"},
                                            {1002, "Western_Australia_North"},
                                            {1003, "Northern_Territory"},
                                            {1004, "South_Australia"},
                                            {1005, "Queensland"},
                                            {1006, "New_South_Wales"},
                                            {1007, "Victoria"},
                                            {1008, "Tasmania"}};
    std::map<int, std::string> drawn;
    for (const places::Part& part : Layout().parts) {
        EXPECT_TRUE(part.clip.empty()) << part.country << " is cut by a polygon";
        EXPECT_TRUE(drawn.emplace(part.territory, part.country).second) << part.territory;
    }
    EXPECT_EQ(drawn, states);
    const std::vector<places::Country> countries = Countries();
    for (const auto& [region, name] : states) EXPECT_NE(Named(countries, name), nullptr) << name;
    const places::Country* nsw = Named(countries, "New_South_Wales");
    ASSERT_NE(nsw, nullptr);
    const places::Vec2 canberra{149.13, -35.28};
    EXPECT_TRUE(std::any_of(nsw->rings.begin(), nsw->rings.end(),
                            [&](const places::Ring& r) { return Inside(r, canberra); }));
}

// Western Australia's halves share one cut from the west coast to the Northern Territory's
// border, which it reaches at 25 S; between, it wanders over half a degree like a real border.
TEST(Australia, WesternAustraliasCutWanders) {
    const std::vector<places::Country> countries = Countries();
    const places::Country* north = Named(countries, "Western_Australia_North");
    const places::Country* south = Named(countries, "Western_Australia_South");
    ASSERT_TRUE(north && south);
    const std::vector<places::Vec2> cut = Shared(*north, *south);
    ASSERT_GT(cut.size(), 100u);
    double west = 180, east = 0, low = 0, high = -90;
    for (const places::Vec2& p : cut) {
        west = std::min(west, p.x), east = std::max(east, p.x);
        low = std::min(low, p.y), high = std::max(high, p.y);
    }
    EXPECT_LT(west, 114.0);
    EXPECT_DOUBLE_EQ(east, 129.0);
    EXPECT_GT(high - low, 0.5);
    EXPECT_LT(high - low, 1.5);
    for (const places::Vec2& p : cut) {
        if (p.x == 129.0) {
            EXPECT_DOUBLE_EQ(p.y, -25.0);
        }
    }
}

// Every state line of the mainland, projected as the layout places it, lies on a grey line of the
// medium picture (within two pixels: a knot of grey where a line bends goes to the land beside
// it, moving the line a pixel there), so that the Murray, the Queensland line and the cut through
// Western Australia are drawn where the real ones run and no band of sea stands along them.
TEST(Australia, StateLinesAreDrawnGreyWhereTheRealOnesRun) {
    const places::Layout layout = Layout();
    std::vector<places::Vec2> from, to;
    for (const auto& [geo, board] : layout.controls) from.push_back(geo), to.push_back(board);
    places::Warp warp;
    ASSERT_TRUE(warp.Fit(from, to));
    std::string error;
    const auto picture = places_test::MapPicture(*BuiltinMapByFlag(&g_isMapAustralia), 2, &error);
    ASSERT_TRUE(picture) << error;
    const raster::Colour grey = raster::Rgb(64, 64, 64);
    auto greyNear = [&](places::Vec2 at) {
        const int cx = static_cast<int>(std::floor(at.x)), cy = static_cast<int>(std::floor(at.y));
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x)
                if (x >= 0 && y >= 0 && x < picture->Width() && y < picture->Height() &&
                    picture->Pixel(x, y) == grey)
                    return true;
        return false;
    };
    const std::vector<places::Country> countries = Countries();
    const std::vector<std::pair<std::string, std::string>> lines{
        {"Western_Australia_North", "Western_Australia_South"},
        {"Western_Australia_North", "Northern_Territory"},
        {"Western_Australia_South", "South_Australia"},
        {"Northern_Territory", "Queensland"},
        {"Northern_Territory", "South_Australia"},
        {"South_Australia", "Queensland"},
        {"South_Australia", "New_South_Wales"},
        {"South_Australia", "Victoria"},
        {"Queensland", "New_South_Wales"},
        {"New_South_Wales", "Victoria"}};
    for (const auto& [a, b] : lines) {
        const places::Country* first = Named(countries, a);
        const places::Country* second = Named(countries, b);
        ASSERT_TRUE(first && second) << a << " " << b;
        const std::vector<places::Vec2> border = Shared(*first, *second);
        EXPECT_GT(border.size(), 5u) << a << " " << b;
        int off = 0;
        places::Vec2 where;
        for (const places::Vec2& p : border)
            if (!greyNear(warp.Map(p)) && off++ == 0) where = warp.Map(p);
        EXPECT_EQ(off, 0) << a << " and " << b << ": " << off << " of " << border.size()
                          << " points off the drawn line, first at (" << where.x << ", " << where.y
                          << ")";
    }
}

}  // namespace
}  // namespace australia_test
