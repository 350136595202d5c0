/*
 * Creates model objects by class name and finds them by reference, persistent id, name or path,
 * all in the live ModelStore. Creation follows a fixed order of making the object, adding it to
 * the store and running its class setup. Failed lookups answer an empty pointer, while a call that
 * needs the store when no host is live throws.
 */
#include <stdexcept>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/topokey.h"
#include "host/entity/entityfactory.h"
#include "host/entity/entitykinds.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

ModelStore& store() {
    ModelStore* live = ModelStore::live();
    if (live == nullptr) {
        throw std::logic_error("model objects need a live host");
    }
    return *live;
}

// Treats an object that is no longer live like one that was not found.
ObjectPointer live(ModelObject* object) {
    return object != nullptr && object->live() ? pointerTo<Zyn::EOM::IEOMObjectInterface>(object)
                                               : ObjectPointer();
}

class EOMObjectFactory final : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMObjectFactoryInterface> {
  public:
    ObjectPointer createObject(
        const icu::UnicodeString& className, const icu::UnicodeString& name,
        const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface>& model) override {
        // The model only has to be present; the object itself goes into the live store.
        if (model.isNull() || className.isEmpty() || EntityServices::refusesObjectClass(className)) {
            return {};
        }
        ModelObject* object = EntityKinds::makeObject(className);
        // An unnamed object takes its class name. It must be in the store before the setup on the
        // next line runs.
        store().add(*object, name.isEmpty() ? className : name);
        EntityKinds::setUp(*object);
        return pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
    }
    ObjectPointer openObject(const EntityReference& reference) override {
        return live(store().find(reference.objectId()));
    }
    ObjectPointer openObjectById(const Zyn::EOM::PersistentId& id) override {
        // Only ids whose first part is this session's number can be looked up; the second part is
        // then the store's object id.
        if (id.first != PersistentIdSession) {
            return {};
        }
        return live(store().find(static_cast<ObjectId>(id.second)));
    }
    ObjectPointer getObjectByName(const icu::UnicodeString& name) override {
        // Several objects can share a name, entities among them, so the first that offers the
        // model object interface is taken.
        for (ModelObject* object : store().named(name)) {
            auto pointer = pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
            if (!pointer.isNull()) {
                return pointer;
            }
        }
        return {};
    }
    ObjectPointer getEOMObject(
        const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) override {
        return live(modelObjectOf(object));
    }
    // Walks down one name at a time, each time wanting a child of the object found before. For
    // "A/B" it finds "A" without a parent, then "B" whose parent is A, and stops as `start`
    // becomes 4, past the length of 3. A missing step ends the search with an empty pointer. With
    // a trailing slash, as in "A/", the loop runs once more and looks for a child with an empty
    // name.
    ObjectPointer getObjectByPath(const icu::UnicodeString& path) override {
        ObjectId parent = NoObject;
        ModelObject* found = nullptr;
        std::int32_t start = 0;
        while (start <= path.length()) {
            std::int32_t end = path.indexOf(u'/', start);
            if (end < 0) {
                end = path.length();
            }
            const icu::UnicodeString name(path, start, end - start);
            found = nullptr;
            for (ModelObject* object : store().named(name)) {
                if (object->parentId() == parent &&
                    !pointerTo<Zyn::EOM::IEOMObjectInterface>(object).isNull()) {
                    found = object;
                    break;
                }
            }
            if (found == nullptr) {
                return {};
            }
            parent = found->id();
            start = end + 1;
        }
        return live(found);
    }
};

}  // namespace

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface> makeEOMObjectFactory() {
    return Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface>(new EOMObjectFactory());
}

}  // namespace host
