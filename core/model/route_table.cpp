// Storage of the attack-route table.
#include "core/model/route_table.h"

#include <algorithm>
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
    // Slot 0 of a record stays 0, so the usable records are cleared whole, in one stroke.
    const int last = std::clamp(g_routeTableCapacity, 0, kRouteTableRecords - 1);
    if (last >= 1)
        std::memset(static_cast<void*>(&g_routeTable[1]), 0,
                    sizeof(RouteRecord) * static_cast<std::size_t>(last));
}

void ResetRouteTable() {
    // One clear of the whole table: assigning its 10,002 records one by one costs a fuzz run
    // more than the rest of the reset.
    static_assert(std::is_trivially_copyable_v<RouteRecord>);
    std::memset(g_routeTable.data(), 0, sizeof g_routeTable);
    NoteRouteTableRewritten();
    g_routeTableCapacity = kUsableRouteRecords;
}
