#pragma once
// The layouts of the tool panels the host knows: for each panel, by name, the fields a user can
// type into and the kind of value each takes. A panel takes a typed value only for one of its
// fields and only of that field's kind.

#include <string>
#include <vector>

#include "host/api/panels/pmaccessmanager.h"

namespace host {

// The fields of the panel of that name; empty for a panel whose layout the host does not know.
const std::vector<PanelField>& panelLayout(const std::string& panelName);
// The items of the panel of that name that a tool shows, hides and places on the screen beside
// what it edits (the pressure panel's dimension box); each starts hidden.
const std::vector<std::string>& panelItems(const std::string& panelName);
// The elements a panel holds from the start, by their path in it (the items inside the tool's
// edit container, the display menu's split buttons); each starts shown.
const std::vector<std::string>& panelElements(const std::string& panelName);
// The panel the tool of a command works in: the panel of the command's own name, but for a tool
// that edits in another tool's panel (the assignment editing tool in the assignment panel), so
// that the Apply the user presses there reaches it.
const std::string& panelOfCommand(const std::string& commandName);

}  // namespace host
