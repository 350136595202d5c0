#pragma once
// What goes with deleted entities. A container takes its members along; members of a container
// take the container along when they are all of its members.

#include <memory>

#include <unicode/unistr.h>

#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling {

// The lists a deletion works from; the collectors append to them.
struct DeletionLists {
    // Entities whose browser nodes go, and entities the entity manager forgets.
    appfw::IEntities browser;
    appfw::IEntities manager;
    // Model objects that go into the trash bin, and those whose derived data is made again.
    Zyn::EOM::IEOMObjectSequence trash;
    Zyn::EOM::IEOMObjectSequence regenerate;
};

class IEntityDeletionObjectCollector {
  public:
    virtual ~IEntityDeletionObjectCollector() = default;
    virtual void collect(const appfw::IEntities& input, DeletionLists& lists) = 0;
};

// Containers: each container, then its members, to browser and manager; every model object among
// them to the trash.
class EOMContainerDeletionObjectCollector final : public IEntityDeletionObjectCollector {
  public:
    void collect(const appfw::IEntities& input, DeletionLists& lists) override;
};

// Members, grouped by container in creation order: the members' model objects to the trash, and
// the container too (browser and manager before its members, trash after them) when it is emptied.
// A member without a container is left alone.
class ObjectWithEOMContainerDeletionCollector final : public IEntityDeletionObjectCollector {
  public:
    void collect(const appfw::IEntities& input, DeletionLists& lists) override;
};

// The collector of an entity type, or null for a type the handlers do not delete.
std::unique_ptr<IEntityDeletionObjectCollector> collectorFor(const icu::UnicodeString& entityType);

}  // namespace drovek::vorla::plugin::modeling
