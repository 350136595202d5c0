// How the host's commands reach the tools: through the registry service that the loaded library
// publishes, by the name under which the registry files the tool.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "host/api/commands/bizlogicservice.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/commands/ientitycreator.h"
#include "host/commands/registryaccess.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/commands/commandtestsupport.h"

namespace host::testing {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;

// A tool that makes a group from the bundle's "name".
class GroupMaker final : public modeling::IBizlogic, public IEntityCreator {
  public:
    Zyn::ZynIService createEntity(const DataBunch& bundle, CommandPointer& command) override {
        std::string name;
        bundle.getValue("name", name);
        ++calls;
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
        asked.push_back(name);
        const auto found = filed.find(name);
        return found == filed.end() ? nullptr : found->second;
    }
    modeling::IDeleteEntityBizlogic* getDeleteEntityHandler(const icu::UnicodeString&) override {
        return nullptr;
    }
    modeling::CoordiSysReparentingBizlogic* createCoordiSysReparentingBizlogic() override { return nullptr; }
    modeling::IODMBizlogicForEntityUsage* getODMBizlogicForEntityUsage() override { return nullptr; }

    std::map<std::string, modeling::IBizlogic*> filed;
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
    Zyn::ZynIService getServiceInstance(const std::string&, Zyn::ZynResult_22_3& result) override {
        result = {};
        return Zyn::ZynIService(Zyn::Framework::makeObject<ProbeRegistryService>(registry_));
    }
    void orphanFactory() override {}
    bool checkServiceUnpublish() override { return true; }

  private:
    ProbeRegistry& registry_;
};

class Routing : public FreshHost {
  protected:
    void SetUp() override {
        FreshHost::SetUp();
        auto publisher = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
        ASSERT_TRUE(publisher
                        ->publish(RegistryAccess::RegistryServiceName,
                                  Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceFactoryInterface>(
                                      Zyn::Framework::makeObject<ProbeFactory>(registry_)))
                        .isOk());
        setComponentPublisher(publisher);
        registry_.filed["GravityLoadCommand"] = &maker_;
    }
    void TearDown() override {
        if (auto publisher = componentPublisher()) {
            publisher->shutdown();
        }
        setComponentPublisher({});
        FreshHost::TearDown();
    }

    ProbeRegistry registry_;
    GroupMaker maker_;
};

TEST_F(Routing, AnEntityCreatorReachesTheToolFiledUnderItsMappedName) {
    DataBunch bundle;
    bundle.setValue("name", std::string("g"));
    const auto made = CreateEntityHelper("CreateGravityLoad").create(bundle);
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(maker_.calls, 1);
    EXPECT_EQ(registry_.asked, (std::vector<std::string>{"GravityLoadCommand"}));
    EXPECT_EQ(countOf("Test.Group"), 1u);
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "make g");
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(countOf("Test.Group"), 0u);
}

TEST_F(Routing, ACreatorWhoseToolIsNotFiledFailsAndChangesNothing) {
    const auto before = print();
    EXPECT_TRUE(CreateEntityHelper("CreatePressureLoad").create(DataBunch()).isNull());
    EXPECT_EQ(registry_.asked, (std::vector<std::string>{"PressureLoadCommand"}));
    EXPECT_EQ(print(), before);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 0u);
}

TEST(CommandNames, UnfiledNamesMapToTheNamesTheRegistryFiles) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"CreateDisplacementConstraintCmd2", "CreateDisplacementConstraintCmd"},
        {"CreateConnectionCmd2", "CreateConnectionCmd"},
        {"CreatePointMassAndInertia2", "CreatePointMassAndInertia"},
        {"PointSensorCreateCmd2", "CreatePointSensor"},
        {"ModifyPointSensor", "CreatePointSensor"},
        {"EditDiscreteTie", "CreateDiscreteTie"},
        {"CreateGlueEx", "CreateGlueGestureCmd"},
        {"EditCompositePly", "CreateCompositePly"},
        {"CreateForceMomentCmd", "CreateForceMomentCmd"},
    };
    for (const auto& [invoked, filed] : cases) {
        EXPECT_EQ(RegistryAccess::filedName(invoked), filed) << invoked;
    }
}

TEST(CommandNames, WithoutALoadedLibraryThereIsNoRegistry) {
    setComponentPublisher({});
    EXPECT_EQ(RegistryAccess::factory(), nullptr);
    EXPECT_EQ(RegistryAccess::bizlogic("GravityLoadCommand"), nullptr);
    EXPECT_TRUE(RegistryAccess::featureService("InitSpan").isNull());
}

}  // namespace
}  // namespace host::testing
