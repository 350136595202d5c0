#pragma once
// What the model code puts into standard ordered containers of framework objects: the order of
// objects by identity, whatever interface the keys are held by, and the order-keeping clean-up of
// name lists.

#include <string>
#include <type_traits>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"

namespace Zyn {

// A key seen through `Interface`: the key itself when it already is one, else the throwing cast,
// so that a key lacking the interface makes the container operation throw and leaves the
// container as it was.
template <class Interface, class Key>
ZynSmartPointer<Interface> asInterface(const ZynSmartPointer<Key>& key) {
    if constexpr (std::is_same_v<Interface, Key>) {
        return key;
    } else {
        return ZynSmartPointer<Interface>(key);
    }
}

// Orders objects seen through `Interface` by their instance ids, which grow with creation, so that
// the order repeats from run to run. An empty key orders before every object, and all empty keys
// are one key; two handles on one object are one key.
template <class Interface>
struct InstanceOrder {
    template <class A, class B>
    bool operator()(const ZynSmartPointer<A>& a, const ZynSmartPointer<B>& b) const {
        if constexpr (std::is_same_v<A, Interface> && std::is_same_v<B, Interface>) {
            // Keys already held by the interface are read in place: a lookup in a large container
            // then takes no reference on the objects it passes.
            return instanceOf(a) < instanceOf(b);
        } else {
            const ZynSmartPointer<Interface> castB = asInterface<Interface>(b);
            const ZynSmartPointer<Interface> castA = asInterface<Interface>(a);
            return instanceOf(castA) < instanceOf(castB);
        }
    }

  private:
    static std::uint64_t instanceOf(const ZynSmartPointer<Interface>& pointer) {
        return pointer.isNull() ? 0 : pointer.target()->getInstanceID();
    }
};

// Removes repeated names in place, keeping the first occurrence of each at its position (names
// compared byte by byte), and answers the cleaned list, which shares one data block with `names`.
ZynSequence<std::string> removeDuplicates(ZynSequence<std::string>& names);

}  // namespace Zyn
