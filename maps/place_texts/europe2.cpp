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
// Territory lines run 1 to 46 in order: a number, a short name, two numbers, then the bordering
// territories. A pair is written on both ends: "43 Cyp ... 42" is matched by 43 in Tur's list.
// Links reach across continents, as Nor (2, Nordic) and NRu (39, Russia) name each other.
const char* const kTerritories[] = {
    "1 Ice 169 71 8",
    "2 Nor 361 178 3 4 39",
    "3 Swe 433 114 2 4 5",
    "4 Fin 499 149 2 3 39",
    "5 Den 350 268 3 16",
    "6 Ire 182 280 8",
    "7 Eng 236 313 8 11",
    "8 Sco 229 234 1 6 7",
    "9 Por 110 514 10",
    "10 Spa 175 517 9 11",
    "11 Fra 260 425 7 10 12 14 15 16",
    "12 Bel 296 364 11 13 16",
    "13 Net 312 334 12 16",
    "14 Swi 323 427 11 15 16 19",
    "15 Ita 348 456 11 14 22 23",
    "16 Ger 354 344 5 11 12 13 14 17 18 19",
    "17 Pol 460 329 16 18 20 36 37 38",
    "18 Cze 406 372 16 17 19 20",
    "19 Aus 398 406 14 16 18 20 21 22",
    "20 Slk 461 385 17 18 19 21 32 38",
    "21 Hun 452 418 19 20 22 23 25 32",
    "22 Slo 389 440 15 19 21 23",
    "23 Cro 425 441 15 21 22 24 25 26",
    "24 Bos 431 474 23 25 26",
    "25 Ser 484 463 21 23 24 26 27 29 31 32",
    "26 Mon 459 501 23 24 25 27 28",
    "27 Kos 494 500 25 26 28 29",
    "28 Alb 474 543 26 27 29 30",
    "29 Mac 520 521 25 27 28 30 31",
    "30 Gre 505 564 28 29 31 42",
    "31 Bul 543 488 25 29 30 32 42",
    "32 Rom 520 426 20 21 25 31 33 38",
    "33 Mol 561 400 32 38",
    "34 Est 506 219 35 40",
    "35 Lat 516 252 34 36 37 40",
    "36 Lit 498 280 17 35 37",
    "37 Blr 540 304 17 35 36 38 40",
    "38 Ukr 612 368 17 20 32 33 37 40 41",
    "39 NRu 575 153 2 4 40",
    "40 CRu 616 251 34 35 37 38 39 41",
    "41 SRu 725 380 38 40 44 46",
    "42 Tur 670 520 30 31 43 44 45",
    "43 Cyp 660 598 42",
    "44 Geo 749 444 41 42 45 46",
    "45 Arm 780 466 42 44 46",
    "46 Aze 822 446 41 44 45",
};
// clang-format on

}  // namespace

const MapTextContent& PlaceTextEurope2() {
    // A function-local static, built on the first call only; the spans size themselves from the
    // arrays, 8 continent lines and 46 territory lines. The continent lines end with consecutive
    // member runs that meet without gaps, from Nordic 1..5 and British_Isles 6..8 on to
    // Anatolia_Caucasus 42..46.
    static const MapTextContent kLines{kContinents, kTerritories};
    return kLines;
}
