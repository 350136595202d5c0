#pragma once
// The two interface casts the tools use: the soft one, which answers an empty pointer for an object
// without the interface, and the strict one, which raises the framework's cast exception.

#include "framework/bindings/zynsmartpointer.h"

namespace drovek::vorla::plugin::modeling {

template <class Interface>
Zyn::ZynSmartPointer<Interface> softCast(const Zyn::ZynIService& source) {
    Zyn::ZynSmartPointer<Interface> cast;
    cast.narrowFrom(source.target(), false);
    return cast;
}

// An empty source stays empty; only an object that lacks the interface raises.
template <class Interface>
Zyn::ZynSmartPointer<Interface> strictCast(const Zyn::ZynIService& source) {
    Zyn::ZynSmartPointer<Interface> cast;
    cast.narrowFrom(source.target(), true);
    return cast;
}

}  // namespace drovek::vorla::plugin::modeling
