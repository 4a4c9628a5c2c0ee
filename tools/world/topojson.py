# Decoding of TopoJSON arcs and rings, shared by the outline extractors of tools/world and
# tools/places.


def decode_arcs(topo):
    scale = topo["transform"]["scale"]
    translate = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale[0] + translate[0], y * scale[1] + translate[1]))
        arcs.append(points)
    return arcs


def ring_points(arcs, indexes):
    points = []
    for index in indexes:
        arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        points.extend(arc if not points else arc[1:])
    return points


def outer_rings(arcs, geometry):
    """The outer ring of each polygon of a Polygon or MultiPolygon, its closing point left out."""
    polygons = geometry.get("arcs", [])
    if geometry["type"] == "Polygon":
        polygons = [polygons]
    for polygon in polygons:
        yield ring_points(arcs, polygon[0])[:-1]


def ring_area(points):
    """The area a ring encloses, in square degrees."""
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))) / 2


def thinned(arc, step=0.04):
    """The arc without the points closer than `step` degrees (along lon plus lat) to the last one
    kept, its ends kept: arc by arc, so that neighbouring divisions keep one shared border."""
    kept = [arc[0]]
    for p in arc[1:-1]:
        if abs(p[0] - kept[-1][0]) + abs(p[1] - kept[-1][1]) >= step:
            kept.append(p)
    return kept + [arc[-1]]
