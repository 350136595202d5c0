#pragma once
// The coordinate systems a deck's CORD2R, CORD2C and CORD2S cards define, as frames in the basic
// system: each card gives its origin, a point on its z axis and a point in its x-z plane in the
// system it names (the basic one for 0), so a system may be built on another card's.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/bindings/zynpoint3d.h"
#include "host/import/bulkdata.h"

namespace host::deck {

// A system's origin and unit axes in the basic system, in the deck's units.
struct Frame {
    CardKind kind = CardKind::Cord2R;
    Zyn::ZynDouble3DPoint origin;
    Zyn::ZynDouble3DPoint x{1, 0, 0};
    Zyn::ZynDouble3DPoint y{0, 1, 0};
    Zyn::ZynDouble3DPoint z{0, 0, 1};

    // A direction given along the system's axes, in the basic system.
    Zyn::ZynDouble3DPoint rotate(const Zyn::ZynDouble3DPoint& p) const { return x * p.x + y * p.y + z * p.z; }
    // A point given in the system's coordinates (radius, angle and height of a cylindrical one,
    // radius and two angles of a spherical one, angles in degrees), in the basic system.
    Zyn::ZynDouble3DPoint toBasic(Zyn::ZynDouble3DPoint p) const;
};

// The deck's systems, each built once, when first asked for.
class Frames {
  public:
    explicit Frames(const BulkData& data);

    // The frame of system `id` (the basic one for 0); empty, with a sentence saying why in `fault`,
    // when it cannot be built.
    std::optional<Frame> frame(std::int64_t id, std::string& fault, int depth = 0);

  private:
    std::unordered_map<std::int64_t, const Card*> cards_;
    std::unordered_map<std::int64_t, Frame> built_;
};

// Whether the card defines a coordinate system.
bool isSystemCard(CardKind kind);

}  // namespace host::deck
