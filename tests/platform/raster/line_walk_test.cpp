// The line walker: which pixels it visits, in which order.
#include "platform/raster/line_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Points = std::vector<raster::Point>;

// Collects the pixels that WalkLine hands to its callback, in the order it visits them.
Points Walk(raster::Point from, raster::Point to) {
    Points visited;
    raster::WalkLine(from, to, [&](int x, int y) { visited.push_back({x, y}); });
    return visited;
}

TEST(LineWalk, StartIncludedEndLeftOut) {
    // From (0, 0) to (5, 2) there are five steps, one per x; at step i, y is i * 2 / 5 rounded, so
    // 0, 0.4, 0.8, 1.2 and 1.6 give 0, 0, 1, 1 and 2.
    EXPECT_EQ(Walk({0, 0}, {5, 2}), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    EXPECT_EQ(Walk({3, 3}, {3, 0}), (Points{{3, 3}, {3, 2}, {3, 1}}));
    EXPECT_EQ(Walk({0, 0}, {-3, 3}), (Points{{0, 0}, {-1, 1}, {-2, 2}}));
    // A line of no length visits nothing, and a line of length one visits only its start.
    EXPECT_EQ(Walk({7, 7}, {7, 7}), Points{});
    EXPECT_EQ(Walk({0, 0}, {1, 0}), (Points{{0, 0}}));
}

TEST(LineWalk, HalfwayStepsStayOnTheStartSide) {
    // Step 1 of (0,0) to (2,1) lies at y 0.5; the half goes to the start's row, which is 0 forward
    // and 1 backward.
    EXPECT_EQ(Walk({0, 0}, {2, 1}), (Points{{0, 0}, {1, 0}}));
    EXPECT_EQ(Walk({2, 1}, {0, 0}), (Points{{2, 1}, {1, 1}}));
    EXPECT_EQ(Walk({0, 0}, {1, 2}), (Points{{0, 0}, {0, 1}}));
}

TEST(LineWalk, EveryLineIsAnUnbrokenChainEndingNextToItsEnd) {
    const Points ends{{9, 4}, {-9, 4}, {4, -9}, {-4, -9}, {13, 13}, {0, -6}, {1, 12}, {-12, -1}};
    for (const raster::Point& end : ends) {
        const Points p = Walk({0, 0}, end);
        // One pixel per step along the longer axis, with the end itself not counted.
        ASSERT_EQ(p.size(), static_cast<std::size_t>(std::max(std::abs(end.x), std::abs(end.y))));
        EXPECT_EQ(p.front(), (raster::Point{0, 0}));
        for (std::size_t i = 1; i <= p.size(); ++i) {
            // The last visited pixel is compared with the end, so the chain must stop next to it.
            const raster::Point next = i < p.size() ? p[i] : end;
            EXPECT_LE(std::abs(next.x - p[i - 1].x), 1);
            EXPECT_LE(std::abs(next.y - p[i - 1].y), 1);
        }
    }
}

TEST(LineWalk, AStoppedWalkEndsAtThePixelThatStoppedIt) {
    Points visited;
    const bool ran = raster::WalkLineWhile({0, 0}, {5, 2}, [&](int x, int y) {
        visited.push_back({x, y});
        // The callback refuses from x 2 on, so the walk ends on (2, 1), the pixel it refused.
        return x < 2;
    });
    // false means the callback stopped the walk; a walk that reaches its end answers true.
    EXPECT_FALSE(ran);
    EXPECT_EQ(visited, (Points{{0, 0}, {1, 0}, {2, 1}}));
    EXPECT_TRUE(raster::WalkLineWhile({0, 0}, {5, 2}, [](int, int) { return true; }));
}

// Step i's offset by its definition, in one division: round(i * minor / major), halves toward
// the start, on the side the line goes.
raster::Point ByDefinition(raster::Point from, raster::Point to, std::int64_t i) {
    // 64-bit arithmetic keeps spans such as INT32_MAX - INT32_MIN, and 2 * i * minor, from
    // overflowing.
    const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
    const std::int64_t ax = std::llabs(dx), ay = std::llabs(dy);
    auto offset = [&](std::int64_t minor, std::int64_t major) {
        // num / den is i * minor / major - 1/2; its ceiling rounds i * minor / major with halves
        // going down, so 0.5 gives ceil(0) = 0 and 0.8 gives ceil(0.3) = 1.
        const std::int64_t num = 2 * i * minor - major, den = 2 * major;
        // For num >= 0, adding den - 1 rounds up; for a negative num, C++ division truncates
        // toward zero, which is already the ceiling.
        return num >= 0 ? (num + den - 1) / den : -((-num) / den);
    };
    // The longer axis moves one per step; on a tie x is the major axis, and the offset then equals
    // i anyway.
    if (ax >= ay)
        return {static_cast<int>(from.x + (dx < 0 ? -i : i)),
                static_cast<int>(from.y + (dy < 0 ? -1 : 1) * offset(ay, ax))};
    return {static_cast<int>(from.x + (dx < 0 ? -1 : 1) * offset(ax, ay)),
            static_cast<int>(from.y + (dy < 0 ? -i : i))};
}

TEST(LineWalk, EveryStepLiesWhereItsRoundedOffsetSays) {
    // Every end within 40 of (3, -2) is walked, and each step is compared with the definition.
    for (int x = -40; x <= 40; ++x) {
        for (int y = -40; y <= 40; ++y) {
            const raster::Point from{3, -2}, to{3 + x, -2 + y};
            const Points p = Walk(from, to);
            ASSERT_EQ(p.size(), static_cast<std::size_t>(std::max(std::abs(x), std::abs(y))));
            for (std::size_t i = 0; i < p.size(); ++i)
                ASSERT_EQ(p[i], ByDefinition(from, to, static_cast<std::int64_t>(i)))
                    << "to (" << to.x << ", " << to.y << ") step " << i;
        }
    }
    // Ends at the edges of the number range: the first steps, without overflow.
    const raster::Point far[][2] = {{{INT32_MIN, 0}, {INT32_MAX, 7}},
                                    {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN + 3}},
                                    {{0, INT32_MIN}, {-5, INT32_MAX}}};
    // These spans go beyond the int range, so only the first 50 steps are checked.
    for (const auto& line : far) {
        std::int64_t i = 0;
        raster::WalkLineWhile(line[0], line[1], [&](int x, int y) {
            EXPECT_EQ((raster::Point{x, y}), ByDefinition(line[0], line[1], i));
            // The walk stops on the fiftieth pixel, so i reaches 50 only if the walk got that far.
            return ++i < 50;
        });
        EXPECT_EQ(i, 50);
    }
}

}  // namespace
