// The order of plies within a zone: a ply moves up past the next ply of the zone's stack or down
// past the one before, and the panel answers the zones whose stack changed. The panel's layer
// buttons ask the host to run the move and then list only those zones.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/keys/composites.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/composites/compositerecords.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// A move that is its own undo step: the journal puts the stacks back, so there is nothing to do.
class URReorderLayer final : public URBase {
  public:
    explicit URReorderLayer(const icu::UnicodeString& description) : URBase(description) {}
    Zyn::ZynResult_22_3 execute() override { return {}; }
    Zyn::ZynResult_22_3 undo() override { return {}; }
};

enum class Direction { Up, Down, None };

Direction directionOf(const std::string& action) {
    if (action == host::compositekey::MoveUp) {
        return Direction::Up;
    }
    return action == host::compositekey::MoveDown ? Direction::Down : Direction::None;
}

// Whether the ply has a neighbour in the stack in the direction of the move.
bool canMove(const Zyn::EOM::IEOMPlySequence& stack, const PlyPointer& ply, Direction direction) {
    for (std::size_t index = 0; index < stack.size(); ++index) {
        if (ply->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(stack[index]))) {
            return direction == Direction::Up ? index + 1 < stack.size() : index > 0;
        }
    }
    return false;
}

icu::UnicodeString entityName(const PlyPointer& ply) {
    const auto entity = softCast<appfw::IEntityInterface>(ply);
    return entity ? entity->getName() : ply->getName();
}

}  // namespace

CompositeBizLogicSS::Result CompositeBizLogicSS::reorderZoneLayer(const Zyn::CmdParameters& params,
                                                                  ZoneSequence& impactedZones,
                                                                  Command& command) {
    impactedZones = {};
    command.release();
    const DataBunch values(params);
    const Direction direction = directionOf(values.getValueOr<std::string>(host::compositekey::Action, {}));
    const auto ply = softCast<Zyn::EOM::IEOMPlyInterface>(
        objectOf(values.getValueOr<host::EntityReference>(host::compositekey::PlyReference, {})));
    const auto panel = ply ? softCast<Zyn::EOM::IEOMLayeredPanelInterface>(ply->getParent()) : PanelPointer();
    const auto zone = softCast<Zyn::EOM::IEOMCompositeZoneInterface>(
        objectOf(values.getValueOr<host::EntityReference>(host::compositekey::ZoneReference, {})));
    if (!panel || !zone || !panel->isSame(zone->getParent()) || direction == Direction::None ||
        !canMove(zone->getPlies(), ply, direction)) {
        return Result::failure();
    }
    const bool up = direction == Direction::Up;
    for (const auto& impacted : up ? panel->movePlyUp(zone, ply) : panel->movePlyDown(zone, ply)) {
        if (impacted) {
            impactedZones.push_back(impacted);
        }
    }
    const auto text = host::LocalStr(up ? host::compositetext::PlyMovedUp : host::compositetext::PlyMovedDown)
                          .format(entityName(ply))
                          .getUStr();
    host::MessageHandler::showMessage(text, host::Severity::Info, false);
    Zyn::EOM::IEOMObjectSequence generated;
    for (const auto& impacted : impactedZones) {
        generated.push_back(ObjectPointer(impacted));
    }
    (void)host::PluginHelper::bulkGenerateObjects(generated);
    command = Command(new URReorderLayer(text));
    return {};
}

void CompositeBizLogicSS::onLayerUpCommand() {
    moveSelectedLayer(host::compositekey::MoveUp);
}

void CompositeBizLogicSS::onLayerDownCommand() {
    moveSelectedLayer(host::compositekey::MoveDown);
}

// The first ply chosen in the zone table moves within the zone chosen in the panel.
void CompositeBizLogicSS::moveSelectedLayer(const char* action) {
    const auto service = lockDataService();
    const auto panelEntity = softCast<ICompositePanelEntityInterface>(currentPanel_);
    if (!panelEntity || !service) {
        return;
    }
    Record& record = service->getData();
    const auto zone = panelEntity->getZoneByName(record.selectedZone);
    if (!softCast<Zyn::EOM::IEOMCompositeZoneInterface>(zone) || record.selectedZonePlies.empty()) {
        return;
    }
    const auto ply = panelEntity->getPlyByName(record.selectedZonePlies.front());
    if (!softCast<Zyn::EOM::IEOMPlyInterface>(ply)) {
        return;
    }
    DataBunch values;
    values.setValue(host::compositekey::PlyReference, ply->getEntityReference());
    values.setValue(host::compositekey::ZoneReference, zone->getEntityReference());
    values.setValue(host::compositekey::Action, std::string(action));
    DataBunch parameters;
    parameters.setValue(host::compositekey::Parameters, values.toCmdParams());
    host::CmdInvoker invoker(host::commandname::ResetCompositeZoneLayer, host::plugins::ModelingPlugin);
    (void)invoker.invoke(parameters);
    const auto impacted = invoker.getOutputParams().getValueOr<Zyn::EOM::IEOMObjectSequence>(
        host::compositekey::ImpactedZones, {});
    // The move's own notice may have refilled the record; the panel now lists the moved zones only.
    clearCompositeRecord(record);
    for (const auto& each : impacted) {
        if (const auto moved = softCast<Zyn::EOM::IEOMCompositeZoneInterface>(each)) {
            record.zoneRows.push_back(makeZoneRow(moved));
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
