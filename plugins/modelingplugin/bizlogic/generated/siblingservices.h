#pragma once
// The feature services that every service of the component can create, in the order of their
// creators, and how each of them is constructed. A feature service is constructed on the factory access
// of the service that creates it and holds no reference until its creator adds the first.

#include <cstddef>
#include <cstdint>

#include "framework/kernel/zynserviceaccess.h"
#include "plugins/modelingplugin/api/zynibizlogicserviceaccess.h"

namespace drovek::vorla::plugin::modeling::generated {

enum class SiblingService : std::uint8_t {
    ModeAnalysisBizLogic,
    ImportBDFBizLogic,
    DisplacementConstraintBizLogicSS,
    DisplacementConstraintDataSS,
    PointSensorBizLogicSS,
    PointSensorDataSS,
    XSensorBizLogicSS,
    XSensorDataSS,
    ForceMomentBizLogicSS,
    ForceMomentParamSS,
    SysDampingDataSS,
    SysDampingBizLogicSS,
    LoadConstraintSequenceBizLogicSS,
    ConnectionBizLogicSS,
    ConnectionDataSS,
    EnforcedMotionDataSS,
    EnforcedMotionBizLogicSS,
    FreqRespSimSettingBizLogicSS,
    VariablePressureLoadBizLogicSS,
    SimulationSettingsDataSS,
    PointMassBizLogicSS,
    BucklingScenarioBizLogicSS,
    PointMassDataSS,
    InterfacePointBizLogicSS,
    CoreSampleBizLogicSS,
    InterfacePointParamSS,
    SpanBizLogicSS,
    JointBizLogicSS,
    CompositeBizLogicSS,
    CoordinateSystemBizLogicSS,
    ObjectOrientationBizLogic,
    DiscreteTieBizLogicSS,
    ExportScenarioSettingsBizLogicSS,
    HDFImportBizLogic,
};

inline constexpr std::size_t SiblingServiceCount = 34;

// Constructs one service on the given factory access and answers its primary interface.
using SiblingConstructor = ZynIBizLogicServiceAccess* (*)(Zyn::Framework::ZynIFactoryAccess* access);

// The sibling-service row of a feature service: `&construct<TheService>`.
template <class Service>
ZynIBizLogicServiceAccess* construct(Zyn::Framework::ZynIFactoryAccess* access) {
    return new Service(access);
}

// How `service` is constructed, or null while that feature is not part of the library.
SiblingConstructor siblingConstructor(SiblingService service) noexcept;

}  // namespace drovek::vorla::plugin::modeling::generated
