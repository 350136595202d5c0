// A value nested in a record's stream, as a parameter list or an event carries it: its presence,
// its type id and its own counted stream. What is read out is taken as every type, and an any that
// was read must write and read back as the same type.

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzzframe.h"

namespace {

void readNestedAny(const Zyn::ZynMarshaller_22_3& stream, Zyn::ZynMarshaller_22_3::Cursor& cursor) {
    Zyn::ZynAny_22_3 any;
    if (!any.marshaller_extract(stream, cursor)) {
        return;
    }
    fuzzing::takeEveryType(any);

    Zyn::ZynMarshaller_22_3 again;
    any.marshaller_insert(again);
    Zyn::ZynMarshaller_22_3::Cursor at = fuzzing::startOf(again);
    Zyn::ZynAny_22_3 back;
    fuzzing::expect(back.marshaller_extract(again, at), "an any that was read writes and reads back");
    fuzzing::expect(back.hasValue() == any.hasValue() && back.typeCode() == any.typeCode(),
                    "an any reads back as the type it was written as");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzing::readInput(data, size, readNestedAny);
}
