// Turning the user's picture files (JPEG, GIF, BMP, PNG) into surfaces.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/raster/surface.h"

namespace platform {

class ImageDecoder {
  public:
    virtual ~ImageDecoder() = default;
    // Decodes a picture file, whatever its format by its content, into at most its top-left
    // keptWidth x keptHeight pixels: a larger picture is cut while it is decoded where its format
    // allows, so that the part never kept takes no memory, and one that would have to be decoded
    // whole is refused from its header when that would take too much. nullopt when the format
    // is not one the decoder reads or the file is damaged, and `error` (when given) says why.
    virtual std::optional<raster::Surface> Decode(const Bytes& bytes, int keptWidth, int keptHeight,
                                                  std::string* error) = 0;
};

}  // namespace platform
