// The host's composite commands. "CreateCompositePanel" hands the body of "entRefSurface" to the
// composite tool and puts the panel it made under "spEntityOut"; the ply commands unwrap their one
// entry "cmdParams" for the tool ("EditCompositePly" reaches the tool filed under
// "CreateCompositePly"), and the creation puts the new ply under "spEntityPly". Each command stacks
// the tool's undo command; one without its input fails and changes nothing.

#include <algorithm>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/composites.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ZynICompositeBizLogicInterface;

Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> compositeTool(const std::string& commandName) {
    Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandName).target(), false);
    return tool;
}

using ObjectSequence = Zyn::EOM::IEOMObjectSequence;
using PanelPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface>;

// The zones of the panels a ply command touches, as they were before it ran. Zones are rebuilt
// rather than edited, and a retired zone goes to the trash unannounced, so afterwards each panel
// whose zones changed tells those who follow it which zones were made and which retired.
class ZoneWatch {
  public:
    void watch(const PanelPointer& panel) {
        if (!panel) {
            return;
        }
        for (const auto& watched : panels_) {
            if (watched.panel->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(panel))) {
                return;
            }
        }
        panels_.push_back({panel, objectsOf(panel->getZones())});
    }
    void announce() const {
        for (const auto& watched : panels_) {
            const ObjectSequence now = objectsOf(watched.panel->getZones());
            const ObjectSequence added = missingFrom(now, watched.zones);
            const ObjectSequence removed = missingFrom(watched.zones, now);
            if (added.empty() && removed.empty()) {
                continue;
            }
            drovek::vorla::plugin::modeling::DataBunch notice;
            notice.setValue(compositekey::AddedZones, added);
            notice.setValue(compositekey::RemovedZones, removed);
            EditEntityHelper::EntityPointer entity;
            entity.narrowFrom(watched.panel.target(), false);
            (void)EntityObserverManager::instance().entityChanged(entity, ChangeKind::Updated, notice);
        }
    }

  private:
    struct Watched {
        PanelPointer panel;
        ObjectSequence zones;
    };
    static ObjectSequence objectsOf(const Zyn::EOM::IEOMCompositeZoneSequence& zones) {
        ObjectSequence objects;
        for (const auto& zone : zones) {
            objects.push_back(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(zone));
        }
        return objects;
    }
    // The objects of `from` that `in` lacks, in order.
    static ObjectSequence missingFrom(const ObjectSequence& from, const ObjectSequence& in) {
        ObjectSequence missing;
        for (const auto& object : from) {
            if (std::none_of(in.begin(), in.end(),
                             [&](const auto& other) { return object->isSame(other); })) {
                missing.push_back(object);
            }
        }
        return missing;
    }

    std::vector<Watched> panels_;
};

// The panel a ply command works on: the one it names, or the parent of the ply it edits.
PanelPointer panelOfPlyCommand(const Zyn::CmdParameters& inner) {
    const drovek::vorla::plugin::modeling::DataBunch values(inner);
    const auto root = ServiceHelper::getRootManager();
    const auto objectOf = [&](const char* key) {
        const auto reference = values.getValueOr<EntityReference>(key, {});
        return reference.isNull() || !root ? EditEntityHelper::EntityPointer() : root->getEntity(reference);
    };
    PanelPointer panel;
    panel.narrowFrom(objectOf(compositekey::LayeredPanel).target(), false);
    if (!panel) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface> ply;
        ply.narrowFrom(objectOf(compositekey::Ply).target(), false);
        if (ply) {
            panel.narrowFrom(ply->getParent().target(), false);
        }
    }
    return panel;
}

}  // namespace

Zyn::ZynResult_22_3 commands::createCompositePanel(CommandCall& call) {
    const auto tool = compositeTool(call.name());
    EntityReference body;
    if (!tool || !call.parameters().getValue(compositekey::Surface, body)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynICompositeBizLogicInterface::EntityPointer panel;
    ZynICompositeBizLogicInterface::Command command;
    const auto result = tool->createPanel(body, panel, command);
    if (result.isOk()) {
        call.outputs().setValue(compositekey::PanelOut, panel);
    }
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::composePly(CommandCall& call) {
    const auto tool = compositeTool(call.name());
    Zyn::CmdParameters inner;
    if (!tool || !call.parameters().getValue(compositekey::Parameters, inner)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynICompositeBizLogicInterface::Command command;
    ZoneWatch zones;
    zones.watch(panelOfPlyCommand(inner));
    if (call.name() == commandname::EditCompositePly) {
        const auto result = tool->editPly(inner, command);
        if (result.isOk()) {
            zones.announce();
        }
        return call.answerWith(result, command);
    }
    ZynICompositeBizLogicInterface::EntityPointer ply;
    const auto result = tool->createPly(inner, ply, command);
    if (result.isOk()) {
        call.outputs().setValue(compositekey::PlyOut, ply);
        // The new ply is announced to those who follow plies, as the model's new plies are, and
        // before its panel's zone notice: a follower that refills its whole view on a new ply
        // would otherwise drop the zones that notice has just given it.
        (void)EntityObserverManager::instance().entityChanged(ply, ChangeKind::Added);
        zones.announce();
    }
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::reorderZoneLayer(CommandCall& call) {
    const auto tool = compositeTool(call.name());
    Zyn::CmdParameters inner;
    if (!tool || !call.parameters().getValue(compositekey::Parameters, inner)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynICompositeBizLogicInterface::ZoneSequence impacted;
    ZynICompositeBizLogicInterface::Command command;
    const auto result = tool->reorderZoneLayer(inner, impacted, command);
    if (result.isOk() && !impacted.empty()) {
        Zyn::EOM::IEOMObjectSequence zones;
        for (const auto& zone : impacted) {
            zones.push_back(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(zone));
        }
        call.outputs().setValue(compositekey::ImpactedZones, zones);
        // Those who follow the panel hear which of its zones the move changed.
        drovek::vorla::plugin::modeling::DataBunch notice;
        notice.setValue(compositekey::ReorderedZones, zones);
        EditEntityHelper::EntityPointer panel;
        panel.narrowFrom(impacted[0]->getLayeredPanel().target(), false);
        (void)EntityObserverManager::instance().entityChanged(panel, ChangeKind::Updated, notice);
    }
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::flipPanelDirection(CommandCall& call) {
    const auto tool = compositeTool(call.name());
    EntityReference panel;
    if (!tool || !call.parameters().getValue(compositekey::PanelReference, panel)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynICompositeBizLogicInterface::Command command;
    return call.answerWith(tool->flipPanelDirection(panel, command), command);
}

bool commands::isPlyEntity(const EditEntityHelper::EntityPointer& entity) {
    return entity && entity->getTypeName() == entitytype::CompositePly;
}

Zyn::ZynResult_22_3 commands::removePlies(const drovek::vorla::appfw::IEntities& entities,
                                          CommandCall& call) {
    const auto tool = compositeTool(commandname::CreateCompositePly);
    if (!tool) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::EOM::IEOMObjectSequence objects;
    ZynICompositeBizLogicInterface::Command command;
    const ZynICompositeBizLogicInterface::EntityList plies(
        EntConvert::toEntRefList(EntConvert::toEntRefSeq(entities)));
    ZoneWatch zones;
    for (const auto& entity : entities) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface> ply;
        ply.narrowFrom(entity.target(), false);
        if (ply) {
            PanelPointer panel;
            panel.narrowFrom(ply->getParent().target(), false);
            zones.watch(panel);
        }
    }
    const auto result = tool->removePlies(plies, objects, command);
    if (result.isOk()) {
        // The plies leave as the model's plies do, announced to those who follow plies.
        for (const auto& entity : entities) {
            (void)EntityObserverManager::instance().entityChanged(entity, ChangeKind::Removed);
        }
        zones.announce();
    }
    return call.answerWith(result, command);
}

}  // namespace host
