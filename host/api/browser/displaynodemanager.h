#pragma once
// The display groups that gather loads, constraints, sensors, ties, joints, interface points,
// connectors and coordinate systems in the browser. A query answers the group that exists, or an
// empty pointer; a get makes the group when there is none. Groups of a part hang under the part's
// entity, the others at the top of the model. Groups are entities of the model: made and removed
// like any entity, journaled, and put back by undo.
//
// Flags. The flag of a query (`inTrash`) lets it answer, when no group is in the model, a group of
// the kind that was deleted into the trash bin; of the two flags of a get, the first tells the
// type's observers of a group it makes (change kind 7) and the second shows the new group in the
// browser. The tools pass false throughout and place the group themselves.

#include <unicode/unistr.h>

#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"

namespace Zyn::PersistenceFW::CAEData {
class IContainerInterface;
}  // namespace Zyn::PersistenceFW::CAEData

namespace host {

class DisplayNodeManager {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
    using BaseEntityPointer = Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface>;
    using ContainerPointer = Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface>;
    using Entities = drovek::vorla::appfw::IEntities;

    static DisplayNodeManager& instance();
    static void startFresh();
    // Callers write both `instance().x` and `instance()->x`.
    DisplayNodeManager* operator->() { return this; }

    // Groups of a part (or of the owner entity given).
    EntityPointer queryConstraintApplyGroup(const EntityPointer& part, bool inTrash = false);
    EntityPointer getConstraintApplyGroup(const EntityPointer& part, bool notify = false, bool show = false);
    EntityPointer queryLoadApplyGroup(const EntityPointer& part, bool inTrash = false);
    EntityPointer getLoadApplyGroup(const EntityPointer& part, bool notify = false, bool show = false);
    EntityPointer queryPointSensorGroup(const EntityPointer& part, bool inTrash = false);
    EntityPointer getPointSensorGroup(const EntityPointer& part, bool notify = false, bool show = false);
    EntityPointer queryDiscreteTieGroup(const EntityPointer& owner, bool inTrash = false);
    EntityPointer getDiscreteTieGroup(const EntityPointer& owner, bool notify = false, bool show = false);
    EntityPointer queryJointGroup(const EntityPointer& part, bool inTrash = false);
    EntityPointer getJointGroup(const EntityPointer& part, bool notify = false, bool show = false);
    EntityPointer queryInterfacePointGroup(const EntityPointer& part, bool inTrash = false);
    EntityPointer getInterfacePointGroup(const EntityPointer& part, bool notify = false, bool show = false);
    EntityPointer queryConnectorGroup(const EntityPointer& owner, bool inTrash = false);
    EntityPointer getConnectorGroup(const EntityPointer& owner, bool notify = false, bool show = false);

    // Groups of the whole model.
    EntityPointer queryGravityLoadGroup(bool inTrash = false);
    // `entity` is the entity the group is made for; the gravity group belongs to the model either way.
    EntityPointer getGravityLoadGroup(bool notify = false, bool show = false,
                                      const EntityPointer& entity = {});
    EntityPointer getLoadGroup(bool notify = false, bool show = false);
    EntityPointer getConstraintGroup(bool notify = false, bool show = false);
    EntityPointer queryCoordinateSystemRefGroup(bool inTrash = false);
    EntityPointer getCoordinateSystemRefGroup(bool notify = false, bool show = false);
    EntityPointer queryCoordinateSystemUnRefGroup(bool inTrash = false);
    EntityPointer getCoordinateSystemUnRefGroup(bool notify = false, bool show = false);
    // The group that shows the attribute nodes of materials or of shell sections, made when missing;
    // empty for other types.
    EntityPointer getAttrGroupEntity(const icu::UnicodeString& attributeType);

    // The two ways the browser shows the model's materials and sections (objects of `objectClass`)
    // under their attribute group (of type `groupType`, its node placed below `root`, or at the top of
    // the model's tab when `root` is empty). Each takes only the objects of the model `container` stands for
    // whose entities are not shown yet, in creation order; a container that is no model shows nothing.
    // Attribute display: each entity is announced to the observers of its type, which place its
    // attribute node under the group; the entities are appended to `entities` and to `shown`.
    void displayAttributes(const icu::UnicodeString& objectClass, const icu::UnicodeString& groupType,
                           const EntityPointer& root, const ContainerPointer& container, Entities& entities,
                           Entities& shown);
    // Group display (the aggregate display pattern): the entities become members of the group
    // entity, whose list of children then holds them, and are shown under its node. The group is
    // appended to `groups` when it gained members, and the new members to `members`.
    void displayAGroupEntities(const icu::UnicodeString& objectClass, const icu::UnicodeString& groupType,
                               const EntityPointer& root, const ContainerPointer& container, Entities& groups,
                               Entities& members);

    // Removes a group entity (with its node); children go with it.
    void removeGroup(const EntityPointer& group);
    // Shows the attribute node of a material or shell section under its attribute group while the
    // entity is in the model, and takes it away when it is not. Suspended while a bulk edit runs:
    // the entities noted meanwhile are done, in order, when it is resumed.
    void addRemoveAttributeNodeOnMB(const BaseEntityPointer& entity);
    void suspendAddRemoveAttributeNodeOnMB();
    void resumeAddRemoveAttributeNodeOnMB();

    // The part the tools work on: the last one a group was asked for.
    EntityPointer getCurrentPart() const { return currentPart_; }
    // The entity of the part a reference lies on (a piece of a body or mesh, a node, an instance),
    // or empty when it lies on none.
    EntityPointer getCurrentPart(const EntityReference& reference) const;
    void setCurrentPart(const EntityPointer& part) { currentPart_ = part; }

  private:
    EntityPointer queryPartGroup(const EntityPointer& part, const char16_t* type, bool inTrash = false);
    EntityPointer getPartGroup(const EntityPointer& part, const char16_t* type, const char16_t* name,
                               bool notify, bool show);
    EntityPointer queryModelGroup(const char16_t* type, const icu::UnicodeString& name, bool inTrash = false);
    EntityPointer getModelGroup(const char16_t* type, const icu::UnicodeString& name, bool notify, bool show);
    void applyAttributeNode(const BaseEntityPointer& entity);
    // The entities of the model's objects of the class that have no browser node yet.
    static Entities unshownEntitiesOf(const icu::UnicodeString& objectClass,
                                      const ContainerPointer& container);
    // The attribute group of the type, made when missing; empty for a type that is no attribute group.
    EntityPointer attributeGroupOfType(const icu::UnicodeString& groupType);

    EntityPointer currentPart_;
    int suspended_ = 0;
    std::vector<BaseEntityPointer> pending_;
};

}  // namespace host
