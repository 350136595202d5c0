/*
 * Turns picked entities into the points that the coordinate tool's stages work with. filterByTypes
 * narrows a pick list by type id, using the lists held in CoordinatePickTypes, and
 * stagePointFromPicks takes the first entity for which pointOf finds a position. The type lists
 * and the cases in pointOf belong together: a type that a list admits but no case handles yields
 * no point.
 */
#include <algorithm>
#include <set>

#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/display.h"
#include "host/api/keys/mesh.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatestageinput.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Geometry = host::GeometryTypeKeys;

std::uint64_t typeOf(const char16_t* key) {
    return host::EntityTypeID(icu::UnicodeString(key)).typeID();
}

std::vector<std::uint64_t> typesOf(std::initializer_list<const char16_t*> keys) {
    std::vector<std::uint64_t> types;
    for (const char16_t* key : keys) {
        types.push_back(typeOf(key));
    }
    return types;
}

}  // namespace

bool isPointMarker(const host::EntityReference& r) {
    using host::SelectFilter;
    return SelectFilter::isMarkerOn1DEntity(r) || SelectFilter::isMarkerOn1DEntityCenter(r) ||
           SelectFilter::isMarkerOn2DEntityCenter(r) || SelectFilter::isMarkerOnAxisCenter(r) ||
           SelectFilter::isMarkerOnAxisEnd(r);
}

namespace {

std::optional<Zyn::ZynDouble3DPoint> pointOf(std::int32_t x, std::int32_t y, const host::EntityReference& r) {
    using host::SelectFilter;
    // Faces and edges have no single position, so the point nearest to the cursor is used; the
    // other kinds ignore x and y. A failed search ends here without a point.
    if (SelectFilter::isFace(r) || SelectFilter::isEdge(r)) {
        Zyn::ZynDouble3DPoint point;
        if (host::GeomTopo(r).getNearestPoint(static_cast<float>(x), static_cast<float>(y), point)) {
            return point;
        }
        return std::nullopt;
    }
    if (SelectFilter::isNode(r)) {
        return host::MeshHelper::getNodeLocation(r);
    }
    if (SelectFilter::isVertex(r) || isPointMarker(r)) {
        return host::GeometryHelp::getLocation(r);
    }
    return std::nullopt;
}

}  // namespace

const CoordinatePickTypes& CoordinatePickTypes::instance() {
    namespace type = host::entitytype;
    // Built on the first call and shared afterwards. The lists fill the members by position, so
    // their order must match the declaration; two exchanged lists would still compile. Vertices
    // and FEM nodes stand in both the first and the fourth list.
    static const CoordinatePickTypes Types{
        typesOf({Geometry::Face, Geometry::Edge, Geometry::EdgeUnknown, Geometry::EdgeWireframe,
                 Geometry::EdgeLaminar, Geometry::EdgeNormal, Geometry::EdgeGeneral, Geometry::Vertex,
                 type::FEMNode, u"MARKERON1DENTITY", u"MARKERON1DENTITYCENTER", u"MARKERON2DENTITYCENTER",
                 u"MARKERONAXISCENTER", u"MARKERONAXISEND"}),
        typesOf({type::PreviewXYZAxis}),
        typesOf({type::CoordSystemCartesian, type::CoordSystemCylindrical, type::CoordSystemSpherical}),
        typesOf({Geometry::Vertex, type::FEMNode}),
        typeOf(type::CoordSystemGroup),
    };
    return Types;
}

host::EntityReferenceSequence filterByTypes(const host::EntityReferenceSequence& references,
                                            const std::vector<std::uint64_t>& types) {
    host::EntityReferenceSequence kept;
    for (const auto& reference : references) {
        // Order and repeats survive the filter, and an empty type list keeps nothing.
        if (std::find(types.begin(), types.end(), reference.typeId()) != types.end()) {
            kept.push_back(reference);
        }
    }
    return kept;
}

bool sameEntitySet(const host::EntityReferenceSequence& a, const host::EntityReferenceSequence& b) {
    // Sets ignore order and repeats: [a, b, a] equals [b, a], and two empty lists are equal.
    return std::set<host::EntityReference>(a.begin(), a.end()) ==
           std::set<host::EntityReference>(b.begin(), b.end());
}

std::optional<Zyn::ZynDouble3DPoint> stagePointFromPicks(std::int32_t x, std::int32_t y,
                                                         const host::EntityReferenceSequence& references) {
    for (const auto& reference : references) {
        // An entity without a point is passed over: when a face whose search fails is followed by
        // a vertex, the vertex is tried next.
        if (const auto point = pointOf(x, y, reference)) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace drovek::vorla::plugin::modeling
