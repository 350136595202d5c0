#pragma once
// The observers of entities that live under display groups and have reference entities: load and
// constraint applications, point sensors, gravity applications, assembly, FE part and discrete-tie
// representations, and the reference entities themselves. A new entity is placed under its group
// (made when missing), and every change is passed on to the entity's reference entities as the
// codes that the reference-entity observer turns into browser updates. Each answers false.

#include <cstdint>

#include "host/api/browser/displaynodemanager.h"
#include "plugins/modelingplugin/bizlogic/observers/typeobserversbaseimpl.h"

namespace drovek::vorla::plugin::modeling {

// The code a reference entity receives for a change of kind `kind` of the entity it stands for.
std::int32_t forwardedCode(std::int32_t kind);
// Tells the reference entities of `entity` of its change.
void forwardToReferenceEntities(const TypeObserversBaseImpl::EntityPointer& entity, std::int32_t kind);

// The query and making operations of the display group an application is placed under.
struct DisplayGroupOps {
    host::DisplayNodeManager::EntityPointer (host::DisplayNodeManager::*query)(
        const host::DisplayNodeManager::EntityPointer& part, bool inTrash);
    host::DisplayNodeManager::EntityPointer (host::DisplayNodeManager::*make)(
        const host::DisplayNodeManager::EntityPointer& part, bool notify, bool show);
};

// Places a new application under its part's group, forwards every change.
class GroupPlacementObserver : public TypeObserversBaseImpl {
  public:
    explicit GroupPlacementObserver(DisplayGroupOps group) : group_(group) {}
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;

  private:
    void place(const EntityPointer& entity) const;

    DisplayGroupOps group_;
};

class ApplyAppRegConstraitObserver final : public GroupPlacementObserver {
  public:
    ApplyAppRegConstraitObserver();
};

class ApplyAppRegionLoadObserver final : public GroupPlacementObserver {
  public:
    ApplyAppRegionLoadObserver();
};

class PointSensorObserver final : public GroupPlacementObserver {
  public:
    PointSensorObserver();
};

// Gravity applications are placed by the gravity tool; the observer only forwards.
class ApplyGravityLoadObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;
};

class AssemblyRepObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

// Touches no browser node: forwards to its own reference entities and those of what it represents.
class FEPartRepObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

class DiscreteTieObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

class ReferenceEntityObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

}  // namespace drovek::vorla::plugin::modeling
