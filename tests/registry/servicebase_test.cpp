// The generated service layer: names, the interface query over a class's interfaces and their
// parents, one count behind every interface, the service-information answers, and the lookups that
// add the component's service table.

#include <string>

#include <gtest/gtest.h>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "plugins/modelingplugin/api/ipropertycommoninterface.h"
#include "plugins/modelingplugin/api/isimulationsettingsinterface.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/bizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/generated/componentinfo.h"
#include "plugins/modelingplugin/bizlogic/generated/servicebase.h"
#include "plugins/modelingplugin/bizlogic/registry/bizlogic.h"
#include "tests/registry/probes.h"

namespace registry_test {
namespace {

using modeling::ZynIBizLogicServiceAccess;

// Finds the count by probing upwards, since a comparison above zero means that the real count is
// still higher than the guess. With three references, the guesses 0, 1 and 2 go on and 3 ends the
// loop. The count must not change meanwhile, and the caller's own handle is part of the result.
int referenceCount(Zyn::Framework::ZynIServiceAccess& access) {
    int count = 0;
    while (access.compareReferenceCount(count) > 0) {
        ++count;
    }
    return count;
}

TEST(ComponentInfo, AnswersTheFixedTableByExactKey) {
    EXPECT_EQ(generated::getComponentInfo("?").size(), 109U);
    // The answer to "?" leaves this key out, although asking for the key by name does give a
    // value, as the service information test shows.
    EXPECT_EQ(generated::getComponentInfo("?").find("VersionNumbers"), std::string::npos);
    EXPECT_EQ(generated::getComponentInfo("BuildDate"), "11/08/2018");
    EXPECT_EQ(generated::getComponentInfo("BuildTime"), "15:36:36");
    EXPECT_EQ(generated::getComponentInfo("Platform"), "win32");
    EXPECT_EQ(generated::getComponentInfo("KernelMajorVersion"), "22");
    EXPECT_EQ(generated::getComponentInfo("MinorVersion"), "");
}

TEST(ServiceBase, NamesTheServiceAfterItsClassAndAnswersItsInterfaces) {
    const auto span = Zyn::Framework::makeObject<ProbeSpanService>();
    EXPECT_EQ(span->getName(), "drovek.vorla.plugin.modeling.BizLogic:SpanBizLogicSS");
    // The probe was made directly, without a factory; a registry made by its factory answers true
    // in the last test.
    EXPECT_FALSE(span->constructedTracked());

    // The handles below view one probe through four different interfaces, which lets the later
    // checks change something through one and read it through another.
    const Zyn::ZynSmartPointer<modeling::ZynISpanBizLogicInterface> tool(span);
    const Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons(span);
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceInfoInterface> info(span);
    const Zyn::ZynSmartPointer<ZynIBizLogicServiceAccess> primary(span);
    EXPECT_EQ(primary->getSelf(), primary.get());
    EXPECT_EQ(static_cast<void*>(primary.get()), static_cast<void*>(span.get()));

    // The root slots of every interface act on one object and one count.
    const int references = referenceCount(*primary);
    // One reference is added through each of two interfaces and the sum is read through a third,
    // so separate counts would show up as a total short of two.
    tool->addReference();
    buttons->addReference();
    EXPECT_EQ(referenceCount(*primary), references + 2);
    (void)info->releaseReference();
    (void)tool->releaseReference();
    // The releases went through info and tool although the additions went through tool and
    // buttons; they balance only when the count is shared. An imbalance would also upset the
    // lifetime that the handles rely on.
    EXPECT_EQ(referenceCount(*primary), references);
    EXPECT_EQ(buttons->getInstanceID(), primary->getInstanceID());
    EXPECT_EQ(info->getName(), primary->getName());

    // An id that agrees only in its first word is the framework base's to refuse.
    void* out = nullptr;
    const Zyn::ZynUUID nearly{modeling::ZynISpanBizLogicInterface::identity.id.first, 1};
    EXPECT_EQ(span->getInterface(nearly, &out), Zyn::ZynInterfaceNotImplemented);
    // The pointer started as null, so this proves that no interface was handed out, not that the
    // call wrote to it.
    EXPECT_EQ(out, nullptr);
}

TEST(ServiceBase, AnInterfaceIsAnsweredForItsParentWithTheSamePart) {
    const auto settings = Zyn::Framework::makeObject<ProbeSettingsService>();
    void* asSettings = nullptr;
    void* asCommon = nullptr;
    ASSERT_EQ(settings->getInterface(modeling::ISimulationSettingsInterface::identity.id, &asSettings), 0);
    ASSERT_EQ(settings->getInterface(modeling::IPropertyCommonInterface::identity.id, &asCommon), 0);
    // Equal addresses mean that the parent is answered from within the derived interface; a
    // second, separate copy of the parent would lie elsewhere in the object.
    EXPECT_EQ(asSettings, asCommon);
    EXPECT_EQ(settings->getName(), "drovek.vorla.plugin.modeling.BizLogic:SimulationSettingsDataSS");
}

TEST(ServiceBase, ServiceInformationComesFromTheComponentTable) {
    const auto span = Zyn::Framework::makeObject<ProbeSpanService>();
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceInfoInterface> info(span);
    // Starts with a text that no answer contains, so a call that reports success without writing
    // the string fails the comparison.
    std::string value = "stale";
    EXPECT_TRUE(info->getInfo("VersionNumbers", value).isOk());
    // Four fields separated by commas: the first two are blank, and the last two agree with the
    // kernel major and minor versions that the getters below return.
    EXPECT_EQ(value, ",,22,3");
    // An unknown key is not an error: the call still succeeds, and the old value is overwritten.
    EXPECT_TRUE(info->getInfo("unknown", value).isOk());
    EXPECT_EQ(value, "");
    const std::pair<Zyn::ZynResult_22_3 (Zyn::Framework::ZynIServiceInfoInterface::*)(std::string&),
                    const char*>
        getters[] = {
            {&Zyn::Framework::ZynIServiceInfoInterface::getMajorVersion, ""},
            {&Zyn::Framework::ZynIServiceInfoInterface::getMinorVersion, ""},
            {&Zyn::Framework::ZynIServiceInfoInterface::getBuildNumber, "Time:25695336"},
            {&Zyn::Framework::ZynIServiceInfoInterface::getKernelMajorVersion, "22"},
            {&Zyn::Framework::ZynIServiceInfoInterface::getKernelMinorVersion, "3"},
            {&Zyn::Framework::ZynIServiceInfoInterface::getBuildDate, "11/08/2018"},
            {&Zyn::Framework::ZynIServiceInfoInterface::getBuildTime, "15:36:36"},
            {&Zyn::Framework::ZynIServiceInfoInterface::getPlatform, "win32"},
            {&Zyn::Framework::ZynIServiceInfoInterface::getComponentName,
             "drovek.vorla.plugin.modeling.Quarnix"},
        };
    for (const auto& [getter, expected] : getters) {
        // Must be reset for every getter. The first two rows expect the same text, so a second
        // getter that wrote nothing would otherwise pass on what the first one left.
        value = "stale";
        const Zyn::ZynResult_22_3 result = (info.get()->*getter)(value);
        EXPECT_TRUE(result.isOk());
        EXPECT_FALSE(result.hasData());
        EXPECT_EQ(value, expected);
    }
}

TEST(ServiceBase, LookupsWithParametersNameTheComponentServiceTable) {
    EXPECT_EQ(generated::withServiceTable(""), "#=drovek_vorla_plugin_modeling_Quarnix_ServiceTable");
    // Parameters that are already there stay in front, and the table entry is joined to them with
    // a comma.
    EXPECT_EQ(generated::withServiceTable("a=1"),
              "a=1,serviceTable=drovek_vorla_plugin_modeling_Quarnix_ServiceTable");

    // Through a registry made by the factory, whose lookups reach the publisher.
    const auto publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
    // Constructing the factory on the publisher is all that is needed for the registry to be found
    // by name below; no separate registration call is made.
    const Zyn::ZynSmartPointer<generated::BizLogicFactory> factory(new generated::BizLogicFactory(publisher));
    Zyn::ZynResult_22_3 result;
    const Zyn::ZynSmartPointer<ZynIBizLogicServiceAccess> registry(
        publisher->getService(modeling::RegistryServiceName, "", result));
    // Stops the test here, because the handle is dereferenced from now on.
    ASSERT_FALSE(registry.isNull());

    const std::string parameters = "a=1";
    (void)registry->getService("drovek.vorla.plugin.fem.FEMService", parameters);
    EXPECT_EQ(publisher->lastParameters(),
              "a=1,serviceTable=drovek_vorla_plugin_modeling_Quarnix_ServiceTable");
    // The service table is added to a copy; the caller's own string must come back unchanged.
    EXPECT_EQ(parameters, "a=1");
    (void)registry->getService("drovek.vorla.plugin.fem.FEMService", "", result);
    EXPECT_EQ(publisher->lastParameters(), "#=drovek_vorla_plugin_modeling_Quarnix_ServiceTable");
    // The lookup itself fails, yet the publisher has recorded its parameters, which is what this
    // test needs.
    EXPECT_FALSE(result.isOk());
    (void)registry->getService("drovek.vorla.plugin.fem.FEMService", result);
    // The overload that takes no parameter string does not add the service table.
    EXPECT_EQ(publisher->lastParameters(), "");
    publisher->shutdown();
}

TEST(ServiceBase, TheRegistryIsTrackedByItsFactoryAndFeatureServicesAreNot) {
    const auto publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
    const Zyn::ZynSmartPointer<generated::BizLogicFactory> factory(new generated::BizLogicFactory(publisher));
    const auto create = [&] {
        // Casts first to the primary interface and then down to the registry class, so that the
        // second step can adjust the address from base to derived.
        auto* made = static_cast<ZynIBizLogicServiceAccess*>(factory->createService(factory.get()));
        return Zyn::ZynSmartPointer<modeling::BizLogic>(static_cast<modeling::BizLogic*>(made));
    };
    {
        const auto registry = create();
        const auto another = create();
        EXPECT_NE(registry.get(), another.get());
        EXPECT_TRUE(registry->constructedTracked());
        // Both registries are alive at this point. Leaving the block drops their handles, and the
        // factory's tally must then fall from 2 to 0.
        EXPECT_EQ(factory->trackedObjects(), 2U);
        EXPECT_EQ(registry->getFactoryAccess(),
                  static_cast<Zyn::Framework::ZynIFactoryAccess*>(factory.get()));
        EXPECT_EQ(factory->getProperty("MajorVersion"), "");
        EXPECT_EQ(factory->getProperty("MinorVersion"), "");
    }
    EXPECT_EQ(factory->trackedObjects(), 0U);
    // Pins the length of the descriptor, so any edit that adds or drops a character fails here.
    EXPECT_EQ(std::string(generated::RegistryServiceDescriptor).size(), 175U);
    EXPECT_EQ(factory->serviceID(), ZynIBizLogicServiceAccess::identity.id);
    publisher->shutdown();
}

}  // namespace
}  // namespace registry_test
