/*
 * Turns the change entries the host reports for one object into a work order, which says for which
 * objects which offense codes must be checked again. collectChangeCodes packs its arguments into a
 * ChangeIntake and sends each entry through applyEntry, which picks a handler by the interface the
 * entry offers. An entity change goes first through a rule chosen by the changed object's type and
 * then through one chosen by its first parameter. The rules return nothing and add to the one
 * order the intake refers to, so their results pile up over the entries.
 */
#include <array>
#include <string_view>

#include "framework/bindings/cmdparameters.h"
#include "host/api/base/servicehelper.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/readiness.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/discreteties.h"
#include "host/api/model/eommodel.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/readinesscache.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/readiness/analysisreadinesscheckbizlogic.h"
#include "plugins/modelingplugin/bizlogic/readiness/changerules.h"
#include "plugins/modelingplugin/bizlogic/readiness/workorder.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;
using Object = ReadinessObjectPointer;

// Connections, ties and joints are recorded against this object, while glue, modes settings and
// flexible links are recorded against the context itself. A new rule has to choose between the
// two.
Object target(const ChangeIntake& intake) {
    return host::getTargetObjectFromContext(intake.context);
}

// The region alone does not tell what it affects, so its owner decides. Under a connection it asks
// for the same codes as onConnection except the two for materials; under an owner of some other
// type than the two below it asks for nothing.
void onApplicationRegion(const ChangeIntake& intake) {
    const Object owner = intake.changed->getOwner();
    if (owner.isNull()) {
        return;
    }
    const icu::UnicodeString ownerType = owner->getTypeName();
    if (ownerType == host::objectclass::Connection) {
        record(intake.order, target(intake),
               {offense::ConnectionDefinitionInvalid, offense::ConnectorUnattached,
                offense::ConnectionDistributionInvalid, offense::PreStiffeningMissing});
    } else if (ownerType == host::objectclass::PointMassInertia) {
        // Climbs from the region to the point mass, to its container and to that container's
        // owner, from which partOfOwner finds the part. If the container is absent or of another
        // type, nothing is recorded.
        const Object container = owner->getOwner();
        if (container && container->getTypeName() == host::objectclass::PointMassInertiaContainer) {
            record(intake.order, partOfOwner(container->getOwner()),
                   {offense::PointMassUnattached, offense::PointMassDefinitionInvalid,
                    offense::PointMassDistributionInvalid});
        }
    }
}

// Asks for what a joint asks for and also for the two node tie codes.
void onDiscreteTie(const ChangeIntake& intake) {
    record(intake.order, target(intake),
           {offense::ConnectorUnattached, offense::ConnectionDistributionInvalid, offense::NodeTieBroken,
            offense::NodeTieReferenceBroken});
}

void onJoint(const ChangeIntake& intake) {
    record(intake.order, target(intake),
           {offense::ConnectorUnattached, offense::ConnectionDistributionInvalid});
}

void onConnection(const ChangeIntake& intake) {
    record(intake.order, target(intake),
           {offense::MaterialIncomplete, offense::MaterialValueInvalid, offense::ConnectionDefinitionInvalid,
            offense::ConnectorUnattached, offense::ConnectionDistributionInvalid,
            offense::PreStiffeningMissing});
}

// The same three codes as for a region under a point mass, but two steps shorter, because the
// changed object is the container itself.
void onPointMassContainer(const ChangeIntake& intake) {
    record(intake.order, partOfOwner(intake.changed->getOwner()),
           {offense::PointMassUnattached, offense::PointMassDefinitionInvalid,
            offense::PointMassDistributionInvalid});
}

void onModesSettings(const ChangeIntake& intake) {
    record(intake.order, intake.context, {offense::SimParamMissing});
}

void onGlue(const ChangeIntake& intake) {
    record(intake.order, intake.context, {offense::GluePatchEmpty});
}

// Passed on to the check object, whose public method the host can also call directly, so both ways
// give the same codes.
void onLoadOrConstraint(const ChangeIntake& intake) {
    intake.checks.collectLoadConstraintCodes(intake.changed, intake.order);
}

void onFlexibleLink(const ChangeIntake& intake) {
    record(intake.order, intake.context, {offense::ConnectionDefinitionInvalid});
}

// A plain function pointer cannot carry state, so whatever a rule needs has to reach it through
// the intake.
struct TypeRule {
    const char16_t* typeKey;
    void (*apply)(const ChangeIntake&);
};

// A new object type needs a row here to have an effect through its type. Five of the rows, the
// loads, the constraints and gravity, share one handler.
const std::array TypeRules{
    TypeRule{host::objectclass::ApplicationRegion, &onApplicationRegion},
    TypeRule{host::objectclass::DiscreteTie, &onDiscreteTie},
    TypeRule{host::objectclass::JointRep, &onJoint},
    TypeRule{host::objectclass::Connection, &onConnection},
    TypeRule{host::objectclass::PointMassInertiaContainer, &onPointMassContainer},
    TypeRule{host::objectclass::ModesSimulationSettings, &onModesSettings},
    TypeRule{host::objectclass::GlueRep, &onGlue},
    TypeRule{host::objectclass::ModelLoadEvent, &onLoadOrConstraint},
    TypeRule{host::objectclass::ModelConstraintEvent, &onLoadOrConstraint},
    TypeRule{host::objectclass::ApplyAppRegLoad, &onLoadOrConstraint},
    TypeRule{host::objectclass::ApplyAppRegConstraint, &onLoadOrConstraint},
    TypeRule{host::objectclass::Gravity, &onLoadOrConstraint},
    TypeRule{host::objectclass::FlexibleLinkElement, &onFlexibleLink},
};

// The result is dropped on purpose: a type without a row is no error, and the change key may still
// ask for codes.
void applyTypeRule(const ChangeIntake& intake) {
    (void)applyRuleOf(TypeRules, intake.changed->getTypeName(), intake);
}

void applyEntityChange(const ChangeIntake& intake, Zyn::EOM::IEntityChangeEntryInterface& entry) {
    const Zyn::ZynAny_22_3 value = entry.getParameters();
    // A placeholder has no row in the table; its rule needs the entry's parameters as well as its
    // type.
    if (intake.changed->getTypeName() == host::objectclass::PlaceHolder) {
        applyPlaceHolderChange(intake, value);
    } else {
        applyTypeRule(intake);
    }
    Zyn::CmdParameters parameters;
    // The type rule has already run here, so an entry whose value holds no parameter list, or an
    // empty one, still leaves its codes in the order. The test also guards the access to the first
    // parameter below.
    if (!(value >>= parameters) || parameters.empty()) {
        return;
    }
    applyChangeKey(intake, parameters[0]);
}

// The first interface that fits wins, so an entry that offers two of them is handled once, by the
// earlier branch. One that offers none adds nothing.
void applyEntry(const ChangeIntake& intake, const Zyn::ZynIService& entry) {
    if (const auto mesh = softCast<Zyn::EOM::IMeshChangeEntryInterface>(entry)) {
        applyMeshChange(intake, *mesh);
    } else if (const auto entity = softCast<Zyn::EOM::IEntityChangeEntryInterface>(entry)) {
        applyEntityChange(intake, *entity);
    } else if (const auto instance = softCast<Zyn::EOM::IEOMInstanceChangeEntryInterface>(entry)) {
        applyInstanceChange(intake, *instance);
    } else if (softCast<Zyn::EOM::IEOMSimulationSettingsChangeEntryInterface>(entry)) {
        // The kind of the entry is enough here; its content is not read. The code is the one that
        // a change of the modes settings asks for.
        record(intake.order, intake.context, {offense::SimParamMissing});
    }
}

}  // namespace

AffectedCodeMap AnalysisReadinessCheckBizlogic::collectChangeCodes(const ReadinessObjectPointer& changed,
                                                                   const ChangeEntrySequence& entries,
                                                                   const ReadinessObjectPointer& context) {
    AffectedCodeMap order;
    // Without a changed object, entries or a context the answer is an empty order, and the rules
    // can rely on the first and the last being there.
    if (changed.isNull() || entries.empty() || context.isNull()) {
        return order;
    }
    // The intake refers to the local order and does not own it, so it must not outlive this call.
    const ChangeIntake intake{*this, changed, context, order};
    for (const auto& entry : entries) {
        applyEntry(intake, entry);
    }
    return order;
}

}  // namespace drovek::vorla::plugin::modeling
