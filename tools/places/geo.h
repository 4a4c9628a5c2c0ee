// Drawing inputs of the maps of real places: country outlines, layout files, the warp onto the
// board.
#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace places {

// Calls `line(kind, words)` for every line of the text file `path` that has words, comments (from
// '#') cut; false with `error` set ("cannot read" the file, or the path, line number and line of
// the first line it refuses).
bool ReadLines(const std::string& path, std::string* error,
               const std::function<bool(const std::string& kind, std::istringstream& words)>& line);

struct Vec2 {
    double x = 0;
    double y = 0;
};
using Ring = std::vector<Vec2>;  // longitude, latitude in degrees (or board units once warped)

struct Country {
    std::string name;  // spaces written as '_', as in the layout file
    std::vector<Ring> rings;
};

// A territory's share of one country: the whole country, the part inside a convex polygon, or
// the part cut along real regions: the country's land nearer to these outlines than to those the
// other parts of the country name (land inside one is nearest it; land that two data draw apart
// goes to the nearest).
struct Part {
    int territory = 0;
    std::string country;
    Ring clip;                        // empty: the whole country
    std::vector<std::string> within;  // outlines of real regions (`within <outline>...`)
};

struct Enlargement {
    std::string country;
    double factor = 1;
    Vec2 centre;  // degrees
};

struct Shift {
    std::string country;
    Vec2 by;  // degrees
};

// Straight strokes in medium-screen units: land of a territory, or sea cut through land.
struct Stroke {
    int territory = 0;  // 0: sea
    Vec2 from;
    Vec2 to;
    double width = 1;
};

// A drawn sea lane from a point in one territory to a point in another; a wrapping lane leaves
// the first at the left edge and reaches the second from the right edge.
struct Lane {
    int a = 0;
    int b = 0;
    Vec2 from;
    Vec2 to;
    bool wraps = false;
};

struct Layout {
    std::vector<std::pair<Vec2, Vec2>> controls;  // degrees -> medium units
    std::vector<std::pair<int, Vec2>> anchors;    // territory -> degrees
    std::string wrapCountry;  // its longitudes west of wrapBelow move east by 360
    double wrapBelow = -180;
    std::vector<Part> parts;
    std::vector<Enlargement> enlargements;
    std::vector<Shift> shifts;
    std::vector<Stroke> strokes;
    std::vector<Lane> lanes;
    // Territories whose land meets but that are no neighbours, or an island that its enlarging
    // brought onto another territory's coast: their border drawn as a line of sea two pixels
    // wide at every size (`apart <a> <b> [<left> <top> <right> <bottom>]`, only inside that box
    // of medium units when one is given), as a river or a strait would part them.
    struct Apart {
        int a = 0, b = 0;
        double left = -1e9, top = -1e9, right = 1e9, bottom = 1e9;
    };
    std::vector<Apart> apart;
    int labelMargin = 2;
    // Every seed draws a small disk of its territory's land, so that the piece it names keeps
    // white at every size; a map whose islands are drawn large enough for that says `disks off`.
    bool seedDisks = true;
    double closeSea = 0;  // sea narrower than twice this (medium pixels) becomes land
    int border = 64;
    int lane = 176;
    // Medium pixels that the drawn coast may stray from the outlines as placed, both ways (0: not
    // stated; the maps drawn in cells must state it).
    double coast = 0;
    // Grey that is no border line (a blob, a grey islet) breaks the picture: so for the maps
    // drawn from real divisions; the others still have some (see tools/README.md).
    bool noGreyBlobs = false;
};

std::optional<std::vector<Country>> LoadCountries(const std::string& path, std::string* error);
std::optional<Layout> LoadLayout(const std::string& path, std::string* error);

// The part of a ring inside a convex polygon (either orientation).
Ring ClipToConvex(const Ring& ring, const Ring& convex);

// A thin-plate spline through control points: exact at each, smooth between them.
class Warp {
  public:
    bool Fit(const std::vector<Vec2>& from, const std::vector<Vec2>& to);
    Vec2 Map(Vec2 p) const;

  private:
    std::vector<Vec2> from_;
    std::vector<double> wx_, wy_;  // n kernel weights, then the affine terms 1, x, y
};

}  // namespace places
