#pragma once
// The implementation of `IEOMObjectInterface` over the store's journaled base, for every model
// object class. A class lists its own interface first (one that derives from
// `IEOMObjectInterface`, or `IEOMObjectInterface` itself) and adds its state as journaled cells.
// Named attributes need nothing of a class: every model object keeps them in its attribute store.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "host/api/model/eomobject.h"
#include "host/model/attributestore.h"
#include "host/model/frameworkobject.h"

namespace host {

// The entity that stands for a model object in the browser, or null.
ModelObject* entityOf(const ModelObject& object);

// The first word of every persistent id this host gives; the second is the object's id.
inline constexpr std::uint64_t PersistentIdSession = 0x5a594e484f535431ULL;

template <class Primary, class... Others>
class EOMObjectImpl
    : public FrameworkObject<Primary, Zyn::EOM::IDynamicPersistentObjectInterface, Others...> {
    using Base = FrameworkObject<Primary, Zyn::EOM::IDynamicPersistentObjectInterface, Others...>;

  public:
    // Answers the interfaces of the object's entity, when it has one, after its own.
    std::int32_t getInterface(const Zyn::ZynUUID& id, void** out) override {
        const std::int32_t status = Base::getInterface(id, out);
        if (status == Zyn::ZynInterfaceFound) {
            return status;
        }
        ModelObject* entity = entityOf(*this);
        return entity == nullptr ? status : entity->answerOwnInterface(id, out);
    }

    icu::UnicodeString getName() const override { return this->name(); }
    Zyn::ZynResult_22_3 setName(const icu::UnicodeString& name) override {
        this->rename(name);
        return {};
    }
    icu::UnicodeString getTypeName() override { return this->typeKey(); }
    // An object taken out of the model answers the owner it had when it left, while that is live.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getParent() override {
        ModelStore* store = this->store();
        return store == nullptr ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>()
                                : pointerTo<Zyn::EOM::IEOMObjectInterface>(store->find(this->ownerId()));
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getOwner() override { return getParent(); }
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getPersistentObject() override {
        return Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>(this);
    }
    Zyn::EOM::PersistentId getPersistentId() override {
        return {PersistentIdSession, static_cast<std::uint64_t>(this->id())};
    }
    Zyn::EOM::IEOMObjectSequence getReferencingObjects(const icu::UnicodeString& typeName) override {
        ModelStore* store = this->store();
        if (store == nullptr) {
            return {};
        }
        return eomSequenceOf(typeName.isEmpty() ? store->referrers(this->id())
                                                : store->referrers(this->id(), typeName));
    }
    bool isSame(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& other) override {
        return modelObjectOf(other) == static_cast<ModelObject*>(this);
    }
    bool isDeleted() override { return !this->live(); }
    Zyn::ZynResult_22_3 setAttribute(const std::string& name, const Zyn::ZynAny_22_3& value) override {
        return attributes_.set(name, value) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 getAttribute(const std::string& name, Zyn::ZynAny_22_3& value) override {
        return attributes_.get(name, value) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
    }
    bool isActive() override { return this->live(); }

  protected:
    explicit EOMObjectImpl(icu::UnicodeString className) : Base(std::move(className)) {}
    ~EOMObjectImpl() override = default;

  private:
    AttributeStore attributes_{this};
};

// A model object of a class with no state beyond the common one.
class PlainEOMObject final : public EOMObjectImpl<Zyn::EOM::IEOMObjectInterface> {
  public:
    explicit PlainEOMObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
};

}  // namespace host
