#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/parts.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/model/eommodel.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/readinesscache.h"
#include "plugins/modelingplugin/bizlogic/readiness/changerules.h"
#include "plugins/modelingplugin/bizlogic/readiness/workorder.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;
using Object = ReadinessObjectPointer;
using Kind = Zyn::EOM::InstanceChangeKind;

Object open(const Zyn::EOM::PersistentId& id) {
    return host::ServiceHelper::getEOMObjectFactory()->openObjectById(id);
}

Object asPart(const Object& object) {
    return softCast<Zyn::EOM::IEOMPartInterface>(object) ? object : Object();
}

// The part of the changed instance, or empty.
Object partOfChanged(const ChangeIntake& intake) {
    const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(intake.changed);
    return instance ? softCast<Zyn::EOM::IEOMObjectInterface>(instance->getPart()) : Object();
}

enum class Direction : std::uint8_t { Adding, Removing };

// Records the meshes made of a geometry body as added to, or removed from, a part.
void recordMeshesOf(const Object& body, const Object& part, Direction direction) {
    if (body.isNull() || part.isNull()) {
        return;
    }
    for (const auto& mesh : body->getReferencingObjects(host::objectclass::MeshBody)) {
        if (direction == Direction::Adding) {
            host::ARCheckCache::addAddingObject(part, mesh);
        } else {
            host::ARCheckCache::addRemovingObject(part, mesh);
        }
    }
}

void recordBodyMove(const ChangeIntake& intake, const Object& body,
                    Zyn::EOM::IEOMInstanceChangeEntryInterface& entry) {
    const Object now = asPart(open(entry.getNewOwnerGUID()));
    const Object before = asPart(open(entry.getPreviousOwnerGUID()));
    if (now.isNull() || before.isNull()) {
        return;
    }
    const icu::UnicodeString type = body->getTypeName();
    if (type == host::objectclass::GeomBody) {
        recordMeshesOf(body, before, Direction::Removing);
        recordMeshesOf(body, now, Direction::Adding);
    } else if (type == host::objectclass::MeshBody && softCast<Zyn::EOM::IEOMMeshBodyInterface>(body)) {
        host::ARCheckCache::addAddingObject(now, body);
        host::ARCheckCache::addRemovingObject(before, body);
    } else {
        return;
    }
    record(intake.order, before, {offense::DelayedChecks});
    record(intake.order, now, {offense::DelayedChecks});
}

void recordBodyOfInstance(const ChangeIntake& intake, const Object& body, Direction direction) {
    const Object part = partOfChanged(intake);
    if (part.isNull()) {
        return;
    }
    const icu::UnicodeString type = body->getTypeName();
    if (type == host::objectclass::GeomBody) {
        recordMeshesOf(body, part, direction);
    } else if (type == host::objectclass::MeshBody && softCast<Zyn::EOM::IEOMMeshBodyInterface>(body)) {
        if (direction == Direction::Adding) {
            host::ARCheckCache::addAddingObject(part, body);
        } else {
            host::ARCheckCache::addRemovingObject(part, body);
        }
    } else {
        return;
    }
    record(intake.order, part, {offense::DelayedChecks});
}

void onInstanceRemoved(const ChangeIntake& intake, const Object& instance) {
    if (host::ServiceHelper::getEntityFactory()->getEntityForObject(instance)) {
        record(intake.order, intake.context,
               {offense::MeshMissing, offense::ObjectEmpty, offense::GluePatchEmpty});
    }
    host::ARPartSet parts;
    host::getReadinessContextParts(instance, parts);
    for (const auto& part : parts) {
        host::ARCheckCache::getPartInContext().erase(part);
    }
}

void onInstanceAdded(const ChangeIntake& intake, const Object& instance) {
    host::ARPartSet parts;
    host::getReadinessContextParts(instance, parts);
    if (parts.empty()) {
        record(intake.order, intake.context, {offense::MeshMissing, offense::ObjectEmpty});
        return;
    }
    for (const auto& part : parts) {
        record(intake.order, part, {offense::DelayedChecks});
        host::ARCheckCache::getPartInContext().insert(part);
    }
}

}  // namespace

void applyInstanceChange(const ChangeIntake& intake, Zyn::EOM::IEOMInstanceChangeEntryInterface& entry) {
    const auto kind = static_cast<Kind>(entry.getChangeKind());
    if (kind == Kind::OwnerChanged) {
        recordBodyMove(intake, intake.changed, entry);
        return;
    }
    if (kind != Kind::Removed && kind != Kind::Moved && kind != Kind::Added) {
        return;
    }
    const Object object = open(entry.getObjectGUID());
    if (object.isNull()) {
        return;
    }
    const bool isInstance = object->getTypeName() == host::objectclass::Instance;
    if (kind == Kind::Moved) {
        if (isInstance) {
            record(intake.order, intake.context, {offense::GluePatchEmpty});
        } else {
            recordBodyMove(intake, object, entry);
        }
    } else if (isInstance) {
        kind == Kind::Removed ? onInstanceRemoved(intake, object) : onInstanceAdded(intake, object);
    } else {
        recordBodyOfInstance(intake, object, kind == Kind::Added ? Direction::Adding : Direction::Removing);
    }
}

}  // namespace drovek::vorla::plugin::modeling
