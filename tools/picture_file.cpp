// Writing the generators' files: bytes as they are, and pictures checked as they read back.
#include "tools/picture_file.h"

#include <fstream>

#include "platform/raster/bmp.h"

namespace tools {

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                    std::string* error) {
    std::error_code ec;
    // Failure to create the folders is not reported here. If the folder is missing, it shows up as
    // a failed stream below.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream is closed before its state is tested, so a failure while flushing also counts as
    // a failed write.
    out.close();
    if (!out) *error = "cannot write " + path.string();
    return static_cast<bool>(out);
}

bool WritePictureFile(const std::filesystem::path& path, const raster::Surface& picture,
                      std::string* error) {
    // The bytes are encoded and decoded in memory first. A picture that fails either check leaves
    // any file already at `path` untouched.
    const std::vector<std::uint8_t> bytes = raster::WriteBmp(picture);
    std::string why;
    const std::optional<raster::Surface> read = raster::ReadBmp(bytes, &why);
    if (!read) {
        *error = path.string() + " does not read back: " + why;
        return false;
    }
    // A colour's top byte is no part of a BMP's pixel.
    constexpr raster::Colour kStored = 0xFFFFFF;
    bool same = read->Width() == picture.Width() && read->Height() == picture.Height();
    for (std::size_t i = 0; same && i < picture.Pixels().size(); ++i)
        same = read->Pixels()[i] == (picture.Pixels()[i] & kStored);
    if (!same) {
        *error = path.string() + " reads back to other pixels than those drawn";
        return false;
    }
    // Writes exactly the bytes that passed the check.
    return WriteFileBytes(path, bytes, error);
}

}  // namespace tools
