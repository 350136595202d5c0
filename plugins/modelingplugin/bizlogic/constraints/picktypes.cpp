/*
 * Turns a mask of pick groups into the host's filter type ids and sifts a selection by them. Each
 * group has a small function that gives its ids, `groupTypes` picks among these by bit,
 * `getPickableTypeIDs` strings the chosen lists together, and `keepPickable` tests picks against
 * the result. Lists used by a function-local static are looked up once, on first use, and shared
 * from then on.
 */
#include "plugins/modelingplugin/bizlogic/constraints/picktypes.h"

#include <algorithm>
#include <vector>

#include "host/api/geometry/geomentities.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/display.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/ties.h"
#include "host/api/selection/selectfilter.h"

namespace drovek::vorla::plugin::modeling::constraintpicks {

namespace {

using GeometryKeys = host::GeometryTypeKeys;

using TypeList = std::vector<std::uint32_t>;

TypeList typesOf(std::initializer_list<const char16_t*> keys) {
    TypeList types;
    for (const char16_t* key : keys) {
        types.push_back(host::filterTypeId(icu::UnicodeString(key)));
    }
    return types;
}

// Keeps the order of the lists and drops no duplicates.
TypeList joined(std::initializer_list<TypeList> lists) {
    TypeList all;
    for (const TypeList& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

const TypeList& pointTypes() {
    static const TypeList Types = typesOf({host::entitytype::FEMNode, GeometryKeys::Vertex});
    return Types;
}

const TypeList& edgeAndFaceTypes() {
    static const TypeList Types = typesOf(
        {GeometryKeys::Edge, GeometryKeys::EdgeUnknown, GeometryKeys::EdgeWireframe,
         GeometryKeys::EdgeLaminar, GeometryKeys::EdgeNormal, GeometryKeys::EdgeGeneral, GeometryKeys::Face});
    return Types;
}

const TypeList& geometryTypes() {
    // Nodes and vertices come first, so Geometry gives the same nine ids in the same order as
    // Points and EdgesAndFaces together.
    static const TypeList Types = joined({pointTypes(), edgeAndFaceTypes()});
    return Types;
}

const TypeList& axisGlyphTypes() {
    static const TypeList Types = typesOf({host::entitytype::PreviewXYZAxis});
    return Types;
}

const TypeList& tieReferencePointTypes() {
    static const TypeList Types = typesOf({host::entitytype::DiscreteTieRigidReferencePoint,
                                           host::entitytype::DiscreteTieCompliantReferencePoint});
    return Types;
}

TypeList constraintTypes() {
    namespace type = host::entitytype;
    return typesOf({type::DisplacementConstraintGeneral, type::DisplacementConstraintCylindrical,
                    type::DisplacementConstraintAxial, type::DisplacementConstraintPinned,
                    type::DisplacementConstraintSymmetry, type::DisplacementConstraintClamped});
}

// Returns a copy, so a caller can't alter the shared static lists.
TypeList groupTypes(PickGroup group) {
    switch (group) {
        case Geometry:
            return geometryTypes();
        case AxisGlyph:
            return axisGlyphTypes();
        case Points:
            return pointTypes();
        case EdgesAndFaces:
            return edgeAndFaceTypes();
        case Constraints:
            return constraintTypes();
        case ConstraintGlyph:
            return typesOf({host::entitytype::PreviewGraphConstraintComponents});
        case TieReferencePoints:
            return tieReferencePointTypes();
    }
    // Reached only by a value that is none of the enumerators; it adds no ids.
    return {};
}

}  // namespace

Zyn::ZynSequence<std::uint32_t> getPickableTypeIDs(std::uint32_t mask) {
    Zyn::ZynSequence<std::uint32_t> ids;
    // This list, not the order of the mask, sets the order of the result. A new group must be
    // added here as well as in `groupTypes`, or its bit is ignored. For DirectRegionPickMask, 1 |
    // 64 = 65, the nine Geometry ids are followed by the two tie reference point ids.
    for (const PickGroup group :
         {Geometry, AxisGlyph, Points, EdgesAndFaces, Constraints, ConstraintGlyph, TieReferencePoints}) {
        if ((mask & group) == 0) {
            continue;
        }
        for (const std::uint32_t id : groupTypes(group)) {
            ids.push_back(id);
        }
    }
    return ids;
}

host::EntityReferenceSequence keepPickable(const host::EntityReferenceSequence& picks, std::uint32_t mask) {
    // Built once, before the loop. A mask of 0 gives no ids, so nothing is kept.
    const Zyn::ZynSequence<std::uint32_t> types = getPickableTypeIDs(mask);
    host::EntityReferenceSequence kept;
    for (const host::EntityReference& pick : picks) {
        if (std::find(types.begin(), types.end(), host::filterTypeId(pick)) != types.end()) {
            kept.push_back(pick);
        }
    }
    return kept;
}

}  // namespace drovek::vorla::plugin::modeling::constraintpicks
