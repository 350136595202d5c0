// `create`: a new interface point from the parameters the host's command hands back, in the
// interface-point group of the part its first region lies on, with the command of its creation.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/parts/representations.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace parameter = host::parameterkey::interfacepoint;
namespace textkey = host::textkey::interfacepoint;
// The entity factory's creation that tells no observer.
constexpr std::int32_t Unannounced = 0;

}  // namespace

// The point takes the parameters as its creation data; one that cannot take them (no region to
// attach it to) is no interface point, and the command fails, leaving nothing.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::create(const Zyn::CmdParameters& parameters,
                                                                  const DataBunch& /*context*/,
                                                                  Command& command) {
    // Emptied before any check, so that every failing return below hands the caller an empty
    // command and not whatever it passed in.
    command = Command();
    const DataBunch bundle(parameters);
    PickedList regionList;
    (void)bundle.getValue(parameter::Regions, regionList);
    // Only the first region decides the owner; regions on other parts do not change the group. A
    // null part ends the creation before a group or an entity is asked for.
    const EntityPointer part = ownerEntityOfFirstReference(host::EntConvert::toEntRefSeq(regionList));
    if (!part) {
        return Result::failure();
    }
    appfw::IEntities browserNodes;
    appfw::IEntities recorded;
    auto& groups = host::DisplayNodeManager::instance();
    // Asked before the group is requested, because only this answer tells a group that was already
    // there from one obtained for this point; the two lists above depend on the difference.
    EntityPointer group = groups.queryInterfacePointGroup(part);
    if (!group) {
        group = groups.getInterfacePointGroup(part, false, false);
        if (!group) {
            return Result::failure();
        }
        // The group goes in ahead of the point, and only when the query found none. An existing
        // group stays out of the creation's record.
        browserNodes.push_back(group);
        recorded.push_back(group);
    }
    const auto entity =
        softCast<IInterfacePointEntityInterface>(host::ServiceHelper::getEntityFactory()->createEntity(
            bundle.getValueOr(parameter::Name, icu::UnicodeString()),
            icu::UnicodeString(host::entitytype::InterfacePoint), Unannounced, group));
    const auto made = softCast<appfw::IEntityInterface>(entity);
    if (!made) {
        return Result::failure();
    }
    (void)made->setParent(group);
    (void)group->addChild(made);
    DataBunch data;
    // The parameters go in whole, as they were received, nested under one key; the bundle above
    // only serves to read the regions and the name.
    data.setValue(host::propertykey::interfacepoint::Creation, parameters);
    // Filled by the point itself and dropped here: the caller gets the command from
    // creationCommand, which can cover a new group as well.
    Command taken;
    if (!made->applyParameters(data.toCmdParams(), taken).isOk()) {
        return Result::failure();
    }
    // Has to be the last entry, since creationCommand takes the last one for the point.
    recorded.push_back(made);
    // A new group stands for the point it holds. With a new group the browser gets {group} and the
    // record {group, point}; with an existing one both get {point}.
    if (browserNodes.empty()) {
        browserNodes.push_back(made);
    }
    host::ModelBrowserHelper().addNodes(browserNodes);
    command = creationCommand(part, recorded, browserNodes);
    // An idle tool creates without a message. The lambda copies the text because this local is
    // gone once create returns, and the queued work may run later.
    if (stage_ != interfacepoint::stage::Idle) {
        host::LocalStr message(textkey::Created);
        message.format(made->getName());
        host::WorkItemManager::instance().push(
            [message] { host::MessageHandler::showMessage(message, host::Severity::Info); }, true);
    }
    return {};
}

// Needs at least one recorded entity, with the point last; create ensures both.
InterfacePointBizLogicSS::Command InterfacePointBizLogicSS::creationCommand(
    const EntityPointer& part, const appfw::IEntities& recorded, const appfw::IEntities& browserNodes) {
    auto record = URFactory::getCommonCreationUR(host::LocalStr(textkey::CreatedLabel).getUStr());
    // The part's finite-element representation takes the new point at once, and again on redo.
    if (const auto rep =
            host::PluginHelper::pfwObject2EOMObject(host::RepUtility::getFEPartRep(part, true))) {
        // Without a representation this step is skipped and the rest of the record is still built.
        Zyn::EOM::IEOMObjectSequence reps;
        reps.push_back(rep);
        (void)host::PluginHelper::bulkGenerateObjects(reps);
        record->addObjectsNeedToBulkGenerate(reps);
    }
    Zyn::EOM::IEOMObjectSequence generated;
    // Index 1 of {group, point} or index 0 of {point}: the point either way, so a new group is
    // never listed for generation.
    generated.push_back(host::PluginHelper::pfwObject2EOMObject(recorded[recorded.size() - 1]));
    record->addEntitiesAddTOMB(recorded);
    record->addEntitiesAddTomMgr(recorded);
    record->addObjectsNeedToBulkGenerate(generated);
    // The search starts from the browser's nodes: the new group if there is one, otherwise the
    // point.
    regroupCoordinateSystems(host::CoordinateHelper::collectRelatedCoordinateSystemObjects(browserNodes),
                             *record);
    return Command(record);
}

}  // namespace drovek::vorla::plugin::modeling
