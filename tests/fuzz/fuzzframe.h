#pragma once
// The frame through which every fuzz target reads its input, and the seeds are written. An input
// is a stream in its counted form: the number of object references, each as an index into a fixed
// table of live objects, then the number of bytes and the bytes. So the input's bytes choose what
// each reference in the stream stands for, as the bytes of a stream from outside would; the table
// holds the objects a forged stream could point at: the service publisher, an entity-reference
// list, and an empty reference.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/kernel/zynany.h"
#include "framework/kernel/zynexception.h"
#include "framework/kernel/zynmarshaller.h"
#include "tests/fuzz/fuzzcheck.h"

namespace fuzzing {

// The table's objects, by their place in it.
enum class TableObject : std::uint32_t { Publisher = 0, EntityList = 1, Empty = 2 };

Zyn::ZynIServiceInterface* tableObject(TableObject which);

// The stream an input stands for; false when the input is not a stream in its counted form.
bool streamFromInput(const std::uint8_t* data, std::size_t size, Zyn::ZynMarshaller_22_3& out);
// A read cursor at the start of `stream`.
Zyn::ZynMarshaller_22_3::Cursor startOf(const Zyn::ZynMarshaller_22_3& stream);
// Hands the stream an input stands for, with a cursor at its start, to `read`; an input that is no
// stream is not read. Answers what libFuzzer expects of a target.
template <class Read>
int readInput(const std::uint8_t* data, std::size_t size, const Read& read) {
    Zyn::ZynMarshaller_22_3 stream;
    if (streamFromInput(data, size, stream)) {
        Zyn::ZynMarshaller_22_3::Cursor cursor = startOf(stream);
        read(stream, cursor);
    }
    return 0;
}
// The input that stands for `stream`, whose object references are all objects of the table.
std::vector<unsigned char> inputFromStream(const Zyn::ZynMarshaller_22_3& stream);

// The type codes of every value type the system reads out of an any, in a fixed order, so that an
// input's byte can choose one.
const std::vector<Zyn::ZynTypeCode_22_3>& valueTypeCodes();

// Takes a value of every type the system reads out of `any`, and uses each that comes out: an
// interface pointer is called through its interface, a record's fields and a sequence's
// elements are read. A fault shows as a sanitizer report or a crash.
void takeEveryType(const Zyn::ZynAny_22_3& any);

// A record whose reader casts an interface field with the throwing cast answers a cast failure by
// the framework's exception: that is an answer, not a fault.
template <class Record>
bool readRecord(const Zyn::ZynAny_22_3& any, Record& out) {
    try {
        return any >>= out;
    } catch (const Zyn::ZynSystemException_22&) {
        return false;
    }
}

// Reads a `Record` out of `any`; one that reads is handed to `use`, then written, read back and
// written again, which must give the bytes of the first write.
template <class Record, class Use>
void roundTrip(const Zyn::ZynAny_22_3& any, const Use& use) {
    Record record;
    if (!readRecord(any, record)) {
        return;
    }
    use(record);
    Zyn::ZynAny_22_3 once;
    once <<= record;
    Record again;
    expect(readRecord(once, again), "a record that was read writes and reads back");
    Zyn::ZynAny_22_3 twice;
    twice <<= again;
    expect(inputFromStream(*once.stream()) == inputFromStream(*twice.stream()),
           "a record reads back to what was written");
}

// A record that a target chooses by the first byte of its input: the record's type code, and what
// reads it out of an any of that type.
struct RecordReader {
    const Zyn::ZynTypeCode_22_3& (*typeCode)();
    void (*read)(const Zyn::ZynAny_22_3&);
};

// The reader of `Record` that round-trips it and hands what was read to `Use`.
template <class Record, void (*Use)(const Record&)>
constexpr RecordReader readerOf() {
    return {&Zyn::ZynValueMarshalling<Record>::typeCode,
            [](const Zyn::ZynAny_22_3& any) { roundTrip<Record>(any, Use); }};
}

// Hands the rest of the input, as the stream of the record its first byte chooses among
// `readers`, to that record's reader. Answers what libFuzzer expects of a target.
template <std::size_t Count>
int readChosenRecord(const std::array<RecordReader, Count>& readers, const std::uint8_t* data,
                     std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const RecordReader& reader = readers[data[0] % readers.size()];
    Zyn::ZynAny_22_3 any;
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    if (streamFromInput(data + 1, size - 1, *stream)) {
        any.setData(reader.typeCode(), stream);
        reader.read(any);
    }
    return 0;
}

}  // namespace fuzzing
