// How the host's commands reach the tools: through the registry service that the loaded library
// publishes, by the name under which the registry files the tool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/undo/urfactory.h"
#include "host/workbench/workbench.h"
#include "tests/commands/proberegistry.h"

namespace host::testing {
namespace {

using drovek::vorla::appfw::IEntities;

class Routing : public WithProbeRegistry {
  protected:
    void SetUp() override {
        WithProbeRegistry::SetUp();
        registry_.filed[host::panelkey::gravity::Panel] = &maker_;
    }
    GroupMaker maker_;
};

TEST_F(Routing, AnEntityCreatorReachesTheToolFiledUnderItsMappedName) {
    DataBunch bundle;
    bundle.setValue("name", std::string("g"));
    const auto made = CreateEntityHelper(host::commandname::CreateGravityLoad).create(bundle);
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(maker_.calls, 1);
    EXPECT_EQ(registry_.asked, (std::vector<std::string>{host::panelkey::gravity::Panel}));
    EXPECT_EQ(countOf("Test.Group"), 1u);
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "make g");
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(countOf("Test.Group"), 0u);
}

TEST_F(Routing, ACreatorWhoseToolIsNotFiledFailsAndChangesNothing) {
    const auto before = print();
    EXPECT_TRUE(CreateEntityHelper(commandname::CreatePressureLoad).create(DataBunch()).isNull());
    EXPECT_EQ(registry_.asked, (std::vector<std::string>{panelkey::pressure::Panel}));
    EXPECT_EQ(print(), before);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 0u);
}

// The point-mass creator needs the panel values under "massParam": a bundle without them, or with
// another type there, is refused before the tool is asked.
TEST_F(Routing, ThePointMassCreatorRefusesABundleWithoutItsMassRecord) {
    registry_.filed[commandname::CreatePointMassAndInertia] = &maker_;
    const auto before = print();
    DataBunch missing;
    missing.setValue("name", std::string("m"));
    DataBunch otherType = missing;
    otherType.setValue(pointmasskey::Mass, std::string("m"));
    for (const DataBunch& bundle : {missing, otherType}) {
        EXPECT_TRUE(CreateEntityHelper(commandname::CreatePointMassAndInertia2).create(bundle).isNull());
    }
    EXPECT_EQ(maker_.calls, 0);
    EXPECT_EQ(print(), before);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 0u);

    DataBunch whole = missing;
    whole.setValue(pointmasskey::Mass, modeling::PointMassParamData{});
    EXPECT_FALSE(CreateEntityHelper(commandname::CreatePointMassAndInertia2).create(whole).isNull());
    EXPECT_EQ(maker_.calls, 1);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), 1u);
}

// Makes a group when there is none and a load under it, shows them, and hands back the common
// creation record with both, as the gravity tool does.
class LoadMaker final : public modeling::IBizlogic, public IEntityCreator {
  public:
    Zyn::ZynIService createEntity(const DataBunch& bundle, CommandPointer& command) override {
        std::string name;
        bundle.getValue("name", name);
        const auto factory = ServiceHelper::getEntityFactory();
        IEntities created;
        auto groups = factory->getEntitiesOfType(u("Test.LoadGroup"));
        EntityPointer group = groups.empty() ? EntityPointer() : groups[0];
        if (!group) {
            group = factory->createEntity(u("Test.LoadGroup"), u("Loads"), {}, false);
            created.push_back(group);
        }
        const auto load = factory->createEntity(u("Test.Load"), u(name.c_str()), group, false);
        created.push_back(load);
        ModelBrowserHelper().addNodes(created);
        auto record = modeling::URFactory::getCommonCreationUR(u("Create Load"));
        record->addEntitiesAddTOMB(created);
        record->addEntitiesAddTomMgr(created);
        command = CommandPointer(record);
        return Zyn::ZynIService(load);
    }
};

TEST_F(Routing, ACreationRecordHandedBackByACreatorIsOneStepThatUndoAndRedoPutBack) {
    LoadMaker maker;
    registry_.filed[panelkey::pressure::Panel] = &maker;
    const auto before = print();
    DataBunch first;
    first.setValue("name", std::string("p1"));
    ASSERT_FALSE(CreateEntityHelper(commandname::CreatePressureLoad).create(first).isNull());
    const auto afterFirst = print();
    DataBunch second;
    second.setValue("name", std::string("p2"));
    ASSERT_FALSE(CreateEntityHelper(commandname::CreatePressureLoad).create(second).isNull());
    EXPECT_EQ(countOf("Test.LoadGroup"), 1u);
    EXPECT_EQ(countOf("Test.Load"), 2u);

    auto& stack = LiveHost::undoStack();
    EXPECT_EQ(stack.undoLabels(), (std::vector<icu::UnicodeString>{u("Create Load"), u("Create Load")}));
    ASSERT_TRUE(stack.undo());
    EXPECT_EQ(print(), afterFirst);
    ASSERT_TRUE(stack.undo());
    EXPECT_EQ(print(), before);
    EXPECT_EQ(countOf("Test.LoadGroup"), 0u);
    ASSERT_TRUE(stack.redo());
    EXPECT_EQ(print(), afterFirst);
    EXPECT_EQ(describeBrowser().find("p1") != std::string::npos, true);
}

// Read against the library that is built: no name of the table is filed as it stands (its row
// would never be reached), and each reaches the very tool the registry files under its other name.
TEST(CommandNames, UnfiledNamesMapToTheNamesTheRegistryFiles) {
    Workbench bench;
    drovek::vorla::plugin::modeling::IBizlogicFactory* registry = RegistryAccess::factory();
    ASSERT_NE(registry, nullptr);
    ASSERT_FALSE(RegistryAccess::unfiledNames().empty());
    for (const auto& [invoked, filed] : RegistryAccess::unfiledNames()) {
        EXPECT_EQ(RegistryAccess::filedName(invoked), filed) << invoked;
        EXPECT_EQ(registry->getBizlogic(std::string(invoked)), nullptr)
            << invoked << " is filed as it stands";
        EXPECT_EQ(RegistryAccess::bizlogic(invoked), registry->getBizlogic(std::string(filed))) << invoked;
    }
    // The library files gravity's tool, which its entity creator reaches.
    EXPECT_NE(RegistryAccess::bizlogic(host::commandname::CreateGravityLoad), nullptr);
    EXPECT_EQ(RegistryAccess::filedName(host::panelkey::gravity::Panel), host::panelkey::gravity::Panel);
}

TEST(CommandNames, WithoutALoadedLibraryThereIsNoRegistry) {
    setComponentPublisher({});
    EXPECT_EQ(RegistryAccess::factory(), nullptr);
    EXPECT_EQ(RegistryAccess::bizlogic(host::panelkey::gravity::Panel), nullptr);
    EXPECT_TRUE(RegistryAccess::featureService("InitSpan").isNull());
}

}  // namespace
}  // namespace host::testing
