/*
 * Finds or creates the group entities under which the browser shows loads, joints, materials and
 * the like, and puts entities under them. The query methods only look, while the get methods first
 * query and then create what is missing. Groups that belong to a part go through queryPartGroup()
 * and getPartGroup(), groups without a parent through queryModelGroup() and getModelGroup(). The
 * display methods bring in model objects that have no browser node yet. Changes to single
 * attribute nodes pass through a queue that can be held back and later worked off in order.
 */
#include "host/api/browser/displaynodemanager.h"

#include <functional>
#include <memory>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/ties.h"
#include "host/api/model/eommodel.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {

namespace {

using drovek::vorla::appfw::IEntityInterface;
using EntityPointer = DisplayNodeManager::EntityPointer;

// The manager is made on first use. startFresh() destroys it and puts a new one in its place, so a
// reference from instance() must not be kept across that call.
std::unique_ptr<DisplayNodeManager>& liveManager() {
    static std::unique_ptr<DisplayNodeManager> manager = std::make_unique<DisplayNodeManager>();
    return manager;
}

// What the groups are called in the browser.
constexpr const char16_t* ReferencedSystems = u"Referenced Coordinate Systems";
// The names of the two coordinate system groups serve both to look a group up and to create it, so
// query and get must share them.
constexpr const char16_t* UnreferencedSystems = u"Unreferenced Coordinate Systems";

bool isLive(const EntityPointer& entity) {
    const ModelObject* object = modelObjectOf(entity);
    // An entity without a model object counts as not live, which makes applyAttributeNode() take
    // its node away.
    return object != nullptr && object->live();
}

EntityPointer made(const EntityPointer& group, bool notify, bool show) {
    // A failed creation arrives here as an empty pointer and is passed on without a notice or a
    // node.
    if (!group) {
        return group;
    }
    // Observers are told of the group before it gets its browser node.
    if (notify) {
        group->notifyChanged(ChangeKind::Created);
    }
    if (show) {
        ModelBrowserHelper().addNode(group);
    }
    return group;
}

// Gives a group without a node its node under `root`, or at the top of the model's tab without one.
void showGroup(const EntityPointer& group, const EntityPointer& root) {
    // A group that has a node keeps its place, even when `root` names another.
    if (hasBrowserNode(group)) {
        return;
    }
    if (root) {
        ModelBrowserHelper().addNode(group, root);
    } else {
        ModelBrowserHelper().addNode(group);
    }
}

// The first group of the type in the trash bin that `wanted` accepts, or none.
EntityPointer trashedGroup(const char16_t* type, const std::function<bool(const ModelObject&)>& wanted) {
    ModelStore* store = ModelStore::live();
    // Without a live store there is no trash bin to search, and the answer is none.
    if (store == nullptr) {
        return {};
    }
    for (ModelObject* group : store->trashedOfType(icu::UnicodeString(type))) {
        if (wanted(*group)) {
            return pointerTo<IEntityInterface>(group);
        }
    }
    return {};
}

}  // namespace

DisplayNodeManager& DisplayNodeManager::instance() {
    return *liveManager();
}

void DisplayNodeManager::startFresh() {
    liveManager() = std::make_unique<DisplayNodeManager>();
}

EntityPointer DisplayNodeManager::queryPartGroup(const EntityPointer& part, const char16_t* type,
                                                 bool inTrash) {
    if (!part) {
        return {};
    }
    // Recorded before the factory and the owner are checked, so even a query that finds nothing
    // changes currentPart_.
    currentPart_ = part;
    auto factory = ServiceHelper::getEntityFactory();
    const ModelObject* owner = modelObjectOf(part);
    if (!factory || owner == nullptr) {
        return {};
    }
    // The groups of a type are few (one per part at most), and the type index finds them: a part's
    // own children may be many.
    for (const auto& group : factory->getEntitiesOfType(icu::UnicodeString(type))) {
        const ModelObject* object = modelObjectOf(group);
        // The type index covers the whole model, so groups under other parts turn up here as well;
        // the parent id sorts them out, and groups that are no longer live are skipped.
        if (object != nullptr && object->parentId() == owner->id() && object->live()) {
            return group;
        }
    }
    // The trash bin is searched only on request and only after no live group was found, so a live
    // group wins. What comes from there is not live, which a caller passing `inTrash` has to allow
    // for.
    return inTrash
               ? trashedGroup(type, [&](const ModelObject& group) { return group.parentId() == owner->id(); })
               : EntityPointer();
}

EntityPointer DisplayNodeManager::getPartGroup(const EntityPointer& part, const char16_t* type,
                                               const char16_t* name, bool notify, bool show) {
    // An existing group is returned untouched: `name`, `notify` and `show` matter only for a new
    // one.
    if (auto group = queryPartGroup(part, type)) {
        return group;
    }
    auto factory = ServiceHelper::getEntityFactory();
    // The query also gives none for an empty part, so the part is tested again here. Otherwise the
    // group would be created without a parent, as a model group is.
    if (!part || !factory) {
        return {};
    }
    return made(factory->createEntity(icu::UnicodeString(type), icu::UnicodeString(name), part, false),
                notify, show);
}

EntityPointer DisplayNodeManager::queryModelGroup(const char16_t* type, const icu::UnicodeString& name,
                                                  bool inTrash) {
    auto factory = ServiceHelper::getEntityFactory();
    if (!factory) {
        return {};
    }
    for (const auto& group : factory->getEntitiesOfType(icu::UnicodeString(type))) {
        // An empty name accepts any name, as queryGravityLoadGroup() uses it. A group with a
        // parent belongs to that parent and is passed over even if type and name fit.
        if (group && (name.isEmpty() || group->getName() == name) && !group->getParent()) {
            return group;
        }
    }
    // The same test as for live groups, made on the model object, where having no parent reads as
    // NoObject.
    const auto atTheTop = [&](const ModelObject& group) {
        return group.parentId() == NoObject && (name.isEmpty() || group.name() == name);
    };
    return inTrash ? trashedGroup(type, atTheTop) : EntityPointer();
}

EntityPointer DisplayNodeManager::getModelGroup(const char16_t* type, const icu::UnicodeString& name,
                                                bool notify, bool show) {
    // Type and name together identify the group: if the only one of the type bears another name, a
    // second is created.
    if (auto group = queryModelGroup(type, name)) {
        return group;
    }
    auto factory = ServiceHelper::getEntityFactory();
    if (!factory) {
        return {};
    }
    // The empty parent is what makes this a model group that queryModelGroup() can find again.
    return made(factory->createEntity(icu::UnicodeString(type), name, {}, false), notify, show);
}

EntityPointer DisplayNodeManager::queryConstraintApplyGroup(const EntityPointer& part, bool inTrash) {
    return queryPartGroup(part, host::entitytype::ConstraintApplyGroup, inTrash);
}
// The label is the same as in getConstraintGroup(), but this group hangs under a part and that one
// has no parent.
EntityPointer DisplayNodeManager::getConstraintApplyGroup(const EntityPointer& part, bool notify, bool show) {
    return getPartGroup(part, host::entitytype::ConstraintApplyGroup, u"Constraints", notify, show);
}
EntityPointer DisplayNodeManager::queryLoadApplyGroup(const EntityPointer& part, bool inTrash) {
    return queryPartGroup(part, host::entitytype::ApplyLoadGroup, inTrash);
}
EntityPointer DisplayNodeManager::getLoadApplyGroup(const EntityPointer& part, bool notify, bool show) {
    return getPartGroup(part, host::entitytype::ApplyLoadGroup, u"Loads", notify, show);
}
EntityPointer DisplayNodeManager::getCurrentPart(const EntityReference& reference) const {
    const auto part = PluginHelper::getPart(reference);
    // A reference that leads to no part gives an empty pointer, and no part entity is asked for.
    return part.isNull() ? EntityPointer() : PluginHelper::getPartEntity(part);
}

EntityPointer DisplayNodeManager::queryPointSensorGroup(const EntityPointer& part, bool inTrash) {
    return queryPartGroup(part, host::entitytype::PointSensorGroup, inTrash);
}
EntityPointer DisplayNodeManager::getPointSensorGroup(const EntityPointer& part, bool notify, bool show) {
    return getPartGroup(part, host::entitytype::PointSensorGroup, u"Point Sensors", notify, show);
}
// The lookup compares parent ids only, so nothing in it requires the owner to be a part.
EntityPointer DisplayNodeManager::queryDiscreteTieGroup(const EntityPointer& owner, bool inTrash) {
    return queryPartGroup(owner, host::entitytype::DiscreteTieContainer, inTrash);
}
EntityPointer DisplayNodeManager::getDiscreteTieGroup(const EntityPointer& owner, bool notify, bool show) {
    return getPartGroup(owner, host::entitytype::DiscreteTieContainer, u"Discrete Ties", notify, show);
}
EntityPointer DisplayNodeManager::queryJointGroup(const EntityPointer& part, bool inTrash) {
    return queryPartGroup(part, host::entitytype::JointGroup, inTrash);
}
EntityPointer DisplayNodeManager::getJointGroup(const EntityPointer& part, bool notify, bool show) {
    return getPartGroup(part, host::entitytype::JointGroup, u"Joints", notify, show);
}
EntityPointer DisplayNodeManager::queryInterfacePointGroup(const EntityPointer& part, bool inTrash) {
    return queryPartGroup(part, host::entitytype::InterfacePointContainer, inTrash);
}
EntityPointer DisplayNodeManager::getInterfacePointGroup(const EntityPointer& part, bool notify, bool show) {
    return getPartGroup(part, host::entitytype::InterfacePointContainer, u"Interface Points", notify, show);
}
EntityPointer DisplayNodeManager::queryConnectorGroup(const EntityPointer& owner, bool inTrash) {
    return queryPartGroup(owner, host::entitytype::ConnectorsGroup, inTrash);
}
EntityPointer DisplayNodeManager::getConnectorGroup(const EntityPointer& owner, bool notify, bool show) {
    return getPartGroup(owner, host::entitytype::ConnectorsGroup, u"Connectors", notify, show);
}

EntityPointer DisplayNodeManager::queryGravityLoadGroup(bool inTrash) {
    return queryModelGroup(host::entitytype::GravityLoadGroup, {}, inTrash);
}
EntityPointer DisplayNodeManager::getGravityLoadGroup(bool notify, bool show, const EntityPointer&) {
    return getModelGroup(host::entitytype::GravityLoadGroup, u"Gravity Loads", notify, show);
}
EntityPointer DisplayNodeManager::getLoadGroup(bool notify, bool show) {
    return getModelGroup(host::entitytype::LoadGroup, u"Loads", notify, show);
}
EntityPointer DisplayNodeManager::getConstraintGroup(bool notify, bool show) {
    return getModelGroup(host::entitytype::ConstraintGroup, u"Constraints", notify, show);
}
EntityPointer DisplayNodeManager::queryCoordinateSystemRefGroup(bool inTrash) {
    return queryModelGroup(host::entitytype::CoordSystemRefGroup, ReferencedSystems, inTrash);
}
EntityPointer DisplayNodeManager::getCoordinateSystemRefGroup(bool notify, bool show) {
    return getModelGroup(host::entitytype::CoordSystemRefGroup, ReferencedSystems, notify, show);
}
EntityPointer DisplayNodeManager::queryCoordinateSystemUnRefGroup(bool inTrash) {
    return queryModelGroup(host::entitytype::CoordSystemUnRefGroup, UnreferencedSystems, inTrash);
}
EntityPointer DisplayNodeManager::getCoordinateSystemUnRefGroup(bool notify, bool show) {
    return getModelGroup(host::entitytype::CoordSystemUnRefGroup, UnreferencedSystems, notify, show);
}

// Chooses the group for an attribute type and creates it if need be. It neither notifies nor
// shows, so callers have to give the group its node. A type without a group gives none, and
// applyAttributeNode() then adds no node.
EntityPointer DisplayNodeManager::getAttrGroupEntity(const icu::UnicodeString& attributeType) {
    if (attributeType == host::entitytype::LineIsoMaterial) {
        return getModelGroup(host::entitytype::MaterialGroup, u"Materials", false, false);
    }
    if (attributeType == host::entitytype::ShellSectionProperty) {
        return getModelGroup(host::entitytype::ShellSectionGroup, u"Shell Sections", false, false);
    }
    // Both kinds of beam shape share one group, so either type leads to "Beam Shapes".
    if (attributeType == host::entitytype::BeamShapeStandard ||
        attributeType == host::entitytype::BeamShapeNumeric) {
        return getModelGroup(host::entitytype::BeamShapeGroup, u"Beam Shapes", false, false);
    }
    if (attributeType == host::entitytype::BeamSpan) {
        return getModelGroup(host::entitytype::BeamSpanGroup, u"Beam Spans", false, false);
    }
    return {};
}

// Goes from a group type back to an attribute type that belongs in it, so that label and creation
// stay in getAttrGroupEntity(). MaterialGroup becomes LineIsoMaterial, which gives "Materials".
// For other group types than these two the result is none, and the display methods then do
// nothing.
EntityPointer DisplayNodeManager::attributeGroupOfType(const icu::UnicodeString& groupType) {
    if (groupType == host::entitytype::MaterialGroup) {
        return getAttrGroupEntity(icu::UnicodeString(host::entitytype::LineIsoMaterial));
    }
    if (groupType == host::entitytype::ShellSectionGroup) {
        return getAttrGroupEntity(icu::UnicodeString(host::entitytype::ShellSectionProperty));
    }
    return {};
}

DisplayNodeManager::Entities DisplayNodeManager::unshownEntitiesOf(const icu::UnicodeString& objectClass,
                                                                   const ContainerPointer& container) {
    Entities unshown;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface> model;
    model.narrowFrom(container.target(), false);
    const auto factory = ServiceHelper::getEntityFactory();
    // A container that does not narrow to a model gives an empty list, which the callers take as
    // nothing to show.
    if (model.isNull() || !factory) {
        return unshown;
    }
    for (const auto& object : model->getObjectsOfKind(objectClass)) {
        const auto entity = factory->getEntityForObject(object);
        // Entities that already have a node are left out, so they are neither announced nor added
        // a second time.
        if (entity && !hasBrowserNode(entity)) {
            unshown.push_back(entity);
        }
    }
    return unshown;
}

void DisplayNodeManager::displayAttributes(const icu::UnicodeString& objectClass,
                                           const icu::UnicodeString& groupType, const EntityPointer& root,
                                           const ContainerPointer& container, Entities& entities,
                                           Entities& shown) {
    const auto unshown = unshownEntitiesOf(objectClass, container);
    // The list is tested first because attributeGroupOfType() may create the group; with nothing
    // to show, no empty group is left behind.
    const auto group = unshown.empty() ? EntityPointer() : attributeGroupOfType(groupType);
    if (!group) {
        return;
    }
    // The group has its node before the first entity is announced.
    showGroup(group, root);
    for (const auto& entity : unshown) {
        // Only the observers are told here; unlike displayAGroupEntities(), this method adds no
        // node for the entity and does not link it to the group.
        EntityObserverManager::instance().entityAdded(entity);
        // Both lists are appended to, never cleared, so callers can gather several classes in the
        // same lists.
        entities.push_back(entity);
        shown.push_back(entity);
    }
}

void DisplayNodeManager::displayAGroupEntities(const icu::UnicodeString& objectClass,
                                               const icu::UnicodeString& groupType, const EntityPointer& root,
                                               const ContainerPointer& container, Entities& groups,
                                               Entities& members) {
    const auto unshown = unshownEntitiesOf(objectClass, container);
    // As in displayAttributes(), an empty list must stop the lookup, since that could create a
    // group.
    const auto group = unshown.empty() ? EntityPointer() : attributeGroupOfType(groupType);
    if (!group) {
        return;
    }
    showGroup(group, root);
    ModelBrowserHelper browser;
    for (const auto& entity : unshown) {
        (void)group->addChild(entity);
        (void)entity->setParent(group);
        // The node follows once the entity has been made a child of the group, so browser and
        // model show the same parent.
        browser.addNode(entity, group);
        members.push_back(entity);
    }
    // The group is reported once, however many members it received, and not at all when none were
    // waiting.
    groups.push_back(group);
}

void DisplayNodeManager::removeGroup(const EntityPointer& group) {
    if (!group) {
        return;
    }
    // The node goes first, while the entity it shows has not yet been removed by the factory.
    ModelBrowserHelper().removeNode(group);
    if (auto factory = ServiceHelper::getEntityFactory()) {
        factory->removeEntity(group);
    }
}

void DisplayNodeManager::addRemoveAttributeNodeOnMB(const BaseEntityPointer& entity) {
    if (!entity) {
        return;
    }
    // While suspended, only the entity is noted. Whether its node is added or removed is decided
    // on resuming, from its state at that time: one created and deleted in between is no longer
    // live and has its node removed.
    if (suspended_ > 0) {
        pending_.push_back(entity);
        return;
    }
    applyAttributeNode(entity);
}

void DisplayNodeManager::suspendAddRemoveAttributeNodeOnMB() {
    // Suspensions nest, so each needs its own resume before the queue is worked off.
    ++suspended_;
}

void DisplayNodeManager::resumeAddRemoveAttributeNodeOnMB() {
    // The test for zero comes first, so a resume without a suspend does not push the count below
    // zero. After two suspends the first resume lowers 2 to 1 and returns; the second reaches 0
    // and goes on.
    if (suspended_ == 0 || --suspended_ > 0) {
        return;
    }
    std::vector<BaseEntityPointer> pending;
    // The queue is emptied before the work starts. If applying an entity leads to a new suspend
    // and further requests, they land in pending_ and not in the vector being walked.
    pending.swap(pending_);
    for (const auto& entity : pending) {
        applyAttributeNode(entity);
    }
}

void DisplayNodeManager::applyAttributeNode(const BaseEntityPointer& entity) {
    const EntityPointer asEntity(entity);
    ModelBrowserHelper browser;
    // This one check separates removing from adding; callers do not say which they want.
    if (!isLive(asEntity)) {
        browser.removeNode(asEntity);
        return;
    }
    if (auto group = getAttrGroupEntity(entity->getTypeName())) {
        // getAttrGroupEntity() may just have created the group without a node, so it gets one
        // before the entity is placed under it.
        if (!hasBrowserNode(group)) {
            browser.addNode(group);
        }
        browser.addNode(asEntity, group);
    }
}

}  // namespace host
