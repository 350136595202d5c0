#pragma once
// The orders in which model code keys its maps and sets of model objects, and the maps of element
// ids per mesh body that the selection and assignment helpers exchange. Each comparator takes keys
// of any interface and sees them through its own with the throwing cast.

#include <cstdint>
#include <map>

#include "framework/bindings/orderedcontainers.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling {

// Orders persistent objects by their persistent identifier, first word first. Two handles on
// objects with one identifier are one key; an empty key counts as the identifier (0, 0).
struct POCompare {
    template <class A, class B>
    bool operator()(const Zyn::ZynSmartPointer<A>& a, const Zyn::ZynSmartPointer<B>& b) const {
        const auto persistentB = Zyn::asInterface<Zyn::EOM::IPersistentObjectInterface>(b);
        const auto persistentA = Zyn::asInterface<Zyn::EOM::IPersistentObjectInterface>(a);
        return identifierOf(persistentA) < identifierOf(persistentB);
    }

    static Zyn::EOM::PersistentId identifierOf(
        const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& object) {
        return object.isNull() ? Zyn::EOM::PersistentId{} : object->getPersistentId();
    }
};

// Order model objects (seen as EOM objects), app-framework entities and modeling entities in
// creation order.
struct EOMCompare : Zyn::InstanceOrder<Zyn::EOM::IEOMObjectInterface> {};
struct EntityHashCompare : Zyn::InstanceOrder<drovek::vorla::appfw::IEntityInterface> {};
struct ModelingEntityCompare : Zyn::InstanceOrder<IBaseEntityInterface> {};

// Element ids chosen per body, keyed in persistent-identifier order.
template <class Body>
using ElementIdMap = std::map<Zyn::ZynSmartPointer<Body>, Zyn::ZynSequence<std::uint64_t>, POCompare>;

// The element selection per mesh body, as the selection and assignment helpers hand it over.
using MeshBodyIdMap = ElementIdMap<Zyn::EOM::IEOMMeshBodyInterface>;

// True when the first object, seen as an EOM object, reports the second as the same object; for the
// removal of adjacent repeats (`std::unique`) from lists of model objects. Empty handles are the
// same as each other and as nothing else.
struct SameEOMObject {
    template <class A, class B>
    bool operator()(const Zyn::ZynSmartPointer<A>& p, const Zyn::ZynSmartPointer<B>& q) const {
        const auto objectP = Zyn::asInterface<Zyn::EOM::IEOMObjectInterface>(p);
        const auto objectQ = Zyn::asInterface<Zyn::EOM::IEOMObjectInterface>(q);
        if (objectP.isNull() || objectQ.isNull()) {
            return objectP.isNull() && objectQ.isNull();
        }
        return objectP->isSame(objectQ);
    }
};

}  // namespace drovek::vorla::plugin::modeling
