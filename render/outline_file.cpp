// The outline-file codec: field by field, little-endian, checked whole before anything is used.
#include "render/outline_file.h"

#include "core/model/board_picture.h"
#include "platform/little_endian.h"
#include "render/render_state.h"

namespace render {
namespace {

using raster::Point;

// Appends two bytes holding the value's low 16 bits; -1 is written as FF FF.
void Put16(std::vector<std::uint8_t>& out, int value) {
    out.resize(out.size() + 2);
    little_endian::Write(out, out.size() - 2, static_cast<std::uint32_t>(value), 2);
}

// Sign-extends through int16, so FF FF reads back as -1 and 80 00 as -32768.
int Get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::int16_t>(little_endian::Read(in, at, 2));
}

}  // namespace

// Layout: the count n, then each territory's last point index, then every point as x and y, all
// 16-bit. Row 0 is never written, so rows.size() minus one territories are stored.
std::optional<std::vector<std::uint8_t>> EncodeOutlineFile(const OutlineSet& outlines) {
    const int n = outlines.rows.empty() ? 0 : static_cast<int>(outlines.rows.size()) - 1;
    if (n > kMaxTerritories) return std::nullopt;
    std::vector<std::uint8_t> out;
    Put16(out, n);
    for (int t = 1; t <= n; ++t) {
        // An empty row gives -1, stored as FF FF and read back as an empty outline.
        const int last = static_cast<int>(outlines.rows[t].size()) - 1;
        if (last > kMaxOutlineIndex) return std::nullopt;
        Put16(out, last);
    }
    for (int t = 1; t <= n; ++t)
        for (const Point& p : outlines.rows[t]) {
            // Coordinates outside the int16 range are refused rather than truncated by Put16.
            if (p.x < -32768 || p.x > 32767 || p.y < -32768 || p.y > 32767) return std::nullopt;
            Put16(out, p.x);
            Put16(out, p.y);
        }
    return out;
}

std::optional<OutlineSet> DecodeOutlineFile(const std::vector<std::uint8_t>& bytes,
                                            std::string* error, std::optional<int> territories) {
    auto fail = [&](const std::string& why) -> std::optional<OutlineSet> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < 2) return fail("outline file shorter than its count");
    const int n = Get16(bytes, 0);
    // A count with its top bit set reads as negative and is refused here.
    if (n < 0 || n > kMaxTerritories) return fail("outline file holds too many territories");
    if (territories && n != *territories)
        return fail("outline file holds " + std::to_string(n) + " territories, the map " +
                    std::to_string(*territories));
    std::size_t at = 2;
    if (bytes.size() < at + 2u * static_cast<std::size_t>(n)) return fail("outline file cut short");
    std::vector<int> last(static_cast<std::size_t>(n) + 1, -1);
    // Starts with the header: two bytes for the count and two per territory.
    std::size_t expected = at + 2u * static_cast<std::size_t>(n);
    for (int t = 1; t <= n; ++t, at += 2) {
        last[t] = Get16(bytes, at);
        if (last[t] > kMaxOutlineIndex) return fail("outline longer than 5001 points");
        // Any negative index counts as an empty outline and adds nothing. For n = 2 with indices 3
        // and -1, expected is 2 + 4 + 4 * 4 = 22 bytes.
        if (last[t] >= 0) expected += 4u * (static_cast<std::size_t>(last[t]) + 1);
    }
    // The exact length is known before any point is read.
    if (bytes.size() < expected) return fail("outline file cut short");
    // Trailing bytes are refused, so the file's length must match its header exactly.
    if (bytes.size() > expected) return fail("outline file longer than its outlines");
    OutlineSet set;
    set.rows.resize(static_cast<std::size_t>(n) + 1);
    for (int t = 1; t <= n; ++t)
        for (int i = 0; i <= last[t]; ++i, at += 4) {
            const Point p{Get16(bytes, at), Get16(bytes, at + 2)};
            // The fill of an outline spans its points: one far off the board costs seconds
            // and gigabytes for nothing anyone sees.
            if (p.x < 0 || p.x >= kBoardWidth || p.y < 0 || p.y >= kBoardHeight)
                return fail("outline point outside the board");
            set.rows[t].push_back(p);
        }
    return set;
}

// The largest file the encoder can produce; a reader capped one byte past it can tell an overlong
// file from a full one.
std::size_t MaxOutlineFileSize() {
    return 2 + 2 * kMaxTerritories +
           static_cast<std::size_t>(kMaxTerritories) * (kMaxOutlineIndex + 1) * 4;
}

// Map code "AB" at screen size 2 gives "MrvekmapAB2.dat".
std::string OutlineFileName(const std::string& mapCode, int screenSize) {
    return "Mrvekmap" + mapCode + std::to_string(screenSize) + ".dat";
}

}  // namespace render
