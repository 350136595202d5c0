#pragma once
// Identity of entities and of model objects, whatever handles they are held by, and the order of
// model objects by their persistent ids (the order of their creation) for maps and sets.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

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

struct EOMCompare {
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
    // The persistent id of the object; an empty handle orders first.
    static Zyn::EOM::PersistentId idOf(const ObjectPointer& object) {
        return object.isNull() ? Zyn::EOM::PersistentId{} : object->getPersistentObject()->getPersistentId();
    }
    bool operator()(const ObjectPointer& a, const ObjectPointer& b) const { return idOf(a) < idOf(b); }
    // True when both denote the same model object, or both are empty.
    static bool equals(const ObjectPointer& a, const ObjectPointer& b) {
        if (a.isNull() || b.isNull()) {
            return a.isNull() && b.isNull();
        }
        return a->isSame(b);
    }
};

}  // namespace host
