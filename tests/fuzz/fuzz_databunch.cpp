// A parameter bundle from an any that claims to hold a parameter list, as a named command receives
// it: every entry is taken as every type through the bundle's typed getters, and the bundle turns
// into a parameter list and back with the same keys.

#include <cstddef>
#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "host/api/base/databunch.h"
#include "tests/fuzz/fuzzframe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zyn::ZynAny_22_3 any;
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    if (!fuzzing::streamFromInput(data, size, *stream)) {
        return 0;
    }
    any.setData(Zyn::typeCodeOf<Zyn::CmdParameters>(), stream);
    const drovek::vorla::plugin::modeling::DataBunch bunch(any);
    for (const auto& [key, value] : bunch.entries()) {
        fuzzing::expect(bunch.find(key) == &value, "every key finds its own entry");
        fuzzing::takeEveryType(value);
    }

    const drovek::vorla::plugin::modeling::DataBunch back(bunch.toZynAny());
    fuzzing::expect(back.size() == bunch.size(), "a bundle turns into a list and back whole");
    for (const auto& [key, value] : bunch.entries()) {
        fuzzing::expect(back.hasData(key), "each key comes back");
    }
    return 0;
}
