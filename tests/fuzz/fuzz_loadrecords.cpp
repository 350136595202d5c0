// The records of loads, constraints and the frequency response as a stream from outside leaves
// them to their readers: a constraint's values, degrees of freedom, regions and remote point, the
// pressure and gravity creators' values, a dynamic load component, the frequency methods and their
// optional values, and the sequences and orientation the load events pass. The input's first byte
// chooses the record, the rest is its stream; a record that reads is used, and writes and reads
// back to the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/flagvalues.h"
#include "host/api/loads/loadevents.h"
#include "plugins/modelingplugin/api/constraintparams.h"
#include "plugins/modelingplugin/api/frequencymethodrecords.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravityloadparadata.h"
#include "plugins/modelingplugin/bizlogic/loads/pressure/pressureloadparadata.h"
#include "tests/fuzz/fuzzframe.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using ListPointer = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

void touch(const ListPointer& list) {
    if (list) {
        volatile std::size_t count = list->references().size();
        (void)count;
    }
}

void use(const modeling::ConstraintParam& param) {
    fuzzing::takeEveryType(param.kindData);
}
void use(const modeling::RegionParam& param) {
    touch(param.regions);
}
void use(const modeling::RemoteParam& param) {
    touch(param.remoteEntities);
}
void use(const Zyn::CmdParametersSequence& lists) {
    for (const auto& list : lists) {
        for (const auto& entry : list) {
            fuzzing::takeEveryType(entry.value);
        }
    }
}
template <class Record>
void use(const Record&) {}

constexpr std::array Readers{
    fuzzing::readerOf<modeling::GeneralDofFlags, use>(),
    fuzzing::readerOf<modeling::ConstraintParam, use>(),
    fuzzing::readerOf<modeling::RegionParam, use>(),
    fuzzing::readerOf<modeling::RemoteParam, use>(),
    fuzzing::readerOf<modeling::PressureLoadParaData, use>(),
    fuzzing::readerOf<modeling::LoadApplicationData, use>(),
    fuzzing::readerOf<modeling::GravityLoadParaData, use>(),
    fuzzing::readerOf<modeling::DynamicComponentTable, use>(),
    fuzzing::readerOf<host::FlagDoubleValue, use>(),
    fuzzing::readerOf<host::FlagIntValue, use>(),
    fuzzing::readerOf<modeling::DiscreteMethodData, use>(),
    fuzzing::readerOf<modeling::IncrementMethodData, use>(),
    fuzzing::readerOf<modeling::ModalIncrementMethodData, use>(),
    fuzzing::readerOf<modeling::ModalSpreadMethodData, use>(),
    fuzzing::readerOf<modeling::ModalFractionMethodData, use>(),
    fuzzing::readerOf<modeling::LoadPeakMethodData, use>(),
    fuzzing::readerOf<modeling::LoadPeakEventData, use>(),
    fuzzing::readerOf<modeling::LoadPeakComponentData, use>(),
    fuzzing::readerOf<modeling::FrequencyValuePair, use>(),
    fuzzing::readerOf<modeling::SettedFloatValueWraperSequence, use>(),
    fuzzing::readerOf<modeling::SettedFloat2DPointValue, use>(),
    fuzzing::readerOf<Zyn::CmdParametersSequence, use>(),
    fuzzing::readerOf<Zyn::ZynDouble3DPointSequence, use>(),
    fuzzing::readerOf<host::OrientationValue, use>(),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzing::readChosenRecord(Readers, data, size);
}
