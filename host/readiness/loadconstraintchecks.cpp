/*
 * Checks the loads and constraints that a context uses. eventsOf gathers the events, the
 * applicationsOf functions turn each event into its typed applications, and reportEvents combines
 * the two: it drops events outside the scope and reports those for which the check's own predicate
 * holds. The checks for missing loads and constraints, and the load definition check, use eventsOf
 * directly because they report on the context or choose between two codes. Events are gathered
 * anew in each examine, so nothing is shared between checks.
 */
#include "host/api/readiness/loadconstraintchecks.h"

#include <algorithm>
#include <set>

#include "host/api/assembly/part.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/loadevents.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/scenarios/scenario.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"
#include "host/readiness/checkscope.h"

namespace host {
namespace {

using Zyn::EOM::IEOMApplyAppRegConstraintInterface;
using Zyn::EOM::IEOMApplyAppRegLoadInterface;
using Zyn::EOM::IEOMModelConstraintEventInterface;
using Zyn::EOM::IEOMModelLoadEventInterface;

// A definition a load event uses.
constexpr std::int32_t DefinitionInUse = 1;

// The load and constraint events the context uses: a scenario's switched-on ones, otherwise every
// one of the model; gravity counts as a load.
struct ContextEvents {
    // The pointers are borrowed from the model store, so the struct should not be kept beyond the
    // run that filled it.
    std::vector<ModelObject*> loads;
    std::vector<ModelObject*> constraints;
};

// Gathers by context only; the subject of the run plays no part here, and callers that need the
// narrower view apply actsInScope afterwards.
ContextEvents eventsOf(const CheckScope& scope) {
    ContextEvents events;
    const auto scenario = pointerTo<Zyn::EOM::IEOMScenarioInterface>(scope.context());
    if (scenario) {
        Zyn::EOM::ScenarioEventRecords constraints;
        Zyn::EOM::ScenarioEventRecords loads;
        scenario->getAvailableEvents(constraints, loads);
        for (const auto& record : loads) {
            // Both conditions matter: a record may have no model object behind it, and an event
            // that is listed but not in use must not count. A scenario with two listed loads, one
            // of them in use, gives one load.
            if (ModelObject* event = modelObjectOf(record.event); event != nullptr && record.inUse) {
                events.loads.push_back(event);
            }
        }
        for (const auto& record : constraints) {
            if (ModelObject* event = modelObjectOf(record.event); event != nullptr && record.inUse) {
                events.constraints.push_back(event);
            }
        }
        // The scenario's answer is final even when both lists are empty. Falling through would
        // bring in events of the model that the scenario leaves out.
        return events;
    }
    events.loads = scope.store().ofType(objectclass::ModelLoadEvent);
    // Gravity has a class of its own, so asking for load events alone would make a model loaded
    // only by gravity look unloaded.
    for (ModelObject* gravity : scope.store().ofType(objectclass::Gravity)) {
        events.loads.push_back(gravity);
    }
    events.constraints = scope.store().ofType(objectclass::ModelConstraintEvent);
    return events;
}

// Gives the applications of a load event that act on application regions. An event that is not a
// load event gives an empty list, and so does one whose applications are of other kinds, so
// "empty" in the checks below covers both cases.
std::vector<Zyn::ZynSmartPointer<IEOMApplyAppRegLoadInterface>> applicationsOf(ModelObject* event) {
    std::vector<Zyn::ZynSmartPointer<IEOMApplyAppRegLoadInterface>> found;
    if (const auto typed = pointerTo<IEOMModelLoadEventInterface>(event)) {
        for (const auto& application : typed->getApplications()) {
            Zyn::ZynSmartPointer<IEOMApplyAppRegLoadInterface> applied;
            applied.narrowFrom(application.target(), false);
            // An application that doesn't offer the interface leaves the pointer empty and is left
            // out, so callers can dereference each entry without a test.
            if (applied) {
                found.push_back(applied);
            }
        }
    }
    return found;
}

// The constraint counterpart of applicationsOf. It has the same signature shape so that
// reportEvents can take either one as a function pointer.
std::vector<Zyn::ZynSmartPointer<IEOMApplyAppRegConstraintInterface>> applicationsOfConstraint(
    ModelObject* event) {
    std::vector<Zyn::ZynSmartPointer<IEOMApplyAppRegConstraintInterface>> found;
    if (const auto typed = pointerTo<IEOMModelConstraintEventInterface>(event)) {
        for (const auto& application : typed->getAppliedConstraints()) {
            Zyn::ZynSmartPointer<IEOMApplyAppRegConstraintInterface> applied;
            applied.narrowFrom(application.target(), false);
            if (applied) {
                found.push_back(applied);
            }
        }
    }
    return found;
}

// Gives null for an empty instance and for one whose part has no PartObject behind it; inScope and
// isUnmeshed both accept that null.
PartObject* partOfInstance(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance) {
    return instance ? dynamic_cast<PartObject*>(modelObjectOf(instance->getPart())) : nullptr;
}

bool inScope(const CheckScope& scope, const PartObject* part) {
    return part != nullptr && scope.covers(*part);
}

// Whether the run looks at the event: every event for the whole context, else the subject and the
// events applied to the subject's part.
template <class Applications>
bool actsInScope(const CheckScope& scope, ModelObject& event, const Applications& applications) {
    // The subject is accepted before its applications are looked at, so a run on an event itself
    // still judges it when it is applied to nothing.
    if (scope.wholeContext() || &event == scope.subject()) {
        return true;
    }
    for (const auto& application : applications) {
        // Parts are compared, not instances. If the subject is one of two instances of a part, an
        // event applied to the other instance is in scope as well, because both lead to the same
        // part.
        if (inScope(scope, partOfInstance(application->getInstance()))) {
            return true;
        }
    }
    return false;
}

// A missing part is not called unmeshed, so an application without a part raises no mesh finding.
// Only live mesh bodies directly under the part count, as childrenOfClass skips the others and
// doesn't go deeper.
bool isUnmeshed(const PartObject* part) {
    return part != nullptr && childrenOfClass(*part, objectclass::MeshBody).empty();
}

// Tells whether a load event prescribes movement, by the type names in its definition set. An
// event with no set, or one that is not a load event, doesn't.
bool movesByEnforcedMotion(ModelObject* event) {
    const auto typed = pointerTo<IEOMModelLoadEventInterface>(event);
    if (!typed) {
        return false;
    }
    const auto set = typed->getLoadDefinitionSet();
    if (!set) {
        return false;
    }
    for (const auto& definition : set->getDefinitions()) {
        const auto type = definition->getTypeName();
        // One matching definition is enough, whatever the others are. The definition states are
        // not read here, so one that is not in use also counts.
        if (type == objectclass::EnforcedMotion || type == objectclass::EnforcedDisplacement) {
            return true;
        }
    }
    return false;
}

// Reports each event the run looks at for which `faulty` holds.
template <class Applications, class Fault>
void reportEvents(CheckScope& scope, const std::vector<ModelObject*>& events, std::int32_t code,
                  Applications (*applications)(ModelObject*), const Fault& faulty) {
    for (ModelObject* event : events) {
        // The applications are fetched once and handed to both the scope test and the predicate,
        // so the two judge the same list.
        const auto applied = applications(event);
        // The scope test goes first, so the predicate runs only for events in scope. It gives one
        // yes or no per event, so three bad applications of one event still make one record.
        if (actsInScope(scope, *event, applied) && faulty(*event, applied)) {
            scope.report(code, *event);
        }
    }
}

}  // namespace

MissingConstraintsCheck::MissingConstraintsCheck()
    : ReadinessCheck("MissingConstraintsCheck", {offense::ConstraintsMissing}) {}

void MissingConstraintsCheck::examine(CheckScope& scope) {
    // The subject is ignored: a run on a single part asks the same question of the whole context
    // and reports on the context. Without a context object there is nothing to report on, so the
    // check stays silent.
    if (scope.context() != nullptr && eventsOf(scope).constraints.empty()) {
        scope.report(offense::ConstraintsMissing, *scope.context());
    }
}

MissingLoadsCheck::MissingLoadsCheck() : ReadinessCheck("MissingLoadsCheck", {offense::LoadsMissing}) {}

void MissingLoadsCheck::examine(CheckScope& scope) {
    // Gravity is among the loads outside a scenario, so a model with gravity and no load events is
    // not reported.
    if (scope.context() != nullptr && eventsOf(scope).loads.empty()) {
        scope.report(offense::LoadsMissing, *scope.context());
    }
}

LoadAppliedToUnmeshedGeometryCheck::LoadAppliedToUnmeshedGeometryCheck()
    : ReadinessCheck("LoadAppliedToUnmeshedGeometryCheck", {offense::LoadOnUnmeshedGeometry}) {}

void LoadAppliedToUnmeshedGeometryCheck::examine(CheckScope& scope) {
    reportEvents(scope, eventsOf(scope).loads, offense::LoadOnUnmeshedGeometry, &applicationsOf,
                 [&](ModelObject&, const auto& applications) {
                     for (const auto& application : applications) {
                         // One unmeshed part is enough. A load applied to a meshed part and an
                         // unmeshed one is reported, although half of it would reach a mesh.
                         if (isUnmeshed(partOfInstance(application->getInstance()))) {
                             return true;
                         }
                     }
                     return false;
                 });
}

ConstraintAppliedToUnmeshedGeometryCheck::ConstraintAppliedToUnmeshedGeometryCheck()
    : ReadinessCheck("ConstraintAppliedToUnmeshedGeometryCheck", {offense::ConstraintOnUnmeshedGeometry}) {}

void ConstraintAppliedToUnmeshedGeometryCheck::examine(CheckScope& scope) {
    reportEvents(scope, eventsOf(scope).constraints, offense::ConstraintOnUnmeshedGeometry,
                 &applicationsOfConstraint, [&](ModelObject&, const auto& applications) {
                     for (const auto& application : applications) {
                         // The same test as for loads, made on the part behind each instance. An
                         // application without an instance is passed over here and left to
                         // SuspectConstraintReferenceCheck.
                         if (isUnmeshed(partOfInstance(application->getInstance()))) {
                             return true;
                         }
                     }
                     return false;
                 });
}

UnattachedRemoteLoadCheck::UnattachedRemoteLoadCheck()
    : ReadinessCheck("UnattachedRemoteLoadCheck", {offense::RemoteLoadUnattached}) {}

void UnattachedRemoteLoadCheck::examine(CheckScope& scope) {
    reportEvents(scope, eventsOf(scope).loads, offense::RemoteLoadUnattached, &applicationsOf,
                 [](ModelObject& event, const auto& applications) {
                     const auto typed = pointerTo<IEOMModelLoadEventInterface>(&event);
                     // For loads the remote region belongs to the event, so "unattached" means
                     // that the event has one but no applications. With no applications an event
                     // can't match by part, so on a single-object run it is reported only when it
                     // is the subject.
                     return typed && typed->getRemoteRegion() && applications.empty();
                 });
}

UnattachedRemoteConstraintCheck::UnattachedRemoteConstraintCheck()
    : ReadinessCheck("UnattachedRemoteConstraintCheck", {offense::RemoteConstraintUnattached}) {}

void UnattachedRemoteConstraintCheck::examine(CheckScope& scope) {
    reportEvents(scope, eventsOf(scope).constraints, offense::RemoteConstraintUnattached,
                 &applicationsOfConstraint, [](ModelObject&, const auto& applications) {
                     for (const auto& application : applications) {
                         // For constraints the remote region belongs to each application, unlike
                         // for loads, so each is tested by itself: one with a remote region and no
                         // application regions is enough to report the event.
                         if (application->getRemoteRegion() && application->getApplicationRegions().empty()) {
                             return true;
                         }
                     }
                     return false;
                 });
}

InvalidLoadDistributionCheck::InvalidLoadDistributionCheck()
    : ReadinessCheck("InvalidLoadDistributionCheck", {offense::LoadDistributionInvalid}) {}

void InvalidLoadDistributionCheck::examine(CheckScope& scope) {
    reportEvents(scope, eventsOf(scope).loads, offense::LoadDistributionInvalid, &applicationsOf,
                 [](ModelObject& event, const auto& applications) {
                     const auto typed = pointerTo<IEOMModelLoadEventInterface>(&event);
                     // A load may act through applications, a remote region or node tie regions,
                     // and it is reported only when it has none of them. The remote region test
                     // keeps this check apart from UnattachedRemoteLoadCheck, so the same event is
                     // not reported by both.
                     return typed && applications.empty() && !typed->getRemoteRegion() &&
                            typed->getNodeTieRegions().empty();
                 });
}

InvalidConstraintDistributionCheck::InvalidConstraintDistributionCheck()
    : ReadinessCheck("InvalidConstraintDistributionCheck", {offense::ConstraintDistributionInvalid}) {}

void InvalidConstraintDistributionCheck::examine(CheckScope& scope) {
    reportEvents(scope, eventsOf(scope).constraints, offense::ConstraintDistributionInvalid,
                 &applicationsOfConstraint, [](ModelObject& event, const auto& applications) {
                     const auto typed = pointerTo<IEOMModelConstraintEventInterface>(&event);
                     // Only applications and node tie points are looked at here; a remote region
                     // on a constraint is part of an application and so is already counted with
                     // them.
                     return typed && applications.empty() && typed->getNodeTiePoints().empty();
                 });
}

SuspectConstraintReferenceCheck::SuspectConstraintReferenceCheck()
    : ReadinessCheck("SuspectConstraintReferenceCheck", {offense::ConstraintReferenceSuspect}) {}

void SuspectConstraintReferenceCheck::examine(CheckScope& scope) {
    reportEvents(scope, eventsOf(scope).constraints, offense::ConstraintReferenceSuspect,
                 &applicationsOfConstraint, [](ModelObject&, const auto& applications) {
                     for (const auto& application : applications) {
                         const auto instance = application->getInstance();
                         // The null test must precede isDeleted. On a run on a part, a constraint
                         // whose only application has lost its instance matches no part, so it is
                         // reported only for the whole context or when it is the subject.
                         if (instance.isNull() || instance->isDeleted()) {
                             return true;
                         }
                     }
                     return false;
                 });
}

LoadDefinitionCheck::LoadDefinitionCheck()
    : ReadinessCheck("LoadDefinitionCheck", {offense::LoadDefinitionMissing, offense::LoadDefinitionUnused}) {
}

void LoadDefinitionCheck::examine(CheckScope& scope) {
    for (ModelObject* event : eventsOf(scope).loads) {
        const auto typed = pointerTo<IEOMModelLoadEventInterface>(event);
        // A gathered event without the load event interface has no definition set to ask for, so
        // it is skipped before the scope test.
        if (!typed || !actsInScope(scope, *event, applicationsOf(event))) {
            continue;
        }
        const auto set = typed->getLoadDefinitionSet();
        // No set and an empty set count as the same finding. The continue below keeps the two
        // codes exclusive: an event is either without definitions or has some that are unused, and
        // the set is not dereferenced when null.
        if (!set || set->getDefinitions().empty()) {
            scope.report(offense::LoadDefinitionMissing, *event);
            continue;
        }
        const auto states = set->getDefinitionStates();
        // One definition in use is enough. States of 0 and 1 pass, while 0 and 0 are reported as
        // unused.
        if (std::find(states.begin(), states.end(), DefinitionInUse) == states.end()) {
            scope.report(offense::LoadDefinitionUnused, *event);
        }
    }
}

SuspectConstraintDefinitionCheck::SuspectConstraintDefinitionCheck()
    : ReadinessCheck("SuspectConstraintDefinitionCheck", {offense::ConstraintDefinitionSuspect}) {}

void SuspectConstraintDefinitionCheck::examine(CheckScope& scope) {
    reportEvents(scope, eventsOf(scope).constraints, offense::ConstraintDefinitionSuspect,
                 &applicationsOfConstraint, [](ModelObject& event, const auto&) {
                     const auto typed = pointerTo<IEOMModelConstraintEventInterface>(&event);
                     if (!typed) {
                         return false;
                     }
                     const auto fixed = typed->getFixedConstraint();
                     // An event that has no fixed constraint is not suspect; only one that is
                     // there and holds no components is reported.
                     return fixed && fixed->hasNoComponents();
                 });
}

ConflictingEnvironmentalConditionsCheck::ConflictingEnvironmentalConditionsCheck()
    : ReadinessCheck("ConflictingEnvironmentalConditionsCheck", {offense::ConditionsConflicting}) {}

void ConflictingEnvironmentalConditionsCheck::examine(CheckScope& scope) {
    const ContextEvents events = eventsOf(scope);
    // Holds the instances that the context's constraints act on. It is filled before the loads are
    // judged and is not narrowed to the run's subject, so a load in scope is compared with
    // constraints applied elsewhere too.
    std::set<const ModelObject*> constrained;
    for (ModelObject* event : events.constraints) {
        for (const auto& application : applicationsOfConstraint(event)) {
            constrained.insert(modelObjectOf(application->getInstance()));
        }
    }
    reportEvents(scope, events.loads, offense::ConditionsConflicting, &applicationsOf,
                 [&](ModelObject& event, const auto& applications) {
                     // Other loads may share an instance with a constraint freely; only prescribed
                     // movement competes with it, so the rest are let go before any lookup.
                     if (!movesByEnforcedMotion(&event)) {
                         return false;
                     }
                     for (const auto& application : applications) {
                         // The match is by instance, not by part or region. With a constraint on
                         // one instance, an enforced motion on that instance is reported, while
                         // one on a second instance of the same part is not.
                         if (constrained.count(modelObjectOf(application->getInstance())) != 0) {
                             return true;
                         }
                     }
                     return false;
                 });
}

}  // namespace host
