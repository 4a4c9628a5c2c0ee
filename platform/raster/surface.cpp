// The pixel surface's storage.
#include "platform/raster/surface.h"

#include "platform/raster/fill.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace raster {

Surface::Surface(int width, int height, Colour fill) {
    Resize(width, height, fill);
}

Surface::Surface(int width, int height, std::vector<Colour>&& pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    SetSize(width, height);
    pixels_ = std::move(pixels);
}

void Surface::SetSize(int width, int height) {
    // Negative sizes become 0. Tiles round up: width 33 needs 2 across. Every tile's stamp is
    // reset to 0, and everywhere_ takes a fresh revision, so WrittenSince reports the whole
    // surface to any earlier reading.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    constexpr int kTile = 1 << kTileShift;
    tilesAcross_ = (width_ + kTile - 1) / kTile;
    tileWrites_.assign(static_cast<std::size_t>(tilesAcross_) *
                           static_cast<std::size_t>((height_ + kTile - 1) / kTile),
                       0);
    everywhere_ = ++revision_;
}

void FillPixels(Colour* first, std::size_t count, Colour c) {
    // Zero is written as bytes; other colours in blocks of 16, then the rest.
    if (c == 0) {
        if (count > 0) std::memset(first, 0, count * sizeof(Colour));
        return;
    }
    constexpr std::size_t kBlock = 16;
    std::size_t i = 0;
    for (; i + kBlock <= count; i += kBlock)
        for (std::size_t j = 0; j < kBlock; ++j) first[i + j] = c;
    for (; i < count; ++i) first[i] = c;
}

// A surface moved from is left empty; each side of an assignment or move counts a revision past
// both its own and the other's, so that a surface assigned another never reads as unchanged.
Surface::Surface(Surface&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)),
      revision_(other.revision_),
      everywhere_(other.everywhere_),
      tilesAcross_(std::exchange(other.tilesAcross_, 0)),
      tileWrites_(std::move(other.tileWrites_)) {
    other.pixels_.clear();
    other.tileWrites_.clear();
    // The moved-from side counts a write everywhere too, so its readers see it changed.
    other.everywhere_ = ++other.revision_;
}

Surface& Surface::operator=(const Surface& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    tilesAcross_ = other.tilesAcross_;
    tileWrites_ = other.tileWrites_;
    // Past both sides: this at 5 and other at 9 both become 10, and with everywhere_ also 10 any
    // reading taken before gets the whole surface, whatever the copied tile stamps say.
    everywhere_ = revision_ = std::max(revision_, other.revision_) + 1;
    return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this == &other) return *this;
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    tilesAcross_ = std::exchange(other.tilesAcross_, 0);
    tileWrites_ = std::move(other.tileWrites_);
    everywhere_ = revision_ = std::max(revision_, other.revision_) + 1;
    other.pixels_.clear();
    other.tileWrites_.clear();
    other.everywhere_ = ++other.revision_;
    return *this;
}

// The same size again keeps the storage and only fills it.
void Surface::Resize(int width, int height, Colour fill) {
    SetSize(width, height);
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    // Storage is kept whenever the pixel count matches, so 2 x 8 resized to 4 x 4 is refilled in
    // place.
    if (pixels_.size() != count) {
        pixels_.assign(count, fill);
        return;
    }
    FillPixels(pixels_.data(), count, fill);
}

void Surface::Fill(Colour c) {
    // The writable Pixels() counts this as a write everywhere.
    FillPixels(Pixels().data(), pixels_.size(), c);
}

std::vector<Colour>& Surface::PixelsIn(const Rect& area) {
    const Rect r = Intersect(area, Bounds());
    // An area wholly off the surface counts no revision, so its writer must write nothing.
    if (r.Empty()) return pixels_;
    ++revision_;
    // Bottom and right are outside, hence the - 1: rows 0 up to 32 touch tile row 0 only. Every
    // tile gets the same single revision.
    for (int ty = r.top >> kTileShift; ty <= (r.bottom - 1) >> kTileShift; ++ty)
        for (int tx = r.left >> kTileShift; tx <= (r.right - 1) >> kTileShift; ++tx)
            tileWrites_[static_cast<std::size_t>(ty) * tilesAcross_ + tx] = revision_;
    return pixels_;
}

std::vector<Rect> Surface::WrittenSince(std::uint64_t revision) const {
    if (revision == revision_ || Empty()) return {};
    // A write everywhere later than the reading covers all of the surface.
    if (everywhere_ > revision) return {Bounds()};
    // Each row of tiles gives one rectangle per stretch of written tiles.
    std::vector<Rect> written;
    constexpr int kTile = 1 << kTileShift;
    for (int top = 0; top < height_; top += kTile) {
        const std::uint64_t* row = tileWrites_.data() + TileOf(0, top);
        // Runs of tiles stamped after the reading make one rectangle, clipped because edge tiles
        // pass the surface: width 70 with tiles 1 and 2 written gives left 32, right 70.
        for (int tx = 0; tx < tilesAcross_;) {
            if (row[tx] <= revision) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < tilesAcross_ && row[tx] > revision) ++tx;
            written.push_back(Intersect({first * kTile, top, tx * kTile, top + kTile}, Bounds()));
        }
    }
    return written;
}

}  // namespace raster
