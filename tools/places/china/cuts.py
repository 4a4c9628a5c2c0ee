#!/usr/bin/env python3
# Prints the `part` lines that cut Inner Mongolia and Shaanxi between continents (layout.txt's
# generated end): each cut runs from one point of a province border to another, wandering
# either way of the straight line by smooth noise that fades out at both ends, and the side it
# gives away is written as one convex strip per step of the line (rows of latitude for a cut
# running north-south, columns of longitude for one running east-west), drawn over the whole
# province's part. Usage: python3 cuts.py > cuts.txt, pasted below layout.txt's marker line.
import math
import random

STEP = 0.12  # degrees along the cut
AMPLITUDE = 0.45  # degrees either way, at most
FAR = 20  # degrees beyond the cut on the side given away

# (why, province, territory, north-south?, side ("east", "west", "north"), start, end, seed):
# start and end lie on the province's border (or beyond it), start the southern or western one.
CUTS = [
    ("Inner Mongolia's eastern leagues go with the north-east, from the corner of Hebei and "
     "Liaoning to the Mongolian border", "Inner_Mongol", 1001, True, "east",
     (119.23, 41.27), (119.75, 46.80), 3),
    ("Alxa goes with Lanzhou, from the northern tip of Ningxia to the Mongolian border",
     "Inner_Mongol", 1007, True, "west", (106.77, 39.37), (106.20, 42.0), 7),
    ("northern Shaanxi (Yulin and Yan'an) goes with Beijing, from the Gansu border to the "
     "Yellow River", "Shaanxi", 1002, False, "north", (108.45, 35.30), (110.45, 35.62), 11),
]


def wander(t, rng_phases, length):
    """Offset in degrees at t in [0, 1] along a cut of `length` degrees."""
    total = 0
    for k, (phase, weight) in enumerate(rng_phases):
        wavelength = 2.4 / (2 ** k)  # degrees
        total += weight * math.sin(2 * math.pi * t * length / wavelength + phase)
    taper = math.sin(math.pi * t) ** 0.7
    return AMPLITUDE * taper * total


def main():
    for why, province, territory, northSouth, side, start, end, seed in CUTS:
        rng = random.Random(seed)
        phases = [(rng.uniform(0, 2 * math.pi), w) for w in (0.6, 0.3, 0.15, 0.08)]
        along = 1 if northSouth else 0  # the coordinate that grows along the cut
        length = abs(end[along] - start[along])
        steps = max(2, int(math.ceil(length / STEP)))
        points = []
        for i in range(steps + 1):
            t = i / steps
            base = (start[0] + t * (end[0] - start[0]), start[1] + t * (end[1] - start[1]))
            off = wander(t, phases, length)
            points.append((base[0] + off, base[1]) if northSouth else (base[0], base[1] + off))
        print("# %s%s (cuts.py)." % (why[0].upper(), why[1:]))
        for a, b in zip(points, points[1:]):
            if northSouth:
                edge = a[0] + FAR if side == "east" else a[0] - FAR
                quad = [a, b, (edge, b[1]), (edge, a[1])]
            else:
                edge = a[1] + FAR if side == "north" else a[1] - FAR
                quad = [a, b, (b[0], edge), (a[0], edge)]
            print("part %d %s %s" % (territory, province,
                                     " ".join("%.3f %.3f" % p for p in quad)))


main()
