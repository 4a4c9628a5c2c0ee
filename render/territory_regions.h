// What each territory's fill covers, kept from paint to paint: the region inside its outline
// (gradients), made from the outline tables when the territory is first painted and made again
// only once its outline has changed; and the areas its flat fills recoloured, which a fill from
// the same point checks on the board rather than searches again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/raster/flood_fill.h"
#include "platform/raster/region.h"

namespace render {

// The pixels inside the territory's outline as the tables hold it now (its count and polygon
// row); empty for a territory out of range or without an outline of three points or more.
const raster::Region& TerritoryRegion(std::int32_t territory);

// Writes the territory's outline points (its row of the point tables, up to its count) into its
// polygon row; a polygon that changes lets the territory's kept region go.
void SetOutlinePolygon(std::int32_t territory);

// The kept area of the territory's flat fill from its paint point (piece 0) or from the seed of
// its further piece `piece` (1, 2, ... in the order of the map's seeds). The territory must be
// in range.
raster::FloodArea& TerritoryFillArea(std::int32_t territory, std::size_t piece);

// Lets every kept region and area go: for tables that were written other than by
// SetOutlinePolygon, and to give their memory back.
void ForgetTerritoryRegions();

}  // namespace render
