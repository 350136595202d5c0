// The point-sensor panel's record as a stream from outside leaves it to its reader: name,
// description, the auxiliary value, the eight channels and the three angles. A record that reads
// is used, and writes and reads back to the same bytes.

#include <cstddef>
#include <cstdint>

#include "host/api/sensors/pointsensors.h"
#include "tests/fuzz/fuzzframe.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

void use(const modeling::PointSensorPanelData& record) {
    volatile std::int32_t length = record.name.length() + record.description.length();
    volatile double angles = record.alpha.value.value + record.beta.value.value + record.gamma.value.value;
    (void)length;
    (void)angles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zyn::ZynAny_22_3 any;
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    if (!fuzzing::streamFromInput(data, size, *stream)) {
        return 0;
    }
    any.setData(Zyn::ZynValueMarshalling<modeling::PointSensorPanelData>::typeCode(), stream);
    modeling::PointSensorPanelData record;
    if (!(any >>= record)) {
        return 0;
    }
    use(record);
    Zyn::ZynAny_22_3 once;
    once <<= record;
    modeling::PointSensorPanelData again;
    fuzzing::expect(static_cast<bool>(once >>= again),
                    "a point-sensor record that was read writes and reads back");
    Zyn::ZynAny_22_3 twice;
    twice <<= again;
    fuzzing::expect(fuzzing::inputFromStream(*once.stream()) == fuzzing::inputFromStream(*twice.stream()),
                    "a point-sensor record reads back to what was written");
    return 0;
}
