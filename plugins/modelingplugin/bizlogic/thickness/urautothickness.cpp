/*
 * Carries one recorded thickness operation forwards and backwards: it makes or removes section
 * entities, announces the edited sections, runs the assignment commands and brings the colouring
 * into step last. Undo mirrors redo, taking the assignments back in reverse before the entities
 * go. Both directions hold a quiet guard from their first line to their return, so the display
 * step also runs under it. That step is steered by the shared packing record and does nothing when
 * there is none.
 */
#include "plugins/modelingplugin/bizlogic/thickness/urautothickness.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/thickness.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/midsurfaceservice.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/properties.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/suspendedrefresh.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace command = host::commandname::thickness;

constexpr const char* Visible = "Visible";
constexpr const char* Hidden = "Hidden";

// The lookup that may return null is asked first, so a missing presentation model or an item
// already hidden leaves the panel untouched.
void hideEditPanelItem() {
    const auto* found = host::InterfaceStub::getPMAccessManager()->findPresentationModel(command::Gesture);
    if (found != nullptr && found->visibility(host::panelkey::thickness::EditThickContainer) == Visible) {
        host::InterfaceStub::getPMAccessManager()
            ->getPresentationModel(command::Gesture)
            ->setVisibility(host::panelkey::thickness::EditThickContainer, Hidden);
    }
}

// The type passed to the second command is the one the helper reports once the clear has run, so
// the kind of display is not chosen here.
void resetThicknessDisplay() {
    Zyn::CmdParameters clear;
    clear.push_back({"", Zyn::ZynAny_22_3()});
    (void)host::CmdInvoker(command::ClearDisplay, host::plugins::ModelingPlugin).invoke(clear);
    Zyn::CmdParameters change;
    change.push_back({host::thicknesskey::DisplayType,
                      Zyn::ZynAny_22_3(host::AutoThicknessHelper::getShowThicknessType())});
    (void)host::CmdInvoker(command::ChangeDisplayType, host::plugins::ModelingPlugin).invoke(change);
}

// Outside the mid-surface mode a contour that changed faces is drawn again only while the display
// menu shows it; in that mode it always is.
bool keepsResetWhenFacesChanged() {
    // A missing service counts like the mid-surface mode being on: the reset is kept.
    const auto service = softCast<host::ZynIMidSurfServiceInterface>(host::getMidSurfService());
    return service.isNull() || service->isMidSurfaceModeOn() ||
           host::AutoThicknessHelper::isShowThicknessButtonOn();
}

// The model object of a section entity, which solvers read.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> modelObjectOf(
    const Zyn::ZynSmartPointer<IBaseEntityInterface>& section) {
    return strictCast<Zyn::EOM::IEOMObjectInterface>(
        strictCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section));
}

}  // namespace

// The member is built before this body runs, so the section views are held off before the colour
// range is.
QuietThicknessDisplay::QuietThicknessDisplay() : refresh_(host::panelkey::thickness::ShellSectionRefresh) {
    host::AutoThicknessHelper::setEnableRefreshColorRangle(false);
}

// Sets the flag to true rather than back to an earlier value. The member is destroyed after this
// body, so the section views resume last.
QuietThicknessDisplay::~QuietThicknessDisplay() {
    host::AutoThicknessHelper::setEnableRefreshColorRangle(true);
}

// The base class is initialised before the members, so the label is read from the packing while
// the parameter still holds it. A null packing gets the default label.
URAutoThickness::URAutoThickness(SectionEntities created, SectionEntities edited,
                                 std::shared_ptr<ThicknessPacking> packing, URCommands commands)
    : URBase(static_cast<int>(packing ? packing->descriptionId : ThicknessPacking::DefaultDescription)),
      createdSections_(std::move(created)),
      editedSections_(std::move(edited)),
      thicknessPacking_(std::move(packing)),
      assignCommands_(std::move(commands)) {}

URAutoThickness::~URAutoThickness() {
    assignCommands_.clear();
    thicknessPacking_.reset();
}

// Sections are announced one at a time, while their model objects are gathered and generated in
// one bulk call after the loop.
void URAutoThickness::notifyEditedSections() const {
    Zyn::EOM::IEOMObjectSequence objects;
    for (const auto& section : editedSections_) {
        host::EntityObserverManager::instance().entityChanged(strictCast<appfw::IEntityInterface>(section),
                                                              DataBunch());
        objects.push_back(modelObjectOf(section));
    }
    (void)host::PluginHelper::bulkGenerateObjects(objects);
}

void URAutoThickness::bringDisplayInStep(bool redo) const {
    if (!thicknessPacking_) {
        return;
    }
    bool reset = thicknessPacking_->resetDisplay;
    if (thicknessPacking_->facesChanged) {
        if (redo) {
            // The face list must be in place before the reset below, and is emptied after it so
            // that it does not linger into a later refresh.
            host::AutoThicknessHelper::setWaitingForGeometryUpdateDone(true);
            host::AutoThicknessHelper::setAddedDisplayFaces(thicknessPacking_->faces);
        } else {
            host::AutoThicknessHelper::setRemovedDisplayFaces(thicknessPacking_->faces);
        }
        reset = reset && keepsResetWhenFacesChanged();
    }
    if (reset) {
        resetThicknessDisplay();
    }
    redo ? host::AutoThicknessHelper::setAddedDisplayFaces({})
         : host::AutoThicknessHelper::setRemovedDisplayFaces({});
}

Zyn::ZynResult_22_3 URAutoThickness::execute() {
    const QuietThicknessDisplay quiet;
    hideEditPanelItem();
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& section : createdSections_) {
        (void)factory->createEntityForObject(modelObjectOf(section), {});
    }
    notifyEditedSections();
    for (const auto& command : assignCommands_) {
        (void)command->execute();
    }
    bringDisplayInStep(true);
    return {};
}

Zyn::ZynResult_22_3 URAutoThickness::undo() {
    const QuietThicknessDisplay quiet;
    // Backwards, so that a command which built on an earlier one is undone while that earlier
    // one's result still stands.
    for (auto command = assignCommands_.rbegin(); command != assignCommands_.rend(); ++command) {
        (void)(*command)->undo();
    }
    notifyEditedSections();
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& section : createdSections_) {
        (void)factory->removeEntity(strictCast<appfw::IEntityInterface>(section));
    }
    bringDisplayInStep(false);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
