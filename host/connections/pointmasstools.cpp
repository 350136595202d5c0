// The notification the point-mass tools end on ends no other tool: a tool that sends it before the
// modify dialog (the point-sensor tool) goes on running.

#include <vector>

#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/pointmass.h"
#include "host/api/panels/pointsensorkeys.h"

namespace host {
namespace {

const bool Limited = GuiExecutive::limitToolExit(
    commandname::ExitPointMassCommand,
    std::vector<std::string>(std::begin(commandname::pointmass::All), std::end(commandname::pointmass::All)));

}  // namespace
}  // namespace host
