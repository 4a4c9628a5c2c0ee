// BMP picture files: reading untrusted files into surfaces and writing surfaces out.
#include "platform/raster/bmp.h"
#include "platform/little_endian.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace raster {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t kFileHeaderSize = 14;
constexpr std::int64_t kInfoHeaderSize = 40;
constexpr std::int64_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::int64_t kMaxInfoHeaderSize = 1024;  // BITMAPV5HEADER is 124; leave room
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::size_t kMaxPaletteColours = 256;
// A BI_RLE8 run covers 1 to 255 pixels, an absolute stretch 3 to 255.
constexpr int kMaxCodePixels = 255;
constexpr int kMinAbsolutePixels = 3;
// What follows a zero count in BI_RLE8 codes when it is no stretch's length (2: a move).
constexpr std::uint8_t kEndOfRow = 0;
constexpr std::uint8_t kEndOfPicture = 1;
constexpr Colour kColourBits = 0xFFFFFF;

std::uint32_t U16(const Bytes& b, std::size_t at) {
    return little_endian::Read(b, at, 2);
}
std::uint32_t U32(const Bytes& b, std::size_t at) {
    return little_endian::Read(b, at);
}
std::int64_t I32(const Bytes& b, std::size_t at) {
    return little_endian::ReadSigned(b, at);
}

void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    little_endian::Write(b, at, v, 2);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    little_endian::Write(b, at, v);
}

// The header fields that decide how the pixels are read.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;     // always positive; topDown says which row comes first
    std::int64_t keptWidth = 0;  // the top-left part decoded and kept
    std::int64_t keptHeight = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    bool runLengths = false;  // BI_RLE8 codes rather than rows of pixels
    std::int64_t stride = 0;
    std::int64_t pixelOffset = 0;
    std::int64_t paletteOffset = 0;
    std::int64_t paletteCount = 0;
};

std::optional<Layout> ReadLayout(const Bytes& b, const BmpBounds& bounds, std::string& error) {
    const auto size = static_cast<std::int64_t>(b.size());
    if (size < kHeadersSize) return error = "file too short for a BMP", std::nullopt;
    if (b[0] != 'B' || b[1] != 'M') return error = "not a BMP file", std::nullopt;
    const std::int64_t infoSize = U32(b, 14);
    if (infoSize < kInfoHeaderSize || infoSize > kMaxInfoHeaderSize)
        return error = "unsupported BMP header size", std::nullopt;
    if (kFileHeaderSize + infoSize > size) return error = "BMP header cut short", std::nullopt;

    Layout l;
    l.width = I32(b, 18);
    const std::int64_t height = I32(b, 22);
    l.topDown = height < 0;
    l.height = height < 0 ? -height : height;
    l.bitsPerPixel = static_cast<int>(U16(b, 28));
    if (U16(b, 26) != 1) return error = "BMP plane count is not 1", std::nullopt;
    const std::uint32_t compression = U32(b, 30);
    if (compression != kBiRgb && compression != kBiRle8)
        return error = "BMP compression not supported", std::nullopt;
    l.runLengths = compression == kBiRle8;
    if (l.bitsPerPixel != 8 && l.bitsPerPixel != 24 && l.bitsPerPixel != 32)
        return error = "unsupported BMP colour depth", std::nullopt;
    if (l.runLengths && l.bitsPerPixel != 8)
        return error = "run-length BMP is not of 8 bits", std::nullopt;
    // Compressed rows can only be stored bottom-up.
    if (l.runLengths && l.topDown) return error = "run-length BMP stored top-down", std::nullopt;
    if (l.width < 1 || l.height < 1) return error = "BMP has no pixels", std::nullopt;
    if (l.width > kMaxBmpSide || l.height > kMaxBmpSide || l.width * l.height > kMaxBmpPixels)
        return error = "BMP dimensions too large", std::nullopt;
    if (l.width > bounds.mostWidth || l.height > bounds.mostHeight)
        return error = "BMP larger than the board can show", std::nullopt;
    l.keptWidth = std::min<std::int64_t>(l.width, std::max(bounds.keptWidth, 1));
    l.keptHeight = std::min<std::int64_t>(l.height, std::max(bounds.keptHeight, 1));
    l.stride = (l.width * l.bitsPerPixel + 31) / 32 * 4;

    l.paletteOffset = kFileHeaderSize + infoSize;
    if (l.bitsPerPixel == 8) {
        const std::int64_t used = U32(b, 46);
        if (used > static_cast<std::int64_t>(kMaxPaletteColours))
            return error = "BMP palette too large", std::nullopt;
        l.paletteCount = used == 0 ? static_cast<std::int64_t>(kMaxPaletteColours) : used;
    }
    l.pixelOffset = U32(b, 10);
    if (l.pixelOffset < l.paletteOffset + 4 * l.paletteCount)
        return error = "BMP pixel data overlaps its headers", std::nullopt;
    // Runs are checked against the file's end one by one as they are read.
    if (l.pixelOffset + (l.runLengths ? 0 : l.stride * l.height) > size)
        return error = "BMP pixel data cut short", std::nullopt;
    return l;
}

// An 8-bit picture's colours; the layout check keeps the palette inside the file.
struct Palette {
    std::array<Colour, kMaxPaletteColours> colours{};
    std::size_t count = 0;
};

Palette ReadPalette(const Bytes& b, const Layout& l) {
    Palette p;
    p.count = static_cast<std::size_t>(l.paletteCount);
    for (std::size_t i = 0; i < p.count; ++i) {
        const std::size_t entry = static_cast<std::size_t>(l.paletteOffset) + 4 * i;
        p.colours[i] = Rgb(b[entry + 2], b[entry + 1], b[entry]);
    }
    return p;
}

// Uncompressed rows, decoded in the surface's order straight into its pixels; the layout check
// keeps every row inside the file. nullptr when they read, else what is wrong.
const char* ReadRows(const Bytes& b, const Layout& l, const Palette& palette,
                     std::vector<Colour>& pixels) {
    pixels.reserve(static_cast<std::size_t>(l.keptWidth * l.keptHeight));
    const std::int64_t bytesPerPixel = l.bitsPerPixel / 8;
    for (std::int64_t y = 0; y < l.keptHeight; ++y) {
        const std::int64_t row = l.topDown ? y : l.height - 1 - y;
        const std::uint8_t* in = b.data() + l.pixelOffset + row * l.stride;
        if (l.bitsPerPixel == 8) {
            for (std::int64_t x = 0; x < l.keptWidth; ++x) {
                if (in[x] >= palette.count) return "BMP pixel outside its palette";
                pixels.push_back(palette.colours[in[x]]);
            }
            continue;
        }
        // Blue, green and red lead every pixel.
        for (std::int64_t x = 0; x < l.keptWidth; ++x, in += bytesPerPixel)
            pixels.push_back(Rgb(in[2], in[1], in[0]));
    }
    return nullptr;
}

// BI_RLE8 codes, bottom row first: a count of 1 to 255 repeats the index after it; after a
// zero count, 0 ends the row, 1 the picture, 2 moves right and up by the next two bytes, and 3
// to 255 are that many indexes, padded to an even number of bytes. Every code is checked
// against the file's end and the picture's edges before it is followed, and each consumes
// bytes, so the codes end. Pixels they leave out keep the palette's first colour. nullptr when
// they read, else what is wrong.
const char* ReadRuns(const Bytes& b, const Layout& l, const Palette& palette,
                     std::vector<Colour>& pixels) {
    const std::int64_t width = l.width, height = l.height;
    const std::int64_t keptWidth = l.keptWidth, keptHeight = l.keptHeight;
    pixels.assign(static_cast<std::size_t>(keptWidth * keptHeight), palette.colours[0]);
    // Where pixel x of row `row` (0 the bottom one) lies among the kept pixels; nullptr when it
    // lies outside them. The runs are followed whole all the same, so that every code is checked.
    const auto kept = [&](std::int64_t row, std::int64_t x) -> Colour* {
        const std::int64_t y = height - 1 - row;
        return y < keptHeight && x < keptWidth ? pixels.data() + y * keptWidth + x : nullptr;
    };
    std::size_t at = static_cast<std::size_t>(l.pixelOffset);
    std::int64_t x = 0, row = 0;  // row 0 is the bottom one
    constexpr const char* kCutShort = "BMP runs cut short";
    while (true) {
        if (b.size() - at < 2) return kCutShort;
        const std::uint8_t count = b[at], next = b[at + 1];
        at += 2;
        if (count > 0 || next >= kMinAbsolutePixels) {
            const std::int64_t pixelsCovered = count > 0 ? count : next;
            if (row >= height || x + pixelsCovered > width) return "BMP run past its row's end";
            Colour* out = kept(row, x);
            const std::int64_t shown = out == nullptr ? 0 : std::min(pixelsCovered, keptWidth - x);
            x += pixelsCovered;
            if (count > 0) {
                if (next >= palette.count) return "BMP pixel outside its palette";
                std::fill_n(out, shown, palette.colours[next]);
                continue;
            }
            const auto stored = static_cast<std::size_t>(pixelsCovered + (pixelsCovered & 1));
            if (b.size() - at < stored) return kCutShort;
            for (std::int64_t i = 0; i < pixelsCovered; ++i) {
                const std::uint8_t index = b[at + static_cast<std::size_t>(i)];
                if (index >= palette.count) return "BMP pixel outside its palette";
                if (i < shown) out[i] = palette.colours[index];
            }
            at += stored;
        } else if (next == kEndOfRow) {
            if (row >= height) return "BMP rows past its top";
            ++row;
            x = 0;
        } else if (next == kEndOfPicture) {
            return nullptr;
        } else {  // a move, the only code left
            if (b.size() - at < 2) return kCutShort;
            x += b[at];
            row += b[at + 1];
            at += 2;
            if (x > width || row > height) return "BMP move past its edge";
        }
    }
}

// Both headers of a bottom-up picture, with `palette` colours before `pixelBytes` of pixels.
Bytes Headers(const Surface& s, int bits, std::uint32_t compression, std::size_t palette,
              std::size_t pixelBytes) {
    const std::size_t pixelOffset = kHeadersSize + 4 * palette;
    Bytes b(pixelOffset, 0);
    b.reserve(pixelOffset + pixelBytes);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(pixelOffset + pixelBytes));
    Put32(b, 10, static_cast<std::uint32_t>(pixelOffset));
    Put32(b, 14, static_cast<std::uint32_t>(kInfoHeaderSize));
    Put32(b, 18, static_cast<std::uint32_t>(s.Width()));
    Put32(b, 22, static_cast<std::uint32_t>(s.Height()));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<std::uint32_t>(bits));
    Put32(b, 30, compression);
    Put32(b, 34, static_cast<std::uint32_t>(pixelBytes));
    Put32(b, 46, static_cast<std::uint32_t>(palette));
    return b;
}

Bytes WriteRgb(const Surface& s) {
    const std::size_t width = static_cast<std::size_t>(s.Width());
    const std::size_t height = static_cast<std::size_t>(s.Height());
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    Bytes b = Headers(s, 24, kBiRgb, 0, stride * height);
    b.resize(b.size() + stride * height, 0);
    for (std::size_t row = 0; row < height; ++row) {
        const std::size_t at = kHeadersSize + row * stride;
        const int y = static_cast<int>(height - 1 - row);
        for (std::size_t x = 0; x < width; ++x) {
            const Colour c = s.Pixel(static_cast<int>(x), y);
            b[at + 3 * x] = static_cast<std::uint8_t>(BlueOf(c));
            b[at + 3 * x + 1] = static_cast<std::uint8_t>(GreenOf(c));
            b[at + 3 * x + 2] = static_cast<std::uint8_t>(RedOf(c));
        }
    }
    return b;
}

// The colours of a picture of at most 256, ascending; nullopt for more.
std::optional<std::vector<Colour>> FewColours(const Surface& s) {
    std::vector<Colour> found;
    Colour last = kInvalidColour;
    for (Colour c : s.Pixels()) {
        c &= kColourBits;
        if (c == last) continue;
        last = c;
        const auto at = std::lower_bound(found.begin(), found.end(), c);
        if (at != found.end() && *at == c) continue;
        if (found.size() == kMaxPaletteColours) return std::nullopt;
        found.insert(at, c);
    }
    return found;
}

// Positions of a row in ascending order whose keys ascend too, so that the front holds the
// least key of those still in reach.
class SlidingMinimum {
  public:
    void Clear() {
        at_.clear();
        head_ = 0;
    }
    template <typename Key>
    void Push(int position, Key key) {
        while (at_.size() > head_ && key(at_.back()) >= key(position)) at_.pop_back();
        at_.push_back(position);
    }
    void DropBefore(int first) {
        while (head_ < at_.size() && at_[head_] < first) ++head_;
    }
    bool Empty() const { return head_ == at_.size(); }
    int Front() const { return at_[head_]; }

  private:
    std::vector<int> at_;
    std::size_t head_ = 0;
};

// The shortest BI_RLE8 codes of rows of palette indexes. A row is cut into runs (2 bytes for
// 1 to 255 pixels of one index) and absolute stretches (2 bytes and 3 to 255 indexes, padded
// to even); the cheapest cut of the row up to each pixel boundary comes from the cheapest
// boundary a run or a stretch could start at, which sliding minima find in linear time.
class Rle8Rows {
  public:
    void Append(const std::vector<std::uint8_t>& row, Bytes& out) {
        const int n = static_cast<int>(row.size());
        cost_.assign(static_cast<std::size_t>(n) + 1, 0);
        from_.assign(static_cast<std::size_t>(n) + 1, 0);
        absolute_.assign(static_cast<std::size_t>(n) + 1, false);
        const auto cost = [this](int k) { return cost_[static_cast<std::size_t>(k)]; };
        const auto costLessPixels = [this](int k) {
            return cost_[static_cast<std::size_t>(k)] - k;
        };
        runs_.Clear();
        for (SlidingMinimum& s : stretches_) s.Clear();
        int runStart = 0;  // where the pixels of row[j - 1]'s index begin
        for (int j = 1; j <= n; ++j) {
            const auto at = static_cast<std::size_t>(j);
            if (j >= 2 && row[at - 1] != row[at - 2]) runStart = j - 1;
            runs_.Push(j - 1, cost);
            runs_.DropBefore(std::max(j - kMaxCodePixels, runStart));
            from_[at] = runs_.Front();
            cost_[at] = cost(from_[at]) + 2;
            // A stretch from k to j costs 2 + (j - k) bytes, and one of padding when j - k is
            // odd; kept apart by the parity of k, the stretches of one queue pad alike, so the
            // least cost[k] - k of a queue is its cheapest.
            if (j >= kMinAbsolutePixels)
                stretches_[(j - kMinAbsolutePixels) & 1].Push(j - kMinAbsolutePixels,
                                                              costLessPixels);
            for (SlidingMinimum& s : stretches_) {
                s.DropBefore(j - kMaxCodePixels);
                if (s.Empty()) continue;
                const int k = s.Front();
                const int stretch = cost(k) + 2 + (j - k) + ((j - k) & 1);
                if (stretch < cost_[at]) {
                    cost_[at] = stretch;
                    from_[at] = k;
                    absolute_[at] = true;
                }
            }
        }
        ends_.clear();
        for (int j = n; j > 0; j = from_[static_cast<std::size_t>(j)]) ends_.push_back(j);
        for (auto end = ends_.rbegin(); end != ends_.rend(); ++end) {
            const auto j = static_cast<std::size_t>(*end);
            const auto k = static_cast<std::size_t>(from_[j]);
            const auto pixels = static_cast<std::uint8_t>(j - k);
            if (!absolute_[j]) {
                out.insert(out.end(), {pixels, row[k]});
                continue;
            }
            out.insert(out.end(), {0, pixels});
            out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(k),
                       row.begin() + static_cast<std::ptrdiff_t>(j));
            if (pixels & 1) out.push_back(0);
        }
        out.insert(out.end(), {0, kEndOfRow});
    }

  private:
    std::vector<int> cost_, from_, ends_;
    std::vector<bool> absolute_;
    SlidingMinimum runs_;
    std::array<SlidingMinimum, 2> stretches_;
};

Bytes WriteRle8(const Surface& s, const std::vector<Colour>& palette) {
    Bytes b = Headers(s, 8, kBiRle8, palette.size(), 0);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::size_t entry = kHeadersSize + 4 * i;
        b[entry] = static_cast<std::uint8_t>(BlueOf(palette[i]));
        b[entry + 1] = static_cast<std::uint8_t>(GreenOf(palette[i]));
        b[entry + 2] = static_cast<std::uint8_t>(RedOf(palette[i]));
    }
    const std::size_t pixelOffset = b.size();
    std::vector<std::uint8_t> row(static_cast<std::size_t>(s.Width()));
    Rle8Rows rows;
    Colour last = kInvalidColour;
    std::uint8_t lastIndex = 0;
    for (int y = s.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < s.Width(); ++x) {
            const Colour c = s.Pixel(x, y) & kColourBits;
            if (c != last) {
                last = c;
                lastIndex = static_cast<std::uint8_t>(
                    std::lower_bound(palette.begin(), palette.end(), c) - palette.begin());
            }
            row[static_cast<std::size_t>(x)] = lastIndex;
        }
        rows.Append(row, b);
    }
    b.insert(b.end(), {0, kEndOfPicture});
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 34, static_cast<std::uint32_t>(b.size() - pixelOffset));
    return b;
}

}  // namespace

std::optional<Surface> ReadBmp(const Bytes& bytes, std::string* error, const BmpBounds& bounds) {
    std::string why;
    const std::optional<Layout> l = ReadLayout(bytes, bounds, why);
    if (!l) {
        if (error != nullptr) *error = why;
        return std::nullopt;
    }
    const Palette palette = ReadPalette(bytes, *l);
    std::vector<Colour> pixels;
    const char* fault =
        l->runLengths ? ReadRuns(bytes, *l, palette, pixels) : ReadRows(bytes, *l, palette, pixels);
    if (fault != nullptr) {
        if (error != nullptr) *error = fault;
        return std::nullopt;
    }
    return Surface(static_cast<int>(l->keptWidth), static_cast<int>(l->keptHeight),
                   std::move(pixels));
}

Bytes WriteBmp(const Surface& surface) {
    if (!surface.Empty()) {
        if (const std::optional<std::vector<Colour>> palette = FewColours(surface))
            return WriteRle8(surface, *palette);
    }
    return WriteRgb(surface);
}

}  // namespace raster
