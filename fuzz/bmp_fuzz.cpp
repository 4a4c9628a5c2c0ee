// Fuzzes the BMP reader: a picture it accepts writes and reads back pixel for pixel.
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
    const std::optional<raster::Surface> picture =
        raster::ReadBmp(std::vector<std::uint8_t>(data, data + size), nullptr);
    if (!picture || picture->Pixels().size() > kMaxPixelsWrittenBack) return 0;
    const std::optional<raster::Surface> again =
        raster::ReadBmp(raster::WriteBmp(*picture), nullptr);
    fuzz::Require(again && again->Width() == picture->Width() &&
                      again->Height() == picture->Height() && again->Pixels() == picture->Pixels(),
                  "an accepted picture writes back to itself");
    return 0;
}
