// The enforced-motion panel data: its two records, the load definitions and their values, the
// reference constraint and the export of the Apply bundle.

#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotiondatass.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/localstr.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace stagekey = host::panelkey::stagebutton;

namespace key = host::panelkey::enforcedmotion;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using EventPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>;

// A message key, not display text: defaultName() resolves it through LocalStr.
constexpr const char* DefaultNameKey = "DEFAULT_NAME_ENFORCED_MOTION_MODEL_EVENT";
// The service's own follow-up notifications.
constexpr std::int32_t NoDefinition = -1;
// Callers number the components from 0 to 5; isComponentFree adds 1 before asking the constraint,
// so a change here has to keep both ranges in step.
constexpr std::int32_t DofCount = 6;

// The order is fixed by the index sum in getWorkflowName: auto apply adds 1 and the remote
// approach adds 2. Moving an entry would give the wrong workflow name without any error.
constexpr const char* WorkflowNames[] = {
    "WORKFLOW_ENFORCED_MOTION_DIRECT_MANUAL", "WORKFLOW_ENFORCED_MOTION_DIRECT_AUTO",
    "WORKFLOW_ENFORCED_MOTION_REMOTE_MANUAL", "WORKFLOW_ENFORCED_MOTION_REMOTE_AUTO"};

// What an edit load announces, in the panel's order; the stage keys are answered by the tool.
constexpr const char* EveryKey[] = {key::AutoApplied,
                                    key::Name,
                                    stagekey::TitleName,
                                    key::Description,
                                    key::ReferenceConstraint,
                                    stagekey::OrientationEnable,
                                    key::Alpha,
                                    key::Beta,
                                    key::Gamma,
                                    key::RigidDistribution,
                                    stagekey::IsDistributionTypeEnable,
                                    "CreationApproach",
                                    key::Approach,
                                    key::LoadDefinitions,
                                    key::ConstraintReferences,
                                    key::SelectLoadDefinition,
                                    key::RemedyConstraint,
                                    stagekey::Stages};

icu::UnicodeString defaultName() {
    return host::LocalStr(DefaultNameKey).getUStr();
}

// The 0.0 is a filler that counts for nothing while the flag is false. The angle unit matters even
// so, because loadEventValues later fills in just the number and the flag and relies on the unit
// already being there.
SettedFloatValueWraper unsetAngle() {
    return {false, 0.0, host::UnitCode::Angle};
}

// Sets just the localized name and the three unset angles; the other fields keep the initial
// values of EnforcedMotionPanelState.
EnforcedMotionPanelState defaultState() {
    EnforcedMotionPanelState state;
    state.name = defaultName();
    state.alpha = unsetAngle();
    state.beta = unsetAngle();
    state.gamma = unsetAngle();
    return state;
}

}  // namespace

// Two records start out alike: index 0 serves a new motion and index 1 an edited one, as
// setEditEntity and editEvent choose. The registrations below hand out this object's pointer, so
// each needs its counterpart in the destructor.
EnforcedMotionDataSS::EnforcedMotionDataSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access),
      states_{defaultState(), defaultState()},
      constraintRefresh_("ModelConstraint", [this] { queueCandidateRefresh(); }),
      session_(this) {
    host::EntityObserverManager::instance()->addConstraintObserver(this);
    host::EventHandler::instance().addRestorePanelValueToDefaultEventHandler(this);
    host::EventHandler::instance().addDomainEventHandler(host::EventHandler::UndoRedoDomainId, this);
}

// Takes back the constructor's three registrations in reverse order, so that the observer manager
// and the event handler do not keep a pointer to a destroyed object. A registration added to the
// constructor needs its removal here.
EnforcedMotionDataSS::~EnforcedMotionDataSS() {
    host::EventHandler::instance().removeDomainEventHandler(host::EventHandler::UndoRedoDomainId, this);
    host::EventHandler::instance().removeRestorePanelValueToDefaultEventHandler(this);
    host::EntityObserverManager::instance()->removeConstraintObserver(this);
    *alive_ = false;
}

// Sends the keys in the order given. The result of a notification is dropped, so one that fails
// does not keep the later keys from being sent. Setters call this after storing, so a listener
// that reads back gets the new value.
void EnforcedMotionDataSS::notifyAll(const std::string& sender, std::initializer_list<const char*> keys) {
    for (const char* changed : keys) {
        (void)notifyPropertyChanged(sender, changed);
    }
}

// Used when the whole panel content is exchanged. The button states go out after the panel's own
// keys, and a new panel key has to be added to EveryKey to be announced here.
void EnforcedMotionDataSS::notifyEveryKey(const std::string& sender) {
    for (const char* changed : EveryKey) {
        (void)notifyPropertyChanged(sender, changed);
    }
    for (const char* changed : stagekey::ButtonStates) {
        (void)notifyPropertyChanged(sender, changed);
    }
}

void EnforcedMotionDataSS::setAutoAppliedMode(std::string sender, bool autoApplied) {
    state().autoApplied = autoApplied;
    notifyAll(sender, {key::AutoApplied});
}

icu::UnicodeString EnforcedMotionDataSS::getWorkflowName() {
    // The two flags act as bits of the index: manual and remote gives 0 + 2 = 2, the third name,
    // and auto and remote gives 1 + 2 = 3, the last.
    const std::size_t index = (state().autoApplied ? 1U : 0U) + (state().remote ? 2U : 0U);
    return icu::UnicodeString(WorkflowNames[index]);
}

void EnforcedMotionDataSS::setMotionName(std::string sender, const icu::UnicodeString& name) {
    state().name = name;
    // An emptied name falls back to the default before the notification, so the panel reads back
    // the default name and not an empty field.
    if (state().name.isEmpty()) {
        state().name = defaultName();
    }
    notifyAll(sender, {key::Name});
}

void EnforcedMotionDataSS::setDescription(std::string sender, const icu::UnicodeString& description) {
    state().description = description;
    notifyAll(sender, {key::Description});
}

void EnforcedMotionDataSS::setRemoteApproach(std::string sender, bool remote) {
    state().remote = remote;
    notifyAll(sender, {key::Approach});
}

void EnforcedMotionDataSS::setRigidDistribution(std::string sender, bool rigid) {
    state().rigidDistribution = rigid;
    notifyAll(sender, {key::RigidDistribution});
}

void EnforcedMotionDataSS::setRemedyConstraint(std::string sender, bool remedy) {
    // Held on the object and not in a record, so it is shared by new and edited motions;
    // setEditEntity clears it at each start.
    remedyConstraint_ = remedy;
    notifyAll(sender, {key::RemedyConstraint});
}

// Replaces the field as a whole, flag and unit included, so passing an unset value clears the
// angle. The number is not range-checked.
void EnforcedMotionDataSS::setAngle(const std::string& sender, Value& field, const Value& angle,
                                    const char* changed) {
    field = angle;
    notifyAll(sender, {changed});
}

void EnforcedMotionDataSS::setFMAlpha(std::string sender, const Value& angle) {
    setAngle(sender, state().alpha, angle, key::Alpha);
}

void EnforcedMotionDataSS::setFMBeta(std::string sender, const Value& angle) {
    setAngle(sender, state().beta, angle, key::Beta);
}

void EnforcedMotionDataSS::setFMGamma(std::string sender, const Value& angle) {
    setAngle(sender, state().gamma, angle, key::Gamma);
}

// Same effect as setFMAlpha, for callers that expect a result; there is no failing path, so a
// default result is returned.
Zyn::ZynResult_22_3 EnforcedMotionDataSS::setAlpha(std::string sender, const Value& angle) {
    setFMAlpha(std::move(sender), angle);
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionDataSS::setBeta(std::string sender, const Value& angle) {
    setFMBeta(std::move(sender), angle);
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionDataSS::setGamma(std::string sender, const Value& angle) {
    setFMGamma(std::move(sender), angle);
    return {};
}

// Index 0 is alpha, 1 beta and 2 gamma; at() throws for anything higher. The record's own angles
// are left untouched while a constraint takes over, so they show again once it is gone.
SettedFloatValueWraper EnforcedMotionDataSS::orientationAngle(std::size_t index) {
    const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(referenceConstraint_);
    if (!event) {
        const std::array<const Value*, 3> stored{&state().alpha, &state().beta, &state().gamma};
        return *stored.at(index);
    }
    // While a reference constraint orients the motion, the panel shows the constraint's angles.
    const auto angles = referenceConstraintAngles(event);
    // A constraint without angles gives an unset angle and does not fall back to the stored ones,
    // which are not in force while it is selected.
    if (!angles) {
        return unsetAngle();
    }
    const std::array<double, 3> values{angles->alpha, angles->beta, angles->gamma};
    return {true, values.at(index), host::UnitCode::Angle};
}

void EnforcedMotionDataSS::setSelectedConstraintReference(std::string sender,
                                                          const BaseEntityPointer& constraint) {
    // The orientation helper is told before the member changes. The notification below goes out
    // even when the same constraint is chosen again.
    orientation::onReferenceConstraintSelectionChange(strictCast<appfw::IEntityInterface>(constraint), "");
    if (constraint.target() != referenceConstraint_.target()) {
        referenceConstraint_ = constraint;
    }
    notifyAll(sender, {key::ReferenceConstraint});
}

// Tells whether the reference constraint leaves a component open. An index outside 0 to 5 counts
// as free. The held set numbers components from 1, so index 3 is looked up as 4.
bool EnforcedMotionDataSS::isComponentFree(std::int32_t index) {
    if (index < 0 || index >= DofCount) {
        return true;
    }
    return !heldByReferenceConstraint(
                softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(referenceConstraint_))
                .isHeld(static_cast<std::uint32_t>(index) + 1);
}

void EnforcedMotionDataSS::setCoordValue(const std::string& sender, double x, double y, double z) {
    // A rejected point leaves the stored coordinates as they were and sends no notification.
    if (!realcheck::isPoint(key::CoordValue, x, y, z)) {
        return;
    }
    state().coordValue = {x, y, z};
    notifyAll(sender, {key::CoordValue});
}

// Starts a panel session: a load event entity is edited in record 1, anything else, null included,
// starts a new motion in record 0. The notifications come last, because listeners may read back
// any value and must find the record, definitions and constraints already exchanged.
void EnforcedMotionDataSS::setEditEntity(std::string sender, const EntityPointer& entity) {
    remedyConstraint_ = false;
    if (softCast<Zyn::EOM::IEOMModelLoadEventInterface>(entity)) {
        editEvent(entity);
    } else {
        orientation::recoverOrientationData(orientationclient::EnforcedMotion, false, EntityPointer());
        current_ = 0;
        // The new list is tied to no existing definition set, so definitions of a motion edited
        // earlier are not carried over. List and selection are reset before appendDefinition adds
        // to them.
        representations_ = std::make_unique<LoadRepresentationList>(LoadRepresentationList::SetPointer());
        selectedDefinition_ = NoDefinition;
        appendDefinition(sender);
    }
    // The panel opens on the constraints the model holds now, whatever happened while it was shut.
    refreshConstraintReferences();
    notifyEveryKey(sender);
}

// Switches to record 1 and drops the former definitions, selection and constraint before loading,
// so nothing of a previously edited motion stays behind.
void EnforcedMotionDataSS::editEvent(const EntityPointer& entity) {
    orientation::recoverOrientationData(orientationclient::EnforcedMotion, true, entity);
    current_ = 1;
    representations_.reset();
    selectedDefinition_ = NoDefinition;
    // Must be cleared here, since it is assigned again below just when the event has a reference
    // constraint.
    referenceConstraint_.release();
    const EventPointer event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(entity);
    // This also writes the event's own name, so the entity's name has to be assigned after it.
    loadEventValues(event);
    // The browser's name of the motion is its entity's.
    states_[1].name = entity->getName();
    representations_ = std::make_unique<LoadRepresentationList>(event->getLoadDefinitionSet());
    // Needs the list built just above, whose count limits the selection.
    selectEditedDefinition(event);
    // The event yields a model object while the panel works with entities, hence the lookup
    // through the entity factory.
    const auto reference = event->getReferenceConstraint();
    if (reference) {
        referenceConstraint_ = strictCast<IBaseEntityInterface>(
            host::ServiceHelper::getEntityFactory()->getEntityForObject(reference));
    }
}

// Copies the event into record 1 whatever record is current. Auto apply is turned off for an edit,
// and the approach is derived: a motion with a remote region is a remote one.
void EnforcedMotionDataSS::loadEventValues(const EventPointer& event) {
    EnforcedMotionPanelState& edited = states_[1];
    edited.autoApplied = false;
    edited.name = event->getName();
    edited.description = event->getDescription();
    edited.remote = static_cast<bool>(event->getRemoteRegion());
    edited.rigidDistribution = event->getDistributionType();
    const bool oriented = event->isOrientationSet();
    const Zyn::ZynDouble3DPoint angles = event->getOrientationValue().angles;
    for (auto [field, angle] :
         {std::pair{&edited.alpha, angles.x}, {&edited.beta, angles.y}, {&edited.gamma, angles.z}}) {
        field->isSet = oriented;
        // One flag covers the three angles. Without an orientation the old numbers stay in the
        // fields, so readers must test isSet before using a value.
        if (oriented) {
            field->value.value = angle;
        }
    }
}

// Picks the definition shown first. With 3 definitions and active index 1, a preferred index of 0
// wins and gives 0; an active index of 5 with no preference gives 2, the last.
void EnforcedMotionDataSS::selectEditedDefinition(const EventPointer& event) {
    const auto set = event->getLoadDefinitionSet();
    const auto count = static_cast<std::int64_t>(representations_->count());
    // Leaves the selection at NoDefinition, and a pending preference stays for a later call.
    if (!set || count == 0) {
        return;
    }
    std::int64_t chosen = static_cast<std::int64_t>(set->getActiveIndex());
    // The preference is good for one use: it is cleared when taken, even if the range check below
    // then replaces it.
    if (preferredDefinition_ >= 0) {
        chosen = preferredDefinition_;
        preferredDefinition_ = NoDefinition;
    }
    // The comparison is made in signed 64-bit numbers, so a negative index is caught as well as
    // one past the end.
    if (chosen < 0 || chosen >= count) {
        chosen = count - 1;
    }
    selectedDefinition_ = static_cast<std::int32_t>(chosen);
}

}  // namespace drovek::vorla::plugin::modeling
