#pragma once
// The two small panels a staged tool asks for through the GUI executive: the coordinate-input
// panel in which the user types a point, addressed by the tool's panel name and an operation of
// `host::panelkey::coordinput` ("<panel>.<operation>", a tool's question whether it is shown spelled
// whole, as "Joint.visibility"), and the dimension box beside a glyph that
// shows one value for the user to type over. Without a GUI executive nothing is shown and the
// coordinate-input panel counts as hidden. Besides them, the mesh plug-in's toggle of the mesh
// faces, which tools that work on mesh faces switch on while they run, and the walk to an element
// of a presentation model.

#include <initializer_list>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/panels/sectionview.h"
#include "host/api/panels/uielement.h"

namespace drovek::vorla::plugin::modeling::toolpanels {

// How a tool reads the answer to the question whether its coordinate-input panel is shown: as a
// flag, or, as the force/moment tool does, as an unsigned number that is not 0.
enum class VisibilityAnswer { Flag, Number };

// The request of an operation on a tool's coordinate-input panel: "<panel>.<operation>".
std::string coordInputRequest(const std::string& panel, const char* operation);
// Shows, hides or switches a tool's coordinate-input panel.
void tellCoordInputPanel(const std::string& panel, const char* operation);
// Asks whether a tool's coordinate-input panel is shown, by the tool's whole question.
bool isCoordInputPanelVisible(const std::string& question, VisibilityAnswer answer);

// Shows the dimension box of a tool's command with one value, under the dimension's name and id.
void showDimensionBox(const std::string& command, const std::string& name, const std::string& id,
                      double value);

// The element at the end of a path of child names below a presentation model, each name a child
// of the one before; empty without a model or at the first name the panel lacks.
Zyn::ZynSmartPointer<host::IUIElementInterface> elementAt(
    const Zyn::ZynSmartPointer<host::IPresentationModelInterface>& model,
    std::initializer_list<const char*> names);

// Brings the mesh-face toggle to `on`, or when `on` is false back to what the section view needs,
// running "ShowMeshFace" when the toggle is to change. Nothing without a section view, or while
// the toggle is not shown.
void toggleMeshFaces(const Zyn::ZynSmartPointer<host::ZynISectionViewInterface>& sectionView, bool on);

}  // namespace drovek::vorla::plugin::modeling::toolpanels
