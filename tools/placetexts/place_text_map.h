// A map text of a real place made whole from its inputs (tools/placetexts/<map>/map.txt and the
// outlines beside it): real outlines projected onto the medium picture, territories that are
// whole outlines or cells cut around points of the real regions, continents as the inputs group
// them, then the drawing, labels and checks the imagined map texts have.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "maps/map_content.h"
#include "maps/map_texts.h"
#include "tools/mapgen/text_map.h"
#include "tools/picture_rules/validate_picture.h"
#include "tools/places/geo.h"
#include "tools/placetexts/coast_check.h"

namespace placetexts {

// One territory of the inputs: the union of whole outlines, the part of the shared land inside
// the outlines of real regions, or the cell of the shared land nearest to a point.
struct PlaceTerritory {
    std::string code;                   // own code ("xxx" style maps print "xxx")
    std::string name;                   // the real region's name, for the reader of the inputs
    int continent = 0;                  // 1.. in the inputs' order
    std::vector<std::string> outlines;  // whole outlines; empty: a cell around `at`
    bool region = false;                // `outlines` are real regions the `land` is cut by
    places::Vec2 at;                    // degrees
    std::vector<places::Vec2> towns;    // more points of a cell's real region, degrees
    std::string within;                 // a cell of this `land` outline only; empty: any
};

struct PlaceInputs {
    std::string name;                                   // the text's "[map]" line
    std::vector<std::string> outlines{"outlines.txt"};  // files beside map.txt
    bool hasKeep = false;
    places::Vec2 keepFrom, keepTo;  // rings whose middle is outside are dropped
    places::Ring clip;         // when given, every ring is cut to this convex polygon (degrees)
    double wrapBelow = -1000;  // longitudes below move east by 360
    bool conic = false;        // Albers equal-area; else plate carree or Miller
    bool miller = false;       // Miller cylindrical
    bool mercator = false;     // Mercator
    double stretch = 1;        // north-south scale of the cylindrical projections
    double lon0 = 0, lat1 = 0, lat2 = 0;
    double boxLeft = 0, boxTop = 0, boxRight = 954, boxBottom = 632;  // medium units
    // Crowded parts drawn larger: around a point (degrees), within about `radius` medium units,
    // distances grow by up to `factor`.
    struct Magnify {
        places::Vec2 at;
        double radius = 0;
        double factor = 1;
    };
    std::vector<Magnify> magnify;
    std::vector<std::string> land;  // outlines cut into cells or regions
    std::vector<std::string> drop;  // the land inside these outlines is left out
    // Land moved as an inset is: the rings whose middle lies in the box from `from` to `to`
    // (degrees) grow by `factor` about the box's middle and move by `by` degrees; the cells'
    // points there move with them.
    struct Move {
        places::Vec2 from, to, by;
        double factor = 1;
    };
    std::vector<Move> moves;
    std::vector<std::string> continents;
    std::vector<PlaceTerritory> territories;
    std::vector<std::pair<std::string, std::string>> lanes;  // by code: short sea crossings
    // By code: territories whose real land meets but which the text does not make neighbours,
    // kept apart by a creek of sea along their border.
    std::vector<std::pair<std::string, std::string>> apart;
    // By code: neighbours of the text whose real land does not meet and which no sea lane can
    // join (one has no coast): the first's land reaches the second's the shortest way.
    std::vector<std::pair<std::string, std::string>> joins;
    // Medium pixels: how far the drawn coast may stray from the real one (and the real one from
    // the drawn), both projected alike.
    double coast = 0;
    mapgen::CodeStyle codes = mapgen::CodeStyle::kXxx;
    int bridge = 0;
    // Bridges join the nearest island first and run along the real land that smoothing wore
    // away (a chain of islands), drawn round.
    bool bridgeAlong = false;
    // A piece of a territory's white cut off from the rest by a neck of land rejoins it over at
    // most this many pixels of sea (else goes to a neighbour or to the sea).
    int rejoin = 40;
    int smooth = 2;  // passes of the 3x3 majority over coasts and borders
    // A territory short of room for its label grows over the sea and over territories of at
    // least this many medium pixels.
    int donorArea = 3528;
    bool draft = false;  // land under the players panel is sunk instead of refused (to look)
};

std::optional<PlaceInputs> LoadPlaceInputs(const std::string& folder, std::string* error);

// The map made from its inputs; the territories are numbered in the inputs' order, which lists
// them continent by continent. Fails when the drawn coast strays farther than `coast` from the
// real one (in draft, only says so); `measure` gets the distances when given.
std::optional<mapgen::TextMap> MakePlaceTextMap(const PlaceInputs& inputs,
                                                const std::vector<places::Country>& outlines,
                                                std::string* error,
                                                CoastMeasure* measure = nullptr);

// The reference of the map's real regions: its land where the map draws it (projected, fitted,
// under the lenses, moved as insets), each pixel the territory whose outlines or real regions
// hold it (cells cut around their points), before the drawing smooths, grows, joins or sinks
// anything.
std::optional<mapgen::OwnerGrid> PlaceReference(const PlaceInputs& inputs,
                                                const std::vector<places::Country>& outlines,
                                                std::string* error);

// The continent (1.., 0 at sea) of every pixel of the picture of size 2 or 3 on the reference.
std::vector<int> ReferenceContinents(const mapgen::OwnerGrid& reference, const PlaceInputs& inputs,
                                     int size);

// The compiled text's territories as the game reads their lines ("t code x y neighbours..."):
// codes (views into the lines) and label points, no neighbours.
std::vector<TerritoryContent> TextTerritories(const MapTextContent& text);
// The rules as the game paints the text's map file at size 2 or 3: paint points raised from its
// label points.
maps::PictureRules TextPaintRules(const MapTextContent& text, int size);

// A territory the drawing gives no room for its label, and the deepest point of its land
// (degrees), where a lens would stand.
struct Roomless {
    int territory = 0;
    places::Vec2 at;
};
// The territories without room once the drawing has made what room it can without a lens.
std::optional<std::vector<Roomless>> FindRoomless(const PlaceInputs& inputs,
                                                  const std::vector<places::Country>& outlines,
                                                  std::string* error);

// Every outline file the inputs name, read from their folder.
std::optional<std::vector<places::Country>> LoadPlaceOutlines(const std::string& folder,
                                                              const PlaceInputs& inputs,
                                                              std::string* error);

// The generated C++ file that holds the map's lines (maps/place_texts/<file>.cpp).
std::string PlaceTextFile(const mapgen::TextMap& map, const std::string& function);

}  // namespace placetexts
