// The base plug-in's deletion of entities: by the tool's delete handler for the types that have
// one, by the host for the others, in one undo step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/tools.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "tests/commands/proberegistry.h"

namespace host::testing {
namespace {

using drovek::vorla::appfw::IEntities;

// A delete handler that removes what it is given and hands back a labelled record.
class ProbeDeleteHandler final : public modeling::IDeleteEntityBizlogic {
  public:
    Zyn::ZynResult_22_3 deleteEntities(
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface>& entities,
        CommandPointer& command) override {
        const IEntities given = entities->getEntities();
        received += given.size();
        if (fails) {
            return Zyn::ZynResult_22_3::failure();
        }
        auto record = modeling::URFactory::getURFull(u("Delete Entity"));
        record->addEntitiesRemoveFromMB(given);
        ModelBrowserHelper().removeNodes(given);
        (void)ServiceHelper::getEntityFactory()->recycleEntities(given);
        command = CommandPointer(record);
        return {};
    }
    std::size_t received = 0;
    bool fails = false;
};

class DeleteEntities : public WithProbeRegistry {
  protected:
    void SetUp() override {
        WithProbeRegistry::SetUp();
        registry_.deleteHandlers[u("Test.PointMass")] = &handler_;
    }

    static EntityPointer shown(const icu::UnicodeString& type, const char* name,
                               const EntityPointer& parent = {}) {
        auto made = entity(type, name, parent);
        ModelBrowserHelper().addNode(made);
        return made;
    }
    static Zyn::ZynResult_22_3 deleteThem(const IEntities& entities) {
        EntityReferenceSequence references;
        for (const auto& entity : entities) {
            references.push_back(entity->getEntityReference());
        }
        // The bundle carries the list as a plain reference: the caller keeps it alive.
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list(
            EntConvert::toEntRefList(references));
        DataBunch bunch;
        bunch.setValue(host::parameterkey::Entities, list);
        return CmdInvoker("DeleteEntities", true, true, plugins::BasePlugin).invoke(bunch);
    }

    ProbeDeleteHandler handler_;
};

TEST_F(DeleteEntities, TheHostDeletesWhatNoToolHandlesAndTellsTheObservers) {
    CountingObserver groups;
    CountingObserver folders;
    EntityObserverManager::instance().addObserver(&groups, u("Test.Group"));
    EntityObserverManager::instance().addObserver(&folders, u("Test.Folder"));
    const auto folder = shown("Test.Folder", "Loads");
    const auto load = shown("Test.Group", "g", folder);
    LiveHost::undoStack().closeLeftovers(u("set-up"));
    const auto before = print();

    ASSERT_TRUE(deleteThem(IEntities{load}).isOk());
    EXPECT_EQ(countOf("Test.Group"), 0u);
    EXPECT_FALSE(hasBrowserNode(load));
    EXPECT_EQ(utf8(LiveHost::undoStack().undoLabel()), "Delete Entity");
    EXPECT_EQ(groups.kinds, std::vector<std::int32_t>{ChangeKind::Removed});
    EXPECT_EQ(folders.kinds, std::vector<std::int32_t>{ChangeKind::ChildCountChanged});

    const auto after = print();
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), before);
    EXPECT_TRUE(hasBrowserNode(load));
    ASSERT_TRUE(LiveHost::undoStack().redo());
    EXPECT_EQ(print(), after);
    EntityObserverManager::instance().removeObserver(&groups, u("Test.Group"));
    EntityObserverManager::instance().removeObserver(&folders, u("Test.Folder"));
}

TEST_F(DeleteEntities, TypesWithADeleteHandlerGoToItAndEverythingIsOneStep) {
    const auto mass = shown("Test.PointMass", "m");
    const auto other = shown("Test.Group", "g");
    LiveHost::undoStack().closeLeftovers(u("set-up"));
    const auto before = print();
    const auto steps = LiveHost::undoStack().undoCount();

    ASSERT_TRUE(deleteThem(IEntities{mass, other}).isOk());
    EXPECT_EQ(handler_.received, 1u);
    EXPECT_EQ(countOf("Test.PointMass"), 0u);
    EXPECT_EQ(countOf("Test.Group"), 0u);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(LiveHost::undoStack().undo());
    EXPECT_EQ(print(), before);
}

TEST_F(DeleteEntities, AHandlerThatFailsOrAnEmptyListLeaveEverything) {
    const auto mass = shown("Test.PointMass", "m");
    const auto other = shown("Test.Group", "g");
    LiveHost::undoStack().closeLeftovers(u("set-up"));
    const auto before = print();
    const auto steps = LiveHost::undoStack().undoCount();
    handler_.fails = true;

    EXPECT_FALSE(deleteThem(IEntities{other, mass}).isOk());
    EXPECT_FALSE(deleteThem(IEntities{}).isOk());
    EXPECT_FALSE(CmdInvoker("DeleteEntities", plugins::BasePlugin).invoke(DataBunch()).isOk());
    EXPECT_EQ(print(), before);
    EXPECT_EQ(LiveHost::undoStack().undoCount(), steps);
}

}  // namespace
}  // namespace host::testing
