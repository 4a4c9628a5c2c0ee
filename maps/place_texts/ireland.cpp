// Ireland's map text, printed by `gen_place_text_maps tools/placetexts --print Ireland` from
// tools/placetexts/Ireland/.
#include "maps/place_texts.h"

namespace {

// clang-format off
const char* const kContinents[] = {
    "5 Northern_Ireland 1 2 3 4 5 6",
    "2 Ulster 7 8 9",
    "4 Connacht 10 11 12 13 14",
    "9 Leinster 15 16 17 18 19 20 21 22 23 24 25 26",
    "4 Munster 27 28 29 30 31 32",
};
// Thirty-two territory lines in number order, each a number, a short name, two numbers and its
// bordering territories; Ker (29) lists 28 and 30, and both Cor and Lim list 29 back.
const char* const kTerritories[] = {
    "1 Ant 728 92 2 3 5",
    "2 Arm 692 176 1 3 6 9 21",
    "3 Dow 738 183 1 2 21",
    "4 Fer 587 159 6 7 8 9 11 14",
    "5 Der 673 71 1 6 7",
    "6 Tyr 635 124 2 4 5 7 9",
    "7 Don 569 76 4 5 6",
    "8 Cav 637 231 4 9 11 20 21 22 24",
    "9 Mon 657 194 2 4 6 8 21",
    "10 Gal 509 321 12 13 23 27 31",
    "11 Lei 581 225 4 8 13 14 20",
    "12 May 451 249 10 13 14",
    "13 Ros 545 256 10 11 12 14 20 23",
    "14 Sli 497 203 4 11 12 13",
    "15 Car 677 421 17 18 19 25 26",
    "16 Dub 721 330 17 21 22 26",
    "17 Kil 680 337 15 16 19 22 23 24 26",
    "18 Kkn 641 446 15 19 25 31 32",
    "19 Lao 624 378 15 17 18 23 31",
    "20 Lon 586 284 8 11 13 23 24",
    "21 Lou 704 242 2 3 8 9 16 22",
    "22 Mea 685 287 8 16 17 21 24",
    "23 Off 585 341 10 13 17 19 20 24 31",
    "24 Wme 629 292 8 17 20 22 23",
    "25 Wex 703 456 15 18 26 32",
    "26 Wic 725 375 15 16 17 25",
    "27 Cla 461 391 10 30 31",
    "28 Cor 493 527 29 30 32",
    "29 Ker 422 508 28 30",
    "30 Lim 496 455 27 28 29 31 32",
    "31 Tip 576 450 10 18 19 23 27 30 32",
    "32 Wat 607 499 18 25 28 30 31",
};
// clang-format on

}  // namespace

const MapTextContent& PlaceTextIreland() {
    // Built on the first call; the spans view the static arrays, so the 5 continent lines and 32
    // territory lines stay valid for the program's life. The continents hold consecutive runs from
    // Northern_Ireland 1..6 to Munster 27..32.
    static const MapTextContent kLines{kContinents, kTerritories};
    return kLines;
}
