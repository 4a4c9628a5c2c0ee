// WorldII's map text, printed by `gen_place_text_maps tools/placetexts --print WorldII` from
// tools/placetexts/WorldII/.
#include "maps/place_texts.h"

namespace {

// clang-format off
const char* const kContinents[] = {
    "5 North_America 1 2 3 4 5 6 7",
    "2 Central_America 8 9 10",
    "3 South_America 11 12 13 14 15 16 17",
    "4 Europe 18 19 20 21 22 23",
    "5 Africa 24 25 26 27 28 29 30 31 32 33",
    "4 Middle_East 34 35 36 37 38",
    "9 Asia 39 40 41 42 43 44 45 46 47 48 49 50 51",
    "3 Oceania 52 53 54 55 56 57",
};
// Fifty-seven territory lines in number order, each a number, "xxx", two numbers and the bordering
// territories. Links are written on both ends, and some cross continents: 1 (North_America) and 41
// (Asia) name each other, as do 19 (Europe) and 39 (Asia). Some lines name one neighbour only, as
// 4 names just 3 and 33 just 32.
const char* const kTerritories[] = {
    "1 xxx 613 104 2 41",
    "2 xxx 702 143 1 3 5 6",
    "3 xxx 822 164 2 4 6 7",
    "4 xxx 898 35 3",
    "5 xxx 707 218 2 6 8",
    "6 xxx 746 206 2 3 5 7 8",
    "7 xxx 784 235 3 6 10",
    "8 xxx 720 279 5 6 9 10",
    "9 xxx 781 338 8 10 11",
    "10 xxx 841 315 7 8 9 11",
    "11 xxx 828 395 9 10 12 13 14",
    "12 xxx 857 387 11 14",
    "13 xxx 812 431 11 16 17",
    "14 xxx 867 417 11 12 15 16",
    "15 xxx 875 463 14 16 17",
    "16 xxx 837 464 13 14 15 17",
    "17 xxx 835 520 13 15 16",
    "18 xxx 66 176 20",
    "19 xxx 141 89 21 39",
    "20 xxx 79 207 18 21",
    "21 xxx 112 179 19 20 22 23",
    "22 xxx 129 213 21 23 34",
    "23 xxx 147 171 21 22 39",
    "24 xxx 76 277 25 28",
    "25 xxx 120 296 24 26 27 28",
    "26 xxx 147 296 25 27 35 36",
    "27 xxx 145 335 25 26 28 30 31",
    "28 xxx 58 325 24 25 27 29 30",
    "29 xxx 94 357 28 30",
    "30 xxx 125 397 27 28 29 31 32",
    "31 xxx 175 379 27 30 32 37",
    "32 xxx 138 465 30 31 33",
    "33 xxx 196 465 32",
    "34 xxx 165 238 22 35 38 39 42 43",
    "35 xxx 191 263 26 34 36 38",
    "36 xxx 190 299 26 35 37",
    "37 xxx 195 334 31 36 38 47",
    "38 xxx 222 264 34 35 37 43 47",
    "39 xxx 197 142 19 23 34 40 42",
    "40 xxx 309 123 39 41 42 44",
    "41 xxx 410 103 1 40 44 46 50 51",
    "42 xxx 257 189 34 39 40 43 45",
    "43 xxx 251 244 34 38 42 45 47",
    "44 xxx 337 203 40 41 45 46",
    "45 xxx 299 254 42 43 44 46 47 48",
    "46 xxx 349 282 41 44 45 49 50",
    "47 xxx 256 282 37 38 43 45 48",
    "48 xxx 285 298 45 47 49",
    "49 xxx 330 316 46 48 52",
    "50 xxx 401 250 41 46 51",
    "51 xxx 446 248 41 50",
    "52 xxx 357 393 49 53 54",
    "53 xxx 386 320 52",
    "54 xxx 436 413 52 56",
    "55 xxx 384 493 56",
    "56 xxx 427 498 54 55 57",
    "57 xxx 511 592 56",
};
// clang-format on

}  // namespace

const MapTextContent& PlaceTextWorldII() {
    // Built on the first call and kept for the program's life; the spans are sized from the
    // arrays, 8 continent lines and 57 territory lines. The continents take consecutive runs from
    // North_America 1..7 to Oceania 52..57, and Asia's 13 members make it the largest.
    static const MapTextContent kLines{kContinents, kTerritories};
    return kLines;
}
