// Drawing inputs of the maps of real places: country outlines, layout files, the warp onto the
// board.
#include "tools/places/geo.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace places {
namespace {

// Reads two numbers. If either is missing, the stream is left failed, so any later read on the
// same line fails too. The clip loop in LoadLayout relies on this to stop at the first incomplete
// pair.
std::optional<Vec2> ReadPair(std::istream& in) {
    Vec2 p;
    if (!(in >> p.x >> p.y)) return std::nullopt;
    return p;
}

// This is the thin-plate kernel r² ln r, written in terms of r2 because ln r = ln(r2)/2. It is 0
// at r2 = 0, its limit there, which avoids log(0). Example: r = 2 gives 4 · ln 4 · 0.5 ≈ 2.77, the
// same as 4 · ln 2.
double Kernel(double r2) {
    return r2 <= 0 ? 0 : r2 * std::log(r2) * 0.5;
}

// Gaussian elimination with partial pivoting; false when the system is singular.
bool Solve(std::vector<std::vector<double>> m, std::vector<double>& rhs) {
    // `m` is taken by value, so Fit can pass the same matrix for both axes. `rhs` is reduced in
    // place and holds the solution on return.
    const std::size_t n = rhs.size();
    for (std::size_t c = 0; c < n; ++c) {
        // Partial pivoting: the row with the largest magnitude in column c becomes the pivot row,
        // which keeps the division below well conditioned.
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
        // A pivot below 1e-12 counts as singular. Fit meets this with duplicate or collinear
        // control points. `rhs` is left half-reduced.
        if (std::fabs(m[pivot][c]) < 1e-12) return false;
        std::swap(m[pivot], m[c]);
        std::swap(rhs[pivot], rhs[c]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = m[r][c] / m[c][c];
            for (std::size_t k = c; k < n; ++k) m[r][k] -= f * m[c][k];
            rhs[r] -= f * rhs[c];
        }
    }
    // Back substitution from the last row up. The `c-- > 0` form visits n-1 down to 0 without the
    // unsigned counter wrapping.
    for (std::size_t c = n; c-- > 0;) {
        for (std::size_t k = c + 1; k < n; ++k) rhs[c] -= m[c][k] * rhs[k];
        rhs[c] /= m[c][c];
    }
    return true;
}

}  // namespace

std::optional<std::vector<Country>> LoadCountries(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    std::vector<Country> countries;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "country") {
            std::string id, name;
            words >> id;
            // The name is the rest of the line. Its spaces become '_' (so "a b" becomes "a_b"),
            // matching the names the layout file uses.
            std::getline(words >> std::ws, name);
            for (char& c : name)
                if (c == ' ') c = '_';
            countries.push_back(Country{name, {}});
        } else if (kind == "ring" && !countries.empty()) {
            int count = 0;
            // A missing or non-positive count reads no pairs, and the country gets an empty ring.
            words >> count;
            Ring ring;
            for (int i = 0; i < count; ++i) {
                const auto p = ReadPair(words);
                if (!p) {
                    *error = "bad ring in " + path;
                    return std::nullopt;
                }
                ring.push_back(Vec2{p->x / 100.0, p->y / 100.0});
            }
            countries.back().rings.push_back(std::move(ring));
        }
    }
    return countries;
}

// `number` counts every line, blank and comment lines included, so the error names the file's real
// line. The quoted text is that line with its comment already cut.
bool ReadLines(
    const std::string& path, std::string* error,
    const std::function<bool(const std::string& kind, std::istringstream& words)>& line) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string kind;
        // Blank lines and lines that are only a comment are skipped without calling `line`.
        if (!(words >> kind)) continue;
        if (!line(kind, words)) {
            *error = path + ":" + std::to_string(number) + ": cannot read \"" + text + "\"";
            return false;
        }
    }
    return true;
}

// Each keyword fills one part of the layout, and an unknown keyword refuses the line. For single
// values a later line overwrites an earlier one. For lists each line appends.
std::optional<Layout> LoadLayout(const std::string& path, std::string* error) {
    Layout layout;
    const bool read =
        ReadLines(path, error, [&](const std::string& kind, std::istringstream& words) {
            bool ok = true;
            if (kind == "anchor") {
                int t = 0;
                ok = static_cast<bool>(words >> t);
                const auto p = ReadPair(words);
                ok = ok && p;
                if (ok) layout.anchors.emplace_back(t, *p);
            } else if (kind == "control") {
                const auto g = ReadPair(words), b = ReadPair(words);
                ok = g && b;
                if (ok) layout.controls.emplace_back(*g, *b);
            } else if (kind == "wrap") {
                ok = static_cast<bool>(words >> layout.wrapCountry >> layout.wrapBelow);
            } else if (kind == "part") {
                Part part;
                ok = static_cast<bool>(words >> part.territory >> part.country);
                std::string word;
                // A next word starting with 'w' must be exactly "within" and must be followed by
                // at least one outline name. Otherwise the rest of the line is read as clip pairs
                // until a pair is incomplete. With no pairs, `clip` stays empty and the part is
                // the whole country.
                if (ok && words >> std::ws && words.peek() == 'w' && words >> word) {
                    ok = word == "within";
                    while (words >> word) part.within.push_back(word);
                    ok = ok && !part.within.empty();
                } else {
                    while (const auto p = ReadPair(words)) part.clip.push_back(*p);
                }
                if (ok) layout.parts.push_back(part);
            } else if (kind == "enlarge") {
                Enlargement e;
                ok = static_cast<bool>(words >> e.country >> e.factor);
                const auto c = ReadPair(words);
                ok = ok && c;
                if (ok) e.centre = *c, layout.enlargements.push_back(e);
            } else if (kind == "shift") {
                Shift s;
                ok = static_cast<bool>(words >> s.country);
                const auto by = ReadPair(words);
                ok = ok && by;
                if (ok) s.by = *by, layout.shifts.push_back(s);
            } else if (kind == "land" || kind == "sea") {
                Stroke s;
                // A `sea` line reads no territory, so `territory` stays 0, which means sea.
                if (kind == "land") ok = static_cast<bool>(words >> s.territory);
                const auto a = ReadPair(words), b = ReadPair(words);
                ok = ok && a && b && static_cast<bool>(words >> s.width);
                if (ok) s.from = *a, s.to = *b, layout.strokes.push_back(s);
            } else if (kind == "lane" || kind == "lanewrap") {
                Lane lane;
                lane.wraps = kind == "lanewrap";
                ok = static_cast<bool>(words >> lane.a >> lane.b);
                const auto a = ReadPair(words), b = ReadPair(words);
                ok = ok && a && b;
                if (ok) lane.from = *a, lane.to = *b, layout.lanes.push_back(lane);
            } else if (kind == "apart") {
                Layout::Apart apart;
                // The two territories must be positive and different. The box is optional. When it
                // is given, its first corner must lie strictly left of and above the second.
                // Without it the ±1e9 defaults cover everything.
                ok = static_cast<bool>(words >> apart.a >> apart.b) && apart.a > 0 && apart.b > 0 &&
                     apart.a != apart.b;
                if (const auto from = ReadPair(words)) {
                    const auto to = ReadPair(words);
                    ok = ok && to && from->x < to->x && from->y < to->y;
                    if (ok)
                        apart.left = from->x, apart.top = from->y, apart.right = to->x,
                        apart.bottom = to->y;
                }
                if (ok) layout.apart.push_back(apart);
            } else if (kind == "disks") {
                std::string what;
                ok = static_cast<bool>(words >> what) && (what == "on" || what == "off");
                if (ok) layout.seedDisks = what == "on";
            } else if (kind == "close") {
                ok = static_cast<bool>(words >> layout.closeSea);
            } else if (kind == "style") {
                ok = static_cast<bool>(words >> layout.border >> layout.lane >> layout.labelMargin);
            } else if (kind == "coast") {
                // When a coast line is present its value must be positive, since 0 is kept to mean
                // "not stated".
                ok = static_cast<bool>(words >> layout.coast) && layout.coast > 0;
            } else {
                ok = false;
            }
            return ok;
        });
    if (!read) return std::nullopt;
    return layout;
}

// This is Sutherland–Hodgman clipping. The signed area (twice the shoelace sum) gives the convex
// polygon's winding, and `sign` turns `side` positive on the inside whichever way it winds. Each
// convex edge in turn keeps the points on or inside it. Where a ring edge crosses, the crossing is
// added at t = sp/(sp − sq): sp = 2 and sq = −1 give t = 2/3 of the way from p to q.
Ring ClipToConvex(const Ring& ring, const Ring& convex) {
    double area = 0;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2& a = convex[i];
        const Vec2& b = convex[(i + 1) % convex.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const double sign = area >= 0 ? 1 : -1;
    Ring out = ring;
    // Clipping stops early once nothing of the ring is left.
    for (std::size_t i = 0; i < convex.size() && !out.empty(); ++i) {
        const Vec2 a = convex[i];
        const Vec2 b = convex[(i + 1) % convex.size()];
        auto side = [&](Vec2 p) {
            return sign * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x));
        };
        Ring in = std::move(out);
        out.clear();
        for (std::size_t k = 0; k < in.size(); ++k) {
            const Vec2 p = in[k];
            const Vec2 q = in[(k + 1) % in.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                out.push_back(Vec2{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
    }
    return out;
}

// This sets up the (n+3)×(n+3) system [K P; Pᵀ 0]. K holds the kernel between every two control
// points, and P holds the affine columns 1, x, y. The right-hand side is the targets followed by
// three zeros, which force the kernel weights to carry no affine part. At least three points are
// needed. Duplicate or collinear points make the system singular, and Fit returns false.
bool Warp::Fit(const std::vector<Vec2>& from, const std::vector<Vec2>& to) {
    const std::size_t n = from.size();
    if (n < 3 || to.size() != n) return false;
    const std::size_t size = n + 3;
    std::vector<std::vector<double>> m(size, std::vector<double>(size, 0));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            const double dx = from[i].x - from[j].x, dy = from[i].y - from[j].y;
            m[i][j] = Kernel(dx * dx + dy * dy);
        }
        const double affine[3] = {1, from[i].x, from[i].y};
        for (std::size_t k = 0; k < 3; ++k) m[i][n + k] = m[n + k][i] = affine[k];
    }
    // wx_ and wy_ start as the right-hand sides, one per axis, and the solve turns them into the
    // weights.
    wx_.assign(size, 0);
    wy_.assign(size, 0);
    for (std::size_t i = 0; i < n; ++i) wx_[i] = to[i].x, wy_[i] = to[i].y;
    from_ = from;
    return Solve(m, wx_) && Solve(m, wy_);
}

// Map needs Fit to have run, since it reads the affine terms at n, n+1 and n+2. The result is the
// affine part plus each control point's weighted kernel. At a control point this gives back its
// target, up to rounding.
Vec2 Warp::Map(Vec2 p) const {
    const std::size_t n = from_.size();
    Vec2 out{wx_[n] + wx_[n + 1] * p.x + wx_[n + 2] * p.y,
             wy_[n] + wy_[n + 1] * p.x + wy_[n + 2] * p.y};
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = p.x - from_[i].x, dy = p.y - from_[i].y;
        const double k = Kernel(dx * dx + dy * dy);
        out.x += wx_[i] * k;
        out.y += wy_[i] * k;
    }
    return out;
}

}  // namespace places
