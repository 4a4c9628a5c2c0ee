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
const char* const kTerritories[] = {
    "1 xxx 614 104 2 41",
    "2 xxx 707 132 1 3 5 6",
    "3 xxx 824 167 2 4 6 7",
    "4 xxx 900 35 3",
    "5 xxx 706 219 2 6 8",
    "6 xxx 753 219 2 3 5 7 8",
    "7 xxx 792 241 3 6 10",
    "8 xxx 740 304 5 6 9 10",
    "9 xxx 779 340 8 10 11",
    "10 xxx 802 312 7 8 9 11",
    "11 xxx 832 403 9 10 12 13 14",
    "12 xxx 839 370 11 14",
    "13 xxx 807 416 11 16 17",
    "14 xxx 859 410 11 12 15 16",
    "15 xxx 878 456 14 16 17",
    "16 xxx 836 458 13 14 15 17",
    "17 xxx 836 510 13 15 16",
    "18 xxx 56 118 20",
    "19 xxx 140 90 21 39",
    "20 xxx 85 206 18 21",
    "21 xxx 114 184 19 20 22 23",
    "22 xxx 138 213 21 23 34",
    "23 xxx 149 182 21 22 39",
    "24 xxx 82 276 25 28",
    "25 xxx 125 290 24 26 27 28",
    "26 xxx 152 288 25 27 35 36",
    "27 xxx 156 324 25 26 28 30 31",
    "28 xxx 64 329 24 25 27 29 30",
    "29 xxx 98 357 28 30",
    "30 xxx 127 390 27 28 29 31 32",
    "31 xxx 182 368 27 30 32 37",
    "32 xxx 140 463 30 31 33",
    "33 xxx 197 462 32",
    "34 xxx 189 229 22 35 38 39 42 43",
    "35 xxx 183 260 26 34 36 38",
    "36 xxx 190 300 26 35 37",
    "37 xxx 198 328 31 36 38 47",
    "38 xxx 219 264 34 35 37 43 47",
    "39 xxx 199 148 19 23 34 40 42",
    "40 xxx 325 121 39 41 42 44",
    "41 xxx 408 106 1 40 44 46 50 51",
    "42 xxx 257 196 34 39 40 43 45",
    "43 xxx 248 245 34 38 42 45 47",
    "44 xxx 339 206 40 41 45 46",
    "45 xxx 307 247 42 43 44 46 47 48",
    "46 xxx 360 269 41 44 45 49 50",
    "47 xxx 251 283 37 38 43 45 48",
    "48 xxx 281 301 45 47 49",
    "49 xxx 338 325 46 48 52",
    "50 xxx 400 222 41 46 51",
    "51 xxx 431 246 41 50",
    "52 xxx 367 403 49 53 54",
    "53 xxx 395 358 52",
    "54 xxx 450 417 52 56",
    "55 xxx 396 492 56",
    "56 xxx 440 492 54 55 57",
    "57 xxx 514 566 56",
};
// clang-format on

}  // namespace

const MapTextContent& PlaceTextWorldII() {
    static const MapTextContent kLines{kContinents, kTerritories};
    return kLines;
}
