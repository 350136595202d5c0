#pragma once
// All the lists one reading of a scenario's frequency methods fills, one per kind of method, as the
// frequency-response settings service hands them back.

#include "framework/bindings/zynsequence.h"
#include "plugins/modelingplugin/api/frequencymethodrecords.h"

namespace testsupport {

struct FrequencyMethods {
    Zyn::ZynSequence<drovek::vorla::plugin::modeling::DiscreteMethodData> discrete;
    Zyn::ZynSequence<drovek::vorla::plugin::modeling::IncrementMethodData> increment;
    Zyn::ZynSequence<drovek::vorla::plugin::modeling::ModalIncrementMethodData> modalIncrement;
    Zyn::ZynSequence<drovek::vorla::plugin::modeling::ModalSpreadMethodData> modalSpread;
    Zyn::ZynSequence<drovek::vorla::plugin::modeling::ModalFractionMethodData> modalFraction;
    Zyn::ZynSequence<drovek::vorla::plugin::modeling::LoadPeakMethodData> loadPeak;
};

}  // namespace testsupport
