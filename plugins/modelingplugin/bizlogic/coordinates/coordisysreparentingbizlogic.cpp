/*
 * Moves the browser nodes of coordinate systems between two groups, one for systems that objects
 * of the model refer to and one for the others. A run tests each distinct system, detaches the
 * nodes that sit in the wrong group, and then lets the two target groups take them in together, so
 * the browser is updated in bulk. The free functions at the end run this at once and leave the
 * same handler and systems with an undo record. They work on the systems from before and after an
 * edit, because a system the edit let go of is found only in the first list.
 */
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"

#include <array>
#include <set>
#include <utility>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/sensors.h"
#include "host/api/model/propertykeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/ursequence.h"
#include "host/api/utilities/entitycompare.h"
#include "host/api/utilities/modelcompare.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

// The label of the record that regroups after an edit, inside the edit's step.
constexpr const char16_t* EditRegroupingLabel = u"UR Coord";
// The same record of an edit written through the host's property write.
constexpr const char16_t* PropertyEditRegroupingLabel = u"UR Coords";

// The classes whose objects keep a coordinate system referenced, asked in this order.
constexpr std::array<const char16_t*, 8> ReferringClasses{
    host::objectclass::LayeredPanel,   host::objectclass::ModelConstraintEvent,
    host::objectclass::ModelLoadEvent, host::objectclass::PointMassInertia,
    host::objectclass::Connection,     host::objectclass::InterfacePoint,
    host::objectclass::JointRep,       host::objectclass::PointSensor};

// Answers an empty pointer when the object does not offer the interface, so callers test the
// result before they use it.
template <class Interface>
Zyn::ZynSmartPointer<Interface> softCast(const Zyn::ZynIService& source) {
    Zyn::ZynSmartPointer<Interface> cast;
    cast.narrowFrom(source.target(), false);
    return cast;
}

void showInView(const appfw::IEntities& entities) {
    host::PluginHelper::setShellVisibleCell(host::EntConvert::toEntRefSeq(entities), true);
}

// A node back in the browser shows its system's kind again, as it did before it moved.
void showKindIcons(const appfw::IEntities& nodes) {
    host::ModelBrowserHelper browser;
    for (const auto& node : nodes) {
        if (const auto group = softCast<baseplugin::IBaseCoordSysGroupInterface>(node)) {
            browser.updateAttribute(node, host::propertykey::EntityIcon,
                                    Zyn::ZynAny_22_3(group->getEntityIcon()), false);
        }
    }
}

// One of the two groups and what this run moves into it.
struct TargetGroup {
    TargetGroup(EntityPointer (host::DisplayNodeManager::*maker)(bool, bool), EntityPointer existing)
        : make(maker), group(std::move(existing)) {}

    // Which of the manager's two getters makes this group; through it one type serves both groups.
    EntityPointer (host::DisplayNodeManager::*make)(bool notify, bool show);
    EntityPointer group;
    bool isNew = false;
    appfw::IEntities arriving;

    // The group, made (and shown in the view) when it is missing.
    const EntityPointer& provide() {
        if (!group) {
            // Both flags are off because this code does the telling itself: the view just below,
            // and the browser in settle, once the group holds its nodes.
            group = (host::DisplayNodeManager::instance().*make)(false, false);
            if (group) {
                appfw::IEntities made;
                made.push_back(group);
                showInView(made);
                isNew = true;
            }
        }
        // A group can exist without having a node in the browser yet. It counts as new too, so
        // that the browser is given the group itself and not nodes whose parent it does not show.
        if (const auto base = softCast<IBaseEntityInterface>(group); base && base->getId() == NoBrowserNode) {
            isNew = true;
        }
        return group;
    }

    // Takes the arriving nodes in and answers what the browser must add: a new group alone, which
    // comes with everything under it, else the nodes.
    appfw::IEntities receive() {
        if (!group || arriving.empty()) {
            return {};
        }
        for (const auto& node : arriving) {
            (void)group->addChild(node);
            (void)node->setParent(group);
        }
        showInView(arriving);
        // Two nodes arriving in a group the browser already shows are answered as two entries;
        // arriving in a new group they are answered as one, the group, since adding them as well
        // would list them twice.
        if (!isNew) {
            return arriving;
        }
        appfw::IEntities groupAlone;
        groupAlone.push_back(group);
        return groupAlone;
    }

    // An empty group leaves the browser and its parent.
    void dropIfEmpty() const {
        // Counts the children as they are now, so it must run after the arriving nodes have been
        // taken in; a group about to receive its first node would otherwise be dropped.
        if (!group || group->getChildCount() != 0) {
            return;
        }
        host::ModelBrowserHelper().removeNode(group);
        // The link is held on both sides, so the parent lets go of the group and the group of its
        // parent.
        if (const auto parent = group->getParent()) {
            (void)parent->removeChild(group);
        }
        (void)group->setParent(EntityPointer());
    }
};

// Takes the moved nodes off the browser, into their groups and back onto the browser, then lets a
// group that is left empty go.
void settle(TargetGroup& referenced, TargetGroup& unreferenced, const appfw::IEntities& leaving,
            const appfw::IEntities& moved) {
    // The old browser entries go before the nodes get their new parents and are added again. The
    // lists are tested for being empty first, so a run that moves nothing adds and removes no
    // nodes.
    if (!leaving.empty()) {
        host::ModelBrowserHelper().removeNodes(leaving);
    }
    const appfw::IEntities referencedNodes = referenced.receive();
    const appfw::IEntities unreferencedNodes = unreferenced.receive();
    for (const auto& system : moved) {
        if (const auto coordinateSystem = softCast<baseplugin::IBaseCoordSysInterface>(system)) {
            coordinateSystem->setFlagToNeedShowForEditing(false);
        }
    }
    if (!referencedNodes.empty()) {
        host::ModelBrowserHelper().addNodes(referencedNodes);
    }
    if (!unreferencedNodes.empty()) {
        host::ModelBrowserHelper().addNodes(unreferencedNodes);
    }
    // Goes by the arriving nodes and not by what receive answered, which for a new group is the
    // group alone and would leave the nodes without their icons.
    showKindIcons(referenced.arriving);
    showKindIcons(unreferenced.arriving);
    // Last, because only now are both child counts final. When the only unreferenced system gains
    // its first load, its node has moved to the referenced group, the unreferenced one counts 0
    // children and leaves the browser.
    referenced.dropIfEmpty();
    unreferenced.dropIfEmpty();
}

}  // namespace

void CoordiSysReparentingBizlogic::runExtraLogic(const Zyn::EOM::IEOMObjectSequence& objects) {
    if (objects.empty()) {
        return;
    }
    // An edit that keeps its system names it twice, once from before and once from after; the set
    // has it tested once.
    const std::set<ObjectPointer, EOMCompare> distinct(objects.begin(), objects.end());
    host::DisplayNodeManager& groups = host::DisplayNodeManager::instance();
    // The groups are only looked up here. A missing one is made by provide when a system first
    // belongs in it.
    TargetGroup referenced{&host::DisplayNodeManager::getCoordinateSystemRefGroup,
                           groups.queryCoordinateSystemRefGroup(false)};
    TargetGroup unreferenced{&host::DisplayNodeManager::getCoordinateSystemUnRefGroup,
                             groups.queryCoordinateSystemUnRefGroup(false)};
    appfw::IEntities leaving;
    appfw::IEntities moved;
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& object : distinct) {
        if (!softCast<Zyn::EOM::IEOMCoordSystemInterface>(object)) {
            continue;
        }
        // The system's entity sits under a node of its own, and that node in its group: the node
        // is what moves.
        const EntityPointer system = factory->getEntityForObject(object);
        const EntityPointer node = system ? system->getParent() : EntityPointer();
        if (!node) {
            continue;
        }
        const bool isReferenced = isCoordinateSystemReferenced(object);
        // A node that hangs under no parent is left as it is.
        const EntityPointer current = node->getParent();
        if (!current) {
            continue;
        }
        TargetGroup& target = isReferenced ? referenced : unreferenced;
        const EntityPointer& group = target.provide();
        // A system already in its right group is not touched, so running this again after an undo
        // or redo moves only what has changed sides.
        if (!group || host::EntityCompare::equals(current, group)) {
            continue;
        }
        (void)current->removeChild(node);
        (void)node->setParent(EntityPointer());
        // From here the node has no parent until settle hands it to its group. The node and its
        // system are kept in separate lists because the browser works on nodes, while the editing
        // flag belongs to the system.
        leaving.push_back(node);
        target.arriving.push_back(node);
        moved.push_back(system);
    }
    settle(referenced, unreferenced, leaving, moved);
}

// One referring object of a listed class is enough. A plane alone does not count: a system used by
// a plane without a cross-section sensor is unreferenced, and becomes referenced once such a
// sensor, not deleted, refers to that plane. A null system is unreferenced.
bool CoordiSysReparentingBizlogic::isCoordinateSystemReferenced(const ObjectPointer& system) {
    if (!system) {
        return false;
    }
    for (const char16_t* referring : ReferringClasses) {
        if (!system->getReferencingObjects(icu::UnicodeString(referring)).empty()) {
            return true;
        }
    }
    // A plane keeps its system referenced through a cross-section sensor that is still in the model.
    for (const auto& plane : system->getReferencingObjects(icu::UnicodeString(host::objectclass::Plane))) {
        for (const auto& sensor :
             plane->getReferencingObjects(icu::UnicodeString(host::objectclass::CrossSectionSensor))) {
            if (!sensor->isDeleted()) {
                return true;
            }
        }
    }
    return false;
}

void regroupCoordinateSystems(const Zyn::EOM::IEOMObjectSequence& systems, URModelingImpl1& record) {
    if (systems.empty()) {
        return;
    }
    // Made on the heap because the record keeps the pointer and uses it after this function has
    // returned.
    auto* regrouping = new CoordiSysReparentingBizlogic();
    regrouping->runExtraLogic(systems);
    record.addExtraURLogicHandler(regrouping);
    record.addExtraURData(systems);
}

// Call it once the edit is written, with `before` collected ahead of the edit; the systems
// referred to now are read here from the entities.
Zyn::ZynSmartPointer<appfw::IURCommandInterface> withEditRegrouping(
    const Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command,
    const Zyn::EOM::IEOMObjectSequence& before, const appfw::IEntities& entities) {
    Zyn::EOM::IEOMObjectSequence systems = before;
    for (const auto& system : host::CoordinateHelper::collectRelatedCoordinateSystemObjects(entities)) {
        systems.push_back(system);
    }
    // Without a command there is no step to join, so nothing is regrouped and the empty command
    // goes back as it came.
    if (!command || systems.empty()) {
        return command;
    }
    Zyn::ZynSmartPointer<URSequence> sequence(new URSequence(command->description()));
    sequence->pushStack(command);
    auto record = URFactory::getURFull(icu::UnicodeString(EditRegroupingLabel));
    regroupCoordinateSystems(systems, *record);
    sequence->pushStack(record);
    return sequence;
}

// The first list is read at the call, the second when the returned function runs. If the edit
// turns a load from system A to system B, the first holds A and the second B; both are tested, so
// A can move to the unreferenced group and B to the referenced one. The entities are captured by
// value, as the function may run after the caller's list is gone.
host::EditEntityHelper::AfterEdit regroupingAfterEdit(const appfw::IEntities& entities) {
    Zyn::EOM::IEOMObjectSequence before =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(entities);
    return [entities, before = std::move(before)]() -> host::EditEntityHelper::Command {
        Zyn::EOM::IEOMObjectSequence systems = before;
        for (const auto& system : host::CoordinateHelper::collectRelatedCoordinateSystemObjects(entities)) {
            systems.push_back(system);
        }
        // An empty command tells the host's write that there is no record to add.
        if (systems.empty()) {
            return {};
        }
        auto record = URFactory::getURFull(icu::UnicodeString(PropertyEditRegroupingLabel));
        regroupCoordinateSystems(systems, *record);
        return host::EditEntityHelper::Command(record);
    };
}

}  // namespace drovek::vorla::plugin::modeling
