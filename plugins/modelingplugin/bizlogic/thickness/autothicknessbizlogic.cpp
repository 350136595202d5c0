/*
 * Sets up and takes down the object that serves both the interactive tool and the commands, and
 * frames each operation it runs. The constructor first binds the gesture and panel handlers and
 * then registers with the host, so a notification finds them in place; the destructor withdraws
 * the registrations. An operation begins with beginOperation, which empties the change lists, the
 * measurements and the counters, and fills the lists as it works. takeUndoCommand then moves those
 * lists into one undo command and leaves the object without them.
 */
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"

#include "host/api/base/servicehelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/thickness.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/tools/displaydomains.h"
#include "host/api/tools/eventhandler.h"

namespace drovek::vorla::plugin::modeling {

namespace panelkeys = host::panelkey::thickness;

AutoThicknessBizlogic::AutoThicknessBizlogic() {
    bindHandlers();
    registerWithHost();
}

AutoThicknessBizlogic::~AutoThicknessBizlogic() {
    // The display is cleared while the object is still whole, and each observer or handler is
    // withdrawn with the same key or domain it was registered under.
    thicknessDisplay_.clear();
    host::SessionManager::instance().detach(this);
    host::EntityObserverManager::instance().removeObserver(this, host::entitytype::ShellSectionProperty);
    host::UIUpdateManager::instance().withdraw(panelkeys::ShellSectionRefresh, *this);
    host::EventHandler::instance().removeDomainEventHandler(host::displaydomain::GeomModelDisplay, this);
    host::EventHandler::instance().removeDomainEventHandler(host::displaydomain::FEM, this);
    host::EventHandler::instance().removeDomainEventHandler(host::EventHandler::UndoRedoDomainId, this);
}

// This table, not the names, decides what a slot does: Wheel calls onHover, Suspend calls
// restartSelection, and Unpick calls onSelectionFeedback.
void AutoThicknessBizlogic::bindHandlers() {
    bindHandler(GestureSlot::Start, this, &AutoThicknessBizlogic::startTool);
    bindHandler(GestureSlot::Suspend, this, &AutoThicknessBizlogic::restartSelection);
    bindHandler(GestureSlot::Terminate, this, &AutoThicknessBizlogic::exitTool);
    bindHandler(GestureSlot::PrimaryClick, this, &AutoThicknessBizlogic::onEmptyClick);
    bindHandler(GestureSlot::ConfirmStage, this, &AutoThicknessBizlogic::onStageClick);
    bindHandler(GestureSlot::CommandWithSelection, this, &AutoThicknessBizlogic::onStageDone);
    bindHandler(GestureSlot::Key, this, &AutoThicknessBizlogic::onKey);
    bindHandler(GestureSlot::Wheel, this, &AutoThicknessBizlogic::onHover);
    bindHandler(GestureSlot::Unpick, this, &AutoThicknessBizlogic::onSelectionFeedback);
    bindHandler(GestureSlot::Pick, this, &AutoThicknessBizlogic::onSelect);
    bindHandler(GestureSlot::PreSelection, this, &AutoThicknessBizlogic::onEntityEnter);
    bindHandler(GestureSlot::PreSelectionList, this, &AutoThicknessBizlogic::onEntityLeave);
    // Stepping back has no slot of its own and is kept in a separate member.
    stepBackHandler_ = bindGestureHandler(this, &AutoThicknessBizlogic::onStageBack);
    propertyHandlers_[panelkeys::Method] = bindGestureHandler(this, &AutoThicknessBizlogic::onMethodChanged);
    propertyHandlers_[panelkeys::SurfaceThickValue] =
        bindGestureHandler(this, &AutoThicknessBizlogic::onThicknessChanged);
    propertyHandlers_[panelkeys::SurfOffsetValue] =
        bindGestureHandler(this, &AutoThicknessBizlogic::onOffsetChanged);
    // This key comes from the command keys, unlike the panel keys used for its neighbours.
    propertyHandlers_[host::thicknesskey::MaxThickness] =
        bindGestureHandler(this, &AutoThicknessBizlogic::onMaxThicknessChanged);
    propertyHandlers_[panelkeys::SurfaceThickApproach] =
        bindGestureHandler(this, &AutoThicknessBizlogic::onApproachChanged);
    // The two edit entries need a handler but no action, so acceptOnly answers them with a default
    // result.
    propertyHandlers_[panelkeys::EditVariableThick] =
        bindGestureHandler(this, &AutoThicknessBizlogic::acceptOnly);
    propertyHandlers_[panelkeys::EditVariableOffset] =
        bindGestureHandler(this, &AutoThicknessBizlogic::acceptOnly);
}

// The refresh and the session observer are withdrawn again by the destructor, so that no
// notification reaches an object that is gone. Every object hears undo and redo from the start: the
// registry's, whose display the display menu's show-thickness button drives while no tool runs,
// as well as a running tool (whose end withdraws it).
void AutoThicknessBizlogic::registerWithHost() {
    (void)host::UIUpdateManager::instance().regist(panelkeys::ShellSectionRefresh, *this);
    host::SessionManager::instance().attach(this);
    host::EventHandler::instance().addDomainEventHandler(host::displaydomain::GeomModelDisplay, this);
    host::EventHandler::instance().addDomainEventHandler(host::displaydomain::FEM, this);
    host::EventHandler::instance().addDomainEventHandler(host::EventHandler::UndoRedoDomainId, this);
    sectionView_ = softCast<host::ZynISectionViewInterface>(host::ServiceHelper::getSectionViewService());
}

AutoThicknessBizlogic::Result AutoThicknessBizlogic::acceptOnly(const std::string& /*key*/,
                                                                const Zyn::ZynAny_22_3& /*value*/) {
    return {};
}

// lastResult_ and the pending sheets, bodies and pairs are left alone: the callers reset the
// first, and autoAssign still needs the others.
void AutoThicknessBizlogic::beginOperation() {
    createdSections_.clear();
    editedSections_.clear();
    // A new object is needed, because takeUndoCommand gives the old one away and leaves the
    // pointer null.
    thicknessPacking_ = std::make_shared<ThicknessPacking>();
    assignCommands_.clear();
    measuredData_.clear();
    pairTotal_ = 0;
    pairFailed_ = 0;
    pairWarnings_ = 0;
}

// Hands the recorded changes over once. A second call without an operation in between gives a
// command with empty lists and no packing.
Zyn::ZynSmartPointer<appfw::IURCommandInterface> AutoThicknessBizlogic::takeUndoCommand() {
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> command(
        new URAutoThickness(std::move(createdSections_), std::move(editedSections_),
                            std::move(thicknessPacking_), std::move(assignCommands_)));
    // A container that was moved from is valid but not sure to be empty, so each is cleared. The
    // counters and measurements stay, since the report reads them after the command.
    createdSections_.clear();
    editedSections_.clear();
    thicknessPacking_.reset();
    assignCommands_.clear();
    return command;
}

}  // namespace drovek::vorla::plugin::modeling
