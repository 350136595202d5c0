#pragma once
// What every service of the component shares beneath its generated base: the framework's service
// access (reference count, instance id, weak references, lookups), the lookups that add the
// component's service table, and the creators of the feature services. It is never made by itself.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceaccess.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicserviceaccess.h"
#include "plugins/modelingplugin/bizlogic/generated/siblingservices.h"

namespace drovek::vorla::plugin::modeling::generated {

// The name of the component's service of that class: the registry's name, a colon and the class.
std::string serviceNameOf(std::string_view className);
// The component's service table, added to the lookups made through its services.
inline constexpr const char* ComponentServiceTable = "drovek_vorla_plugin_modeling_Quarnix_ServiceTable";

// The lookup parameters with the component's service table added.
std::string withServiceTable(const std::string& parameters);

class BizLogicCommon : public ZynIBizLogicServiceAccess, public Zyn::Framework::ZynServiceAccess_22_3 {
  public:
    BizLogicCommon(const BizLogicCommon&) = delete;
    BizLogicCommon& operator=(const BizLogicCommon&) = delete;

    // A lookup without parameters, passed on as it stands.
    Zyn::ZynIService getService(const std::string& name, Zyn::ZynResult_22_3& result) override;
    // Lookups with parameters, which name the component's service table.
    Zyn::ZynIService getService(const std::string& name, const std::string& parameters,
                                Zyn::ZynResult_22_3& result) override;
    Zyn::ZynIService getService(const std::string& name, const std::string& parameters) override;
    Zyn::ZynIService getZynIService() override;
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceProviderInterface> getZynIServiceProvider() override;
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface> getZynIServicePublisher() override;
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceFactoryInterface> getZynIServiceFactory() override;
    Zyn::Framework::ZynIFactoryAccess* getFactoryAccess() override;
    void addNewProvider(
        const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceProviderInterface>& provider) override;
    int compareReferenceCount(int count) override;
    Zyn::ZynResult_22_3 trackObject() override;

    Zyn::ZynIService createModeAnalysisBizLogic() override;
    Zyn::ZynIService createImportBDFBizLogic() override;
    Zyn::ZynIService createDisplacementConstraintBizLogicSS() override;
    Zyn::ZynIService createDisplacementConstraintDataSS() override;
    Zyn::ZynIService createPointSensorBizLogicSS() override;
    Zyn::ZynIService createPointSensorDataSS() override;
    Zyn::ZynIService createXSensorBizLogicSS() override;
    Zyn::ZynIService createXSensorDataSS() override;
    Zyn::ZynIService createForceMomentBizLogicSS() override;
    Zyn::ZynIService createForceMomentParamSS() override;
    Zyn::ZynIService createSysDampingDataSS() override;
    Zyn::ZynIService createSysDampingBizLogicSS() override;
    Zyn::ZynIService createLoadConstraintSequenceBizLogicSS() override;
    Zyn::ZynIService createConnectionBizLogicSS() override;
    Zyn::ZynIService createConnectionDataSS() override;
    Zyn::ZynIService createEnforcedMotionDataSS() override;
    Zyn::ZynIService createEnforcedMotionBizLogicSS() override;
    Zyn::ZynIService createFreqRespSimSettingBizLogicSS() override;
    Zyn::ZynIService createVariablePressureLoadBizLogicSS() override;
    Zyn::ZynIService createSimulationSettingsDataSS() override;
    Zyn::ZynIService createPointMassBizLogicSS() override;
    Zyn::ZynIService createBucklingScenarioBizLogicSS() override;
    Zyn::ZynIService createPointMassDataSS() override;
    Zyn::ZynIService createInterfacePointBizLogicSS() override;
    Zyn::ZynIService createCoreSampleBizLogicSS() override;
    Zyn::ZynIService createInterfacePointParamSS() override;
    Zyn::ZynIService createSpanBizLogicSS() override;
    Zyn::ZynIService createJointBizLogicSS() override;
    Zyn::ZynIService createCompositeBizLogicSS() override;
    Zyn::ZynIService createCoordinateSystemBizLogicSS() override;
    Zyn::ZynIService createObjectOrientationBizLogic() override;
    Zyn::ZynIService createDiscreteTieBizLogicSS() override;
    Zyn::ZynIService createExportScenarioSettingsBizLogicSS() override;
    Zyn::ZynIService createHDFImportBizLogic() override;

    // The object's primary interface, as its generated base recorded it.
    ZynIBizLogicServiceAccess* self() const noexcept { return self_; }

  protected:
    BizLogicCommon(Zyn::Framework::ZynIFactoryAccess* access, bool tracked);
    ~BizLogicCommon() override;

    // Called by the generated base once all its bases are built.
    void setSelf(ZynIBizLogicServiceAccess* self) noexcept { self_ = self; }

  private:
    // A new `service` on this object's factory access holding one reference, or an empty handle when
    // that service is not part of the library.
    Zyn::ZynIService createSibling(SiblingService service);

    ZynIBizLogicServiceAccess* self_ = nullptr;
};

}  // namespace drovek::vorla::plugin::modeling::generated
