// Every creator of a feature service walked through the built library, in the order of its slots:
// each makes a new service of its class on the factory access of the service it is called on, and
// hands it over through the service's primary interface with the one reference its handle owns.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/modelingplugin/api/zynibizlogicserviceaccess.h"
#include "tests/registry/loadedcomponent.h"

namespace registry_test {
namespace {

using drovek::vorla::plugin::modeling::ZynIBizLogicServiceAccess;
using Creator = Zyn::ZynIService (ZynIBizLogicServiceAccess::*)();

// Pairs a creator with the class it must make. The made text is the class name as the service
// reports it after the colon, so a row whose two halves disagree fails in checkMade.
struct CreatorRow {
    Creator create;
    const char* made;
};

// Both tests walk this one table, so a new creator needs a row here and a new count in the first
// test.
const std::vector<CreatorRow> Creators{
    {&ZynIBizLogicServiceAccess::createModeAnalysisBizLogic, "ModeAnalysisBizLogic"},
    {&ZynIBizLogicServiceAccess::createImportBDFBizLogic, "ImportBDFBizLogic"},
    {&ZynIBizLogicServiceAccess::createDisplacementConstraintBizLogicSS, "DisplacementConstraintBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createDisplacementConstraintDataSS, "DisplacementConstraintDataSS"},
    {&ZynIBizLogicServiceAccess::createPointSensorBizLogicSS, "PointSensorBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createPointSensorDataSS, "PointSensorDataSS"},
    {&ZynIBizLogicServiceAccess::createXSensorBizLogicSS, "XSensorBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createXSensorDataSS, "XSensorDataSS"},
    {&ZynIBizLogicServiceAccess::createForceMomentBizLogicSS, "ForceMomentBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createForceMomentParamSS, "ForceMomentParamSS"},
    {&ZynIBizLogicServiceAccess::createSysDampingDataSS, "SysDampingDataSS"},
    {&ZynIBizLogicServiceAccess::createSysDampingBizLogicSS, "SysDampingBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createLoadConstraintSequenceBizLogicSS, "LoadConstraintSequenceBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createConnectionBizLogicSS, "ConnectionBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createConnectionDataSS, "ConnectionDataSS"},
    {&ZynIBizLogicServiceAccess::createEnforcedMotionDataSS, "EnforcedMotionDataSS"},
    {&ZynIBizLogicServiceAccess::createEnforcedMotionBizLogicSS, "EnforcedMotionBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createFreqRespSimSettingBizLogicSS, "FreqRespSimSettingBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createVariablePressureLoadBizLogicSS, "VariablePressureLoadBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createSimulationSettingsDataSS, "SimulationSettingsDataSS"},
    {&ZynIBizLogicServiceAccess::createPointMassBizLogicSS, "PointMassBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createBucklingScenarioBizLogicSS, "BucklingScenarioBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createPointMassDataSS, "PointMassDataSS"},
    {&ZynIBizLogicServiceAccess::createInterfacePointBizLogicSS, "InterfacePointBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createCoreSampleBizLogicSS, "CoreSampleBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createInterfacePointParamSS, "InterfacePointParamSS"},
    {&ZynIBizLogicServiceAccess::createSpanBizLogicSS, "SpanBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createJointBizLogicSS, "JointBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createCompositeBizLogicSS, "CompositeBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS, "CoordinateSystemBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createObjectOrientationBizLogic, "ObjectOrientationBizLogic"},
    {&ZynIBizLogicServiceAccess::createDiscreteTieBizLogicSS, "DiscreteTieBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createExportScenarioSettingsBizLogicSS, "ExportScenarioSettingsBizLogicSS"},
    {&ZynIBizLogicServiceAccess::createHDFImportBizLogic, "HDFImportBizLogic"},
};

// The number of references the object holds, found through its count comparison.
int referenceCount(Zyn::Framework::ZynIServiceAccess& access) {
    // The count goes up while the object still holds more references than it. With one reference
    // held, the comparison with 0 is above zero and count becomes 1; the comparison with 1 is not,
    // so 1 is returned.
    int count = 0;
    while (access.compareReferenceCount(count) > 0) {
        ++count;
    }
    return count;
}

class CreatorWalk : public RegistryService {
  protected:
    // Checks one service a creator made, called on `maker`.
    void checkMade(const Zyn::ZynIService& made, const CreatorRow& row, ZynIBizLogicServiceAccess& maker) {
        // A fatal assertion returns from this helper only, not from the test that called it. It
        // has to come first, since the next lines call through the handle.
        ASSERT_FALSE(made.isNull()) << row.made << " was not made";
        // For the span row this is drovek.vorla.plugin.modeling.BizLogic:SpanBizLogicSS. The
        // std::string is needed because adding ':' to a const char* would move the pointer
        // instead.
        EXPECT_EQ(made->getName(), std::string(registryServiceName) + ':' + row.made);
        // The handle holds the service's primary interface, not merely some part of it.
        void* primary = nullptr;
        ASSERT_EQ(made->getInterface(ZynIBizLogicServiceAccess::identity.id, &primary),
                  Zyn::ZynInterfaceFound)
            << row.made;
        // The interface bases of one object can lie at different addresses, so the raw addresses
        // are compared to show that both pointers name the same part.
        EXPECT_EQ(primary, static_cast<void*>(made.target())) << row.made;
        auto* access = static_cast<ZynIBizLogicServiceAccess*>(primary);
        // A count of 1 also means that getInterface above added no reference, so access is
        // borrowed and stays valid only while the made handle lives.
        EXPECT_EQ(referenceCount(*access), 1) << row.made;
        EXPECT_EQ(access->getFactoryAccess(), maker.getFactoryAccess()) << row.made;
    }
};

TEST_F(CreatorWalk, EveryCreatorMakesANewServiceOfItsClassOnTheRegistrysFactoryAccess) {
    const Zyn::ZynSmartPointer<ZynIBizLogicServiceAccess> registry(service);
    // Without this, two null factory accesses would compare equal in checkMade and pass.
    ASSERT_NE(registry->getFactoryAccess(), nullptr);
    // The loop alone would pass with rows missing, so the size of the table is fixed here.
    EXPECT_EQ(Creators.size(), 34U);
    for (const CreatorRow& row : Creators) {
        const Zyn::ZynIService first = (registry.get()->*row.create)();
        // Both services are alive at once, so the second cannot have been given the freed memory
        // of the first, and different addresses do mean different objects.
        const Zyn::ZynIService second = (registry.get()->*row.create)();
        checkMade(first, row, *registry);
        checkMade(second, row, *registry);
        // checkMade may have returned early on a null handle, so both are tested again before they
        // are called through.
        if (!first.isNull() && !second.isNull()) {
            EXPECT_NE(first.target(), second.target()) << row.made;
            EXPECT_NE(first->getInstanceID(), second->getInstanceID()) << row.made;
        }
    }
}

// A service made by a creator makes the others on the same factory access in turn.
TEST_F(CreatorWalk, AServiceMadeByACreatorMakesEveryOtherOnTheSameFactoryAccess) {
    const Zyn::ZynSmartPointer<ZynIBizLogicServiceAccess> registry(service);
    // The handle the creator returns is a temporary that goes at the end of this statement; span
    // keeps the service alive for the loop.
    const Zyn::ZynSmartPointer<ZynIBizLogicServiceAccess> span(registry->createSpanBizLogicSS());
    ASSERT_TRUE(span);
    for (const CreatorRow& row : Creators) {
        // The temporary handle lives until the whole call ends, so checkMade sees a service whose
        // single reference is that handle.
        checkMade((span.get()->*row.create)(), row, *registry);
    }
}

}  // namespace
}  // namespace registry_test
