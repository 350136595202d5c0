// How the gravity tool makes a gravity load: the load under the model's gravity group, its
// application to the model, its browser node and the creation's undo command.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/undo/urfactory.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravitygesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using GravityPointer = Zyn::ZynSmartPointer<IGravityEntityInterface>;

constexpr const char* ProgressMessage = "STATUS_GRAVITY_LOAD_CREATE_PROGRESS";
constexpr const char* SuccessMessage = "STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL";
constexpr const char* CommandLabel = "CMD_GRAVITY_LOAD_CREATE";
// Attribute ids are 32 bits wide in the model.
constexpr std::int64_t AttributeIdMask = 0xFFFFFFFF;

template <class I, class From>
Zyn::ZynSmartPointer<I> as(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), false);
    return out;
}

bool modelHasGravityLoad() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    return factory && !factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::GravityLoad)).empty();
}

// Gives the load the next attribute id; a framework exception on the way is logged and costs the
// load its id and nothing else.
void assignAttributeId(const GravityPointer& load) {
    const auto object = as<Zyn::EOM::IEOMLoadInterface>(load);
    if (!object) {
        return;
    }
    (void)guardOperation("GravityGestureHandler::create", false, [&] {
        const std::int64_t id =
            host::ModelingIDHelper::getNextGlobalAttributeID(as<Zyn::EOM::IEOMObjectInterface>(object));
        if (id != 0) {
            object->setAttributeId(static_cast<std::uint32_t>(id & AttributeIdMask));
        }
        return true;
    });
}

// The model's gravity group, made when there is none; a group made here joins `created` first.
EntityPointer gravityGroup(appfw::IEntities& created) {
    auto& groups = host::DisplayNodeManager::instance();
    if (auto group = groups.queryGravityLoadGroup(false)) {
        return group;
    }
    auto group = groups.getGravityLoadGroup(false, false, {});
    if (group) {
        created.push_back(group);
    }
    return group;
}

void setValues(const GravityPointer& load, const EntityPointer& group, const GravityLoadParaData& param) {
    load->setDescription(param.description);
    if (group) {
        (void)group->addChild(load);
        load->setGroup(group);
    }
    load->setConstant(param.constant);
    load->setUnitMode(param.unitMode);
    load->setColor(param.color);
    load->setAcceleration(param.acceleration, param.direction, param.directionIndex);
}

// The load's application to the whole model, listed under the load.
void applyToModel(const GravityPointer& load, appfw::IEntities& created,
                  Zyn::EOM::IEOMObjectSequence& objects) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto apply = factory->createRelatedEntity(icu::UnicodeString(host::entitytype::ApplyModelLoad),
                                                    load->getName(), load);
    if (!apply) {
        return;
    }
    if (const auto application = as<IApplyModelLoadEntityInterface>(apply)) {
        application->setLoad(load);
    }
    created.push_back(apply);
    if (const auto object = host::PluginHelper::pfwObject2EOMObject(apply)) {
        objects.push_back(object);
    }
}

void showInView(const host::EntityReference& reference) {
    host::EntityReferenceSequence references;
    references.push_back(reference);
    host::PluginHelper::setShellVisibleCell(references, true);
}

// Shows the load in the view and the browser. A group without a node is shown first; the headless
// browser opens no group by itself, so the load's node follows in either case.
void showInBrowser(const GravityPointer& load, const EntityPointer& group) {
    const auto base = as<IBaseEntityInterface>(group);
    const bool groupHasNode = base && base->getBrowserIndex() != NoBrowserNode;
    host::ModelBrowserHelper browser(0);
    if (group && !groupHasNode) {
        showInView(group->getEntityReference());
        browser.addNode(group);
    } else {
        showInView(load->getEntityReference());
    }
    browser.addNode(as<appfw::IEntityInterface>(load));
}

}  // namespace

IGravityLoadBizlogic::BaseEntityPointer GravityGestureHandler::create(const GravityLoadParaData& param,
                                                                      bool autoCreate, Command& outCommand) {
    outCommand.release();
    if (autoCreate && modelHasGravityLoad()) {
        return {};
    }
    appfw::IEntities created;
    Zyn::EOM::IEOMObjectSequence objects;
    const EntityPointer group = gravityGroup(created);

    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto load = as<IGravityEntityInterface>(
        factory->createEntity(icu::UnicodeString(host::entitytype::GravityLoad), param.name, {}, false));
    if (!load) {
        return {};
    }
    host::MessageHandler::showMessage(host::LocalStr(ProgressMessage), host::Severity::Info);
    setValues(load, group, param);
    created.push_back(load);
    if (const auto object = as<Zyn::EOM::IEOMObjectInterface>(load)) {
        objects.push_back(object);
    }
    assignAttributeId(load);
    applyToModel(load, created, objects);
    showInBrowser(load, group);

    const auto record = URFactory::getCommonCreationUR(host::LocalStr(CommandLabel).getUStr());
    record->addEntitiesAddTOMB(created);
    record->addEntitiesAddTomMgr(created);
    record->addObjectsNeedToBulkGenerate(objects);
    outCommand = record;

    host::MessageHandler::showMessage(host::LocalStr(SuccessMessage).format(load->getName()),
                                      host::Severity::Info);
    return as<IBaseEntityInterface>(load);
}

IGravityLoadBizlogic::BaseEntityPointer GravityGestureHandler::autoCreateGravityLoad() {
    if (modelHasGravityLoad()) {
        return {};
    }
    GravityLoadParaData param;
    if (!getDefaultParam(param)) {
        return {};
    }
    DataBunch bunch;
    bunch.setValue(GravityParamKey, param);
    bunch.setValue(GravityAutoCreateKey, true);
    return as<IBaseEntityInterface>(
        host::CreateEntityHelper(host::commandname::CreateGravityLoad).create(bunch));
}

}  // namespace drovek::vorla::plugin::modeling
