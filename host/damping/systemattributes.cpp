/*
 * Answers the open model's damping tables and global structural dampings straight from the live
 * store, and keeps no state of its own. Which object is in use is a flag on the objects
 * themselves, so the getters search the store for it, while setting and clearing rewrite it across
 * a whole class. The class name and the template type given to each helper must stand for the same
 * kind of object, because the name selects from the store and the type then filters by cast. With
 * no live store the getters find nothing.
 */
#include "host/damping/systemattributes.h"

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/keys/damping.h"
#include "host/damping/dampingobjects.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// Keeps the store's own order. An object that carries the class name but fails the cast is dropped
// silently, so the result can be shorter than what the store listed. No live store gives an empty
// list, which lets the callers loop without a check of their own.
template <class Object>
std::vector<Object*> liveOfClass(const char16_t* className) {
    std::vector<Object*> out;
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return out;
    }
    for (ModelObject* object : store->ofType(icu::UnicodeString(className))) {
        if (auto* typed = dynamic_cast<Object*>(object)) {
            out.push_back(typed);
        }
    }
    return out;
}

// Stops at the first flagged object, or gives null if none is flagged. After `choose` at most one
// object of the class carries the flag, so the search order then makes no difference.
template <class Object>
Object* usedOfClass(const char16_t* className) {
    for (Object* object : liveOfClass<Object>(className)) {
        if (object->inUse()) {
            return object;
        }
    }
    return nullptr;
}

// Makes `chosen` the one in use among the live objects of the class; null: none.
template <class Object>
void choose(const char16_t* className, const Object* chosen) {
    for (Object* object : liveOfClass<Object>(className)) {
        // Every object is written, not just the chosen one, so the former choice loses its flag in
        // the same pass. With objects A, B, C and B chosen the calls get false, true, false; null
        // equals none of them and clears all three.
        object->setInUse(object == chosen);
    }
}

template <class Object>
Object* liveObjectOf(Zyn::ZynIServiceInterface* handle) {
    // The cast settles the type, then the object must still be live and belong to the store that
    // is open now, which turns away a handle into any other store.
    auto* object = dynamic_cast<Object*>(modelObjectOf(handle));
    return object != nullptr && object->live() && object->store() == ModelStore::live() ? object : nullptr;
}

// Makes the live object behind the handle the one in use; refused for any other handle.
template <class Object>
Zyn::ZynResult_22_3 chooseLive(const char16_t* className, Zyn::ZynIServiceInterface* handle) {
    auto* object = liveObjectOf<Object>(handle);
    // This has to come before `choose`, which would take a null object as the order to clear the
    // flags; a refused handle leaves the present choice alone.
    if (object == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    choose(className, object);
    return {};
}

template <class Object>
Object* makeTopLevel(const char16_t* className, const icu::UnicodeString& name) {
    ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return nullptr;
    }
    auto* object = dynamic_cast<Object*>(EntityKinds::makeObject(icu::UnicodeString(className)));
    store->add(*object, name);
    // Set-up runs after the object has been added under its name, so it meets an object the store
    // already has.
    EntityKinds::setUp(*object);
    return object;
}

class SystemAttributes final : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMSystemAttributesInterface> {
  public:
    DampingTablePointer createDampingTable(const icu::UnicodeString& name) override {
        return pointerTo<Zyn::EOM::IEOMDampingTableInterface>(
            makeTopLevel<DampingTableObject>(objectclass::DampingTable, name));
    }
    GlobalDampingPointer createGlobalStructuralDamping(const icu::UnicodeString& name) override {
        return pointerTo<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(
            makeTopLevel<GlobalStructuralDampingObject>(objectclass::GlobalStructuralDamping, name));
    }
    Zyn::EOM::IEOMObjectSequence getDampingTables() override {
        const auto objects = liveOfClass<DampingTableObject>(objectclass::DampingTable);
        // A vector of derived pointers does not convert to a vector of base pointers, so the list
        // is copied element by element through its iterators.
        return eomSequenceOf(std::vector<ModelObject*>(objects.begin(), objects.end()));
    }
    Zyn::EOM::IEOMObjectSequence getGlobalStructuralDampings() override {
        const auto objects = liveOfClass<GlobalStructuralDampingObject>(objectclass::GlobalStructuralDamping);
        return eomSequenceOf(std::vector<ModelObject*>(objects.begin(), objects.end()));
    }

    bool hasDampingTable() override { return usedTable() != nullptr; }
    DampingTablePointer getDampingTable() override {
        return pointerTo<Zyn::EOM::IEOMDampingTableInterface>(usedTable());
    }
    Zyn::ZynResult_22_3 setDampingTable(const DampingTablePointer& table) override {
        return chooseLive<DampingTableObject>(objectclass::DampingTable, table.target());
    }
    // The type is spelled out because a bare nullptr gives the compiler nothing to deduce it from.
    void clearDampingTable() override { choose<DampingTableObject>(objectclass::DampingTable, nullptr); }

    bool hasGlobalStructuralDamping() override { return usedDamping() != nullptr; }
    GlobalDampingPointer getGlobalStructuralDamping() override {
        return pointerTo<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(usedDamping());
    }
    Zyn::ZynResult_22_3 setGlobalStructuralDamping(const GlobalDampingPointer& damping) override {
        return chooseLive<GlobalStructuralDampingObject>(objectclass::GlobalStructuralDamping,
                                                         damping.target());
    }
    void clearGlobalStructuralDamping() override {
        choose<GlobalStructuralDampingObject>(objectclass::GlobalStructuralDamping, nullptr);
    }

  private:
    static DampingTableObject* usedTable() {
        return usedOfClass<DampingTableObject>(objectclass::DampingTable);
    }
    static GlobalStructuralDampingObject* usedDamping() {
        return usedOfClass<GlobalStructuralDampingObject>(objectclass::GlobalStructuralDamping);
    }
};

}  // namespace

Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface> makeSystemAttributes() {
    return Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface>(new SystemAttributes());
}

}  // namespace host
