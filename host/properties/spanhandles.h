#pragma once
// The handles a beam span shows while a tool has it selected, which the user picks to move or turn
// the span with the transform manipulator: the centre of its section, a point on the circle that
// turns it about its axis, and the tips of its section's Y and Z axes. A handle is named by a
// reference of the handle's own type whose id is the span's entity id shifted by four bits, with
// the handle's code in the low four. The handles stand where the span's frame takes the middle of
// the first edge the span runs along, the axis tips a fixed length along the frame's axes.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"

namespace host::spanhandles {

// The handles by their codes: the centre and the axis tips move the span, the circle turns it.
enum class SpanHandle : std::uint32_t { Centre = 3, Circle = 4, Y = 5, Z = 6 };
inline constexpr SpanHandle AllHandles[] = {SpanHandle::Centre, SpanHandle::Circle, SpanHandle::Y,
                                            SpanHandle::Z};
// How far the axis tips and the circle stand from the centre, in model units.
inline constexpr double HandleLength = 10.0;

// The reference of a handle of the span whose entity has this id.
EntityReference referenceOf(std::int64_t spanEntity, SpanHandle handle);
// Where the handle stands; none for a reference that names no handle of a span in the model, or
// for a span that runs along no edge.
std::optional<Zyn::ZynDouble3DPoint> placeOf(const EntityReference& handle);
// The handles the view shows: those of every span in the model drawn selected, in span order.
std::vector<EntityReference> shownHandles();

}  // namespace host::spanhandles
