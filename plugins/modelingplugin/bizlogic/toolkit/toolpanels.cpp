/*
 * Sends requests to the host's panels and reads their answers. The coordinate-input and
 * dimension-box functions pack a request into a ZynAny and pass it to GuiExecutive::notify,
 * looking the service up anew on each call. The mesh-face switch instead finds its toggle with
 * elementAt, compares the toggle's value with the wanted one, and runs a command through
 * CmdInvoker only when they differ. Nothing is remembered here between calls; the toggle itself
 * holds the state.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

#include <cstdint>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/display.h"
#include "host/api/keys/tools.h"

namespace drovek::vorla::plugin::modeling::toolpanels {

namespace {

// Who asks "ShowMeshFace" to switch: a tool.
constexpr std::int32_t MeshFaceEventFromTool = 2;

}  // namespace

// "Joint" and "visibility" give "Joint.visibility".
std::string coordInputRequest(const std::string& panel, const char* operation) {
    return panel + "." + operation;
}

void tellCoordInputPanel(const std::string& panel, const char* operation) {
    if (const auto gui = host::GuiExecutive::service()) {
        (void)gui->notify(host::ShowHideCoordInputPanel,
                          Zyn::ZynAny_22_3(coordInputRequest(panel, operation)));
    }
}

bool isCoordInputPanelVisible(const std::string& question, VisibilityAnswer answer) {
    const auto gui = host::GuiExecutive::service();
    if (!gui) {
        return false;
    }
    const Zyn::ZynAny_22_3 shown = gui->notify(host::ShowHideCoordInputPanel, Zyn::ZynAny_22_3(question));
    // The caller must name the type its panel answers with: an answer that cannot be extracted as
    // that type counts as hidden. As a number, 2 means shown and 0 hidden.
    if (answer == VisibilityAnswer::Number) {
        std::uint32_t number = 0;
        return (shown >>= number) && number != 0;
    }
    bool flag = false;
    return (shown >>= flag) && flag;
}

void showDimensionBox(const std::string& command, const std::string& name, const std::string& id,
                      double value) {
    DataBunch request;
    request.setValue("showHide", true);
    request.setValue("dimensionValue", value);
    request.setValue("dimensionId", id);
    request.setValue("dimensionName", name);
    request.setValue("cmdName", command);
    if (const auto gui = host::GuiExecutive::service()) {
        (void)gui->notify(host::ShowHideDimensionBox, request.toZynAny());
    }
}

Zyn::ZynSmartPointer<host::IUIElementInterface> elementAt(
    const Zyn::ZynSmartPointer<host::IPresentationModelInterface>& model,
    std::initializer_list<const char*> names) {
    Zyn::ZynSmartPointer<host::IUIElementInterface> element;
    if (model.isNull()) {
        return element;
    }
    // An empty path answers the root element itself. The null test comes before each step, so
    // neither a missing root nor a missing child is ever dereferenced.
    element = model->getRootElement();
    for (const char* name : names) {
        if (element.isNull()) {
            break;
        }
        element = element->getChild(name);
    }
    return element;
}

void toggleMeshFaces(const Zyn::ZynSmartPointer<host::ZynISectionViewInterface>& sectionView, bool on) {
    if (sectionView.isNull()) {
        return;
    }
    Zyn::ZynSmartPointer<host::ZynIFEMPluginPMInterface> fem;
    fem.narrowFrom(host::ServiceHelper::getFEMPMService().target(), false);
    // A missing plug-in interface is turned into a null model, which elementAt answers with a null
    // element, so the one test of the toggle below covers both cases.
    const auto toggle = elementAt(fem.isNull() ? Zyn::ZynSmartPointer<host::IPresentationModelInterface>()
                                               : fem->getPresentationModel(),
                                  {host::MeshFacePanelItem, host::MeshFaceToggleItem});
    bool shown = false;
    if (toggle.isNull() || !(toggle->getValue() >>= shown) ||
        toggle->getVisibility() != host::elementstate::Visible) {
        return;
    }
    // An active section view needs the mesh faces, so a request with `on` false still gives true
    // here while the section view is on.
    const bool wanted = on || sectionView->isSectionViewOn();
    if (wanted == shown) {
        return;
    }
    Zyn::CmdParameters parameters;
    parameters.push_back({host::parameterkey::ShowFlag, Zyn::ZynAny_22_3(wanted)});
    parameters.push_back({host::parameterkey::MeshFaceEvent, Zyn::ZynAny_22_3(MeshFaceEventFromTool)});
    host::CmdInvoker invoker(host::commandname::ShowMeshFace, host::plugins::ModelingPlugin);
    (void)invoker.invoke(parameters);
    // The next call compares against this value, so repeating the same request returns early
    // without running the command again.
    toggle->setValue(Zyn::ZynAny_22_3(wanted));
}

}  // namespace drovek::vorla::plugin::modeling::toolpanels
