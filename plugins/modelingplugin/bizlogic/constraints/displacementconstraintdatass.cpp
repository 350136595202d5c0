/*
 * Holds the values behind the displacement constraint panel and announces each change by key to
 * whoever listens. It keeps two panel states, one for a constraint being made and one for the
 * constraint being edited, and `current_` picks between them. The setters store first and notify
 * afterwards, so a listener that reads back during the notification finds the new value.
 * `setEditEntity` switches the state, fills it from the model when there is a constraint event,
 * and then announces the panel's keys in one go. `getConstraintValues` gathers the current state
 * into the bundle that describes the constraint.
 */
#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintdatass.h"

#include <cmath>

#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/bizlogic/constraints/componentcode.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintorientation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace stagekey = host::panelkey::stagebutton;

namespace key = host::panelkey::constraint;

constexpr const char* DefaultNameKey = "DEFAULT_NAME_DISPLACEMENT_CONSTRAINT";
// Bounds the index into both the state's flags and `key::Dofs`, whose entries 0 to 5 are listed
// above, so the three have to agree.
constexpr std::size_t DofCount = 6;

// Which workflow the panel shows, by auto-applied (first bit) and remote (second bit).
constexpr const char* WorkflowNames[] = {
    "WORKFLOW_DISPLACEMENT_CONSTRAINT_DIRECT_MANUAL", "WORKFLOW_DISPLACEMENT_CONSTRAINT_DIRECT_AUTO",
    "WORKFLOW_DISPLACEMENT_CONSTRAINT_REMOTE_MANUAL", "WORKFLOW_DISPLACEMENT_CONSTRAINT_REMOTE_AUTO"};

// The keys an edit load announces, in the panel's order.
constexpr const char* EveryKey[] = {key::AutoApplied,
                                    stagekey::TitleName,
                                    key::Kind,
                                    key::Name,
                                    key::Description,
                                    key::Approach,
                                    stagekey::IsDistributionTypeEnable,
                                    key::RigidDistribution,
                                    key::Alpha,
                                    key::Beta,
                                    key::Gamma,
                                    key::Dofs[0],
                                    key::Dofs[1],
                                    key::Dofs[2],
                                    key::Dofs[3],
                                    key::Dofs[4],
                                    key::Dofs[5],
                                    stagekey::Stages};

icu::UnicodeString defaultName() {
    return host::LocalStr(DefaultNameKey).getUStr();
}

// The starting point of both states: the localised default name and three angles that count as not
// set, which differs from angles set to zero.
DisplacementConstraintPanelState defaultState() {
    DisplacementConstraintPanelState state;
    state.name = defaultName();
    state.alpha = unsetAngle();
    state.beta = unsetAngle();
    state.gamma = unsetAngle();
    return state;
}

}  // namespace

DisplacementConstraintDataSS::DisplacementConstraintDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access), states_{defaultState(), defaultState()} {}

// Announces the keys one by one in the order given. The results are dropped, so a notification
// that fails neither stops the remaining keys nor reaches the setter's caller.
void DisplacementConstraintDataSS::notifyAll(const std::string& sender,
                                             std::initializer_list<const char*> keys) {
    for (const char* changed : keys) {
        (void)notifyPropertyChanged(sender, changed);
    }
}

Zyn::ZynResult_22_3 DisplacementConstraintDataSS::setAutoAppliedMode(std::string sender, bool autoApplied) {
    state().autoApplied = autoApplied;
    notifyAll(sender, {key::AutoApplied});
    return {};
}

icu::UnicodeString DisplacementConstraintDataSS::getWorkflowName() {
    // The sum must match the order of `WorkflowNames`: a remote constraint applied by hand gives 0
    // + 2 = 2, the remote manual entry, and a direct one with auto-apply gives 1 + 0 = 1.
    const std::size_t index = (state().autoApplied ? 1U : 0U) + (state().remote ? 2U : 0U);
    return icu::UnicodeString(WorkflowNames[index]);
}

void DisplacementConstraintDataSS::setConstraintType(std::string sender, const std::string& type) {
    // Choosing the kind already in use announces nothing, unlike the other setters here, which
    // notify even when the value stays the same.
    if (state().constraintType == type) {
        return;
    }
    state().constraintType = type;
    notifyAll(sender, {key::Kind});
}

void DisplacementConstraintDataSS::setConstraintName(std::string sender, const icu::UnicodeString& name) {
    // Clearing the name brings the default back, and the notification lets the panel show it in
    // place of the empty text.
    state().name = name.isEmpty() ? defaultName() : name;
    notifyAll(sender, {key::Name});
}

void DisplacementConstraintDataSS::setDescription(std::string sender, const icu::UnicodeString& description) {
    state().description = description;
    notifyAll(sender, {key::Description});
}

void DisplacementConstraintDataSS::setRemoteApproach(std::string sender, bool remote) {
    state().remote = remote;
    // The approach also decides what the stage buttons offer, so their keys are announced along
    // with it; otherwise the buttons would still show the previous approach.
    notifyAll(sender,
              {key::Approach, stagekey::IsDistributionTypeEnable, stagekey::Stages, stagekey::CurrentStage});
    for (const char* changed : stagekey::ButtonStates) {
        (void)notifyPropertyChanged(sender, changed);
    }
}

void DisplacementConstraintDataSS::setRigidDistribution(std::string sender, bool rigid) {
    state().rigidDistribution = rigid;
    notifyAll(sender, {key::RigidDistribution});
}

// Shared by the three angle setters. An unset angle clears the flag and zeroes the number; a set
// one is taken only if `realcheck` accepts it. Only the number is copied, so whatever else
// `field.value` holds stays as it was.
void DisplacementConstraintDataSS::setAngle(const std::string& sender, SettedFloatValueWraper& field,
                                            const SettedFloatValueWraper& angle, const char* changed) {
    if (!angle.isSet) {
        field.isSet = false;
        field.value.value = 0.0;
    } else if (realcheck::isTaken(changed, angle)) {
        field.isSet = true;
        field.value.value = angle.value.value;
    }
    // Announced for a refused angle too, so that a panel showing the refused entry can go back to
    // the stored one.
    notifyAll(sender, {changed});
}

Zyn::ZynResult_22_3 DisplacementConstraintDataSS::setAlpha(std::string sender,
                                                           const SettedFloatValueWraper& angle) {
    setAngle(sender, state().alpha, angle, key::Alpha);
    return {};
}

Zyn::ZynResult_22_3 DisplacementConstraintDataSS::setBeta(std::string sender,
                                                          const SettedFloatValueWraper& angle) {
    setAngle(sender, state().beta, angle, key::Beta);
    return {};
}

Zyn::ZynResult_22_3 DisplacementConstraintDataSS::setGamma(std::string sender,
                                                           const SettedFloatValueWraper& angle) {
    setAngle(sender, state().gamma, angle, key::Gamma);
    return {};
}

ConstraintParam DisplacementConstraintDataSS::getConstraintValues() {
    const DisplacementConstraintPanelState& s = state();
    ConstraintParam values{s.name,  s.description, s.remote, s.rigidDistribution,
                           s.alpha, s.beta,        s.gamma,  {}};
    // Only two kinds carry data of their own: the general kind its degree-of-freedom flags, the
    // clamped kind its option. For any other kind `kindData` stays empty, so a reader has to check
    // the kind before extracting from it.
    if (s.constraintType == constraintkind::General) {
        values.kindData <<= GeneralDofFlags{s.dof};
    } else if (s.constraintType == constraintkind::Clamped) {
        values.kindData = Zyn::ZynAny_22_3(s.clampedOption);
    }
    return values;
}

void DisplacementConstraintDataSS::setDegreeOfFreedom(std::string sender, std::uint32_t index, bool fixed) {
    // An index of 6 or more is ignored without a notification; `getDegreeOfFreedom` answers false
    // for the same range.
    if (index >= DofCount) {
        return;
    }
    state().dof[index] = fixed;
    notifyAll(sender, {key::Dofs[index]});
}

bool DisplacementConstraintDataSS::getDegreeOfFreedom(std::uint32_t index) {
    return index < DofCount && state().dof[index];
}

void DisplacementConstraintDataSS::setCoordValue(const std::string& sender, double x, double y, double z) {
    // A refused point leaves the stored one in place and, unlike a refused angle, announces
    // nothing.
    if (!realcheck::isPoint(key::CoordValue, x, y, z)) {
        return;
    }
    state().coordValue = {x, y, z};
    notifyAll(sender, {key::CoordValue});
}

// Starts an edit when the entity is a constraint event and otherwise returns to the state for a
// new constraint.
void DisplacementConstraintDataSS::setEditEntity(std::string sender, const Zyn::ZynIService& entity) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface> event;
    event.narrowFrom(entity.target(), false);
    // Has to come before the load, which writes through `state()`: in the other order the edited
    // values would overwrite those of the constraint being made.
    current_ = event ? 1 : 0;
    if (event) {
        loadEditedEvent(entity);
    }
    // Needed even when nothing was loaded, because switching the state can change every value the
    // panel shows.
    for (const char* changed : EveryKey) {
        (void)notifyPropertyChanged(sender, changed);
    }
    for (const char* changed : stagekey::ButtonStates) {
        (void)notifyPropertyChanged(sender, changed);
    }
}

// Expects an entity that narrows to a constraint event, which `setEditEntity` has checked, and
// uses the pointer without testing it again. It writes the fields directly, without the setters'
// checks or notifications; the caller announces them afterwards.
void DisplacementConstraintDataSS::loadEditedEvent(const Zyn::ZynIService& entity) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface> event;
    event.narrowFrom(entity.target(), false);
    DisplacementConstraintPanelState& s = state();
    s.autoApplied = false;
    // A remote point, or a region that stands for one, makes the constraint a remote one.
    const auto remotePoint = host::RegionHelper::getPointLocation(event->getRegion());
    s.remote = remotePoint.has_value();
    s.coordValue = remotePoint.value_or(Zyn::ZynDouble3DPoint{});
    s.name = event->getName();
    s.description = event->getDescription();
    s.rigidDistribution = event->getRigidDistribution();
    // The panel shows the angles the constraint was given, which an edit writes back as they are:
    // a snapped constraint holds them relative to its snap frame.
    const host::EulerAngles angles = heldOrientationFrame(*event).getEulerAngle();
    // An event without an orientation gives unset angles with the number 0.0, the same form
    // `setAngle` stores, so the panel can tell them from angles given as zero.
    for (auto [field, value] :
         {std::pair{&s.alpha, angles.alpha}, {&s.beta, angles.beta}, {&s.gamma, angles.gamma}}) {
        field->isSet = event->hasOrientation();
        field->value.value = event->hasOrientation() ? value : 0.0;
    }
    const auto fixed = event->getFixedConstraint();
    if (!fixed) {
        return;
    }
    const auto kind = kindName(fixed->getType());
    if (!kind.empty()) {
        s.constraintType = kind;
    }
    // The code is unpacked into flags only for the general kind, the one kind for which
    // `getConstraintValues` hands the flags on.
    if (s.constraintType == constraintkind::General) {
        s.dof = dofsOfCode(fixed->getDofCode());
    }
}

}  // namespace drovek::vorla::plugin::modeling
