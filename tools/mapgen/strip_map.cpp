// Transforms between strip space and the board, and the reading of a map's inputs.
#include "tools/mapgen/strip_map.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "tools/mapgen/board_rules.h"

namespace mapgen {
namespace {

// Reads a map's inputs file into a MapInputs and maps points between each group's strip space (u
// along a row, v across it) and the board. LoadMapInputs cuts each line at '#' and hands its first
// word to ReadLine, which fills in or appends to the one MapInputs it is given. Rows, weights and
// lanes are checked only against what has been read so far, so a row must follow its group,
// weights must follow their row, and a lane must follow both of its rows. Once the whole file is
// read, LoadMapInputs checks that it has a name and rows and that the organic, move, bend and
// settle lines agree with each other. ToBoard and ToStrip undo each other for each transform kind,
// and LaneAnchor uses ToBoard to place the ends of the sea lanes.
constexpr double kTau = 2 * std::numbers::pi;
// The farthest a territory's seeds may settle (medium units): the drawing looks that much
// farther for the seeds of every point.
constexpr double kMostSettle = 100;

// p holds the amplitude, the wavelength along u, the wavelength across v and the phase; for
// example p = {5, 100, 200, 0} at u = 25, v = 0 gives 5·sin(π/2) = 5.
double WaveOffset(const std::vector<double>& p, double u, double v) {
    return p[0] * std::sin(kTau * u / p[1] + kTau * v / p[2] + p[3]);
}

// Reads a kind word and then the number of parameters that kind takes (2, 4 or 6); an unknown kind
// or too few numbers gives nullopt.
std::optional<Transform> ReadTransform(std::istringstream& in) {
    std::string kind;
    in >> kind;
    Transform t;
    std::size_t count = 0;
    if (kind == "shift") t.kind = Transform::Kind::kShift, count = 2;
    if (kind == "wave") t.kind = Transform::Kind::kWave, count = 4;
    if (kind == "polar") t.kind = Transform::Kind::kPolar, count = 6;
    // Only a kind word that matches none of the three leaves count at 0.
    if (count == 0) return std::nullopt;
    t.p.resize(count);
    for (double& value : t.p) in >> value;
    // A missing or non-numeric parameter sets the stream's fail bit, which rejects the line.
    if (!in) return std::nullopt;
    // A wave must stay invertible: its slope across v below one.
    if (t.kind == Transform::Kind::kWave && kTau * std::abs(t.p[0]) / t.p[2] >= 0.9)
        return std::nullopt;
    return t;
}

// Applies one line, whose key is already read, to inputs. It answers false for an unknown key, a
// failed check, or any read that leaves the stream failed. A repeated scalar key overwrites the
// earlier value, while groups, rows, lanes, bends, moves and continents append.
bool ReadLine(const std::string& key, std::istringstream& in, MapInputs& inputs) {
    if (key == "map") {
        // Skipping leading space and reading to the end of the line lets the name contain spaces.
        std::getline(in >> std::ws, inputs.name);
    } else if (key == "seed") {
        in >> inputs.seed;
    } else if (key == "gap") {
        in >> inputs.gap;
    } else if (key == "contact") {
        in >> inputs.minContact >> inputs.maxContact >> inputs.ramp;
    } else if (key == "jitter") {
        in >> inputs.jitter;
    } else if (key == "dense") {
        in >> inputs.dense;
    } else if (key == "maxn") {
        in >> inputs.maxNeighbours;
    } else if (key == "routes") {
        in >> inputs.routes >> inputs.longestRoute;
    } else if (key == "group") {
        const auto t = ReadTransform(in);
        if (!t) return false;
        inputs.groups.push_back(*t);
    } else if (key == "row") {
        Row row;
        in >> row.group >> row.continent >> row.segments >> row.u0 >> row.u1 >> row.v0 >> row.v1;
        // A trailing word is optional and only "round" sets the flag; when it is absent, the
        // failed read is cleared so the final check does not reject the row.
        std::string extra;
        if (in >> extra)
            row.round = extra == "round";
        else
            in.clear();
        // Groups are named by their index from 0 in file order, so the group must already have
        // been read.
        if (row.group < 0 || row.group >= static_cast<int>(inputs.groups.size()) ||
            row.segments < 1 || row.u1 <= row.u0 || row.v1 <= row.v0)
            return false;
        inputs.rows.push_back(row);
    } else if (key == "weights") {
        // Weights belong to the last row read.
        if (inputs.rows.empty()) return false;
        Row& row = inputs.rows.back();
        double w = 0;
        while (in >> w) row.weights.push_back(w);
        // The loop above ends on a failed read, which is cleared here; a row of 3 segments then
        // needs exactly 3 weights.
        in.clear();
        if (static_cast<int>(row.weights.size()) != row.segments) return false;
    } else if (key == "lane") {
        SeaLane lane;
        in >> lane.rowA >> lane.uA >> lane.sideA >> lane.rowB >> lane.uB >> lane.sideB;
        std::string extra;
        if (in >> extra)
            lane.fixed = extra == "fixed";
        else
            in.clear();
        const int rows = static_cast<int>(inputs.rows.size());
        // Lane rows are counted from 1 in the file and stored from 0, so rowA 1 becomes index 0.
        if (lane.rowA < 1 || lane.rowA > rows || lane.rowB < 1 || lane.rowB > rows) return false;
        --lane.rowA, --lane.rowB;
        inputs.lanes.push_back(lane);
    } else if (key == "organic") {
        OrganicInputs& o = inputs.organic;
        in >> o.seed >> o.reach >> o.creek >> o.warp >> o.shore;
        // All five values are required before the optional spread.
        if (in.fail()) return false;
        // The spread in sizes may follow; nothing else may.
        if (std::string extra; in >> extra) {
            std::istringstream value(extra);
            // The extra word must be one whole number: "0.3" passes and "0.3x" fails.
            if (!(value >> o.vary) || !value.eof()) return false;
        } else {
            in.clear();
        }
        // A value out of range rejects the line instead of quietly leaving the organic drawing
        // off.
        o.on = o.reach > 0 && o.creek > 0 && o.warp >= 0 && o.shore >= 0 && o.vary >= 0;
        if (!o.on) return false;
    } else if (key == "sway") {
        OrganicInputs& o = inputs.organic;
        in >> o.sway >> o.swayScale;
        if (o.sway < 0 || o.swayScale < 20) return false;
    } else if (key == "settle") {
        OrganicInputs& o = inputs.organic;
        in >> o.settleTogether >> o.settleApart >> o.settleMost;
        // settleApart must be at least settleTogether, and settleMost must lie in (0,
        // kMostSettle].
        if (o.settleTogether <= 0 || o.settleApart < o.settleTogether || o.settleMost <= 0 ||
            o.settleMost > kMostSettle)
            return false;
    } else if (key == "bend") {
        BendInputs b;
        in >> b.x >> b.y >> b.radius >> b.turn >> b.swell >> b.dx >> b.dy;
        if (b.radius < 0) return false;
        inputs.organic.bends.push_back(b);
    } else if (key == "bends") {
        // A field of bends over the whole board: one at a jittered place in every square of
        // `spacing`, each turning and swelling by up to the given amounts either way.
        std::uint32_t seed = 0;
        double spacing = 0, turn = 0, swell = 0;
        in >> seed >> spacing >> turn >> swell;
        // Bend places are in medium units, so the field covers the size-2 board.
        const PictureSize medium = BoardSize(2);
        // Refusing a spacing below 20 also keeps the loops' step positive.
        if (!in || spacing < 20) return false;
        // The field has its own generator seeded from the line, so the same line always gives the
        // same bends.
        Rng rng(seed);
        for (double y = 0; y < medium.height; y += spacing)
            for (double x = 0; x < medium.width; x += spacing) {
                BendInputs b;
                // Each bend lies at a uniform spot in its square; with spacing 100, the square at
                // (200, 0) and Unit values 0.5 and 0.25, the bend lands at (250, 25) with a radius
                // of 60.
                b.x = x + rng.Unit() * spacing, b.y = y + rng.Unit() * spacing;
                b.radius = spacing * 0.6;
                // The turn and swell are uniform in [-turn, turn) and [-swell, swell).
                b.turn = (rng.Unit() * 2 - 1) * turn, b.swell = (rng.Unit() * 2 - 1) * swell;
                inputs.organic.bends.push_back(b);
            }
    } else if (key == "move") {
        MoveInputs m;
        std::string list;
        in >> list >> m.anchor >> m.axis >> m.turn >> m.scale >> m.bow >> m.taper >> m.dx >> m.dy;
        // The first word is a comma-separated list of continent numbers, such as "2,5".
        std::istringstream items(list);
        for (std::string item; std::getline(items, item, ',');) {
            std::istringstream number(item);
            int c = 0;
            // Each item must be a whole number of at least 1, so "2a", "0" or an empty item
            // between two commas rejects the line.
            if (!(number >> c) || !number.eof() || c < 1) return false;
            m.continents.push_back(c);
        }
        if (m.continents.empty() || m.anchor < 0 || m.scale <= 0) return false;
        inputs.organic.moves.push_back(m);
    } else if (key == "continent") {
        ContinentInputs c;
        in >> c.members >> c.bonus >> c.borders >> c.name;
        inputs.continents.push_back(c);
    } else {
        return false;
    }
    // Catches a failed read in any branch that did not check its stream itself.
    return !in.fail();
}

}  // namespace

// For polar, u runs around the centre, one full turn per p[5], and v adds to the inner radius
// p[4], with x and y scaled apart; p = {400, 300, 1, 1, 100, 1000} with u = 250 and v = 20 gives
// angle π/2 and the point (400, 420).
Vec Transform::ToBoard(double u, double v) const {
    switch (kind) {
        case Kind::kShift:
            return {u + p[0], v + p[1]};
        case Kind::kWave:
            return {u, v + WaveOffset(p, u, v)};
        case Kind::kPolar: {
            const double angle = kTau * u / p[5];
            return {p[0] + p[2] * (p[4] + v) * std::cos(angle),
                    p[1] + p[3] * (p[4] + v) * std::sin(angle)};
        }
    }
    return {u, v};
}

// Inverts ToBoard for each kind, writing through u and v.
bool Transform::ToStrip(double x, double y, double* u, double* v) const {
    switch (kind) {
        case Kind::kShift:
            *u = x - p[0];
            *v = y - p[1];
            return true;
        case Kind::kWave: {
            // y = v + offset(x, v) is solved by iteration: the offset's slope in v is below 1.
            double guess = y;
            // Fixed-point iteration on v = y − offset(x, v): because ReadTransform keeps the
            // largest slope below 0.9, each step shrinks the error by that factor, and 30 steps
            // leave under 5% of the first error.
            for (int i = 0; i < 30; ++i) guess = y - WaveOffset(p, x, guess);
            *u = x;
            *v = guess;
            return true;
        }
        case Kind::kPolar: {
            // Undoes the axis scales; atan2 is then moved into [0, 2π) so that u lands in [0,
            // p[5]), and points inside the inner radius get a negative v.
            const double dx = (x - p[0]) / p[2];
            const double dy = (y - p[1]) / p[3];
            double angle = std::atan2(dy, dx);
            if (angle < 0) angle += kTau;
            *u = angle / kTau * p[5];
            *v = std::hypot(dx, dy) - p[4];
            return true;
        }
    }
    return false;
}

double Transform::Period() const {
    // Only polar strips wrap around.
    return kind == Kind::kPolar ? p[5] : 0;
}

int Row::SegmentAt(double u) const {
    // Counts the cuts at or below u: with cuts {10, 20}, u = 15 gives segment 1, and u = 20 gives
    // segment 2, the segment that starts on that cut.
    return static_cast<int>(std::upper_bound(cuts.begin(), cuts.end(), u) - cuts.begin());
}

// error must point somewhere and is written only on failure.
std::optional<MapInputs> LoadMapInputs(const std::string& path, std::string* error) {
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    MapInputs inputs;
    std::string line;
    // number counts every line of the file, blank and comment lines included, so an error names
    // the line as it stands in the file.
    for (int number = 1; std::getline(file, line); ++number) {
        const std::size_t hash = line.find('#');
        // A '#' anywhere, even inside a map name, starts a comment that runs to the end of the
        // line.
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        if (!ReadLine(key, in, inputs)) {
            *error = path + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
    }
    if (inputs.name.empty() || inputs.rows.empty()) {
        *error = path + ": no map name or no rows";
        return std::nullopt;
    }
    // These checks wait for the whole file because the organic, move, bend and settle lines may
    // come in any order.
    if (inputs.organic.Bent() && !inputs.organic.on) {
        *error = path + ": moves or bends without an organic line";
        return std::nullopt;
    }
    if (inputs.organic.Settles() && !inputs.organic.Bent()) {
        *error = path + ": settling without moves or bends";
        return std::nullopt;
    }
    return inputs;
}

// Side 't' or 'b' keeps u and moves v to just inside the top or bottom edge, and side 's' or 'e'
// keeps v at the middle and moves u to just inside the start or end; any other letter keeps the
// point (u, middle). For example, a row with v0 = 100 and v1 = 140 on side 'b' gives v = 134.
Vec LaneAnchor(const MapInputs& inputs, const SeaLane& lane, bool first) {
    const Row& row = inputs.rows[static_cast<std::size_t>(first ? lane.rowA : lane.rowB)];
    const double u = first ? lane.uA : lane.uB;
    const char side = first ? lane.sideA : lane.sideB;
    const double mid = (row.v0 + row.v1) / 2;
    double su = u, sv = mid;
    // A little inside the land, so that the lane surely meets the coast.
    constexpr double kInset = 6;
    if (side == 't') sv = row.v0 + kInset;
    if (side == 'b') sv = row.v1 - kInset;
    if (side == 's') su = row.u0 + kInset;
    if (side == 'e') su = row.u1 - kInset;
    return inputs.groups[static_cast<std::size_t>(row.group)].ToBoard(su, sv);
}

// Answers bits 16 to 47 of the mixed 64-bit state.
std::uint32_t Rng::Next() {
    // SplitMix64: one multiply-xorshift step per number, the same on every platform.
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

}  // namespace mapgen
