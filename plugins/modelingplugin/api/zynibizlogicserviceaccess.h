#pragma once
// The primary interface of every service of the component: the framework's service access, then one
// creator for each feature service, so that any service can make any other on the same factory access.
// Each creator makes a new service holding one reference, which the returned handle owns; the handle
// is empty when the service is not part of the library.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceaccess.h"

namespace drovek::vorla::plugin::modeling {

class ZynIBizLogicServiceAccess : public Zyn::Framework::ZynIServiceAccess {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIBizLogicServiceAccess", {0x1ddf3037966e36f3, 0xa7ffd8e54160cbd8}};
    using ZynParent = Zyn::Framework::ZynIServiceAccess;

    virtual Zyn::ZynIService createModeAnalysisBizLogic() = 0;
    virtual Zyn::ZynIService createImportBDFBizLogic() = 0;
    virtual Zyn::ZynIService createDisplacementConstraintBizLogicSS() = 0;
    virtual Zyn::ZynIService createDisplacementConstraintDataSS() = 0;
    virtual Zyn::ZynIService createPointSensorBizLogicSS() = 0;
    virtual Zyn::ZynIService createPointSensorDataSS() = 0;
    virtual Zyn::ZynIService createXSensorBizLogicSS() = 0;
    virtual Zyn::ZynIService createXSensorDataSS() = 0;
    virtual Zyn::ZynIService createForceMomentBizLogicSS() = 0;
    virtual Zyn::ZynIService createForceMomentParamSS() = 0;
    virtual Zyn::ZynIService createSysDampingDataSS() = 0;
    virtual Zyn::ZynIService createSysDampingBizLogicSS() = 0;
    virtual Zyn::ZynIService createLoadConstraintSequenceBizLogicSS() = 0;
    virtual Zyn::ZynIService createConnectionBizLogicSS() = 0;
    virtual Zyn::ZynIService createConnectionDataSS() = 0;
    virtual Zyn::ZynIService createEnforcedMotionDataSS() = 0;
    virtual Zyn::ZynIService createEnforcedMotionBizLogicSS() = 0;
    virtual Zyn::ZynIService createFreqRespSimSettingBizLogicSS() = 0;
    virtual Zyn::ZynIService createVariablePressureLoadBizLogicSS() = 0;
    virtual Zyn::ZynIService createSimulationSettingsDataSS() = 0;
    virtual Zyn::ZynIService createPointMassBizLogicSS() = 0;
    virtual Zyn::ZynIService createBucklingScenarioBizLogicSS() = 0;
    virtual Zyn::ZynIService createPointMassDataSS() = 0;
    virtual Zyn::ZynIService createInterfacePointBizLogicSS() = 0;
    virtual Zyn::ZynIService createCoreSampleBizLogicSS() = 0;
    virtual Zyn::ZynIService createInterfacePointParamSS() = 0;
    virtual Zyn::ZynIService createSpanBizLogicSS() = 0;
    virtual Zyn::ZynIService createJointBizLogicSS() = 0;
    virtual Zyn::ZynIService createCompositeBizLogicSS() = 0;
    virtual Zyn::ZynIService createCoordinateSystemBizLogicSS() = 0;
    virtual Zyn::ZynIService createObjectOrientationBizLogic() = 0;
    virtual Zyn::ZynIService createDiscreteTieBizLogicSS() = 0;
    virtual Zyn::ZynIService createExportScenarioSettingsBizLogicSS() = 0;
    virtual Zyn::ZynIService createHDFImportBizLogic() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
