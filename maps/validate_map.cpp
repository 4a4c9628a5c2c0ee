// The map checker: reports every rule of a code-built map that the tables break.
// It reads the tables as the game does: at most 11 neighbours, 12 border entries, 16 route entries.
#include "maps/validate_map.h"

#include <algorithm>
#include <set>

#include "core/model/game_state.h"
#include "core/model/route_table.h"
#include "maps/map_catalogue.h"

namespace {

// Gathers the checker's messages and drops those the map's row excuses. It holds a reference to
// that row, so it must not outlive it.
class Report {
  public:
    explicit Report(const BuiltinMap& map) : map_(map) {}

    // An exception whose where is 0 excuses its rule everywhere; any other where excuses only
    // messages passed with that same where. With an exception {rule, 3}, continent 3's message is
    // dropped and continent 4's is kept, and so is a map-wide message passed with 0.
    void Add(MapRule rule, std::int32_t where, const std::string& text) {
        // A rule the map breaks by design, as its row records.
        for (const RuleException& e : map_.ruleExceptions)
            if (e.rule == rule && (e.where == 0 || e.where == where)) return;
        lines_.push_back(text);
    }
    // Moves the messages out, so call it once, at the end.
    std::vector<std::string> Take() { return std::move(lines_); }

  private:
    const BuiltinMap& map_;
    std::vector<std::string> lines_;
};

std::string Num(std::int32_t n) {
    return std::to_string(n);
}

int Territories() {
    // Clamping keeps every loop over territories and continents inside the tables, even when the
    // loaded count is negative or larger than the tables.
    return std::clamp(g_territoryCount, 0, kMaxTerritories);
}
int Continents() {
    return std::clamp(g_continentCount, 0, kMaxContinents);
}

std::vector<std::int32_t> NeighboursOf(int t) {
    // Reads slots 1 to kMaxNeighbours and stops at the first 0, so entries after a zero are never
    // seen: a row of 4, 7, 0, 9 gives {4, 7}. BordersOf and RouteOf read their rows the same way.
    std::vector<std::int32_t> list;
    for (int k = 1; k <= kMaxNeighbours && g_neighbours[t][k] != 0; ++k)
        list.push_back(g_neighbours[t][k]);
    return list;
}

std::vector<std::int32_t> BordersOf(int c) {
    std::vector<std::int32_t> list;
    for (int k = 1; k <= kMaxContinentBorder && g_continentBorders[c][k] != 0; ++k)
        list.push_back(g_continentBorders[c][k]);
    return list;
}

std::vector<std::int32_t> RouteOf(int r) {
    std::vector<std::int32_t> list;
    for (int k = 1; k <= kRouteLength && g_routeTable[r][k] != 0; ++k)
        list.push_back(g_routeTable[r][k]);
    return list;
}

bool Lists(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool HasDuplicates(std::vector<std::int32_t> list) {
    // The list is taken by value, so sorting leaves the caller's order alone; once it is sorted,
    // any repeated value sits next to its twin.
    std::sort(list.begin(), list.end());
    return std::adjacent_find(list.begin(), list.end()) != list.end();
}

// The continent of every territory 1..200, 0 for none.
std::vector<int> ContinentMap() {
    std::vector<int> of(kMaxTerritories + 1, 0);
    // Walks the continents from the last down, so a territory listed by two continents ends up
    // with the lower number. Member counts are clamped to 0..20, and members that are not
    // territory slots are skipped.
    for (int c = Continents(); c >= 1; --c) {
        const int members = std::clamp(g_continents[c][kContinentMemberCount], 0, 20);
        for (int k = 1; k <= members; ++k) {
            const std::int32_t m = g_continents[c][k];
            if (IsTerritorySlot(m)) of[static_cast<std::size_t>(m)] = c;
        }
    }
    return of;
}

void CheckCounts(const BuiltinMap& map, Report& report) {
    auto expect = [&](const char* what, std::int32_t have, std::int32_t want) {
        if (have != want)
            report.Add(MapRule::kCounts, 0,
                       std::string(what) + " is " + Num(have) + ", expected " + Num(want));
    };
    expect("territory count", g_territoryCount, map.territories);
    expect("continent count", g_continentCount, map.continents);
    expect("route count", g_routeCount, map.routes);
    if (!map.continentRuns.empty()) {
        expect("largest continent", g_maxContinentSize, MaxContinentSize(map));
        expect("most border territories", g_maxContinentBorder, MaxContinentBorder(map));
        expect("border territories in all", g_borderTerritoryTotal, BorderTerritoryTotal(map));
    }
    // Slots past the counts must be empty: a neighbour row or continent record left there is
    // reported, although the other checks stop at the counts.
    for (int t = Territories() + 1; t <= kMaxTerritories; ++t)
        if (!NeighboursOf(t).empty())
            report.Add(MapRule::kCounts, 0,
                       "territory " + Num(t) + " beyond the map has neighbours");
    for (int c = Continents() + 1; c <= kMaxContinents; ++c)
        if (g_continents[c][kContinentMemberCount] != 0 || !BordersOf(c).empty())
            report.Add(MapRule::kCounts, 0, "continent " + Num(c) + " beyond the map is not empty");
}

void CheckRuns(const BuiltinMap& map, Report& report) {
    // Each run expects the next run.members territories after the previous run: runs {6, bonus 4}
    // then {9, ...} expect continent 1 to be 1..6 with bonus 4 and bonus-times-10 40, and
    // continent 2 to be 7..15, with every slot after the members 0. The loop stops when the runs
    // outnumber the continents.
    std::int32_t next = 1;
    int c = 1;
    for (const ContinentRun& run : map.continentRuns) {
        if (c > Continents()) break;
        const ContinentRecord& record = g_continents[c];
        bool ok = record[kContinentMemberCount] == run.members &&
                  record[kContinentBonus] == run.bonus &&
                  record[kContinentBonusTimes10] == run.bonus * 10;
        for (int k = 1; k <= kMaxContinentMembers; ++k)
            ok = ok && record[k] == (k <= run.members ? next + k - 1 : 0);
        if (!ok)
            report.Add(MapRule::kContinentRuns, c,
                       "continent " + Num(c) + " is not territories " + Num(next) + ".." +
                           Num(next + run.members - 1) + " with bonus " + Num(run.bonus));
        // Advances even after a mismatch, so later continents are judged against the row rather
        // than against the faulty table.
        next += run.members;
        ++c;
    }
}

// Members of continent c that name, or are named by, a territory of another continent.
std::set<std::int32_t> OutsideLinked(int c, const std::vector<int>& continentOf) {
    std::set<std::int32_t> linked;
    // Looks from both ends, so a member named by an outside territory counts even when it does not
    // name that territory back. Entries outside 1..kMaxTerritories are skipped rather than used as
    // indexes.
    for (int t = 1; t <= Territories(); ++t)
        for (std::int32_t n : NeighboursOf(t)) {
            if (n < 1 || n > kMaxTerritories) continue;
            const int tc = continentOf[static_cast<std::size_t>(t)];
            const int nc = continentOf[static_cast<std::size_t>(n)];
            if (tc == c && nc != c) linked.insert(t);
            if (nc == c && tc != c) linked.insert(n);
        }
    return linked;
}

void CheckBorders(const BuiltinMap& map, Report& report) {
    const std::vector<int> continentOf = ContinentMap();
    for (int c = 1; c <= Continents(); ++c) {
        const std::vector<std::int32_t> borders = BordersOf(c);
        const std::set<std::int32_t> linked = OutsideLinked(c, continentOf);
        const std::string name = "continent " + Num(c);
        for (std::int32_t b : borders)
            if (!linked.contains(b))
                report.Add(MapRule::kBorderMembers, c,
                           name + ": border entry " + Num(b) + " has no neighbour outside");
        if (HasDuplicates(borders))
            report.Add(MapRule::kBorderMembers, c, name + ": border list repeats an entry");
        for (std::int32_t m : linked)
            if (!Lists(borders, m))
                report.Add(MapRule::kBorderComplete, c, name + ": border list misses " + Num(m));
        const std::size_t index = static_cast<std::size_t>(c - 1);
        // The length is compared only for continents that have a run in the row.
        if (index < map.continentRuns.size() &&
            static_cast<std::int32_t>(borders.size()) != map.continentRuns[index].borderLength)
            report.Add(MapRule::kBorderLengths, c,
                       name + ": border list has " +
                           Num(static_cast<std::int32_t>(borders.size())) + " entries, expected " +
                           Num(map.continentRuns[index].borderLength));
    }
}

void CheckNeighbours(const BuiltinMap& map, Report& report) {
    std::int32_t most = 0;
    for (int t = 1; t <= Territories(); ++t) {
        const std::vector<std::int32_t> list = NeighboursOf(t);
        most = std::max(most, static_cast<std::int32_t>(list.size()));
        for (std::int32_t n : list) {
            // An out-of-range or self entry is reported as a bad entry and is not tested for
            // symmetry; only valid entries are looked up in the other territory's list.
            if (n < 1 || n > Territories() || n == t) {
                report.Add(MapRule::kNeighbourEntries, 0,
                           "territory " + Num(t) + " names " + Num(n) + " as neighbour");
            } else if (!Lists(NeighboursOf(n), t)) {
                report.Add(MapRule::kSymmetricNeighbours, 0,
                           "territory " + Num(t) + " names " + Num(n) + ", which does not name it");
            }
        }
        if (HasDuplicates(list))
            report.Add(MapRule::kNeighbourEntries, 0,
                       "territory " + Num(t) + " lists a neighbour twice");
        if (list.empty())
            report.Add(MapRule::kNeighbourEntries, 0, "territory " + Num(t) + " has no neighbours");
    }
    // A maxNeighbours of 0 in the row skips this comparison.
    if (map.maxNeighbours != 0 && most != map.maxNeighbours)
        report.Add(MapRule::kMostNeighbours, 0,
                   "most neighbours is " + Num(most) + ", expected " + Num(map.maxNeighbours));
}

void CheckRoute(int r, Report& report) {
    const std::vector<std::int32_t> chain = RouteOf(r);
    const std::string name = "route " + Num(r);
    // A chain must leave at least one of its kRouteLength slots free, so that a 0 can end it.
    if (chain.empty() || chain.size() >= static_cast<std::size_t>(kRouteLength))
        report.Add(MapRule::kRouteChains, r, name + " has no room for its end (or is empty)");
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const std::int32_t t = chain[k];
        // The first entry outside the territories ends this route's check, since the later steps
        // would use it as an index.
        if (t < 1 || t > Territories()) {
            report.Add(MapRule::kRouteChains, r, name + " names " + Num(t));
            return;
        }
        if (k == 0) continue;
        if (chain[k - 1] == t)
            report.Add(MapRule::kRouteRepeatInRow, r,
                       name + " names " + Num(t) + " twice in a row");
        else if (!Lists(NeighboursOf(chain[k - 1]), t))
            report.Add(
                MapRule::kRouteChains, r,
                name + " steps from " + Num(chain[k - 1]) + " to " + Num(t) + ", not a neighbour");
    }
    std::vector<std::int32_t> distinct = chain;
    // std::unique folds runs of the same territory, which are already reported as in-a-row, so
    // HasDuplicates flags only returns: 3 5 5 7 gives one in-a-row message and no repeat, while 3
    // 5 3 gives a repeat.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (HasDuplicates(distinct))
        report.Add(MapRule::kRouteRepeats, r, name + " repeats a territory");
}

void CheckRoutes(const BuiltinMap& map, Report& report) {
    const int count = std::clamp(g_routeCount, 0, g_routeTableCapacity);
    std::int32_t longest = 0;
    for (int r = 1; r <= count; ++r) {
        CheckRoute(r, report);
        longest = std::max(longest, static_cast<std::int32_t>(RouteOf(r).size()));
    }
    // The longest chain is compared even when there are no routes, when it is 0.
    if (longest != map.longestRoute)
        report.Add(
            MapRule::kRouteChains, 0,
            "longest route has " + Num(longest) + " entries, expected " + Num(map.longestRoute));
    for (int r = count + 1; r <= g_routeTableCapacity && r < kRouteTableRecords; ++r)
        if (!RouteOf(r).empty())
            report.Add(MapRule::kRouteChains, r, "route " + Num(r) + " beyond the count is set");
}

}  // namespace

std::vector<std::string> ValidateCurrentMap(const BuiltinMap& map) {
    // Reads the loaded global tables, so they must hold `map` before the call. The checks run in
    // this order, which is also the order of the returned messages, and an empty result means no
    // rule is broken beyond the row's exceptions.
    Report report(map);
    CheckCounts(map, report);
    CheckRuns(map, report);
    CheckBorders(map, report);
    CheckNeighbours(map, report);
    CheckRoutes(map, report);
    return report.Take();
}
