#include "host/api/base/pluginhelper.h"

#include <algorithm>
#include <set>
#include <vector>

#include "host/api/assembly/part.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/base/urbase.h"
#include "host/api/display/colormanager.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/model/eommodel.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/parts/representations.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/basehelper.h"
#include "host/display/displaystate.h"
#include "host/geometry/geombodyobject.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/classcast.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partkinds.h"
#include "host/parts/partobjects.h"
#include "host/properties/associationobject.h"
#include "host/readiness/readinesspanel.h"
#include "host/undo/undostack.h"

namespace host {
namespace {

ModelStore* store() {
    return ModelStore::live();
}

ModelObject* liveObject(const Zyn::ZynIService& handle) {
    ModelObject* object = modelObjectOf(handle.target());
    if (object == nullptr) {
        return nullptr;
    }
    // An entity stands for its model object.
    object = underlyingObject(object);
    return object->live() ? object : nullptr;
}

PartObject* partAbove(ModelObject* object) {
    ModelStore* live = store();
    while (object != nullptr && live != nullptr) {
        if (auto* part = classCast<PartObject>(object)) {
            return part;
        }
        if (auto* instance = classCast<InstanceObject>(object)) {
            const auto& refs = instance->references();
            return refs.empty() ? nullptr : classCast<PartObject>(live->find(refs.front()));
        }
        object = object->parentId() == NoObject ? nullptr : live->find(object->parentId());
    }
    return nullptr;
}

InstanceObject* firstInstanceOf(const PartObject& part) {
    ModelStore* live = store();
    if (live == nullptr) {
        return nullptr;
    }
    static const icu::UnicodeString InstanceClass(host::objectclass::Instance);
    const auto instances = live->referrers(part.id(), InstanceClass);
    return instances.empty() ? nullptr : static_cast<InstanceObject*>(instances.front());
}

// The part that a node tie joins, for the tie or the reference point the view picks for it.
PartObject* partOfTie(const EntityReference& reference) {
    const EntityReferenceSequence ties =
        TieAssistantTool::convertSub2Ties(EntityReferenceSequence{reference});
    const auto instance = ties.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>()
                                       : TieAssistantTool::getNodeTieCommonInstance(ties[0]);
    return partAbove(modelObjectOf(instance));
}

// The part that the object a reference names lies in, through the entity that stands for it; a node
// tie, which lies in no part, joins the part of its instance.
PartObject* partOfReference(const EntityReference& reference) {
    ModelStore* live = store();
    if (live == nullptr) {
        return nullptr;
    }
    PartObject* part = partAbove(underlyingObject(live->find(reference.objectId())));
    return part != nullptr ? part : partOfTie(reference);
}

// The part an FE part representation stands for, given as the part or as an instance of it.
PartObject* representedPart(const Zyn::ZynIService& handle) {
    ModelObject* object = liveObject(handle);
    if (auto* instance = classCast<InstanceObject>(object)) {
        return partAbove(instance);
    }
    return classCast<PartObject>(object);
}

ModelObject* liveEntityOf(ModelObject* object) {
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity != nullptr && entity->live() ? entity : nullptr;
}

// A new FE part representation of the part, with its entity under the part's entity.
ModelObject* addFEPartRep(PartObject& part) {
    auto object = ServiceHelper::getEOMObjectFactory()->createObject(objectclass::FEPartRep, part.name(),
                                                                     ServiceHelper::getCurrentModel());
    auto* representation = dynamic_cast<FEPartRepObject*>(modelObjectOf(object));
    if (representation == nullptr) {
        return nullptr;
    }
    representation->setPart(part.id());
    const auto factory = ServiceHelper::getEntityFactory();
    const auto entity = factory->createEntityForObject(object, entitytype::FEPartRep);
    if (ModelObject* partEntity = liveEntityOf(&part); partEntity != nullptr && entity) {
        (void)entity->setParent(pointerTo<drovek::vorla::appfw::IEntityInterface>(partEntity));
    }
    return modelObjectOf(entity);
}

}  // namespace

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> RepUtility::getFEPartRep(
    const Zyn::ZynIService& object, bool create) {
    PartObject* part = representedPart(object);
    ModelStore* live = store();
    if (part == nullptr || live == nullptr) {
        return {};
    }
    // An instance's own representation (made for an assembly representation) comes before its part's.
    std::vector<ObjectId> represented{part->id()};
    if (auto* instance = classCast<InstanceObject>(liveObject(object))) {
        represented.insert(represented.begin(), instance->id());
    }
    for (const ObjectId id : represented) {
        for (ModelObject* representation : live->referrers(id, icu::UnicodeString(objectclass::FEPartRep))) {
            if (ModelObject* entity = liveEntityOf(representation)) {
                return pointerTo<drovek::vorla::appfw::IEntityInterface>(entity);
            }
        }
    }
    return create ? pointerTo<drovek::vorla::appfw::IEntityInterface>(addFEPartRep(*part))
                  : Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>();
}

Zyn::ZynIService BaseHelper::getCurrentModelEntity() {
    return ServiceHelper::getCurrentModel();
}

std::uint32_t BaseHelper::getNextColor(const icu::UnicodeString& typeKey) {
    Zyn::ZynSmartPointer<ZynIColorManagerInterface> colors;
    colors.narrowFrom(ServiceHelper::getColorManager().target(), false);
    return colors ? colors->nextColor(typeKey, 1) : 0;
}

std::uint32_t BaseHelper::getColor(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) {
    return entity ? DisplayState::instance().entityColor(entity->getEntityReference()) : 0;
}

drovek::vorla::appfw::IEntities BaseHelper::wrapAttributes(
    const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>& part) {
    drovek::vorla::appfw::IEntities attributes;
    ModelObject* object = liveObject(Zyn::ZynIService(part.target()));
    ModelStore* live = store();
    const auto factory = ServiceHelper::getEntityFactory();
    if (object == nullptr || live == nullptr || !factory) {
        return attributes;
    }
    std::set<ObjectId> wrapped;
    for (ModelObject* child : live->children(object->id())) {
        const auto* association = classCast<AssociationObject>(child);
        if (association == nullptr || !association->live() ||
            !wrapped.insert(association->propertyId()).second) {
            continue;
        }
        ModelObject* property = live->find(association->propertyId());
        if (property == nullptr || !property->live()) {
            continue;
        }
        const auto entity = factory->getEntityForObject(pointerTo<Zyn::EOM::IEOMObjectInterface>(property));
        if (!entity) {
            continue;
        }
        Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IAssignableInterface> assignable;
        assignable.narrowFrom(entity.target(), false);
        if (assignable) {
            assignable->setAssigned(assignable->isAssigned());
        }
        attributes.push_back(entity);
    }
    return attributes;
}

Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface> BaseHelper::getMeshBody(
    const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>& part) {
    auto* object = classCast<PartObject>(liveObject(Zyn::ZynIService(part.target())));
    if (object == nullptr) {
        return {};
    }
    const auto bodies = object->getMeshBodies();
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface> body;
    if (!bodies.empty()) {
        body.narrowFrom(bodies[0].target(), false);
    }
    return body;
}

PluginHelper::InstancePointer PluginHelper::getInstanceByRep(const ObjectPointer& representation) {
    ModelObject* object = liveObject(representation);
    ModelStore* live = store();
    if (object == nullptr || live == nullptr) {
        return {};
    }
    const auto& references = object->references();
    ModelObject* target = references.empty() ? nullptr : live->find(references.front());
    if (auto* instance = classCast<InstanceObject>(target); instance != nullptr && instance->live()) {
        return pointerTo<Zyn::EOM::IEOMInstanceInterface>(instance);
    }
    PartObject* part = partAbove(target != nullptr ? target : object);
    return pointerTo<Zyn::EOM::IEOMInstanceInterface>(part == nullptr ? nullptr : firstInstanceOf(*part));
}

void PluginHelper::setWaitCursor(bool waiting) {
    // Only the cursor: the view and the panels keep taking input, as they do while a tool works.
    if (waiting) {
        AtMouseInstruction::instance().beginWait();
    } else {
        AtMouseInstruction::instance().endWait();
    }
}

bool PluginHelper::isExistModel() {
    return LiveHost::isLive() && LiveHost::hasModel();
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface> PluginHelper::getMeshBody(
    const EntityReference& reference) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface> body;
    ModelStore* live = store();
    if (live == nullptr || reference.isNull()) {
        return body;
    }
    if (ModelObject* object = live->find(reference.objectId()); object != nullptr && object->live()) {
        body = pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(object);
    }
    // A mesh picked by its part stands for the part's first object.
    if (!body) {
        body.narrowFrom(getObjectOfPartReference(reference).target(), false);
    }
    return body;
}

EntityReferenceSequence PluginHelper::getElementReferences(const EntityReference& reference) {
    EntityReferenceSequence elements;
    const auto body = getMeshBody(reference);
    const MeshPtr mesh = body ? body->getMesh() : nullptr;
    if (mesh == nullptr) {
        return elements;
    }
    // One reference per element, written in place: a large mesh costs one allocation.
    elements = EntityReferenceSequence(mesh->elementCount(), EntityReference());
    EntityReference* out = elements.begin();
    for (const ElementId id : mesh->elementIds()) {
        *out++ = elementReference(reference.objectId(), id, mesh->dimension());
    }
    return elements;
}

PluginHelper::ObjectPointer PluginHelper::pfwObject2EOMObject(const Zyn::ZynIService& object) {
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(liveObject(object));
}

Zyn::ZynIService PluginHelper::getPFWObject(const ObjectPointer& object) {
    ModelObject* found = modelObjectOf(object);
    return found == nullptr ? Zyn::ZynIService() : Zyn::ZynIService(found->service());
}

Zyn::EOM::IEOMObjectSequence PluginHelper::unwrapEntities(const drovek::vorla::appfw::IEntities& entities) {
    Zyn::EOM::IEOMObjectSequence out;
    for (const auto& entity : entities) {
        auto object = pfwObject2EOMObject(entity);
        if (!object.isNull()) {
            out.push_back(object);
        }
    }
    return out;
}

PluginHelper::PartPointer PluginHelper::getPart(const ObjectPointer& object) {
    return pointerTo<Zyn::EOM::IEOMPartInterface>(partAbove(liveObject(object)));
}

PluginHelper::PartPointer PluginHelper::getPart(const EntityReference& reference) {
    return pointerTo<Zyn::EOM::IEOMPartInterface>(partOfReference(reference));
}

PluginHelper::EntityPointer PluginHelper::getPartEntity(const PartPointer& part) {
    ModelObject* object = modelObjectOf(part);
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity != nullptr && entity->live() ? pointerTo<drovek::vorla::appfw::IEntityInterface>(entity)
                                               : EntityPointer();
}

PluginHelper::InstancePointer PluginHelper::getPartInstancebyPart(const PartPointer& part) {
    auto* object = classCast<PartObject>(modelObjectOf(part));
    return object == nullptr ? InstancePointer()
                             : pointerTo<Zyn::EOM::IEOMInstanceInterface>(firstInstanceOf(*object));
}

PluginHelper::PartPointer PluginHelper::getPartbyPartInstance(const InstancePointer& instance) {
    return instance.isNull() ? PartPointer() : instance->getPart();
}

PluginHelper::PartPointer PluginHelper::getPartbyPartInstanceRef(const EntityReference& reference) {
    return getPart(reference);
}

namespace {

// The part a reference names as a whole, through its object or its entity; null for anything else.
PartObject* wholePartOf(const EntityReference& reference) {
    ModelStore* live = store();
    if (live == nullptr || reference.isNull() || reference.subId() != 0) {
        return nullptr;
    }
    ModelObject* object = live->find(reference.objectId());
    if (auto* link = classCast<EntityLink>(object); link != nullptr) {
        object = link->modelObject();
    }
    auto* part = classCast<PartObject>(object);
    return part != nullptr && part->live() ? part : nullptr;
}

// The part whose body holds a piece, whichever context names it.
PartObject* partOfPiece(const EntityReference& piece) {
    return classCast<PartObject>(modelObjectOf(PluginHelper::getPart(inInstanceContext(piece))));
}

void appendInstanceEntities(const PartObject& part, EntityReferenceSequence& out) {
    for (ModelObject* instance :
         store()->referrers(part.id(), icu::UnicodeString(host::objectclass::Instance))) {
        if (ModelObject* entity = instance->live() ? entityOf(*instance) : nullptr) {
            out.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(entity)->getEntityReference());
        }
    }
}

}  // namespace

EntityReferenceSequence PluginHelper::toInstanceEntRefs(const EntityReferenceSequence& references) {
    EntityReferenceSequence out;
    for (const auto& reference : references) {
        if (isPartContextReference(reference)) {
            const PartObject* part = partOfPiece(reference);
            if (part != nullptr && firstInstanceOf(*part) != nullptr) {
                out.push_back(inInstanceContext(reference));
            }
        } else if (const PartObject* part = wholePartOf(reference)) {
            appendInstanceEntities(*part, out);
        } else {
            out.push_back(reference);
        }
    }
    return out;
}

EntityReferenceSequence PluginHelper::getReferencedObjectFromAttachmentRegion(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> application;
    application.narrowFrom(region.target(), false);
    return application ? application->getEntities() : EntityReferenceSequence();
}

EntityReference PluginHelper::getReferencedObjectFromEndPoint(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& endPoint) {
    const EntityReferenceSequence picks = getReferencedObjectFromAttachmentRegion(endPoint);
    return picks.empty() ? EntityReference() : picks[0];
}

EntityReferenceSequence PluginHelper::getReferencedObjectFromAttachmentRegion(
    const Zyn::EOM::IEOMRegionSequence& regions) {
    if (regions.size() == 1) {
        return getReferencedObjectFromAttachmentRegion(regions[0]);
    }
    EntityReferenceSequence out;
    for (const auto& region : regions) {
        for (const auto& entity : getReferencedObjectFromAttachmentRegion(region)) {
            out.push_back(entity);
        }
    }
    return out;
}

PluginHelper::InstancePointer PluginHelper::getCommonInstance(const EntityReferenceSequence& references) {
    InstanceObject* common = nullptr;
    // The references of a region mostly lie in one part, whose instance is looked up once.
    const PartObject* commonPart = nullptr;
    for (const auto& reference : references) {
        const PartObject* part = partOfReference(reference);
        if (part != nullptr && part == commonPart) {
            continue;
        }
        InstanceObject* instance = part == nullptr ? nullptr : firstInstanceOf(*part);
        if (instance == nullptr || (common != nullptr && instance != common)) {
            return {};
        }
        common = instance;
        commonPart = part;
    }
    return pointerTo<Zyn::EOM::IEOMInstanceInterface>(common);
}

Zyn::EOM::IEOMObjectSequence PluginHelper::getBodiesofPart(const PartPointer& part) {
    Zyn::EOM::IEOMObjectSequence bodies;
    for (const auto& object : part ? part->getGeomBodies() : Zyn::EOM::IEOMObjectSequence()) {
        const auto* body = dynamic_cast<GeomBodyObject*>(liveObject(object));
        if (body != nullptr && body->geometry()) {
            bodies.push_back(object);
        }
    }
    return bodies;
}

Zyn::EOM::IEOMObjectSequence PluginHelper::getValidMeshesofPart(const PartPointer& part) {
    Zyn::EOM::IEOMObjectSequence meshes;
    for (const auto& object : part ? part->getMeshBodies() : Zyn::EOM::IEOMObjectSequence()) {
        auto* mesh = dynamic_cast<MeshBodyObject*>(liveObject(object));
        if (mesh != nullptr && mesh->mesh()->elementCount() > 0) {
            meshes.push_back(object);
        }
    }
    return meshes;
}

std::uint32_t PluginHelper::getValidGeomBodyNumber(const PartPointer& part) {
    return static_cast<std::uint32_t>(getBodiesofPart(part).size());
}

std::uint32_t PluginHelper::getValidMeshBodyNumber(const PartPointer& part) {
    return static_cast<std::uint32_t>(getValidMeshesofPart(part).size());
}

EntityReference PluginHelper::pfwRefToDispRef(const EntityReference& reference) {
    return isPartContextReference(reference) ? inInstanceContext(reference) : reference;
}

Zyn::ZynResult_22_3 PluginHelper::addToGenerateList(const Zyn::EOM::IEOMObjectSequence& objects) {
    for (const auto& object : objects) {
        ModelObject* found = liveObject(object);
        ModelObject* entity = found == nullptr ? nullptr : entityOf(*found);
        if (entity != nullptr && entity->live()) {
            EntityObserverManager::instance().entityChanged(
                pointerTo<drovek::vorla::appfw::IEntityInterface>(entity), ChangeKind::Updated);
        }
    }
    return {};
}

void PluginHelper::setShellVisibleCell(const EntityReferenceSequence& references, bool visible) {
    DisplayState::instance().setEntitiesVisible(references, visible);
}

EntityReference PluginHelper::getDisplayReference(const ObjectPointer& object) {
    ModelObject* found = liveObject(object);
    if (auto* mesh = dynamic_cast<MeshBodyObject*>(found)) {
        return meshReference(mesh->id(), mesh->getMeshDimension());
    }
    if (auto* body = dynamic_cast<GeomBodyObject*>(found); body != nullptr && body->geometry()) {
        return topoReference(TopoKey{body->id(), TopoId::body()},
                             body->geometry()->kind() == BodyKind::Sheet);
    }
    return {};
}

EntityReference PluginHelper::getReferenceOnInstance(const EntityReference& piece,
                                                     const InstancePointer& instance) {
    ModelStore* live = store();
    const auto* placing = dynamic_cast<const InstanceObject*>(liveObject(instance));
    if (live == nullptr || placing == nullptr || piece.isNull()) {
        return {};
    }
    // What the piece lies on, and the piece apart from where an instance places it.
    ModelObject* owner = nullptr;
    std::int64_t unplaced = 0;
    if (const auto key = topoKeyOf(piece)) {
        owner = live->find(key->body);
        unplaced = static_cast<std::int64_t>(key->packedPiece());
    } else if (!meshItemOf(piece)) {
        owner = dynamic_cast<MeshBodyObject*>(liveObject(getMeshBody(piece)));
    }
    const auto showing = owner == nullptr ? std::vector<const InstanceObject*>() : instancesShowing(*owner);
    if (std::find(showing.begin(), showing.end(), placing) == showing.end()) {
        return {};
    }
    if (placing == showing.front() && instanceOfPiece(piece) == 0) {
        return inInstanceContext(piece);
    }
    const std::int64_t onInstance = placing == showing.front() ? 0 : placing->id() << InstanceShift;
    return {piece.typeId(), owner->id(), unplaced | onInstance, piece.service()};
}

namespace {

// The object that stands for a part: the first it is made of.
ModelObject* firstObjectOf(PartObject& part) {
    const auto objects = part.getObjects();
    return objects.empty() ? nullptr : liveObject(objects[0]);
}

}  // namespace

EntityReference PluginHelper::getPartObjectReference(const PartPointer& part) {
    auto* object = classCast<PartObject>(liveObject(part));
    ModelObject* first = object == nullptr ? nullptr : firstObjectOf(*object);
    const EntityReference shown = first == nullptr
                                      ? EntityReference()
                                      : getDisplayReference(pointerTo<Zyn::EOM::IEOMObjectInterface>(first));
    return shown.isNull() ? shown : EntityReference(shown.typeId(), object->id(), 0, shown.service());
}

PluginHelper::ObjectPointer PluginHelper::getObjectOfPartReference(const EntityReference& reference) {
    ModelStore* live = store();
    if (live == nullptr || reference.isNull() || reference.subId() != 0) {
        return {};
    }
    auto* part = classCast<PartObject>(live->find(reference.objectId()));
    ModelObject* first = part == nullptr || !part->live() ? nullptr : firstObjectOf(*part);
    const auto object = pointerTo<Zyn::EOM::IEOMObjectInterface>(first);
    return first != nullptr && getDisplayReference(object).typeId() == reference.typeId() ? object
                                                                                          : ObjectPointer();
}

bool PluginHelper::getShellVisibleCell(const EntityReference& reference) {
    return DisplayState::instance().isEntityVisible(reference);
}

bool PluginHelper::isUndoRedoCommand(const Zyn::ZynIService& command) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IModelingURInterface> marker;
    marker.narrowFrom(command.target(), false);
    return !marker.isNull();
}

bool PluginHelper::isUndoRedoCommand() {
    const UndoStack* stack = UndoStack::live();
    return stack != nullptr && stack->isReplaying();
}

EntityReference PluginHelper::getPartbyPartInstance(const EntityReference& instance) {
    if (!SelectFilter::isPartInstance(instance)) {
        return instance;
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IInstanceInterface> entity;
    entity.narrowFrom(ServiceHelper::getRootManager()->getEntity(instance).target(), false);
    const auto part = entity.isNull() ? Zyn::ZynSmartPointer<drovek::vorla::appfw::IPartInterface>()
                                      : entity->getPartEntity();
    return part.isNull() ? instance : part->getEntityReference();
}

HighlightEntitySeq PluginHelper::getHighlightEntitySeq(const EntityReferenceSequence& references) {
    HighlightEntitySeq out;
    for (const EntityReference& reference : references) {
        const auto key = topoKeyOf(reference);
        const auto item = meshItemOf(reference);
        if ((key && !key->id.isBody()) || item) {
            out.push_back({reference.objectId(), reference.typeId(), reference.subId()});
        }
    }
    return out;
}

Zyn::ZynResult_22_3 PluginHelper::bulkGenerateObjects(const Zyn::EOM::IEOMObjectSequence& objects) {
    Zyn::ZynResult_22_3 result;
    for (const auto& object : objects) {
        ModelObject* model = modelObjectOf(object);
        if (model == nullptr || !model->live()) {
            result = Zyn::ZynResult_22_3::failure();
            continue;
        }
        if (auto* generated = dynamic_cast<GeneratedObject*>(model)) {
            generated->generate();
        }
    }
    return result;
}

Zyn::ZynResult_22_3 PluginHelper::bulkGenerateObjects(
    const Zyn::EOM::IEOMObjectSequence& objects, std::int32_t mode,
    const drovek::vorla::plugin::modeling::DataBunch& change) {
    if (mode != GenerateOnce) {
        return bulkGenerateObjects(objects);
    }
    Zyn::EOM::IEOMObjectSequence distinct;
    std::set<ModelObject*> met;
    for (const auto& object : objects) {
        if (met.insert(modelObjectOf(object)).second) {
            distinct.push_back(object);
        }
    }
    Zyn::ZynResult_22_3 result = bulkGenerateObjects(distinct);
    // Why the objects were generated again is a change of each for the readiness checks too.
    const Zyn::CmdParameters parameters = change.toCmdParams();
    for (const auto& each : distinct) {
        ModelObject* object = modelObjectOf(each);
        if (object != nullptr && object->live()) {
            ReadinessPanel::record(each, ChangeEntries::entityChange(parameters));
        }
        if (ModelObject* entity = object != nullptr && object->live() ? entityOf(*object) : nullptr) {
            (void)EntityObserverManager::instance().entityChanged(
                pointerTo<drovek::vorla::appfw::IEntityInterface>(entity), ChangeKind::Updated, change);
        }
    }
    return result;
}

}  // namespace host
