// The records of a connector as a stream from outside leaves them to their readers: the ends'
// flags, the panel's values with the kind's own nested in them, where an end is placed, each
// kind's values and the two ends an edit hands over. The input's first byte chooses the record, the
// rest is its stream; a record that reads is used, and writes and reads back to the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/kernel/zynexception.h"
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

// A record whose reader casts an interface field with the throwing cast answers a cast failure by
// the framework's exception: that is an answer, not a fault.
template <class Record>
bool read(const Zyn::ZynAny_22_3& any, Record& out) {
    try {
        return any >>= out;
    } catch (const Zyn::ZynSystemException_22&) {
        return false;
    }
}

template <class Record>
void roundTrip(const Zyn::ZynAny_22_3& any) {
    Record record;
    if (!read(any, record)) {
        return;
    }
    use(record);
    Zyn::ZynAny_22_3 once;
    once <<= record;
    Record again;
    fuzzing::expect(read(once, again), "a connection record that was read writes and reads back");
    Zyn::ZynAny_22_3 twice;
    twice <<= again;
    fuzzing::expect(fuzzing::inputFromStream(*once.stream()) == fuzzing::inputFromStream(*twice.stream()),
                    "a connection record reads back to what was written");
}

struct Reader {
    const Zyn::ZynTypeCode_22_3& (*typeCode)();
    void (*roundTrip)(const Zyn::ZynAny_22_3&);
};

template <class Record>
constexpr Reader readerOf() {
    return {&Zyn::ZynValueMarshalling<Record>::typeCode, &roundTrip<Record>};
}

constexpr std::array readers{
    readerOf<modeling::SettedBoolValue>(),  readerOf<modeling::ConnectionValues>(),
    readerOf<modeling::RemotePointParam>(), readerOf<modeling::SpringValues>(),
    readerOf<modeling::DampingValues>(),    readerOf<modeling::SpringDamperValues>(),
    readerOf<modeling::BushingValues>(),    readerOf<modeling::FlexibleLinkValues>(),
    readerOf<host::ConnectionData>(),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Reader& reader = readers[data[0] % readers.size()];
    Zyn::ZynAny_22_3 any;
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    if (!fuzzing::streamFromInput(data + 1, size - 1, *stream)) {
        return 0;
    }
    any.setData(reader.typeCode(), stream);
    reader.roundTrip(any);
    return 0;
}
