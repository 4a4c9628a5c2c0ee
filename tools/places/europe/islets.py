#!/usr/bin/env python3
# Trims Europe's country outlines (the output of ../extract_countries.py) for its board: an
# island smaller than MIN_AREA square pixels on the medium board (projection.py's projection)
# that holds no seed and no end of a land stroke of projection.py is left out, since it would be
# drawn all border grey (no territory's white) or sunk; so is the land named in DROP; and
# Russia's Crimea is written as a country of its own, drawn with Ukraine's territory. The islands
# of projection.ISLANDS are written as countries of their own too, so that layout.txt can draw
# each larger about its own middle (enlarge) until its real outline shows white at every size.
# Usage: islets.py <extracted countries.txt> > countries.txt
import sys

import projection

MIN_AREA = 20.0
# Land left out by a point inside it: Croatia's strip beyond Neum (Peljesac and Dubrovnik), which
# would touch Montenegro on the board, where Croatia has no border.
DROP = [(17.8, 42.83)]
CRIMEA = (32.4, 44.3, 36.7, 46.3)  # the box that holds Crimea's ring (and no other of Russia's)


def area(points):
    return abs(sum(points[k - 1][0] * p[1] - p[0] * points[k - 1][1]
                   for k, p in enumerate(points))) / 2


def inside(polygon, point):
    x, y = point
    odd = False
    for k, (x2, y2) in enumerate(polygon):
        x1, y1 = polygon[k - 1]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            odd = not odd
    return odd


def main():
    countries, order = {}, []
    for line in open(sys.argv[1], encoding="utf-8"):
        words = line.split()
        if words and words[0] == "country":
            name = " ".join(words[2:])
            order.append(name)
            countries[name] = []
        elif words and words[0] == "ring":
            values = [int(v) for v in words[2:]]
            countries[order[-1]].append([(values[i] / 100, values[i + 1] / 100)
                                         for i in range(0, len(values), 2)])
    islands = {name: (lon, lat) for name, lon, lat, _ in projection.ISLANDS}
    kept = [projection.board(lon, lat) for _, _, lon, lat in projection.SEEDS]
    kept += [projection.board(*point) for point in islands.values()]
    kept += [projection.board(*p) for territory, points, _ in projection.STROKES if territory
             for p in points]
    out = {}
    for name in order:
        rings = [(ring, [projection.board(*p) for p in ring]) for ring in countries[name]]
        largest = max(area(board) for _, board in rings)
        for ring, board in rings:
            island = area(board) < largest
            if island and area(board) < MIN_AREA and not any(inside(board, p) for p in kept):
                continue
            if any(inside(ring, p) for p in DROP):
                continue
            named = next((i for i, point in islands.items() if inside(ring, point)), None)
            if named:
                out.setdefault(named, []).append(ring)
                continue
            west, south, east, north = CRIMEA
            crimea = name == "Russia" and all(west <= x <= east and south <= y <= north
                                              for x, y in ring)
            out.setdefault("Crimea" if crimea else name, []).append(ring)
    print("# Natural Earth 1:50m country outlines, from world-atlas 2.0.2 (ISC, see LICENSE),")
    print("# trimmed by europe/islets.py.")
    for name in sorted(out):
        print("country 0 %s" % name)
        for ring in out[name]:
            print("ring %d %s" % (len(ring), " ".join("%d %d" % (round(x * 100), round(y * 100))
                                                      for x, y in ring)))


main()
