/*
 * Joins what the parts of the view say about themselves into one text, in a fixed order, each
 * under its own title. Each part goes through one helper that drops empty text, so describeView
 * needs no checks of its own for that. describeView keeps nothing between calls and asks the parts
 * afresh.
 */
#include "host/live/viewreport.h"

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/logging/loghelper.h"
#include "host/api/manipulator/transformservice.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/display/displaystate.h"
#include "host/display/scene.h"

namespace host {

namespace {

// The early return keeps a title from standing alone and also makes text.back() valid, which an
// empty string would not allow. A final line end is added only when missing, so sections never run
// together.
void section(std::string& out, const char* title, const std::string& text) {
    if (text.empty()) {
        return;
    }
    out.append(title).append(":\n").append(text);
    if (text.back() != '\n') {
        out += '\n';
    }
}

}  // namespace

std::string describeView() {
    std::string out;
    section(out, "browser", describeBrowser());
    section(out, "scene", Scene::instance().describe());
    section(out, "selection", SelectionState::instance().describe());
    section(out, "pick filter", SelectFilter::instance().describe());
    section(out, "highlights", HighlightManager::instance().describe());
    section(out, "display", DisplayState::instance().describe());
    section(out, "panels", IPMAccessManager::instance().describe());
    section(out, "gui", GuiExecutive::instance().describe());
    section(out, "instruction", AtMouseInstruction::instance().describe());
    // Gathered into one string first, so that the whole section disappears when there is nothing
    // to list.
    std::string manipulators;
    for (const UTMHelper* manipulator : UTMHelper::all()) {
        manipulators.append(manipulator->describe()).append("\n");
    }
    if (!TransformManipulator::instance().key().empty()) {
        manipulators.append(TransformManipulator::instance().describe()).append("\n");
    }
    section(out, "manipulators", manipulators);
    section(out, "messages", MessageArea::instance().describe());
    section(out, "log", LogHelper::instance().describe());
    return out;
}

}  // namespace host
