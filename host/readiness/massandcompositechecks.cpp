/*
 * Checks point masses, layered panels and their plies for values and attachments that can't be
 * used. Each examine takes the live objects of one class from the CheckScope and skips those
 * without the interface it needs. Point mass attachments are read from the model object, but mass
 * and inertia come from its entity, so a point mass without an entity gets no definition finding.
 * Plies are reached through their panels, so the scope is decided by the panel, yet a finding
 * names the ply.
 */
#include "host/api/readiness/massandcompositechecks.h"

#include <cmath>

#include "host/api/composites/layeredpanel.h"
#include "host/api/composites/plies.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/pointmass.h"
#include "host/api/loads/regions.h"
#include "host/api/readiness/offensecodes.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/readiness/checkscope.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IPointMassEntityInterface;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;

// Ply angles are entered in degrees; a quarter turn either way covers every direction.
constexpr double QuarterTurnDegrees = 90.0;

Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface> pointMassOf(ModelObject* object) {
    return pointerTo<Zyn::EOM::IEOMPointMassInertiaInterface>(object);
}

// A region that is not an application region can't be judged by its entities, so it is not called
// empty.
bool isEmptyRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& region) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> typed;
    typed.narrowFrom(region.target(), false);
    return typed && typed->getEntities().empty();
}

// An unset, infinite, not-a-number, zero or negative value fails. The set flag is tested first, as
// the number means nothing without it.
bool isSetPositive(const SettedFloatValueWraper& value) {
    return value.isSet && std::isfinite(value.value.value) && value.value.value > 0.0;
}

// An unset value is not negative, so inertia terms may be left out, and zero is allowed as well.
bool isNegative(const SettedFloatValueWraper& value) {
    return value.isSet && value.value.value < 0.0;
}

}  // namespace

UnattachedPointMassCheck::UnattachedPointMassCheck()
    : ReadinessCheck("UnattachedPointMassCheck", {offense::PointMassUnattached}) {}

void UnattachedPointMassCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::PointMassInertia)) {
        const auto pointMass = pointMassOf(object);
        // Either a location or one attachment region is enough to hold a point mass; it is
        // reported only when both are lacking.
        if (pointMass && pointMass->getLocationRegion().isNull() &&
            pointMass->getAttachmentRegions().empty()) {
            scope.report(offense::PointMassUnattached, *object);
        }
    }
}

InvalidPointMassDefinitionCheck::InvalidPointMassDefinitionCheck()
    : ReadinessCheck("InvalidPointMassDefinitionCheck", {offense::PointMassDefinitionInvalid}) {}

void InvalidPointMassDefinitionCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::PointMassInertia)) {
        ModelObject* entity = entityOf(*object);
        const auto pointMass = entity == nullptr ? Zyn::ZynSmartPointer<IPointMassEntityInterface>()
                                                 : pointerTo<IPointMassEntityInterface>(entity);
        if (!pointMass) {
            continue;
        }
        const auto inertia = pointMass->getCommonData().inertia;
        // Mass must be given and be above zero, while the inertia terms are optional and only must
        // not be below zero. A mass of 2 with no inertia passes, a mass of 0 is reported, and so
        // is a mass of 2 with lxx at -1.
        if (!isSetPositive(inertia.mass) || isNegative(inertia.lxx) || isNegative(inertia.lyy) ||
            isNegative(inertia.lzz)) {
            scope.report(offense::PointMassDefinitionInvalid, *object);
        }
    }
}

InvalidPointMassDistributionCheck::InvalidPointMassDistributionCheck()
    : ReadinessCheck("InvalidPointMassDistributionCheck", {offense::PointMassDistributionInvalid}) {}

void InvalidPointMassDistributionCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::PointMassInertia)) {
        const auto pointMass = pointMassOf(object);
        if (!pointMass) {
            continue;
        }
        for (const auto& region : pointMass->getAttachmentRegions()) {
            // One empty region among several is enough. A point mass with no attachment regions
            // never enters this loop and is the concern of UnattachedPointMassCheck.
            if (isEmptyRegion(region)) {
                scope.report(offense::PointMassDistributionInvalid, *object);
                // Stops at the first empty region, so a point mass is reported once however many
                // of its regions are empty.
                break;
            }
        }
    }
}

InvalidPanelCheck::InvalidPanelCheck() : ReadinessCheck("InvalidPanelCheck", {offense::PanelInvalid}) {}

void InvalidPanelCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::LayeredPanel)) {
        const auto panel = pointerTo<Zyn::EOM::IEOMLayeredPanelInterface>(object);
        // A panel needs both plies and a body to lie on, so lacking either one makes it invalid.
        // Whether the plies themselves are sound is left to InvalidPlyCheck.
        if (panel && (panel->getPlies().empty() || panel->getGeomBody().isNull())) {
            scope.report(offense::PanelInvalid, *object);
        }
    }
}

InvalidPlyCheck::InvalidPlyCheck() : ReadinessCheck("InvalidPlyCheck", {offense::PlyInvalid}) {}

void InvalidPlyCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::LayeredPanel)) {
        const auto panel = pointerTo<Zyn::EOM::IEOMLayeredPanelInterface>(object);
        if (!panel) {
            continue;
        }
        for (const auto& ply : panel->getPlies()) {
            const auto stock = ply->getSheetStock();
            // hasThickness is asked before the value is read, and the leading stock test keeps a
            // ply without sheet stock from being dereferenced. A thickness of 0 counts as not
            // thick.
            const bool thick = stock && stock->hasThickness() && std::isfinite(stock->getThickness().value) &&
                               stock->getThickness().value > 0.0;
            // The order matters: a missing stock settles the test before its material is asked
            // for. A ply that lacks both material and thickness still gives one record.
            if (!stock || stock->getMaterial().isNull() || !thick) {
                // The loop goes on after a finding, so a panel with three bad plies gives three
                // records, each on its own ply.
                scope.report(offense::PlyInvalid, *modelObjectOf(ply));
            }
        }
    }
}

SuspectPlyCheck::SuspectPlyCheck() : ReadinessCheck("SuspectPlyCheck", {offense::PlySuspect}) {}

void SuspectPlyCheck::examine(CheckScope& scope) {
    for (ModelObject* object : scope.objectsOfClass(objectclass::LayeredPanel)) {
        const auto panel = pointerTo<Zyn::EOM::IEOMLayeredPanelInterface>(object);
        if (!panel) {
            continue;
        }
        for (const auto& ply : panel->getPlies()) {
            // The limit itself is allowed: 90 and -90 pass, while 135 and -90.5 are reported. A
            // ply without an angle is not suspect, and the angle is read only once hasAngle has
            // confirmed it.
            if (ply->hasAngle() && std::abs(ply->getAngle().value) > QuarterTurnDegrees) {
                scope.report(offense::PlySuspect, *modelObjectOf(ply));
            }
        }
    }
}

}  // namespace host
