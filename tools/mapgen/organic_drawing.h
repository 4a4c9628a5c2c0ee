// Drawing an imagined map organically around label points and neighbour lists already fixed:
// each territory is the land nearest to its label (and to a few seeds where it meets its
// neighbours), under a noise warp; creeks of sea part the territories that are not neighbours,
// sea lanes join the neighbours that do not touch, and the coast is bent by noise.
#pragma once

#include <array>
#include <vector>

#include "tools/mapgen/drawing.h"
#include "tools/mapgen/layout.h"

struct BuiltinMap;
struct CodeMapContent;

namespace mapgen {

struct OrganicDrawing {
    std::array<Drawing, 3> drawings;  // sizes 1, 2, 3, lanes drawn
    // Bent strips only: the label points chosen on the pictures (territories 1..n, element 0
    // unused), and the territories none of whose points had room for the label (those stand
    // at their best try); else both empty and the content's label points stand.
    std::vector<raster::Point> labels;
    std::vector<int> cramped;
};

// The three pictures of `layout`'s map drawn organically around `content`'s label points, with
// the contacts of the strips (`strips`: the territory under each pixel of the strips' medium
// drawing, bent or not) and sea lanes for the other neighbours; a pair no lane fits between is
// left without one, for the picture checks to name.
OrganicDrawing DrawOrganic(const Layout& layout, const std::vector<int>& strips,
                           const BuiltinMap& map, const CodeMapContent& content);

}  // namespace mapgen
