#pragma once
// The entity of a variable pressure definition. Its model object is the load definition
// (`objectclass::VariablePressure`) in the event's definition set; the entity keeps the table of
// pressures, whose items it resolves by key through an index built once for each table.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/loads/variablepressure.h"
#include "host/loads/loadeventobjects.h"
#include "host/model/entityimpl.h"

namespace host {

// A table as the entity keeps it: never changed once made, so that undo swaps pointers and the
// item index made for it stays true.
class MeshPressureTable {
  public:
    using Rows = drovek::vorla::plugin::modeling::MeshPressureSequence;

    explicit MeshPressureTable(Rows rows);
    const Rows& rows() const { return rows_; }
    std::uint64_t contentHash() const { return hash_; }
    // The item a key names, written to `item`; false for a key the table does not name.
    bool find(std::string_view key, EntityReference& item) const;
    // Every item, row by row, each once.
    EntityReferenceSequence items() const;

  private:
    // The items with their keys in table order, and an open-addressed table of positions by key:
    // the panel asks for items in table order, so a lookup reads the keys where they lie in turn.
    // The keys lie back to back in one text and an item is kept as its numbers (no item of a table
    // names a resolving service), so that a lookup in table order reads about half the memory that
    // a string and a reference for each item took.
    struct Index {
        struct Item {
            std::uint64_t typeId = 0;
            std::int64_t objectId = 0;
            std::int64_t subId = 0;
        };
        std::string text;
        std::vector<std::uint32_t> ends;  // where each key ends in `text`
        std::vector<Item> items;
        std::vector<std::uint32_t> slots;  // an item's position plus one; 0 for a free slot
        // Where the last lookup found its item: the next one is tried first.
        mutable std::atomic<std::size_t> next{0};
        std::string_view keyAt(std::size_t at) const;
        // The item's position; the count of items when none has the key.
        std::size_t find(std::string_view key) const;
        // The item's position by its hash slot; the count of items when none has the key.
        std::size_t positionOf(std::string_view key) const;
        bool add(std::string_view key, const EntityReference& item);
    };
    const Index& index() const;

    Rows rows_;
    std::uint64_t hash_ = 0;
    mutable std::once_flag indexed_;
    mutable Index index_;
};

class VariablePressureEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IVariablePressureEntityInterface> {
  public:
    using Rows = MeshPressureTable::Rows;

    explicit VariablePressureEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}

    Rows getMeshPressures() override;
    bool setMeshPressures(const Rows& table) override;
    bool findItem(const std::string& key, EntityReference& item) override;
    EntityReferenceSequence allItems() override;

    // The definition and its entity carry one name.
    void renameWithDefinition(const icu::UnicodeString& name);
    // Whether the definition was made by an edit that is not yet committed.
    bool isNewDefinition() const;
    void setNewDefinition(bool value);

  protected:
    const EntityProperties& properties() const override;
    // "NewDefinition" marks the definition as made by the running edit (true) or committed.
    bool runOperation(const std::string& name, bool flag,
                      Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) override;

  private:
    LoadDefinitionObject* definition() const;

    struct State {
        std::shared_ptr<const MeshPressureTable> table = std::make_shared<const MeshPressureTable>(Rows());
    };
    Journaled<State> state_{this};
};

}  // namespace host
