/*
 * Checks connections, joints, glue and node ties for missing definitions and for sides that hold
 * on to nothing. Each examine asks the CheckScope for the live objects of one class, turns each
 * into the interface it needs, skips those that don't offer it, and reports the object under the
 * check's own code. The checks keep no state between objects or runs and don't depend on each
 * other, so one connection can be reported by several of them.
 */
#include "host/api/readiness/connectionchecks.h"

#include "host/api/connections/connections.h"
#include "host/api/connections/joints.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/joints.h"
#include "host/api/loads/discreteties.h"
#include "host/api/loads/regions.h"
#include "host/api/parts/glueentities.h"
#include "host/api/readiness/offensecodes.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/readiness/checkscope.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IConnectionEntityInterface;

// The connection data is read from the entity that belongs to the connection, not from the
// connection object. Without an entity the pointer is empty, and the callers treat that as nothing
// to check.
Zyn::ZynSmartPointer<IConnectionEntityInterface> connectionEntityOf(ModelObject& connection) {
    ModelObject* entity = entityOf(connection);
    return entity == nullptr ? Zyn::ZynSmartPointer<IConnectionEntityInterface>()
                             : pointerTo<IConnectionEntityInterface>(entity);
}

bool isUnattached(const ConnectorEnd& end) {
    return end.kind == ConnectorEndKind::None;
}

// Only an end that has an approach set is expected to have a region. An end with no approach and
// an empty region is left alone here.
bool spreadsOverNothing(const ConnectorEnd& end) {
    return end.approach && end.region.empty();
}

// A joint side can be held by regions or by a single point, so both are asked for and the side is
// empty only when neither is there. The instances are received because the calls hand them out;
// they play no part in the answer.
bool jointSideIsEmpty(Zyn::EOM::IEOMJointRepInterface& joint, Zyn::EOM::JointSide side) {
    Zyn::EOM::IEOMApplicationRegionSequence regions;
    Zyn::EOM::IEOMInstanceSequence instances;
    joint.getSideRegions(side, regions, instances);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> point;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> instance;
    joint.getSidePoint(side, point, instance);
    return regions.empty() && point.isNull();
}

// The tests run from the general to the particular: an absent side is empty, a present side that
// is not made of regions is taken as filled, and only a region side has its entities looked at.
bool glueSideIsEmpty(Zyn::EOM::IEOMGlueRepInterface& glue, Zyn::EOM::GlueSide side) {
    if (!glue.isSidePresent(side)) {
        return true;
    }
    if (!glue.isRegionSide(side)) {
        return false;
    }
    const auto region = glue.getApplicationRegion(side);
    // The null test must come first, since the region is dereferenced right after it.
    return region.isNull() || region->getEntities().empty();
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface> tieOf(ModelObject* object) {
    return pointerTo<Zyn::EOM::IEOMDiscreteTieInterface>(object);
}

}  // namespace

InvalidConnectionDefinitionCheck::InvalidConnectionDefinitionCheck()
    : ReadinessCheck("InvalidConnectionDefinitionCheck", {offense::ConnectionDefinitionInvalid}) {}

void InvalidConnectionDefinitionCheck::examine(CheckScope& scope) {
    for (ModelObject* connection : scope.objectsOfClass(objectclass::Connection)) {
        const auto entity = connectionEntityOf(*connection);
        // A connection without an entity is passed over; one with an entity but no element is
        // reported.
        if (entity && entity->getElement().isNull()) {
            scope.report(offense::ConnectionDefinitionInvalid, *connection);
        }
    }
}

UnattchedConnectorCheck::UnattchedConnectorCheck()
    : ReadinessCheck("UnattchedConnectorCheck", {offense::ConnectorUnattached}) {}

void UnattchedConnectorCheck::examine(CheckScope& scope) {
    for (ModelObject* connection : scope.objectsOfClass(objectclass::Connection)) {
        const auto entity = connectionEntityOf(*connection);
        if (!entity) {
            continue;
        }
        const ConnectionData data = entity->getConnectionData();
        // One loose end is enough, and a connection with both ends loose still gives a single
        // record.
        if (isUnattached(data.first) || isUnattached(data.second)) {
            scope.report(offense::ConnectorUnattached, *connection);
        }
    }
    // Joints go through the same check and share its code, so a record's object, not its code,
    // tells a joint from a connection.
    for (ModelObject* object : scope.objectsOfClass(objectclass::JointRep)) {
        const auto joint = pointerTo<Zyn::EOM::IEOMJointRepInterface>(object);
        if (joint && (jointSideIsEmpty(*joint, Zyn::EOM::JointSide::First) ||
                      jointSideIsEmpty(*joint, Zyn::EOM::JointSide::Second))) {
            scope.report(offense::ConnectorUnattached, *object);
        }
    }
}

InvalidDistributionConnectionCheck::InvalidDistributionConnectionCheck()
    : ReadinessCheck("InvalidDistributionConnectionCheck", {offense::ConnectionDistributionInvalid}) {}

void InvalidDistributionConnectionCheck::examine(CheckScope& scope) {
    for (ModelObject* connection : scope.objectsOfClass(objectclass::Connection)) {
        const auto entity = connectionEntityOf(*connection);
        if (!entity) {
            continue;
        }
        const ConnectionData data = entity->getConnectionData();
        // Both ends are judged alike: a first end with an approach and no region is reported even
        // if the second end is complete.
        if (spreadsOverNothing(data.first) || spreadsOverNothing(data.second)) {
            scope.report(offense::ConnectionDistributionInvalid, *connection);
        }
    }
}

EmptyGluePatchCheck::EmptyGluePatchCheck()
    : ReadinessCheck("EmptyGluePatchCheck", {offense::GluePatchEmpty}) {}

void EmptyGluePatchCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::GlueRep)) {
        const auto glue = pointerTo<Zyn::EOM::IEOMGlueRepInterface>(object);
        // One empty side makes the whole glue object reportable, because the two sides are joined
        // by "or"; the second side is not asked about once the first is found empty.
        if (glue && (glueSideIsEmpty(*glue, Zyn::EOM::GlueSide::First) ||
                     glueSideIsEmpty(*glue, Zyn::EOM::GlueSide::Second))) {
            scope.report(offense::GluePatchEmpty, *object);
        }
    }
}

BrokenNodeTieCheck::BrokenNodeTieCheck() : ReadinessCheck("BrokenNodeTieCheck", {offense::NodeTieBroken}) {}

void BrokenNodeTieCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::DiscreteTie)) {
        const auto tie = tieOf(object);
        // This looks only at whether the tie lists any node ties; the instance it refers to is
        // judged by the next check.
        if (tie && tie->getNodeTies().empty()) {
            scope.report(offense::NodeTieBroken, *object);
        }
    }
}

BrokenNodeTieReferencedCheck::BrokenNodeTieReferencedCheck()
    : ReadinessCheck("BrokenNodeTieReferencedCheck", {offense::NodeTieReferenceBroken}) {}

void BrokenNodeTieReferencedCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::DiscreteTie)) {
        const auto tie = tieOf(object);
        if (!tie) {
            continue;
        }
        const auto instance = tie->getInstance();
        // A reference can fail in two ways: there is no instance, or the handle still holds one
        // that has been deleted. The null test guards the isDeleted call.
        if (instance.isNull() || instance->isDeleted()) {
            scope.report(offense::NodeTieReferenceBroken, *object);
        }
    }
}

}  // namespace host
