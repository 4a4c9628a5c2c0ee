// Territories against the reference map of their real regions.
#include "tools/places/region_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "maps/map_content.h"
#include "maps/place_art.h"
#include "platform/raster/bmp.h"
#include "tools/places/real_map.h"

namespace places {

// Each board pixel's middle is divided by the size's scale before the fine grid is asked for its
// continent; for example, size 3 pixel (10, 0) samples the point (8.4, 0.4), since 10.5 / 1.25 =
// 8.4.
std::vector<int> ReferenceContinents(const FineGrid& grid, int size, int width, int height) {
    // Only sizes 1 and 3 are scaled; any other size, 2 included, samples at 1.0.
    const double scale = size == 1 ? 0.70 : size == 3 ? 1.25 : 1.0;
    std::vector<int> out(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[static_cast<std::size_t>(y) * width + x] =
                grid.ContinentAt(grid.FineIndexOf(Vec2{(x + 0.5) / scale, (y + 0.5) / scale}));
    return out;
}

// A region id (kRegionBase or above) gives its continent directly; for example, kRegionBase + 2
// gives continent 2. A positive territory id goes through continentOf. Zero, negative ids and
// territories beyond continentOf's end stay 0, as sea.
std::vector<int> ReferenceContinents(const Board& regions, const std::vector<int>& continentOf) {
    std::vector<int> out(regions.id.size(), 0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int id = regions.id[i];
        if (id >= kRegionBase)
            out[i] = id - kRegionBase;
        else if (id > 0 && static_cast<std::size_t>(id) < continentOf.size())
            out[i] = continentOf[static_cast<std::size_t>(id)];
    }
    return out;
}

// continentOf_ is filled before either path, so ContinentOf() serves both kinds of map. A real map
// keeps only the loaded RealMap, shared between copies of the reference, and leaves shapes_ and
// layout_ empty.
std::optional<RegionReference> RegionReference::Load(const std::filesystem::path& places,
                                                     const PlaceMap& place, std::string* error) {
    RegionReference r;
    r.continentOf_ = ContinentsOf(*place.map);
    const std::filesystem::path folder = places / place.folder;
    if (IsRealMap(folder)) {
        auto real = LoadRealMap(folder, place, error);
        if (!real) return std::nullopt;
        r.real_ = std::make_shared<const RealMap>(std::move(*real));
        return r;
    }
    const auto countries = LoadMapCountries(places, place.folder, error);
    // The layout is read only when the countries loaded, so the single `!layout` test below
    // catches a failure of either step, with `error` set by that step.
    const auto layout =
        countries ? LoadLayout((folder / "layout.txt").string(), error) : std::nullopt;
    if (!layout) return std::nullopt;
    r.layout_ = *layout;
    r.shapes_ = PlacedShapes(*countries, *layout, error);
    // A layout that places no shapes fails the load as well.
    if (r.shapes_.empty()) return std::nullopt;
    return r;
}

// `size` must be 1..3, because it indexes kBoardSizes at size - 1. The non-real path builds its
// region board anew on every call.
std::vector<int> RegionReference::At(int size) const {
    if (real_) {
        const auto [w, h] = kBoardSizes[static_cast<std::size_t>(size) - 1];
        return ReferenceContinents(real_->grid, size, w, h);
    }
    return ReferenceContinents(RegionBoard(shapes_, layout_, size), continentOf_);
}

maps::PictureRules PaintedRules(const PlaceMap& place, int size) {
    const maps::MapArt* art = maps::ArtOf(*place.map);
    // A map without compiled label tables gets default rules, with no paint points or seeds, so
    // RegionShares then yields a single unused entry.
    if (art == nullptr) return {};
    constexpr raster::Colour kLane = raster::Rgb(176, 176, 176);  // no lane is read here
    return GameRules(
        place, maps::RulesFor(*art, PlaceMapContent(*place.map), size, place.ShiftY(size), kLane));
}

std::vector<RegionShare> RegionShares(const std::vector<int>& reference,
                                      const raster::Surface& picture,
                                      const maps::PictureRules& rules,
                                      const std::vector<int>& continentOf) {
    const int w = picture.Width(), h = picture.Height();
    constexpr raster::Colour kWhite = 0xFFFFFF;
    // The territory of each white pixel: flooded (4-connected) from paint points and seeds.
    std::vector<int> owner(static_cast<std::size_t>(w) * h, 0);
    // The flood is iterative with an explicit stack, and every popped point is bounds-checked, so
    // pushes may step off the picture. Only exactly white pixels are taken. A pixel already owned
    // is never retaken, so floods that meet keep the earlier owner: paint points in territory
    // order first, then fill seeds.
    auto flood = [&](raster::Point p, int t) {
        if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return;
        std::vector<raster::Point> stack{p};
        while (!stack.empty()) {
            const raster::Point q = stack.back();
            stack.pop_back();
            if (q.x < 0 || q.y < 0 || q.x >= w || q.y >= h) continue;
            int& o = owner[static_cast<std::size_t>(q.y) * w + q.x];
            if (o != 0 || picture.Pixel(q.x, q.y) != kWhite) continue;
            o = t;
            for (const auto d : std::array<raster::Point, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}})
                stack.push_back(raster::Point{q.x + d.x, q.y + d.y});
        }
    };
    // Element 0 of paintPoints is unused, so territories start at 1.
    for (std::size_t t = 1; t < rules.paintPoints.size(); ++t)
        flood(rules.paintPoints[t], static_cast<int>(t));
    for (const maps::FillSeed& s : rules.seeds) flood(raster::Point{s.x, s.y}, s.territory);
    // Only territories present in both tables are counted; shares gets n entries, and any owner at
    // or past n is ignored below.
    const std::size_t n = std::min(rules.paintPoints.size(), continentOf.size());
    std::vector<int> all(n, 0), inside(n, 0);
    // When the reference is not the picture's size, no pixel is counted and reach returns
    // kFarFromRegion, so every share is 0 and every reach is far. Callers test the size
    // themselves.
    const bool sized = reference.size() == owner.size();
    for (std::size_t i = 0; i < owner.size() && sized; ++i) {
        const int t = owner[i];
        if (t <= 0 || static_cast<std::size_t>(t) >= n) continue;
        ++all[t];
        if (reference[i] == continentOf[t]) ++inside[t];
    }
    // How far p stands from continent k: the smallest square ring around it that meets it.
    auto reach = [&](raster::Point p, int k) {
        for (int r = 0; r < kFarFromRegion && sized; ++r)
            for (int y = p.y - r; y <= p.y + r; ++y)
                for (int x = p.x - r; x <= p.x + r; ++x) {
                    const bool ring = y == p.y - r || y == p.y + r || x == p.x - r || x == p.x + r;
                    if (ring && x >= 0 && y >= 0 && x < w && y < h &&
                        reference[static_cast<std::size_t>(y) * w + x] == k)
                        return r;
                }
        return kFarFromRegion;
    };
    std::vector<RegionShare> shares(n);
    for (std::size_t t = 1; t < n; ++t) {
        // paintPoints[t] exists, since t < n ≤ paintPoints.size().
        shares[t].reach = reach(rules.paintPoints[t], continentOf[t]);
        // A territory with no white pixels gets share 0, not a division by zero.
        shares[t].share = all[t] > 0 ? static_cast<double>(inside[t]) / all[t] : 0;
    }
    return shares;
}

namespace {

// A colour of its own for continent k (sixteen apart, then again): `light` for the land of the
// reference, full for the paint points marked on it.
raster::Colour ContinentColour(int k, bool light) {
    static constexpr std::uint8_t kFull[16][3] = {
        {230, 25, 75},  {60, 180, 75},   {255, 200, 25}, {0, 130, 200},
        {245, 130, 48}, {145, 30, 180},  {70, 240, 240}, {240, 50, 230},
        {150, 200, 20}, {250, 150, 170}, {0, 128, 128},  {170, 110, 40},
        {128, 0, 0},    {0, 0, 128},     {128, 128, 0},  {90, 60, 150}};
    // The index wraps so that continent 1 takes the first colour: k = 1 gives 0, k = 16 gives 15,
    // k = 17 gives 0 again, and k = 0 gives 15.
    const auto& c = kFull[(k % 16 + 15) % 16];
    // The light shade is one part colour to two parts white: 0 becomes 170, and 255 stays 255.
    auto mix = [&](int v) { return static_cast<std::uint8_t>(light ? (v + 2 * 255) / 3 : v); };
    return raster::Rgb(mix(c[0]), mix(c[1]), mix(c[2]));
}

}  // namespace

std::optional<raster::Surface> RegionSideBySide(const std::vector<int>& reference,
                                                const raster::Surface& drawn,
                                                const maps::PictureRules& rules,
                                                const std::vector<int>& continentOf,
                                                const std::string& name, std::string* report) {
    const int w = drawn.Width(), h = drawn.Height();
    // The size is checked before anything is drawn, so the pixel reads of `reference` below stay
    // in range.
    if (reference.size() != static_cast<std::size_t>(w) * h) return std::nullopt;
    const auto shares = RegionShares(reference, drawn, rules, continentOf);
    constexpr int kGap = 8;
    // The left half is the reference, then a white gap of kGap columns, then the drawn picture
    // copied unchanged.
    raster::Surface both(2 * w + kGap, h, raster::Rgb(255, 255, 255));
    auto at = [&](int x, int y) { return reference[static_cast<std::size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = at(x, y);
            // Only the right and lower neighbours are compared, so each border is one pixel thick,
            // on the land side above or left of the change. Land beside sea counts as a border
            // too, and sea (k == 0) is black.
            const bool edge =
                k != 0 && ((x + 1 < w && at(x + 1, y) != k) || (y + 1 < h && at(x, y + 1) != k));
            both.SetPixel(x, y,
                          k == 0 ? 0
                          : edge ? raster::Rgb(64, 64, 64)
                                 : ContinentColour(k, true));
            both.SetPixel(w + kGap + x, y, drawn.Pixel(x, y));
        }
    // Starting at 1 with territory 1 means a map whose shares are all 100%, or that has no
    // territories, reports territory 1.
    double least = 1;
    int worst = 1, farthest = 0;
    char line[200];
    for (std::size_t t = 1; t < shares.size(); ++t) {
        const raster::Point p = rules.paintPoints[t];
        // The mark is a 7x7 square: the inner 5x5 is the continent's full colour and the outer
        // ring shows whether the paint point stands on its region. Only x is clamped, which keeps
        // the mark in the left half, clear of the gap.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const bool ring = std::abs(dx) == 3 || std::abs(dy) == 3;
                both.SetPixel(std::clamp(p.x + dx, 0, w - 1), p.y + dy,
                              !ring                  ? ContinentColour(continentOf[t], false)
                              : shares[t].reach == 0 ? raster::Rgb(0, 0, 0)
                                                     : raster::Rgb(255, 255, 255));
            }
        std::snprintf(line, sizeof line,
                      "%s territory %zu continent %d: %.1f%% on its region, label %d px off\n",
                      name.c_str(), t, continentOf[t], shares[t].share * 100, shares[t].reach);
        *report += line;
        // The strict comparison keeps the first territory among equal lowest shares.
        if (shares[t].share < least) least = shares[t].share, worst = static_cast<int>(t);
        farthest = std::max(farthest, shares[t].reach);
    }
    std::snprintf(line, sizeof line, "%s: least %.1f%% (territory %d), labels at most %d px off\n",
                  name.c_str(), least * 100, worst, farthest);
    *report += line;
    return both;
}

bool WriteRegionSideBySide(const std::vector<int>& reference,
                           const std::filesystem::path& drawnPath, const maps::PictureRules& rules,
                           const std::vector<int>& continentOf, const std::string& name,
                           const std::filesystem::path& out, std::string* error) {
    std::ifstream in(drawnPath, std::ios::binary);
    const auto drawn = raster::ReadBmp(
        {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, error);
    // On a read failure, `error` is prefixed with the picture's path and false is returned.
    if (!drawn) return *error = drawnPath.string() + ": " + *error, false;
    std::string report;
    const auto both = RegionSideBySide(reference, *drawn, rules, continentOf, name, &report);
    if (!both) return *error = drawnPath.string() + " is not the reference's size", false;
    // The report is printed before the BMP is written.
    std::printf("%s", report.c_str());
    const auto written = raster::WriteBmp(*both);
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(written.data()),
               static_cast<std::streamsize>(written.size()));
    return true;
}

std::vector<std::string> RegionMisses(const std::vector<int>& reference,
                                      const raster::Surface& picture,
                                      const maps::PictureRules& rules,
                                      const std::vector<int>& continentOf,
                                      const std::vector<double>& least, int reach) {
    // Shares are computed before the size test; with a mismatch they are discarded, and the single
    // size line is returned.
    const std::vector<RegionShare> shares = RegionShares(reference, picture, rules, continentOf);
    std::vector<std::string> misses;
    if (reference.size() != static_cast<std::size_t>(picture.Width()) * picture.Height())
        return {"the reference is not the picture's size"};
    char line[160];
    for (std::size_t t = 1; t < shares.size(); ++t) {
        // With the default reach of 0, any paint point not on a pixel of its continent is listed.
        // A reach at the search limit is reported as "or more".
        if (shares[t].reach > reach) {
            std::snprintf(line, sizeof line,
                          "territory %zu: its label stands %d%s pixels off its region %d", t,
                          shares[t].reach, shares[t].reach >= kFarFromRegion ? " or more" : "",
                          continentOf[t]);
            misses.push_back(line);
        }
        // A territory without an entry in `least` must have all its land on its region. For
        // example, a share of 0.93 against a least of 0.95 yields "93% ... not 95%".
        const double wanted = t < least.size() ? least[t] : 1.0;
        if (shares[t].share < wanted) {
            std::snprintf(line, sizeof line,
                          "territory %zu: %.0f%% of its land stands on its region %d, not %.0f%%",
                          t, shares[t].share * 100, continentOf[t], wanted * 100);
            misses.push_back(line);
        }
    }
    return misses;
}

}  // namespace places
