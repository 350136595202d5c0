/*
 * Keeps the model browser, the observers and the view in step when a coordinate system is created
 * or edited and when that is undone or redone. The create command links the system to its group,
 * adds the node and announces the entity, and its undo takes the node away again. The edit command
 * does the same refresh in both directions. Both commands hold pointers to the system until
 * onRemove releases them, after which running them has no effect.
 */
#include "plugins/modelingplugin/bizlogic/coordinates/urcoordinatesystem.h"

#include "host/api/base/databunch.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr int CreateLabel = 110022;
constexpr int EditLabel = 110023;
// The change kind the observers hear when a creation is undone.
constexpr std::int32_t CreationUndone = 4;
constexpr const char* NameAttribute = host::propertykey::Name;
constexpr const char* IconAttribute = host::propertykey::EntityIcon;

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

}  // namespace

URCreateCoordinateSystem::URCreateCoordinateSystem(
    const Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface>& system)
    : URBase(CreateLabel),
      system_(system),
      group_(system ? system->getGroup() : Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysGroupInterface>()) {}

Zyn::ZynResult_22_3 URCreateCoordinateSystem::execute() {
    if (!system_ || !group_) {
        return {};
    }
    // The group and the system each take the other as an entity, so both are cast first. The two
    // are linked before the node is added.
    const auto entity = softCast<appfw::IEntityInterface>(system_);
    const auto groupEntity = softCast<appfw::IEntityInterface>(group_);
    (void)group_->setCoordinateSystem(entity, entity->getName());
    (void)system_->setGroup(groupEntity);
    host::CoordinateHelper::addBaseCoordGroupNode(entity, false);
    host::EntityObserverManager::instance().entityAdded(entity);
    return {};
}

Zyn::ZynResult_22_3 URCreateCoordinateSystem::undo() {
    if (!system_ || !group_) {
        return {};
    }
    const auto entity = softCast<appfw::IEntityInterface>(system_);
    appfw::IEntities systems;
    systems.push_back(entity);
    // Only the browser node is removed; system_ and group_ are kept, because a redo needs them to
    // link the pair and add the node again.
    host::CoordinateHelper::removeBaseCoordGroupNode(systems, true);
    host::EntityObserverManager::instance().entityChanged(entity, CreationUndone, DataBunch());
    return {};
}

void URCreateCoordinateSystem::onRemove() {
    system_.release();
    group_.release();
}

UREditCoordinateSystem::UREditCoordinateSystem(
    const Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface>& system, bool typeChanged)
    : URBase(EditLabel), system_(system), typeChanged_(typeChanged) {}

Zyn::ZynResult_22_3 UREditCoordinateSystem::refresh() {
    // The group is read anew on every run instead of being stored, so the refresh follows the
    // group the system has at that moment. A released system or one without a group ends the
    // refresh.
    const auto group =
        system_ ? system_->getGroup() : Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysGroupInterface>();
    if (!group) {
        return {};
    }
    const auto entity = softCast<appfw::IEntityInterface>(system_);
    const auto groupEntity = softCast<appfw::IEntityInterface>(group);
    host::ModelBrowserHelper browser;
    // The group node carries the system's name but the group's own icon, hence the two different
    // sources.
    browser.updateAttribute(groupEntity, NameAttribute, Zyn::ZynAny_22_3(entity->getName()), false);
    browser.updateAttribute(groupEntity, IconAttribute, Zyn::ZynAny_22_3(group->getEntityIcon()), false);
    (void)host::CoordinateHelper::updateBaseCoordNode(entity, typeChanged_);
    host::EntityObserverManager::instance().entityChanged(entity, DataBunch());
    // The journal has put the values back; the view draws the system as it now is.
    host::CoordinateHelper::SystemPointer system;
    system.narrowFrom(entity.target(), false);
    // Drawing comes last, after the browser and the observers have been brought up to date.
    host::CoordinateHelper::bulkGenerateObjectsForStandCoord(system);
    return {};
}

void UREditCoordinateSystem::onRemove() {
    // With system_ released, a later refresh finds no group and returns early.
    system_.release();
    typeChanged_ = false;
}

}  // namespace drovek::vorla::plugin::modeling
