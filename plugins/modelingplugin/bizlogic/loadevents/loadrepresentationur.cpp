/*
 * Carries out a whole change to a set's load definitions in the constructor, then lets undoRedo
 * switch between the states before and after it. Each parameter entry goes through
 * buildRepresentation, which finds or creates the definition, writes its values and notes it in
 * created_, removed_ or renames_ as the case needs. Removals and then renames wait until the
 * entries have been built. The two keys hold the state: an empty key means its group is in the
 * model, a filled one that it is out, so a completed construction ends with createdKey_ empty and
 * removedKey_ filled.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentationur.h"

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/loads.h"
#include "host/api/model/propertykeys.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loaddefinitionurbuilder.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using loadevents::entitiesOf;
using loadevents::strictCast;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using LoadPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface>;

constexpr const char* TypeNameKey = host::propertykey::TypeName;
constexpr const char* EditEntityKey = host::definitionkey::EditEntity;
constexpr const char* RemovedKey = "isRemoved";
constexpr const char* NameKey = host::propertykey::Name;
constexpr const char16_t* TemporaryName = u"temp";
constexpr const char* OperationName =
    "drovek::vorla::plugin::modeling::LoadRepresentationUR::LoadRepresentationUR";
// Attribute ids are 32 bits wide in the model.
constexpr std::int64_t AttributeIdMask = 0xFFFFFFFF;

void giveAttributeId(const LoadPointer& load) {
    (void)guardOperation(OperationName, false, [&] {
        const std::int64_t id =
            host::ModelingIDHelper::getNextGlobalAttributeID(strictCast<Zyn::EOM::IEOMObjectInterface>(load));
        // An id of 0 leaves the load's attribute id as it is. Otherwise the low 32 bits are kept:
        // 0x100000005 is stored as 5.
        if (id != 0) {
            load->setAttributeId(static_cast<std::uint32_t>(id & AttributeIdMask));
        }
        return true;
    });
}

}  // namespace

LoadRepresentationUR::LoadRepresentationUR(const SetPointer& set,
                                           const Zyn::CmdParametersSequence& representations,
                                           const Zyn::CmdParametersSequence& nameIndices, bool modifyMode)
    : modifyMode_(modifyMode), set_(set) {
    // createLoadObject reads these tables, so they are filled before the first entry is built.
    readNameIndices(nameIndices);
    if (!set_) {
        set_ = softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(newDefinitionSet());
    }
    if (!set_) {
        return;
    }
    // createLoadObject uses container_ without checking it, so it must be set before the loop.
    container_ = strictCast<Zyn::PersistenceFW::CAEData::IContainerInterface>(set_->getContainer());
    for (const auto& parameters : representations) {
        buildRepresentation(parameters);
    }
    takeOutRemoved();
    // Renames come after the removals, so a definition that gives up its name by being removed is
    // already taken out when another takes that name.
    for (const auto& [definition, name] : renames_) {
        (void)definition->setName(name);
    }
    renames_.clear();
    nameIndices_.clear();
    container_.release();
}

void LoadRepresentationUR::readNameIndices(const Zyn::CmdParametersSequence& nameIndices) {
    for (const auto& parameters : nameIndices) {
        const DataBunch bundle(parameters);
        const auto type = bundle.getValueOr(TypeNameKey, icu::UnicodeString());
        const auto defaultIndex = bundle.getValueOr("defaultIndex", std::uint64_t{0});
        const auto names = bundle.getValueOr("names", Zyn::ZynSequence<icu::UnicodeString>());
        const auto indices = bundle.getValueOr("indices", Zyn::ZynSequence<std::uint32_t>());
        // The type gets its table before the size check, so lists of different lengths leave it
        // without their indices and createLoadObject falls back to 0 for a missing name.
        auto& entry = nameIndices_[type];
        if (names.size() != indices.size()) {
            continue;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            entry[names[i]] = indices[i];
        }
        // The default index is kept under the empty name, which is the one createRecorded asks
        // for. Names A and B with indices 4 and 7 and defaultIndex 1 give A=4, B=7 and empty=7;
        // empty lists add no default.
        if (defaultIndex < indices.size()) {
            entry[icu::UnicodeString()] = indices[defaultIndex];
        }
    }
}

// New definitions and replacements both come through here, so that undoRedo finds them in
// created_.
LoadPointer LoadRepresentationUR::createRecorded(const icu::UnicodeString& typeName) {
    LoadPointer load =
        strictCast<Zyn::EOM::IEOMLoadInterface>(createLoadObject(typeName, icu::UnicodeString()));
    if (!load) {
        return load;
    }
    giveAttributeId(load);
    created_.push_back(strictCast<IBaseEntityInterface>(load));
    return load;
}

void LoadRepresentationUR::buildRepresentation(const Zyn::CmdParameters& parameters) {
    const DataBunch bundle(parameters);
    host::EntityReference edited;
    if (!bundle.getValue(EditEntityKey, edited)) {
        const LoadPointer load = createRecorded(bundle.getValueOr(TypeNameKey, icu::UnicodeString()));
        if (load) {
            writeDefinitionValues(strictCast<IBaseEntityInterface>(load), bundle);
        }
        return;
    }
    LoadPointer load =
        softCast<Zyn::EOM::IEOMLoadInterface>(host::ServiceHelper::getRootManager()->getEntity(edited));
    if (!load) {
        return;
    }
    // Tested before the type, so an entry that is both retyped and removed makes no replacement.
    if (bundle.getValueOr(RemovedKey, false)) {
        removed_.push_back(strictCast<IBaseEntityInterface>(load));
        return;
    }
    const icu::UnicodeString current = load->getTypeName();
    const icu::UnicodeString type = bundle.getValueOr(TypeNameKey, current);
    // A changed type becomes a new definition plus a removal. The old one is noted as removed only
    // once the replacement exists, so a failed creation leaves it in the set. From then on load is
    // the replacement, which receives the rename and the values.
    if (type != current) {
        const LoadPointer replacement = createRecorded(type);
        if (!replacement) {
            return;
        }
        removed_.push_back(strictCast<IBaseEntityInterface>(load));
        load = replacement;
    }
    icu::UnicodeString name;
    if (bundle.getValue(NameKey, name)) {
        renames_[strictCast<Zyn::EOM::IEOMObjectInterface>(load)] = name;
    }
    writeDefinitionValues(strictCast<IBaseEntityInterface>(load), bundle);
}

LoadRepresentationUR::ObjectPointer LoadRepresentationUR::createLoadObject(const icu::UnicodeString& typeName,
                                                                           const icu::UnicodeString& name) {
    // The container is asked for its index under the dotted form of the type, A.B for A::B, while
    // the name tables and createObject take the type as given.
    icu::UnicodeString qualified = typeName;
    qualified.findAndReplace(u"::", u".");
    std::uint32_t containerIndex = 1;
    (void)container_->getNextNameIndex(qualified, name, containerIndex);
    // The requested name is used only when the table is ahead of the container: 3 against 5 passes
    // it on, 5 against 5 gives the temporary name. A name missing from the table counts as 0,
    // which no unsigned index is below, so it also gives the temporary name.
    const std::uint32_t tableIndex = nameIndices_[typeName].try_emplace(name, 0).first->second;
    ObjectPointer object = container_->createObject(
        typeName, containerIndex < tableIndex ? name : icu::UnicodeString(TemporaryName));
    if (object) {
        (void)host::ServiceHelper::getEntityFactory()->createEntityForObject(
            object, host::entitytype::LoadDefinition);
    }
    return object;
}

void LoadRepresentationUR::takeOutRemoved() {
    // Both modes fill removedKey_, even when nothing was removed, so that the first undoRedo
    // restores removed_ instead of recycling it.
    if (!modifyMode_) {
        (void)host::PluginHelper::unwrapEntities(entitiesOf(removed_));
        removedKey_ = DefinitionsUnwrappedMarker;
        return;
    }
    removedKey_ = DefinitionsDeletedMarker;
    softDeleteEntities(removed_);
}

void LoadRepresentationUR::undoRedo() {
    // Both states are read before a key changes; otherwise a group just recycled would have a
    // filled key and be restored at once. After a completed construction the first call recycles
    // created_ and restores removed_, and the next does the reverse. Recycling goes first, so a
    // definition and its replacement are not brought together in the model.
    const bool removedIn = removedKey_.isEmpty();
    const bool createdIn = createdKey_.isEmpty();
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (removedIn) {
        removedKey_ = factory->recycleEntities(entitiesOf(removed_));
    }
    if (createdIn) {
        createdKey_ = factory->recycleEntities(entitiesOf(created_));
    }
    if (!removedIn) {
        (void)factory->restoreEntities(removedKey_);
        removedKey_.remove();
    }
    if (!createdIn) {
        (void)factory->restoreEntities(createdKey_);
        createdKey_.remove();
    }
}

}  // namespace drovek::vorla::plugin::modeling
