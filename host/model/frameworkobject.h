#pragma once
// The bridge between the store's objects and the framework: a kind of model object that is also a
// framework object derives from `FrameworkObject<Interfaces...>`, which counts references for
// the store and the journal and answers the object's interfaces.

#include <unicode/unistr.h>

#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/model/eomobject.h"
#include "host/model/modelobject.h"
#include "host/model/modelstore.h"

namespace host {

template <class... Interfaces>
class FrameworkObject : public Zyn::Framework::ZynObjectImpl<Interfaces...>, public ModelObject {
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

}  // namespace host
