// Storage of the attack-route table.
#include "core/model/route_table.h"

#include <cstring>
#include <type_traits>

namespace {
constexpr std::int32_t kUsableRouteRecords = 10000;
}  // namespace

std::array<RouteRecord, kRouteTableRecords> g_routeTable{};
std::int32_t g_routeTableCapacity = kUsableRouteRecords;

namespace {
std::uint32_t g_routeTableGeneration = 0;
}  // namespace

void NoteRouteTableRewritten() {
    ++g_routeTableGeneration;
}

std::uint32_t RouteTableGeneration() {
    return g_routeTableGeneration;
}

void ClearRouteTable() {
    NoteRouteTableRewritten();
    for (int r = 1; r <= g_routeTableCapacity && r < kRouteTableRecords; ++r)
        for (int k = 1; k <= kRouteLength; ++k) g_routeTable[r][k] = 0;
}

void ResetRouteTable() {
    // One clear of the whole table: assigning its 10,002 records one by one costs a fuzz run
    // more than the rest of the reset.
    static_assert(std::is_trivially_copyable_v<RouteRecord>);
    std::memset(g_routeTable.data(), 0, sizeof g_routeTable);
    NoteRouteTableRewritten();
    g_routeTableCapacity = kUsableRouteRecords;
}
