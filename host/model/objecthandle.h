#pragma once
// The service handle an entity reference carries: it names a store object without holding it.
// A cast through the handle reaches the object while it is live, and nothing once it is gone, so
// references kept in a model's state never keep an object alive.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/journal/objectpool.h"
#include "host/model/modelobject.h"

namespace host {

// Handles live for the process, one per id, and listings read them in id order, so they share
// blocks as the model's objects do.
class ObjectHandle final : public Zyn::Framework::ZynObjectImpl<Zyn::ZynIServiceInterface>,
                           public Pooled<ObjectHandle> {
  public:
    explicit ObjectHandle(ObjectId object) : object_(object) {}

    static Zyn::ZynIService make(ObjectId object);

    std::int32_t getInterface(const Zyn::ZynUUID& id, void** out) override;
    std::string getName() override { return "host.ObjectHandle"; }
    // The object's, so that two handles of one object compare equal.
    std::uint64_t getInstanceID() override;

    ObjectId object() const { return object_; }

  private:
    ObjectId object_;
};

}  // namespace host
