#pragma once
// Turns a representation list's parameters into load definitions of a set: it makes the new ones,
// writes the edited ones, replaces those whose type changed, removes those marked removed and
// renames those given a new name, recording what it made and removed so that the modifier's undo
// and redo can take the change back and do it again.

#include <map>

#include "framework/bindings/cmdparameters.h"
#include "host/api/model/baseentity.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/loadevents/iloadrepur.h"

namespace drovek::vorla::plugin::modeling {

class LoadRepresentationUR final : public ILoadRepUR {
  public:
    using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;

    // An empty set makes a new one (create mode); `modifyMode` says the set's event is being edited.
    LoadRepresentationUR(const SetPointer& set, const Zyn::CmdParametersSequence& representations,
                         const Zyn::CmdParametersSequence& nameIndices, bool modifyMode);

    void undoRedo() override;
    SetPointer getLoadDefinitionSet() override { return set_; }
    icu::UnicodeString getMessage() override { return message_; }

    const IBaseEntitySequence& createdObjects() const { return created_; }
    const IBaseEntitySequence& removedObjects() const { return removed_; }
    const icu::UnicodeString& createdKey() const { return createdKey_; }
    const icu::UnicodeString& removedKey() const { return removedKey_; }

  private:
    using NameIndexTable = std::map<icu::UnicodeString, std::map<icu::UnicodeString, std::uint32_t>>;
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

    void readNameIndices(const Zyn::CmdParametersSequence& nameIndices);
    void buildRepresentation(const Zyn::CmdParameters& parameters);
    // A new definition of the type in the set, or empty.
    ObjectPointer createLoadObject(const icu::UnicodeString& typeName, const icu::UnicodeString& name);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface> createRecorded(const icu::UnicodeString& typeName);
    void takeOutRemoved();

    icu::UnicodeString message_;
    icu::UnicodeString createdKey_;
    icu::UnicodeString removedKey_;
    bool modifyMode_ = false;
    SetPointer set_;
    IBaseEntitySequence created_;
    IBaseEntitySequence removed_;
    // Only while the builder works.
    NameIndexTable nameIndices_;
    std::map<ObjectPointer, icu::UnicodeString, EOMCompare> renames_;
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IContainerInterface> container_;
};

// The key create mode leaves on the definitions it took out of the new set: unwrapped at once.
inline constexpr const char16_t* DefinitionsUnwrappedMarker = u"unwrap";

}  // namespace drovek::vorla::plugin::modeling
