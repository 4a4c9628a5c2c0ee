// The Qt picture decoder: a PNG picked by the user becomes "oceans.bmp".
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <vector>

#include "core/model/files.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "platform/qt/qt_image_decoder.h"
#include "render/painting.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using QtDecoderTest = RenderFixture;

TEST_F(QtDecoderTest, APngBecomesTheOceans) {
    int argc = 0;
    QGuiApplication app(argc, nullptr);
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    image.setPixel(4, 2, qRgb(1, 2, 3));
    ASSERT_TRUE(image.save(QString::fromStdString(home_ + "/sea.png"), "PNG"));

    qtplatform::QtImageDecoder decoder;
    StartView(1280, 1024, &decoder);
    platform_->fileDialogs.ScriptOpen(home_ + "/sea.png");
    render::OnOceansPicture(view_->Platform());
    const auto bytes = platform_->files.Read(g_userFilesFolder + "/oceans.bmp", 1 << 20);
    ASSERT_TRUE(bytes);
    const auto stored = raster::ReadBmp(*bytes, nullptr);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Width(), 5);
    EXPECT_EQ(stored->Pixel(0, 0), raster::Rgb(200, 100, 50));
    EXPECT_EQ(stored->Pixel(4, 2), raster::Rgb(1, 2, 3));
    EXPECT_EQ(g_oceansBackground, 3);
}

TEST(QtDecoderRefusals, DamagedPicturesAreRefused) {
    int argc = 0;
    QGuiApplication app(argc, nullptr);
    qtplatform::QtImageDecoder decoder;
    std::string error;
    EXPECT_FALSE(decoder.Decode({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0}, 100, 100, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(decoder.Decode({}, 100, 100, nullptr));
}

// A BMP file of sixty bytes whose header claims `side` x `side` pixels of one colour.
std::vector<std::uint8_t> ClaimingBmp(int side) {
    std::vector<std::uint8_t> b(60, 0);
    const auto put = [&b](std::size_t at, std::uint32_t v) {
        for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, 60);
    put(10, 58);
    put(14, 40);
    put(18, static_cast<std::uint32_t>(side));
    put(22, static_cast<std::uint32_t>(side));
    b[26] = 1;
    b[28] = 8;
    put(30, 1);  // run lengths
    put(46, 1);  // one colour
    b[54] = 0x30;
    b[55] = 0x20;
    b[56] = 0x10;
    b[59] = 1;  // the picture ends at once
    return b;
}

std::vector<std::uint8_t> Bytes(const QByteArray& data) {
    return {data.begin(), data.end()};
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

// Of a picture larger than the board only the board's part is kept: cut while it is decoded
// where the format allows (JPEG), else decoded whole and cut; a picture that could only be
// decoded whole and whose header claims more than the game reads is refused before decoding.
TEST(QtDecoderRefusals, OnlyTheBoardsPartOfALargePictureIsKept) {
    int argc = 0;
    QGuiApplication app(argc, nullptr);
    qtplatform::QtImageDecoder decoder;
    QImage image(3000, 1000, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 250));
    for (const char* format : {"JPG", "PNG", "BMP"}) {
        std::string error;
        const auto decoded = decoder.Decode(Bytes(Encoded(image, format)), 1192, 790, &error);
        ASSERT_TRUE(decoded) << format << ": " << error;
        EXPECT_EQ(decoded->Width(), 1192) << format;
        EXPECT_EQ(decoded->Height(), 790) << format;
        EXPECT_NEAR(static_cast<int>(raster::BlueOf(decoded->Pixel(1191, 789))), 250, 8) << format;
    }
    std::string error;
    EXPECT_FALSE(decoder.Decode(ClaimingBmp(8192), 1192, 790, &error));
    EXPECT_EQ(error, "the picture is too large");
}

}  // namespace
}  // namespace render_test
