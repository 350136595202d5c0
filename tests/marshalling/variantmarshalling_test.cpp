// Values of the system's own types put into a ZynAny_22_3 and taken out again: round trips, the
// refusal of other types and of damaged streams, and the sharing of sequence blocks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/typecodecacheslot.h"
#include "framework/bindings/variantmarshalling.h"
#include "framework/kernel/zynobjectimpl.h"

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::SettedFloat2DPointValue;
using modeling::SettedFloatValue;
using modeling::SettedFloatValueSequence;
using modeling::SettedFloatValueWraper;
using Zyn::ZynAny_22_3;

namespace {

// An any whose stream holds the first `keep` bytes of what `full` holds, under the same type.
ZynAny_22_3 truncated(const ZynAny_22_3& full, std::size_t keep) {
    ZynAny_22_3 cut;
    Zyn::ZynMarshaller_22_3* stream = cut.initializeStream();
    const auto& bytes = full.stream()->bytes();
    stream->writeBytes(bytes.data(), std::min(keep, bytes.size()));
    cut.setData(full.typeCode(), stream);
    return cut;
}

class IProbeInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Test.IProbe",
                                                        {0x5e1f0a2b3c4d5e6f, 0x8a9b0c1d2e3f4051}};
    virtual int answer() = 0;
};

class Probe final : public Zyn::Framework::ZynObjectImpl<IProbeInterface> {
  public:
    int answer() override { return 42; }
};

class IOtherInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Test.IOther",
                                                        {0x1111222233334444, 0x5555666677778888}};
};

class Other final : public Zyn::Framework::ZynObjectImpl<IOtherInterface> {};

}  // namespace

TEST(VariantMarshalling, RecordsRoundTrip) {
    const SettedFloatValue value(2.5, 41, 1, 2);
    SettedFloatValue outValue;
    EXPECT_TRUE(ZynAny_22_3(value) >>= outValue);
    EXPECT_EQ(outValue, value);

    const SettedFloatValueWraper wraper(true, -7.25, 61);
    SettedFloatValueWraper outWraper;
    EXPECT_TRUE(ZynAny_22_3(wraper) >>= outWraper);
    EXPECT_EQ(outWraper, wraper);

    const SettedFloat2DPointValue point{{1.0, 1}, {2.0, 1, 0, 1}};
    SettedFloat2DPointValue outPoint;
    EXPECT_TRUE(ZynAny_22_3(point) >>= outPoint);
    EXPECT_EQ(outPoint, point);
}

TEST(VariantMarshalling, RecordFieldsReadBackOneByOne) {
    // Readers of nested records take the fields with the stream's own reads, in the order written.
    Zyn::ZynMarshaller_22_3 stream;
    Zyn::ZynMarshaller_insert(SettedFloatValueWraper(true, 6.5, 201), stream);
    Zyn::ZynMarshaller_22_3::Cursor cursor = nullptr;
    stream.beginRead(cursor);
    bool isSet = false;
    std::uint16_t unitCode = 0;
    std::uint8_t firstFlag = 9;
    std::uint8_t secondFlag = 9;
    double value = 0.0;
    ASSERT_TRUE(stream.readBool(cursor, isSet) && stream.readUInt16(cursor, unitCode) &&
                stream.readOctet(cursor, firstFlag) && stream.readOctet(cursor, secondFlag) &&
                stream.readDouble(cursor, value));
    EXPECT_TRUE(isSet);
    EXPECT_EQ(unitCode, 201);
    EXPECT_EQ(firstFlag, 0);
    EXPECT_EQ(secondFlag, 0);
    EXPECT_EQ(value, 6.5);
    EXPECT_TRUE(stream.atEnd(cursor));
    // Both records were announced, the wraper first.
    ASSERT_EQ(stream.announcements().size(), 2U);
    EXPECT_TRUE(stream.announcements()[0].second == Zyn::typeCodeOf<SettedFloatValueWraper>());
    EXPECT_TRUE(stream.announcements()[1].second == Zyn::typeCodeOf<SettedFloatValue>());
}

TEST(VariantMarshalling, AnotherTypeLeavesTheOutputAlone) {
    // A wraper holds a SettedFloatValue, but is not one.
    const ZynAny_22_3 wraper = ZynAny_22_3(SettedFloatValueWraper(true, 3.0, 1));
    const SettedFloatValue before(9.0, 5);
    SettedFloatValue out = before;
    EXPECT_FALSE(wraper >>= out);
    EXPECT_EQ(out, before);

    const ZynAny_22_3 number(42);
    EXPECT_FALSE(number >>= out);
    EXPECT_EQ(out, before);

    EXPECT_FALSE(ZynAny_22_3() >>= out);
    EXPECT_EQ(out, before);

    ZynAny_22_3 flagged = ZynAny_22_3(SettedFloatValue(1.0, 1));
    flagged.setFlag(1);
    EXPECT_FALSE(flagged >>= out);
    EXPECT_EQ(out, before);
}

TEST(VariantMarshalling, ReplacingTheValueChangesItsType) {
    ZynAny_22_3 any;
    any <<= SettedFloatValue(1.0, 1);
    any <<= SettedFloatValueWraper(false, 2.0, 1);
    SettedFloatValue value;
    EXPECT_FALSE(any >>= value);
    SettedFloatValueWraper wraper;
    EXPECT_TRUE(any >>= wraper);
    EXPECT_EQ(wraper.value.value, 2.0);
}

TEST(VariantMarshalling, TruncatedStreamsAreRefusedWithNothingChanged) {
    SettedFloatValueSequence values;
    values.push_back(SettedFloatValue(1.0, 1));
    values.push_back(SettedFloatValue(2.0, 1));
    Zyn::CmdParameters parameters;
    parameters.push_back({"Name", ZynAny_22_3(std::string("Plate"))});
    parameters.push_back({"Value", ZynAny_22_3(SettedFloatValue(4.0, 41))});

    // Each case: the full any, and a check that taking the value out of `any` fails and changes nothing.
    const std::vector<std::pair<ZynAny_22_3, std::function<void(const ZynAny_22_3&)>>> cases = {
        {ZynAny_22_3(SettedFloatValue(1.5, 41, 1, 1)),
         [](const ZynAny_22_3& any) {
             SettedFloatValue out(8.0, 8);
             EXPECT_FALSE(any >>= out);
             EXPECT_EQ(out, SettedFloatValue(8.0, 8));
         }},
        {ZynAny_22_3(SettedFloatValueWraper(true, 1.5, 41)),
         [](const ZynAny_22_3& any) {
             SettedFloatValueWraper out(false, 8.0, 8);
             EXPECT_FALSE(any >>= out);
             EXPECT_EQ(out, SettedFloatValueWraper(false, 8.0, 8));
         }},
        {ZynAny_22_3(SettedFloat2DPointValue{{1.0, 1}, {2.0, 1}}),
         [](const ZynAny_22_3& any) {
             SettedFloat2DPointValue out{{8.0, 8}, {9.0, 9}};
             EXPECT_FALSE(any >>= out);
             EXPECT_EQ(out.second, SettedFloatValue(9.0, 9));
         }},
        {ZynAny_22_3(values),
         [](const ZynAny_22_3& any) {
             SettedFloatValueSequence out(1, SettedFloatValue(8.0, 8));
             EXPECT_FALSE(any >>= out);
             ASSERT_EQ(out.size(), 1U);
             EXPECT_EQ(out[0], SettedFloatValue(8.0, 8));
         }},
        {ZynAny_22_3(parameters),
         [](const ZynAny_22_3& any) {
             Zyn::CmdParameters out;
             out.push_back({"Kept", ZynAny_22_3(1)});
             EXPECT_FALSE(any >>= out);
             ASSERT_EQ(out.size(), 1U);
             EXPECT_EQ(out[0].name, "Kept");
         }},
    };
    for (const auto& [full, refuses] : cases) {
        const std::size_t size = full.stream()->size();
        for (std::size_t keep = 0; keep < size; ++keep) {
            SCOPED_TRACE("kept " + std::to_string(keep) + " of " + std::to_string(size) + " bytes");
            refuses(truncated(full, keep));
        }
    }
}

TEST(VariantMarshalling, SequencesReadIntoAnUnsharedBlock) {
    SettedFloatValueSequence empty;
    SettedFloatValueSequence out(3, SettedFloatValue(1.0, 1));
    const SettedFloatValueSequence other = out;
    ASSERT_TRUE(ZynAny_22_3(empty) >>= out);
    EXPECT_EQ(out.size(), 0U);
    EXPECT_EQ(out.referenceCount(), 1);
    EXPECT_EQ(other.size(), 3U);

    SettedFloatValueSequence values;
    values.push_back(SettedFloatValue(1.0, 1));
    values.push_back(SettedFloatValue(2.0, 41, 1));
    SettedFloatValueSequence target(1, SettedFloatValue(5.0, 5));
    const SettedFloatValueSequence sharer = target;
    ASSERT_TRUE(ZynAny_22_3(values) >>= target);
    ASSERT_EQ(target.size(), 2U);
    EXPECT_EQ(target[1], SettedFloatValue(2.0, 41, 1));
    EXPECT_EQ(target.referenceCount(), 1);
    ASSERT_EQ(sharer.size(), 1U);
    EXPECT_EQ(sharer[0], SettedFloatValue(5.0, 5));
}

TEST(VariantMarshalling, CommandParametersKeepNestedValues) {
    Zyn::CmdParameters inner;
    inner.push_back({"Magnitude", ZynAny_22_3(SettedFloatValueWraper(true, 2.5, 41))});
    Zyn::CmdParameters parameters;
    parameters.push_back({"Name", ZynAny_22_3(icu::UnicodeString(u"Load 1"))});
    parameters.push_back({"Count", ZynAny_22_3(3)});
    parameters.push_back({"Empty", ZynAny_22_3()});
    parameters.push_back({"Nested", ZynAny_22_3(inner)});

    Zyn::CmdParameters out;
    ASSERT_TRUE(ZynAny_22_3(parameters) >>= out);
    ASSERT_EQ(out.size(), 4U);
    const Zyn::CmdParameters& read = out;
    icu::UnicodeString name;
    EXPECT_TRUE(read[0].value >>= name);
    EXPECT_EQ(name, icu::UnicodeString(u"Load 1"));
    int count = 0;
    EXPECT_TRUE(read[1].value >>= count);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(read[2].value.isEmpty());
    Zyn::CmdParameters nested;
    ASSERT_TRUE(read[3].value >>= nested);
    SettedFloatValueWraper magnitude;
    ASSERT_TRUE(static_cast<const Zyn::CmdParameters&>(nested)[0].value >>= magnitude);
    EXPECT_EQ(magnitude, SettedFloatValueWraper(true, 2.5, 41));
}

TEST(VariantMarshalling, CommandParametersUnmarshalFromARecordStream) {
    Zyn::CmdParameters parameters;
    parameters.push_back({"a", ZynAny_22_3(1)});
    parameters.push_back({"b", ZynAny_22_3(2.0)});
    Zyn::ZynMarshaller_22_3 stream;
    Zyn::marshalCmdParameters(parameters, stream);
    stream.writeUInt32(77);

    Zyn::ZynMarshaller_22_3::Cursor cursor = nullptr;
    stream.beginRead(cursor);
    Zyn::CmdParameters out;
    ASSERT_TRUE(Zyn::unmarshalCmdParameters(out, stream, cursor));
    ASSERT_EQ(out.size(), 2U);
    std::uint32_t after = 0;
    EXPECT_TRUE(stream.readUInt32(cursor, after));
    EXPECT_EQ(after, 77U);
}

TEST(TypeCodeCacheSlot, FillsOnceFromTheIdAndKeepsUnknownIdsEmpty) {
    static constinit Zyn::TypeCodeCacheSlot unknown(Zyn::ZynUUID{0x0123456789abcdef, 0x0fedcba987654321});
    EXPECT_TRUE(unknown.typeCode().isNull());
    EXPECT_FALSE(unknown.isFilled());

    const Zyn::ZynTypeCode_22_3 first = Zyn::typeCodeOf<SettedFloatValue>();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.id(), (Zyn::ZynUUID{0x358aea524af53b4f, 0x97d8c00872628f16}));
    // A slot of its own for the same id finds the type already known under it.
    static constinit Zyn::TypeCodeCacheSlot byId(Zyn::ZynUUID{0x358aea524af53b4f, 0x97d8c00872628f16});
    EXPECT_EQ(byId.code().object(), first.object());
    EXPECT_EQ(Zyn::typeCodeOf<SettedFloatValue>().object(), first.object());
    EXPECT_FALSE(Zyn::typeCodeOf<SettedFloatValue>() == Zyn::typeCodeOf<SettedFloatValueWraper>());
}

TEST(VariantMarshalling, InterfaceValuesCarryTheObjectAndCountReferences) {
    const auto probe = Zyn::Framework::makeObject<Probe>();
    const Zyn::ZynSmartPointer<IProbeInterface> pointer(static_cast<IProbeInterface*>(probe.get()));
    const std::int32_t held = probe->referenceCount();
    ZynAny_22_3 any;
    any <<= pointer;
    // The stream holds the object without a reference of its own.
    EXPECT_EQ(probe->referenceCount(), held);
    EXPECT_EQ(any.typeCode().id(), IProbeInterface::identity.id);

    Zyn::ZynSmartPointer<IProbeInterface> out;
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(out->answer(), 42);
    EXPECT_EQ(probe->referenceCount(), held + 1);
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(probe->referenceCount(), held + 1);

    any <<= Zyn::ZynSmartPointer<IProbeInterface>();
    ASSERT_TRUE(any >>= out);
    EXPECT_TRUE(out.isNull());
    EXPECT_EQ(probe->referenceCount(), held);
}

// A stream whose type code names one interface and whose reference is an object of another: the
// bytes choose both, so the object is asked, and the read fails with the output as it was.
TEST(VariantMarshalling, AnInterfaceValueWhoseObjectLacksTheInterfaceIsRefused) {
    const auto other = Zyn::Framework::makeObject<Other>();
    const auto probe = Zyn::Framework::makeObject<Probe>();
    ZynAny_22_3 forged;
    Zyn::ZynMarshaller_22_3* stream = forged.initializeStream();
    stream->writeObjectReference(other.get());
    forged.setData(Zyn::typeCodeOf<Zyn::ZynSmartPointer<IProbeInterface>>(), stream);

    Zyn::ZynSmartPointer<IProbeInterface> out(static_cast<IProbeInterface*>(probe.get()));
    const std::int32_t held = other->referenceCount();
    EXPECT_FALSE(forged >>= out);
    EXPECT_EQ(out->answer(), 42);
    EXPECT_EQ(other->referenceCount(), held);
}

TEST(VariantMarshalling, BasicSequencesTravelUnderTheFrameworkCodes) {
    Zyn::ZynSequence<std::uint32_t> ids{3, 1, 4};
    const ZynAny_22_3 any = ZynAny_22_3(ids);
    EXPECT_TRUE(any.typeCode() == Zyn::getTC_Zyn_ZynUInt32Sequence_22_3());
    Zyn::ZynSequence<std::uint32_t> out;
    ASSERT_TRUE(any >>= out);
    EXPECT_TRUE(out == ids);
    Zyn::ZynSequence<std::int32_t> signedOut;
    EXPECT_FALSE(any >>= signedOut);

    Zyn::ZynSequence<bool> flags;
    flags.push_back(true);
    flags.push_back(false);
    flags.push_back(true);
    Zyn::ZynSequence<bool> flagsOut;
    ASSERT_TRUE(ZynAny_22_3(flags) >>= flagsOut);
    ASSERT_EQ(flagsOut.size(), 3U);
    EXPECT_TRUE(static_cast<const Zyn::ZynSequence<bool>&>(flagsOut)[2]);
    EXPECT_FALSE(static_cast<const Zyn::ZynSequence<bool>&>(flagsOut)[1]);

    Zyn::ZynSequence<icu::UnicodeString> names{u"Part 1", u""};
    Zyn::ZynSequence<icu::UnicodeString> namesOut;
    ASSERT_TRUE(ZynAny_22_3(names) >>= namesOut);
    EXPECT_TRUE(namesOut == names);
}
