#pragma once
// Entities a user hands over at once (to delete, to throw away), split by type: each type goes to
// the tool that handles it, or to the host, in the order the types first came.

#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

#include "host/api/entity/entityfactory.h"
#include "host/api/observers/entityobserver.h"

namespace host {

struct TypeGroup {
    icu::UnicodeString type;
    drovek::vorla::appfw::IEntities entities;
};

// The entities by type, each group in the order its entities were given.
std::vector<TypeGroup> groupByType(const drovek::vorla::appfw::IEntities& entities);

// Watches what a tool's deletion may take out of the model with the entities given: they, their
// members and their containers, read while all are still there. Once the deletion is done, `tell`
// lets the observers of each watched entity that left the model hear that it was removed, and those
// of each container that stayed that it lost members, as `trashOwnEntities` tells them of its own.
// A tool that told of a removal itself is not echoed: the watch listens to each watched entity
// while it lasts and leaves out what was told already.
class RemovalWatch final : public EntityObserver {
  public:
    explicit RemovalWatch(const drovek::vorla::appfw::IEntities& entities);
    RemovalWatch(const RemovalWatch&) = delete;
    RemovalWatch& operator=(const RemovalWatch&) = delete;
    ~RemovalWatch() override;

    void tell();

    bool entityChanged(std::int32_t kind,
                       const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) override;
    using EntityObserver::entityChanged;

  private:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
    struct Watched {
        EntityPointer entity;
        // The container the entity was in when the watch began; empty for none.
        EntityPointer container;
        bool toldRemoved = false;
    };
    void watch(const EntityPointer& entity, const EntityPointer& container);
    void stop();

    // In the order observers hear of them: each entity given, then its members, and the
    // containers last, as a container that loses its last member goes after it.
    std::vector<Watched> watched_;
    bool listening_ = true;
};

// Whether a container exists only for its members and goes with the last of them: a glue is
// there for its patch, a glue group for its glues.
bool goesWithItsLastMember(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& container);

// The host's own removal of entities into the trash bin: their nodes go, they and their model
// objects go into the bin, and their observers and those of their parents hear of it. Answers
// the bin's key.
icu::UnicodeString trashOwnEntities(const drovek::vorla::appfw::IEntities& entities);

}  // namespace host
