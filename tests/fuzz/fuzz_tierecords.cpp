// The records of a node tie as a stream from outside leaves them to their readers: the node tie
// itself, its degrees of freedom, a transform point's and an attachment node's with their lists.
// The input's first byte chooses the record, the rest is its stream; a record that reads is used,
// and writes and reads back to the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/kernel/zynexception.h"
#include "host/api/connections/tierecords.h"
#include "tests/fuzz/fuzzframe.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

void use(const modeling::AttachmentDofs& nodes) {
    volatile std::size_t entries = 0;
    for (const auto& node : nodes) {
        entries = entries + node.masks.size() + node.values.size();
    }
    (void)entries;
}
template <class Record>
void use(const Record&) {}

constexpr std::array Readers{
    fuzzing::readerOf<modeling::NodeTie, use>(),
    fuzzing::readerOf<host::DegreeFreedom, use>(),
    fuzzing::readerOf<modeling::TransformPointDof, use>(),
    fuzzing::readerOf<modeling::TransformPointDofs, use>(),
    fuzzing::readerOf<modeling::AttachmentDof, use>(),
    fuzzing::readerOf<modeling::AttachmentDofs, use>(),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzing::readChosenRecord(Readers, data, size);
}
