// How the force/moment service makes a load: the load-event creator builds the event from the
// tool's bundle, the event is filed under the load group, and the host's common creation command
// records it; a failed creation takes back what the creator made.

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/loadcreation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The creator builds force/moment definitions for this tool.
constexpr const char* ToolName = "force.moment";
constexpr const char* CommandLabel = "CMD_FORCE_MOMENT_CREATION";
constexpr const char* FailureMessage = "MSG_CREATING_FORCEMOMENT_FAILED";

}  // namespace

Zyn::ZynResult_22_3 ForceMomentBizLogicSS::create(const Zyn::CmdParameters& parameters, EntityPointer& entity,
                                                  Command& command) {
    command.release();
    DataBunch bundle(parameters);
    if (loadevents::referencesOf(bundle, loadevents::RegionsKey).empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    bundle.setValue(loadevents::ToolKey, std::string(ToolName));

    const LoadEventCreation made = createLoadEvent(bundle, CommandLabel, FailureMessage);
    if (made.success) {
        entity = made.event;
        // A load oriented by a coordinate system files the system among the referenced ones, and the
        // command files it again after its undo and redo.
        appfw::IEntities created;
        created.push_back(made.event);
        regroupCoordinateSystems(host::CoordinateHelper::collectRelatedCoordinateSystemObjects(created),
                                 *made.record);
        command = made.record;
    }
    if (stage_ != 0) {
        queueCreationMessage(made);
    }
    return made.success ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

}  // namespace drovek::vorla::plugin::modeling
