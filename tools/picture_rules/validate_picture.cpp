// The drawing rules of map pictures and outline files, checked on the finished files.
#include "tools/picture_rules/validate_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <set>

#include "maps/map_content.h"
#include "platform/raster/region.h"
#include "render/army_labels.h"

namespace maps {
namespace {

using raster::Colour;
using raster::Point;
using raster::Rect;
using raster::Surface;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0;

// Each message takes up to four ints, and the format uses only as many as it names. Text longer
// than 199 characters is cut short by snprintf.
std::string Format(const char* format, int a, int b = 0, int c = 0, int d = 0) {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

// Label coordinates are stored for the middle size; size 1 shrinks them to 70% and size 3 grows
// them to 125%, both rounding down, so 33 becomes 23 at size 1 and 41 at size 3.
int Scaled(int value, int size) {
    return size == 1 ? value * 70 / 100 : size == 3 ? value * 125 / 100 : value;
}

// Turns a width and height into the exclusive right and bottom edges that Rect uses, so Box(10,
// 20, 15, 15) is {10, 20, 25, 35}.
Rect Box(int x, int y, int w, int h) {
    return Rect{x, y, x + w, y + h};
}

// This is the side of the icon squares that LabelFootprint adds at sizes 2 and 3.
constexpr int kIconSide = 15;

enum class Kind { kLand, kSea, kBorder, kLane, kOther };

// White and black have equal channels too, so they must be tested before the grey test or land and
// sea would read as border. The lane colour is also tested first, so a grey lane colour still
// counts as lane.
Kind KindOf(Colour c, Colour lane) {
    if (c == kWhite) return Kind::kLand;
    if (c == kBlack) return Kind::kSea;
    if (c == lane) return Kind::kLane;
    if (raster::RedOf(c) == raster::GreenOf(c) && raster::GreenOf(c) == raster::BlueOf(c))
        return Kind::kBorder;
    return Kind::kOther;
}

// The analysed picture: pixel kinds, white pieces (4-connected) and who owns each piece.
struct Analysis {
    int width = 0;
    int height = 0;
    // Kinds are stored row by row and indexed through At. The piece vector uses the same layout.
    std::vector<Kind> kinds;
    std::vector<int> piece;      // per pixel, -1 off the white
    std::vector<int> pieceSize;  // per piece
    std::vector<Point> pieceAt;  // a pixel of each piece
    std::vector<int> owner;      // per piece, 0 unclaimed
    // This is indexed by territory and sized like paintPoints, so slot 0 is never set and
    // territory t is valid only below that size.
    std::vector<int> mainPiece;  // per territory, -1 none
    int At(int x, int y) const { return y * width + x; }
};

// This is an iterative flood fill over white with 4-neighbours. Piece ids follow scan order, so
// pieceAt holds each piece's first pixel from the top, then from the left. A pixel is marked when
// it is pushed, which keeps each pixel on the stack once and pieceSize exact.
void LabelPieces(Analysis& a) {
    a.piece.assign(a.kinds.size(), -1);
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(a.kinds.size()); ++start) {
        if (a.kinds[start] != Kind::kLand || a.piece[start] >= 0) continue;
        const int id = static_cast<int>(a.pieceSize.size());
        a.pieceSize.push_back(0);
        a.pieceAt.push_back(Point{start % a.width, start / a.width});
        a.piece[start] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            ++a.pieceSize[id];
            const int x = p % a.width, y = p / a.width;
            const std::array<Point, 4> next{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
            for (const Point& n : next) {
                if (n.x < 0 || n.y < 0 || n.x >= a.width || n.y >= a.height) continue;
                const int q = a.At(n.x, n.y);
                if (a.kinds[q] == Kind::kLand && a.piece[q] < 0) {
                    a.piece[q] = id;
                    stack.push_back(q);
                }
            }
        }
    }
}

// The answer is -1 both off the picture and on any pixel that is not white. Callers cannot tell
// these two cases apart.
int PieceAt(const Analysis& a, Point p) {
    if (p.x < 0 || p.y < 0 || p.x >= a.width || p.y >= a.height) return -1;
    return a.piece[a.At(p.x, p.y)];
}

// A paint point records the territory's main piece even if another territory already owns that
// piece. Because paint points are claimed before seeds, a seed on the paint point's own piece is
// reported as filling it twice.
void Claim(Analysis& a, int territory, Point p, bool main, std::vector<std::string>& errors) {
    const int id = PieceAt(a, p);
    if (id < 0) {
        errors.push_back(Format(main ? "territory %d: paint point (%d, %d) is not on white"
                                     : "territory %d: fill seed (%d, %d) is not on white",
                                territory, p.x, p.y));
        return;
    }
    if (main) a.mainPiece[territory] = id;
    if (a.owner[id] == territory && !main) {
        errors.push_back(Format("territory %d: fill seed (%d, %d) names a piece already filled",
                                territory, p.x, p.y));
    } else if (a.owner[id] != 0 && a.owner[id] != territory) {
        errors.push_back(Format("territories %d and %d both claim the piece at (%d, %d)",
                                a.owner[id], territory, p.x, p.y));
    }
    // Ownership is overwritten even after a clash is reported, so the later claimant keeps the
    // piece for all the checks that follow.
    a.owner[id] = territory;
}

Analysis Analyse(const Surface& picture, const PictureRules& rules,
                 std::vector<std::string>& errors) {
    Analysis a;
    a.width = picture.Width();
    a.height = picture.Height();
    a.kinds.reserve(picture.Pixels().size());
    // Every off-colour pixel is counted, but only the first five are reported, so one bad patch
    // cannot flood the list.
    int stray = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            a.kinds.push_back(KindOf(picture.Pixel(x, y), rules.laneColour));
            if (a.kinds.back() == Kind::kOther && stray++ < 5)
                errors.push_back(
                    Format("pixel (%d, %d) is neither white, grey, lane nor sea", x, y));
        }
    LabelPieces(a);
    a.owner.assign(a.pieceSize.size(), 0);
    // Claims start at territory 1, since index 0 of paintPoints is unused.
    a.mainPiece.assign(rules.paintPoints.size(), -1);
    for (std::size_t t = 1; t < rules.paintPoints.size(); ++t)
        Claim(a, static_cast<int>(t), rules.paintPoints[t], true, errors);
    for (const FillSeed& seed : rules.seeds) {
        // A seed whose territory falls outside the paint-point range has no mainPiece slot, so it
        // is rejected before Claim indexes it.
        if (seed.territory < 1 || static_cast<std::size_t>(seed.territory) >= a.mainPiece.size()) {
            errors.push_back(Format("fill seed of unknown territory %d", seed.territory));
            continue;
        }
        Claim(a, seed.territory, Point{seed.x, seed.y}, false, errors);
    }
    // By this point every paint point and seed has been claimed, so a piece still owned by 0 has
    // no claimant.
    for (std::size_t id = 0; id < a.owner.size(); ++id)
        if (a.owner[id] == 0)
            errors.push_back(Format("white piece at (%d, %d), %d pixels, belongs to no territory",
                                    a.pieceAt[id].x, a.pieceAt[id].y, a.pieceSize[id]));
    return a;
}

// Every pixel of each label rectangle must lie on the territory's main piece. Pixels off the
// picture count as outside because PieceAt answers -1. Territories with no main piece are skipped,
// since Claim has already reported them.
void CheckFootprints(const Analysis& a, const PictureRules& rules,
                     std::vector<std::string>& errors) {
    for (std::size_t t = 1; t < rules.footprints.size(); ++t) {
        const int main = a.mainPiece[t];
        if (main < 0) continue;
        int outside = 0;
        Point first{};
        for (const Rect& r : rules.footprints[t])
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    if (PieceAt(a, Point{x, y}) != main && outside++ == 0) first = Point{x, y};
        if (outside > 0)
            errors.push_back(
                Format("territory %d: %d label pixels off its white area, first (%d, %d)",
                       static_cast<int>(t), outside, first.x, first.y));
    }
}

// White must meet sea, lanes, the picture's edge and other pieces only through a grey line.
void CheckClosedBorders(const Analysis& a, std::vector<std::string>& errors) {
    // Pixels off the picture are treated as sea. Diagonal neighbours count too, so white touching
    // another piece only at a corner is still open. Only the first five contacts are reported.
    int open = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const int id = a.piece[a.At(x, y)];
            if (id < 0) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    const bool off = nx < 0 || ny < 0 || nx >= a.width || ny >= a.height;
                    const Kind k = off ? Kind::kSea : a.kinds[a.At(nx, ny)];
                    const bool other = !off && k == Kind::kLand && a.piece[a.At(nx, ny)] != id;
                    if ((k == Kind::kSea || k == Kind::kLane || other) && open++ < 5)
                        errors.push_back(Format("open border at (%d, %d)", x, y));
                }
        }
}

using PairSet = std::set<std::pair<int, int>>;

// The pair is stored smallest first, which makes (5, 3) and (3, 5) the same entry. Self pairs and
// ids of 0 or below are dropped, so unclaimed white never makes a contact.
void AddPair(PairSet& pairs, int a, int b) {
    if (a != b && a > 0 && b > 0) pairs.insert({std::min(a, b), std::max(a, b)});
}

// The territories whose white touches each pixel (8-neighbourhood), as a small sorted list.
std::vector<std::vector<int>> TouchingOwners(const Analysis& a) {
    // Each list includes the owner of the white pixel itself, because the 3x3 window includes its
    // centre.
    std::vector<std::vector<int>> owners(a.kinds.size());
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const int id = a.piece[a.At(x, y)];
            if (id < 0 || a.owner[id] == 0) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= a.width || ny >= a.height) continue;
                    auto& list = owners[a.At(nx, ny)];
                    if (std::find(list.begin(), list.end(), a.owner[id]) == list.end())
                        list.push_back(a.owner[id]);
                }
        }
    return owners;
}

// Territories touch where one grey pixel, or two neighbouring grey pixels, lie beside both.
PairSet TouchingPairs(const Analysis& a, const std::vector<std::vector<int>>& owners) {
    // For each grey pixel this looks at itself, its left and right neighbours, and the three
    // pixels below. Every 8-adjacent grey pair is reached this way, because pairs above are seen
    // from the upper pixel. A lone grey pixel beside the white of 3 and 5 gives (3, 5) through its
    // own offset.
    PairSet pairs;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (a.kinds[a.At(x, y)] != Kind::kBorder) continue;
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Since dy is never negative, ny can never fall below 0, and only the other
                    // three edges need testing.
                    if (nx < 0 || ny >= a.height || nx >= a.width) continue;
                    if (a.kinds[a.At(nx, ny)] != Kind::kBorder) continue;
                    for (int p : owners[a.At(x, y)])
                        for (int q : owners[a.At(nx, ny)]) AddPair(pairs, p, q);
                }
        }
    return pairs;
}

// This uses path halving: each step links a node to its grandparent, which keeps the chains short.
int FindRoot(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// Sea lanes: 8-connected runs of the lane colour, joined across the left and right edges.
PairSet LanePairs(const Analysis& a, const std::vector<std::vector<int>>& owners,
                  std::vector<std::string>& errors) {
    // This is a union-find over every pixel, indexed by At. Only lane pixels are ever joined.
    std::vector<int> parent(a.kinds.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto lane = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < a.width && y < a.height &&
               a.kinds[a.At(x, y)] == Kind::kLane;
    };
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!lane(x, y)) continue;
            // A lane leaving the left edge goes on at the right edge, one row up or down at most.
            const std::array<Point, 7> next{{{x + 1, y},
                                             {x - 1, y + 1},
                                             {x, y + 1},
                                             {x + 1, y + 1},
                                             {a.width - 1, y - 1},
                                             {a.width - 1, y},
                                             {a.width - 1, y + 1}}};
            for (std::size_t i = 0; i < next.size(); ++i) {
                // Wrapped neighbours are tried only from the left column.
                if (i >= 4 && x != 0) continue;
                if (lane(next[i].x, next[i].y))
                    parent[FindRoot(parent, a.At(x, y))] =
                        FindRoot(parent, a.At(next[i].x, next[i].y));
            }
        }
    // This is indexed by root pixel. It gathers, for each lane, the territories whose white
    // touches a grey pixel beside it. The roots list keeps the lanes in the order they are first
    // seen.
    std::vector<std::vector<int>> joined(a.kinds.size());
    std::vector<int> roots;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!lane(x, y)) continue;
            const int root = FindRoot(parent, a.At(x, y));
            if (joined[root].empty()) roots.push_back(root);
            // The 0 marker lets the empty() test above spot a lane's first pixel. It is filtered
            // out later by the t > 0 test.
            joined[root].push_back(0);  // marks the lane as seen
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= a.width || ny >= a.height) continue;
                    const Kind k = a.kinds[a.At(nx, ny)];
                    // This fires for each white pixel beside each lane pixel, with no limit.
                    if (k == Kind::kLand)
                        errors.push_back(Format("sea lane crosses land at (%d, %d)", x, y));
                    if (k != Kind::kBorder) continue;
                    // A lane end is credited to every territory whose white touches that grey
                    // pixel. A lane that lands on a grey knot shared by three territories
                    // therefore counts three.
                    for (int t : owners[a.At(nx, ny)]) joined[root].push_back(t);
                }
        }
    PairSet pairs;
    for (int root : roots) {
        std::vector<int> ends;
        for (int t : joined[root])
            if (t > 0 && std::find(ends.begin(), ends.end(), t) == ends.end()) ends.push_back(t);
        // Only a lane with exactly two distinct end territories makes a contact.
        if (ends.size() != 2)
            errors.push_back(Format("sea lane at (%d, %d) joins %d territories, not 2",
                                    root % a.width, root / a.width, static_cast<int>(ends.size())));
        else
            AddPair(pairs, ends[0], ends[1]);
    }
    return pairs;
}

// The contacts the picture shows are checked against the map's neighbour pairs in both directions.
// Every touch or lane must be wanted, and every wanted pair must appear as one or the other.
void CheckContacts(const Analysis& a, const PictureRules& rules, std::vector<std::string>& errors) {
    const auto owners = TouchingOwners(a);
    const PairSet touching = TouchingPairs(a, owners);
    const PairSet lanes = LanePairs(a, owners, errors);
    const PairSet wanted(rules.neighbourPairs.begin(), rules.neighbourPairs.end());
    for (const auto& [p, q] : touching)
        if (!wanted.contains({p, q}))
            errors.push_back(Format("territories %d and %d touch but are not neighbours", p, q));
    for (const auto& [p, q] : lanes)
        if (!wanted.contains({p, q}))
            errors.push_back(Format("a sea lane joins %d and %d, which are not neighbours", p, q));
    for (const auto& [p, q] : wanted)
        if (!touching.contains({p, q}) && !lanes.contains({p, q}))
            errors.push_back(
                Format("neighbours %d and %d neither touch nor share a sea lane", p, q));
}

}  // namespace

// This returns (-1, -1) when LabelRow finds no row, and Claim then reports it as not on white. For
// example, (100, 40) at size 1 with shiftY 2 gives (71, 27).
Point PaintPoint(const MapArt& art, int size, std::int32_t territory, int shiftY) {
    std::int32_t x = 0, y = 0;
    if (!LabelRow(art, size, territory, &x, &y)) return Point{-1, -1};
    return Point{Scaled(x, size) + 1, Scaled(y, size) + 1 - shiftY};
}

// This gives nothing for a missing point or a size outside 1 to 3. Otherwise it gives the code
// room plus, for normal and large fonts, the count room. At sizes 2 and 3 it also adds the
// icon-erase square at p and the icon square: 3 rects at size 1, 7 otherwise.
std::vector<Rect> LabelFootprint(const MapArt& art, int size, std::int32_t territory, int shiftY) {
    const Point p = PaintPoint(art, size, territory, shiftY);
    if (p.x < 0 || size < 1 || size > 3) return {};
    // The rooms the board draws the code and the count in (render::CodeRoom, CountRoom).
    std::vector<Rect> rects{render::CodeRoom(&art, size, territory, p)};
    const ArtOffset* count = FindOffset(art.countOffsets, size, territory);
    for (const bool large : {false, true}) {
        rects.push_back(render::CountRoom(&art, size, large, false, territory, p));
        Point c = p;
        // An absolute offset replaces the position outright. A relative one moves from p, using
        // the large-font dy when large is set.
        if (count)
            c = count->absolute
                    ? Point{count->dx, count->dy}
                    : Point{p.x + count->dx, p.y + (large ? count->dyLargeFonts : count->dy)};
        if (size == 1) continue;
        rects.push_back(Box(p.x, p.y, kIconSide, kIconSide));  // the icon-erase square
        Point icon = p;
        if (const ArtOffset* row = FindOffset(art.iconOffsets, size, territory))
            icon = row->absolute ? Point{row->dx, row->dy} : Point{c.x + row->dx, c.y + row->dy};
        rects.push_back(Box(icon.x, icon.y, kIconSide, kIconSide));
    }
    return rects;
}

// Territories are numbered from 1, with slot 0 unused in paintPoints and footprints. Neighbour
// lists name each contact from both sides, so pairs are put smallest first, sorted and made
// unique. Neighbours and seeds with territory 0 or below are dropped.
PictureRules RulesFor(const MapArt& art, const CodeMapContent& content, int size, int shiftY,
                      raster::Colour laneColour) {
    PictureRules rules;
    rules.size = size;
    rules.laneColour = laneColour;
    const int n = static_cast<int>(content.territories.size());
    rules.paintPoints.assign(static_cast<std::size_t>(n) + 1, Point{-1, -1});
    rules.footprints.resize(static_cast<std::size_t>(n) + 1);
    for (int t = 1; t <= n; ++t) {
        rules.paintPoints[t] = PaintPoint(art, size, t, shiftY);
        rules.footprints[t] = LabelFootprint(art, size, t, shiftY);
        for (std::int32_t other : content.territories[t - 1].neighbours)
            if (other > 0)
                rules.neighbourPairs.emplace_back(std::min(t, other), std::max(t, other));
    }
    std::sort(rules.neighbourPairs.begin(), rules.neighbourPairs.end());
    rules.neighbourPairs.erase(
        std::unique(rules.neighbourPairs.begin(), rules.neighbourPairs.end()),
        rules.neighbourPairs.end());
    for (const FillSeed& seed : SeedsFor(art, size))
        if (seed.territory > 0) rules.seeds.push_back(seed);
    return rules;
}

// Analyse runs first because every check reads its piece ownership. Errors accumulate in the order
// the checks run.
std::vector<std::string> ValidatePicture(const Surface& picture, const PictureRules& rules) {
    std::vector<std::string> errors;
    const Analysis a = Analyse(picture, rules, errors);
    CheckFootprints(a, rules, errors);
    CheckClosedBorders(a, errors);
    CheckContacts(a, rules, errors);
    return errors;
}

// The analysis errors are thrown away. The answer is the union of touching and lane pairs, in set
// order.
std::vector<std::pair<int, int>> ContactPairs(const Surface& picture, const PictureRules& rules) {
    std::vector<std::string> errors;
    const Analysis a = Analyse(picture, rules, errors);
    const auto owners = TouchingOwners(a);
    PairSet pairs = TouchingPairs(a, owners);
    for (const auto& pair : LanePairs(a, owners, errors)) pairs.insert(pair);
    return {pairs.begin(), pairs.end()};
}

// This walks the 8-connected heaps of grey. Within each heap it counts the pixels whose eight
// neighbours are all grey; edge pixels never count, since off-picture reads as sea. When reach is
// above 0, pixels that keep non-neighbours apart or lie near a lane are spared. It also reports
// heaps touching no white.
std::vector<std::string> GreyLand(const Surface& picture, const PictureRules& rules, int reach) {
    std::vector<std::string> errors;
    const Analysis a = Analyse(picture, rules, errors);
    errors.clear();  // the picture's own faults are ValidatePicture's to report
    const PairSet neighbours(rules.neighbourPairs.begin(), rules.neighbourPairs.end());
    auto kind = [&](int x, int y) {
        return x < 0 || y < 0 || x >= a.width || y >= a.height ? Kind::kSea : a.kinds[a.At(x, y)];
    };
    auto owner = [&](int x, int y) {
        if (kind(x, y) != Kind::kLand) return 0;
        return a.owner[a.piece[a.At(x, y)]];
    };
    // Whether the white of two territories that are not neighbours lies within reach, or a sea
    // lane a little farther (where it lands, the coast stays as the landing needs it).
    auto keepsApart = [&](int x, int y) {
        std::vector<int> near;
        // Lanes are searched two pixels farther out than white. At reach 3, white counts within 3
        // pixels and a lane within 5.
        const int landing = reach + 2;
        for (int dy = -landing; dy <= landing; ++dy)
            for (int dx = -landing; dx <= landing; ++dx) {
                if (kind(x + dx, y + dy) == Kind::kLane) return true;
                if (std::abs(dx) > reach || std::abs(dy) > reach) continue;
                const int t = owner(x + dx, y + dy);
                if (t > 0 && std::find(near.begin(), near.end(), t) == near.end())
                    near.push_back(t);
            }
        // Any pair of nearby territories that are not neighbours needs this thick grey between
        // them to stay apart.
        for (std::size_t i = 0; i < near.size(); ++i)
            for (std::size_t j = i + 1; j < near.size(); ++j)
                if (!neighbours.contains({std::min(near[i], near[j]), std::max(near[i], near[j])}))
                    return true;
        return false;
    };
    std::vector<int> heap(a.kinds.size(), -1);
    std::vector<std::size_t> stack;
    int heaps = 0;
    for (std::size_t start = 0; start < a.kinds.size(); ++start) {
        if (a.kinds[start] != Kind::kBorder || heap[start] >= 0) continue;
        heap[start] = heaps;
        stack.push_back(start);
        int blob = 0, size = 0;
        bool touchesWhite = false;
        Point first{static_cast<int>(start) % a.width, static_cast<int>(start) / a.width};
        Point firstBlob = first;
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            ++size;
            const int x = static_cast<int>(i) % a.width, y = static_cast<int>(i) / a.width;
            bool allGrey = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Kind k = kind(x + dx, y + dy);
                    allGrey = allGrey && k == Kind::kBorder;
                    if (k == Kind::kLand) touchesWhite = true;
                    if (k != Kind::kBorder) continue;
                    const std::size_t j = static_cast<std::size_t>(a.At(x + dx, y + dy));
                    // The comma operator both labels the neighbour and pushes it, inside the one
                    // if.
                    if (heap[j] < 0) heap[j] = heaps, stack.push_back(j);
                }
            // Short-circuiting means keepsApart runs only on all-grey pixels and only when reach
            // is above 0. The blob++ == 0 test records the first counted pixel.
            if (allGrey && (reach == 0 || !keepsApart(x, y)) && blob++ == 0)
                firstBlob = Point{x, y};
        }
        ++heaps;
        if (blob > 0)
            errors.push_back(Format("grey land at (%d, %d): %d pixels with grey all round",
                                    firstBlob.x, firstBlob.y, blob));
        if (!touchesWhite)
            errors.push_back(Format("grey islet at (%d, %d), %d pixels, touches no white", first.x,
                                    first.y, size));
    }
    return errors;
}

// Grey checks look 4 pixels out at size 3 and 3 pixels out otherwise.
int GreyReach(int size) {
    return size == 3 ? 4 : 3;
}

// Outline rows are indexed by territory, with row 0 unused. If the row count does not match, that
// one error is returned alone.
std::vector<std::string> ValidateOutlines(const Surface& picture, const OutlineSet& outlines,
                                          const PictureRules& rules) {
    std::vector<std::string> errors;
    const Analysis a = Analyse(picture, rules, errors);
    errors.clear();  // the picture's own faults are ValidatePicture's to report
    const int n = static_cast<int>(rules.paintPoints.size()) - 1;
    if (static_cast<int>(outlines.rows.size()) - 1 != n)
        return {Format("outline file has %d territories, the map %d",
                       static_cast<int>(outlines.rows.size()) - 1, n)};
    for (int t = 1; t <= n; ++t) {
        const auto& row = outlines.rows[t];
        // The painter takes the first `count` points; the last one repeats the first.
        if (row.size() < 4 || row.front() != row.back()) {
            errors.push_back(Format("territory %d: outline not closed", t));
            continue;
        }
        const auto region =
            raster::Region::FromPolygon(row.data(), static_cast<int>(row.size()) - 1);
        const int main = a.mainPiece[t];
        int missing = 0, stray = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const int id = a.piece[a.At(x, y)];
                const bool inside = region.Contains(x, y);
                // If the territory has no main piece, missing stays 0 and only stray pixels are
                // counted.
                if (id == main && main >= 0 && !inside) ++missing;
                const Kind k = a.kinds[a.At(x, y)];
                // Grey inside the outline is allowed. White of another piece, sea and lane are
                // not.
                if (inside && ((id >= 0 && id != main) || k == Kind::kSea || k == Kind::kLane))
                    ++stray;
            }
        if (missing || stray)
            errors.push_back(
                Format("territory %d: outline misses %d pixels of its piece and covers "
                       "%d pixels outside it",
                       t, missing, stray));
    }
    return errors;
}

}  // namespace maps
