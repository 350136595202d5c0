#pragma once
// The records in which a frequency method of a frequency-response step travels between its
// settings panel, the settings service and the host's commands that make, change and remove
// methods. Every record starts with the method's name, its full name, whether it is in use and its
// kind, followed by the values of its kind. The load-peak records also carry the frequency
// dependence curves of the loads they use.

#include <cstdint>

#include <unicode/unistr.h>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"

namespace drovek::vorla::plugin::modeling {

// The kind codes of the frequency methods; 3 has no record.
enum class FrequencyMethodKindCode : std::int32_t {
    Discrete = 1,
    Increment = 2,
    ModalIncrement = 4,
    ModalSpread = 5,
    ModalFraction = 6,
    LoadPeak = 7
};

struct FrequencyMethodHeader {
    icu::UnicodeString name;
    icu::UnicodeString fullName;
    bool active = false;
    std::int32_t kind = 0;
};

struct DiscreteMethodData : FrequencyMethodHeader {
    Zyn::ZynSequence<SettedFloatValue> frequencies;
};

struct IncrementMethodData : FrequencyMethodHeader {
    SettedFloatValue start;
    SettedFloatValue step;
    std::uint64_t count = 0;
};

struct ModalIncrementMethodData : FrequencyMethodHeader {
    SettedFloatValue lower;
    SettedFloatValue upper;
    // Frequencies per interval between neighbouring modes.
    std::uint64_t count = 0;
    // Frequencies below the first mode; carried to and from the host as it is.
    std::uint64_t secondCount = 0;
    double factor = 0.0;
    Zyn::ZynSequence<double> computed;
};

struct ModalSpreadMethodData : FrequencyMethodHeader {
    SettedFloatValue lower;
    SettedFloatValue upper;
    // Frequencies per mode, spread over the fraction `spread` of it on either side.
    std::uint64_t count = 0;
    double spread = 0.0;
    Zyn::ZynSequence<double> computed;
};

struct ModalFractionMethodData : FrequencyMethodHeader {
    SettedFloatValue lower;
    SettedFloatValue upper;
    Zyn::ZynSequence<double> fractions;
    Zyn::ZynSequence<double> computed;
};

// One point of a frequency dependence curve.
struct FrequencyValuePair {
    double frequency = 0.0;
    double value = 0.0;
};

struct LoadPeakComponentData {
    bool flag = false;
    Zyn::ZynSequence<FrequencyValuePair> points;
    double factor = 0.0;
};

struct LoadPeakEventData {
    icu::UnicodeString name;
    icu::UnicodeString fullName;
    Zyn::ZynSequence<std::uint64_t> componentCodes;
    Zyn::ZynSequence<LoadPeakComponentData> components;
};

struct LoadPeakMethodData : FrequencyMethodHeader {
    Zyn::ZynSequence<LoadPeakEventData> events;
    Zyn::ZynSequence<SettedFloatValue> values;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

// Each record travels under a type code of its own, announced before its fields; the header fields
// come first. The members are defined, once for each record, beside the host's frequency methods.
template <class Record>
struct FrequencyRecordMarshalling {
    using Value = Record;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::DiscreteMethodData>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::DiscreteMethodData> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::DiscreteMethodData>;
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::IncrementMethodData>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::IncrementMethodData> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::IncrementMethodData>;
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::ModalIncrementMethodData>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::ModalIncrementMethodData> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::ModalIncrementMethodData>;
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::ModalSpreadMethodData>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::ModalSpreadMethodData> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::ModalSpreadMethodData>;
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::ModalFractionMethodData>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::ModalFractionMethodData> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::ModalFractionMethodData>;
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::LoadPeakMethodData>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::LoadPeakMethodData> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::LoadPeakMethodData>;
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::LoadPeakEventData>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::LoadPeakEventData> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::LoadPeakEventData>;
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::LoadPeakComponentData>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::LoadPeakComponentData> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::LoadPeakComponentData>;
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::FrequencyValuePair>
    : FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::FrequencyValuePair> {};
extern template struct FrequencyRecordMarshalling<drovek::vorla::plugin::modeling::FrequencyValuePair>;

}  // namespace Zyn
