// The panel's part of the force/moment Apply bundle: the active record's values, the reference
// constraint's events, and the load definitions as the representation list hands them over, less
// the components the reference constraint holds.

#include "host/api/loads/constraints.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentparamss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bundlekey = loadevents;

// The reference constraint's event, as the load-event builders look it up; empty without one.
Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> referenceConstraintEvents(
    const Zyn::ZynSmartPointer<IBaseEntityInterface>& constraint) {
    host::EntityReferenceSequence events;
    if (softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(constraint)) {
        events.push_back(constraint->getEntityReference());
    }
    return strictCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(events));
}

}  // namespace

Zyn::CmdParameters ForceMomentParamSS::exportValues() {
    const ForceMomentPanelRecord& active = record();
    DataBunch bundle;
    bundle.setValue(bundlekey::NameKey, active.name);
    bundle.setValue(bundlekey::DescriptionKey, active.description);
    bundle.setValue(bundlekey::CreationApproachKey, active.remoteApproach);
    bundle.setValue(bundlekey::DistributionTypeKey, active.rigidDistribution);
    for (std::size_t index = 0; index < active.orientation.size(); ++index) {
        bundle.setValue(bundlekey::OrientationKeys[index], active.orientation[index]);
    }
    // The bundle names the list without holding it: the service keeps it until the next export.
    exportedReferenceConstraint_ = referenceConstraintEvents(referenceConstraint_);
    bundle.setValue(bundlekey::ReferenceConstraintKey, exportedReferenceConstraint_);
    if (definitions_) {
        // A component the reference constraint holds cannot be loaded: it goes out as not given.
        const host::DegreeFreedom held = heldByReferenceConstraint(
            softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(referenceConstraint_));
        bundle.setValue(bundlekey::RepresentationParamsKey, definitions_->getRepresentationParams(held));
        bundle.setValue(bundlekey::NameIndexParamsKey, definitions_->getNameIndexParams());
        if (const Record current = selected()) {
            bundle.setValue(bundlekey::ActiveRepresentationKey, current->getName());
        }
    }
    return bundle.toCmdParams();
}

}  // namespace drovek::vorla::plugin::modeling
