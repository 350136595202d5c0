// The display's state: its inputs, taking the colouring off, and clearing.

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

#include <algorithm>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomsession.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using PersistentPointer = Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>;

// Faces are compared by this identifier rather than by pointer, so two references to the same
// persistent object count as one face.
Zyn::EOM::PersistentId persistentIdOf(const Zyn::ZynIService& object) {
    PersistentPointer persistent;
    persistent.narrowFrom(object.target(), false);
    return POCompare::identifierOf(persistent);
}

}  // namespace

// Gives the records their primitives and attributes before any slab is appended.
ThicknessDisplay::ThicknessDisplay() {
    resetPreviewRecords();
}

// Merges by mesh: a mesh named here has its ids replaced, and meshes not named keep theirs.
void ThicknessDisplay::setMeshElements(const MeshElementIdMap& elements) {
    for (const auto& [mesh, ids] : elements) {
        Zyn::ZynSequence<std::uint64_t>& kept = meshElements[mesh];
        // When both sequences already share their storage, the assignment would change nothing.
        if (!kept.sharesBlockWith(ids)) {
            kept = ids;
        }
    }
}

// Appends without looking for duplicates, unlike `addNewFaces`.
void ThicknessDisplay::appendFaces(const host::GeometryObjectSequence& faces) {
    for (const auto& face : faces) {
        displayFaces.push_back(face);
    }
}

// Returns just the faces that were not yet in the list. Since `newFaces` grows during the loop, a
// face given twice in one call is added and returned once.
host::GeometryObjectSequence ThicknessDisplay::addNewFaces(const host::GeometryObjectSequence& faces) {
    host::GeometryObjectSequence added;
    for (const auto& face : faces) {
        const Zyn::EOM::PersistentId id = persistentIdOf(face);
        const bool known = std::any_of(newFaces.begin(), newFaces.end(),
                                       [&id](const auto& member) { return persistentIdOf(member) == id; });
        if (!known) {
            newFaces.push_back(face);
            added.push_back(face);
        }
    }
    return added;
}

// Works on `newFaces` alone; `displayFaces` is not touched. Faces that are not in the list are
// passed over.
void ThicknessDisplay::removeFaces(const host::GeometryObjectSequence& faces) {
    for (const auto& face : faces) {
        const Zyn::EOM::PersistentId id = persistentIdOf(face);
        const auto* found = std::find_if(newFaces.begin(), newFaces.end(),
                                         [&id](const auto& member) { return persistentIdOf(member) == id; });
        if (found == newFaces.end()) {
            continue;
        }
        // The list is rebuilt without the one match, which keeps the order of the rest.
        host::GeometryObjectSequence kept;
        for (const auto* member = newFaces.begin(); member != newFaces.end(); ++member) {
            if (member != found) {
                kept.push_back(*member);
            }
        }
        newFaces = kept;
    }
}

// Afterwards `isInputEmpty` is true, while the records and the colouring in the view stay.
void ThicknessDisplay::clearInput() {
    meshElements.clear();
    displayFaces.clear();
    newFaces.clear();
}

// The section data and attributions are read again on the next request, so this is needed for
// changed sections to be seen.
void ThicknessDisplay::clearLookupMaps() {
    meshBodyRecords.clear();
    geometryAttributions.clear();
}

// The result is null when either service is not there; callers have to test it.
Zyn::ZynSmartPointer<host::ZynIFEMElementQualityLogicInterface> ThicknessDisplay::elementQualityLogic() {
    Zyn::ZynSmartPointer<host::ZynIFEMPluginBusLogicServiceInterface> fem;
    fem.narrowFrom(host::ServiceHelper::getFEMBussinessLogic().target(), false);
    Zyn::ZynSmartPointer<host::ZynIFEMElementQualityLogicInterface> logic;
    if (!fem.isNull()) {
        logic.narrowFrom(fem->getElementQualityLogic().target(), false);
    }
    return logic;
}

// What to undo is read from `meshData` and `faceGroups`, so this has to run before they are
// emptied.
void ThicknessDisplay::removeColoring() {
    const auto logic = elementQualityLogic();
    if (!logic.isNull()) {
        host::FEMeshSequence meshes;
        for (const auto& entry : meshData) {
            meshes.push_back(entry.first);
        }
        logic->removeColoring(meshes);
    }
    if (!faceGroups.empty()) {
        Zyn::ZynSmartPointer<host::ZynIGeomSessionInterface> session;
        session.narrowFrom(host::ServiceHelper::getGeomSession().target(), false);
        if (!session.isNull()) {
            host::EntityReferenceSequence painted;
            for (const auto& entry : faceGroups) {
                for (const auto& reference : entry.second.entities) {
                    painted.push_back(reference);
                }
            }
            session->resetDisplayColor(host::ZynIGeomSessionInterface::ContourColours, painted);
        }
        // The groups are forgotten even when no session was there to reset the colours.
        faceGroups.clear();
    }
    if (!previewAdapter.isNull()) {
        previewAdapter->remove();
        previewAdapter.release();
    }
    coloured = false;
}

// The colouring comes off first, while `meshData` still names the coloured meshes; after that the
// order of clearing is free, and the preview records are made anew.
void ThicknessDisplay::clear() {
    removeColoring();
    visible.reset();
    meshData.clear();
    faceData.clear();
    displayFaces.clear();
    newFaces.clear();
    meshElements.clear();
    clearLookupMaps();
    resetPreviewRecords();
}

// Looks for the geometry as a face first, by its topology id, and only then for the mesh that
// belongs to it. It asks about the records built, not the inputs: a face that was merely added is
// not found.
bool ThicknessDisplay::contains(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& geometry) {
    host::GeometryPointer piece;
    piece.narrowFrom(geometry.target(), false);
    const std::int32_t faceId = host::topologyIdOf(host::PluginHelper::getDisplayEnityReference(piece));
    if (faceData.count(faceId) != 0) {
        return true;
    }
    const auto found = host::PluginHelper::getMeshForGeometry(geometry);
    if (found.isNull()) {
        return false;
    }
    const FEMeshPointer mesh(found);
    return meshData.count(mesh) != 0;
}

}  // namespace drovek::vorla::plugin::modeling
