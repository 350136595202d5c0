// The registry filed from probe rows: shared makers, the three command tables, the lookups over them,
// the process-wide registry, and what a registry releases when it goes or fails to be built.

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "plugins/modelingplugin/api/zynimodeanalysisbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/registry/bizlogic.h"
#include "plugins/modelingplugin/bizlogic/registry/commandtable.h"
#include "tests/registry/probes.h"

namespace registry_test {
namespace {

using modeling::BizLogic;
using modeling::CommandRow;
using modeling::CoordiSysReparentingBizlogic;

int referenceCount(Zyn::Framework::ZynIServiceAccess& access) {
    int count = 0;
    while (access.compareReferenceCount(count) > 0) {
        ++count;
    }
    return count;
}

// A registry made as a creator makes a service: on the heap, held by a handle.
Zyn::ZynSmartPointer<BizLogic> makeRegistry(std::span<const CommandRow> rows) {
    return Zyn::ZynSmartPointer<BizLogic>(new BizLogic(nullptr, modeling::RegistryTables{rows, {}, {}, {}}));
}

std::shared_ptr<modeling::IBizlogic> failingObject() {
    throw std::runtime_error("no object");
}

const CommandRow ProbeRows[] = {
    modeling::featureObject("CreateStudy", &modeling::newFeatureObject<ProbeObject>),
    modeling::featureService("InitSpan", &modeling::directService<ProbeSpanService>),
    modeling::featureService("SpanGesture", &modeling::directService<ProbeSpanService>),
    modeling::featureObject("TiesToolProperty", &modeling::newFeatureObject<ProbeStageButtons>),
    modeling::panelDataService("InitPointMass2Cmd", &modeling::directService<ProbeDataService>),
    modeling::featureService("InitPointMass2Cmd", &modeling::directService<ProbeSpanService>),
    modeling::panelDataService("SimSettings_BizLogic", &modeling::directService<ProbeDataService>),
    modeling::featureObject("AssignProperty", &modeling::newFeatureObject<ProbeObject>),
};

TEST(Registry, RowsOfOneMakerShareOneObjectAndEachTableAnswersItsOwnNames) {
    {
        const auto registry = makeRegistry(ProbeRows);
        EXPECT_EQ(ProbeObject::alive, 1);
        EXPECT_EQ(ProbeSpanService::alive, 1);
        EXPECT_EQ(ProbeDataService::alive, 1);

        EXPECT_NE(registry->getBizlogic("CreateStudy"), nullptr);
        EXPECT_EQ(registry->getBizlogic("CreateStudy"), registry->getBizlogic("AssignProperty"));
        // A feature service is answered as the feature object it also is.
        modeling::IBizlogic* span = registry->getBizlogic("InitSpan");
        ASSERT_NE(span, nullptr);
        EXPECT_EQ(span, registry->getBizlogic("SpanGesture"));
        EXPECT_EQ(registry->getFeatureService("InitSpan"), registry->getFeatureService("InitPointMass2Cmd"));

        // The panel data services stand in their own table.
        EXPECT_EQ(registry->getBizlogic("SimSettings_BizLogic"), nullptr);
        EXPECT_FALSE(registry->getFeatureDataService("SimSettings_BizLogic").isNull());
        EXPECT_TRUE(registry->getFeatureService("SimSettings_BizLogic").isNull());
        EXPECT_FALSE(registry->getFeatureService("InitPointMass2Cmd") ==
                     registry->getFeatureDataService("InitPointMass2Cmd"));
        EXPECT_TRUE(registry->getFeatureService("CreateStudy").isNull());
        EXPECT_TRUE(registry->getFeatureDataService("InitSpan").isNull());

        EXPECT_NE(registry->getStageButtonDataService("TiesToolProperty"), nullptr);
        EXPECT_EQ(registry->getStageButtonDataService("CreateStudy"), nullptr);
        EXPECT_EQ(registry->getBeamSectionDataService(), nullptr);

        // One reference per filed name, none left from the making.
        const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceAccess> service(
            registry->getFeatureService("InitSpan"));
        EXPECT_EQ(referenceCount(*service), 3 + 1);
    }
    EXPECT_EQ(ProbeObject::alive, 0);
    EXPECT_EQ(ProbeSpanService::alive, 0);
    EXPECT_EQ(ProbeDataService::alive, 0);
}

TEST(Registry, ANameFiledTwiceKeepsItsLastRow) {
    const CommandRow rows[] = {
        modeling::featureObject("CreateStudy", &modeling::newFeatureObject<ProbeObject>),
        modeling::featureObject("CreateStudy", &modeling::newFeatureObject<ProbeStageButtons>),
    };
    const auto registry = makeRegistry(rows);
    EXPECT_NE(registry->getStageButtonDataService("CreateStudy"), nullptr);
    // The overwritten object had no other name and is gone.
    EXPECT_EQ(ProbeObject::alive, 0);
}

TEST(Registry, TheModeAnalysisAndImportServicesAreMadeOnFirstRequestAndKept) {
    const auto registry = makeRegistry({});
    const auto first = registry->getModeAnalysisBizLogic();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(registry->getModeAnalysisBizLogic().target(), first.target());
    const auto import = registry->getImportBDFBizLogic();
    ASSERT_FALSE(import.isNull());
    EXPECT_EQ(registry->getImportBDFBizLogic().target(), import.target());
}

TEST(Registry, ServicesOfFeaturesNotInTheLibraryAreEmptyAndMadeNoMoreThanAsked) {
    const auto registry = makeRegistry({});
    EXPECT_TRUE(registry->getObjectOrientationBizLogic().isNull());
    // The damping panel's data service and the results import are part of the library.
    EXPECT_FALSE(registry->createSysDampingDataSS().isNull());
    EXPECT_FALSE(registry->createHDFImportBizLogic().isNull());
    // The regrouping object is part of the library: each call makes a new one for the caller.
    const std::unique_ptr<CoordiSysReparentingBizlogic> regrouping(
        registry->createCoordiSysReparentingBizlogic());
    const std::unique_ptr<CoordiSysReparentingBizlogic> another(
        registry->createCoordiSysReparentingBizlogic());
    EXPECT_NE(regrouping, nullptr);
    EXPECT_NE(regrouping, another);
    // The entity-usage visibility object is made once for the process.
    ASSERT_NE(registry->getODMBizlogicForEntityUsage(), nullptr);
    EXPECT_EQ(registry->getODMBizlogicForEntityUsage(), registry->getODMBizlogicForEntityUsage());
}

TEST(Registry, TheMostRecentLivingRegistryIsTheProcessWideOne) {
    const auto first = makeRegistry({});
    EXPECT_EQ(BizLogic::current(), first.get());
    {
        const auto second = makeRegistry({});
        EXPECT_EQ(BizLogic::current(), second.get());
        EXPECT_EQ(first->getBizlogicFactory(), static_cast<modeling::IBizlogicFactory*>(second.get()));
    }
    // The later registry withdrew itself; without a framework to ask, none is current.
    EXPECT_EQ(BizLogic::current(), nullptr);
    EXPECT_EQ(first->getBizlogicFactory(), nullptr);
}

TEST(Registry, AFailedConstructionReleasesWhatItMadeAndIsNotCurrent) {
    const auto before = makeRegistry({});
    const CommandRow rows[] = {
        modeling::featureObject("CreateStudy", &modeling::newFeatureObject<ProbeObject>),
        modeling::featureService("InitSpan", &modeling::directService<ProbeSpanService>),
        modeling::featureObject("Broken", &failingObject),
    };
    EXPECT_THROW(BizLogic(nullptr, modeling::RegistryTables{rows, {}, {}, {}}), std::runtime_error);
    EXPECT_EQ(ProbeObject::alive, 0);
    EXPECT_EQ(ProbeSpanService::alive, 0);
    // The half-built registry had taken the place of the earlier one, and gave it up again.
    EXPECT_EQ(BizLogic::current(), nullptr);
}

}  // namespace
}  // namespace registry_test
