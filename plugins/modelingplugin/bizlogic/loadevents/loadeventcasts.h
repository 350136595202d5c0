#pragma once
// The two interface casts the load-event builders use: a strict one that raises the framework's
// cast exception when the object lacks the interface, and a soft one that answers empty.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling::loadevents {

template <class I, class From>
Zyn::ZynSmartPointer<I> strictCast(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), true);
    return out;
}

template <class I, class From>
Zyn::ZynSmartPointer<I> softCast(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), false);
    return out;
}

// The localised text of a message key, without arguments.
icu::UnicodeString textOf(const char* key);
// The entities as the entity factory takes them.
appfw::IEntities entitiesOf(const IBaseEntitySequence& entities);

}  // namespace drovek::vorla::plugin::modeling::loadevents
