// The glue helper over the host's geometry: touching pairs of bodies and of meshes that stand for
// no body, and the faces or facets each pair shares.

#include "host/api/connections/gluecalculation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/glue.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/base/liveparts.h"
#include "host/connections/glueobjects.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/proximity.h"
#include "host/loads/regionobjects.h"
#include "host/mesh/facetproximity.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/modelstore.h"
#include "host/parts/partkinds.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;

// The least patch tolerance reaches a little beyond the pair's own distance, so that faces lying
// at that distance count as in contact.
constexpr double LeastToleranceSlack = 1e-9;
constexpr double Half = 0.5;
constexpr int ShellDimension = 2;
// A body lies against a mesh on the triangles of its faces, tessellated to follow its surface
// within this fraction of the body's size.
constexpr double FacetsAcrossBody = 50.0;

GeomBodyObject* bodyOf(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
    auto* body = dynamic_cast<GeomBodyObject*>(modelObjectOf(object));
    return body != nullptr && body->live() && body->geometry() ? body : nullptr;
}

// A mesh of shells or solids that stands for no body: glued by its outer facets.
MeshBodyObject* orphanMeshOf(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
    auto* mesh = dynamic_cast<MeshBodyObject*>(modelObjectOf(object));
    return mesh != nullptr && mesh->live() && mesh->geomBodyId() == NoObject && mesh->mesh() &&
                   mesh->mesh()->dimension() >= ShellDimension
               ? mesh
               : nullptr;
}

// One object to glue: a body, by its geometry, or a mesh of its own, by its facets, where the
// instance it lies on places it.
struct GluePiece {
    ModelObject* object = nullptr;
    GeomBodyObject* body = nullptr;
    MeshBodyObject* mesh = nullptr;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> instance;
    // How far the instance shifts the object, and the id its pieces are named on there (0 on its
    // part's first instance).
    Zyn::ZynDouble3DPoint offset;
    std::int64_t namedOn = 0;
    // The body's geometry where the instance places it.
    BodyGeometryPtr placed;
};

// A part handed as one of the objects is the object that stands for it: its first.
Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> standingFor(
    const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> part;
    part.narrowFrom(object.target(), false);
    const Zyn::EOM::IEOMObjectSequence objects = part ? part->getObjects() : Zyn::EOM::IEOMObjectSequence();
    return objects.empty() ? object : objects[0]->getPersistentObject();
}

// The instance an object lies in when none is given: the first instance of its part.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> instanceOf(ModelObject& object) {
    return PluginHelper::getPartInstancebyPart(
        PluginHelper::getPart(pointerTo<Zyn::EOM::IEOMObjectInterface>(&object)));
}

// Places the piece where its instance shows it; an instance that does not show it leaves it on its
// part's first instance.
void place(GluePiece& piece, const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& given) {
    const auto showing = instancesShowing(*piece.object);
    const auto* named = dynamic_cast<const InstanceObject*>(modelObjectOf(given));
    const bool shows = named != nullptr && std::find(showing.begin(), showing.end(), named) != showing.end();
    piece.instance = shows ? given : instanceOf(*piece.object);
    if (shows || !showing.empty()) {
        const InstanceObject* instance = shows ? named : showing.front();
        piece.offset = instance->offset();
        piece.namedOn = instance == showing.front() ? 0 : instance->id();
    }
    if (piece.body != nullptr) {
        const bool moved = piece.offset != Zyn::ZynDouble3DPoint{};
        piece.placed =
            moved ? builders::translated(*piece.body->geometry(), piece.offset) : piece.body->geometry();
    }
}

GluePiece pieceOf(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& given,
                  const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    GluePiece piece;
    const auto object = standingFor(given);
    if (GeomBodyObject* body = bodyOf(object)) {
        piece.object = body;
        piece.body = body;
    } else if (MeshBodyObject* mesh = orphanMeshOf(object)) {
        piece.object = mesh;
        piece.mesh = mesh;
    }
    if (piece.object != nullptr) {
        place(piece, instance);
    }
    return piece;
}

Box3 boxOf(const GluePiece& piece) {
    if (piece.body != nullptr) {
        return measures::boundingBox(*piece.placed);
    }
    Box3 box = piece.mesh->mesh()->bounds();
    if (!box.isEmpty()) {
        box.min += piece.offset;
        box.max += piece.offset;
    }
    return box;
}

FacetSet facetsOf(const GluePiece& piece) {
    if (piece.mesh != nullptr) {
        FacetSet facets = FacetSet::ofMesh(*piece.mesh->mesh());
        facets.shift(piece.offset);
        return facets;
    }
    const BodyGeometry& geometry = *piece.placed;
    const double across = measures::boundingBox(geometry).diagonal();
    return across > 0.0 ? FacetSet::ofBody(geometry, across / FacetsAcrossBody) : FacetSet();
}

GlueDetectionResult pairOf(const GluePiece& first, const GluePiece& second, double distance,
                           const SettedFloatValue& tolerance) {
    GlueDetectionResult pair;
    pair.first = {first.instance, pointerTo<Zyn::EOM::IEOMObjectInterface>(first.object)};
    pair.second = {second.instance, pointerTo<Zyn::EOM::IEOMObjectInterface>(second.object)};
    pair.distance = distance;
    pair.firstObject = pointerTo<Zyn::EOM::IPersistentObjectInterface>(first.object);
    pair.secondObject = pointerTo<Zyn::EOM::IPersistentObjectInterface>(second.object);
    pair.touching = distance <= TouchTolerance;
    pair.tolerance = tolerance;
    return pair;
}

// A pair found, by the positions of its two objects among the pieces.
struct FoundPair {
    std::size_t first = 0;
    std::size_t second = 0;
    GlueDetectionResult pair;
};

void detectBodyPairs(const std::vector<GluePiece>& pieces, const SettedFloatValue& tolerance,
                     std::vector<FoundPair>& found) {
    std::vector<std::size_t> positions;
    std::vector<BodyGeometryPtr> shapes;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].body != nullptr) {
            positions.push_back(k);
            shapes.push_back(pieces[k].placed);
        }
    }
    for (const TouchingPair& touching : findTouchingPairs(shapes, tolerance.value)) {
        const std::size_t first = positions[touching.first];
        const std::size_t second = positions[touching.second];
        found.push_back({first, second, pairOf(pieces[first], pieces[second], touching.distance, tolerance)});
    }
}

// The pairs with a mesh side whose facets come within the tolerance of the other side's: its
// facets, or the triangles of its faces. Each piece's facets are made once, when a box reaches it.
void detectFacetPairs(const std::vector<GluePiece>& pieces, const SettedFloatValue& tolerance,
                      std::vector<FoundPair>& found) {
    std::vector<Box3> boxes;
    boxes.reserve(pieces.size());
    for (const GluePiece& piece : pieces) {
        boxes.push_back(grownBy(boxOf(piece), tolerance.value * Half));
    }
    std::vector<std::optional<FacetSet>> facets(pieces.size());
    const auto facetsAt = [&](std::size_t k) -> const FacetSet& {
        if (!facets[k]) {
            facets[k] = facetsOf(pieces[k]);
        }
        return *facets[k];
    };
    for (const auto& [i, j] : overlappingBoxes(boxes)) {
        if (pieces[i].body != nullptr && pieces[j].body != nullptr) {
            continue;
        }
        const FacetContact contact = findFacetContact(facetsAt(i), facetsAt(j), tolerance.value);
        if (!contact.empty()) {
            found.push_back({i, j, pairOf(pieces[i], pieces[j], contact.distance, tolerance)});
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

// The faces of a piece's body, named on the instance that places it.
EntityReferenceSequence facesOf(const GluePiece& piece, const std::vector<std::uint32_t>& faces) {
    const bool sheet = piece.body->geometry()->kind() == BodyKind::Sheet;
    EntityReferenceSequence references;
    for (const std::uint32_t face : faces) {
        references.push_back(
            topoReference(TopoKey{piece.body->id(), TopoId::face(face)}, sheet, piece.namedOn));
    }
    return references;
}

// The side of a piece whose faces (a body's) or facets (a mesh's) `touched` lie against the other.
GlueSideState sideOf(ModelStore& store, const GluePiece& piece, const std::vector<std::uint32_t>& touched,
                     ObjectId owner) {
    return piece.body != nullptr
               ? bodySide(store, *piece.body, piece.instance, facesOf(piece, touched), owner)
               : meshSide(*piece.mesh, piece.instance);
}

constexpr std::int32_t LeastGluedDimension = 2;

bool takesGlue(const EntityReference& entity) {
    const GeomTopo piece(entity);
    if (piece.isValid()) {
        return piece.isBody() && (piece.is3DBody() || piece.is2DBody());
    }
    const auto mesh = PluginHelper::getMeshBody(entity);
    return mesh && !mesh->isDeleted() && !meshItemOf(entity) &&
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

namespace {

bool detectAmong(const std::vector<GluePiece>& pieces, const SettedFloatValue& tolerance,
                 std::vector<GlueDetectionResult>& pairs) {
    if (pieces.size() < 2) {
        return false;
    }
    const bool anyMesh = std::any_of(pieces.begin(), pieces.end(),
                                     [](const GluePiece& piece) { return piece.mesh != nullptr; });
    std::vector<FoundPair> found;
    detectBodyPairs(pieces, tolerance, found);
    if (anyMesh) {
        detectFacetPairs(pieces, tolerance, found);
    }
    std::sort(found.begin(), found.end(), [](const FoundPair& a, const FoundPair& b) {
        return std::pair(a.first, a.second) < std::pair(b.first, b.second);
    });
    for (const FoundPair& pair : found) {
        pairs.push_back(pair.pair);
    }
    return true;
}

bool isDistance(const SettedFloatValue& tolerance) {
    return std::isfinite(tolerance.value) && tolerance.value >= 0.0;
}

}  // namespace

bool GlueCalculationHelper::DetectGlue(const PersistentObjectSequence& objects,
                                       const SettedFloatValue& tolerance,
                                       std::vector<GlueDetectionResult>& pairs) const {
    std::vector<GlueDetectionSide> placed;
    placed.reserve(objects.size());
    for (const auto& object : objects) {
        placed.push_back({{}, Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(object)});
    }
    return DetectGlue(placed, tolerance, pairs);
}

bool GlueCalculationHelper::DetectGlue(const std::vector<GlueDetectionSide>& objects,
                                       const SettedFloatValue& tolerance,
                                       std::vector<GlueDetectionResult>& pairs) const {
    if (!isDistance(tolerance)) {
        return false;
    }
    std::vector<GluePiece> pieces;
    for (const auto& side : objects) {
        const GluePiece piece =
            side.object ? pieceOf(side.object->getPersistentObject(), side.instance) : GluePiece();
        if (piece.object != nullptr) {
            pieces.push_back(piece);
        }
    }
    return detectAmong(pieces, tolerance, pairs);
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

// The faces or facets of each side that lie against the other within `reach`; empty when the
// two share no area of contact. Two bodies are measured on their geometry, exactly.
std::optional<std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> touchedParts(
    const GluePiece& first, const GluePiece& second, double reach) {
    if (first.body != nullptr && second.body != nullptr) {
        const auto contacts = findContactFaces(*first.placed, *second.placed, reach);
        if (contacts.empty()) {
            return std::nullopt;
        }
        return std::pair(distinctFaces(contacts, true), distinctFaces(contacts, false));
    }
    FacetContact contact = findFacetContact(facetsOf(first), facetsOf(second), reach);
    if (contact.empty()) {
        return std::nullopt;
    }
    return std::pair(std::move(contact.ofFirst), std::move(contact.ofSecond));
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
    const GluePiece first = pieceOf(pair.firstObject, pair.first.instance);
    const GluePiece second = pieceOf(pair.secondObject, pair.second.instance);
    if (holder == nullptr || !std::isfinite(reach) || !LiveParts::isLive() || first.object == nullptr ||
        second.object == nullptr) {
        return gluepatch::NoContact;
    }
    const auto touched = touchedParts(first, second, reach);
    if (!touched) {
        return gluepatch::NoContact;
    }
    ModelStore& store = LiveParts::store();
    representation = makeRepresentation(
        store, *holder, [&](ObjectId rep) { return sideOf(store, first, touched->first, rep); },
        [&](ObjectId rep) { return sideOf(store, second, touched->second, rep); });
    return gluepatch::Made;
}

}  // namespace host
