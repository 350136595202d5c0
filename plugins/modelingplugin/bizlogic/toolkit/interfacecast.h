#pragma once
// The two interface casts of framework pointers: a strict one that raises the framework's cast
// exception when the object lacks the interface, and a soft one that answers empty. An empty pointer
// stays empty under either cast: only an object that lacks the interface raises.

#include "framework/bindings/zynsmartpointer.h"

namespace drovek::vorla::plugin::modeling {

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

}  // namespace drovek::vorla::plugin::modeling
