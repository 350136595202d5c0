/*
 * Writes an edit into the objects of an existing constraint. `ModelConstraintModifier` first
 * settles whether a coordinate system or three angles give the orientation, then builds the remote
 * region, writes the event, and retires the replaced region last. The orientation step reads the
 * kind from the event's fixed constraint, so a change by `FixedConstraintModifier` counts there
 * only if it was made before. Both classes leave their results in public fields for the caller.
 */
#include "plugins/modelingplugin/bizlogic/constraints/modelconstraintbuilder.h"

#include <utility>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/loads/nodetie.h"
#include "host/api/model/propertykeys.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/constraints/componentcode.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintorientation.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ModifierOperation =
    "drovek::vorla::plugin::modeling::ModelConstraintModifier::modifyModelConstraint";

using RegionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>;
using SystemPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>;

// The references of the regions the event's applications hold, to snap a frame to.
host::EntityReferenceSequence appliedRegionReferences(Zyn::EOM::IEOMModelConstraintEventInterface& event) {
    // Gathers references from applications in whatever state, unlike the loading of picks for the
    // panel, which skips dropped ones. Duplicates are kept.
    host::EntityReferenceSequence references;
    for (const auto& entry : event.getAppliedConstraints()) {
        const auto application = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entry);
        if (!application) {
            continue;
        }
        const auto picked =
            host::PluginHelper::getReferencedObjectFromAttachmentRegion(application->getApplicationRegions());
        (void)references.insert(references.end(), picked.begin(), picked.end());
    }
    return references;
}

bool anySet(const std::array<SettedFloatValueWraper, 3>& angles) {
    // Looks at the set flags and not at the values, so an angle entered as 0 counts as set.
    return angles[0].isSet || angles[1].isSet || angles[2].isSet;
}

}  // namespace

void applyToNodeTie(Zyn::EOM::IEOMModelConstraintEventInterface& event, const host::EntityReference& tie) {
    const auto point = host::TieAssistantTool::getReferencePoint(tie);
    if (!point) {
        return;
    }
    Zyn::EOM::IEOMRegionSequence points;
    points.push_back(point);
    Zyn::EOM::IEOMObjectSequence instances;
    // One instance goes with the one point, at the same position in the two sequences.
    instances.push_back(
        softCast<Zyn::EOM::IEOMObjectInterface>(host::TieAssistantTool::getNodeTieCommonInstance(tie)));
    event.setNodeTiePoints(points, instances);
}

FixedConstraintModifier::FixedConstraintModifier(FixedConstraintPointer fixed, std::string kind,
                                                 const ConstraintParam& values)
    : fixedConstraint(std::move(fixed)), requestedKind(std::move(kind)) {
    // Uses the member because the parameter `kind` was moved from in the initializer list.
    const KindComponents components = componentsOfKind(requestedKind, values.kindData);
    // A kind without a component code becomes 0, which the test below turns into an unset code. A
    // code of 5 would be written as it is.
    requestedDofCode = components.code.value_or(0);
    // The general kind has a call of its own. For other kinds without a mapped value the fixed
    // constraint keeps its kind, while its code is still written or unset below.
    if (requestedKind == constraintkind::General) {
        fixedConstraint->setGeneral();
    } else if (components.kind) {
        setConstraintKind(*fixedConstraint, *components.kind);
    }
    if (requestedDofCode >= 1) {
        fixedConstraint->setDofCode(requestedDofCode);
    } else {
        fixedConstraint->unsetDofCode();
    }
    // Reached only when none of the calls above threw.
    applied = true;
}

ModelConstraintModifier::ModelConstraintModifier(ConstraintEventPointer target, const ConstraintParam& values,
                                                 const RegionParam& regions, const RemoteParam& remote,
                                                 const Zyn::CmdParameters& extendedParams)
    : event(std::move(target)) {
    // All three start unset and stay so when a coordinate system is asked for, which
    // `modifyModelConstraint` relies on if no system was selected.
    angles = {unsetAngle(), unsetAngle(), unsetAngle()};
    readCoordinateSystemChoice(extendedParams, values);
    rigidDistribution = values.rigidDistribution;
    // Taken before the event is rewritten, which would lose the only hold on the old region here.
    const RegionPointer previous = event->getRegion();
    if (values.remote) {
        newRegion = std::make_unique<RemoteRegionObjectsRecord>(buildRemoteRegionObjects(
            remote.x, remote.y, remote.z, host::EntConvert::toEntRefSeq(remote.remoteEntities),
            host::EntConvert::toEntRefSeq(regions.regions)));
        message = newRegion->message;
    }
    newName = values.name;
    newDescription = values.description;
    // Stays null for an edit that is not remote, and null tells `modifyModelConstraint` to take
    // the region off the event.
    const RegionPointer region = newRegion ? newRegion->getRegion() : RegionPointer();
    modifyModelConstraint(event, useStandardCoordSys, selectedCoordSys, angles, rigidDistribution, region,
                          newName, newDescription);
    // The old region is retired only after the event has let go of it, so the event does not refer
    // to retired objects. This also runs when no new region takes its place, and the record is
    // kept in `replacedRegion`.
    if (previous) {
        replacedRegion = std::make_unique<RemoteRegionObjectsRecord>(
            retireRemoteRegionObjects(Zyn::ZynIService(previous)));
    }
    succeeded = true;
}

// Fills either the angles or the selected system, not both. An absent option counts as false and
// leads to the angles.
void ModelConstraintModifier::readCoordinateSystemChoice(const Zyn::CmdParameters& extendedParams,
                                                         const ConstraintParam& values) {
    const DataBunch options(extendedParams);
    useStandardCoordSys = options.getValueOr(loadevents::UseStandardCoordSysKey, false);
    if (!useStandardCoordSys) {
        angles = {values.alpha, values.beta, values.gamma};
        return;
    }
    selectedCoordSys = loadevents::selectedCoordinateSystemOf(options);
}

// Writes orientation, region, name and description in that order. The orientation comes from the
// selected system, is removed when there is neither a system nor a set angle, or is computed from
// the angles.
void ModelConstraintModifier::modifyModelConstraint(const ConstraintEventPointer& target, bool useStandard,
                                                    const SystemPointer& system,
                                                    const std::array<SettedFloatValueWraper, 3>& requested,
                                                    bool rigid, const RegionPointer& region,
                                                    const icu::UnicodeString& name,
                                                    const icu::UnicodeString& description) {
    const FixedConstraintPointer fixed = target->getFixedConstraint();
    if (useStandard && system) {
        // Snapped kinds have a snap orientation and frame on the event; these are cleared before
        // the chosen system is set.
        if (fixed && isSnappedKind(fixed->getType())) {
            target->clearSnapOrientation();
            target->clearSnapFrame();
        }
        // A system the event cannot take leaves the rest of the edit to go on.
        (void)guardOperation(ModifierOperation, false, [&] {
            target->setCoordinateSystem(system);
            return true;
        });
    } else if (!anySet(requested)) {
        target->unsetOrientationMatrix();
        // Also reached when a coordinate system was asked for but none was selected, since the
        // angles are then unset.
        target->unsetCoordinateSystem();
    } else if (fixed) {
        // One set angle is enough to get here. With only alpha set to 30, the frame takes 30 and
        // whatever values beta and gamma hold, without asking for their set flags. An event
        // without a fixed constraint keeps its former orientation.
        const host::UTMPosition frame(requested[0].value.value, requested[1].value.value,
                                      requested[2].value.value);
        writeAngleOrientation(*target, fixed->getType(), frame, appliedRegionReferences(*target));
    }
    // The distribution goes with the region: both are written together or unset together, so the
    // `rigid` value is ignored without a region.
    if (region) {
        target->setRigidDistribution(rigid);
        target->setRegion(region);
    } else {
        target->unsetRigidDistribution();
        target->unsetRegion();
    }
    (void)target->setName(name);
    // Runs after the name was set and passes on the entity's own name, so the browser shows what
    // the event holds even if the requested name was not taken over. Without an entity there is no
    // node to update.
    if (const auto entity = host::ServiceHelper::getEntityFactory()->getEntityForObject(
            softCast<Zyn::EOM::IEOMObjectInterface>(target))) {
        host::ModelBrowserHelper(0).updateAttribute(entity, host::propertykey::Name,
                                                    Zyn::ZynAny_22_3(entity->getName()), false);
    }
    target->setDescription(description);
}

}  // namespace drovek::vorla::plugin::modeling
