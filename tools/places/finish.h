// The last steps of every map of real places at one screen size: a rasterised board made into
// its picture and outlines, checked, and written into the program's resource folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "tools/picture_rules/validate_picture.h"
#include "tools/places/draw.h"
#include "tools/places/geo.h"

namespace places {

struct Finished {
    raster::Surface picture;
    maps::OutlineSet outlines;
};

// The board drawn as it stands: borders grey, corners closed, lanes drawn (a lane that cannot be
// goes to `errors`), outlines traced and lakes greyed.
Finished DrawBoard(const Board& board, const Layout& layout, const maps::PictureRules& rules,
                   std::vector<std::string>& errors);

// Lane ends widened, unclaimed pieces sunk, the grey that no white owns untied, and the board
// drawn (DrawBoard). Broken drawing rules go to `errors` (prefixed with the size), grey land
// too (maps::GreyLand: none at all where the layout asks). With `hanging`, the pieces joined to
// a claimed one only by a border line get fill seeds there (see DropUnclaimedPieces).
Finished FinishBoard(Board& board, const Layout& layout, const maps::PictureRules& rules,
                     std::vector<std::string>& errors, std::vector<std::string>& warnings,
                     std::vector<maps::FillSeed>* hanging = nullptr);

// The picture as <res>/bitmaps/<bitmapId>.bmp (tools::WritePictureFile) and the outlines as
// <res>/maps/Mrvekmap<code><size>.dat; false with `error` set when either cannot be written.
bool WriteMapFiles(const std::filesystem::path& res, int bitmapId, const std::string& code,
                   int size, const Finished& finished, std::string* error);

}  // namespace places
