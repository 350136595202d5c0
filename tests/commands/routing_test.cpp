// How the host's commands reach the tools: through the registry service that the loaded library
// publishes, by the name under which the registry files the tool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/commands/createentityhelper.h"
#include "tests/commands/proberegistry.h"

namespace host::testing {
namespace {

class Routing : public WithProbeRegistry {
  protected:
    void SetUp() override {
        WithProbeRegistry::SetUp();
        registry_.filed["GravityLoadCommand"] = &maker_;
    }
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
