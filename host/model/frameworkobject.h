#pragma once
// The bridge between the store's objects and the framework: a kind of model object that is also a
// framework object derives from `FrameworkObject<Interfaces...>`, which counts references for
// the store and the journal, answers the object's interfaces and keeps the objects of its kind
// side by side in memory.

#include <unicode/unistr.h>

#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/model/eomobject.h"
#include "host/journal/objectpool.h"
#include "host/model/modelobject.h"
#include "host/model/modelstore.h"

namespace host {

template <class... Interfaces>
class FrameworkObject : public Zyn::Framework::ZynObjectImpl<Interfaces...>,
                        public ModelObject,
                        public Pooled<FrameworkObject<Interfaces...>> {
  public:
    void retainObject() override { this->addReference(); }
    void releaseObject() override { (void)this->releaseReference(); }
    std::int32_t answerOwnInterface(const Zyn::ZynUUID& id, void** out) override {
        return Zyn::Framework::ZynObjectImpl<Interfaces...>::getInterface(id, out);
    }
    Zyn::ZynIServiceInterface* service() override {
        using Primary = typename Zyn::Framework::ZynObjectImpl<Interfaces...>::ZynPrimaryInterface;
        return static_cast<Zyn::ZynIServiceInterface*>(static_cast<Primary*>(this));
    }

  protected:
    explicit FrameworkObject(icu::UnicodeString typeKey) : ModelObject(std::move(typeKey)) {}
    ~FrameworkObject() override = default;
};

// The object as interface I, or an empty pointer when it is none or does not answer I.
template <class I>
Zyn::ZynSmartPointer<I> pointerTo(ModelObject* object) {
    Zyn::ZynSmartPointer<I> pointer;
    if (object != nullptr) {
        pointer.narrowFrom(object->service(), false);
    }
    return pointer;
}

// The objects that answer the object interface, in their order.
Zyn::EOM::IEOMObjectSequence eomSequenceOf(const std::vector<ModelObject*>& objects);

// The store object behind a framework handle of this host, or null.
ModelObject* modelObjectOf(Zyn::ZynIServiceInterface* service);

template <class I>
ModelObject* modelObjectOf(const Zyn::ZynSmartPointer<I>& pointer) {
    return modelObjectOf(pointer.target());
}

// The store id behind a framework handle of this host, or NoObject.
inline ObjectId idOf(Zyn::ZynIServiceInterface* object) {
    ModelObject* found = modelObjectOf(object);
    return found == nullptr ? NoObject : found->id();
}

// The ids of the handles that are objects of this host, in their order.
template <class Sequence>
std::vector<ObjectId> idsOf(const Sequence& objects) {
    std::vector<ObjectId> ids;
    for (const auto& object : objects) {
        if (const ObjectId id = idOf(object.target()); id != NoObject) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The live objects of the ids that answer I, in their order.
template <class I, class Ids = std::vector<ObjectId>>
Zyn::ZynSequence<Zyn::ZynSmartPointer<I>> liveSequence(const ModelObject& owner, const Ids& ids) {
    Zyn::ZynSequence<Zyn::ZynSmartPointer<I>> out;
    if (owner.store() == nullptr) {
        return out;
    }
    for (const ObjectId id : ids) {
        if (auto object = pointerTo<I>(owner.store()->find(id))) {
            out.push_back(object);
        }
    }
    return out;
}

// The live object of the id in the owner's store, or null (for NoObject too, and while the owner is
// in no store).
inline ModelObject* liveIn(const ModelObject& owner, ObjectId id) {
    ModelStore* store = owner.store();
    return id == NoObject || store == nullptr ? nullptr : store->find(id);
}

// The live object of the id as I, or empty.
template <class I>
Zyn::ZynSmartPointer<I> liveAs(const ModelObject& owner, ObjectId id) {
    return pointerTo<I>(liveIn(owner, id));
}

}  // namespace host
