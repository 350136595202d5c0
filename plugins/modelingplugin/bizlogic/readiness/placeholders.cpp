// The change rule of a placeholder: a part's association manager (the placeholder the part owns
// and tags as its manager) asks for the property checks of its part, or for the checks of what a
// parameter names; a parameter "DelayCheck" asks for the delayed checks of the context, tagged
// placeholder or not.

#include "host/api/assembly/part.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/readiness.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/eomobjectadapter.h"
#include "host/api/properties/association.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/readiness/analysisreadinesscheckbizlogic.h"
#include "plugins/modelingplugin/bizlogic/readiness/changerules.h"
#include "plugins/modelingplugin/bizlogic/readiness/workorder.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;
using Object = ReadinessObjectPointer;
using AssociationPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>;

bool isPartAssociationManager(const Object& object) {
    Zyn::ZynAny_22_3 tag;
    bool tagged = false;
    return host::EOMObjectAdapter(object).getTag(host::tagkey::PartAssociationManager, tag) &&
           (tag >>= tagged) && tagged;
}

// The model object a parameter's value names: an object itself, or a reference to one.
Object objectNamed(const Zyn::ZynAny_22_3& value) {
    Object object;
    if (value >>= object) {
        return object;
    }
    host::EntityReference reference;
    return (value >>= reference) ? host::ServiceHelper::getEOMObjectFactory()->openObject(reference)
                                 : Object();
}

// The codes a parameter of a manager asks for on the manager's owner: those of the association it
// names, or those of the property it names.
void recordNamed(const ChangeIntake& intake, const Object& owner, const Zyn::ZynAny_22_3& value) {
    AssociationPointer association;
    if (!(value >>= association)) {
        association = softCast<Zyn::EOM::IEOMAssociationInterface>(objectNamed(value));
    }
    if (association) {
        std::set<std::int32_t> codes;
        AnalysisReadinessCheckBizlogic::collectAssociationCodes(association, codes);
        record(intake.order, owner, codes);
        return;
    }
    const Object property = objectNamed(value);
    const icu::UnicodeString type = property ? property->getTypeName() : icu::UnicodeString();
    if (type == host::objectclass::LineIsoMaterial) {
        record(intake.order, owner,
               {offense::MaterialMissing, offense::MaterialIncomplete, offense::MaterialValueInvalid});
    } else if (type == host::objectclass::ShellSection) {
        record(intake.order, owner,
               {offense::SectionMissing, offense::SectionIncomplete, offense::SectionValueInvalid});
    } else if (type == host::objectclass::BeamSpan) {
        record(intake.order, owner, {offense::SpanMissing, offense::SpanEmpty, offense::SpanIncompatible});
    }
}

}  // namespace

void applyPlaceHolderChange(const ChangeIntake& intake, const Zyn::ZynAny_22_3& parameters) {
    const bool manager = isPartAssociationManager(intake.changed);
    const Object owner = intake.changed->getOwner();
    Zyn::CmdParameters list;
    if (!(parameters >>= list) || list.empty()) {
        if (manager && softCast<Zyn::EOM::IEOMPartInterface>(owner)) {
            record(intake.order, owner, PartPropertyCodes);
        }
        return;
    }
    for (const Zyn::CmdParameter& parameter : list) {
        if (parameter.name == host::changekey::DelayCheck) {
            record(intake.order, intake.context, {offense::DelayedChecks});
        } else if (manager) {
            recordNamed(intake, owner, parameter.value);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
