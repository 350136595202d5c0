#pragma once
// The base of the plug-in's entity observers. It keeps the model browser in step with a change of
// an entity: refreshes or removes its node, refreshes the attribute its tab shows (the icon on the
// simulation tab, the status elsewhere) and keeps its parent's note of children with a status.
// Observers hold no state, so a change that causes further notifications before it returns is safe.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/databunch.h"
#include "host/api/model/entity.h"
#include "host/api/observers/entityobserver.h"

namespace drovek::vorla::plugin::modeling {

class TypeObserversBaseImpl : public host::EntityObserver {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using host::EntityObserver::entityChanged;

    // The default reaction; answers false. An empty entity is left alone.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;

    // Shows the entity's icon (simulation tab) or status (other tabs) in its browser node.
    static void updateTabAttribute(const EntityPointer& entity);
    // The parent notes the entity as a child with a status, or forgets it when it has none.
    static void updateParentStatus(const EntityPointer& entity);

  protected:
    // Reads the entity's property `key` (empty when it has none) into the attribute of its node.
    static void refreshAttribute(const EntityPointer& entity, const char* key);
};

}  // namespace drovek::vorla::plugin::modeling
