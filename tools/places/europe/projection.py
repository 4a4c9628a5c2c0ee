#!/usr/bin/env python3
# Prints the board-unit lines of Europe's layout.txt (land and sea strokes, sea lanes, warp
# controls) and, with --seeds, the seed lines of cells.txt, from places given in degrees. The
# warp is a Lambert conformal conic projection (central meridian 12 E, standard parallels 38 and
# 62 N) on a grid of points, with the crowded areas (the Balkans, the Alps and the Low
# Countries, Denmark, the Levant, the Caucasus) magnified in place so that their small countries
# have room for their labels.
# Usage: python3 projection.py > generated.txt   (layout.txt ends with it)
#        python3 projection.py --seeds          (the seed lines of cells.txt)
import math
import sys

LON0 = 12.0
P1, P2 = math.radians(38), math.radians(62)
N = math.log(math.cos(P1) / math.cos(P2)) / math.log(
    math.tan(math.pi / 4 + P2 / 2) / math.tan(math.pi / 4 + P1 / 2))
F = math.cos(P1) * math.tan(math.pi / 4 + P1 / 2) ** N / N
SCALE = 820.0  # board pixels per unit of the projection (about 15 per degree of latitude)
LIFT = 45.0  # pixels the south coast of the Mediterranean is lifted by


def conic(lon, lat):
    r = F / math.tan(math.pi / 4 + math.radians(lat) / 2) ** N
    t = N * math.radians(lon - LON0)
    return r * math.sin(t), r * math.cos(t)  # y grows southwards


X0, Y0 = conic(-24.5, 65.5)[0], conic(25.8, 71.2)[1]

# Magnifiers: centre (lon, lat), radius in pixels, factor at the centre.
MAGNIFIERS = [
    ((20.5, 42.6), 95.0, 1.75),  # the Balkans
    ((20.6, 42.4), 36.0, 1.6),  # Montenegro, Kosovo and Macedonia
    ((8.0, 48.5), 70.0, 1.35),  # the Alps and the Low Countries
    ((10.0, 56.0), 40.0, 1.3),  # Denmark
    ((35.5, 32.5), 45.0, 1.45),  # the Levant
    ((45.0, 41.5), 45.0, 1.3),  # the Caucasus
]


def plain(lon, lat):
    x, y = conic(lon, lat)
    return (x - X0) * SCALE + 130, (y - Y0) * SCALE + 28


def board(lon, lat):
    x, y = plain(lon, lat)
    for (clon, clat), radius, factor in MAGNIFIERS:
        cx, cy = plain(clon, clat)
        dx, dy = x - cx, y - cy
        # A gentle profile: the ring around a magnified area is squeezed by at most an eighth
        # of the magnification.
        d2 = (dx * dx + dy * dy) / (radius * radius)
        grow = 1 + (factor - 1) / (1 + d2)
        x, y = cx + dx * grow, cy + dy * grow
    # The conic's parallels sag in the middle: the south coast of the Mediterranean (Libya,
    # Egypt) is lifted onto the board, the sea above it narrowed.
    lift = LIFT * math.exp(-(((x - 470) / 260) ** 2)) * min(max((y - 430) / 200, 0), 1)
    return x, y - lift


# Strokes of land (territory) or sea (0) in degrees, with their width in board pixels.
STROKES = [
    # Norway's necks at Narvik and Skibotn, Ireland's at Donegal, Greece's at Corinth.
    (4, [(15.42, 67.4), (17.23, 68.51), (19.63, 69.15)], 7),
    (4, [(19.63, 69.15), (24.1, 69.22)], 6),
    (6, [(-8.08, 54.36), (-7.96, 54.86)], 3),
    (28, [(22.7, 37.89), (23.32, 38.37)], 6),
    # Islands a strait narrower than a pixel parts from their territory's land, joined to it
    # where bridges or causeways cross (Crimea at Perekop): drawn apart, their white would be cut
    # off by the coast's grey.
    (4, [(15.9, 68.55), (16.7, 68.45)], 4),  # Hinnoya
    (4, [(17.35, 69.3), (18.25, 69.15)], 4),  # Senja
    (4, [(18.75, 69.8), (19.5, 69.65)], 4),  # Kvaloya
    (2, [(16.6, 56.75), (16.2, 56.67)], 4),  # Oland
    (5, [(10.3, 55.35), (9.6, 55.5)], 4),  # Funen
    (5, [(11.4, 54.77), (11.95, 54.8), (12.0, 55.2)], 5),  # Lolland, Falster, Zealand
    (9, [(13.4, 54.45), (13.05, 54.3)], 5),  # Rugen
    (11, [(-6.2, 57.3), (-5.6, 57.28)], 4),  # Skye
    (28, [(23.75, 38.6), (23.45, 38.4)], 4),  # Euboea
    (34, [(34.0, 45.6), (33.75, 46.5)], 4),  # Crimea
    (43, [(55.9, 26.8), (56.05, 27.2)], 4),  # Qeshm
    # Land too thin for white between its coasts, drawn along its length: Cap Corse,
    # Chalkidiki's three fingers, the Rybachy peninsula.
    (7, [(9.4, 42.95), (9.3, 42.55)], 3),
    (28, [(23.45, 40.2), (23.33, 39.95)], 3),
    (28, [(23.75, 40.25), (23.85, 40.0)], 3),
    (28, [(23.95, 40.4), (24.33, 40.14)], 3),
    (37, [(32.3, 69.8), (32.6, 69.45)], 4),
    # The Bosporus and the Dardanelles (Europe's Turkey a piece of its own). The border of Libya
    # and Egypt (no neighbours) is a line of sea along it: layout.txt's `apart`.
    (0, [(29.09, 41.4), (28.93, 40.84)], 3),
    (0, [(26.15, 39.96), (26.75, 40.48)], 3),
    # The Nordfjord, the Sognefjord, the Hardangerfjord and the Elbe's mouth, which the outline
    # closes: kept open to the sea, not drawn as lakes.
    (0, [(4.9, 61.92), (5.6, 61.9), (6.3, 61.87)], 2),
    (0, [(4.8, 61.07), (5.5, 61.1), (6.3, 61.13), (7.0, 61.2)], 2),
    (0, [(5.0, 59.75), (5.8, 60.05), (6.3, 60.25), (6.6, 60.4)], 2),
    (0, [(4.95, 59.55), (5.5, 59.75), (5.8, 60.05)], 2),
    (0, [(8.55, 53.95), (9.0, 53.85), (9.45, 53.75)], 2),
]
# Sea lanes between points in degrees: Iceland to Norway, Zealand to Sweden, Sweden to Poland,
# Great Britain to France, Sicily to Tunisia, Crete to Egypt.
LANES = [
    (1, 4, (-16.24, 64.89), (7.62, 61.45)),
    (5, 2, (12.1, 55.55), (13.5, 55.9)),
    (2, 30, (15.6, 56.3), (16.8, 54.3)),
    (11, 7, (0.26, 51.37), (3.12, 50.38)),
    (14, 18, (13.69, 37.66), (9.96, 36.21)),
    (28, 38, (24.97, 35.25), (29.01, 30.47)),
]
# Islands drawn from their real outlines, each grown about its innermost point (its seed, where
# its coast is farthest) by the factor that gives it white at every size: (name in countries.txt,
# lon, lat, factor); islets.py writes them apart and the generated lines below grow them. The
# smaller islands are left out.
ISLANDS = [
    ("Gotland", 18.47, 57.45, 1.0), ("Åland", 20.01, 60.26, 2.4),
    ("Shetland", -1.24, 60.35, 2.5), ("Orkney", -3.19, 59.07, 2.6),
    ("Lewis_and_Harris", -6.75, 58.05, 1.6), ("Mallorca", 3.05, 39.57, 1.0),
    ("Menorca", 4.13, 39.97, 2.6), ("Ibiza", 1.45, 39.01, 2.0), ("Crete", 24.94, 35.18, 1.1),
    ("Lemnos", 25.14, 39.93, 2.4), ("Lesbos", 26.37, 39.08, 1.4), ("Chios", 26.03, 38.48, 1.7),
    ("Naxos", 25.48, 37.04, 2.4), ("Rhodes", 27.93, 36.17, 1.6),
    ("Corfu", 19.80, 39.72, 1.9), ("Kefalonia", 20.56, 38.24, 2.0),
    ("Saaremaa", 22.59, 58.42, 1.1),
]
# Their territories, for the seed lines.
ISLAND_TERRITORIES = {
    "Gotland": 2, "Åland": 3, "Shetland": 11, "Orkney": 11, "Lewis_and_Harris": 11,
    "Mallorca": 15, "Menorca": 15, "Ibiza": 15, "Crete": 28, "Lemnos": 28, "Lesbos": 28,
    "Chios": 28, "Naxos": 28, "Rhodes": 28, "Corfu": 28, "Kefalonia": 28,
    "Saaremaa": 36,
}
# The other extra pieces (territory, place): Zealand, Northern Ireland, Sicily, Sardinia,
# Kaliningrad, Europe's Turkey, Corsica.
SEEDS = [
    (5, "Zealand", 11.8, 55.45), (11, "Northern Ireland", -6.6, 54.65), (14, "Sicily", 14.1, 37.5),
    (14, "Sardinia", 9.0, 40.0), (37, "Kaliningrad", 21.0, 54.75),
    (41, "Europe's Turkey", 27.3, 41.35), (7, "Corsica", 9.1, 42.15),
] + [(ISLAND_TERRITORIES[name], name, lon, lat) for name, lon, lat, _ in ISLANDS]


def main():
    if sys.argv[1:] == ["--seeds"]:
        for t, name, lon, lat in SEEDS:
            x, y = board(lon, lat)
            print("seed %d %d %d %d %d %d %d  # %s" % (t, int(x * 0.7), int(y * 0.7), round(x),
                                                     round(y), int(x * 1.25), int(y * 1.25), name))
        return
    for territory, points, width in STROKES:
        for a, b in zip(points, points[1:]):
            (x1, y1), (x2, y2) = board(*a), board(*b)
            if territory:
                print("land %d %.0f %.0f %.0f %.0f %d" % (territory, x1, y1, x2, y2, width))
            else:
                print("sea %.0f %.0f %.0f %.0f %d" % (x1, y1, x2, y2, width))
    for a, b, p, q in LANES:
        (x1, y1), (x2, y2) = board(*p), board(*q)
        print("lane %d %d %.0f %.0f %.0f %.0f" % (a, b, x1, y1, x2, y2))
    for name, lon, lat, factor in ISLANDS:
        if factor != 1:
            print("enlarge %s %g %g %g" % (name, factor, lon, lat))
    for lat in range(72, 25, -3):
        for lon in range(-28, 66, 4):
            x, y = board(lon, lat)
            print("control %d %d %.1f %.1f" % (lon, lat, x, y))


if __name__ == "__main__":
    main()
