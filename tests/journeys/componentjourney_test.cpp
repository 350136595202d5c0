// The component as the host starts and stops it, seen through a workbench: what its init answers,
// the services it publishes under their names, the observers its registry registers and withdraws,
// and the refusal of a command the library does not have, as a tool and as a named command.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"

namespace journeys_test {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Every registration the registry makes: the typed observers (the glue-patch observer among them), the
// coordinate-system tool following the three kinds of system, the buckling and linear-static scenario service
// following its two kinds of scenario, the modes-scenario logic following modes scenarios, the connection
// panel's data following the line-isotropic materials, and the enforced-motion panel data following the
// constraints.
constexpr std::size_t RegistrationCount = 53;

TEST(ComponentJourney, TheWorkbenchStartsTheComponentAsTheHostDoes) {
    host::Workbench bench;
    EXPECT_EQ(bench.initResult(), 0);
    ASSERT_FALSE(bench.registry().isNull());
    EXPECT_EQ(bench.registry()->getName(), "drovek.vorla.plugin.modeling.BizLogic:BizLogic");

    const auto& publisher = bench.publisher();
    ASSERT_FALSE(publisher.isNull());
    const auto factory = publisher->getFactory(drovek::vorla::plugin::modeling::RegistryServiceName);
    ASSERT_FALSE(factory.isNull());
    EXPECT_EQ(factory->getName(), "drovek.vorla.plugin.modeling.BizLogic:BizLogicFactory");
}

TEST(ComponentJourney, FeatureCodeReachesTheRegistryThroughTheUtilityLibrary) {
    EXPECT_EQ(host::InterfaceStub::getIBizlogicFactory(), nullptr);
    host::Workbench bench;
    modeling::IBizlogicFactory* factory = host::InterfaceStub::getIBizlogicFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(factory->getBizlogic(host::panelkey::gravity::Panel), nullptr);
    EXPECT_EQ(factory->getBizlogic("NoSuchCommand"), nullptr);
}

TEST(ComponentJourney, TheRegistryRegistersItsObserversAndTheirReleaseWithdrawsEveryOne) {
    host::Workbench bench;
    host::EntityObserverManager& manager = host::EntityObserverManager::instance();
    EXPECT_EQ(manager.registrationCount(), RegistrationCount);
    {
        // This handle to the registry goes before the host lets the component go.
        const Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry(bench.registry());
        modeling::IBizlogicFactory* factory = registry->getBizlogicFactory();
        ASSERT_NE(factory, nullptr);
        auto* clamped =
            factory->getEntityObserver(icu::UnicodeString(host::entitytype::DisplacementConstraintClamped));
        ASSERT_NE(clamped, nullptr);
        EXPECT_TRUE(manager.isRegistered(
            clamped, icu::UnicodeString(host::entitytype::DisplacementConstraintClamped)));
    }

    bench.releaseComponent();
    EXPECT_EQ(manager.registrationCount(), 0U);
    bench.releaseComponent();
    EXPECT_EQ(manager.registrationCount(), 0U);
}

TEST(ComponentJourney, AnUnknownCommandStartsNothingAndChangesNothing) {
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const std::string before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    const std::size_t shown = bench.messages().size();
    for (const char* name : {"NoSuchCommand", "gravityloadcommand", "", "GravityLoadCommand "}) {
        EXPECT_THROW((void)bench.startTool(name), std::invalid_argument) << "'" << name << "'";
        // Asked of the plug-in by name, as the host's command processor routes it.
        Zyn::ZynResult_22_3 result;
        bench.act([&] {
            drovek::vorla::plugin::modeling::DataBunch parameters;
            result = host::CmdInvoker(name, host::plugins::ModelingPlugin).invoke(parameters);
        });
        EXPECT_EQ(result.status(), Zyn::ZynStatusFailure) << "'" << name << "'";
    }
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.messages().size(), shown);
}

}  // namespace
}  // namespace journeys_test
