/*
 * Attaches to the scenario above a selected tree node, answers the panel's questions about its
 * steps and settings, and writes changed settings back through the host's edit helper.
 * attachScenario must succeed first, because the other calls work on the scenario it stores and
 * fall back to fixed answers when there is none. Only a sequential scenario is also observed, and
 * its change notices are turned into property notices that make the panel read again. Removal of
 * the scenario, a session change and destruction all go through releaseScenario, which withdraws
 * the observer before the pointers are dropped.
 */
#include "plugins/modelingplugin/bizlogic/loadsequences/loadconstraintsequencebizlogicss.h"

#include <stdexcept>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Who the panel hears a change from when this service tells it to read an item again.
constexpr const char* ShowInertiaRelief = "ShowInertioRelief";
// These strings are the item names sent with a property notice, so they must match what the panel
// listens for letter by letter, whatever the constants are called.
constexpr const char* IsInertiaRelief = "IsInertioRelief";
constexpr const char* IsResidualVectors = "IsRVectors";
constexpr const char* IsCalculateResidualVectors = "IsCalculateResidualVectors";

// The step each index of the status table stands for.
constexpr const char16_t* StatusSteps[] = {host::entitytype::StaticScenario, host::entitytype::ModesScenario,
                                           host::entitytype::DynamicScenario};
// This count is the only bound checked before StatusSteps is indexed, so it has to change together
// with the number of entries in that array.
constexpr std::int32_t StatusStepCount = 3;
// The status table's columns; the last one is read as the status panel shows it.
constexpr std::int32_t StatusColumns = 4;

// Only these two node types lead to a scenario through their parent; attachScenario turns every
// other type away.
bool isScenarioNode(const icu::UnicodeString& typeKey) {
    return typeKey == host::entitytype::SeqScenarioLoadsConstraints ||
           typeKey == host::entitytype::SeqScenarioSimStatus;
}

// The display text is preferred. When reading it throws a standard exception, the plain cell text
// of the same column is used, so one such cell does not end the whole listing.
icu::UnicodeString lastColumnText(Zyn::EOM::IEOMSimulationStatusInterface& status, std::int64_t row) {
    try {
        return status.getDisplayText(row, StatusColumns);
    } catch (const std::exception&) {
        return status.getCellText(row, StatusColumns);
    }
}

}  // namespace

LoadConstraintSequenceBizLogicSS::LoadConstraintSequenceBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : PropertyChangeHolderOf(access) {}

LoadConstraintSequenceBizLogicSS::~LoadConstraintSequenceBizLogicSS() {
    // No change of the scenario may reach this object once it is gone.
    releaseScenario();
    propertyHandlers_.clear();
}

// The observer is withdrawn with the very pointer it was added with. A scenario that is not
// sequential has no observed_, so only scenario_ is dropped then. Calling this twice does no harm,
// as the second call finds observed_ empty.
void LoadConstraintSequenceBizLogicSS::releaseScenario() {
    if (observed_) {
        host::EntityObserverManager::instance().removeObserver(this, observed_);
        observed_.release();
    }
    scenario_.release();
}

bool LoadConstraintSequenceBizLogicSS::attachScenario(std::uint64_t entityTypeId, std::uint32_t entityId) {
    // The old scenario goes before the new node is examined, so a rejected type, a lacking factory
    // or an unknown id leaves nothing attached and the early returns answer false.
    releaseScenario();
    const icu::UnicodeString typeKey = host::EntityTypeID(entityTypeId).typeName();
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!isScenarioNode(typeKey) || !factory) {
        return hasScenario();
    }
    const auto node = factory->getEntity(typeKey, entityId);
    if (!node) {
        return hasScenario();
    }
    // The user selects a node below the scenario; its parent is the scenario that is kept.
    scenario_ = strictCast<IBaseEntityInterface>(strictCast<IBaseEntityInterface>(node)->getParent());
    if (softCast<ISeqDynamicScenarioEntityInterface>(scenario_)) {
        observed_ = strictCast<appfw::IEntityInterface>(scenario_);
        host::EntityObserverManager::instance().addObserver(this, observed_);
    }
    // The scenarios' lists are brought up to date before the panel reads them.
    ScenarioHelper::refreshLoadRegions();
    ScenarioHelper::refreshConstraintRegions();
    // The panel's first questions come once the host has run its queue; the events read here stay
    // held until then.
    const auto eventSource = getEomScenario();
    AvailableEventsCache events(softCast<Zyn::EOM::IEOMScenarioInterface>(eventSource));
    host::WorkItemManager::instance().push([held = events] { (void)held; }, true);
    return hasScenario();
}

// The result is empty both when nothing is attached and when the attached scenario is not
// sequential, so callers need just one test for the two cases.
LoadConstraintSequenceBizLogicSS::SequencePointer LoadConstraintSequenceBizLogicSS::sequence() const {
    return softCast<ISeqDynamicScenarioEntityInterface>(scenario_);
}

EntityPointer LoadConstraintSequenceBizLogicSS::stepChild(const char16_t* typeKey) const {
    if (!scenario_) {
        return {};
    }
    const auto children = scenario_->getChildren();
    if (!children) {
        return {};
    }
    for (const auto& child : children->getEntities()) {
        // The type must match exactly, and the first matching child wins if there are several.
        if (child && child->getTypeName() == typeKey) {
            return child;
        }
    }
    return {};
}

Zyn::ZynSmartPointer<IScenarioEntityInterface> LoadConstraintSequenceBizLogicSS::getEomScenario() const {
    if (!scenario_) {
        return {};
    }
    // A scenario whose level is Scenario answers for itself. Anything else is represented by its
    // dynamic step, so a sequence without that step yields an empty pointer and the load and
    // constraint listings stay empty.
    const auto own = softCast<Zyn::EOM::IEOMScenarioInterface>(scenario_);
    if (own && own->getLevel() == static_cast<std::int32_t>(host::ScenarioLevel::Scenario)) {
        return strictCast<IScenarioEntityInterface>(scenario_);
    }
    const auto step = stepChild(host::entitytype::DynamicScenario);
    return step ? strictCast<IScenarioEntityInterface>(step)
                : Zyn::ZynSmartPointer<IScenarioEntityInterface>();
}

// An empty name stands for a step that does not exist, and getLoads relies on this to tell whether
// there is a static step.
icu::UnicodeString LoadConstraintSequenceBizLogicSS::stepName(const char16_t* typeKey) const {
    const auto step = stepChild(typeKey);
    return step ? step->getName() : icu::UnicodeString();
}

icu::UnicodeString LoadConstraintSequenceBizLogicSS::getScenarioName() {
    return scenario_ ? scenario_->getName() : icu::UnicodeString();
}

icu::UnicodeString LoadConstraintSequenceBizLogicSS::getStaticStepName() {
    return stepName(host::entitytype::StaticScenario);
}

icu::UnicodeString LoadConstraintSequenceBizLogicSS::getModesStepName() {
    return stepName(host::entitytype::ModesScenario);
}

icu::UnicodeString LoadConstraintSequenceBizLogicSS::getDynamicStepName() {
    return stepName(host::entitytype::DynamicScenario);
}

bool LoadConstraintSequenceBizLogicSS::getInertiaRelief() {
    const auto scenario = sequence();
    // The second value of the pair is the chosen setting, matching the order in which writeSwitch
    // stores its two flags.
    return scenario && scenario->getInertiaRelief().second;
}

bool LoadConstraintSequenceBizLogicSS::isInertiaReliefAvailable() {
    const auto scenario = sequence();
    // Without a sequential scenario the answer is true; with one, it depends on whether a linear
    // static step exists.
    return !scenario || static_cast<bool>(scenario->getLinearStaticStep());
}

bool LoadConstraintSequenceBizLogicSS::getResidualVectors() {
    const auto scenario = sequence();
    // With no sequential scenario this answers true, unlike getInertiaRelief, which answers false.
    return !scenario || scenario->getResidualVectors().second;
}

bool LoadConstraintSequenceBizLogicSS::getScenarioLoadingApproach() {
    Zyn::ZynAny_22_3 value;
    bool on = false;
    // Three things must hold in turn: a scenario is attached, the property can be read, and its
    // value is a boolean. If one fails, the answer is false.
    if (!scenario_ || !scenario_->getProperty(host::definitionkey::LoadingApproach, value).isOk() ||
        !(value >>= on)) {
        return false;
    }
    return on;
}

// The scenario must be attached before this is called; writeSwitch and setScenarioLoadingApproach
// both check that first.
void LoadConstraintSequenceBizLogicSS::writeSetting(const char* key, const Zyn::ZynAny_22_3& value) const {
    DataBunch bundle;
    bundle.setAny(key, value);
    (void)host::EditEntityHelper(strictCast<appfw::IEntityInterface>(scenario_)).setProperties(bundle);
}

void LoadConstraintSequenceBizLogicSS::writeSwitch(const char* key, bool on) const {
    if (!sequence()) {
        return;
    }
    Zyn::ZynAny_22_3 value;
    // The first flag marks the setting as applying and the second carries the choice, so switching
    // off writes {true, false}.
    value <<= host::TwoFlagRecord{true, on};
    writeSetting(key, value);
}

void LoadConstraintSequenceBizLogicSS::setInertiaRelief(bool on) {
    writeSwitch(host::propertykey::InertiaRelief, on);
}

void LoadConstraintSequenceBizLogicSS::setResidualVectors(bool on) {
    writeSwitch(host::propertykey::ResidualVectors, on);
}

void LoadConstraintSequenceBizLogicSS::setScenarioLoadingApproach(bool on) {
    if (!scenario_) {
        return;
    }
    Zyn::ZynAny_22_3 value;
    // This setting is stored as a plain boolean, as its getter expects, and can be written to an
    // attached scenario of either sort, not just a sequential one.
    value <<= on;
    writeSetting(host::definitionkey::LoadingApproach, value);
}

void LoadConstraintSequenceBizLogicSS::getStepSimulationStatus(std::int32_t stepIndex, Names& first,
                                                               Names& second, Names& third, Names& fourth) {
    const auto scenario = sequence();
    // Valid indexes are 0 for the static, 1 for the modes and 2 for the dynamic step. For others,
    // such as 3, the four lists stay as the caller passed them.
    if (!scenario || stepIndex < 0 || stepIndex >= StatusStepCount) {
        return;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> step;
    for (const auto& entity : scenario->getSteps()) {
        if (entity && entity->getTypeName() == StatusSteps[stepIndex]) {
            step = softCast<Zyn::EOM::IEOMScenarioInterface>(entity);
            if (step) {
                break;
            }
        }
    }
    // The table is not read from the step itself but from the scenario its getStatusScenario
    // names.
    const auto related =
        step ? step->getStatusScenario() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>();
    const auto status = related ? related->getSimulationStatus()
                                : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface>();
    if (!status) {
        return;
    }
    // Rows and columns count from 1, so a table of two rows is read as rows 1 and 2, and the last
    // row is included.
    for (std::int64_t row = 1; row <= status->getRowCount(); ++row) {
        // The fourth column is read before anything is appended, so a failure in reading it adds
        // no partial row to the lists.
        const icu::UnicodeString last = lastColumnText(*status, row);
        first.push_back(status->getCellText(row, 1));
        second.push_back(status->getCellText(row, 2));
        third.push_back(status->getCellText(row, 3));
        fourth.push_back(last);
    }
}

void LoadConstraintSequenceBizLogicSS::sessionChanged(std::int32_t /*change*/) {
    releaseScenario();
}

void LoadConstraintSequenceBizLogicSS::notifyChange(const char* item) {
    (void)notifyPropertyChanged(ToolChangeSource, item);
}

bool LoadConstraintSequenceBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (kind == host::ChangeKind::Removed) {
        // The scenario left the model (an undo of its making, a deletion): the panel lets go of it,
        // so that its switches write into nothing that is gone, and reads its items again.
        releaseScenario();
        // The scenario is already released here, so a panel that reads back on these notices gets
        // the answers for no scenario: inertia relief off and residual vectors on.
        notifyChange(IsInertiaRelief);
        notifyChange(IsResidualVectors);
        notifyChange(IsCalculateResidualVectors);
    } else if (kind == host::ChangeKind::ChildCountChanged) {
        const auto scenario = softCast<ISeqDynamicScenarioEntityInterface>(entity);
        // The notice goes out only when the sequence has no linear static step after the change,
        // which is when isInertiaReliefAvailable answers false.
        if (scenario && !scenario->getLinearStaticStep()) {
            notifyChange(ShowInertiaRelief);
        }
    } else if (kind == host::ChangeKind::Updated) {
        notifyChange(IsInertiaRelief);
        notifyChange(IsResidualVectors);
        notifyChange(IsCalculateResidualVectors);
    }
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
