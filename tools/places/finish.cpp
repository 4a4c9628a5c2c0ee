// The last steps of every map of real places at one screen size, and writing their files.
#include "tools/places/finish.h"

#include "tools/picture_file.h"
#include "tools/places/knots.h"

namespace places {

// The order of these steps matters. Lanes go onto the picture before TraceOutlines, so the traced
// outlines include them. FillEnclosedSea takes those outlines as input, so it has to run after
// tracing.
Finished DrawBoard(const Board& board, const Layout& layout, const maps::PictureRules& rules,
                   std::vector<std::string>& errors) {
    // One grey made from the layout's border level on all three channels. The same colour is
    // passed to every later step, so each of them tests against the exact grey that Render drew
    // the borders in.
    const raster::Colour border = raster::Rgb(layout.border, layout.border, layout.border);
    Finished done{Render(board, border), {}};
    CloseCorners(done.picture, border);
    DrawLanes(done.picture, board, layout, rules.laneColour, errors);
    done.outlines = TraceOutlines(done.picture, rules);
    FillEnclosedSea(done.picture, done.outlines, border);
    return done;
}

Finished FinishBoard(Board& board, const Layout& layout, const maps::PictureRules& rules,
                     std::vector<std::string>& errors, std::vector<std::string>& warnings,
                     std::vector<maps::FillSeed>* hanging) {
    const raster::Colour border = raster::Rgb(layout.border, layout.border, layout.border);
    // These three calls change the board itself. They run before DrawBoard, so the drawn picture
    // and its outlines already show the widened lane ends, the sunk pieces and the untied grey.
    WidenLaneEnds(board, layout, border);
    DropUnclaimedPieces(board, rules, border, warnings, hanging);
    UntieGreyKnots(board, layout, rules);
    Finished done = DrawBoard(board, layout, rules, errors);
    // Example: rules.size 2 gives "size 2: ". Every error found at this size is reported under
    // that prefix.
    const std::string prefix = "size " + std::to_string(rules.size) + ": ";
    for (const auto& e : maps::ValidatePicture(done.picture, rules)) errors.push_back(prefix + e);
    for (const auto& e : maps::ValidateOutlines(done.picture, done.outlines, rules))
        errors.push_back(prefix + e);
    // With noGreyBlobs the reach is 0, which allows no grey land at all. Otherwise the reach
    // allowed depends on the screen size.
    const int reach = layout.noGreyBlobs ? 0 : maps::GreyReach(rules.size);
    for (const auto& e : maps::GreyLand(done.picture, rules, reach)) errors.push_back(prefix + e);
    return done;
}

bool WriteMapFiles(const std::filesystem::path& res, int bitmapId, const std::string& code,
                   int size, const Finished& finished, std::string* error) {
    // An empty result means some outline cannot be encoded. The function then returns before
    // either file is touched.
    const auto file = maps::EncodeOutlineFile(finished.outlines);
    if (!file) {
        *error = "an outline does not fit the outline file";
        return false;
    }
    // The && stops at the first failure. If the picture cannot be written, the outline file is not
    // written either, and `error` keeps the first failure's message.
    return tools::WritePictureFile(res / "bitmaps" / (std::to_string(bitmapId) + ".bmp"),
                                   finished.picture, error) &&
           tools::WriteFileBytes(res / "maps" / ("Mrvekmap" + code + std::to_string(size) + ".dat"),
                                 *file, error);
}

}  // namespace places
