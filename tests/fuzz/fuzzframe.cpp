/*
 * Turns fuzz input into a marshalled stream, turns streams back into seed input, and puts a value
 * read from such a stream through the extractions its readers use. streamFromInput sets the input
 * behind a fixed table of objects, so the input can name an object by its index; inputFromStream
 * writes the same layout from a finished stream. A target picks a code from valueTypeCodes, sets
 * the stream on an any under that code and hands it to takeEveryType. The table and the code list
 * are the shared state, each built once on first use; building the table asks for the codes, so
 * valueTypeCodes must not call table. A property that fails aborts through expect, while a system
 * exception counts as a normal answer only where a function here catches it.
 */
#include "tests/fuzz/fuzzframe.h"

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/namedvalue.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/variantmarshalling.h"
#include "framework/kernel/zynexception.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/display/renderstyles.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/import/importrecords.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/properties/thicknessrecords.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/snapping/snappickrecord.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/tools/entityreferencelist.h"

namespace fuzzing {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::int64_t FirstListedObject = 7;
constexpr std::uint64_t ListedType = 42;

// The objects an input may refer to, known by position: 0 is the publisher, 1 the list, 2 null.
// The TableObject values are cast to these positions, and seeds store them as numbers, so a
// changed order gives existing inputs another meaning.
struct Table {
    Table()
        : publisher(Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>()),
          list(Zyn::Framework::makeObject<host::EntityReferenceList>(
              host::EntityReferenceSequence{host::EntityReference(ListedType, FirstListedObject),
                                            host::EntityReference(ListedType, FirstListedObject + 1, 1)})) {
        objects = {Zyn::detail::toRoot(publisher.get()), Zyn::detail::toRoot(list.get()), nullptr};
        // A type is known by its id only once its code was asked for, as in a running host.
        (void)valueTypeCodes();
    }
    // These two own the objects; the vector below holds bare pointers to them, so both must live
    // as long as it does.
    Zyn::ZynSmartPointer<Zyn::Framework::ZynServicePublisher> publisher;
    Zyn::ZynSmartPointer<host::EntityReferenceList> list;
    std::vector<Zyn::ZynIServiceInterface*> objects;
};

const Table& table() {
    // Built on the first call and kept for the whole process, so every run sees the same objects
    // at the same addresses.
    static const Table Made;
    return Made;
}

// Reads every element, so that a sequence that claims more than it holds shows.
template <class Sequence>
std::size_t touchAll(const Sequence& sequence) {
    // Counts the elements that are true, not the elements visited: true, false, true gives 2.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        seen += sequence[i] ? 1 : 0;
    }
    return seen;
}

// Names the extraction operator and passes on its answer; callers use out only when this returns
// true.
template <class T>
bool take(const Zyn::ZynAny_22_3& any, T& out) {
    return any >>= out;
}

// A table read writes and reads back the same, and its keys are made as the tool makes them.
void takeTable(const modeling::MeshPressureSequence& table) {
    // The table goes through a fresh any and comes back into a second sequence, so the comparison
    // below is between two separate copies.
    modeling::MeshPressureSequence again;
    Zyn::ZynAny_22_3 written;
    written <<= table;
    expect(written >>= again, "a table that was read writes and reads back");
    expect(again.size() == table.size(), "a table reads back with its rows");
    for (std::size_t i = 0; i < table.size() && i < again.size(); ++i) {
        // Rows are compared by the whole of intList4 but only by the number of their values.
        expect(again[i].intList4 == table[i].intList4 && again[i].values.size() == table[i].values.size(),
               "a row reads back as it was written");
    }
    // The loop below indexes the integer lists by the row's value count, so a table whose rows do
    // not fit together must stop here. It has still passed the round trip above.
    if (!modeling::isWellFormed(table)) {
        return;
    }
    for (const auto& row : table) {
        const auto kind = static_cast<modeling::MeshPressureItemKind>(row.field2);
        const bool hasSide = kind != modeling::MeshPressureItemKind::Node;
        const bool hasNode = kind == modeling::MeshPressureItemKind::SideNode;
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            // A list the kind does not use is replaced by 0 and not indexed, since it need not
            // have an entry at i. A Node row with field1 5 and list entries 11 and 2 gives 5, 11,
            // 2, 0, 0; a SideNode row fills all five places.
            const std::int64_t numbers[] = {row.field1, row.intList1[i], row.intList2[i],
                                            hasSide ? row.intList3[i] : 0, hasNode ? row.intList4[i] : 0};
            expect(!modeling::meshItemKey(kind, numbers).empty(), "every item of a table has a key");
        }
    }
}

void takeRecords(const Zyn::ZynAny_22_3& any) {
    modeling::SettedFloatValue value;
    modeling::SettedFloatValueWraper wrapped;
    modeling::SettedFloatValueSequence values;
    host::EntityReference reference;
    Zyn::ZynNamedValue named;
    host::TwoFlagRecord flags;
    // Being volatile, the sink makes each store count, so the compiler can't drop the reads of the
    // extracted fields.
    volatile double sink = 0;
    if (take(any, value)) {
        sink = value.value;
    }
    if (take(any, wrapped)) {
        sink = wrapped.value.value;
    }
    if (take(any, values)) {
        for (const auto& element : values) {
            sink = element.value;
        }
    }
    if (take(any, reference)) {
        sink = static_cast<double>(reference.objectId());
    }
    if (take(any, flags)) {
        host::TwoFlagRecord again;
        expect(Zyn::ZynAny_22_3(flags) >>= again, "two flags that were read write and read back");
        expect(again == flags, "two flags read back as they were written");
    }
    // The table is declared in the condition, so it exists only for this branch.
    if (modeling::MeshPressureSequence table; take(any, table)) {
        takeTable(table);
    }
    if (take(any, named)) {
        double fraction = 0.0;
        // The named value carries an any of its own, which is tried as a double. The name "ab"
        // with 0.5 gives 2.5; with a value that is not a double, just the length 2 remains.
        sink = static_cast<double>(named.name.size()) + ((named.value >>= fraction) ? fraction : 0.0);
    }
    (void)sink;
}

void takeInterfaces(const Zyn::ZynAny_22_3& any) {
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list;
    // An extraction can succeed and still give a null pointer, since null is one of the objects an
    // input may name; hence the second test.
    if (take(any, list) && list) {
        const auto& references = list->references();
        volatile std::int64_t sink = 0;
        for (const auto& reference : references) {
            sink = reference.objectId();
        }
        // The first element is asked for only when the list reports one, as an empty list has no
        // index 0.
        if (list->count() > 0) {
            sink = list->at(0).objectId();
        }
        (void)sink;
    }
    Zyn::EOM::IEOMObjectSequence objects;
    if (take(any, objects)) {
        for (const auto& object : objects) {
            // Single elements of a sequence may be null as well, even when the sequence itself was
            // read.
            if (object) {
                (void)object->getName();
            }
        }
    }
}

// Calls a list read out of a stream through its interface.
template <class List>
std::int64_t touchList(const Zyn::ZynSmartPointer<List>& list) {
    // The sum serves only to make every reference be read: ids 7 and 8 give 15, while a null or an
    // empty list gives 0.
    std::int64_t sum = 0;
    if (list) {
        for (const auto& reference : list->references()) {
            sum += reference.objectId();
        }
    }
    return sum;
}

// The view's and the snapping service's records cast their references with the throwing cast, as
// the framework's records do: a reference of another interface raises the cast failure, which
// reaches the host; anything else escaping is a fault.
void takeHostRecords(const Zyn::ZynAny_22_3& any) {
    // Both records share one try, so a cast failure in the first also skips the second.
    try {
        host::SnapPickRecord snap;
        host::GestureEventRecord gesture;
        volatile std::int64_t sink = 0;
        if (take(any, snap)) {
            sink = touchList(snap.entities) + static_cast<std::int64_t>(snap.pixels.size());
        }
        if (take(any, gesture)) {
            sink = touchList(gesture.entities) + touchList(gesture.secondEntities);
        }
        (void)sink;
    } catch (const Zyn::ZynSystemException_22&) {
        return;
    }
}

// The point-mass values read write and read back the same; its location and regions are called
// through their lists, whose throwing cast is an answer as for the records above.
template <class Record>
void takeRoundTrip(const Zyn::ZynAny_22_3& any, const char* what) {
    Record record;
    if (take(any, record)) {
        Record again;
        // The comparison runs only if the second extraction succeeded; either failure is reported
        // under the same text. Record must be default constructible, convertible to an any and
        // comparable with ==.
        expect((Zyn::ZynAny_22_3(record) >>= again) && again == record, what);
    }
}

void takePointMassRecords(const Zyn::ZynAny_22_3& any) {
    // These two stand outside the try below: a system exception from them leaves the function and
    // is not taken as an answer.
    takeRoundTrip<modeling::PointMassCommonData>(any, "point-mass common data reads back as written");
    takeRoundTrip<modeling::PointMassParamData>(any, "point-mass panel values read back as written");
    try {
        modeling::PointMassRemoteParam remote;
        modeling::PointMassRegionParam regions;
        volatile std::int64_t sink = 0;
        if (take(any, remote)) {
            sink = touchList(remote.references) + (remote.isPoint ? 1 : 0);
        }
        if (take(any, regions)) {
            sink = touchList(regions.regions);
        }
        (void)sink;
    } catch (const Zyn::ZynSystemException_22&) {
        return;
    }
}

// The thickness requests and face pairs: every list they carry is walked, and each reads back as
// written.
void takeThicknessRecords(const Zyn::ZynAny_22_3& any) {
    try {
        modeling::AutoAssignData automatic;
        modeling::SemiAutoAssignData pair;
        volatile std::int64_t sink = 0;
        if (take(any, automatic)) {
            sink = touchList(automatic.midSurfaces) + touchList(automatic.solids);
            modeling::AutoAssignData again;
            // The scalar fields are compared here; the two lists are only walked, above.
            expect((Zyn::ZynAny_22_3(automatic) >>= again) && again.approach == automatic.approach &&
                       again.extra == automatic.extra && again.maxThickness == automatic.maxThickness &&
                       again.tolerance == automatic.tolerance,
                   "an automatic thickness request reads back as written");
        }
        if (take(any, pair)) {
            sink = touchList(pair.midFace) + touchList(pair.topFaces) + touchList(pair.bottomFaces);
        }
        modeling::FacePairRecords pairs;
        if (take(any, pairs)) {
            modeling::FacePairRecords again;
            const bool read = Zyn::ZynAny_22_3(pairs) >>= again;
            bool same = read && again.size() == pairs.size();
            // Equal sizes are established before the loop, which makes again[i] valid for every i,
            // and the first difference ends it. A failed read leaves same false, so the loop never
            // starts. The top faces are compared by number, not id by id.
            for (std::size_t i = 0; same && i < pairs.size(); ++i) {
                same = again[i].midFaceId == pairs[i].midFaceId &&
                       again[i].bottomFaceId == pairs[i].bottomFaceId &&
                       again[i].topFaceIds.size() == pairs[i].topFaceIds.size();
            }
            expect(same, "face pairs of known thickness read back as written");
        }
        (void)sink;
    } catch (const Zyn::ZynSystemException_22&) {
        return;
    }
}

// The display attributes of the shell's "SetDisplayAttributeEx": each record's list is walked, its
// value read, and the whole reads back as written.
void takeDisplayAttributes(const Zyn::ZynAny_22_3& any) {
    try {
        host::DisplayAttributeDataSequence attributes;
        if (!take(any, attributes)) {
            return;
        }
        volatile std::int64_t sink = 0;
        for (const host::DisplayAttributeData& attribute : attributes) {
            std::int32_t mode = 0;
            // An attribute whose value is not a 32-bit integer is no failure; it adds 0 to the
            // sum.
            sink = touchList(attribute.entities) + ((attribute.value >>= mode) ? mode : 0);
        }
        host::DisplayAttributeDataSequence again;
        // The size is compared only after a successful read, and the loop relies on it to index
        // both sequences with one i. Name and flag are what is compared for each attribute.
        bool same = (Zyn::ZynAny_22_3(attributes) >>= again) && again.size() == attributes.size();
        for (std::size_t i = 0; same && i < attributes.size(); ++i) {
            same = again[i].name == attributes[i].name && again[i].flag == attributes[i].flag;
        }
        expect(same, "display attributes read back as written");
        (void)sink;
    } catch (const Zyn::ZynSystemException_22&) {
        return;
    }
}

// Most results are dropped on purpose: what is exercised is the extraction itself, which has to
// answer true or false for an any of whatever type. It is also called on the anys found inside
// command parameters and inside another any.
void takeBasics(const Zyn::ZynAny_22_3& any) {
    int integer = 0;
    double real = 0;
    std::string text;
    icu::UnicodeString unicode;
    Zyn::ZynSequence<bool> flags;
    Zyn::ZynSequence<double> reals;
    Zyn::ZynSequence<std::uint32_t> ids;
    Zyn::ZynSequence<std::string> texts;
    (void)take(any, integer);
    (void)take(any, real);
    (void)take(any, text);
    (void)take(any, unicode);
    if (take(any, flags)) {
        (void)touchAll(flags);
    }
    (void)take(any, reals);
    (void)take(any, ids);
    (void)take(any, texts);
}

}  // namespace

// The index is not checked, so each enumerator passed here needs an entry in the table. The
// pointer stays owned by the table and is null for the last entry.
Zyn::ZynIServiceInterface* tableObject(TableObject which) {
    return table().objects[static_cast<std::size_t>(which)];
}

// Builds an outer stream that already knows the table's objects and reads an inner stream out of
// it. False means that the input does not frame a stream, and the caller then leaves out alone.
bool streamFromInput(const std::uint8_t* data, std::size_t size, Zyn::ZynMarshaller_22_3& out) {
    Zyn::ZynMarshaller_22_3 outer;
    for (auto* object : table().objects) {
        outer.writeObjectReference(object);
    }
    // The start is kept as an offset because writing the input can move the buffer. It skips
    // whatever the references wrote, so reading begins at the first input byte.
    const std::size_t start = outer.size();
    outer.writeBytes(data, size);
    Zyn::ZynMarshaller_22_3::Cursor cursor = outer.bytes().data() + start;
    return outer.readStream(cursor, out);
}

// The cursor points into the stream's own bytes, so the stream must outlive it and not be written
// meanwhile.
Zyn::ZynMarshaller_22_3::Cursor startOf(const Zyn::ZynMarshaller_22_3& stream) {
    Zyn::ZynMarshaller_22_3::Cursor cursor = nullptr;
    stream.beginRead(cursor);
    return cursor;
}

// The layout is the number of references, one table index for each, the number of bytes, then the
// bytes. A stream that refers once to the list and holds 4 bytes is framed as 1, 1, 4 and those 4
// bytes.
std::vector<unsigned char> inputFromStream(const Zyn::ZynMarshaller_22_3& stream) {
    Zyn::ZynMarshaller_22_3 framed;
    framed.writeUInt32(static_cast<std::uint32_t>(stream.references().size()));
    for (auto* reference : stream.references()) {
        std::uint32_t index = 0;
        // Objects are matched by address, and a null reference finds the table's null entry. An
        // object that is not in the table leaves index at the table's size, which the check below
        // turns into an abort.
        while (index < table().objects.size() && table().objects[index] != reference) {
            ++index;
        }
        expect(index < table().objects.size(), "a seed refers only to objects of the table");
        framed.writeUInt32(index);
    }
    framed.writeUInt32(static_cast<std::uint32_t>(stream.size()));
    framed.writeBytes(stream.bytes().data(), stream.size());
    return framed.bytes();
}

// A target takes the input's first byte modulo the size of this list, 30 at present: byte 0 and
// byte 30 both choose the 32-bit integer, byte 200 chooses entry 20, the mesh pressure table.
// Reordering the entries changes what stored inputs mean, and even an appended one changes it for
// bytes from 30 up.
const std::vector<Zyn::ZynTypeCode_22_3>& valueTypeCodes() {
    static const std::vector<Zyn::ZynTypeCode_22_3> Codes = {
        Zyn::getTC_Zyn_ZynInt32_22_3(),
        Zyn::getTC_Zyn_ZynReal64_22_3(),
        Zyn::getTC_Zyn_ZynString_22_3(),
        Zyn::getTC_Zyn_ZynUString_22_3(),
        Zyn::getTC_Zyn_ZynAny_22_3(),
        Zyn::typeCodeOf<modeling::SettedFloatValue>(),
        Zyn::typeCodeOf<modeling::SettedFloatValueWraper>(),
        Zyn::typeCodeOf<modeling::SettedFloatValueSequence>(),
        Zyn::typeCodeOf<host::EntityReference>(),
        Zyn::typeCodeOf<host::TwoFlagRecord>(),
        Zyn::typeCodeOf<Zyn::EOM::IEOMObjectSequence>(),
        Zyn::typeCodeOf<Zyn::CmdParameters>(),
        Zyn::typeCodeOf<Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>>(),
        Zyn::typeCodeOf<Zyn::ZynSequence<bool>>(),
        Zyn::typeCodeOf<Zyn::ZynSequence<double>>(),
        Zyn::typeCodeOf<Zyn::ZynSequence<std::uint32_t>>(),
        Zyn::typeCodeOf<Zyn::ZynSequence<std::string>>(),
        Zyn::typeCodeOf<host::SnapPickRecord>(),
        Zyn::typeCodeOf<host::GestureEventRecord>(),
        Zyn::typeCodeOf<Zyn::ZynNamedValue>(),
        Zyn::typeCodeOf<modeling::MeshPressureSequence>(),
        Zyn::typeCodeOf<modeling::PointMassCommonData>(),
        Zyn::typeCodeOf<modeling::PointMassParamData>(),
        Zyn::typeCodeOf<modeling::PointMassRegionParam>(),
        Zyn::typeCodeOf<modeling::PointMassRemoteParam>(),
        Zyn::typeCodeOf<modeling::AutoAssignData>(),
        Zyn::typeCodeOf<modeling::SemiAutoAssignData>(),
        Zyn::typeCodeOf<modeling::FacePairRecords>(),
        Zyn::typeCodeOf<host::DisplayAttributeDataSequence>(),
        Zyn::typeCodeOf<Zyn::Nalv::ImportBulk::CardCountRecords>(),
    };
    return Codes;
}

// Tries every reader on the same any, whatever type it holds, so readers also meet values of a
// type they did not ask for.
void takeEveryType(const Zyn::ZynAny_22_3& any) {
    takeBasics(any);
    takeRecords(any);
    takeInterfaces(any);
    takeHostRecords(any);
    takePointMassRecords(any);
    takeThicknessRecords(any);
    takeDisplayAttributes(any);
    takeRoundTrip<Zyn::Nalv::ImportBulk::CardCountRecords>(any, "a deck's card counts read back as written");
    Zyn::CmdParameters parameters;
    if (take(any, parameters)) {
        // Each parameter's value is an any from the same input, so it goes through the readers of
        // plain values, records and interfaces too.
        for (const auto& entry : parameters) {
            takeBasics(entry.value);
            takeRecords(entry.value);
            takeInterfaces(entry.value);
        }
    }
    // An any inside an any is opened one level deep; there is no recursion, so the nesting in an
    // input can't drive the call depth here.
    Zyn::ZynAny_22_3 nested;
    if (take(any, nested)) {
        takeBasics(nested);
        takeInterfaces(nested);
    }
}

}  // namespace fuzzing
