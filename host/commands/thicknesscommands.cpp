// The auto-thickness commands of the modeling plug-in: each reads its request (under
// `thicknesskey::AssignData`, or a face with its section and values), runs the operation on the tool
// filed under the command's name and stacks the undo command the tool kept. A missing or
// unreadable request is a failure that changes nothing.

#include "host/api/display/autothicknesshelper.h"
#include "host/api/keys/display.h"
#include "host/api/keys/thickness.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uielement.h"
#include "host/api/properties/thicknessrecords.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/commands/thicknessdisplaycontrols.h"
#include "host/gesture/gesturedelivery.h"
#include "host/gesture/runningtools.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iautothicknessbizlogic.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Stacks the tool's undo command when the operation succeeded; drops it when it failed.
Zyn::ZynResult_22_3 handBackOf(CommandCall& call, modeling::IAutoThicknessBizlogic& tool,
                               Zyn::ZynResult_22_3 result) {
    const auto command = tool.takeUndoCommand();
    if (result.isOk()) {
        call.handBack(command);
    }
    return result;
}

// Runs the tool's operation on the request the command carries; its undo command joins the step
// when it succeeded and is dropped when it failed.
template <class Request, class Operation>
Zyn::ZynResult_22_3 runAssignment(CommandCall& call, Operation operation) {
    auto* tool = RegistryAccess::feature<modeling::IAutoThicknessBizlogic>(call.name());
    Request request;
    if (tool == nullptr || !call.parameters().getValue(thicknesskey::AssignData, request)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return handBackOf(call, *tool, (tool->*operation)(request));
}

// Runs the tool's operation on one face, its section and the edit's values.
template <class Operation>
Zyn::ZynResult_22_3 runFaceEdit(CommandCall& call, Operation operation) {
    auto* tool = RegistryAccess::feature<modeling::IAutoThicknessBizlogic>(call.name());
    EntityReference face;
    EntityReference section;
    Zyn::CmdParameters attributes;
    if (tool == nullptr || !call.parameters().getValue(thicknesskey::EditFace, face) ||
        !call.parameters().getValue(thicknesskey::EditSection, section) ||
        !call.parameters().getValue(thicknesskey::EditAttributes, attributes)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return handBackOf(call, *tool, (tool->*operation)(face, section, modeling::DataBunch(attributes)));
}

// The tool whose display the display controls switch: the running thickness tool, else the
// registry's object.
modeling::IAutoThicknessBizlogic* displayTool() {
    if (RunningTools::instance().activeCommand() == commandname::thickness::Gesture) {
        if (auto* running =
                dynamic_cast<modeling::IAutoThicknessBizlogic*>(GestureDelivery::instance().activeTool())) {
            return running;
        }
    }
    return RegistryAccess::feature<modeling::IAutoThicknessBizlogic>(commandname::thickness::Gesture);
}

PresentationModel& displayMenu() {
    return *IPMAccessManager::instance().getPresentationModel(panelkey::DisplayMenu);
}

std::string showThicknessButtonPath() {
    return PresentationModel::childPath(panelkey::thickness::ShowThicknessItem,
                                        panelkey::thickness::ShowThicknessButton);
}

}  // namespace

void ThicknessDisplayControls::pressShowThicknessButton(bool on) {
    displayMenu().setElementProperty(showThicknessButtonPath(), elementproperty::ActionButtonIsChecked,
                                     Zyn::ZynAny_22_3(on));
    if (auto* tool = displayTool()) {
        Zyn::ZynResult_22_3 result;
        tool->showThicknessDisplay(result, on);
    }
}

void ThicknessDisplayControls::displayedFacesChanged() {
    if (auto* tool = displayTool()) {
        tool->updateDisplayFaces();
    }
}

bool ThicknessDisplayControls::isShowThicknessButtonChecked() {
    return AutoThicknessHelper::isShowThicknessButtonOn();
}

Zyn::ZynResult_22_3 commands::clearThicknessDisplay(CommandCall& /*call*/) {
    auto* tool = displayTool();
    if (tool == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result;
    tool->showThicknessDisplay(result, false);
    return result;
}

// The contour is drawn again in the new type while the show-thickness button is on.
Zyn::ZynResult_22_3 commands::changeThicknessDisplayType(CommandCall& call) {
    auto* tool = displayTool();
    std::int32_t type = 0;
    if (tool == nullptr || !call.parameters().getValue(thicknesskey::DisplayType, type)) {
        return Zyn::ZynResult_22_3::failure();
    }
    AutoThicknessHelper::setShowThicknessType(type);
    displayMenu().setValue(panelkey::thickness::ShowType, Zyn::ZynAny_22_3(type));
    Zyn::ZynResult_22_3 result;
    if (AutoThicknessHelper::isShowThicknessButtonOn()) {
        tool->showThicknessDisplay(result, true);
    }
    return result;
}

Zyn::ZynResult_22_3 commands::createShellSideSurface(CommandCall& call) {
    auto* tool = RegistryAccess::feature<modeling::IAutoThicknessBizlogic>(call.name());
    std::int32_t first = 0;
    std::int32_t sheet = 0;
    bool top = true;
    if (tool == nullptr || !call.parameters().getValue(thicknesskey::SideSheetId, sheet) ||
        !call.parameters().getValue(thicknesskey::SideTop, top)) {
        return Zyn::ZynResult_22_3::failure();
    }
    (void)call.parameters().getValue(thicknesskey::SideFirstId, first);
    std::int32_t made = 0;
    std::int32_t faces = 0;
    Zyn::ZynResult_22_3 result = tool->buildShellSideSurface(first, sheet, top, 0, made, faces);
    if (result.isOk()) {
        call.outputs().setValue(thicknesskey::SideSheetOut, made);
        call.outputs().setValue(thicknesskey::SideFacesOut, faces);
    }
    return result;
}

Zyn::ZynResult_22_3 commands::editThickness(CommandCall& call) {
    return runFaceEdit(call, &modeling::IAutoThicknessBizlogic::editFaceSection);
}

Zyn::ZynResult_22_3 commands::recalculateThickness(CommandCall& call) {
    return runFaceEdit(call, &modeling::IAutoThicknessBizlogic::recalculateThickness);
}

// The button lies in the running tool's panel and names no face: the tool knows which face it shows.
Zyn::ZynResult_22_3 commands::recalculateEditFace(CommandCall& /*call*/) {
    auto* tool =
        RunningTools::instance().activeCommand() == commandname::thickness::Gesture
            ? dynamic_cast<modeling::IAutoThicknessBizlogic*>(GestureDelivery::instance().activeTool())
            : nullptr;
    if (tool == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    return tool->recalculateEditFace();
}

Zyn::ZynResult_22_3 commands::assignThicknessInRecalculate(CommandCall& call) {
    auto* tool = RegistryAccess::feature<modeling::IAutoThicknessBizlogic>(call.name());
    modeling::EntityListPointer faces;
    modeling::SettedFloatValue thickness;
    if (tool == nullptr || !call.parameters().getValue(thicknesskey::EditFace, faces) ||
        !call.parameters().getValue(thicknesskey::NewThickness, thickness)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return handBackOf(call, *tool, tool->assignSectionToFaces(faces, thickness));
}

Zyn::ZynResult_22_3 commands::autoAssignThickness(CommandCall& call) {
    return runAssignment<modeling::AutoAssignData>(call, &modeling::IAutoThicknessBizlogic::autoAssign);
}

Zyn::ZynResult_22_3 commands::semiAutoAssignThickness(CommandCall& call) {
    return runAssignment<modeling::SemiAutoAssignData>(call,
                                                       &modeling::IAutoThicknessBizlogic::semiAutoAssign);
}

Zyn::ZynResult_22_3 commands::assignConstantThickness(CommandCall& call) {
    auto* tool = RegistryAccess::feature<modeling::IAutoThicknessBizlogic>(call.name());
    modeling::FacePairRecords updated;
    modeling::FacePairRecords stored;
    double tolerance = 0.0;
    if (tool == nullptr || !call.parameters().getValue(thicknesskey::UpdatedPairs, updated) ||
        !call.parameters().getValue(thicknesskey::StoredPairs, stored) ||
        !call.parameters().getValue(thicknesskey::GroupTolerance, tolerance)) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result = tool->assignFacePairGroups(updated, stored, tolerance);
    const auto command = tool->takeUndoCommand();
    // A request without a pair to group changes nothing and keeps no step.
    if (result.isOk() && result.parameters().empty()) {
        call.handBack(command);
    }
    return result;
}

Zyn::ZynResult_22_3 commands::recalculateWholeThickness(CommandCall& call) {
    auto* tool = RegistryAccess::feature<modeling::IAutoThicknessBizlogic>(call.name());
    modeling::EntityListPointer sections;
    if (tool == nullptr || !call.parameters().getValue(thicknesskey::Sections, sections)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return handBackOf(call, *tool, tool->recalculateSections(sections));
}

}  // namespace host
