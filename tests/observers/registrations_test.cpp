// Start-up and shut-down through the built library: the registry registers its observers with the
// host's observer manager when it is made, and withdraws every one of them when it goes.

#include <gtest/gtest.h>

#include <string>

#include "framework/kernel/zynlibraryloader.h"
#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/scenarios.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/ties.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/live/livehost.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/observers/benchmodel.h"

namespace observers_test {
namespace {

using drovek::vorla::plugin::modeling::IBizlogicFactory;
using drovek::vorla::plugin::modeling::ZynIBizLogicInterface;

// Every registration the registry makes: the typed observers (the glue-patch observer among them), the
// coordinate-system tool following the three kinds of system, the buckling and linear-static scenario service
// following its two kinds of scenario, the modes-scenario logic following modes scenarios, the connection
// panel's data following the line-isotropic materials, and the enforced-motion panel data following the
// constraints.
constexpr std::size_t RegistrationCount = 53;

class Registrations : public ::testing::Test {
  protected:
    void SetUp() override {
        host::LiveHost::startFresh();
        ASSERT_TRUE(library.load(host::Workbench::defaultLibraryPath())) << library.error();
        publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
        ASSERT_EQ(library.init(publisher), 0);
    }
    void TearDown() override {
        registry.release();
        publisher->shutdown();
        publisher.release();
        host::LiveHost::shutDown();
        library.unload();
    }

    IBizlogicFactory* startRegistry() {
        Zyn::ZynResult_22_3 result;
        registry = publisher->getService(drovek::vorla::plugin::modeling::RegistryServiceName, "", result);
        const Zyn::ZynSmartPointer<ZynIBizLogicInterface> service(registry);
        return service->getBizlogicFactory();
    }

    Zyn::Framework::ZynComponentLibrary library;
    Zyn::ZynSmartPointer<Zyn::Framework::ZynServicePublisher> publisher;
    Zyn::ZynIService registry;
};

TEST_F(Registrations, TheRegistryRegistersItsObserversAndWithdrawsThemAll) {
    host::EntityObserverManager& manager = host::EntityObserverManager::instance();
    ASSERT_EQ(manager.registrationCount(), 0U);
    IBizlogicFactory* factory = startRegistry();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(manager.registrationCount(), RegistrationCount);

    // One constraint observer for every constraint type, one scenario observer for three types.
    auto* clamped =
        factory->getEntityObserver(icu::UnicodeString(host::entitytype::DisplacementConstraintClamped));
    ASSERT_NE(clamped, nullptr);
    EXPECT_EQ(clamped,
              factory->getEntityObserver(icu::UnicodeString(host::entitytype::DisplacementConstraintPinned)));
    EXPECT_TRUE(
        manager.isRegistered(clamped, icu::UnicodeString(host::entitytype::DisplacementConstraintSymmetry)));
    auto* statics = factory->getEntityObserver(icu::UnicodeString(host::entitytype::StaticScenario));
    EXPECT_EQ(statics, factory->getEntityObserver(icu::UnicodeString(host::entitytype::DynamicScenario)));
    EXPECT_NE(statics, clamped);
    // The group observers are one per type.
    EXPECT_NE(factory->getEntityObserver(icu::UnicodeString(host::entitytype::LoadGroup)),
              factory->getEntityObserver(icu::UnicodeString(host::entitytype::ConstraintGroup)));
    // The three load observers are separate objects.
    EXPECT_NE(factory->getEntityObserver(icu::UnicodeString(host::entitytype::CFApply)),
              factory->getEntityObserver(icu::UnicodeString(host::entitytype::ModelLoadEventPressure)));
    EXPECT_EQ(factory->getEntityObserver(icu::UnicodeString(host::entitytype::ConstraintApplyGroup)),
              nullptr);
    EXPECT_EQ(manager.registrationCount(icu::UnicodeString(host::entitytype::ConstraintApplyGroup)), 0U);

    // Six delete handlers, each its own.
    EXPECT_NE(factory->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::PointMass)), nullptr);
    EXPECT_NE(factory->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::PointMass)),
              factory->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::PointMassContainer)));
    EXPECT_NE(factory->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::InterfacePointContainer)),
              nullptr);
    EXPECT_EQ(factory->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::Joint)), nullptr);

    registry.release();
    publisher->shutdown();
    EXPECT_EQ(manager.registrationCount(), 0U);
}

// No observer reads anything of an entity that is not there: each answers false at once.
TEST_F(Registrations, EveryObserverAnswersFalseForAnEmptyEntity) {
    IBizlogicFactory* factory = startRegistry();
    const char16_t* types[] = {
        host::entitytype::SimulationStatus, host::entitytype::Study,
        host::entitytype::StaticScenario,   host::entitytype::GlueInteraction,
        host::entitytype::GlueGroup,        host::entitytype::GlueContact,
        host::entitytype::Association,      host::entitytype::DisplacementConstraintGeneral,
        host::entitytype::AssemblyRep,      host::entitytype::FEPartRep,
        host::entitytype::DiscreteTieRep,   host::entitytype::RefEntity,
        host::entitytype::LoadGroup,        host::entitytype::PointSensorGroup,
        host::entitytype::LineIsoMaterial,  host::entitytype::ApplyModelLoad,
        host::entitytype::GravityLoad};
    const drovek::vorla::plugin::modeling::DataBunch data;
    for (const char16_t* key : types) {
        const std::string type = utf8(key);
        auto* observer = factory->getEntityObserver(icu::UnicodeString(key));
        ASSERT_NE(observer, nullptr) << type;
        for (const std::int32_t kind : {1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 90, 108}) {
            EXPECT_FALSE(observer->entityChanged(kind, EntityPointer(), data)) << type << " kind " << kind;
        }
    }
}

}  // namespace
}  // namespace observers_test
