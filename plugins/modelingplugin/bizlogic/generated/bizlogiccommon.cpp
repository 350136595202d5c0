/*
 * Gives the component's services their common lookups and the creators of their sibling services.
 * A lookup with parameters has the component's service table added before it goes to the
 * framework's service access; one without parameters goes through unchanged. Each creator names
 * one SiblingService to createSibling, which finds the matching constructor and runs it on this
 * object's factory access. The remaining methods pass straight to the framework base.
 */
#include "plugins/modelingplugin/bizlogic/generated/bizlogiccommon.h"

namespace drovek::vorla::plugin::modeling::generated {

// For "JointBizLogicSS" the result is the registry's name followed by ":JointBizLogicSS".
std::string serviceNameOf(std::string_view className) {
    return std::string(RegistryServiceName) + ':' + std::string(className);
}

// With "a=1" the result is "a=1,serviceTable=" and the table's name. With no parameters there is
// no entry to put a comma after, so the text is "#=" and the table's name.
std::string withServiceTable(const std::string& parameters) {
    if (parameters.empty()) {
        return std::string("#=") + ComponentServiceTable;
    }
    return parameters + ",serviceTable=" + ComponentServiceTable;
}

// self_ is still null when this constructor ends. The generated base sets it later through
// setSelf, so self() must not be relied on during construction.
BizLogicCommon::BizLogicCommon(Zyn::Framework::ZynIFactoryAccess* access, bool tracked)
    : ZynServiceAccess_22_3(access, tracked) {}

// Protected in the header, so code outside the class hierarchy cannot delete an object through a
// BizLogicCommon pointer.
BizLogicCommon::~BizLogicCommon() = default;

Zyn::ZynIService BizLogicCommon::getService(const std::string& name, Zyn::ZynResult_22_3& result) {
    // Named in full, so that the lookup goes out without parameters and without the service table.
    return ZynServiceAccess_22_3::getService(name, std::string(), result);
}

Zyn::ZynIService BizLogicCommon::getService(const std::string& name, const std::string& parameters,
                                            Zyn::ZynResult_22_3& result) {
    return ZynServiceAccess_22_3::getService(name, withServiceTable(parameters), result);
}

// Adds the service table just as the overload above does, but drops the result code, so the
// returned handle is all the caller has to go by.
Zyn::ZynIService BizLogicCommon::getService(const std::string& name, const std::string& parameters) {
    Zyn::ZynResult_22_3 ignored;
    return ZynServiceAccess_22_3::getService(name, withServiceTable(parameters), ignored);
}

// The base must be named in full here and in the forwarding methods below. An unqualified call
// would reach this override again and never end.
Zyn::ZynIService BizLogicCommon::getZynIService() {
    return ZynServiceAccess_22_3::getZynIService();
}

Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceProviderInterface> BizLogicCommon::getZynIServiceProvider() {
    return ZynServiceAccess_22_3::getZynIServiceProvider();
}

Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>
BizLogicCommon::getZynIServicePublisher() {
    return ZynServiceAccess_22_3::getZynIServicePublisher();
}

Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceFactoryInterface> BizLogicCommon::getZynIServiceFactory() {
    return ZynServiceAccess_22_3::getZynIServiceFactory();
}

// createSibling builds new services on the access returned here, so siblings share it with the
// object that made them.
Zyn::Framework::ZynIFactoryAccess* BizLogicCommon::getFactoryAccess() {
    return ZynServiceAccess_22_3::getFactoryAccess();
}

void BizLogicCommon::addNewProvider(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceProviderInterface>& provider) {
    ZynServiceAccess_22_3::addNewProvider(provider);
}

int BizLogicCommon::compareReferenceCount(int count) {
    return ZynServiceAccess_22_3::compareReferenceCount(count);
}

Zyn::ZynResult_22_3 BizLogicCommon::trackObject() {
    return ZynServiceAccess_22_3::trackObject();
}

Zyn::ZynIService BizLogicCommon::createSibling(SiblingService service) {
    // The constructor comes as a function pointer, so this code needs no concrete service type.
    // Null means the library does not include that service, and the caller gets an empty handle.
    const SiblingConstructor construct = siblingConstructor(service);
    if (construct == nullptr) {
        return {};
    }
    // The new object has no reference yet. Wrapping it in a temporary handle before the return
    // could release its only reference and destroy it too early.
    ZynIBizLogicServiceAccess* created = construct(getFactoryAccess());
    // The handle adds the new service's first reference.
    return Zyn::ZynIService(Zyn::detail::toRoot(created));
}

// Like the creators below, this makes a new service on each call and keeps nothing, so two calls
// give two separate objects. The handle may be empty and must be tested before use.
Zyn::ZynIService BizLogicCommon::createModeAnalysisBizLogic() {
    return createSibling(SiblingService::ModeAnalysisBizLogic);
}

Zyn::ZynIService BizLogicCommon::createImportBDFBizLogic() {
    return createSibling(SiblingService::ImportBDFBizLogic);
}

Zyn::ZynIService BizLogicCommon::createDisplacementConstraintBizLogicSS() {
    return createSibling(SiblingService::DisplacementConstraintBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createDisplacementConstraintDataSS() {
    return createSibling(SiblingService::DisplacementConstraintDataSS);
}

Zyn::ZynIService BizLogicCommon::createPointSensorBizLogicSS() {
    return createSibling(SiblingService::PointSensorBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createPointSensorDataSS() {
    return createSibling(SiblingService::PointSensorDataSS);
}

Zyn::ZynIService BizLogicCommon::createXSensorBizLogicSS() {
    return createSibling(SiblingService::XSensorBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createXSensorDataSS() {
    return createSibling(SiblingService::XSensorDataSS);
}

Zyn::ZynIService BizLogicCommon::createForceMomentBizLogicSS() {
    return createSibling(SiblingService::ForceMomentBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createForceMomentParamSS() {
    return createSibling(SiblingService::ForceMomentParamSS);
}

// The new data service has its own current entity, empty at first. An entity set on the instance
// filed in the registry is not seen through this one.
Zyn::ZynIService BizLogicCommon::createSysDampingDataSS() {
    return createSibling(SiblingService::SysDampingDataSS);
}

// The damping service keeps no model state, so an extra instance works on the same model as the
// one in the registry. Each instance makes its own session attachment.
Zyn::ZynIService BizLogicCommon::createSysDampingBizLogicSS() {
    return createSibling(SiblingService::SysDampingBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createLoadConstraintSequenceBizLogicSS() {
    return createSibling(SiblingService::LoadConstraintSequenceBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createConnectionBizLogicSS() {
    return createSibling(SiblingService::ConnectionBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createConnectionDataSS() {
    return createSibling(SiblingService::ConnectionDataSS);
}

Zyn::ZynIService BizLogicCommon::createEnforcedMotionDataSS() {
    return createSibling(SiblingService::EnforcedMotionDataSS);
}

Zyn::ZynIService BizLogicCommon::createEnforcedMotionBizLogicSS() {
    return createSibling(SiblingService::EnforcedMotionBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createFreqRespSimSettingBizLogicSS() {
    return createSibling(SiblingService::FreqRespSimSettingBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createVariablePressureLoadBizLogicSS() {
    return createSibling(SiblingService::VariablePressureLoadBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createSimulationSettingsDataSS() {
    return createSibling(SiblingService::SimulationSettingsDataSS);
}

Zyn::ZynIService BizLogicCommon::createPointMassBizLogicSS() {
    return createSibling(SiblingService::PointMassBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createBucklingScenarioBizLogicSS() {
    return createSibling(SiblingService::BucklingScenarioBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createPointMassDataSS() {
    return createSibling(SiblingService::PointMassDataSS);
}

Zyn::ZynIService BizLogicCommon::createInterfacePointBizLogicSS() {
    return createSibling(SiblingService::InterfacePointBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createCoreSampleBizLogicSS() {
    return createSibling(SiblingService::CoreSampleBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createInterfacePointParamSS() {
    return createSibling(SiblingService::InterfacePointParamSS);
}

Zyn::ZynIService BizLogicCommon::createSpanBizLogicSS() {
    return createSibling(SiblingService::SpanBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createJointBizLogicSS() {
    return createSibling(SiblingService::JointBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createCompositeBizLogicSS() {
    return createSibling(SiblingService::CompositeBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createCoordinateSystemBizLogicSS() {
    return createSibling(SiblingService::CoordinateSystemBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createObjectOrientationBizLogic() {
    return createSibling(SiblingService::ObjectOrientationBizLogic);
}

Zyn::ZynIService BizLogicCommon::createDiscreteTieBizLogicSS() {
    return createSibling(SiblingService::DiscreteTieBizLogicSS);
}

Zyn::ZynIService BizLogicCommon::createExportScenarioSettingsBizLogicSS() {
    return createSibling(SiblingService::ExportScenarioSettingsBizLogicSS);
}

// A further creator needs an enumerator in SiblingService, a constructor that siblingConstructor
// can find for it, and a declaration in the interface and the header. Without the constructor it
// compiles but returns an empty handle.
Zyn::ZynIService BizLogicCommon::createHDFImportBizLogic() {
    return createSibling(SiblingService::HDFImportBizLogic);
}

}  // namespace drovek::vorla::plugin::modeling::generated
