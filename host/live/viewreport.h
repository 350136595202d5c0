#pragma once
// Everything a user of the live host would see, as text for the workbench to print: the browser,
// the scene, the selection with its pick filter and highlights, the display state, the panels, the
// GUI executive's notifications, the instruction at the mouse, the manipulators, the messages and the
// log. Sections with nothing to show are left out.

#include <string>

namespace host {

std::string describeView();

}  // namespace host
