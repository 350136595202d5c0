#pragma once
// Makes or changes the load definition set of one load event and records what it did, so that the
// event's undo and redo can take the change back and do it again. For a new event it makes a set
// with the tool's default definition, or takes the set of definitions the panel made beforehand
// and writes their values; for a modification it writes the listed definitions, keeps the values
// they had, and takes out of the set the definitions no longer listed.

#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/bizlogic/loadevents/iloadrepur.h"

namespace drovek::vorla::plugin::modeling {

class LoadDefinitionURBuilder final : public ILoadRepUR {
  public:
    using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;

    // A new set with the default definition of the tool ("force.moment", "enforced.motion") and
    // loading approach ("static", "dynamic").
    LoadDefinitionURBuilder(const std::string& tool, const std::string& loadingApproach);
    // The set of existing definitions, written with one bundle each.
    LoadDefinitionURBuilder(const IBaseEntitySequence& definitions, const std::vector<DataBunch>& values);
    // A modification of `set`: the listed definitions with one bundle each.
    LoadDefinitionURBuilder(const SetPointer& set, const IBaseEntitySequence& definitions,
                            const std::vector<DataBunch>& values);

    void undoRedo() override;
    SetPointer getLoadDefinitionSet() override { return set_; }
    icu::UnicodeString getMessage() override { return message_; }

    // What the builder recorded, for its owners' checks.
    const IBaseEntitySequence& addedObjects() const { return added_; }
    const IBaseEntitySequence& removedObjects() const { return removed_; }
    const IBaseEntitySequence& changedDefinitions() const { return changed_; }
    const std::vector<DataBunch>& savedValues() const { return saved_; }
    const icu::UnicodeString& addedKey() const { return addedKey_; }
    const icu::UnicodeString& removedKey() const { return removedKey_; }

  private:
    void makeDefaultDefinition(const std::string& tool, const std::string& loadingApproach);
    void reconcile(const IBaseEntitySequence& definitions, const std::vector<DataBunch>& values);
    void swapSavedValues();

    bool modifyMode_ = false;
    icu::UnicodeString message_;
    icu::UnicodeString addedKey_;
    IBaseEntitySequence added_;
    icu::UnicodeString removedKey_;
    IBaseEntitySequence removed_;
    SetPointer set_;
    IBaseEntitySequence changed_;
    std::vector<DataBunch> saved_;
};

// A new, empty load definition set under its default name; empty when the host makes none.
Zyn::ZynSmartPointer<IBaseEntityInterface> newDefinitionSet();
// Writes the bundle's values into the entity as its properties; the host's undo command for the
// write is dropped, since the builders' own records take the change back.
void writeDefinitionValues(const Zyn::ZynSmartPointer<IBaseEntityInterface>& definition,
                           const DataBunch& values);
// A definition's `definitionkey::NewDefinition` flag: the panel made it and it is not committed yet.
bool isNewDefinition(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& definition);
// Takes entities and their model objects out of the model at once, into the trash bin: the soft
// delete of what a change retires.
void softDeleteEntities(const IBaseEntitySequence& entities);
// Toggles a group of entities between the model and the trash bin, by its key.
void toggleEntities(const IBaseEntitySequence& entities, icu::UnicodeString& key);

}  // namespace drovek::vorla::plugin::modeling
