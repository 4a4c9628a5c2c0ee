// Decoding the user's pictures with QImageReader, refusing any larger than the raster layer
// reads back, and converting them to 0x00BBGGRR surfaces.
#include "platform/qt/qt_image_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QRect>

#include <algorithm>
#include <cstdint>

#include "platform/qt/qt_images.h"
#include "platform/raster/bmp.h"

namespace qtplatform {
namespace {

// A picture whose format Qt cannot cut while decoding it is decoded whole: at most this many
// pixels (64 MB, the largest picture file the game reads), checked from its header.
constexpr std::int64_t kMostWholePixels = std::int64_t{1} << 24;

std::optional<raster::Surface> Refuse(std::string* error, const std::string& why) {
    if (error != nullptr) *error = why;
    return std::nullopt;
}

bool IsTooLarge(const QSize& size) {
    return size.width() > raster::kMaxBmpSide || size.height() > raster::kMaxBmpSide ||
           std::int64_t{size.width()} * size.height() > raster::kMaxBmpPixels;
}

}  // namespace

std::optional<raster::Surface> QtImageDecoder::Decode(const platform::Bytes& bytes, int keptWidth,
                                                      int keptHeight, std::string* error) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && IsTooLarge(size)) return Refuse(error, "the picture is too large");
    const QRect kept(0, 0, std::max(keptWidth, 1), std::max(keptHeight, 1));
    if (size.isValid() && (size.width() > kept.width() || size.height() > kept.height())) {
        if (reader.supportsOption(QImageIOHandler::ClipRect))
            reader.setClipRect(kept.intersected(QRect(QPoint(0, 0), size)));
        else if (std::int64_t{size.width()} * size.height() > kMostWholePixels)
            return Refuse(error, "the picture is too large");
    }
    QImage image = reader.read();
    if (image.isNull()) return Refuse(error, reader.errorString().toStdString());
    if (IsTooLarge(image.size())) return Refuse(error, "the picture is too large");
    if (image.width() > kept.width() || image.height() > kept.height())
        image = image.copy(kept.intersected(image.rect()));
    return FromQImage(image);
}

}  // namespace qtplatform
