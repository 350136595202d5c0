// The auto-thickness display's host side, the per-type visibility of the view and the geometry
// session's colour reset: everything they are told lands in the display state.

#include "host/api/display/autothicknesshelper.h"

#include <algorithm>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/displayhelp.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomsession.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/geometry/profilekernel.h"
#include "host/api/keys/parts.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"

namespace host {

namespace {

constexpr int ShellDimension = 2;

ContourView& contour() {
    return DisplayState::instance().contour();
}

std::int64_t meshIdOf(const FEMeshPointer& mesh) {
    // A mesh without a model object behind it gets the id 0, and the contour calls below are then
    // made with that 0.
    const ModelObject* object = modelObjectOf(mesh);
    return object == nullptr ? 0 : object->id();
}

// The ids of a mesh's shell elements, in element order, in a sequence of exactly their number.
Zyn::ZynSequence<std::uint64_t> shellElementIds(const Mesh& mesh) {
    // The elements are counted first so that the sequence can be made once at its final size.
    // Three triangles and one tetrahedron give a count of 3, and the second pass writes three ids.
    std::size_t count = 0;
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        count += dimensionOf(mesh.shape(e)) == ShellDimension ? 1 : 0;
    }
    // A mesh of shells alone takes its whole id list over in one copy; an empty mesh also comes
    // this way, since 0 equals 0.
    if (count == mesh.elementCount()) {
        const auto all = mesh.elementIds();
        return {all.begin(), all.end()};
    }
    Zyn::ZynSequence<std::uint64_t> ids(count, 0);
    std::uint64_t* out = ids.begin();
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        // This test must stay the same as the one in the counting loop, because `out` has no bound
        // check and would run past the end if more elements passed here.
        if (dimensionOf(mesh.shape(e)) == ShellDimension) {
            *out++ = static_cast<std::uint64_t>(mesh.elementId(e));
        }
    }
    return ids;
}

// The id must decode to a key and the key must name a face before a `GeomTopo` is built from it
// and asked in turn. The order also keeps an empty key from being dereferenced.
bool isFaceOfModel(std::int32_t face) {
    const auto key = topoKeyOfTopologyId(face);
    return key && key->id.isFace() && GeomTopo(*key).isFace();
}

class GeomSession final : public Zyn::Framework::ZynObjectImpl<ZynIGeomSessionInterface> {
  public:
    Zyn::ZynResult_22_3 resetDisplayColor(std::int32_t kind,
                                          const EntityReferenceSequence& entities) override {
        // Another kind is refused before the first entity is looked at, so a failing call resets
        // nothing.
        if (kind != ContourColours) {
            return Zyn::ZynResult_22_3::failure();
        }
        for (const EntityReference& entity : entities) {
            const std::int32_t id = topologyIdOf(entity);
            // The entity is not asked whether it is a body or a face; its id is handed to both
            // resets.
            contour().resetBody(id);
            contour().resetFace(id);
        }
        return {};
    }
};

// The view has one geometry session, there while a model is open.
class GeomCommonService final : public Zyn::Framework::ZynObjectImpl<ZynIGeomCommonServiceInterface> {
  public:
    Zyn::ZynResult_22_3 getActiveSession(Zyn::ZynSmartPointer<ZynIGeomSessionInterface>& session) override {
        // Emptied before the check, so that after a failure the caller does not go on holding a
        // session from an earlier call.
        session = Zyn::ZynSmartPointer<ZynIGeomSessionInterface>();
        if (ModelStore::live() == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        session = Zyn::Framework::makeObject<GeomSession>();
        return {};
    }
};

}  // namespace

namespace {

// The helper methods below keep nothing themselves. Their flags, face lists and body references
// live in this one state inside the display state, so what one caller sets another reads.
ThicknessToolState& toolState() {
    return contour().toolState();
}

// Faces that are not in the model are dropped without notice, so the result can be shorter than
// the input and positions need not match. A null face goes through the same test with the id 0.
std::vector<std::int32_t> faceIdsOf(const GeometryObjectSequence& faces) {
    std::vector<std::int32_t> ids;
    for (const GeometryPointer& face : faces) {
        const std::int32_t id = face.isNull() ? 0 : topologyIdOf(face->topoKey());
        if (isFaceOfModel(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

GeometryObjectSequence facesOf(const std::vector<std::int32_t>& ids) {
    GeometryObjectSequence faces;
    for (const std::int32_t id : ids) {
        const auto key = topoKeyOfTopologyId(id);
        // The ids were tested when they were stored, but a face may have left the model since, so
        // they are tested again on reading. A stale id is only skipped here and stays in the
        // stored list.
        if (key && isFaceOfModel(id)) {
            faces.push_back(geometryObjectOf(*key));
        }
    }
    return faces;
}

}  // namespace

void AutoThicknessHelper::setWaitingForGeometryUpdateDone(bool waiting) {
    toolState().waitingForGeometryUpdate = waiting;
}

bool AutoThicknessHelper::isWaitingForGeometryUpdateDone() {
    return toolState().waitingForGeometryUpdate;
}

void AutoThicknessHelper::setWaitingForMeshUpdateDone(bool waiting) {
    toolState().waitingForMeshUpdate = waiting;
}

bool AutoThicknessHelper::isWaitingForMeshUpdateDone() {
    return toolState().waitingForMeshUpdate;
}

void AutoThicknessHelper::setEnableRefreshColorRangle(bool enabled) {
    toolState().colourRangeRefresh = enabled;
}

bool AutoThicknessHelper::isEnableRefreshColorRangle() {
    return toolState().colourRangeRefresh;
}

void AutoThicknessHelper::setAddedDisplayFaces(const GeometryObjectSequence& faces) {
    toolState().addedFaces = faceIdsOf(faces);
}

GeometryObjectSequence AutoThicknessHelper::getAddedDisplayFaces() {
    return facesOf(toolState().addedFaces);
}

void AutoThicknessHelper::setRemovedDisplayFaces(const GeometryObjectSequence& faces) {
    toolState().removedFaces = faceIdsOf(faces);
}

GeometryObjectSequence AutoThicknessHelper::getRemovedDisplayFaces() {
    return facesOf(toolState().removedFaces);
}

// This and the next two methods return the stored sequence itself, so a caller's changes take
// effect at once, and `clearStoredBodyRefs` empties what an earlier caller still refers to.
EntityReferenceSequence& AutoThicknessHelper::solidRefs() {
    return toolState().solids;
}

EntityReferenceSequence& AutoThicknessHelper::sheetRefs() {
    return toolState().sheets;
}

EntityReferenceSequence& AutoThicknessHelper::sheetBodyRefsWithMesh() {
    return toolState().sheetsWithMesh;
}

void AutoThicknessHelper::clearStoredBodyRefs() {
    toolState().solids.clear();
    toolState().sheets.clear();
    toolState().sheetsWithMesh.clear();
}

void AutoThicknessHelper::changeElementQualityODMCheck(bool checked) {
    toolState().elementQualityCheck = checked;
}

bool AutoThicknessHelper::isElementQualityODMCheck() {
    return toolState().elementQualityCheck;
}

std::int32_t AutoThicknessHelper::getShowThicknessType() {
    return contour().showType();
}

void AutoThicknessHelper::setShowThicknessType(std::int32_t type) {
    contour().setShowType(type);
}

void AutoThicknessHelper::getVisibleElements(bool withEdges, MeshElementIdMap& elements,
                                             MeshElementIdMap& edges) {
    // Both maps are emptied before the store is looked for, so without an open model the caller
    // gets empty maps and not the entries of an earlier call.
    elements.clear();
    edges.clear();
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return;
    }
    for (ModelObject* object : store->ofType(objectclass::MeshBody)) {
        auto* body = dynamic_cast<MeshBodyObject*>(object);
        if (body == nullptr || body->mesh()->dimension() != ShellDimension) {
            continue;
        }
        // A null pointer means that no choice is stored for the body, and all its shell elements
        // then count as visible. A list that is there but empty is taken as it stands and gives no
        // elements.
        const std::vector<std::uint64_t>* chosen = contour().visibleElements(body->id());
        const auto ids = chosen != nullptr ? Zyn::ZynSequence<std::uint64_t>(chosen->begin(), chosen->end())
                                           : shellElementIds(*body->mesh());
        const auto mesh = pointerTo<Zyn::PersistenceFW::CAEData::IFEMeshInterface>(body);
        elements[mesh] = ids;
        // The edges get the same ids as the elements. A body whose edges are not displayed has no
        // key in `edges` at all, rather than an empty entry.
        if (withEdges && contour().isElementEdgeDisplay(body->id())) {
            edges[mesh] = ids;
        }
    }
}

void AutoThicknessHelper::setVisibleElements(const FEMeshPointer& mesh,
                                             const std::vector<std::uint64_t>& ids) {
    contour().setVisibleElements(meshIdOf(mesh), ids);
}

bool AutoThicknessHelper::isElementEdgeDisplay(const FEMeshPointer& mesh) {
    return contour().isElementEdgeDisplay(meshIdOf(mesh));
}

void AutoThicknessHelper::setElementEdgeDisplay(const FEMeshPointer& mesh, bool shown) {
    contour().setElementEdgeDisplay(meshIdOf(mesh), shown);
}

// With `shown` false the answer is the stored hidden ids, read without the model. With `shown`
// true it is the faces of the open model's bodies less the hidden ones. If the model has faces 11,
// 12 and 13 and 12 is hidden, false gives 12 and true gives 11 and 13.
void AutoThicknessHelper::getVisibleFaces(bool shown, TevkLongList& faces) {
    faces.clear();
    if (!shown) {
        for (const std::int32_t face : contour().hiddenFaces()) {
            faces.push_back(face);
        }
        return;
    }
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return;
    }
    for (ModelObject* body : store->ofType(objectclass::GeomBody)) {
        for (const GeomTopo& face : GeomTopo(TopoKey{body->id(), TopoId::body()}).getChildFaces()) {
            const std::int32_t id = topologyIdOf(face.key());
            // An id of 0 is what this code uses where there is no topology id, so such a face is
            // left out.
            if (id != 0 && !contour().isFaceHidden(id)) {
                faces.push_back(id);
            }
        }
    }
}

void AutoThicknessHelper::setFaceHidden(std::int32_t face, bool hidden) {
    contour().setFaceHidden(face, hidden);
}

std::int32_t AutoThicknessHelper::getSectionState(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& section) {
    // A null section counts as removed, just like a deleted one; the null test stands first
    // because the other calls go through the pointer. A section that exists but is not active is
    // suppressed.
    if (section.isNull() || section->isDeleted()) {
        return SectionRemoved;
    }
    return section->isActive() ? SectionLive : SectionSuppressed;
}

bool AutoThicknessHelper::isMeshBodyInTrashBin(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>& meshBody) {
    return meshBody.isNull() || meshBody->isDeleted();
}

Zyn::ZynResult_22_3 AutoThicknessHelper::setBodyColorMap(std::int32_t body, const ColourMap& map, float value,
                                                         EntityReferenceSequence& painted) {
    const auto key = topoKeyOfTopologyId(body);
    // All conditions are tested before the first write, so a refused call changes neither the
    // stored paint nor `painted`. The key is dereferenced only once it is known to hold a value.
    if (map.isNull() || !key || !key->id.isBody() || !GeomTopo(*key).isBody()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const GeomTopo whole(*key);
    // The paint is stored once, for the body, while `painted` names the body first and then each
    // child face: a body with six faces gives seven references.
    contour().setBodyPaint(body, {map, value});
    painted.clear();
    painted.push_back(topoReference(*key, whole.is2DBody()));
    for (const GeomTopo& face : whole.getChildFaces()) {
        painted.push_back(face.reference());
    }
    return {};
}

Zyn::ZynResult_22_3 AutoThicknessHelper::updateFaceColorMap(const TevkLongList& faces, const ColourMap& map,
                                                            const float& value,
                                                            EntityReferenceSequence& painted) {
    // One id that is not a face of the model refuses the whole list before anything is painted. An
    // empty list passes `all_of`, so it succeeds and leaves `painted` empty.
    if (map.isNull() || !std::all_of(faces.begin(), faces.end(), isFaceOfModel)) {
        return Zyn::ZynResult_22_3::failure();
    }
    painted.clear();
    for (const std::int32_t face : faces) {
        contour().setFacePaint(face, {map, value});
        // The key is dereferenced without a test because the check above has already found one for
        // each id in the list.
        painted.push_back(topoReference(*topoKeyOfTopologyId(face)));
    }
    return {};
}

Zyn::ZynResult_22_3 DisplayHelp::isVisible(const EntityTypeID& type, bool& visible) {
    // The result is success whatever the type; the answer itself is in `visible`.
    visible = DisplayState::instance().isTypeVisible(type.typeID());
    return {};
}

void DisplayHelp::setVisible(const EntityTypeID& type, bool visible) {
    DisplayState::instance().setTypeVisible(type.typeID(), visible);
}

bool DisplayHelp::isDisplay(const EntityReference& reference) {
    const DisplayState& display = DisplayState::instance();
    // The null test guards the two reads that follow. Type and entity must both be visible, so
    // hiding a type overrules the setting of its single entities without changing it.
    return !reference.isNull() && display.isTypeVisible(reference.typeId()) &&
           display.isEntityVisible(reference);
}

Zyn::ZynIService ServiceHelper::getGeomSession() {
    // Unlike `getActiveSession`, this does not ask for an open model. Each call makes a new
    // session, but all of them work on the same contour.
    return Zyn::Framework::makeObject<GeomSession>();
}

Zyn::ZynIService ServiceHelper::getGeomCommonService() {
    return Zyn::Framework::makeObject<GeomCommonService>();
}

}  // namespace host
