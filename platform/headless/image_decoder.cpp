// The headless picture decoder: anything but a BMP is an unknown format.
#include "platform/headless/image_decoder.h"

#include "platform/raster/bmp.h"

namespace headless {

std::optional<raster::Surface> BmpImageDecoder::Decode(const platform::Bytes& bytes, int keptWidth,
                                                       int keptHeight, std::string* error) {
    return raster::ReadBmp(bytes, error, {.keptWidth = keptWidth, .keptHeight = keptHeight});
}

}  // namespace headless
