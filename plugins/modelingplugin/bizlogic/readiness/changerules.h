#pragma once
// The rules of the change intake, one file for each kind of change: the change keys of entity
// changes, the changes of an instance's bodies and instances, mesh changes, and the changes of
// placeholders.

#include "framework/bindings/cmdparameters.h"
#include "host/api/readiness/analysisreadiness.h"
#include "host/api/readiness/changeentries.h"

namespace drovek::vorla::plugin::modeling {

class AnalysisReadinessCheckBizlogic;

// One changed object's intake: who asks, the object, the readiness context and the work order.
struct ChangeIntake {
    AnalysisReadinessCheckBizlogic& checks;
    const ReadinessObjectPointer& changed;
    const ReadinessObjectPointer& context;
    AffectedCodeMap& order;
};

// The rule of an entity change's first parameter (its name is the change key).
void applyChangeKey(const ChangeIntake& intake, const Zyn::CmdParameter& first);
void applyInstanceChange(const ChangeIntake& intake, Zyn::EOM::IEOMInstanceChangeEntryInterface& entry);
void applyMeshChange(const ChangeIntake& intake, Zyn::EOM::IMeshChangeEntryInterface& entry);
// The rule of a change of a placeholder, which reads all of the entry's parameters.
void applyPlaceHolderChange(const ChangeIntake& intake, const Zyn::ZynAny_22_3& parameters);

// Empties the parts-in-context cache and fills it with the context's parts.
void refillPartsInContext(const ReadinessObjectPointer& context);

}  // namespace drovek::vorla::plugin::modeling
