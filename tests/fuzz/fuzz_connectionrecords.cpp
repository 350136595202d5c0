// The records of a connector as a stream from outside leaves them to their readers: the ends'
// flags, the panel's values with the kind's own nested in them, where an end is placed, each
// kind's values and the two ends an edit hands over. The input's first byte chooses the record, the
// rest is its stream; a record that reads is used, and writes and reads back to the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "tests/fuzz/fuzzframe.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

void use(const modeling::ConnectionValues& values) {
    fuzzing::takeEveryType(values.kindData);
}
void use(const modeling::RemotePointParam& remote) {
    if (remote.entities) {
        volatile std::size_t count = remote.entities->references().size();
        (void)count;
    }
}
void use(const host::ConnectionData& ends) {
    volatile std::size_t picks = ends.first.entities.size() + ends.first.region.size() +
                                 ends.second.entities.size() + ends.second.region.size();
    (void)picks;
}
template <class Record>
void use(const Record&) {}

constexpr std::array Readers{
    fuzzing::readerOf<modeling::SettedBoolValue, use>(),
    fuzzing::readerOf<modeling::ConnectionValues, use>(),
    fuzzing::readerOf<modeling::RemotePointParam, use>(),
    fuzzing::readerOf<modeling::SpringValues, use>(),
    fuzzing::readerOf<modeling::DampingValues, use>(),
    fuzzing::readerOf<modeling::SpringDamperValues, use>(),
    fuzzing::readerOf<modeling::BushingValues, use>(),
    fuzzing::readerOf<modeling::FlexibleLinkValues, use>(),
    fuzzing::readerOf<host::ConnectionData, use>(),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzing::readChosenRecord(Readers, data, size);
}
