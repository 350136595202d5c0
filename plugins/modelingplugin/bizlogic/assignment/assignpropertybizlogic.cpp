// The property assignment tool's start and end, its choice of a property and the mesh-face display.

#include "plugins/modelingplugin/bizlogic/assignment/assignpropertybizlogic.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/display.h"
#include "host/api/keys/tools.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr int ChoosePropertyInstruction = 10362;
constexpr int PickTargetsInstruction = 10361;
constexpr const char* ShowKey = host::panelkey::assignment::Shown;
// Read from the tool's own panel at each property choice, whereas the button key below is written
// to the material and section panels.
constexpr const char* AssignToKey = "IsAssignTo";
constexpr const char* AssignButtonKey = "UpdateAssignBtn";
// The observer manager's kind for a property whose definition changed.
constexpr std::int32_t PropertyRedefined = 4;

}  // namespace

// The target list is created empty here, so later code can reset and count it without a null
// check. Binding the handlers is what connects the gesture slots to the methods.
AssignPropertyBizlogic::AssignPropertyBizlogic() : targets(host::EntConvert::toEntRefList({})) {
    sectionView.narrowFrom(host::ServiceHelper::getSectionViewService().target(), true);
    bindHandler(GestureSlot::Start, this, &AssignPropertyBizlogic::onInitialize);
    bindHandler(GestureSlot::Terminate, this, &AssignPropertyBizlogic::onLeave);
    bindHandler(GestureSlot::Pick, this, &AssignPropertyBizlogic::onPick);
    bindHandler(GestureSlot::PickList, this, &AssignPropertyBizlogic::onSelectionList);
    bindHandler(GestureSlot::ConfirmStage, this, &AssignPropertyBizlogic::onApplyGesture);
    bindHandler(GestureSlot::CommandWithSelection, this, &AssignPropertyBizlogic::onApplyCode);
    bindHandler(GestureSlot::Key, this, &AssignPropertyBizlogic::onResetTargets);
}

// After onLeave the stage is already Inactive and nothing is left to do here.
AssignPropertyBizlogic::~AssignPropertyBizlogic() {
    // A tool that goes while it runs leaves no handler with the panels and no observation behind.
    if (stage != Inactive) {
        registerWithPanels(false);
        observe(propertyEntity(), false);
    }
}

host::PresentationModel& AssignPropertyBizlogic::panel() const {
    return *host::InterfaceStub::getPMAccessManager()->getPresentationModel(AssignPropertyPanel);
}

// Resolves the stored reference on each call instead of keeping a pointer. The result is empty
// when no property is chosen, so callers have to test it.
AssignPropertyBizlogic::EntityPointer AssignPropertyBizlogic::propertyEntity() const {
    if (propertyRef.isNull()) {
        return {};
    }
    return host::ServiceHelper::getRootManager()->getEntity(propertyRef);
}

// Registering nullptr is how the tool withdraws its handler from both panels.
void AssignPropertyBizlogic::registerWithPanels(bool registered) {
    auto* panels = host::InterfaceStub::getPMAccessManager();
    for (const char* name : {MaterialPanel, SectionPanel}) {
        panels->getPresentationModel(name)->registerEventHandler(registered ? this : nullptr);
    }
}

void AssignPropertyBizlogic::updateAssignButtons(bool enabled) {
    auto* panels = host::InterfaceStub::getPMAccessManager();
    for (const char* name : {MaterialPanel, SectionPanel}) {
        panels->getPresentationModel(name)->setValue(AssignButtonKey, Zyn::ZynAny_22_3(enabled), true);
    }
}

// A null entity is accepted so that callers can pass propertyEntity() directly, even when no
// property has been chosen yet.
void AssignPropertyBizlogic::observe(const EntityPointer& entity, bool observed) {
    if (entity.isNull()) {
        return;
    }
    auto& observers = host::EntityObserverManager::instance();
    if (observed) {
        observers.addObserver(this, entity);
    } else {
        observers.removeObserver(this, entity);
    }
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::onInitialize() {
    showMeshFace(true);
    registerWithPanels(true);
    // A start that arrives while the tool is already running skips this block and keeps the
    // current property and targets. The stage must leave Inactive before the preselection is
    // handled below, since onPropertySelected ignores selections in that stage.
    if (stage == Inactive) {
        stage = ChoosingProperty;
        targets->reset();
        propertyRef = {};
        host::AtMouseInstruction::instance().show(ChoosePropertyInstruction);
    }
    PickedList preselected;
    (void)commandParameters.getValue(PreselectedPropertyKey, preselected);
    // Without a preselected property the list stays null or empty, the call returns at once, and
    // the instruction to choose a property remains.
    onPropertySelected(preselected);
    // The parameters serve one start only; kept, they would select the same property again at the
    // next one.
    commandParameters = DataBunch();
    updateAssignButtons(true);
    panel().setValue(ShowKey, Zyn::ZynAny_22_3(true), false);
    panel().setPendingTargets(false);
    return {};
}

Zyn::ZynResult_22_3 AssignPropertyBizlogic::onLeave() {
    showMeshFace(false);
    registerWithPanels(false);
    (void)onResetTargets({}, {});
    // Set after the target reset, because a reset puts the tool into PickingToLeave and would
    // otherwise undo it.
    stage = Inactive;
    updateAssignButtons(false);
    panel().setValue(ShowKey, Zyn::ZynAny_22_3(false), false);
    host::AtMouseInstruction::instance().close(host::AtMouseInstruction::CloseAll);
    return {};
}

// Only stores the parameters; onInitialize reads them, so they have to be set before the tool
// starts.
void AssignPropertyBizlogic::setCommandParameters(const Zyn::CmdParameters& parameters) {
    commandParameters = DataBunch(parameters);
}

// Handles each usable reference in turn, so the last one wins. With material A, a part and section
// B selected, A is chosen, the part is skipped, and B then replaces A and takes over the
// observation.
void AssignPropertyBizlogic::onPropertySelected(const PickedList& selected) {
    if (stage == Inactive || selected.isNull() || selected->count() == 0) {
        return;
    }
    for (const host::EntityReference& reference : selected->references()) {
        const std::uint32_t type = host::filterTypeId(reference);
        if (!host::SelectFilter::isLineISOMaterial(type) && !host::SelectFilter::isSectionProperty(type)) {
            continue;
        }
        const auto entity = host::ServiceHelper::getRootManager()->getEntity(reference);
        if (entity.isNull()) {
            continue;
        }
        (void)(panel().getValue(AssignToKey) >>= assignTo);
        // Has to run while propertyRef still names the former property, since propertyEntity()
        // resolves that reference. Choosing the same property again removes the observer and adds
        // it back, so it is not registered twice.
        observe(propertyEntity(), false);
        observe(entity, true);
        propertyRef = reference;
        // Only the first choice moves the stage: to 3 when the panel's flag is true, to 2 when it
        // is false. Replacing the property during picking refreshes assignTo but leaves stage and
        // filter alone.
        if (stage == ChoosingProperty) {
            stage = assignTo ? PickingToLeave : PickingTargets;
            applyStageFilter();
        }
        // Targets picked for the former property are dropped here, so they are not carried over to
        // the new one.
        promptForTargets(entity);
        panel().setPendingTargets(false);
    }
}

void AssignPropertyBizlogic::promptForTargets(const EntityPointer& property) {
    targets->reset();
    showPickInstruction(property);
}

// Leaves the targets untouched, unlike promptForTargets; reportOutcome relies on this because it
// still needs them for its success message. The property must not be null, as its name is read.
void AssignPropertyBizlogic::showPickInstruction(const EntityPointer& property) {
    Zyn::ZynSequence<Zyn::ZynAny_22_3> arguments;
    arguments.push_back(Zyn::ZynAny_22_3(property->getName()));
    host::AtMouseInstruction::instance().show(PickTargetsInstruction, arguments);
}

// Returns true only for a removal or a redefinition, and other kinds change nothing. Both send the
// tool back to choosing with no targets, but after a redefinition the reference and its
// observation are kept.
bool AssignPropertyBizlogic::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (kind == host::ChangeKind::Removed) {
        // The chosen property is gone: the tool lets go of it and waits for another, where it
        // would otherwise prompt for targets that no pick can be given.
        observe(entity, false);
        // With the reference cleared, propertyEntity() returns an empty pointer, so the next
        // choice has no former property to stop observing.
        propertyRef = {};
    } else if (kind != PropertyRedefined) {
        return false;
    }
    stage = ChoosingProperty;
    applyStageFilter();
    targets->reset();
    host::AtMouseInstruction::instance().show(ChoosePropertyInstruction);
    return true;
}

// onInitialize turns the display on and onLeave turns it off, both through the section view
// obtained in the constructor.
void AssignPropertyBizlogic::showMeshFace(bool show) {
    toolpanels::toggleMeshFaces(sectionView, show);
}

}  // namespace drovek::vorla::plugin::modeling
