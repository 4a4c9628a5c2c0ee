// Named map projections on the sphere (transverse Mercator, Lambert conformal conic, Albers
// equal-area): longitude and latitude in degrees to kilometres east and north, and back.
#pragma once

#include <optional>
#include <string>

#include "tools/places/geo.h"

namespace places {

class Projection {
  public:
    enum class Kind { kTransverseMercator, kLambertConic, kAlbers };

    // From the words of a map's `projection` line: "tmerc lon0 lat0", "lcc lon0 lat0 lat1 lat2"
    // or "albers lon0 lat0 lat1 lat2" (degrees); nullopt with `error` set for anything else.
    static std::optional<Projection> Parse(const std::string& words, std::string* error);

    // Kilometres east and north of the origin (lon0, lat0); y grows northwards.
    Vec2 Forward(Vec2 lonLat) const;
    // The inverse of Forward.
    Vec2 Inverse(Vec2 km) const;

    Kind kind() const { return kind_; }

  private:
    Kind kind_ = Kind::kTransverseMercator;
    double lon0_ = 0, lat0_ = 0;       // radians
    double n_ = 0, f_ = 0, rho0_ = 0;  // the cones' constants
    double c_ = 0;                     // Albers
};

}  // namespace places
