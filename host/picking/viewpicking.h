#pragma once
// Where the user points in the view. A pixel finds the faces of the model's
// bodies under it, with the camera's ray through the pixel against every body shown in the scene,
// nearest first, a body placed by several instances where each places it (a further instance's face
// named on it); a pixel beside the model finds nothing. The handles the view draws over the model
// (those of a selected beam span) are found within a few pixels of where they stand. A pick that names a
// piece of a body or of a mesh points at a place on it: the piece's middle, which lies on the piece (on
// the instance the piece is named on), the node, or the centre of the element or of its side, and the
// pixel where the camera shows that place.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/selection/pointedplace.h"

namespace host {

namespace ViewPicking {

// The faces under the pixel, nearest first; each body's face nearest to the viewer only.
std::vector<PointedPlace> facesAt(ViewPoint pixel);
// How far from a handle's pixel a click still picks it.
inline constexpr std::int32_t HandlePickRadius = 6;
// The handles shown within `handlePickRadius` of the pixel, nearest to the viewer first.
std::vector<PointedPlace> handlesAt(ViewPoint pixel);
// The whole body that a place on a face lies on, as a click that picks whole bodies names it: on
// the further instance the face was picked on, else by its part where the body stands for the part
// (`PluginHelper::getPartObjectReference`), else by itself; none for a place on anything but a face.
std::optional<PointedPlace> bodyAt(const PointedPlace& face);
// The place a pick of `entity` points at; none for what has no place of its own in the view (a
// load, a group, a piece of a body that has left the model). A span handle's place is where it
// stands.
std::optional<PointedPlace> placeOf(const EntityReference& entity);
// The pixel where the camera shows a model point.
ViewPoint pixelOf(const Zyn::ZynDouble3DPoint& point);

}  // namespace ViewPicking

}  // namespace host
