// Triangles of faces in the model, from each body's tessellation.

#include "host/geometry/geomtess.h"
#include "host/geometry/bodybuilders.h"

#include <algorithm>
#include <map>

namespace host {

namespace {

// Gathers the triangles of referenced faces into flat, parallel lists of corner positions and
// normals. Each face not yet held is recorded, its body's tessellation is made or reused, and the
// triangles in that face's ranges are copied out as floats. Later calls append to the same lists
// and skip faces added before.
Zyn::ZynFloat3DPoint toFloat(const Zyn::ZynDouble3DPoint& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

}  // namespace

void GeomTess::addGeometries(const std::vector<EntityReference>& references) {
    // Lives for one call: ten faces of one body share a single tessellation, but a later call
    // tessellates that body again.
    std::map<std::int64_t, Tessellation> byBody;
    for (const GeomTopo& face : GeomTopo::toGTFaces(references)) {
        if (std::find(faces_.begin(), faces_.end(), face) != faces_.end()) {
            continue;
        }
        faces_.push_back(face);
        auto found = byBody.find(face.key().body);
        if (found == byBody.end()) {
            found =
                byBody.emplace(face.key().body, builders::tessellate(*face.geometry(), deflection_)).first;
        }
        const Tessellation& t = found->second;
        for (const Tessellation::FaceRange& range : t.faces) {
            if (range.face != face.key().id.index) {
                continue;
            }
            for (std::uint32_t k = range.firstTriangle; k < range.firstTriangle + range.triangleCount; ++k) {
                for (const std::uint32_t corner : t.triangles[k]) {
                    vertices_.push_back(toFloat(t.positions[corner]));
                    normals_.push_back(toFloat(t.normals[corner]));
                }
            }
        }
    }
}

}  // namespace host
