// BMP picture files: reading untrusted files into surfaces and writing surfaces out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/surface.h"

namespace raster {

// Pictures larger than this on either side, or with more pixels in all, are refused.
inline constexpr int kMaxBmpSide = 16384;
inline constexpr std::int64_t kMaxBmpPixels = std::int64_t{1} << 26;

// How much of a picture a reader takes. A picture wider or higher than `most` is refused from its
// header alone, before any pixel is decoded; of one larger than `kept`, only the top-left part
// of that size is decoded and kept, so that the rest never takes memory.
struct BmpBounds {
    int mostWidth = kMaxBmpSide;
    int mostHeight = kMaxBmpSide;
    int keptWidth = kMaxBmpSide;
    int keptHeight = kMaxBmpSide;
};

// Reads an uncompressed (BI_RGB) BMP of 24 or 32 bits per pixel, or 8 bits with a palette,
// stored bottom-up or top-down, or an 8-bit run-length compressed (BI_RLE8) one stored
// bottom-up, whose pixels the runs leave out take the palette's first colour. Every field,
// run and escape is checked against the picture and the file's length before it is used; on
// any fault the result is empty and `error` (when given) says what is wrong.
std::optional<Surface> ReadBmp(const std::vector<std::uint8_t>& bytes, std::string* error,
                               const BmpBounds& bounds = {});

// Writes the smallest form that reads back to the same pixels (colours of 24 bits; a pixel's
// top byte is not kept): a picture of at most 256 colours as an 8-bit BI_RLE8 file whose
// palette holds the colours used in ascending 0x00BBGGRR order and whose rows are the shortest
// runs and absolute stretches there are, each row ended and the picture too; any other as a
// 24-bit BI_RGB file. Both are stored bottom-up, with 54 bytes of headers and no resolution.
// The same surface always gives the same bytes.
std::vector<std::uint8_t> WriteBmp(const Surface& surface);

}  // namespace raster
