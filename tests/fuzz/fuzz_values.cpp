// The stream of an any as its type code leaves it to a reader: the input's first byte chooses the
// type code among every value type the system reads, the rest is the stream, and what comes out is
// used.

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzzframe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& codes = fuzzing::valueTypeCodes();
    Zyn::ZynAny_22_3 any;
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    if (!fuzzing::streamFromInput(data + 1, size - 1, *stream)) {
        return 0;
    }
    any.setData(codes[data[0] % codes.size()], stream);
    fuzzing::takeEveryType(any);
    return 0;
}
