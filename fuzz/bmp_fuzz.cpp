// Fuzzes the BMP reader: a picture it accepts writes and reads back pixel for pixel, and a reader
// that keeps only a part of it keeps exactly that part of the whole.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/raster/bmp.h"

namespace {

// A few bytes of run-length codes may stand for a picture of the reader's largest size; writing
// back one of those takes longer than an input may, so only pictures up to this many pixels
// (more than the largest board, and rows of any width) are written back.
constexpr std::size_t kMaxPixelsWrittenBack = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::optional<raster::Surface> picture = raster::ReadBmp(bytes, nullptr);
    // The part the largest board keeps of an oceans picture: every code is checked all the same.
    const raster::BmpBounds board{.keptWidth = 1192, .keptHeight = 790};
    const std::optional<raster::Surface> part = raster::ReadBmp(bytes, nullptr, board);
    fuzz::Require(part.has_value() == picture.has_value(), "a part is read as the whole is");
    if (part) {
        bool same = part->Width() == std::min(picture->Width(), board.keptWidth) &&
                    part->Height() == std::min(picture->Height(), board.keptHeight);
        for (int y = 0; same && y < part->Height(); ++y)
            for (int x = 0; same && x < part->Width(); ++x)
                same = part->Pixel(x, y) == picture->Pixel(x, y);
        fuzz::Require(same, "a part kept is the whole's top-left part");
    }
    if (!picture || picture->Pixels().size() > kMaxPixelsWrittenBack) return 0;
    const std::optional<raster::Surface> again =
        raster::ReadBmp(raster::WriteBmp(*picture), nullptr);
    fuzz::Require(again && again->Width() == picture->Width() &&
                      again->Height() == picture->Height() && again->Pixels() == picture->Pixels(),
                  "an accepted picture writes back to itself");
    return 0;
}
