// The making of one imagined map, from its inputs to checked pictures and tables.
#include "tools/mapgen/imagined_map.h"

#include <algorithm>

#include "core/model/game_state.h"
#include "maps/map_catalogue.h"
#include "tools/mapgen/bend.h"
#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/labels.h"
#include "tools/mapgen/organic_drawing.h"
#include "tools/mapgen/routes.h"
#include "tools/mapgen/strip_knots.h"
#include "tools/mapgen/trace_check.h"
#include "tools/picture_rules/validate_picture.h"

namespace mapgen {
namespace {

// A catalogue lookup by the inputs' name. A null result makes MakeImaginedMap fail with an error.
const BuiltinMap* FindMap(const std::string& name) {
    for (const BuiltinMap& map : BuiltinMaps())
        if (map.name == name) return &map;
    return nullptr;
}

// Text maps are the catalogue entries without continent runs; their continents come from the
// inputs instead.
bool IsTextMap(const BuiltinMap& map) {
    return map.continentRuns.empty();
}

// Element 0 of members and borders is a 0 placeholder, so continent c sits at index c. For
// example, continents of 5 and 7 give members {0, 5, 7}. Counts and the neighbour cap come from
// the inputs for text maps and from the catalogue runs otherwise.
Targets TargetsOf(const BuiltinMap& map, const MapInputs& inputs) {
    Targets t;
    t.members.push_back(0);
    t.borders.push_back(0);
    if (IsTextMap(map)) {
        for (const ContinentInputs& c : inputs.continents)
            t.members.push_back(c.members), t.borders.push_back(c.borders);
        t.maxNeighbours = inputs.maxNeighbours;
    } else {
        for (const ContinentRun& run : map.continentRuns)
            t.members.push_back(run.members), t.borders.push_back(run.borderLength);
        t.maxNeighbours = map.maxNeighbours;
    }
    return t;
}

// Builds one row per continent listing, in territory order, each territory with a neighbour in
// another continent. Once a row holds kMaxContinentBorder entries, further ones are dropped, and
// unused slots stay 0. continentOf must hold values from 1 to continents.
std::vector<BorderRow> BorderRows(const Layout& layout, int continents) {
    std::vector<BorderRow> rows(static_cast<std::size_t>(continents), BorderRow{});
    std::vector<int> used(rows.size(), 0);
    for (int t = 1; t <= layout.territories; ++t) {
        const int c = layout.continentOf[static_cast<std::size_t>(t)];
        const auto& list = layout.neighbours[static_cast<std::size_t>(t)];
        const bool border = std::any_of(list.begin(), list.end(), [&](int n) {
            return layout.continentOf[static_cast<std::size_t>(n)] != c;
        });
        int& k = used[static_cast<std::size_t>(c - 1)];
        if (border && k < kMaxContinentBorder)
            rows[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(k++)] = t;
    }
    return rows;
}

// Continent lines number territories consecutively. A first continent of 3 members with bonus 2
// gives "2 <name> 1 2 3", and the next continent starts at 4. Territory lines read "t xxx x y"
// followed by the nonzero neighbour slots.
void MakeText(ImaginedMap& m, const MapInputs& inputs) {
    int next = 1;
    for (const ContinentInputs& c : inputs.continents) {
        std::string line = std::to_string(c.bonus) + " " + c.name;
        for (int k = 0; k < c.members; ++k) line += " " + std::to_string(next++);
        m.continentLines.push_back(line);
    }
    for (int t = 1; t <= static_cast<int>(m.territories.size()); ++t) {
        const TerritoryContent& tc = m.territories[static_cast<std::size_t>(t - 1)];
        std::string line =
            std::to_string(t) + " xxx " + std::to_string(tc.x) + " " + std::to_string(tc.y);
        for (std::int32_t n : tc.neighbours)
            if (n != 0) line += " " + std::to_string(n);
        m.territoryLines.push_back(line);
    }
}

}  // namespace

std::string ImaginedMap::Key() const {
    return TableKey(*map);
}

// Steps run in order: lookup, targets, layout, optional bending, pictures, labels, territory rows,
// redraw, borders, routes, text. Any failure writes *error, which must not be null, and returns
// nullopt.
std::optional<ImaginedMap> MakeImaginedMap(const MapInputs& inputs, std::string* error) {
    ImaginedMap m;
    m.map = FindMap(inputs.name);
    if (m.map == nullptr) {
        *error = "no built-in map is called " + inputs.name;
        return std::nullopt;
    }
    const Targets targets = TargetsOf(*m.map, inputs);
    auto layout = BuildLayout(inputs, targets, error);
    if (!layout) return std::nullopt;
    m.layout = std::move(*layout);
    // The labels and the organic drawing follow the strips bent onto the board when the inputs
    // ask; the bent strips are read from the strips' medium drawing.
    std::vector<int> strips;
    std::optional<BentStrips> bent;
    if (inputs.organic.Bent()) {
        if (!CheckMoves(m.layout, error)) {
            *error = inputs.name + ": " + *error;
            return std::nullopt;
        }
        // Bending reads the medium (size 2) owner grid of the straight strips, and CheckMoves must
        // pass before it.
        strips = Owners(m.layout, 2);
        bent.emplace(m.layout, strips);
    }
    // The territory under each pixel of the (bent) strips' medium drawing.
    std::vector<int> mediumStrips;
    // Each size draws from the bent strips if there are any, else from the layout. The size-2 grid
    // is kept because the organic drawing starts from it.
    for (int s = 1; s <= 3; ++s) {
        std::vector<int> owner = bent ? bent->Owners(s) : Owners(m.layout, s);
        m.drawings[static_cast<std::size_t>(s - 1)] = DrawOwnerGrid(owner, s, m.layout.territories);
        if (s == 2) mediumStrips = std::move(owner);
    }
    // Labels on bent strips only seed the organic drawing, which chooses them again: there a
    // label without room is no fault yet.
    std::vector<int> cramped;
    // When the strips are bent, territories with no room for a label are listed in cramped instead
    // of failing the map.
    const auto labels = PlaceLabels(m.drawings, *m.map, m.layout.territories, error,
                                    inputs.organic.Bent() ? &cramped : nullptr);
    if (!labels) {
        *error = inputs.name + ": " + *error;
        return std::nullopt;
    }
    const bool text = IsTextMap(*m.map);
    for (int t = 1; t <= m.layout.territories; ++t) {
        // The code is "xxx" for text maps and a single space otherwise. The neighbour array starts
        // zeroed, so unused slots stay 0.
        TerritoryContent tc{text ? "xxx" : " ",
                            (*labels)[static_cast<std::size_t>(t)].x,
                            (*labels)[static_cast<std::size_t>(t)].y,
                            {}};
        const auto& list = m.layout.neighbours[static_cast<std::size_t>(t)];
        // The neighbour list is copied into a fixed array of kMaxNeighbours slots, so a longer
        // list is refused before the copy.
        if (list.size() > static_cast<std::size_t>(kMaxNeighbours)) {
            *error = inputs.name + ": territory " + std::to_string(t) + " has too many neighbours";
            return std::nullopt;
        }
        std::copy(list.begin(), list.end(), tc.neighbours.begin());
        m.territories.push_back(tc);
    }
    // Content() is read here, before the relabelling, so DrawOrganic sees the label points placed
    // on the strips. The organic labels are indexed from 1, and only x and y are replaced.
    if (inputs.organic.on) {
        // The tables come from the strips; the pictures are drawn again around them.
        OrganicDrawing organic = DrawOrganic(m.layout, mediumStrips, *m.map, m.Content());
        m.drawings = std::move(organic.drawings);
        m.cramped = std::move(organic.cramped);
        for (std::size_t t = 1; t < organic.labels.size(); ++t) {
            m.territories[t - 1].x = organic.labels[t].x;
            m.territories[t - 1].y = organic.labels[t].y;
        }
    } else {
        // Once the labels stand, the grey that no white owns is untied; the labels' room only
        // grows by it.
        const CodeMapContent content = m.Content();
        const LabelArt art(content);
        // Every drawing is redrawn from a fresh owner grid with knots untied under rules built
        // from the placed labels. Lanes are then painted over the result.
        for (Drawing& d : m.drawings) {
            std::vector<int> owner = Owners(m.layout, d.size);
            const maps::PictureRules rules =
                maps::RulesFor(art.Art(), content, d.size, PaintShift(*m.map, d.size), kLaneGrey);
            UntieStripKnots(owner, m.layout, rules);
            d = DrawOwnerGrid(owner, d.size, m.layout.territories);
            DrawLanes(d, m.layout);
        }
    }
    // The continent count is members.size() - 1 because of the placeholder at element 0.
    m.borders = BorderRows(m.layout, static_cast<int>(targets.members.size()) - 1);
    // Text maps get no attack chains.
    const int routeCount = text ? 0 : m.map->routes;
    // The generator is seeded only from the input seed, so the same inputs give the same chains.
    Rng rng(inputs.seed ^ 0x5EEDu);
    const auto routes = MakeRoutes(m.layout.neighbours, routeCount, m.map->longestRoute, rng);
    if (!routes) {
        *error = inputs.name + ": no attack chain of the longest length";
        return std::nullopt;
    }
    for (const auto& chain : *routes) {
        // Slots past the end of the chain stay 0.
        RouteChain row{};
        std::copy(chain.begin(), chain.end(), row.begin());
        m.routes.push_back(row);
    }
    // Text lines come last, once the territory rows hold their final points.
    if (text) MakeText(m, inputs);
    return m;
}

// Collects every fault instead of stopping at the first: cramped territories first, then the
// checks for each size.
std::vector<std::string> CheckPictures(const ImaginedMap& m) {
    std::vector<std::string> errors;
    for (const int t : m.cramped)
        errors.push_back(m.Key() + ": territory " + std::to_string(t) +
                         " has no room for its label");
    const CodeMapContent content = m.Content();
    const LabelArt art(content);
    for (const Drawing& d : m.drawings) {
        const std::string size = m.Key() + " size " + std::to_string(d.size) + ": ";
        const maps::PictureRules rules =
            maps::RulesFor(art.Art(), content, d.size, PaintShift(*m.map, d.size), kLaneGrey);
        for (const std::string& e : maps::ValidatePicture(d.picture, rules))
            errors.push_back(size + e);
        // No grey stands as land that no territory owns; the organic drawings keep their grey to
        // lines, as Great Britain's do, with no blob at all.
        const int reach = m.layout.inputs.organic.on ? 0 : maps::GreyReach(d.size);
        for (const std::string& e : maps::GreyLand(d.picture, rules, reach))
            errors.push_back(size + e);
        const raster::Rect panel = PanelArea(*m.map, d.size);
        // Setting y to panel.bottom and breaking ends both loops, so each size reports at most one
        // panel fault.
        for (int y = panel.top; y < panel.bottom; ++y)
            for (int x = panel.left; x < panel.right; ++x)
                if (d.picture.Inside(x, y) && d.picture.Pixel(x, y) != 0) {
                    errors.push_back(size + "land in the players panel's corner");
                    y = panel.bottom;
                    break;
                }
        // Traced maps are checked against the board's tracer; the others check their outlines
        // against the main pieces.
        if (m.map->tracedByBoard) {
            for (const std::string& e : TraceShortfalls(d.picture, content, d.size))
                errors.push_back(size + e);
        } else {
            for (const std::string& e :
                 maps::ValidateOutlines(d.picture, Outlines(d, m.layout.territories), rules))
                errors.push_back(size + e);
        }
    }
    return errors;
}

}  // namespace mapgen
