#pragma once
// The base of the plug-in's model-change observers. The observer manager delivers every change
// through the three-argument `entityChanged`; unless a class overrides it, that form hands the kind
// and the entity on to the two-argument form, which answers false unless overridden.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/databunch.h"
#include "host/api/model/entity.h"

namespace host {

class EntityObserver {
  public:
    virtual ~EntityObserver() = default;
    // True when the observer wants no deliveries for now; the observers of this system never do.
    virtual bool isSuspended() { return false; }
    virtual bool entityChanged(std::int32_t kind,
                               const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity,
                               const drovek::vorla::plugin::modeling::DataBunch& data);
    virtual bool entityChanged(std::int32_t kind,
                               const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity);
};

}  // namespace host
