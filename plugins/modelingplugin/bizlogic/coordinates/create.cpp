// How the coordinate-system service makes a new system from the command's parameters.

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"
#include "plugins/modelingplugin/bizlogic/coordinates/urcoordinatesystem.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* CreatedMessage = "MSG_COORDINATE_SYSTEM_CREATED";

}  // namespace

void CoordinateSystemBizLogicSS::create(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                                        appfw::IEntities& entities, Command& command) {
    // Whatever command the caller passed in is dropped first, so a failure cannot hand back an old
    // one.
    command.release();
    result = guardOperation("CoordinateSystemBizLogicSS::create", Zyn::ZynResult_22_3::failure(),
                            [&] { return createSystem(parameters, entities, command); });
    // The command may already be set when a later step, such as the message, throws; it is
    // released here so that failure comes without a command.
    if (!result.isOk()) {
        command.release();
    }
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::createSystem(const Zyn::CmdParameters& parameters,
                                                             appfw::IEntities& entities, Command& command) {
    // Passed in empty, which has the helper make a new system; the edit passes an existing one to
    // the same helper.
    host::CoordinateHelper::SystemPointer system;
    const Zyn::ZynResult_22_3 made = host::CoordinateHelper::setAttributesWithCreation(parameters, system);
    if (!made.isOk() || !system) {
        // Success without a system is turned into failure, so the caller never gets an ok result
        // with nothing made.
        return made.isOk() ? Zyn::ZynResult_22_3::failure() : made;
    }
    const auto entity = softCast<appfw::IEntityInterface>(system);
    // The system must already hang under its browser node, since regrouping and removal find that
    // node through the parent.
    if (!entity || !entity->getParent()) {
        return Zyn::ZynResult_22_3::failure();
    }
    host::EntityObserverManager::instance().entityAdded(entity);

    command = Zyn::ZynSmartPointer<URCreateCoordinateSystem>(
        new URCreateCoordinateSystem(softCast<baseplugin::IBaseCoordSysInterface>(entity)));
    entities.push_back(entity);
    // Only the first system put in the caller's list is announced: a second one makes the size 2
    // and is added silently.
    if (entities.size() == 1) {
        host::MessageHandler::showMessage(host::LocalStr(CreatedMessage).format(entity->getName()),
                                          host::Severity::Info);
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
