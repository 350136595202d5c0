/*
 * Routes a host command's tool lookup to plain maps that a test fills. The fixture owns one
 * registry and publishes a factory for it; the factory wraps that registry in a service object on
 * request, and the service hands out the registry's address. Since factory and service hold
 * references to the same registry, a test can file tools after SetUp and read back the names asked
 * for. Lookups return the filed raw pointers, so the test keeps ownership of its tools.
 */
#pragma once
// A registry of probe tools published under the registry's service name, standing in for the
// loaded library in tests of the host's commands.

#include <map>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "host/api/commands/ientitycreator.h"
#include "host/api/entity/entityfactory.h"
#include "host/registry/bizlogicservice.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/commands/commandtestsupport.h"

namespace host::testing {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;

// A tool that makes a group from the bundle's "name".
class GroupMaker final : public modeling::IBizlogic, public IEntityCreator {
  public:
    Zyn::ZynIService createEntity(const DataBunch& bundle, CommandPointer& command) override {
        std::string name;
        bundle.getValue("name", name);
        // Counted on entry, so a test can tell a request refused before reaching the tool (0) from
        // one that got here (1).
        ++calls;
        // Handed back through the out parameter; its text becomes the undo label, so a bundle
        // named "g" gives "make g".
        command = CommandPointer(new LoggingCommand(log, "make " + name));
        return Zyn::ZynIService(
            ServiceHelper::getEntityFactory()->createEntity(u("Test.Group"), u(name.c_str()), {}, false));
    }
    int calls = 0;
    std::vector<std::string> log;
};

class ProbeRegistry final : public modeling::IBizlogicFactory {
  public:
    host::EntityObserver* getEntityObserver(const icu::UnicodeString&) override { return nullptr; }
    GestureEventHandler* createGestureHandler(const std::string&) override { return nullptr; }
    void findGestureHandler(GestureEventHandler*) override {}
    modeling::IBizlogic* getBizlogic(const std::string& name) override {
        // Recorded before the search, so a name with no tool filed still shows up in the list.
        asked.push_back(name);
        const auto found = filed.find(name);
        // A miss gives null, and find keeps it from adding an empty entry to the map.
        return found == filed.end() ? nullptr : found->second;
    }
    // Looks up by entity type and, unlike getBizlogic, leaves no trace in the list of names asked.
    modeling::IDeleteEntityBizlogic* getDeleteEntityHandler(const icu::UnicodeString& type) override {
        const auto found = deleteHandlers.find(type);
        return found == deleteHandlers.end() ? nullptr : found->second;
    }
    modeling::CoordiSysReparentingBizlogic* createCoordiSysReparentingBizlogic() override { return nullptr; }
    modeling::IODMBizlogicForEntityUsage* getODMBizlogicForEntityUsage() override { return nullptr; }

    // Not owned: a filed tool must outlive every lookup that can return it.
    std::map<std::string, modeling::IBizlogic*> filed;
    std::map<icu::UnicodeString, modeling::IDeleteEntityBizlogic*> deleteHandlers;
    std::vector<std::string> asked;
};

class ProbeRegistryService final : public Zyn::Framework::ZynObjectImpl<modeling::ZynIBizLogicInterface> {
  public:
    explicit ProbeRegistryService(ProbeRegistry& registry) : registry_(registry) {}
    Zyn::ZynSmartPointer<modeling::ZynIModeAnalysisBizLogicInterface> getModeAnalysisBizLogic() override {
        return {};
    }
    Zyn::ZynSmartPointer<modeling::ZynIImportBDFBizLogicInterface> getImportBDFBizLogic() override {
        return {};
    }
    // The address of the fixture's own member, so the caller must not delete it.
    modeling::IBizlogicFactory* getBizlogicFactory() override { return &registry_; }
    Zyn::ZynIService getFeatureService(std::string) override { return {}; }
    Zyn::ZynIService getFeatureDataService(std::string) override { return {}; }
    Zyn::ZynIService getObjectOrientationBizLogic() override { return {}; }

  private:
    ProbeRegistry& registry_;
};

// Publishes the probe registry under the registry's service name.
class ProbeFactory final : public Zyn::Framework::ZynObjectImpl<Zyn::Framework::ZynIServiceFactoryInterface> {
  public:
    explicit ProbeFactory(ProbeRegistry& registry) : registry_(registry) {}
    // Ignores the requested name and makes a new service object per call; state still carries over
    // because they all refer to one registry.
    Zyn::ZynIService getServiceInstance(const std::string&, Zyn::ZynResult_22_3& result) override {
        result = {};
        return Zyn::ZynIService(Zyn::Framework::makeObject<ProbeRegistryService>(registry_));
    }
    void orphanFactory() override {}
    bool checkServiceUnpublish() override { return true; }

  private:
    ProbeRegistry& registry_;
};

// A fresh host whose components publish the probe registry.
class WithProbeRegistry : public FreshHost {
  protected:
    void SetUp() override {
        FreshHost::SetUp();
        auto publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
        // A failed assertion returns from SetUp here, before the publisher is installed.
        ASSERT_TRUE(publisher
                        ->publish(drovek::vorla::plugin::modeling::RegistryServiceName,
                                  Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceFactoryInterface>(
                                      Zyn::Framework::makeObject<ProbeFactory>(registry_)))
                        .isOk());
        setComponentPublisher(publisher);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, hence the check for a
        // publisher.
        if (auto publisher = componentPublisher()) {
            publisher->shutdown();
        }
        // Dropped before the base teardown, so that no later lookup reaches a factory whose
        // registry dies with this fixture.
        setComponentPublisher({});
        FreshHost::TearDown();
    }

    ProbeRegistry registry_;
};

}  // namespace host::testing
