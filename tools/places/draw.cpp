// A map of real places at one screen size: territories rasterised, cleaned, drawn, laned, outlined.
#include "tools/places/draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/raster/line_walk.h"
#include "platform/raster/region.h"

namespace places {
namespace {

using raster::Colour;
using raster::Point;
using raster::Surface;

// The colour `Render` gives to land that passes `RendersWhite`. `FindPieces` groups pixels of
// exactly this value, so any other colour, the border included, separates pieces.
constexpr Colour kWhite = 0xFFFFFF;
constexpr double kSeedDisk = 7;   // medium pixels across
// Scaled by the square of `Scale` in `DropUnclaimedPieces`. A greyed piece at least this big gets
// a warning: 19.6 pixels at size 1, 62.5 at size 3.
constexpr int kLargePocket = 40;  // medium pixels

// Every coordinate given in medium units is multiplied by this, and every area by its square. Size
// 1 gives 0.70, size 3 gives 1.25, and any other size keeps 1.0.
double Scale(int size) {
    return size == 1 ? 0.70 : size == 3 ? 1.25 : 1.0;
}

// Linear search by exact name that returns the first match. A null result is turned into an error
// by `BuildShapes`.
const Country* FindCountry(const std::vector<Country>& countries, const std::string& name) {
    for (const Country& c : countries)
        if (c.name == name) return &c;
    return nullptr;
}

// Midpoint of the bounding box of all the ring points. With no points, lo and hi stay at plus and
// minus 1e9, and the midpoint comes out as (0, 0).
Vec2 Centre(const std::vector<Ring>& rings) {
    Vec2 lo{1e9, 1e9}, hi{-1e9, -1e9};
    for (const Ring& r : rings)
        for (const Vec2& p : r) {
            lo = Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    return Vec2{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
}

// A country's rings with the layout's moves applied, in degrees.
std::vector<Ring> PlacedRings(const Country& country, const Layout& layout) {
    // Works on a copy, so `country.rings` itself is never moved.
    std::vector<Ring> rings = country.rings;
    // For the one wrapped country, points west of `wrapBelow` move a full 360 degrees east, so
    // both sides of the country lie together before any enlargement or shift.
    for (Ring& r : rings)
        for (Vec2& p : r)
            if (country.name == layout.wrapCountry && p.x < layout.wrapBelow) p.x += 360;
    // An enlargement scales each point's offset from `e.centre`. Factor 2 about (10, 0) takes (12,
    // 1) to (14, 2). It runs after the wrap, so the centre is in wrapped coordinates, and every
    // matching entry applies in turn.
    for (const Enlargement& e : layout.enlargements) {
        if (e.country != country.name) continue;
        for (Ring& r : rings)
            for (Vec2& p : r)
                p = Vec2{e.centre.x + (p.x - e.centre.x) * e.factor,
                         e.centre.y + (p.y - e.centre.y) * e.factor};
    }
    // Shifts come last, so their offsets are plain degrees and are never scaled by an enlargement.
    for (const Shift& s : layout.shifts) {
        if (s.country != country.name) continue;
        for (Ring& r : rings)
            for (Vec2& p : r) p = Vec2{p.x + s.by.x, p.y + s.by.y};
    }
    return rings;
}

// Calls `pixel(index)` for every pixel of the board inside the ring (medium units).
template <class Pixel>
void ForRingPixels(const Board& board, const Ring& ring, Pixel pixel) {
    // Ring points are rounded to whole board pixels before filling. Only rows and spans on the
    // board are visited, with right and bottom edges exclusive, and the index is y times the width
    // plus x.
    const double s = Scale(board.size);
    std::vector<Point> points;
    for (const Vec2& p : ring)
        points.push_back(
            Point{static_cast<int>(std::lround(p.x * s)), static_cast<int>(std::lround(p.y * s))});
    const auto region = raster::Region::FromPolygon(points);
    // A ring that rounds to nothing fillable calls `pixel` for no pixel at all.
    if (region.Empty()) return;
    const auto& b = region.Bounds();
    for (int y = std::max(0, b.top); y < std::min(board.height, b.bottom); ++y)
        for (const auto& span : region.RowSpans(y))
            for (int x = std::max(0, span.left); x < std::min(board.width, span.right); ++x)
                pixel(static_cast<std::size_t>(y) * board.width + x);
}

// Plain overwrite, so where shapes overlap, the later shape in the list decides the territory.
void FillRegion(Board& board, const Ring& ring, int territory) {
    ForRingPixels(board, ring, [&](std::size_t i) { board.id[i] = territory; });
}

// The land of one cut country (the shapes of cut `cut`) drawn on `board`, each pixel the
// territory of the nearest region (city-block distance; inside one, that one): the regions are
// even-odd fills of their rings, so that an enclave of another region stays a hole.
void FillCut(Board& board, Board& divisions, const std::vector<Shape>& shapes, int cut) {
    // `land` marks the pixels inside the cut's plain outlines. `owner` is the region found for
    // each pixel, and it stays 0 where none is found.
    const std::size_t n = board.id.size();
    std::vector<char> land(n, 0);
    std::vector<int> owner(n, 0), queue;
    int division = 0;
    std::vector<int> territories;
    for (const Shape& shape : shapes) {
        if (shape.cut != cut) continue;
        // Plain shapes give the country's land and its division. When there are several, the last
        // plain shape's division is the one kept.
        if (!shape.mask) {
            ForRingPixels(board, shape.ring, [&](std::size_t i) { land[i] = 1; });
            division = shape.division;
        } else if (std::find(territories.begin(), territories.end(), shape.territory) ==
                   territories.end()) {
            territories.push_back(shape.territory);
        }
    }
    // Each territory gets its own parity grid. A pixel inside two of its rings, such as an outer
    // ring and an enclave cut from it, flips twice and stays clear. A later territory overwrites
    // an earlier one where both are odd.
    for (const int t : territories) {
        std::vector<char> odd(n, 0);
        for (const Shape& shape : shapes)
            if (shape.cut == cut && shape.mask && shape.territory == t)
                ForRingPixels(board, shape.ring, [&](std::size_t i) { odd[i] ^= 1; });
        for (std::size_t i = 0; i < n; ++i)
            if (odd[i]) owner[i] = t;
    }
    // A breadth-first spread from every owned pixel at once, in index order. Each unowned pixel
    // takes the owner of whichever queued neighbour reaches it first, so equal city-block
    // distances go to the earlier-queued owner. The spread covers the whole board, sea included.
    for (std::size_t i = 0; i < n; ++i)
        if (owner[i] != 0) queue.push_back(static_cast<int>(i));
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int i = queue[head], x = i % board.width, y = i / board.width;
        for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            if (!board.Inside(x + d.x, y + d.y)) continue;
            const int j = (y + d.y) * board.width + x + d.x;
            if (owner[j] == 0) owner[j] = owner[i], queue.push_back(j);
        }
    }
    // Only country land that found a region is written. Land outside every region keeps what the
    // board held, and so does all land when the cut has no masks.
    for (std::size_t i = 0; i < n; ++i)
        if (land[i] && owner[i] != 0) board.id[i] = owner[i], divisions.id[i] = division;
}

// Paints every pixel whose centre lies within `half` of the segment, a capsule. `half` is at least
// 0.5, so a zero-width stroke still marks the pixels its line passes through. Width 4 at size 1
// gives `half` 1.4.
void FillStroke(Board& board, const Stroke& stroke) {
    const double s = Scale(board.size);
    const Vec2 a{stroke.from.x * s, stroke.from.y * s}, b{stroke.to.x * s, stroke.to.y * s};
    const double half = std::max(0.5, stroke.width * s / 2);
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // The box covers the capsule plus one pixel on every side. Pixels off the board are dropped
    // one by one below.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - half)) - 1;
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + half)) + 1;
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - half)) - 1;
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + half)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!board.Inside(x, y)) continue;
            const double px = x + 0.5, py = y + 0.5;
            // The projection of the pixel centre onto the segment is clamped to the ends. When
            // `from` equals `to`, t stays 0 and the test becomes a disk around the point, which is
            // how seed disks are drawn.
            double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
            // Territory 0 paints sea, which is how sea strokes carve land away.
            if (ex * ex + ey * ey <= half * half) board.At(x, y) = stroke.territory;
        }
}

// The land of territories `a` and `b` that touches the other's (8-connected) turned to sea, in
// the apart's box: a line two pixels wide along their border, after which no pixel of one
// touches the other's there.
void PartBorder(Board& board, const Layout::Apart& apart) {
    const int a = apart.a, b = apart.b;
    const double s = Scale(board.size);
    // The box is given in medium units. Left and top are floored, never below -1 before scaling,
    // then clamped to 0. Right and bottom are ceiled and clamped to the board, and both are
    // exclusive.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::max(-1.0, apart.left) * s)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(-1.0, apart.top) * s)));
    const int x1 = static_cast<int>(std::min<double>(board.width, std::ceil(apart.right * s)));
    const int y1 = static_cast<int>(std::min<double>(board.height, std::ceil(apart.bottom * s)));
    // Border pixels are only collected during the scan and turned afterwards, so every test reads
    // the unchanged board. A pixel of `a` and the `b` pixel it touches are both taken, which makes
    // the line two pixels wide.
    std::vector<int> border;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int id = board.At(x, y);
            if (id != a && id != b) continue;
            const int other = id == a ? b : a;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx)
                    touches = board.Inside(x + dx, y + dy) && board.At(x + dx, y + dy) == other;
            if (touches) border.push_back(y * board.width + x);
        }
    // Territory 0 is sea.
    for (const int i : border) board.id[static_cast<std::size_t>(i)] = 0;
}

// Whether sea at (x, y) may become land of its one neighbouring territory without joining two
// pieces of land, touching another territory or closing a bay into a lake (a simple point).
int ThickeningTerritory(const Board& board, int x, int y) {
    // The eight neighbours in ring order, starting north and turning clockwise.
    constexpr std::array<Point, 8> kRing{
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    // Which of the eight neighbours, in `kRing` order, are land.
    std::array<bool, 8> land{};
    int territory = 0;
    for (std::size_t i = 0; i < kRing.size(); ++i) {
        const int nx = x + kRing[i].x, ny = y + kRing[i].y;
        // Neighbours off the board count as sea.
        const int id = board.Inside(nx, ny) ? board.At(nx, ny) : 0;
        if (id == 0) continue;
        // A second territory among the neighbours rejects the pixel, so thickening never brings
        // two territories into contact.
        if (territory != 0 && id != territory) return 0;
        territory = id;
        land[i] = true;
    }
    if (territory == 0) return 0;
    // A simple point: one 8-connected run of land around it, and at most one run of sea
    // 4-connected to it, so filling it joins nothing and closes nothing.
    std::array<int, 8> root{0, 1, 2, 3, 4, 5, 6, 7};
    // A tiny union-find over the eight ring slots, without path compression.
    auto find = [&](int i) {
        while (root[i] != i) i = root[i];
        return i;
    };
    // Land neighbours join when they are 8-adjacent to each other. Sea neighbours join only when
    // 4-adjacent. North (0,-1) and east (1,0) are diagonal to each other, so they join if both are
    // land but never if both are sea.
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j) {
            const int dx = std::abs(kRing[i].x - kRing[j].x),
                      dy = std::abs(kRing[i].y - kRing[j].y);
            const bool joined = land[i] && land[j]     ? dx <= 1 && dy <= 1
                                : !land[i] && !land[j] ? dx + dy == 1
                                                       : false;
            if (joined) root[find(j)] = find(i);
        }
    // Example: land only to the north gives one land run, and E, SE, S, SW, W and NW chain into
    // one sea run, so the territory is returned. Land to the north and the south gives two land
    // runs, and filling would join them, so 0 is returned.
    int landRuns = 0, seaRuns = 0;
    std::array<bool, 8> seaCounted{};
    for (int i = 0; i < 8; ++i) {
        if (land[i] && find(i) == i) ++landRuns;
        // Sea counts only where it is 4-connected to the centre: through an edge neighbour.
        if (!land[i] && i % 2 == 0 && !seaCounted[find(i)]) seaCounted[find(i)] = true, ++seaRuns;
    }
    // Returns the neighbours' territory when the point is simple, and 0 (stay sea) otherwise.
    return landRuns == 1 && seaRuns <= 1 ? territory : 0;
}

// Land one pixel wider into the sea, wherever that changes no contact and no piece: the small
// board's thin necks, islands and coasts keep white behind their grey.
void ThickenLand(Board& board) {
    // `nearLand` reads this snapshot, so land added in this pass never makes its neighbour
    // eligible, and each call grows by at most one pixel. `ThickeningTerritory` reads the live
    // board, so its simple-point test does see pixels filled earlier in the same scan.
    const std::vector<int> before = board.id;
    auto nearLand = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (board.Inside(x + dx, y + dy) &&
                    before[static_cast<std::size_t>(y + dy) * board.width + x + dx] != 0)
                    return true;
        return false;
    };
    // Row-major order matters: a pixel filled here can make a later pixel in the scan fail its
    // simple-point test.
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if (board.At(x, y) == 0 && nearLand(x, y))
                board.At(x, y) = ThickeningTerritory(board, x, y);
}

// A lane's pixels on the board, with the last pixel of its first territory before the first
// pixel of its second (-1 where it meets none).
struct LanePath {
    // The walked pixels, with x brought back into the board's width.
    std::vector<Point> line;
    // Index of the last pixel of `lane.a` met before the first `lane.b`, or -1.
    int lastA = -1;
    // Index of the first `lane.b` pixel after some `lane.a` pixel, or -1.
    int firstB = -1;
};

LanePath LanePathOf(const Board& board, const Lane& lane) {
    const double s = Scale(board.size);
    const Point from{static_cast<int>(std::lround(lane.from.x * s)),
                     static_cast<int>(std::lround(lane.from.y * s))};
    Point to{static_cast<int>(std::lround(lane.to.x * s)),
             static_cast<int>(std::lround(lane.to.y * s))};
    // A wrapping lane aims one board width to the left, so the walk leaves the left edge, and the
    // modulo below brings it in on the right. With width 100 and `to.x` 95, the target becomes -5,
    // and a walked x of -2 becomes 98.
    if (lane.wraps) to.x -= board.width;
    LanePath path;
    raster::WalkLine(from, to, [&](int x, int y) {
        // Adding the width before the second modulo makes a negative x come out non-negative: -2 %
        // 100 is -2, and (-2 + 100) % 100 is 98.
        path.line.push_back(Point{((x % board.width) + board.width) % board.width, y});
    });
    // The target pixel is appended after the walk, so the path always ends on it.
    path.line.push_back(Point{((to.x % board.width) + board.width) % board.width, to.y});
    // `lastA` follows each `a` pixel until a `b` is found after one. Then both are frozen. Along
    // ids a a 0 0 b b, `lastA` is 1 and `firstB` is 4, and the lane is pixels 2 and 3. A `b` met
    // before any `a` is ignored.
    for (int i = 0; i < static_cast<int>(path.line.size()); ++i) {
        const Point p = path.line[i];
        // Pixels off the board count as -1, not as sea.
        const int id = board.Inside(p.x, p.y) ? board.At(p.x, p.y) : -1;
        if (id == lane.a && path.firstB < 0) path.lastA = i;
        if (id == lane.b && path.lastA >= 0 && path.firstB < 0) path.firstB = i;
    }
    return path;
}

// A label's rectangle grown by the margin, with rounded corners so that where the clearing
// juts out of the coast it looks like a cape, not a box. The corners are cut only within the
// margin, and so little that every pixel of the rectangle keeps land all round it (stays white).
void ClearLabelArea(Board& board, const raster::Rect& r, int margin, int territory) {
    // The radius is the smallest of (margin − 0.5) × 3.4, half the grown width and half the grown
    // height. With margin 2 and a 20 by 8 label, the grown box is 24 by 12, and the radius is
    // min(5.1, 12, 6) = 5.1.
    const double w = r.right - r.left + 2 * margin, h = r.bottom - r.top + 2 * margin;
    const double radius = std::min({(margin - 0.5) * 3.4, w / 2, h / 2});
    // The inner rectangle is the grown box shrunk by the radius on each side. A pixel is kept when
    // its centre is within the radius of that rectangle, which gives a rounded box.
    const double left = r.left - margin + radius, right = r.right + margin - radius;
    const double top = r.top - margin + radius, bottom = r.bottom + margin - radius;
    for (int y = r.top - margin; y < r.bottom + margin; ++y)
        for (int x = r.left - margin; x < r.right + margin; ++x) {
            // `dx` and `dy` are the pixel centre's distance outside the inner rectangle on each
            // axis, and 0 inside it.
            const double dx = std::max({left - (x + 0.5), 0.0, x + 0.5 - right});
            const double dy = std::max({top - (y + 0.5), 0.0, y + 0.5 - bottom});
            // Overwrites whatever was there, sea or another territory, and skips pixels off the
            // board.
            if (board.Inside(x, y) && dx * dx + dy * dy <= radius * radius)
                board.At(x, y) = territory;
        }
}

// White 4-connected pieces of a rendered board: the piece of each pixel (-1 off the white).
struct Pieces {
    // For each pixel, the index of its piece, or -1 where the picture is not white.
    std::vector<int> of;
    std::vector<std::vector<int>> pixels;  // pixel indexes of each piece
};

// Depth-first flood with an explicit stack, 4-connected, over pixels of exactly `kWhite`. Pieces
// are numbered in the row-major order of their first pixel. That start pixel is the smallest index
// in its piece, and it is stored first, as `pixels[id][0]`.
Pieces FindPieces(const Surface& picture) {
    Pieces p;
    const int w = picture.Width(), h = picture.Height();
    p.of.assign(static_cast<std::size_t>(w) * h, -1);
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (picture.Pixels()[start] != kWhite || p.of[start] >= 0) continue;
        const int id = static_cast<int>(p.pixels.size());
        p.pixels.emplace_back();
        // Pixels are marked when pushed, not when popped, so none is pushed twice.
        p.of[start] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            p.pixels[id].push_back(i);
            const int x = i % w, y = i / w;
            const std::array<Point, 4> next{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
            for (const Point& n : next) {
                if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
                const int j = n.y * w + n.x;
                if (picture.Pixels()[j] == kWhite && p.of[j] < 0) {
                    p.of[j] = id;
                    stack.push_back(j);
                }
            }
        }
    }
    return p;
}

// The pixel of a piece farthest from anything that is not the piece (first such in the piece's
// own order), by the largest square around it that the piece fills (up to 50 pixels out).
Point InnermostPixel(const Pieces& pieces, int piece, int width) {
    // Bounding box of the piece, in board pixels.
    const auto& pixels = pieces.pixels[piece];
    int left = width, top = 1 << 30, right = -1, bottom = -1;
    for (const int i : pixels) {
        left = std::min(left, i % width), right = std::max(right, i % width);
        top = std::min(top, i / width), bottom = std::max(bottom, i / width);
    }
    // Chessboard distance to the nearest pixel off the piece, within a frame one pixel wider.
    const int w = right - left + 3, h = bottom - top + 3;
    std::vector<int> depth(static_cast<std::size_t>(w) * h, 0), queue;
    std::vector<bool> in(depth.size(), false);
    for (const int i : pixels) in[(i / width - top + 1) * w + i % width - left + 1] = true;
    // A breadth-first spread, 8-connected, from every cell off the piece: the frame, other pieces
    // and non-white pixels inside the box. Each piece pixel gets its chessboard distance to the
    // nearest of these. In a solid 3 by 3 piece, the eight edge pixels get 1 and the centre gets
    // 2.
    for (int k = 0; k < w * h; ++k)
        if (!in[k]) queue.push_back(k);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int k = queue[head], x = k % w, y = k / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const int j = ny * w + nx;
                if (in[j] && depth[j] == 0) depth[j] = depth[k] + 1, queue.push_back(j);
            }
    }
    Point best{};
    int bestDepth = -1;
    for (const int i : pixels) {
        // Depth is capped at 50, and a strictly deeper pixel is needed to replace the best. Among
        // pixels at 50 or deeper, and among equal depths, the first in the piece's order wins.
        const int d = std::min(50, depth[(i / width - top + 1) * w + i % width - left + 1]);
        if (d > bestDepth) bestDepth = d, best = Point{i % width, i / width};
    }
    return best;
}

// Searches squares of radius 0 to 4 around `p`, each square scanned row by row, for a white pixel
// of `territory`. It returns the first one's piece, or -1 when none lies within 4 pixels on either
// axis.
int PieceNear(const Pieces& pieces, const Board& board, Point p, int territory) {
    for (int r = 0; r <= 4; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int x = p.x + dx, y = p.y + dy;
                if (!board.Inside(x, y) || board.At(x, y) != territory) continue;
                const int id = pieces.of[static_cast<std::size_t>(y) * board.width + x];
                if (id >= 0) return id;
            }
    return -1;
}

// For each land unit: the one territory whose land alone surrounds it (4-neighbours, never the
// sea or the picture's edge), or 0.
std::vector<int> SurroundingTerritory(const Board& board, const std::vector<int>& land,
                                      const std::vector<bool>& keep) {
    // One slot for each land unit, indexed by the unit number in `land`.
    std::vector<int> around(keep.size(), -1);  // -1: nothing seen yet, 0: open or mixed
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            const int i = y * board.width + x;
            // Sea, kept units and units already known to be open or mixed are skipped, so 0 sticks
            // once it is set.
            if (board.id[i] == 0 || keep[land[i]] || around[land[i]] == 0) continue;
            const std::array<Point, 4> next{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
            for (const Point& n : next) {
                // A neighbour off the board counts as 0 and marks the unit open, the same as sea.
                int other = 0;
                if (board.Inside(n.x, n.y)) {
                    const int j = n.y * board.width + n.x;
                    // Units are 8-connected land of one territory, so a 4-neighbour outside the
                    // unit is always sea or another territory.
                    if (land[j] == land[i]) continue;
                    other = board.id[j];
                }
                int& seen = around[land[i]];
                // The first neighbour seen sets the value. Any later neighbour that differs sets
                // it to 0.
                seen = seen < 0 || seen == other ? other : 0;
            }
        }
    // Units never examined, the kept ones, turn from -1 to 0.
    for (int& t : around) t = std::max(t, 0);
    return around;
}

}  // namespace

// Each part's country land is placed, clipped and warped. Region outlines listed in `within` are
// added as mask shapes. On an unknown name, `*error` is written and an empty list is returned.
std::vector<Shape> BuildShapes(const std::vector<Country>& countries, const Layout& layout,
                               const Warp& warp, std::string* error) {
    std::vector<Shape> shapes;
    std::vector<std::string> divisions;  // country names in order of their first part
    std::vector<std::string> cuts;       // countries cut along real regions, in order
    for (const Part& part : layout.parts) {
        auto known = std::find(divisions.begin(), divisions.end(), part.country);
        // Appends, since `known` is the end here. Divisions therefore count countries in the order
        // of their first part.
        if (known == divisions.end()) known = divisions.insert(known, part.country);
        // Only the regions' land is cut along divisions.
        const int division =
            part.territory >= kRegionBase ? static_cast<int>(known - divisions.begin()) + 1 : 0;
        const Country* country = FindCountry(countries, part.country);
        if (!country) {
            *error = "no country called " + part.country;
            return {};
        }
        int cut = 0;
        bool landDrawn = false;
        // Every part of one country that has regions shares one cut number. Only the first such
        // part draws the country's land, so `FillCut` sees a single outline.
        if (!part.within.empty()) {
            auto seen = std::find(cuts.begin(), cuts.end(), part.country);
            landDrawn = seen != cuts.end();
            if (!landDrawn) seen = cuts.insert(seen, part.country);
            cut = static_cast<int>(seen - cuts.begin()) + 1;
        }
        if (!landDrawn)
            for (const Ring& placed : PlacedRings(*country, layout)) {
                // Rings clipped to fewer than three points enclose nothing and are dropped.
                Ring ring = part.clip.empty() ? placed : ClipToConvex(placed, part.clip);
                if (ring.size() < 3) continue;
                // The warp comes after placing and clipping, so the clip polygon is in placed
                // degrees.
                for (Vec2& p : ring) p = warp.Map(p);
                shapes.push_back(Shape{part.territory, std::move(ring), division, cut, false});
            }
        for (const std::string& name : part.within) {
            const Country* region = FindCountry(countries, name);
            if (!region) {
                *error = "no outline called " + name;
                return {};
            }
            // Placed as its country is: wrapped, enlarged and shifted alike.
            for (Ring ring : PlacedRings(Country{part.country, region->rings}, layout)) {
                for (Vec2& p : ring) p = warp.Map(p);
                shapes.push_back(Shape{part.territory, std::move(ring), division, cut, true});
            }
        }
    }
    (void)Centre;
    return shapes;
}

// City-block distance of every pixel to the nearest one for which `from` holds (-1: none), and
// that pixel's territory in `owner`.
template <class Pred>
std::vector<int> DistanceAndOwner(const Board& board, Pred from, std::vector<int>& owner) {
    // `dist` stays -1 only where no source exists at all. `owner` starts at 0 for every pixel.
    std::vector<int> dist(board.id.size(), -1);
    owner.assign(board.id.size(), 0);
    std::vector<int> queue;
    for (int i = 0; i < static_cast<int>(board.id.size()); ++i)
        if (from(i)) dist[i] = 0, owner[i] = board.id[i], queue.push_back(i);
    // A breadth-first, 4-connected spread in queue order. Each pixel keeps the owner of the first
    // source to reach it, so ties go to the lower-indexed source.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int i = queue[head];
        const int x = i % board.width, y = i / board.width;
        for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            if (!board.Inside(x + d.x, y + d.y)) continue;
            const int j = (y + d.y) * board.width + x + d.x;
            if (dist[j] < 0) dist[j] = dist[i] + 1, owner[j] = owner[i], queue.push_back(j);
        }
    }
    return dist;
}

// A morphological closing of the land: sea narrower than about twice `radius` (fjords, straits,
// sounds) becomes land of the nearest territory, so that thin inlets do not cut cells apart.
void CloseNarrowSea(Board& board, double radius) {
    // The radius is rounded and is at least 1. A radius of 2.6 gives r = 3.
    const int r = std::max(1, static_cast<int>(std::lround(radius)));
    std::vector<int> landOwner, unused;
    // Distance from each pixel to land. `landOwner` is the territory of that nearest land.
    const auto toLand = DistanceAndOwner(
        board, [&](int i) { return board.id[i] != 0; }, landOwner);
    // Open sea is sea farther than r from land, or anywhere when there is no land. With r = 2, a
    // strait six pixels wide has land distances 1, 2, 3, 3, 2, 1, so its two middle columns are
    // open sea. Every other column is within 2 of them and stays sea.
    const auto toOpenSea = DistanceAndOwner(
        board, [&](int i) { return toLand[i] < 0 || toLand[i] > r; }, unused);
    for (std::size_t i = 0; i < board.id.size(); ++i)
        if (board.id[i] == 0 && toLand[i] >= 0 && (toOpenSea[i] < 0 || toOpenSea[i] > r))
            board.id[i] = landOwner[i];
}

// Size is 1-based into `kBoardSizes`. Every pixel starts as sea (0) and not grey.
Board Board::Blank(int size) {
    Board board;
    board.size = size;
    board.width = kBoardSizes[size - 1][0];
    board.height = kBoardSizes[size - 1][1];
    board.id.assign(static_cast<std::size_t>(board.width) * board.height, 0);
    board.grey.assign(board.id.size(), false);
    return board;
}

// The order of steps matters. Shapes are filled, then narrow sea is closed and land strokes are
// drawn. Seed disks follow, then thickening. Sea strokes come after the growth, so thickening
// cannot refill the channels they carve. Borders are parted next, and label clearings come last,
// so each label area ends as its territory's land.
Board Rasterise(const std::vector<Shape>& shapes, const Layout& layout, const maps::MapArt& art,
                std::span<const maps::FillSeed> mediumSeeds, int size, bool thicken, int shiftY,
                std::span<const raster::Point> moves) {
    Board board = Board::Blank(size);
    Board divisions = board;
    std::vector<bool> cutDrawn;
    for (const Shape& shape : shapes) {
        if (shape.cut > 0) {
            // `cutDrawn` is grown to hold index `cut`, with cuts numbered from 1.
            if (static_cast<std::size_t>(shape.cut) >= cutDrawn.size())
                cutDrawn.resize(static_cast<std::size_t>(shape.cut) + 1, false);
            // A cut is filled whole, all its shapes at once, at its first shape in the list. Later
            // shapes of the same cut are skipped.
            if (!cutDrawn[shape.cut]) FillCut(board, divisions, shapes, shape.cut);
            cutDrawn[shape.cut] = true;
            continue;
        }
        FillRegion(board, shape.ring, shape.territory);
        FillRegion(divisions, shape.ring, shape.division);
    }
    // The divisions are taken here, so closing, strokes and clearings change only the territory
    // ids.
    board.division = std::move(divisions.id);
    // `closeSea` is in medium pixels and is scaled to this board.
    if (layout.closeSea > 0) CloseNarrowSea(board, layout.closeSea * Scale(size));
    for (const Stroke& stroke : layout.strokes)
        if (stroke.territory > 0) FillStroke(board, stroke);
    // Seed positions are in medium units. `FillStroke` scales them, and the disk is drawn only
    // when the layout asks for seed disks.
    for (const maps::FillSeed& seed : mediumSeeds) {
        const Vec2 at{static_cast<double>(seed.x), static_cast<double>(seed.y)};
        if (seed.territory > 0 && layout.seedDisks)
            FillStroke(board, Stroke{seed.territory, at, at, kSeedDisk});
    }
    if (thicken) ThickenLand(board);
    for (const Stroke& stroke : layout.strokes)
        if (stroke.territory == 0) FillStroke(board, stroke);
    for (const Layout::Apart& apart : layout.apart) PartBorder(board, apart);
    // Territories are numbered from 1 up to the number of labels. Each footprint is also cleared
    // at each offset in `moves`.
    for (std::int32_t t = 1; t <= static_cast<std::int32_t>(art.labelsSize23.size()); ++t)
        for (const raster::Rect& r : maps::LabelFootprint(art, size, t, shiftY)) {
            ClearLabelArea(board, r, layout.labelMargin, t);
            for (const raster::Point m : moves)
                ClearLabelArea(
                    board, raster::Rect{r.left + m.x, r.top + m.y, r.right + m.x, r.bottom + m.y},
                    layout.labelMargin, t);
        }
    return board;
}

// A pixel is white only when all nine pixels of its 3 by 3 block are on the board, are land and
// have ids no lower than its own. Where territories 3 and 5 meet, the 5 pixels touching 3 turn
// border-coloured and the 3 pixels stay white. Coasts and board edges are always border-coloured,
// and so are pixels flagged grey.
bool RendersWhite(const Board& board, int x, int y) {
    const int id = board.At(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (!board.Inside(nx, ny) || board.At(nx, ny) == 0 || board.At(nx, ny) < id)
                return false;
        }
    return !board.grey[static_cast<std::size_t>(y) * board.width + x];
}

// Sea is left at 0. Land is white or the border colour.
Surface Render(const Board& board, Colour border) {
    Surface picture(board.width, board.height, 0);
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if (board.At(x, y) != 0)
                picture.SetPixel(x, y, RendersWhite(board, x, y) ? kWhite : border);
    return picture;
}

// At sizes 1 and 3, each medium seed is scaled, with truncation rather than rounding. It moves to
// the innermost pixel of the nearby white piece of its territory, or stays at the scaled point
// when none is within 4 pixels.
std::vector<maps::FillSeed> SuggestSeeds(const Board& board, const maps::PictureRules& rules,
                                         const std::vector<int>& wanted,
                                         const std::vector<maps::FillSeed>& medium) {
    const Surface picture = Render(board, raster::Rgb(64, 64, 64));
    const Pieces pieces = FindPieces(picture);
    std::vector<maps::FillSeed> seeds;
    if (board.size != 2) {
        const double s = Scale(board.size);
        for (const maps::FillSeed& m : medium) {
            const Point p{static_cast<int>(m.x * s), static_cast<int>(m.y * s)};
            const int id = PieceNear(pieces, board, p, m.territory);
            const Point at = id >= 0 ? InnermostPixel(pieces, id, board.width) : p;
            seeds.push_back(maps::FillSeed{m.territory, at.x, at.y});
        }
        return seeds;
    }
    // At the medium size, territory t gets up to `wanted[t]` seeds, placed in its pieces other
    // than the one holding its paint point.
    for (std::size_t t = 1; t < wanted.size(); ++t) {
        const Point pp = rules.paintPoints[t];
        // A paint point off the board gives -1, so no piece is set aside as the main one.
        const int main = board.Inside(pp.x, pp.y) ? pieces.of[pp.y * board.width + pp.x] : -1;
        std::vector<int> others;
        for (int id = 0; id < static_cast<int>(pieces.pixels.size()); ++id)
            if (id != main && board.id[pieces.pixels[id][0]] == static_cast<int>(t))
                others.push_back(id);
        // Largest pieces first, with a stable sort so equal sizes keep scan order. After the cut
        // to `wanted[t]`, sorting by id puts the chosen pieces back into scan order.
        std::stable_sort(others.begin(), others.end(), [&](int a, int b) {
            return pieces.pixels[a].size() > pieces.pixels[b].size();
        });
        others.resize(std::min<std::size_t>(others.size(), static_cast<std::size_t>(wanted[t])));
        std::sort(others.begin(), others.end());
        if (static_cast<int>(others.size()) < wanted[t])
            std::fprintf(stderr, "territory %zu: %zu pieces for %d seeds\n", t, others.size(),
                         wanted[t]);
        for (int id : others) {
            Point at = InnermostPixel(pieces, id, board.width);
            // A pinned seed lying in the piece replaces the innermost pixel. If several do, the
            // last one listed wins.
            for (const maps::FillSeed& pin : rules.seeds)
                if (pin.territory == static_cast<int>(t) &&
                    pieces.of[pin.y * board.width + pin.x] == id)
                    at = Point{pin.x, pin.y};
            seeds.push_back(maps::FillSeed{static_cast<int>(t), at.x, at.y});
        }
    }
    return seeds;
}

std::vector<maps::FillSeed> PieceSeeds(const Board& board, const maps::PictureRules& rules,
                                       Colour border) {
    // The pieces as the finished picture has them: corners closed.
    Surface picture = Render(board, border);
    // Corners are closed first, so the pieces counted here match the finished picture's pieces.
    CloseCorners(picture, border);
    const Pieces pieces = FindPieces(picture);
    std::vector<int> main(rules.paintPoints.size(), -1);
    for (std::size_t t = 1; t < rules.paintPoints.size(); ++t) {
        const Point p = rules.paintPoints[t];
        if (board.Inside(p.x, p.y))
            main[t] = pieces.of[static_cast<std::size_t>(p.y) * board.width + p.x];
    }
    std::vector<maps::FillSeed> seeds;
    for (int id = 0; id < static_cast<int>(pieces.pixels.size()); ++id) {
        const int t = board.id[static_cast<std::size_t>(pieces.pixels[id][0])];
        // Ids outside 1 to `paintPoints.size()` − 1 are skipped, as is each territory's main
        // piece. Every other piece gets exactly one seed.
        if (t < 1 || static_cast<std::size_t>(t) >= main.size() || main[t] == id) continue;
        const Point at = InnermostPixel(pieces, id, board.width);
        seeds.push_back(maps::FillSeed{t, at.x, at.y});
    }
    // Stable, so seeds of one territory stay in piece scan order.
    std::stable_sort(seeds.begin(), seeds.end(),
                     [](const auto& a, const auto& b) { return a.territory < b.territory; });
    return seeds;
}

void SeedsOntoWhite(const Board& board, std::vector<maps::FillSeed>& seeds, Colour border,
                    int reach) {
    Surface picture = Render(board, border);
    CloseCorners(picture, border);
    const Pieces pieces = FindPieces(picture);
    for (maps::FillSeed& seed : seeds) {
        // Seeds already on white, or off the board, are left where they are.
        if (!board.Inside(seed.x, seed.y) || picture.Pixel(seed.x, seed.y) == kWhite) continue;
        int best = -1;
        // Rings grow outwards from 1 to `reach`. A hit on the seed's territory that is not white
        // gives -1, and the search goes on.
        for (int r = 1; r <= reach && best < 0; ++r)
            for (int dy = -r; dy <= r && best < 0; ++dy)
                for (int dx = -r; dx <= r && best < 0; ++dx) {
                    const int x = seed.x + dx, y = seed.y + dy;
                    if (board.Inside(x, y) && board.At(x, y) == seed.territory)
                        best = pieces.of[static_cast<std::size_t>(y) * board.width + x];
                }
        if (best < 0) continue;
        // The seed moves to the innermost pixel of the first white piece found. With none found,
        // it stays put.
        const Point at = InnermostPixel(pieces, best, board.width);
        seed.x = at.x, seed.y = at.y;
    }
}

std::vector<maps::FillSeed> UnclaimedPieceSeeds(const Surface& picture, const Board& board,
                                                const maps::PictureRules& rules) {
    const Pieces pieces = FindPieces(picture);
    std::vector<bool> claimed(pieces.pixels.size(), false);
    auto claim = [&](Point p) {
        if (board.Inside(p.x, p.y) &&
            pieces.of[static_cast<std::size_t>(p.y) * board.width + p.x] >= 0)
            claimed[pieces.of[static_cast<std::size_t>(p.y) * board.width + p.x]] = true;
    };
    // Any piece holding a paint point or a pinned seed is claimed.
    for (std::size_t t = 1; t < rules.paintPoints.size(); ++t) claim(rules.paintPoints[t]);
    for (const maps::FillSeed& s : rules.seeds) claim(Point{s.x, s.y});
    std::vector<maps::FillSeed> seeds;
    for (int id = 0; id < static_cast<int>(pieces.pixels.size()); ++id) {
        const int t = board.id[static_cast<std::size_t>(pieces.pixels[id][0])];
        // Each remaining piece on land gets one seed, at its innermost pixel.
        if (claimed[id] || t < 1) continue;
        const Point at = InnermostPixel(pieces, id, board.width);
        seeds.push_back(maps::FillSeed{t, at.x, at.y});
    }
    return seeds;
}

void KeepPiecesApart(Board& board, const Board& thin, const maps::PictureRules& rules,
                     Colour border) {
    // `before` is the pieces of the thin drawing, and `after` is those of the thickened board.
    const Pieces before = FindPieces(Render(thin, border));
    const Pieces after = FindPieces(Render(board, border));
    // Each pixel of a claimed piece of the thin drawing is labelled with that piece.
    std::vector<int> label(board.id.size(), -1);
    std::vector<bool> fixed(board.id.size(), false);
    auto claim = [&](Point p) {
        if (!board.Inside(p.x, p.y)) return;
        const int id = before.of[static_cast<std::size_t>(p.y) * board.width + p.x];
        if (id < 0) return;
        // Every pixel of the claimed thin piece takes that piece's id as its label and is marked
        // fixed.
        for (int i : before.pixels[id]) label[i] = id, fixed[i] = true;
    };
    for (std::size_t t = 1; t < rules.paintPoints.size(); ++t) claim(rules.paintPoints[t]);
    for (const maps::FillSeed& s : rules.seeds) claim(Point{s.x, s.y});
    // Grow the labels over the rest of each thick piece, breadth first, 4-connected.
    std::vector<int> queue;
    // Claimed pixels that are not white on the thickened board are not queued, so labels spread
    // only through thick pieces.
    for (int i = 0; i < static_cast<int>(label.size()); ++i)
        if (label[i] >= 0 && after.of[i] >= 0) queue.push_back(i);
    const int w = board.width;
    auto neighbours = [&](int i) {
        const int x = i % w, y = i / w;
        return std::array<Point, 4>{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
    };
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int i = queue[head];
        for (const Point& n : neighbours(i)) {
            if (!board.Inside(n.x, n.y)) continue;
            const int j = n.y * w + n.x;
            // Labels spread only within one thick piece, and the nearest claimed pixel wins, by
            // queue order.
            if (after.of[j] == after.of[i] && label[j] < 0) label[j] = label[i], queue.push_back(j);
        }
    }
    // Where two labels meet, even at a corner, a grey line on the side that is new white (or
    // has the higher label).
    for (int i = 0; i < static_cast<int>(label.size()); ++i) {
        // Fixed pixels are never greyed, so all the thin drawing's claimed white stays white. The
        // line falls on newly white pixels, and between two new labels it falls on the higher one.
        if (label[i] < 0 || fixed[i]) continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = i % w + dx, y = i / w + dy;
                if (!board.Inside(x, y)) continue;
                const int j = y * w + x;
                if (label[j] >= 0 && label[j] != label[i] && (fixed[j] || label[i] > label[j]))
                    board.grey[i] = true;
            }
    }
}

int CutApart(Board& board, const Surface& picture, const maps::FillSeed& piece, int other,
             int reach) {
    // The piece is found in `picture`, but the cut works on the board.
    const Pieces pieces = FindPieces(picture);
    if (!board.Inside(piece.x, piece.y)) return 0;
    const int id = pieces.of[static_cast<std::size_t>(piece.y) * board.width + piece.x];
    // Returns 0 when the seed is off the board or not on white.
    if (id < 0) return 0;
    int left = board.width, top = board.height, right = -1, bottom = -1;
    for (const int i : pieces.pixels[id]) {
        const int x = i % board.width, y = i / board.width;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    std::vector<int> turned;
    // The piece's bounding box is grown by `reach`. Every pixel of the piece's territory in that
    // box is tested, whether it belongs to this piece or not.
    for (int y = std::max(0, top - reach); y <= std::min(board.height - 1, bottom + reach); ++y)
        for (int x = std::max(0, left - reach); x <= std::min(board.width - 1, right + reach);
             ++x) {
            if (board.At(x, y) != piece.territory) continue;
            bool near = false;
            // Chessboard distance up to `reach`.
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx)
                    near = board.Inside(x + dx, y + dy) && board.At(x + dx, y + dy) == other;
            if (near) turned.push_back(y * board.width + x);
        }
    // The turned pixels are collected first, so each neighbourhood test reads the original board.
    // The return value counts the pixels turned to sea.
    for (const int i : turned) board.id[static_cast<std::size_t>(i)] = 0;
    return static_cast<int>(turned.size());
}

void DropUnclaimedPieces(Board& board, const maps::PictureRules& rules, Colour border,
                         std::vector<std::string>& warnings, std::vector<maps::FillSeed>* hanging) {
    // Pieces are taken from the current board's rendering, without closing corners.
    const Surface picture = Render(board, border);
    const Pieces pieces = FindPieces(picture);
    std::vector<bool> claimed(pieces.pixels.size(), false);
    auto claim = [&](Point p) {
        if (board.Inside(p.x, p.y) && pieces.of[p.y * board.width + p.x] >= 0)
            claimed[pieces.of[p.y * board.width + p.x]] = true;
    };
    for (std::size_t t = 1; t < rules.paintPoints.size(); ++t) claim(rules.paintPoints[t]);
    for (const maps::FillSeed& s : rules.seeds) claim(Point{s.x, s.y});
    // Land of one territory, 8-connected: the unit that is either kept or sunk.
    std::vector<int> land(board.id.size(), -1);
    std::vector<bool> keep;
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(board.id.size()); ++start) {
        if (board.id[start] == 0 || land[start] >= 0) continue;
        const int unit = static_cast<int>(keep.size());
        keep.push_back(false);
        land[start] = unit;
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            if (pieces.of[i] >= 0 && claimed[pieces.of[i]]) keep[unit] = true;
            const int x = i % board.width, y = i / board.width;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (!board.Inside(nx, ny)) continue;
                    const int j = ny * board.width + nx;
                    if (land[j] < 0 && board.id[j] == board.id[i])
                        land[j] = unit, stack.push_back(j);
                }
        }
    }
    // The thresholds below are in medium pixels and scale by area. At size 3 the factor is 1.5625,
    // so the crumb threshold is 12.5 pixels and the warning threshold 62.5.
    const double s2 = Scale(board.size) * Scale(board.size);
    // Medium pixels: smaller pieces hanging on a claimed one stay grey, a thickening of the
    // border line, even where they could be claimed.
    constexpr double kClaimedCrumb = 8;
    for (std::size_t id = 0; id < pieces.pixels.size(); ++id) {
        const int first = pieces.pixels[id][0];
        // Claimed pieces stay. Pieces in units that are not kept are skipped here, because the
        // whole unit is removed below.
        if (claimed[id] || !keep[land[first]]) continue;
        // With `hanging` given, pieces of at least the crumb size are reported as seeds and left
        // white. Smaller ones, and every piece when `hanging` is null, are greyed.
        if (hanging && static_cast<double>(pieces.pixels[id].size()) >= kClaimedCrumb * s2) {
            const Point at = InnermostPixel(pieces, static_cast<int>(id), board.width);
            hanging->push_back(maps::FillSeed{board.id[first], at.x, at.y});
            continue;
        }
        // Grey pixels render in the border colour, so the piece merges into the border line.
        for (int i : pieces.pixels[id]) board.grey[i] = true;
        // Only greyed pieces of at least `kLargePocket` times the area factor are warned about.
        if (static_cast<double>(pieces.pixels[id].size()) < kLargePocket * s2) continue;
        char text[160];
        std::snprintf(text, sizeof text,
                      "size %d: piece of territory %d at (%d, %d), %zu pixels, drawn grey: it "
                      "hangs on a claimed one by a border line",
                      board.size, board.id[first], first % board.width, first / board.width,
                      pieces.pixels[id].size());
        warnings.push_back(text);
    }
    // A dropped unit enclosed by one other territory's land becomes that land, not a hole.
    const std::vector<int> surround = SurroundingTerritory(board, land, keep);
    // Each pixel of a dropped unit becomes the territory that alone surrounds it, or sea when its
    // surroundings are open or mixed.
    for (std::size_t i = 0; i < board.id.size(); ++i)
        if (board.id[i] != 0 && !keep[land[i]]) board.id[i] = surround[land[i]];
}

void FillEnclosedSea(Surface& picture, const maps::OutlineSet& outlines, Colour border) {
    // Rows are closed loops whose last point repeats the first. That point is left out of the
    // polygon, and rows of fewer than four points, empty ones included, are skipped.
    for (const auto& row : outlines.rows) {
        if (row.size() < 4) continue;
        const auto region =
            raster::Region::FromPolygon(row.data(), static_cast<int>(row.size()) - 1);
        const auto& b = region.Bounds();
        for (int y = std::max(0, b.top); y < std::min(picture.Height(), b.bottom); ++y)
            for (int x = std::max(0, b.left); x < std::min(picture.Width(), b.right); ++x)
                if (picture.Pixel(x, y) == 0 && region.Contains(x, y))
                    picture.SetPixel(x, y, border);
    }
}

// Repeats until a round changes nothing. Pieces are found again each round, since narrowing a
// corner can change their sizes.
void CloseCorners(Surface& picture, Colour border) {
    for (bool changed = true; changed;) {
        changed = false;
        const Pieces pieces = FindPieces(picture);
        const int w = picture.Width();
        auto size = [&](int x, int y) { return pieces.pixels[pieces.of[y * w + x]].size(); };
        for (int y = 0; y + 1 < picture.Height(); ++y)
            for (int x = 0; x + 1 < w; ++x) {
                const int a = pieces.of[y * w + x], b = pieces.of[y * w + x + 1];
                const int c = pieces.of[(y + 1) * w + x], d = pieces.of[(y + 1) * w + x + 1];
                Point corner{-1, -1};
                // Two white pixels of different pieces meet only at a corner of a 2 by 2 block,
                // and the other two pixels are not white. The pixel of the smaller piece turns
                // border-coloured. On equal sizes, the lower-right pixel (or lower-left, on the
                // other diagonal) is the one taken.
                if (a >= 0 && d >= 0 && a != d && b < 0 && c < 0)
                    corner = size(x, y) < size(x + 1, y + 1) ? Point{x, y} : Point{x + 1, y + 1};
                if (b >= 0 && c >= 0 && b != c && a < 0 && d < 0)
                    corner = size(x + 1, y) < size(x, y + 1) ? Point{x + 1, y} : Point{x, y + 1};
                // Pieces are stale within a round, so the pixel is checked to still be white
                // before it is changed.
                if (corner.x >= 0 && picture.Pixel(corner.x, corner.y) == kWhite)
                    picture.SetPixel(corner.x, corner.y, border), changed = true;
            }
    }
}

// One round of WidenLaneEnds; true when it changed the board.
bool WidenLaneEndsOnce(Board& board, const Layout& layout, Colour border) {
    // Rendered once per round, before any widening, so every test in the round reads this picture.
    const Surface picture = Render(board, border);
    bool changed = false;
    // As the validator sees it: the lane's end pixel beside grey that is beside the white.
    auto reaches = [&](Point end, int territory) {
        for (int gy = end.y - 1; gy <= end.y + 1; ++gy)
            for (int gx = end.x - 1; gx <= end.x + 1; ++gx) {
                if (!board.Inside(gx, gy) || board.At(gx, gy) == 0 ||
                    picture.Pixel(gx, gy) == kWhite)
                    continue;
                for (int y = gy - 1; y <= gy + 1; ++y)
                    for (int x = gx - 1; x <= gx + 1; ++x)
                        if (board.Inside(x, y) && board.At(x, y) == territory &&
                            picture.Pixel(x, y) == kWhite)
                            return true;
            }
        return false;
    };
    // A disk of land, on the sea and the territory's own land only.
    auto widen = [&](Point p, int territory) {
        // A disk of 21 pixels: the 5 by 5 square without its four corners, which lie at squared
        // distance 8, above 5.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = p.x + dx, y = p.y + dy;
                if (dx * dx + dy * dy > 5 || !board.Inside(x, y)) continue;
                if (board.At(x, y) == 0 || board.At(x, y) == territory) {
                    // Only sea turned to land counts as a change. Clearing grey on the territory's
                    // own land does not.
                    changed = changed || board.At(x, y) != territory;
                    board.At(x, y) = territory;
                    board.grey[static_cast<std::size_t>(y) * board.width + x] = false;
                }
            }
    };
    for (const Lane& lane : layout.lanes) {
        const LanePath path = LanePathOf(board, lane);
        if (path.lastA < 0 || path.firstB < 0) continue;
        // The lane must have at least one pixel between its last `a` and first `b`.
        if (path.firstB - path.lastA < 2) continue;
        // The pixel checked is the lane's first pixel after `a`. The disk is centred on the last
        // `a` pixel. The `b` end is handled the same way, mirrored.
        if (!reaches(path.line[path.lastA + 1], lane.a)) widen(path.line[path.lastA], lane.a);
        if (!reaches(path.line[path.firstB - 1], lane.b)) widen(path.line[path.firstB], lane.b);
    }
    return changed;
}

void WidenLaneEnds(Board& board, const Layout& layout, Colour border) {
    // A widened end moves the lane's end, which may need widening again.
    for (int round = 0; round < 4 && WidenLaneEndsOnce(board, layout, border); ++round) {
    }
}

// Pixels strictly between each lane's last `a` and first `b` that are still sea. Lanes missing an
// end are skipped silently.
std::vector<Point> LanePixels(const Board& board, const Layout& layout) {
    std::vector<Point> pixels;
    for (const Lane& lane : layout.lanes) {
        const auto [line, lastA, firstB] = LanePathOf(board, lane);
        if (lastA < 0 || firstB < 0) continue;
        for (int i = lastA + 1; i < firstB; ++i)
            if (board.At(line[i].x, line[i].y) == 0) pixels.push_back(line[i]);
    }
    return pixels;
}

void DrawLanes(Surface& picture, const Board& board, const Layout& layout, Colour colour,
               std::vector<std::string>& errors) {
    for (const Lane& lane : layout.lanes) {
        const auto [line, lastA, firstB] = LanePathOf(board, lane);
        // An error for a lane missing an end. Unlike `LanePixels`, each land pixel crossed is also
        // reported as an error and is left unpainted.
        if (lastA < 0 || firstB < 0) {
            errors.push_back("size " + std::to_string(board.size) + ": lane " +
                             std::to_string(lane.a) + "-" + std::to_string(lane.b) +
                             (lastA < 0 ? " never meets the first territory"
                                        : " never reaches the second territory"));
            continue;
        }
        for (int i = lastA + 1; i < firstB; ++i) {
            const Point p = line[i];
            if (board.At(p.x, p.y) != 0)
                errors.push_back("size " + std::to_string(board.size) + ": lane " +
                                 std::to_string(lane.a) + "-" + std::to_string(lane.b) +
                                 " crosses land at " + std::to_string(p.x) + "," +
                                 std::to_string(p.y));
            else
                picture.SetPixel(p.x, p.y, colour);
        }
    }
}

maps::OutlineSet TraceOutlines(const Surface& picture, const maps::PictureRules& rules) {
    const Pieces pieces = FindPieces(picture);
    const int w = picture.Width(), h = picture.Height();
    maps::OutlineSet set;
    set.rows.resize(rules.paintPoints.size());
    for (std::size_t t = 1; t < rules.paintPoints.size(); ++t) {
        const Point pp = rules.paintPoints[t];
        // A paint point off the picture, or one not on white, leaves that territory's row empty.
        // Row 0 is always empty.
        if (pp.x < 0 || pp.y < 0 || pp.x >= w || pp.y >= h) continue;
        const int piece = pieces.of[pp.y * w + pp.x];
        if (piece < 0) continue;
        auto in = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < w && y < h && pieces.of[y * w + x] == piece;
        };
        // The lowest index is the topmost, then leftmost, pixel. Nothing of the piece lies above
        // it or to its left, so the top edge of that pixel is on the boundary.
        const int first =
            *std::min_element(pieces.pixels[piece].begin(), pieces.pixels[piece].end());
        const Point start{first % w, first / w};
        // Corners of the pixel grid, the piece kept on the right; directions E, S, W, N.
        constexpr std::array<Point, 4> kStep{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
        // Starts at that pixel's top-left corner, heading east with the piece below on the right,
        // since y grows downwards.
        Point v = start;
        int dir = 0;
        auto& row = set.rows[t];
        row.push_back(v);
        do {
            v = Point{v.x + kStep[dir].x, v.y + kStep[dir].y};
            // The pixels ahead-left and ahead-right of the corner reached, by direction.
            const std::array<Point, 4> left{
                {{v.x, v.y - 1}, {v.x, v.y}, {v.x - 1, v.y}, {v.x - 1, v.y - 1}}};
            const std::array<Point, 4> right{
                {{v.x, v.y}, {v.x - 1, v.y}, {v.x - 1, v.y - 1}, {v.x, v.y - 1}}};
            int next = dir;
            // When the pixel ahead-right is off the piece, the path turns right at an outer
            // corner. When the pixel ahead-left is in the piece, it turns left at an inner corner.
            // Otherwise it goes straight on.
            if (!in(right[dir].x, right[dir].y))
                next = (dir + 1) % 4;
            else if (in(left[dir].x, left[dir].y))
                next = (dir + 3) % 4;
            // Only corners where the direction turns are recorded, plus the start again on return.
            // The row is the outer boundary as a closed polygon, and holes are not traced.
            if (next != dir || v == start) row.push_back(v);
            dir = next;
        } while (!(v == start && dir == 0));
    }
    return set;
}

}  // namespace places
