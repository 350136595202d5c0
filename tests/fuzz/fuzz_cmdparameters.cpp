// A command's parameter list read from a record's stream: the entry count, then each entry's name
// and nested value. Every value read is taken as every type, and the list writes and reads back
// with the same names.

#include <cstddef>
#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "tests/fuzz/fuzzframe.h"

namespace {

void readParameters(const Zyn::ZynMarshaller_22_3& stream, Zyn::ZynMarshaller_22_3::Cursor& cursor) {
    Zyn::CmdParameters parameters;
    if (!Zyn::unmarshalCmdParameters(parameters, stream, cursor)) {
        fuzzing::expect(parameters.empty(), "a refused list leaves the parameters as they were");
        return;
    }
    for (const auto& entry : parameters) {
        fuzzing::takeEveryType(entry.value);
    }

    Zyn::ZynMarshaller_22_3 again;
    Zyn::marshalCmdParameters(parameters, again);
    Zyn::ZynMarshaller_22_3::Cursor at = fuzzing::startOf(again);
    Zyn::CmdParameters back;
    fuzzing::expect(Zyn::unmarshalCmdParameters(back, again, at), "a list that was read reads back");
    fuzzing::expect(back.size() == parameters.size(), "a list reads back with all its entries");
    for (std::size_t i = 0; i < back.size(); ++i) {
        fuzzing::expect(back[i].name == parameters[i].name, "each entry reads back under its name");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzing::readInput(data, size, readParameters);
}
