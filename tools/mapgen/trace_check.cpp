// Tracing every territory of a picture with the board's tracer.
#include "tools/mapgen/trace_check.h"

#include <memory>

#include "render/outline_tracer.h"
#include "render/render_state.h"
#include "tools/mapgen/board_rules.h"

namespace mapgen {
namespace {

constexpr int kGoodOutline = 100;

struct Tables {
    std::array<std::int16_t, kTraceTableSize> x{}, y{};
    std::array<std::int32_t, kTraceTableSize> outerX{}, outerY{};
};

}  // namespace

Trace TraceFromLabel(const raster::Surface& picture, int x, int y, int size, bool mapFile) {
    auto tables = std::make_unique<Tables>();
    const raster::Point origin{Scaled(x, size) + 1, Scaled(y, size) + 1};
    Trace trace;
    trace.length = render::TraceOutline(
        picture, mapFile, origin,
        render::TraceTables{tables->x, tables->y, tables->outerX, tables->outerY});
    trace.first = raster::Point{tables->x[1], tables->y[1]};
    return trace;
}

bool TraceHolds(const Trace& trace, const Trace* before) {
    // The board takes an outline equal in length and start to the one before as a failure.
    return trace.length >= kGoodOutline &&
           !(before != nullptr && before->length == trace.length && before->first == trace.first);
}

std::vector<int> TracedLengths(const raster::Surface& picture, const CodeMapContent& content,
                               int size, bool mapFile) {
    std::vector<int> lengths(content.territories.size() + 1, 0);
    Trace before;
    for (std::size_t t = 1; t < lengths.size(); ++t) {
        const TerritoryContent& tc = content.territories[t - 1];
        const Trace trace = TraceFromLabel(picture, tc.x, tc.y, size, mapFile);
        lengths[t] = trace.length;
        if (t >= 2 && trace.length >= 1 && trace.length == before.length &&
            trace.first == before.first)
            lengths[t] = 0;
        before = trace;
    }
    return lengths;
}

std::vector<std::string> TraceShortfalls(const raster::Surface& picture,
                                         const CodeMapContent& content, int size, bool mapFile) {
    std::vector<std::string> errors;
    const std::vector<int> lengths = TracedLengths(picture, content, size, mapFile);
    for (std::size_t t = 1; t < lengths.size(); ++t)
        if (lengths[t] < kGoodOutline)
            errors.push_back("territory " + std::to_string(t) + " traces to " +
                             std::to_string(lengths[t]) + " points");
    return errors;
}

}  // namespace mapgen
