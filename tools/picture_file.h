// Writing the generators' files into the program's resource folder: bytes as they are, and
// pictures as compact BMP files that read back to exactly the pixels drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/raster/surface.h"

namespace tools {

// Writes `bytes` as the file `path`, creating its folder; false with `error` saying why when it
// cannot.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                    std::string* error);

// Writes `picture` as the BMP file `path` in raster::WriteBmp's form once its bytes have read
// back to exactly the picture's colours, which is what the game reads from the file; a picture
// that would read back otherwise is not written, and `error` says so.
bool WritePictureFile(const std::filesystem::path& path, const raster::Surface& picture,
                      std::string* error);

}  // namespace tools
