// Named map projections on the sphere (Snyder's formulas, a radius of 6371 km).
#include "tools/places/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace places {
namespace {

// All kilometre outputs scale linearly with this sphere radius, and Inverse divides by the same
// value, so the two stay consistent.
constexpr double kEarthKm = 6371.0;
constexpr double kPi = std::numbers::pi;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

double Degrees(double radians) {
    return radians * 180.0 / kPi;
}

// Zero counts as positive. Inverse uses this to carry the sign of n into rho and theta, so a cone
// whose parallels lie south of the equator inverts the same way as a northern one.
double Sign(double v) {
    return v < 0 ? -1.0 : 1.0;
}

}  // namespace

std::optional<Projection> Projection::Parse(const std::string& text, std::string* error) {
    std::istringstream words(text);
    std::string name;
    double lon0 = 0, lat0 = 0, lat1 = 0, lat2 = 0;
    Projection p;
    words >> name;
    const bool conic = name == "lcc" || name == "albers";
    // lat1 and lat2 stay 0 for "tmerc", so the 89° checks only bite on conic input. Any name other
    // than the three kinds, or missing numbers, ends here, and words beyond the last number
    // expected are ignored.
    if (!(words >> lon0 >> lat0) || (conic && !(words >> lat1 >> lat2)) ||
        (name != "tmerc" && !conic) || std::fabs(lat0) >= 89 || std::fabs(lat1) >= 89 ||
        std::fabs(lat2) >= 89) {
        *error = "unknown projection \"" + text + "\" (tmerc lon0 lat0, lcc or albers lon0 lat0 " +
                 "lat1 lat2)";
        return std::nullopt;
    }
    p.lon0_ = Radians(lon0);
    p.lat0_ = Radians(lat0);
    const double p1 = Radians(lat1), p2 = Radians(lat2);
    // kind_ defaults to transverse Mercator, which needs none of the cone constants.
    if (name == "tmerc") return p;
    if (name == "lcc") {
        p.kind_ = Kind::kLambertConic;
        auto t = [](double phi) { return std::tan(kPi / 4 + phi / 2); };
        // With equal parallels the cone is tangent and n is sin(p1); for example, 45° gives n ≈
        // 0.7071. Parallels placed symmetrically about the equator have equal cosines, so the
        // logarithm, and n with it, comes out 0.
        p.n_ = std::fabs(p1 - p2) < 1e-9
                   ? std::sin(p1)
                   : std::log(std::cos(p1) / std::cos(p2)) / std::log(t(p2) / t(p1));
        if (std::fabs(p.n_) < 1e-9) {
            *error = "a conic projection needs standard parallels off the equator";
            return std::nullopt;
        }
        // rho0_ is the radius of the origin's parallel, so Forward puts (lon0, lat0) at (0, 0).
        p.f_ = std::cos(p1) * std::pow(t(p1), p.n_) / p.n_;
        p.rho0_ = kEarthKm * p.f_ / std::pow(t(p.lat0_), p.n_);
        return p;
    }
    p.kind_ = Kind::kAlbers;
    // For example, parallels 30° and 60° give n = (0.5 + 0.866) / 2 ≈ 0.683.
    p.n_ = (std::sin(p1) + std::sin(p2)) / 2;
    if (std::fabs(p.n_) < 1e-9) {
        *error = "a conic projection needs standard parallels off the equator";
        return std::nullopt;
    }
    p.c_ = std::cos(p1) * std::cos(p1) + 2 * p.n_ * std::sin(p1);
    p.rho0_ = kEarthKm * std::sqrt(p.c_ - 2 * p.n_ * std::sin(p.lat0_)) / p.n_;
    return p;
}

Vec2 Projection::Forward(Vec2 lonLat) const {
    const double lambda = Radians(lonLat.x) - lon0_, phi = Radians(lonLat.y);
    if (kind_ == Kind::kTransverseMercator) {
        // b is ±1 on the equator 90° from lon0, where the logarithm, and x with it, becomes
        // infinite.
        const double b = std::cos(phi) * std::sin(lambda);
        return Vec2{kEarthKm * 0.5 * std::log((1 + b) / (1 - b)),
                    kEarthKm * (std::atan2(std::tan(phi), std::cos(lambda)) - lat0_)};
    }
    double rho = 0;
    if (kind_ == Kind::kLambertConic)
        rho = kEarthKm * f_ / std::pow(std::tan(kPi / 4 + phi / 2), n_);
    else
        rho = kEarthKm * std::sqrt(c_ - 2 * n_ * std::sin(phi)) / n_;
    // At lon0 theta is 0, so y = rho0 − rho, and the origin's own parallel maps to y = 0.
    const double theta = n_ * lambda;
    return Vec2{rho * std::sin(theta), rho0_ - rho * std::cos(theta)};
}

Vec2 Projection::Inverse(Vec2 km) const {
    if (kind_ == Kind::kTransverseMercator) {
        const double d = km.y / kEarthKm + lat0_;
        const double phi = std::asin(std::sin(d) / std::cosh(km.x / kEarthKm));
        const double lambda = std::atan2(std::sinh(km.x / kEarthKm), std::cos(d));
        return Vec2{Degrees(lambda + lon0_), Degrees(phi)};
    }
    // rho takes the sign of n, as in Forward, where f_ and rho both carry the sign of n.
    const double s = Sign(n_);
    const double rho = s * std::hypot(km.x, rho0_ - km.y);
    const double theta = std::atan2(s * km.x, s * (rho0_ - km.y));
    double phi = 0;
    if (kind_ == Kind::kLambertConic) {
        phi = 2 * std::atan(std::pow(kEarthKm * f_ / rho, 1 / n_)) - kPi / 2;
    } else {
        // q is sin(phi). The clamp keeps rounding just past ±1 within asin's domain.
        const double q = (c_ - (rho * n_ / kEarthKm) * (rho * n_ / kEarthKm)) / (2 * n_);
        phi = std::asin(std::clamp(q, -1.0, 1.0));
    }
    return Vec2{Degrees(theta / n_ + lon0_), Degrees(phi)};
}

}  // namespace places
