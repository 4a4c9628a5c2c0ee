// The bounds of attack paths: measured backwards from a target, and kept during a computer turn
// while the board read stays the same.
#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>

#include "ai/board.h"
#include "ai/evaluation.h"
#include "ai/map_index.h"

namespace ai {

namespace {

constexpr int kUnreachable = 1000;

std::uint64_t g_measured = 0;

// The bounds of the scope in force and the board read they were measured on. The bounds stay in
// place once made (a deque), so that a search may keep pointing at them; dropping them only marks
// them free, and `generation` tells a holder that his are gone.
struct KeptBounds {
    int scopes = 0;
    std::uint64_t generation = 1;
    std::int32_t territories = 0;
    BoardTable board{};
    // The bounds towards target t: bounds[slots[t] - 1]; 0 = none kept.
    std::array<std::uint16_t, kMaxTerritories + 1> slots{};
    std::deque<PathBounds> bounds;
    std::size_t used = 0;
};

KeptBounds g_kept;

void Drop(KeptBounds& kept) {
    for (std::size_t i = 0; i < kept.used; ++i)
        kept.slots[static_cast<std::size_t>(kept.bounds[i].to)] = 0;
    kept.used = 0;
    ++kept.generation;
}

// Whether every owner and army count read now is the one the kept bounds were measured on; when
// not, they are dropped and the board read now is kept in their place.
void KeepBoardRead(KeptBounds& kept) {
    const std::int32_t territories = Territories();
    const std::size_t rows = static_cast<std::size_t>(territories) * sizeof(TerritoryState);
    if (kept.territories == territories &&
        std::memcmp(kept.board.data() + 1, g_readBoard->data() + 1, rows) == 0)
        return;
    Drop(kept);
    kept.territories = territories;
    std::memcpy(kept.board.data() + 1, g_readBoard->data() + 1, rows);
}

// Bounds for every search towards `target` on the board read now, whoever searches. A search
// needs them only when the target is another's, and starts from one of its own territories: none
// from more armies than the strongest territory of another than the target's owner holds.
void MeasureForAny(PathBounds& bounds, std::int32_t target) {
    const std::int32_t owner = Owner(target);
    bounds.enough = 0;
    for (int t = 1; t <= Territories(); ++t)
        if (Owner(t) != owner) bounds.enough = std::max(bounds.enough, Armies(t));
    bounds.Measure(target, std::numeric_limits<std::int32_t>::max(), PathBounds::kLongestPath,
                   PathBounds::kAnySearcher);
}

PathBounds& Kept(std::int32_t target) {
    KeptBounds& kept = g_kept;
    KeepBoardRead(kept);
    std::uint16_t& slot = kept.slots[static_cast<std::size_t>(target)];
    if (slot == 0) {
        if (kept.used == kept.bounds.size()) kept.bounds.emplace_back();
        MeasureForAny(kept.bounds[kept.used], target);
        slot = static_cast<std::uint16_t>(++kept.used);
    }
    return kept.bounds[slot - 1u];
}

}  // namespace

void PathBounds::Measure(std::int32_t target, std::int32_t armiesBelow, int longest,
                         std::int32_t searcher) {
    ++g_measured;
    to = target;
    size_ = 0;
    // Searches read the bounds of territories in play only.
    const auto inPlay = static_cast<std::size_t>(Territories()) + 1;
    std::fill_n(steps.begin(), inPlay, kUnreachable);
    std::fill_n(given_.begin(), inPlay, false);
    if (!IsTerritoryInPlay(target)) return;
    const BoardTable& board = *g_readBoard;
    const MapIndex& index = CurrentMapIndex();
    // A territory this many steps away or farther is never on a path of `longest`.
    const int farthest = longest - 2;
    if (searcher == kAnySearcher && armiesBelow == std::numeric_limits<std::int32_t>::max()) {
        // Through every territory: the map's own steps.
        const auto& mapSteps = index.stepsTo[static_cast<std::size_t>(target)];
        for (std::size_t y = 1; y < inPlay; ++y)
            if (mapSteps[y] <= farthest) steps[y] = mapSteps[y];
    } else {
        // Territories a path may pass: not the searcher's, and weaker than its start.
        auto mayPass = [&](std::size_t y) {
            return (searcher == kAnySearcher || board[y].owner != searcher) &&
                   board[y].armies < armiesBelow;
        };
        index.StepsBackwards(static_cast<std::size_t>(target), farthest, steps, kUnreachable,
                             mayPass);
    }
    // The armies start from the target, whose bound is 0.
    const auto at = static_cast<std::size_t>(target);
    armies_[at] = 0;
    given_[at] = true;
    heap_[size_++] = static_cast<std::uint64_t>(board[at].armies) << 8 | at;
}

void PathBounds::TakeUpNext() {
    std::pop_heap(heap_.begin(), heap_.begin() + static_cast<std::ptrdiff_t>(size_),
                  std::greater<>());
    const std::uint64_t next = heap_[--size_];
    const auto through = static_cast<std::int32_t>(next >> 8);
    const std::size_t x = next & 0xff;
    const BoardTable& board = *g_readBoard;
    const MapIndex& index = CurrentMapIndex();
    for (int i = index.listedFrom[x]; i < index.listedFrom[x + 1]; ++i) {
        const std::size_t y = index.listedBy[static_cast<std::size_t>(i)];
        if (given_[y] || steps[y] == kUnreachable) continue;
        given_[y] = true;
        armies_[y] = through;
        const std::int64_t sum = std::int64_t{through} + board[y].armies;
        heap_[size_++] = static_cast<std::uint64_t>(sum) << 8 | y;
        std::push_heap(heap_.begin(), heap_.begin() + static_cast<std::ptrdiff_t>(size_),
                       std::greater<>());
    }
}

bool PathBounds::MeetsAtLeast(std::int32_t t, std::int32_t need) {
    // The bound is never below 0, and from `enough` on it is `enough`.
    if (need <= 0) return true;
    if (need > enough) return false;
    const auto at = static_cast<std::size_t>(t);
    while (!given_[at]) {
        // Whatever bound t is given yet, it is no less than the least sum still to take up;
        // none left, it is given `enough`.
        if (size_ == 0 || static_cast<std::int64_t>(heap_[0] >> 8) >= need) return true;
        TakeUpNext();
    }
    return armies_[at] >= need;
}

PathBounds& SharedBounds::Towards(std::int32_t target) {
    if (bounds_ != nullptr && bounds_->to == target && (!kept_ || generation_ == g_kept.generation))
        return *bounds_;
    kept_ = g_kept.scopes > 0 && IsTerritoryInPlay(target);
    if (kept_) {
        bounds_ = &Kept(target);
        generation_ = g_kept.generation;
    } else {
        MeasureForAny(own_.emplace(), target);
        bounds_ = &*own_;
    }
    return *bounds_;
}

KeptBoundsScope::KeptBoundsScope() {
    ++g_kept.scopes;
}

KeptBoundsScope::~KeptBoundsScope() {
    if (--g_kept.scopes == 0) {
        Drop(g_kept);
        g_kept.territories = 0;
    }
}

std::uint64_t BoardReadGeneration() {
    if (g_kept.scopes == 0) return 0;
    KeepBoardRead(g_kept);
    return g_kept.generation;
}

std::uint64_t BoundsMeasured() {
    return g_measured;
}

}  // namespace ai
