// Europe2's map text, printed by `gen_place_text_maps tools/placetexts --print Europe2` from
// tools/placetexts/Europe2/.
#include "maps/place_texts.h"

namespace {

// clang-format off
const char* const kContinents[] = {
    "4 Nordic 1 2 3 4 5",
    "2 British_Isles 6 7 8",
    "5 Western_Europe 9 10 11 12 13 14 15",
    "6 Central_Europe 16 17 18 19 20 21 22",
    "8 Balkans 23 24 25 26 27 28 29 30 31 32 33",
    "4 Eastern_Europe 34 35 36 37 38",
    "2 Russia 39 40 41",
    "3 Anatolia_Caucasus 42 43 44 45 46",
};
const char* const kTerritories[] = {
    "1 Ice 168 72 8",
    "2 Nor 355 188 3 4 39",
    "3 Swe 432 116 2 4 5",
    "4 Fin 500 149 2 3 39",
    "5 Den 354 267 3 16",
    "6 Ire 183 282 8",
    "7 Eng 240 315 8 11",
    "8 Sco 233 237 1 6 7",
    "9 Por 105 521 10",
    "10 Spa 174 520 9 11",
    "11 Fra 263 422 7 10 12 14 15 16",
    "12 Bel 299 363 11 13 16",
    "13 Net 314 333 12 16",
    "14 Swi 328 429 11 15 16 19",
    "15 Ita 356 454 11 14 22 23",
    "16 Ger 357 341 5 11 12 13 14 17 18 19",
    "17 Pol 456 334 16 18 20 36 37 38",
    "18 Cze 405 379 16 17 19 20",
    "19 Aus 414 412 14 16 18 20 21 22",
    "20 Slk 449 397 17 18 19 21 32 38",
    "21 Hun 440 425 19 20 22 23 25 32",
    "22 Slo 398 439 15 19 21 23",
    "23 Cro 408 467 15 21 22 24 25 26",
    "24 Bos 435 466 23 25 26",
    "25 Ser 476 464 21 23 24 26 27 29 31 32",
    "26 Mon 455 496 23 24 25 27 28",
    "27 Kos 488 499 25 26 28 29",
    "28 Alb 474 544 26 27 29 30",
    "29 Mac 498 527 25 27 28 30 31",
    "30 Gre 504 564 28 29 31 42",
    "31 Bul 538 492 25 29 30 32 42",
    "32 Rom 518 429 20 21 25 31 33 38",
    "33 Mol 561 410 32 38",
    "34 Est 505 221 35 40",
    "35 Lat 513 254 34 36 37 40",
    "36 Lit 497 282 17 35 37",
    "37 Blr 539 309 17 35 36 38 40",
    "38 Ukr 605 374 17 20 32 33 37 40 41",
    "39 NRu 575 154 2 4 40",
    "40 CRu 617 254 34 35 37 38 39 41",
    "41 SRu 726 384 38 40 44 46",
    "42 Tur 669 524 30 31 43 44 45",
    "43 Cyp 662 601 42",
    "44 Geo 750 449 41 42 45 46",
    "45 Arm 787 469 42 44 46",
    "46 Aze 825 450 41 44 45",
};
// clang-format on

}  // namespace

const MapTextContent& PlaceTextEurope2() {
    static const MapTextContent kLines{kContinents, kTerritories};
    return kLines;
}
