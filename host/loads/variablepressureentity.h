#pragma once
// The entity of a variable pressure definition. Its model object is the load definition
// (`objectclass::VariablePressure`) in the event's definition set; the entity keeps the table of
// pressures, whose items it resolves by key through an index built once for each table.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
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
    // The item a key names; null for a key the table does not name.
    const EntityReference* find(const std::string& key) const;
    // Every item, row by row, each once.
    const EntityReferenceSequence& items() const;

  private:
    // The items with their keys in table order, and an open-addressed table of positions by key:
    // the panel asks for items in table order, so a lookup reads the keys where they lie in turn.
    struct Index {
        std::vector<std::string> keys;
        EntityReferenceSequence items;
        std::vector<std::uint32_t> slots;  // an item's position plus one; 0 for a free slot
        // Where the last lookup found its item: the next one is tried first.
        mutable std::atomic<std::size_t> next{0};
        const EntityReference* find(const std::string& key) const;
        // The item's position by its hash slot; the count of items when none has the key.
        std::size_t positionOf(const std::string& key) const;
        bool add(std::string key, const EntityReference& item);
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
