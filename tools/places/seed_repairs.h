// Repairs of a map's seeds and label points, made on the fine grid of its last drawing: what the
// offline search does to each kind of fault the drawing shows.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/places/cells.h"
#include "tools/places/real_map.h"

namespace places {

// What the repairs read: the map, its grid and rules, and the last drawing's territories.
class Repairs {
  public:
    Repairs(const PlaceMap& place, const RealMap& real, const Growth& growth,
            const maps::MapArt& art);

    // Two neighbours that do not touch: seeds of each along the cheapest way between their
    // lands (through land either may stand on, dearer through territories neither may meet),
    // meeting half way; where they nearly touch already, a wider front of both there.
    void Join(int a, int b, SeedPlan& seeds) const;
    // A territory with no land: its label and a ring of seeds where its neighbours come nearest
    // together on land it may stand on.
    void PlaceMissing(int t, SeedPlan& seeds) const;
    // The label point of `t` moved to where its footprint, with room around it, stands on land
    // it may stand on, clear of the other labels (farther from those it may not meet) and of
    // the room kept apart around the fine pixels `avoid`, nearest to `near` (medium units; its
    // land's middle when none); false when there is no such place.
    bool MoveLabel(int t, SeedPlan& seeds, const Vec2* near = nullptr,
                   const std::vector<std::size_t>& avoid = {}) const;
    // Land that no territory may claim: a seed of the territory of its continent that may meet
    // most of the territories around it, and the seeds near it of those it may not meet removed.
    void FillGap(const std::vector<std::size_t>& gap, SeedPlan& seeds, Rng& rng) const;
    // Two territories that touch but are not neighbours: a label standing where they meet moved,
    // else the seeds of both near there removed.
    void Part(int a, int b, SeedPlan& seeds) const;
    // A territory in pieces: the seeds of all but its largest piece removed.
    void Mend(int t, SeedPlan& seeds) const;

    // An island that no territory holds: a seed of the territory of the nearest held land that
    // may stand on it.
    void HoldIsland(const std::vector<std::size_t>& island, SeedPlan& seeds) const;

    // The islands (whole pieces of land) that no territory holds.
    std::vector<std::vector<std::size_t>> Unheld() const;
    // The pieces (8-connected) of the land that no territory may claim.
    std::vector<std::vector<std::size_t>> Gaps() const;
    // The territories that own no land.
    std::vector<int> Missing() const;
    // The territories whose land lies in more than one piece of the mainland (8-connected).
    std::vector<int> Split() const;

  private:
    bool Allowed(int t, int u) const;
    Vec2 MediumOf(std::size_t i) const;
    // The fine pixels of the cheapest way from a's land to b's, empty without one.
    std::vector<std::size_t> Way(int a, int b) const;
    // Seeds of `t` within `radius` medium pixels of `at` removed.
    static void RemoveNear(SeedPlan& seeds, int t, Vec2 at, double radius);

    const PlaceMap& place_;
    const RealMap& real_;
    const Growth& growth_;
    std::vector<FineClaim> labels_;
};

}  // namespace places
