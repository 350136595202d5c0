#pragma once
// What a tool asks of picked faces and bodies before it measures them: the face a picked shell
// element lies on, whether a face is a facet body's, and whether a body or face carries shell
// elements.

#include <cstdint>

#include "host/api/base/entityreference.h"

namespace host {

// The face of the body a picked shell element lies on; the element's reference as it is when it
// lies on none, or names no element.
EntityReference getFaceByElement(const EntityReference& element);
// True for a face of a facet body.
bool isFacetBodyFace(const EntityReference& face);
// Whether a body or face carries shell elements: 0 a face with them, or a body with them on every
// face; for a body with them on some faces only, the number of its faces without; `NoFaceMesh`
// when it has none (or the reference names no body or face).
inline constexpr std::int32_t NoFaceMesh = -1;
std::int32_t checkFaceMeshForBody(const EntityReference& bodyOrFace);

}  // namespace host
