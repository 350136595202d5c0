// Load definition sets: the definitions made in them with their states, what a scenario lists of
// them, and the one in use.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/keys/loads.h"
#include "host/entity/entitykinds.h"
#include "host/loads/loadeventobjects.h"
#include "host/model/classcast.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// The initializer runs during static initialization, so the set's class and entity type are
// registered without a call from elsewhere; the bool only gives the lambda something to
// initialize.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::LoadDefinitionSet2,
                                EntityKinds::makerOf<LoadDefinitionSetObject>());
    EntityKinds::add(host::entitytype::LoadDefinitionSet, EntityKinds::makerOf<PlainEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::LoadDefinitionSet,
                                     host::objectclass::LoadDefinitionSet2);
    return true;
}();

}  // namespace

// Tells the load events that refer to this set, found through the store's referrers. The cached
// members stay as they are, which suits a change of the active index alone.
void LoadDefinitionSetObject::listingChanged() {
    const ModelStore* here = store();
    if (here == nullptr) {
        return;
    }
    for (ModelObject* referrer : here->referrers(id())) {
        if (auto* event = classCast<ModelLoadEventObject>(referrer)) {
            event->definitionSetChanged();
        }
    }
}

// The cache is marked stale before the events are told, so an event that reads the listing back at
// once gets a rebuilt one.
void LoadDefinitionSetObject::definitionsChanged() {
    membersCurrent_ = false;
    listingChanged();
}

// Rebuilds the arrays on the first read after definitionsChanged() and hands out the cached ones
// until then. States are copied in, so a definition whose state, name or parent changes shows here
// only after that call.
const LoadDefinitionSetObject::Members& LoadDefinitionSetObject::members() const {
    if (membersCurrent_) {
        return members_;
    }
    members_ = Members();
    if (const ModelStore* here = store(); here != nullptr) {
        for (const ObjectId definition : state_.state().definitions) {
            auto* child = classCast<LoadDefinitionObject>(here->find(definition));
            // Ids that no longer lead to a child of this set are skipped, and the active index
            // counts what remains: with definitions 7, 8, 9 and 8 moved to another parent, index 1
            // means 9.
            if (child == nullptr || child->parentId() != id()) {
                continue;
            }
            members_.ids.push_back(definition);
            members_.states.push_back(child->getState());
            members_.listedPlaces.push_back(list(*child, members_.states.back()));
        }
    }
    // The one in use is found while the arrays it is found in were just written.
    takeInUse(state_.state().activeIndex);
    membersCurrent_ = true;
    return members_;
}

// Turns a member index into a listed one. With the middle of three definitions left out,
// listedPlaces is 0, NotListed, 1, so active index 2, if in use, picks references[1].
void LoadDefinitionSetObject::takeInUse(std::uint64_t active) const {
    ListedDefinitions& listed = members_.listed;
    members_.listedFor = active;
    const Zyn::ZynSequence<EntityReference>& references = std::as_const(listed.references);
    const bool activeInUse = active < members_.states.size() &&
                             members_.states[active] == static_cast<std::int32_t>(DefinitionState::InUse);
    // An index past the end, or a definition not in use, falls back to the first listed one. A
    // definition in use that has no entity gives an empty reference instead.
    const std::int32_t place = activeInUse ? members_.listedPlaces[active] : 0;
    listed.inUse = references.empty() || place == NotListed ? EntityReference()
                                                            : references[static_cast<std::size_t>(place)];
}

Zyn::EOM::IEOMObjectSequence LoadDefinitionSetObject::getDefinitions() {
    const std::vector<ObjectId>& ids = members().ids;
    std::vector<ModelObject*> definitions;
    definitions.reserve(ids.size());
    for (const ObjectId definition : ids) {
        definitions.push_back(store()->find(definition));
    }
    return eomSequenceOf(definitions);
}

Zyn::ZynSequence<std::int32_t> LoadDefinitionSetObject::getDefinitionStates() {
    const std::vector<std::int32_t>& states = members().states;
    return {states.begin(), states.end()};
}

std::int32_t LoadDefinitionSetObject::list(const ModelObject& definition, std::int32_t state) const {
    if (state == static_cast<std::int32_t>(DefinitionState::LeftOut)) {
        return NotListed;
    }
    const ModelObject* entity = entityOf(definition);
    if (entity == nullptr) {
        return NotListed;
    }
    // The entity stands for its definition, so its reference names the definition.
    ListedDefinitions& listed = members_.listed;
    // Taken before the two appends, the size is the index the new entry gets; names and references
    // grow together, so one place serves both.
    const auto place = static_cast<std::int32_t>(std::as_const(listed.names).size());
    listed.names.push_back(entity->name());
    listed.references.push_back(entityops::referenceNaming(*entity, definition.id()));
    return place;
}

ListedDefinitions LoadDefinitionSetObject::getListedDefinitions() {
    (void)members();
    // setActiveIndex() leaves the member arrays valid, so when only the index moved, the reference
    // in use is picked anew without a rebuild.
    if (const std::uint64_t active = getActiveIndex(); members_.listedFor != active) {
        takeInUse(active);
    }
    return members_.listed;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> LoadDefinitionSetObject::createDefinition(
    const icu::UnicodeString& className, const icu::UnicodeString& name) {
    if (store() == nullptr || !LoadDefinitionObject::isDefinitionClass(className)) {
        return {};
    }
    ModelObject* definition = EntityKinds::makeObject(className);
    // The set's own id goes in as the parent, which members() checks before it accepts a
    // definition.
    store()->add(*definition, name, id());
    state_.edit().definitions.push_back(definition->id());
    definitionsChanged();
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(definition);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> LoadDefinitionSetObject::createObject(
    const icu::UnicodeString& className, const icu::UnicodeString& name) {
    return createDefinition(className, name);
}

// Writing the same index again neither edits the state nor notifies events. The index is not
// checked against the definitions here; takeInUse() copes with one out of range.
void LoadDefinitionSetObject::setActiveIndex(std::uint64_t index) {
    if (state_.state().activeIndex != index) {
        state_.edit().activeIndex = index;
        listingChanged();
    }
}

void LoadDefinitionSetObject::setLoadKind(std::int32_t kind) {
    if (state_.state().loadKind != kind) {
        state_.edit().loadKind = kind;
    }
}

Zyn::ZynIService LoadDefinitionSetObject::getContainer() {
    return Zyn::ZynIService(static_cast<Zyn::PersistenceFW::CAEData::IContainerInterface*>(this));
}

Zyn::ZynResult_22_3 LoadDefinitionSetObject::getNextNameIndex(const icu::UnicodeString& qualifiedType,
                                                              const icu::UnicodeString& name,
                                                              std::uint32_t& index) {
    if (store() == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    icu::UnicodeString className(qualifiedType);
    className.findAndReplace(u".", u"::");
    const icu::UnicodeString pattern = name + u" %d";
    // The caller's index is a lower bound: given 5 when the store answers 3, it stays 5.
    index = std::max(index, store()->nextNameCounter(className, pattern));
    return {};
}

}  // namespace host
