// Draws the toolbar pictures, the program icon and the About box's separator strip as BMP files.
// Usage: gen_ui_images <res folder>; writes <res>/bitmaps/<id>.bmp and <res>/icons/128.bmp.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster/fill.h"
#include "platform/raster/surface.h"
#include "tools/picture_file.h"

namespace {

using raster::Colour;
using raster::Rgb;
using raster::Surface;

// Where a toolbar picture shows the toolbar through; the program makes it see-through.
constexpr Colour kKey = Rgb(255, 0, 255);

// Links one symbol in a picture row to its colour; ColourOf searches these entries in order.
struct PaletteEntry {
    char symbol;
    Colour colour;
};
// Each '.' is the key colour, so blank cells become see-through; any symbol not listed here also
// falls back to the key in ColourOf.
constexpr std::array kPalette = std::to_array<PaletteEntry>({
    {'.', kKey},
    {'K', Rgb(0, 0, 0)},
    {'W', Rgb(255, 255, 255)},
    {'Y', Rgb(255, 220, 0)},
    {'O', Rgb(200, 150, 0)},
    {'B', Rgb(0, 80, 200)},
    {'G', Rgb(0, 160, 0)},
    {'R', Rgb(210, 0, 0)},
    {'S', Rgb(200, 200, 210)},
    {'N', Rgb(140, 80, 20)},
});

using Picture16 = std::array<std::string_view, 16>;

// The id names the file of the normal picture and disabledId the greyed twin that main makes from
// the same rows; rows are 16 strings of 16 symbols, top row first.
struct ToolbarPicture {
    int id;
    int disabledId;
    Picture16 rows;
};

// clang-format off
const std::array kToolbarPictures = std::to_array<ToolbarPicture>({
    {193, 195, {  // New Game: a fresh sheet with a star
        "..KKKKKKKKK.....", "..KWWWWWWWKK....", "..KWWWWWWWKWK...", "..KWWWWWWWKKKK..",
        "..KWWWWWWWWWWK..", "..KWWWWYWWWWWK..", "..KWWWWYWWWWWK..", "..KWWYYYYYWWWK..",
        "..KWWWYYYWWWWK..", "..KWWWYWYWWWWK..", "..KWWYWWWYWWWK..", "..KWWWWWWWWWWK..",
        "..KWWWWWWWWWWK..", "..KWWWWWWWWWWK..", "..KKKKKKKKKKKK..", "................"}},
    {350, 351, {  // Quick Launch: a lightning bolt
        "........KKKKK...", ".......KYYYK....", "......KYYYK.....", ".....KYYYK......",
        "....KYYYKKKKK...", "...KYYYYYYYYK...", "...KKKKKYYYK....", ".......KYYK.....",
        "......KYYK......", ".....KYYK.......", "....KYYK........", "...KYYK.........",
        "...KYK..........", "...KK...........", "................", "................"}},
    {185, 196, {  // Open: an opening folder
        "................", "................", ".KKKK...........", "KOOOOK..........",
        "KOOOOOKKKKKKK...", "KOOOOOOOOOOOK...", "KOOKKKKKKKKKKKK.", "KOKYYYYYYYYYYYK.",
        "KOKYYYYYYYYYYK..", "KKYYYYYYYYYYYK..", "KKYYYYYYYYYYK...", "KYYYYYYYYYYYK...",
        "KKKKKKKKKKKK....", "................", "................", "................"}},
    {194, 197, {  // Save: a disk
        "KKKKKKKKKKKKKKK.", "KBBKWWWWWWWKBBK.", "KBBKWWWWWWWKBBK.", "KBBKWWWWWWWKBBK.",
        "KBBKWWWWWWWKBBK.", "KBBKKKKKKKKKBBK.", "KBBBBBBBBBBBBBK.", "KBBBBBBBBBBBBBK.",
        "KBBSSSSSSSSSBBK.", "KBBSSSSSKKSSBBK.", "KBBSSSSSKKSSBBK.", "KBBSSSSSKKSSBBK.",
        "KBBSSSSSSSSSBBK.", "KKKKKKKKKKKKKKK.", "................", "................"}},
    {359, 360, {  // Continents: a globe
        ".....KKKKKK.....", "...KKBBGGBBKK...", "..KBBGGGGBBBBK..", ".KBBBGGGGGBBGBK.",
        ".KBBBBGGGBBGGBK.", "KBBBBBGGBBBGGGBK", "KBGGBBBBBBBGGBBK", "KBGGGBBBBBBBBBBK",
        "KBBGGGBBBBGGBBBK", "KBBBGGGBBGGGGBBK", ".KBBBGGBBBGGGBK.", ".KBBBBGBBBBGGBK.",
        "..KBBBBBBBBBBK..", "...KKBBBBBBKK...", ".....KKKKKK.....", "................"}},
    {187, 198, {  // Cancel: a red cross
        "................", ".KK.........KK..", "KRRK.......KRRK.", "KRRRK.....KRRRK.",
        ".KRRRK...KRRRK..", "..KRRRK.KRRRK...", "...KRRRKRRRK....", "....KRRRRRK.....",
        "....KRRRRRK.....", "...KRRRKRRRK....", "..KRRRK.KRRRK...", ".KRRRK...KRRRK..",
        "KRRRK.....KRRRK.", "KRRK.......KRRK.", ".KK.........KK..", "................"}},
    {188, 199, {  // Cards: two cards, one over the other
        "................", "KKKKKKKK........", "KWWWWWWK........", "KWRWWWWK........",
        "KWWWKKKKKKKK....", "KWWWKWWWWWWK....", "KWWWKWBWWWWK....", "KWWWKWWWWWWK....",
        "KWWWKWWBBWWK....", "KWWWKWBBBBWK....", "KKKKKWWBBWWK....", "....KWWWWWWK....",
        "....KWWWWWBK....", "....KWWWWWWK....", "....KKKKKKKK....", "................"}},
    {189, 200, {  // Move: an arrow to the right
        "................", "................", "........KK......", "........KBK.....",
        "........KBBK....", "KKKKKKKKKBBBK...", "KBBBBBBBBBBBBK..", "KBBBBBBBBBBBBBK.",
        "KBBBBBBBBBBBBK..", "KKKKKKKKKBBBK...", "........KBBK....", "........KBK.....",
        "........KK......", "................", "................", "................"}},
    {190, 201, {  // Add: a plus
        "................", ".....KKKKK......", ".....KGGGK......", ".....KGGGK......",
        ".....KGGGK......", "KKKKKKGGGKKKKKK.", "KGGGGGGGGGGGGGK.", "KGGGGGGGGGGGGGK.",
        "KGGGGGGGGGGGGGK.", "KKKKKKGGGKKKKKK.", ".....KGGGK......", ".....KGGGK......",
        ".....KGGGK......", ".....KKKKK......", "................", "................"}},
    {191, 202, {  // Attack: a sword
        "............KKK.", "...........KSSK.", "..........KSSK..", ".........KSSK...",
        "........KSSK....", ".......KSSK.....", "......KSSK......", "..KK.KSSK.......",
        "..KRKSSK........", "...KRSK.........", "....KRK.........", "...KNKRK........",
        "..KNK.KK........", ".KNK............", ".KK.............", "................"}},
    {192, 203, {  // Next: a double chevron
        "................", "................", "KK.....KK.......", "KGK....KGK......",
        "KGGK...KGGK.....", ".KGGK...KGGK....", "..KGGK...KGGK...", "...KGGK...KGGK..",
        "...KGGK...KGGK..", "..KGGK...KGGK...", ".KGGK...KGGK....", "KGGK...KGGK.....",
        "KGK....KGK......", "KK.....KK.......", "................", "................"}},
});
// clang-format on

Colour ColourOf(char symbol) {
    // A linear search where the first entry with the symbol wins, so a repeated symbol further
    // down would never be reached.
    for (const PaletteEntry& e : kPalette) {
        if (e.symbol == symbol) return e.colour;
    }
    // A symbol missing from the palette becomes a see-through pixel rather than an error.
    return kKey;
}

// Fills out with the key at 16 x 16, then paints row by row; it returns false at the first row
// whose length is not 16, leaving earlier rows painted and the rest see-through, and main stops on
// that false.
bool Draw(const Picture16& rows, Surface& out) {
    out.Resize(16, 16, kKey);
    for (int y = 0; y < 16; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        if (row.size() != 16) return false;
        for (int x = 0; x < 16; ++x) out.SetPixel(x, y, ColourOf(row[static_cast<std::size_t>(x)]));
    }
    return true;
}

// The greyed twin: every drawn pixel becomes a grey of its brightness, compressed into a
// light band so that the picture reads as unavailable.
Surface Greyed(const Surface& picture) {
    // Starting from a copy keeps the size and every key pixel as they are.
    Surface out = picture;
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            const Colour c = out.Pixel(x, y);
            // Key pixels are skipped so that the twin stays see-through in the same places.
            if (c == kKey) continue;
            // Brightness weights of 30, 59 and 11 per hundred; for the sword's red Rgb(210, 0, 0),
            // lum = 210 * 30 / 100 = 63.
            const int lum =
                (raster::RedOf(c) * 30 + raster::GreenOf(c) * 59 + raster::BlueOf(c) * 11) / 100;
            // Maps lum 0..255 onto 112..208: black becomes 112, white 208, and lum 63 gives 112 +
            // 6048 / 255 = 112 + 23 = 135.
            const int grey = 112 + lum * 96 / 255;
            out.SetPixel(x, y, Rgb(grey, grey, grey));
        }
    }
    return out;
}

// The program icon: a little map of three territories on a sea, with grey borders.
Surface ProgramIcon() {
    constexpr int kSize = 64;
    const Colour sea = Rgb(20, 70, 160);
    const Colour border = Rgb(64, 64, 64);
    struct Seed {
        int x, y;
        Colour colour;
    };
    // Four seeds: each island pixel takes the colour of whichever seed is nearest, which splits
    // the island into regions.
    constexpr std::array<Seed, 4> seeds = {{{18, 22, Rgb(220, 40, 40)},
                                            {44, 18, Rgb(240, 200, 20)},
                                            {22, 46, Rgb(40, 170, 60)},
                                            {46, 44, Rgb(230, 230, 230)}}};
    // Region of a pixel: 0 for sea, else 1 + the nearest seed, on an island of two ellipses.
    auto regionOf = [&](int x, int y) {
        // Positions off the canvas count as sea, so the neighbour checks below may step one pixel
        // past the edge without reading outside.
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return 0;
        const int dx = x - 32, dy = y - 32;
        // Integer form of (dx/a)^2 + (dy/b)^2 <= 1 scaled by 100, for a wide ellipse (27 by 20) or
        // a tall one (18 by 28); at (59, 32), dx = 27 gives 72900 / 729 = 100, so that pixel is
        // still land.
        const bool island = dx * dx * 100 / (27 * 27) + dy * dy * 100 / (20 * 20) <= 100 ||
                            dx * dx * 100 / (18 * 18) + dy * dy * 100 / (28 * 28) <= 100;
        if (!island) return 0;
        // Squared distances avoid roots; the strict < gives a tie to the lower index, e.g. (31,
        // 20) is 173 from both the red and the yellow seed and becomes red.
        int best = 0, bestDistance = 1 << 30;
        for (int i = 0; i < static_cast<int>(seeds.size()); ++i) {
            const int sx = x - seeds[static_cast<std::size_t>(i)].x;
            const int sy = y - seeds[static_cast<std::size_t>(i)].y;
            if (sx * sx + sy * sy < bestDistance) bestDistance = sx * sx + sy * sy, best = i;
        }
        return best + 1;
    };
    Surface icon(kSize, kSize, sea);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int r = regionOf(x, y);
            if (r == 0) continue;
            // A pixel is drawn as border when any of its four neighbours lies in another region or
            // in the sea, so the coast is one pixel wide and each inner boundary two, one on each
            // side.
            const bool edge = regionOf(x + 1, y) != r || regionOf(x - 1, y) != r ||
                              regionOf(x, y + 1) != r || regionOf(x, y - 1) != r;
            icon.SetPixel(x, y, edge ? border : seeds[static_cast<std::size_t>(r - 1)].colour);
        }
    }
    // An army count square on each territory.
    for (const Seed& s : seeds) {
        // Drawn after the regions so the squares cover any border passing through them; the black
        // square spans s.x - 3 up to s.x + 4.
        raster::FillRect(icon, {s.x - 3, s.y - 3, s.x + 4, s.y + 4}, Rgb(0, 0, 0));
        // The smaller white square inside leaves a one-pixel black frame around it.
        raster::FillRect(icon, {s.x - 2, s.y - 2, s.x + 3, s.y + 3}, Rgb(255, 255, 255));
    }
    return icon;
}

// The About box's etched line: a dark row over a light one.
Surface SeparatorStrip() {
    // White at first, so the second row stays the light line.
    Surface strip(264, 2, Rgb(255, 255, 255));
    // Only the top row of the strip turns grey, giving the dark row above the light one.
    raster::FillRect(strip, {0, 0, 264, 1}, Rgb(128, 128, 128));
    return strip;
}

// Prints the writer's message and returns false; callers keep going, so one failed file does not
// stop the others.
bool Write(const std::filesystem::path& path, const Surface& picture) {
    std::string error;
    if (tools::WritePictureFile(path, picture, &error)) return true;
    std::fprintf(stderr, "gen_ui_images: %s\n", error.c_str());
    return false;
}

}  // namespace

// Exits 2 on a wrong argument count, 1 at once on a picture that is not 16 x 16 (files already
// written stay), and 1 at the end if any write failed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_ui_images <res folder>\n");
        return 2;
    }
    const std::filesystem::path res = argv[1];
    bool ok = true;
    for (const ToolbarPicture& p : kToolbarPictures) {
        Surface picture;
        // The picture is checked before either of its two files is written, so a bad one writes
        // neither.
        if (!Draw(p.rows, picture)) {
            std::fprintf(stderr, "gen_ui_images: picture %d is not 16 x 16\n", p.id);
            return 1;
        }
        // With ok &= every file is still attempted after a failure, and the failure is kept for
        // the exit code.
        ok &= Write(res / "bitmaps" / (std::to_string(p.id) + ".bmp"), picture);
        // The greyed twin is made from the drawn surface, so it always matches the normal picture
        // pixel for pixel in shape.
        ok &= Write(res / "bitmaps" / (std::to_string(p.disabledId) + ".bmp"), Greyed(picture));
    }
    // The separator and the icon have fixed file numbers, unlike the toolbar pictures, whose
    // numbers come from the table.
    ok &= Write(res / "bitmaps" / "261.bmp", SeparatorStrip());
    ok &= Write(res / "icons" / "128.bmp", ProgramIcon());
    return ok ? 0 : 1;
}
