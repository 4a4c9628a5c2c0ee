# Moves the layout's river lines (the Ohio, the Red River, the Mississippi) onto the state borders.
#
# The rivers are the state borders in us-atlas, so each hand-placed line is moved onto the nearest
# border of the regions board drawn without the river lines: sampled every pixel along the line,
# each sample goes to the nearest border pixel within 5 pixels across it, the samples are
# smoothed over 5 and thinned (Douglas-Peucker, 0.4 pixels) to half pixels. Usage:
#   grep -v '^sea ' layout.txt > <dir>/northamerica/layout.txt   (in a copy of tools/places)
#   gen_place_maps <dir> <out> northamerica --regions
#   convert <out>/bitmaps/0.bmp -depth 8 gray:<regions.gray>
#   python3 trace_rivers.py layout.txt <regions.gray> <width> > layout.txt.new
# The board is the medium one (954 x 632); widths set by hand afterwards stay the maker's.
import math
import sys

WIDTH, HEIGHT = 954, 632
GROUPS = ("# The Ohio River", "# The Red River", "# The Mississippi from")


def traced(grey, line, reach=5):
    def border(x, y):
        return 0 <= x < WIDTH and 0 <= y < HEIGHT and 0 < grey[y * WIDTH + x] < 200

    points = []
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        steps = max(1, int(length))
        nx, ny = -(y1 - y0) / length, (x1 - x0) / length
        for k in range(steps):
            px, py = x0 + k / steps * (x1 - x0), y0 + k / steps * (y1 - y0)
            found = (px, py)
            for d in sorted((i * 0.5 for i in range(-2 * reach, 2 * reach + 1)), key=abs):
                qx, qy = int(round(px + d * nx)), int(round(py + d * ny))
                if border(qx, qy):
                    found = (qx + 0.5, qy + 0.5)
                    break
            points.append(found)
    points.append(line[-1])
    smooth = []
    for i in range(len(points)):
        near = points[max(0, i - 2):i + 3]
        smooth.append((sum(p[0] for p in near) / len(near), sum(p[1] for p in near) / len(near)))
    smooth[0], smooth[-1] = points[0], points[-1]
    return smooth


def thinned(points, tolerance):
    if len(points) < 3:
        return points
    (x0, y0), (x1, y1) = points[0], points[-1]
    length = math.hypot(x1 - x0, y1 - y0) or 1e-9
    far, at = 0, 0
    for i, (x, y) in enumerate(points[1:-1], 1):
        d = abs((x1 - x0) * (y0 - y) - (x0 - x) * (y1 - y0)) / length
        if d > far:
            far, at = d, i
    if far <= tolerance:
        return [points[0], points[-1]]
    return thinned(points[:at + 1], tolerance)[:-1] + thinned(points[at:], tolerance)


def main():
    lines = open(sys.argv[1]).read().split("\n")
    grey = open(sys.argv[2], "rb").read()
    width = sys.argv[3]
    for head in GROUPS:
        start = next(k for k, text in enumerate(lines) if text.startswith(head))
        while lines[start].startswith("#"):
            start += 1
        end = start
        while end < len(lines) and lines[end].startswith("sea "):
            end += 1
        strokes = [list(map(float, text.split()[1:5])) for text in lines[start:end]]
        line = [(strokes[0][0], strokes[0][1])] + [(s[2], s[3]) for s in strokes]
        points = [(round(x * 2) / 2, round(y * 2) / 2)
                  for x, y in thinned(traced(grey, line), 0.4)]
        points = [points[0]] + [p for a, p in zip(points, points[1:]) if p != a]
        lines[start:end] = ["sea %g %g %g %g %s" % (a[0], a[1], b[0], b[1], width)
                            for a, b in zip(points, points[1:])]
    sys.stdout.write("\n".join(lines))


main()
