#pragma once
// Readers and writers of the field forms that the view's and the snapping service's records share.

#include <array>
#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynmarshaller.h"

namespace host {

template <class T, std::size_t N>
void writeInts(Zyn::ZynMarshaller_22_3& stream, const std::array<T, N>& values) {
    for (const T value : values) {
        stream.writeInt32(value);
    }
}

template <std::size_t N>
bool readInts(const Zyn::ZynMarshaller_22_3& stream, Zyn::ZynMarshaller_22_3::Cursor& cursor,
              std::array<std::int32_t, N>& out) {
    for (std::int32_t& value : out) {
        if (!stream.readInt32(cursor, value)) {
            return false;
        }
    }
    return true;
}

// An object reference held as an interface pointer: the checked cast, which raises when the object
// does not offer T.
template <class T>
bool readInterface(const Zyn::ZynMarshaller_22_3& stream, Zyn::ZynMarshaller_22_3::Cursor& cursor,
                   Zyn::ZynSmartPointer<T>& out) {
    Zyn::ZynIServiceInterface* object = nullptr;
    if (!stream.readObjectReference(cursor, object)) {
        return false;
    }
    out = Zyn::ZynSmartPointer<T>(Zyn::ZynIService(object));
    return true;
}

}  // namespace host
