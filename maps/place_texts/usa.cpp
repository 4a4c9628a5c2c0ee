// USA's map text, printed by `gen_place_text_maps tools/placetexts --print USA` from
// tools/placetexts/USA/.
#include "maps/place_texts.h"

namespace {

// clang-format off
const char* const kContinents[] = {
    "4 Northeast 1 2 3 4 5 6 7 8",
    "4 Great_Lakes 9 10 11 12 13",
    "6 Plains 14 15 16 17 18 19 20",
    "6 South_Atlantic 21 22 23 24 25 26 27",
    "3 East_South_Central 28 29 30 31",
    "3 West_South_Central 32 33 34 35",
    "7 Mountain 36 37 38 39 40 41 42 43",
    "2 Pacific 44 45 46",
};
// Forty-six territory lines, numbered 1 to 46 in order, each with "xxx" in its name field, then
// two numbers and the territories it borders. A link is written on both ends: 1 names only 2, and
// 2 names 1 along with 3 and 4. Territory 16 borders eight others and reaches into three
// continents besides its own.
const char* const kTerritories[] = {
    "1 xxx 832 103 2",
    "2 xxx 806 147 1 3 4",
    "3 xxx 776 141 2 4 6",
    "4 xxx 822 177 2 3 5 6",
    "5 xxx 798 208 4 6 7",
    "6 xxx 749 178 3 4 5 7 8",
    "7 xxx 766 235 5 6 8 21",
    "8 xxx 705 239 6 7 9 21 23",
    "9 xxx 643 260 8 10 12 23 28",
    "10 xxx 595 260 9 11 12 28",
    "11 xxx 548 270 10 13 15 16 28",
    "12 xxx 610 212 9 10 13",
    "13 xxx 535 177 11 12 14 15",
    "14 xxx 459 128 13 15 17 18",
    "15 xxx 473 237 11 13 14 16 18 19",
    "16 xxx 493 322 11 15 19 20 28 29 32 34",
    "17 xxx 364 121 14 18 36",
    "18 xxx 355 184 14 15 17 19 36 38",
    "19 xxx 374 248 15 16 18 20 38 39",
    "20 xxx 408 313 16 19 34 39",
    "21 xxx 762 284 7 8 22 23",
    "22 xxx 719 313 21 23 24 28 29",
    "23 xxx 682 296 8 9 21 22 28",
    "24 xxx 735 352 22 25 26 29",
    "25 xxx 704 390 24 26",
    "26 xxx 665 437 24 25 27 29 30",
    "27 xxx 710 516 26 30",
    "28 xxx 632 319 9 10 11 16 22 23 29",
    "29 xxx 617 361 16 22 24 26 28 30 31 32",
    "30 xxx 601 434 26 27 29 31",
    "31 xxx 552 424 29 30 32 33",
    "32 xxx 495 384 16 29 31 33 34 35",
    "33 xxx 501 448 31 32 35",
    "34 xxx 432 376 16 20 32 35 39 40",
    "35 xxx 404 464 32 33 34 40",
    "36 xxx 221 117 17 18 37 38",
    "37 xxx 154 173 36 38 42 43 44 45",
    "38 xxx 267 207 18 19 36 37 39 42",
    "39 xxx 291 295 19 20 34 38 40 42",
    "40 xxx 268 387 34 35 39 41 42",
    "41 xxx 170 378 40 42 43 46",
    "42 xxx 190 280 37 38 39 40 41 43",
    "43 xxx 109 245 37 41 42 45 46",
    "44 xxx 100 83 37 45",
    "45 xxx 73 149 37 43 44 46",
    "46 xxx 51 316 41 43 45",
};
// clang-format on

}  // namespace

const MapTextContent& PlaceTextUSA() {
    // Made once, on the first call, as views of the arrays above; the spans carry their counts, 8
    // and 46. The continent runs follow one another (Northeast 1..8, Great_Lakes 9..13 and so on
    // to Pacific 44..46), so each territory sits in exactly one continent.
    static const MapTextContent kLines{kContinents, kTerritories};
    return kLines;
}
