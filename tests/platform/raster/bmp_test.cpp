// BMP files: the bytes written in each form, the layouts and run-length codes read, and
// malformed files and damaged codes refused.
#include "platform/raster/bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "tests/platform/raster/pattern.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kRunLengths = 1;  // BI_RLE8

void Put(Bytes& b, std::size_t at, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t Get(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
    return v;
}

// A valid BMP built field by field: `rows` are the pixel bytes of each stored row, padding
// included, in file order (or the run-length codes, in one piece or more).
Bytes MakeBmp(int width, int height, int bits, const std::vector<Bytes>& rows,
              const Bytes& palette = {}, std::uint32_t coloursUsed = 0,
              std::uint32_t compression = 0) {
    // Sized once up front: growing the header by insertion trips a false bounds warning of GCC 12
    // at -O3.
    std::size_t size = 54 + palette.size();
    for (const Bytes& row : rows) size += row.size();
    Bytes b(size, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 10, static_cast<std::uint32_t>(54 + palette.size()), 4);
    Put(b, 14, 40, 4);
    Put(b, 18, static_cast<std::uint32_t>(width), 4);
    Put(b, 22, static_cast<std::uint32_t>(height), 4);
    Put(b, 26, 1, 2);
    Put(b, 28, static_cast<std::uint32_t>(bits), 2);
    Put(b, 30, compression, 4);
    Put(b, 46, coloursUsed, 4);
    auto at = std::copy(palette.begin(), palette.end(), b.begin() + 54);
    for (const Bytes& row : rows) at = std::copy(row.begin(), row.end(), at);
    Put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    return b;
}

// Grey, red, blue, white as palette entries 0 to 3 (stored B G R 0).
const Bytes kFourColours{0x80, 0x80, 0x80, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};

// A 4 x 3 run-length picture of kFourColours whose codes are `codes`.
Bytes RunLengthFile(const Bytes& codes) {
    return MakeBmp(4, 3, 8, {codes}, kFourColours, 4, kRunLengths);
}

// Red, blue over black, grey, as the 24-bit writer of old wrote it.
Bytes Rgb24TwoByTwo() {
    return MakeBmp(2, 2, 24, {{0, 0, 0, 0x80, 0x80, 0x80, 0, 0}, {0, 0, 0xFF, 0xFF, 0, 0, 0, 0}});
}

TEST(WriteBmp, WritesFewColoursAsRunLengthsOverTheirPalette) {
    // Palette ascending: black, red, grey, blue. Bottom row first: six pixels with no two alike
    // side by side make one absolute stretch; four reds and two blues make two runs.
    const Bytes codes{0, 6, 0, 2, 0, 2, 0, 1, 0, 0, 4, 1, 2, 3, 0, 0, 0, 1};
    Bytes expected =
        MakeBmp(6, 2, 8, {codes}, {0, 0, 0, 0, 0, 0, 0xFF, 0, 0x80, 0x80, 0x80, 0, 0xFF, 0, 0, 0},
                4, kRunLengths);
    Put(expected, 34, static_cast<std::uint32_t>(codes.size()), 4);
    EXPECT_EQ(raster::WriteBmp(rastertest::FromRows({"rrrrbb", "k#k#kr"})), expected);
}

TEST(WriteBmp, WritesManyColoursAs24BitRows) {
    // 257 colours in one row of 257 pixels: 771 bytes and one of padding.
    raster::Surface s(257, 1);
    Bytes row;
    for (int x = 0; x < 257; ++x) {
        s.SetPixel(x, 0, raster::Rgb(x & 0xFF, x >> 8, 7));
        row.insert(row.end(), {7, static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(x)});
    }
    row.push_back(0);
    Bytes expected = MakeBmp(257, 1, 24, {row});
    Put(expected, 34, 772, 4);
    EXPECT_EQ(raster::WriteBmp(s), expected);
}

struct RoundTrip {
    const char* name;
    std::function<raster::Colour(int x, int y)> colour;
    int width, height;
    int bits;  // of the file written
};

TEST(WriteBmp, ReadsBackToTheSamePixelsInEachForm) {
    std::mt19937 random(17);
    std::vector<raster::Colour> noise(5 * 600);
    for (raster::Colour& c : noise) c = raster::Rgb(static_cast<int>(random() % 256), 9, 9);
    const std::vector<RoundTrip> cases{
        {"one pixel", [](int, int) { return raster::Rgb(1, 2, 3); }, 1, 1, 8},
        {"runs longer than 255 pixels",
         [](int x, int y) { return x == 300 + y || x == 655 ? 0xFFFFFFu : 0u; }, 700, 3, 8},
        {"256 colours in no order, stretches longer than 255 pixels",
         [&](int x, int y) { return noise[static_cast<std::size_t>(y * 600 + x)]; }, 600, 5, 8},
        {"pairs, odd stretches and single pixels",
         [](int x, int y) { return raster::Rgb(x / 2 % 3 + (x % 7 == y ? 40 : 0), 0, 0); }, 37, 7,
         8},
        {"a top byte, which no BMP keeps", [](int x, int) { return 0xFF000000u | (x & 1u); }, 9, 2,
         8},
        {"257 colours", [](int x, int y) { return raster::Rgb(x, y, 0); }, 257, 2, 24},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        raster::Surface s(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) s.SetPixel(x, y, c.colour(x, y));
        const Bytes file = raster::WriteBmp(s);
        EXPECT_EQ(Get(file, 28, 2), static_cast<std::uint32_t>(c.bits));
        EXPECT_EQ(Get(file, 30, 4), c.bits == 8 ? kRunLengths : 0u);
        EXPECT_EQ(Get(file, 2, 4), file.size());
        std::string error;
        const auto read = raster::ReadBmp(file, &error);
        ASSERT_TRUE(read) << error;
        ASSERT_EQ(read->Width(), c.width);
        ASSERT_EQ(read->Height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(read->Pixel(x, y), s.Pixel(x, y) & 0xFFFFFFu) << x << "," << y;
        EXPECT_EQ(raster::WriteBmp(*read), file);
    }
}

// The fewest bytes of BI_RLE8 codes for one row, end of row included, by trying every run and
// absolute stretch from every pixel.
std::size_t ShortestRowCodes(const std::vector<raster::Colour>& row) {
    const std::size_t n = row.size();
    std::vector<std::size_t> cost(n + 1, SIZE_MAX);
    cost[0] = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t l = 1; l <= 255 && i + l <= n && row[i + l - 1] == row[i]; ++l)
            cost[i + l] = std::min(cost[i + l], cost[i] + 2);
        for (std::size_t l = 3; l <= 255 && i + l <= n; ++l)
            cost[i + l] = std::min(cost[i + l], cost[i] + 2 + l + l % 2);
    }
    return cost[n] + 2;
}

TEST(WriteBmp, WritesTheShortestRunLengthCodes) {
    std::mt19937 random(5);
    for (int picture = 0; picture < 20; ++picture) {
        SCOPED_TRACE(picture);
        const int width = 1 + static_cast<int>(random() % 700);
        raster::Surface s(width, 4);
        std::size_t shortest = 2;  // the end of the picture
        for (int y = 0; y < s.Height(); ++y) {
            // Stretches of one of three colours, mostly short, some beyond a run's reach; or
            // no two pixels alike side by side, beyond an absolute stretch's reach.
            std::vector<raster::Colour> row;
            while (static_cast<int>(row.size()) < width) {
                if (y == 3) {
                    row.push_back(raster::Rgb(static_cast<int>(row.size() % 3), 0, 0));
                    continue;
                }
                const std::size_t length = random() % 8 == 0 ? random() % 600 : random() % 4;
                row.insert(row.end(), length, raster::Rgb(static_cast<int>(random() % 3), 0, 0));
            }
            row.resize(static_cast<std::size_t>(width));
            for (int x = 0; x < width; ++x) s.SetPixel(x, y, row[static_cast<std::size_t>(x)]);
            shortest += ShortestRowCodes(row);
        }
        const Bytes file = raster::WriteBmp(s);
        ASSERT_EQ(Get(file, 30, 4), kRunLengths);
        EXPECT_EQ(Get(file, 34, 4), shortest);
        const auto read = raster::ReadBmp(file, nullptr);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Pixels(), s.Pixels());
    }
}

struct Layout {
    const char* name;
    Bytes file;
    std::vector<std::string> rows;
};

TEST(ReadBmp, ReadsEachSupportedLayout) {
    const std::vector<std::string> picture{"rb", "k#"};
    Bytes fullPalette(1024, 0);
    Put(fullPalette, 4 * 7, 0xFF0000, 3);    // red, stored B G R
    Put(fullPalette, 4 * 200, 0x0000FF, 3);  // blue
    Put(fullPalette, 4 * 255, 0x808080, 3);  // grey
    const std::vector<Layout> layouts{
        {"24-bit bottom-up", Rgb24TwoByTwo(), picture},
        {"24-bit top-down",
         MakeBmp(2, -2, 24, {{0, 0, 0xFF, 0xFF, 0, 0, 0, 0}, {0, 0, 0, 0x80, 0x80, 0x80, 0, 0}}),
         picture},
        {"32-bit with junk in the fourth byte",
         MakeBmp(2, 2, 32, {{0, 0, 0, 9, 0x80, 0x80, 0x80, 9}, {0, 0, 0xFF, 9, 0xFF, 0, 0, 9}}),
         picture},
        {"8-bit, full palette", MakeBmp(2, 2, 8, {{0, 255, 0, 0}, {7, 200, 0, 0}}, fullPalette),
         picture},
        {"8-bit, three colours used, top-down",
         MakeBmp(2, -2, 8, {{2, 1, 0, 0}, {0, 0, 0, 0}}, {0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0},
                 3),
         {"rb", "kk"}},
    };
    for (const Layout& l : layouts) {
        std::string error;
        const auto s = raster::ReadBmp(l.file, &error);
        ASSERT_TRUE(s) << l.name << ": " << error;
        EXPECT_EQ(rastertest::ToRows(*s), l.rows) << l.name;
    }
}

// Codes other writers use too; pixels the codes leave out keep the palette's first colour (grey).
TEST(ReadBmp, ReadsRunLengthCodes) {
    const std::vector<Layout> cases{
        {"runs and a padded stretch, each row ended",
         RunLengthFile({4, 1, 0, 0, 0, 3, 3, 2, 1, 0, 1, 0, 0, 0, 2, 3, 2, 2, 0, 0, 0, 1}),
         {"..bb", ".br#", "rrrr"}},
        {"an even stretch of the whole row, the last row not ended",
         RunLengthFile({0, 4, 1, 2, 3, 0, 0, 0, 0, 0, 0, 4, 2, 0, 3, 1, 0, 1}),
         {"b#.r", "####", "rb.#"}},
        {"a move right and up, then the picture ended early",
         RunLengthFile({1, 1, 0, 2, 2, 1, 1, 3, 0, 1}),
         {"####", "###.", "r###"}},
        {"a row ended early, then a move to its end",
         RunLengthFile({2, 2, 0, 0, 0, 2, 4, 0, 0, 0, 3, 3, 0, 1}),
         {"...#", "####", "bb##"}},
    };
    for (const Layout& c : cases) {
        std::string error;
        const auto s = raster::ReadBmp(c.file, &error);
        ASSERT_TRUE(s) << c.name << ": " << error;
        EXPECT_EQ(rastertest::ToRows(*s), c.rows) << c.name;
    }
}

struct Malformed {
    const char* name;
    std::function<void(Bytes&)> spoil;
};

TEST(ReadBmp, RefusesMalformedFiles) {
    const Bytes valid = Rgb24TwoByTwo();
    const auto set32 = [](std::size_t at, std::uint32_t v) {
        return [at, v](Bytes& b) { Put(b, at, v, 4); };
    };
    const std::vector<Malformed> cases{
        {"empty", [](Bytes& b) { b.clear(); }},
        {"file header only", [](Bytes& b) { b.resize(14); }},
        {"header cut inside", [](Bytes& b) { b.resize(53); }},
        {"wrong magic", [](Bytes& b) { b[1] = 'N'; }},
        {"core header", set32(14, 12)},
        {"header larger than the file", set32(14, 1000)},
        {"absurd header size", set32(14, 0xFFFFFFF0u)},
        {"zero width", set32(18, 0)},
        {"negative width", set32(18, 0xFFFFFFFEu)},
        {"zero height", set32(22, 0)},
        {"most negative height", set32(22, 0x80000000u)},
        {"absurd width", set32(18, 100000)},
        {"absurd height", set32(22, 100000)},
        {"too many pixels",
         [](Bytes& b) {
             Put(b, 18, 16384, 4);
             Put(b, 22, 16384, 4);
         }},
        {"two planes", [](Bytes& b) { Put(b, 26, 2, 2); }},
        {"16 bits", [](Bytes& b) { Put(b, 28, 16, 2); }},
        {"1 bit", [](Bytes& b) { Put(b, 28, 1, 2); }},
        {"run-length codes of 24-bit pixels", set32(30, 1)},
        {"4-bit run lengths", set32(30, 2)},
        {"bit fields", set32(30, 3)},
        {"pixel data past the end", set32(10, 0xFFFFFFFFu)},
        {"pixel data inside the headers", set32(10, 20)},
        {"pixel data cut by one byte", [](Bytes& b) { b.pop_back(); }},
        {"taller than its data", set32(22, 3)},
        {"8-bit without room for its palette", [](Bytes& b) { Put(b, 28, 8, 2); }},
        {"8-bit palette over 256",
         [](Bytes& b) {
             Put(b, 28, 8, 2);
             Put(b, 46, 257, 4);
         }},
        {"8-bit index beyond the palette",
         [](Bytes& b) {
             b = MakeBmp(2, 1, 8, {{0, 2, 0, 0}}, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}, 2);
         }},
        {"run-length codes stored top-down",
         [](Bytes& b) {
             b = RunLengthFile({4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1});
             Put(b, 22, static_cast<std::uint32_t>(-3), 4);
         }},
        {"run-length codes past the file's end",
         [](Bytes& b) {
             b = RunLengthFile({0, 1});
             Put(b, 10, static_cast<std::uint32_t>(b.size() + 1), 4);
         }},
    };
    for (const Malformed& c : cases) {
        Bytes file = valid;
        c.spoil(file);
        std::string error;
        EXPECT_FALSE(raster::ReadBmp(file, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    EXPECT_FALSE(raster::ReadBmp({}, nullptr));  // no error text asked for
}

struct DamagedCodes {
    const char* name;
    Bytes codes;
};

// Damaged codes of a 4 x 3 picture of four colours.
TEST(ReadBmp, RefusesDamagedRunLengthCodes) {
    const std::vector<DamagedCodes> cases{
        {"no codes", {}},
        {"a code cut in half", {4}},
        {"no end of the picture", {4, 1, 0, 0}},
        {"a run past the row's end", {5, 1, 0, 1}},
        {"runs past the row's end together", {3, 1, 2, 1, 0, 1}},
        {"a stretch past the row's end", {0, 5, 1, 1, 1, 1, 1, 0, 0, 1}},
        {"a stretch cut short", {0, 3, 1, 1}},
        {"an odd stretch without its padding", {0, 3, 1, 1, 1}},
        {"a run outside the palette", {2, 4, 0, 1}},
        {"a stretch outside the palette", {0, 3, 1, 9, 1, 0, 0, 1}},
        {"a row ended past the top", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"a run above the top row", {0, 0, 0, 0, 0, 0, 1, 1, 0, 1}},
        {"a stretch above the top row", {0, 0, 0, 0, 0, 0, 0, 3, 1, 1, 1, 0, 0, 1}},
        {"a move past the right edge", {2, 1, 0, 2, 3, 0, 0, 1}},
        {"a move past the top", {0, 2, 0, 4, 0, 1}},
        {"a move cut short", {0, 2, 1}},
    };
    for (const DamagedCodes& c : cases) {
        std::string error;
        EXPECT_FALSE(raster::ReadBmp(RunLengthFile(c.codes), &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // Cutting the picture while it is decoded checks every code all the same.
        EXPECT_FALSE(
            raster::ReadBmp(RunLengthFile(c.codes), nullptr, {.keptWidth = 1, .keptHeight = 1}))
            << c.name;
    }
}

// A reader bounded by the largest board refuses a larger picture from its header alone, and one
// that keeps a part decodes that part exactly as the whole picture has it: so a file of a few
// bytes whose header claims 8192 x 8192 pixels costs no more than the part kept.
TEST(ReadBmp, RefusesOrCutsAPictureLargerThanItsBounds) {
    const std::vector<std::pair<const char*, Bytes>> pictures{
        {"24-bit bottom-up",
         MakeBmp(3, 2, 24,
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}})},
        {"8-bit top-down", MakeBmp(3, -2, 8, {{2, 1, 3, 0}, {0, 3, 2, 0}}, kFourColours, 4)},
        {"run lengths",
         RunLengthFile({4, 1, 0, 0, 0, 3, 3, 2, 1, 0, 1, 0, 0, 0, 2, 3, 2, 2, 0, 0, 0, 1})},
        {"run lengths with a move", RunLengthFile({2, 2, 0, 0, 0, 2, 4, 0, 0, 0, 3, 3, 0, 1})},
    };
    for (const auto& [name, file] : pictures) {
        const auto whole = raster::ReadBmp(file, nullptr);
        ASSERT_TRUE(whole) << name;
        const std::vector<std::string> rows = rastertest::ToRows(*whole);
        for (const auto& [width, height] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}, {9, 9}}) {
            const auto part =
                raster::ReadBmp(file, nullptr, {.keptWidth = width, .keptHeight = height});
            ASSERT_TRUE(part) << name;
            std::vector<std::string> expected;
            for (int y = 0; y < std::min<int>(height, static_cast<int>(rows.size())); ++y)
                expected.push_back(
                    rows[static_cast<std::size_t>(y)].substr(0, static_cast<std::size_t>(width)));
            EXPECT_EQ(rastertest::ToRows(*part), expected) << name << " " << width << "x" << height;
        }
        std::string error;
        EXPECT_FALSE(raster::ReadBmp(file, &error, {.mostWidth = 2})) << name;
        EXPECT_EQ(error, "BMP larger than the board can show") << name;
        EXPECT_FALSE(raster::ReadBmp(file, nullptr, {.mostHeight = 1})) << name;
        EXPECT_TRUE(raster::ReadBmp(file, nullptr,
                                    {.mostWidth = whole->Width(), .mostHeight = whole->Height()}))
            << name;
    }

    // Sixty bytes: one colour, and the picture ended at once.
    const Bytes claims = MakeBmp(8192, 8192, 8, {{0, 1}}, {0x30, 0x20, 0x10, 0}, 1, kRunLengths);
    ASSERT_EQ(claims.size(), 60u);
    EXPECT_FALSE(raster::ReadBmp(claims, nullptr, {.mostWidth = 1206, .mostHeight = 898}));
    const auto kept = raster::ReadBmp(claims, nullptr, {.keptWidth = 1192, .keptHeight = 790});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Width(), 1192);
    EXPECT_EQ(kept->Height(), 790);
    EXPECT_EQ(kept->Pixel(1191, 789), raster::Rgb(0x10, 0x20, 0x30));
}

}  // namespace
