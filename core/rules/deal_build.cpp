// A balanced deal built on purpose, for boards where random deals almost never pass the share
// test: how many members of each continent each player gets is solved as a flow through
// players and continents, then the members themselves are drawn at random.
#include <algorithm>
#include <vector>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/deal.h"
#include "platform/random.h"

namespace {

// Continent 0 stands for the territories that belong to no continent: nobody's share is capped
// there.
constexpr std::int32_t kUncapped = kMaxTerritories;

struct Groups {
    // members[c]: the territories dealt as continent c's (each territory in one group only).
    std::array<std::vector<std::int32_t>, kMaxContinents + 1> members;
    std::array<std::int32_t, kMaxContinents + 1> cap{};
};

Groups GroupTerritories() {
    Groups groups;
    std::array<bool, kMaxTerritories + 1> grouped{};
    const std::int32_t continents = ContinentsInPlay();
    for (int c = 1; c <= continents; ++c) {
        const int count =
            std::clamp(g_continents[c][kContinentMemberCount], 0, kMaxContinentMembers);
        groups.cap[c] = count / 3 + 1;
        for (int k = 1; k <= count; ++k) {
            const std::int32_t t = g_continents[c][k];
            if (!IsTerritoryInPlay(t) || grouped[t]) continue;
            grouped[t] = true;
            groups.members[c].push_back(t);
        }
    }
    groups.cap[0] = kUncapped;
    for (int t = 1; t <= TerritoriesInPlay(); ++t)
        if (!grouped[t]) groups.members[0].push_back(t);
    return groups;
}

void Shuffle(platform::Random& random, std::vector<std::int32_t>& items) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.Next()) % i]);
}

// Source, players, continents 0..C, sink; capacities of a few dozen nodes.
class Flow {
  public:
    explicit Flow(int nodes) : nodes_(nodes), capacity_(nodes * nodes, 0), order_(nodes) {
        for (int n = 0; n < nodes; ++n) order_[n] = n;
    }
    void Set(int from, int to, std::int32_t capacity) { capacity_[from * nodes_ + to] = capacity; }
    std::int32_t Residual(int from, int to) const { return capacity_[from * nodes_ + to]; }
    // The order in which paths are searched; a shuffled order spreads the shares.
    std::vector<std::int32_t>& Order() { return order_; }

    std::int32_t Max(int source, int sink) {
        std::int32_t total = 0;
        std::vector<int> from(static_cast<std::size_t>(nodes_));
        for (;;) {
            std::fill(from.begin(), from.end(), -1);
            from[source] = source;
            std::vector<int> queue{source};
            for (std::size_t head = 0; head < queue.size() && from[sink] < 0; ++head) {
                const int at = queue[head];
                for (const std::int32_t next : order_) {
                    if (from[next] >= 0 || Residual(at, next) <= 0) continue;
                    from[next] = at;
                    queue.push_back(next);
                }
            }
            if (from[sink] < 0) return total;
            std::int32_t push = kUncapped;
            for (int n = sink; n != source; n = from[n])
                push = std::min(push, Residual(from[n], n));
            for (int n = sink; n != source; n = from[n]) {
                capacity_[from[n] * nodes_ + n] -= push;
                capacity_[n * nodes_ + from[n]] += push;
            }
            total += push;
        }
    }

  private:
    int nodes_;
    std::vector<std::int32_t> capacity_;
    std::vector<std::int32_t> order_;
};

}  // namespace

namespace deal {

bool BuildBalancedDeal(platform::Random& random, std::int32_t players,
                       std::array<std::int32_t, kMaxPlayers + 1>& dealt) {
    for (TerritoryState& t : g_territories) t = TerritoryState{0, 0};
    dealt.fill(0);
    const std::int32_t territories = TerritoriesInPlay();
    for (int t = 1; t <= territories; ++t) g_territories[t].armies = 1;
    if (players < 1 || players > kMaxPlayers) return false;

    // The same counts as a random deal: an even share, the remainder to consecutive players.
    std::array<std::int32_t, kMaxPlayers + 1> need{};
    for (int p = 1; p <= players; ++p) need[p] = territories / players;
    std::int32_t next = random.Next() % players + 1;
    for (int left = territories % players; left > 0; --left, next = next % players + 1)
        ++need[next];

    Groups groups = GroupTerritories();
    const std::int32_t continents = ContinentsInPlay();
    for (int c = 0; c <= continents; ++c) Shuffle(random, groups.members[c]);

    // The neutral army's humans each take one member of every continent first.
    std::array<std::array<std::int32_t, kMaxContinents + 1>, kMaxPlayers + 1> placed{};
    std::array<std::size_t, kMaxContinents + 1> taken{};
    if (g_hasNeutralArmy && players >= 2) {
        for (int c = 1; c <= continents; ++c) {
            for (int p = 1; p <= 2; ++p) {
                if (taken[c] >= groups.members[c].size() || need[p] < 1) return false;
                g_territories[groups.members[c][taken[c]++]].owner = p;
                ++placed[p][c];
                --need[p];
            }
        }
    }

    const int source = 0;
    const int firstGroup = players + 1;
    const int sink = firstGroup + continents + 1;
    Flow flow(sink + 1);
    std::int32_t open = 0;
    for (int p = 1; p <= players; ++p) {
        flow.Set(source, p, need[p]);
        for (int c = 0; c <= continents; ++c)
            flow.Set(p, firstGroup + c, std::max(groups.cap[c] - placed[p][c], 0));
    }
    for (int c = 0; c <= continents; ++c) {
        const auto left = static_cast<std::int32_t>(groups.members[c].size() - taken[c]);
        flow.Set(firstGroup + c, sink, left);
        open += left;
    }
    Shuffle(random, flow.Order());
    if (flow.Max(source, sink) < open) return false;

    // The flow back from each continent to a player is that player's count there.
    for (int c = 0; c <= continents; ++c) {
        for (int p = 1; p <= players; ++p) {
            for (std::int32_t n = flow.Residual(firstGroup + c, p); n > 0; --n)
                g_territories[groups.members[c][taken[c]++]].owner = p;
        }
    }
    for (int t = 1; t <= territories; ++t) ++dealt[g_territories[t].owner];
    return true;
}

}  // namespace deal
