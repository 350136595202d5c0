// A sheet body becomes a layered panel: its material and section assignments go (through the
// property feature, so that undo gives them back), the part makes the panel on the body, the panel
// gets its first zone, and one undo command keeps the browser in step.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/ursequence.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char16_t* SequenceLabel = u"UR Create Panel";
constexpr const char16_t* CoordinatesLabel = u"UR Coords";
constexpr std::uint64_t ZoneIdMask = 0xFFFFFFFFU;

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

EntityPointer entityOf(const Zyn::ZynIService& object) {
    return softCast<appfw::IEntityInterface>(object);
}

// The panel's browser entity and node follow undo and redo, and so do the assignments that went.
class URCreatePanel final : public URBase {
  public:
    URCreatePanel() : URBase(host::LocalStr(host::compositetext::PanelCreateLabel).getUStr()) {}

    void complete(const PanelPointer& made) {
        panel_ = made;
        plies_ = made->getPlies();
        completed_ = true;
    }
    void keepPropertyCommand(const Command& command) { propertyCommand_ = command; }

    Zyn::ZynResult_22_3 execute() override {
        const auto factory = host::ServiceHelper::getEntityFactory();
        (void)factory->createEntityForObject(ObjectPointer(panel_), host::entitytype::CompositePanel);
        for (const auto& ply : plies_) {
            (void)factory->createEntityForObject(ObjectPointer(ply), host::entitytype::CompositePly);
        }
        host::ModelBrowserHelper().addNode(entityOf(Zyn::ZynIService(panel_)));
        if (propertyCommand_) {
            (void)propertyCommand_->execute();
        }
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        removeEntities();
        if (propertyCommand_) {
            (void)propertyCommand_->undo();
        }
        return {};
    }
    void onRemove() override {
        panel_.release();
        plies_ = {};
        propertyCommand_.release();
    }

  protected:
    // A command dropped before the panel was finished takes the panel and the lost assignments back.
    ~URCreatePanel() override {
        if (completed_) {
            return;
        }
        if (panel_) {
            removeEntities();
            (void)host::EOMTrashbin::instance().softDelete({ObjectPointer(panel_)});
        }
        if (propertyCommand_) {
            (void)propertyCommand_->undo();
        }
    }

  private:
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

    void removeEntities() {
        const auto factory = host::ServiceHelper::getEntityFactory();
        const EntityPointer panelEntity = entityOf(Zyn::ZynIService(panel_));
        host::ModelBrowserHelper().removeNode(panelEntity);
        for (const auto& ply : plies_) {
            if (const auto entity = entityOf(Zyn::ZynIService(ply))) {
                (void)factory->deleteEntity(entity);
            }
        }
        if (panelEntity) {
            (void)factory->deleteEntity(panelEntity);
        }
    }

    Command propertyCommand_;
    PanelPointer panel_;
    Zyn::EOM::IEOMPlySequence plies_;
    bool completed_ = false;
};

// Takes the assignments away through the property feature; its command gives them back.
Command unassign(const CompositeBizLogicSS::Associations& associations) {
    auto* feature = dynamic_cast<IAssignPropertyBizlogic*>(
        host::InterfaceStub::getIBizlogicFactory()->getBizlogic(host::commandname::AssignProperty));
    if (associations.empty() || feature == nullptr) {
        return {};
    }
    appfw::IEntities entities;
    for (const auto& association : associations) {
        if (auto entity = entityOf(Zyn::ZynIService(association))) {
            entities.push_back(entity);
        }
    }
    (void)feature->unassign(host::EntConvert::toEntRefList(host::EntConvert::toEntRefSeq(entities)));
    return feature->getURCommand();
}

}  // namespace

void CompositeBizLogicSS::numberZones(const ZoneSequence& zones) const {
    for (const auto& zone : zones) {
        const std::int64_t id = host::ModelingIDHelper::getNextGlobalAttributeID(ObjectPointer(zone));
        if (id != 0) {
            zone->setZoneId(static_cast<std::uint32_t>(static_cast<std::uint64_t>(id) & ZoneIdMask));
        }
    }
}

CompositeBizLogicSS::Result CompositeBizLogicSS::createPanel(const host::EntityReference& body,
                                                             EntityPointer& panelEntity, Command& command) {
    panelEntity.release();
    command.release();
    const auto bodyObject = softCast<Zyn::EOM::IEOMGeomBodyInterface>(objectOf(body));
    const auto part = bodyObject ? softCast<Zyn::EOM::IEOMCompositePartInterface>(bodyObject->getOwner())
                                 : Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositePartInterface>();
    if (!part || !bodyObject->getReferencingObjects(host::objectclass::LayeredPanel).empty()) {
        return Result::failure();
    }
    Zyn::ZynSmartPointer<URCreatePanel> creation(new URCreatePanel());
    Associations associations;
    collectBodyAssociations(ObjectPointer(bodyObject), associations, host::objectclass::LineIsoMaterial);
    collectBodyAssociations(ObjectPointer(bodyObject), associations, host::objectclass::ShellSection);
    creation->keepPropertyCommand(unassign(associations));
    const PanelPointer panel = part->createLayeredPanel({});
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!panel || !factory) {
        return Result::failure();
    }
    panel->setGeomBody(ObjectPointer(bodyObject));
    ZoneSequence created;
    ZoneSequence removed;
    rebuildPanelZones(PanelTopology(panel), created, removed);
    panelEntity = factory->createEntityForObject(ObjectPointer(panel), host::entitytype::CompositePanel);
    for (const auto& zone : created) {
        (void)factory->createEntityForObject(ObjectPointer(zone), host::entitytype::CompositeZone);
    }
    numberZones(created);
    host::ModelBrowserHelper().addNode(panelEntity);
    creation->complete(panel);
    command = withRegrouping(
        Command(creation),
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects({entityOf(Zyn::ZynIService(panel))}),
        SequenceLabel);
    (void)host::PluginHelper::bulkGenerateObjects({ObjectPointer(panel)});
    messageText1_ = host::LocalStr(host::compositetext::CreatedSuccess).format(panel->getName()).getUStr();
    return {};
}

CompositeBizLogicSS::Command CompositeBizLogicSS::withRegrouping(const Command& command,
                                                                 const Zyn::EOM::IEOMObjectSequence& systems,
                                                                 const char16_t* label) {
    if (systems.empty()) {
        return command;
    }
    Zyn::ZynSmartPointer<URSequence> sequence(new URSequence(icu::UnicodeString(label)));
    sequence->pushStack(command);
    if (auto* regrouping = host::InterfaceStub::getIBizlogicFactory()->createCoordiSysReparentingBizlogic()) {
        auto record = URFactory::getURFull(CoordinatesLabel);
        regrouping->runExtraLogic(systems);
        record->addExtraURData(systems);
        record->addExtraURLogicHandler(regrouping);
        sequence->pushStack(Command(record));
    }
    return Command(sequence);
}

}  // namespace drovek::vorla::plugin::modeling
