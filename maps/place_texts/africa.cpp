// africa's map text, printed by `gen_place_text_maps tools/placetexts --print africa` from
// tools/placetexts/africa/.
#include "maps/place_texts.h"

namespace {

// clang-format off
const char* const kContinents[] = {
    "4 North_Africa 1 2 3 4 5 6",
    "6 West_Africa 7 8 9 10 11 12 13 14 15",
    "5 Central_Africa 16 17 18 19 20 21 22",
    "4 East_Africa 23 24 25 26 27 28",
    "4 Southern_Africa 29 30 31 32 33 34 35",
};
// Each line is a territory's number, a short name, two numbers and then the territories it
// borders. The lines run 1 to 35 in order, and a link is written on both ends: "1 MAR ... 2 7" is
// matched by 1 in MRT's list "7 8 ... 1 2 8 10".
const char* const kTerritories[] = {
    "1 MAR 191 36 2 7",
    "2 DZA 252 85 1 3 4 7 10 14",
    "3 TUN 300 27 2 4",
    "4 LBY 398 95 2 3 5 6 14 16",
    "5 EGY 462 100 4 6",
    "6 SDN 474 176 4 5 16 18 23 24",
    "7 MRT 147 147 1 2 8 10",
    "8 SEN 101 193 7 9 10",
    "9 GIN 132 234 8 10 11",
    "10 MLI 207 164 2 7 8 9 11 12 14",
    "11 CIV 177 257 9 10 12 13",
    "12 BFA 213 214 10 11 13 14 15",
    "13 GHA 218 255 11 12 15",
    "14 NER 308 178 2 4 10 12 15 16",
    "15 NGA 282 241 12 13 14 16 17",
    "16 TCD 379 207 4 6 14 15 17 18",
    "17 CMR 324 290 15 16 18 19 20",
    "18 CAF 401 267 6 16 17 20 21 23",
    "19 GAB 318 333 17 20",
    "20 COG 355 329 17 18 19 21",
    "21 COD 422 349 18 20 22 23 27 28 29",
    "22 AGO 371 437 21 29 33",
    "23 SSD 476 267 6 18 21 24 26 27",
    "24 ETH 552 257 6 23 25 26",
    "25 SOM 628 240 24 26",
    "26 KEN 542 321 23 24 25 27 28",
    "27 UGA 498 312 21 23 26 28",
    "28 TZA 512 381 21 26 27 29 30",
    "29 ZMB 444 459 21 22 28 30 31 32",
    "30 MOZ 529 456 28 29 31 34 35",
    "31 ZWE 480 497 29 30 32 34",
    "32 BWA 421 520 29 31 33 34",
    "33 NAM 366 511 22 32 34",
    "34 ZAF 440 578 30 31 32 33",
    "35 MDG 622 487 30",
};
// clang-format on

}  // namespace

const MapTextContent& PlaceTextAfrica() {
    // Built once, on the first call, as views of the arrays above, which live for the whole
    // program, so the returned reference stays valid. The spans take their counts from the arrays
    // (5 continent lines, 35 territory lines), and the continents take consecutive runs, 1..6
    // through 29..35.
    static const MapTextContent kLines{kContinents, kTerritories};
    return kLines;
}
