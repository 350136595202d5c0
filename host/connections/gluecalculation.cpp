// The glue helper over the host's geometry: touching pairs of bodies and the faces each pair shares.

#include "host/api/connections/gluecalculation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/glue.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/base/liveparts.h"
#include "host/connections/glueobjects.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/proximity.h"
#include "host/loads/regionobjects.h"
#include "host/mesh/facetproximity.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partkinds.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;

// The least patch tolerance reaches a little beyond the pair's own distance, so that faces lying
// at that distance count as in contact.
constexpr double LeastToleranceSlack = 1e-9;
constexpr double Half = 0.5;
constexpr int ShellDimension = 2;

GeomBodyObject* bodyOf(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
    auto* body = dynamic_cast<GeomBodyObject*>(modelObjectOf(object));
    return body != nullptr && body->live() && body->geometry() ? body : nullptr;
}

// A shell mesh that stands for no body: glued by its facets.
MeshBodyObject* orphanMeshOf(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
    auto* mesh = dynamic_cast<MeshBodyObject*>(modelObjectOf(object));
    return mesh != nullptr && mesh->live() && mesh->geomBodyId() == NoObject && mesh->mesh() &&
                   mesh->mesh()->dimension() == ShellDimension
               ? mesh
               : nullptr;
}

// The instance an object lies in: the first instance of its part.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> instanceOf(ModelObject& object) {
    return PluginHelper::getPartInstancebyPart(
        PluginHelper::getPart(pointerTo<Zyn::EOM::IEOMObjectInterface>(&object)));
}

GlueDetectionResult pairOf(ModelObject& first, ModelObject& second, double distance,
                           const SettedFloatValue& tolerance, bool measured) {
    GlueDetectionResult pair;
    pair.first = {instanceOf(first), pointerTo<Zyn::EOM::IEOMObjectInterface>(&first)};
    pair.second = {instanceOf(second), pointerTo<Zyn::EOM::IEOMObjectInterface>(&second)};
    pair.distance = distance;
    pair.firstObject = pointerTo<Zyn::EOM::IPersistentObjectInterface>(&first);
    pair.secondObject = pointerTo<Zyn::EOM::IPersistentObjectInterface>(&second);
    pair.measured = measured;
    pair.tolerance = tolerance;
    return pair;
}

// The pairs of meshes whose facets come within the tolerance of each other.
void detectMeshPairs(const std::vector<MeshBodyObject*>& meshes, const SettedFloatValue& tolerance,
                     std::vector<GlueDetectionResult>& pairs) {
    std::vector<Box3> boxes;
    boxes.reserve(meshes.size());
    for (const MeshBodyObject* mesh : meshes) {
        boxes.push_back(grownBy(mesh->mesh()->bounds(), tolerance.value * Half));
    }
    for (const auto& [i, j] : overlappingBoxes(boxes)) {
        const FacetContact contact =
            findFacetContact(*meshes[i]->mesh(), *meshes[j]->mesh(), tolerance.value);
        if (!contact.empty()) {
            pairs.push_back(pairOf(*meshes[i], *meshes[j], contact.distance, tolerance, false));
        }
    }
}

void identify(GlueSideState& side, ModelObject& object,
              const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    ModelObject* instanceObject = modelObjectOf(instance);
    side.instance = instanceObject == nullptr ? NoObject : instanceObject->id();
    side.object = object.id();
    const Zyn::EOM::PersistentId guid =
        pointerTo<Zyn::EOM::IPersistentObjectInterface>(&object)->getPersistentId();
    side.guidFirst = guid.first;
    side.guidSecond = guid.second;
}

// A mesh side has no region; the body it was made of, when it has one, is generated with it.
GlueSideState meshSide(MeshBodyObject& mesh,
                       const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    GlueSideState side;
    identify(side, mesh, instance);
    side.optional.at(1) = mesh.geomBodyId();
    return side;
}

// A body side: the region of its faces in contact, and the mesh made of the body.
GlueSideState bodySide(ModelStore& store, GeomBodyObject& body,
                       const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance,
                       const EntityReferenceSequence& faces, ObjectId owner) {
    GlueSideState side;
    identify(side, body, instance);
    ApplicationRegionObject& region = ApplicationRegionObject::add(store, faces, owner);
    // The region refers to the body, so that the body's regions are found among its referrers.
    region.setReferences({body.id()});
    side.region = region.id();
    const auto mesh =
        PluginHelper::getMeshForGeometry(pointerTo<Zyn::EOM::IPersistentObjectInterface>(&body));
    const ModelObject* meshObject = modelObjectOf(mesh);
    side.optional.at(0) = meshObject == nullptr ? NoObject : meshObject->id();
    return side;
}

EntityReferenceSequence facesOf(const GeomBodyObject& body, const std::vector<std::uint32_t>& faces) {
    const bool sheet = body.geometry()->kind() == BodyKind::Sheet;
    EntityReferenceSequence references;
    for (const std::uint32_t face : faces) {
        references.push_back(topoReference(TopoKey{body.id(), TopoId::face(face)}, sheet));
    }
    return references;
}

constexpr std::int32_t LeastGluedDimension = 2;

bool takesGlue(const EntityReference& entity) {
    const GeomTopo piece(entity);
    if (piece.isValid()) {
        return piece.isBody() && (piece.isSolidBody() || piece.isSheetBody());
    }
    const auto mesh = PluginHelper::getMeshBody(entity);
    return mesh && !mesh->isDeleted() && entity.subId() == 0 &&
           mesh->getMeshDimension() >= LeastGluedDimension;
}

}  // namespace

bool GlueSectionAssignmentHelper::checking(const EntityReference& entity) {
    const auto known = verdicts_.find(entity);
    if (known != verdicts_.end()) {
        return known->second;
    }
    const bool verdict = takesGlue(entity);
    verdicts_.emplace(entity, verdict);
    return verdict;
}

bool GlueCalculationHelper::DetectGlue(const PersistentObjectSequence& objects,
                                       const SettedFloatValue& tolerance,
                                       std::vector<GlueDetectionResult>& pairs) const {
    if (!std::isfinite(tolerance.value) || tolerance.value < 0.0) {
        return false;
    }
    std::vector<GeomBodyObject*> bodies;
    std::vector<BodyGeometryPtr> shapes;
    std::vector<MeshBodyObject*> meshes;
    for (const auto& object : objects) {
        if (GeomBodyObject* body = bodyOf(object)) {
            bodies.push_back(body);
            shapes.push_back(body->geometry());
        } else if (MeshBodyObject* mesh = orphanMeshOf(object)) {
            meshes.push_back(mesh);
        }
    }
    if (bodies.size() + meshes.size() < 2) {
        return false;
    }
    for (const TouchingPair& touching : findTouchingPairs(shapes, tolerance.value)) {
        pairs.push_back(
            pairOf(*bodies[touching.first], *bodies[touching.second], touching.distance, tolerance, true));
    }
    detectMeshPairs(meshes, tolerance, pairs);
    return true;
}

namespace {

// The glue's object under the instance that holds both sides, and the representation under it.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface> makeRepresentation(
    ModelStore& store, ModelObject& holder, const std::function<GlueSideState(ObjectId)>& first,
    const std::function<GlueSideState(ObjectId)>& second) {
    auto* glue = static_cast<GlueObject*>(EntityKinds::makeObject(glueclass::Glue));
    store.add(*glue, icu::UnicodeString(u"Glue"), holder.id());
    glue->setInstance(holder.id());
    auto* rep = static_cast<GlueRepObject*>(EntityKinds::makeObject(objectclass::GlueRep));
    store.add(*rep, icu::UnicodeString(u"Glue Patch"), glue->id());
    rep->setSides(first(rep->id()), second(rep->id()));
    return pointerTo<Zyn::EOM::IEOMGlueRepInterface>(rep);
}

std::vector<std::uint32_t> distinctFaces(const std::vector<FaceContact>& contacts, bool ofFirst) {
    std::vector<std::uint32_t> faces;
    for (const FaceContact& contact : contacts) {
        const std::uint32_t face = ofFirst ? contact.faceOfFirst : contact.faceOfSecond;
        if (std::find(faces.begin(), faces.end(), face) == faces.end()) {
            faces.push_back(face);
        }
    }
    return faces;
}

}  // namespace

std::int32_t GlueCalculationHelper::GetGluePatch(
    const GlueDetectionResult& pair, const SettedFloatValue& tolerance,
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>& representation) const {
    const double reach =
        tolerance.value < 0.0 ? std::max(pair.distance, 0.0) + LeastToleranceSlack : tolerance.value;
    ModelObject* holder = modelObjectOf(GlueHelper::getCommonInstance(
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(pair.first.instance),
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(pair.second.instance)));
    if (holder == nullptr || !std::isfinite(reach) || !LiveParts::isLive()) {
        return gluepatch::NoContact;
    }
    ModelStore& store = LiveParts::store();
    const auto& first = pair.first.instance;
    const auto& second = pair.second.instance;
    if (GeomBodyObject* a = bodyOf(pair.firstObject), *b = bodyOf(pair.secondObject);
        a != nullptr && b != nullptr) {
        const auto contacts = findContactFaces(*a->geometry(), *b->geometry(), reach);
        if (contacts.empty()) {
            return gluepatch::NoContact;
        }
        representation = makeRepresentation(
            store, *holder,
            [&](ObjectId rep) {
                return bodySide(store, *a, first, facesOf(*a, distinctFaces(contacts, true)), rep);
            },
            [&](ObjectId rep) {
                return bodySide(store, *b, second, facesOf(*b, distinctFaces(contacts, false)), rep);
            });
        return gluepatch::Made;
    }
    MeshBodyObject* a = orphanMeshOf(pair.firstObject);
    MeshBodyObject* b = orphanMeshOf(pair.secondObject);
    if (a == nullptr || b == nullptr || findFacetContact(*a->mesh(), *b->mesh(), reach).empty()) {
        return gluepatch::NoContact;
    }
    representation = makeRepresentation(
        store, *holder, [&](ObjectId) { return meshSide(*a, first); },
        [&](ObjectId) { return meshSide(*b, second); });
    return gluepatch::Made;
}

}  // namespace host
