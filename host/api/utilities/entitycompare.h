#pragma once
// Identity of entities, whatever handles they are held by.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"

namespace host {

struct EntityCompare {
    // True when both denote the same entity, or both are empty.
    static bool equals(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& a,
                       const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& b) {
        if (a.isNull() || b.isNull()) {
            return a.isNull() && b.isNull();
        }
        return a.target()->getInstanceID() == b.target()->getInstanceID();
    }
};

}  // namespace host
