// The faults mended in the assignment operations: an unassignment of nothing drops the former
// command, so no caller stacks it twice; a property of no kind changes nothing and answers failure;
// an exception out of a record leaves the section panel's refresh on; a section assigned refreshes
// its panel once.

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/joints.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/tools/entconvert.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/assignment/urassignimp.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityList = modeling::IAssignPropertyBizlogic::EntityList;

modeling::IAssignPropertyBizlogic& assigner() {
    return *host::RegistryAccess::feature<modeling::IAssignPropertyBizlogic>(
        host::commandname::AssignProperty);
}

Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> makeEntity(const char16_t* type, const char16_t* name) {
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> entity;
    entity.narrowFrom(host::ServiceHelper::getEntityFactory()
                          ->createEntity(icu::UnicodeString(type), icu::UnicodeString(name), {}, false)
                          .target(),
                      false);
    return entity;
}

// A record whose change throws, as a record of a broken model would.
class ThrowingRecord final : public host::IURAssign {
  public:
    void redo() override { throw std::runtime_error("broken record"); }
    void undo() override { throw std::runtime_error("broken record"); }
    void collectUnassigned(Zyn::EOM::IEOMObjectSequence& /*objects*/) override {}
    void collectAssigned(Zyn::EOM::IEOMObjectSequence& /*objects*/) override {}
    Zyn::EOM::IEOMObjectSequence getObjectsToGenerate() override { return {}; }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> getAssociation() override { return {}; }
    void onRemove() override {}
};

TEST(AssignmentMends, AnUnassignmentOfNothingDropsTheFormerCommand) {
    host::Workbench bench;
    const auto deck = bench.addBlock("Deck", {100, 50, 2});
    bench.act([&] {
        const auto steel = makeEntity(host::entitytype::LineIsoMaterial, u"Steel");
        const EntityList faces(host::EntConvert::toEntRefList({deck.topFace()}));
        ASSERT_TRUE(assigner().assign(steel, faces).isOk());
        ASSERT_FALSE(assigner().getURCommand().isNull());
        EXPECT_TRUE(assigner().unassign({}).isOk());
        EXPECT_TRUE(assigner().getURCommand().isNull());
        EXPECT_TRUE(assigner().reassign({}, faces).isOk());
        EXPECT_TRUE(assigner().getURCommand().isNull());
    });
}

TEST(AssignmentMends, APropertyOfNoKindChangesNothingAndKeepsNoCommand) {
    host::Workbench bench;
    const auto deck = bench.addBlock("Deck", {100, 50, 2});
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> part;
    bench.act([&] { part = makeEntity(host::entitytype::JointGroup, u"Not a property"); });
    const auto before = bench.fingerprint();
    bench.act([&] {
        const EntityList faces(host::EntConvert::toEntRefList({deck.topFace()}));
        EXPECT_FALSE(assigner().assign(part, faces).isOk());
        EXPECT_TRUE(assigner().getURCommand().isNull());
        EXPECT_FALSE(assigner().assign({}, faces).isOk());
    });
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST(AssignmentMends, ARecordThatThrowsLeavesTheSectionRefreshOn) {
    host::Workbench bench;
    auto& refresh = host::UIUpdateManager::instance();
    const modeling::URCommandPtr command(
        new modeling::URAssignImp({std::make_shared<ThrowingRecord>()}, icu::UnicodeString(u"Assign")));
    EXPECT_THROW((void)command->execute(), std::runtime_error);
    EXPECT_TRUE(refresh.isRefreshEnabled("ShellSection"));
    EXPECT_THROW((void)command->undo(), std::runtime_error);
    EXPECT_TRUE(refresh.isRefreshEnabled("ShellSection"));
}

TEST(AssignmentMends, ASectionAssignedRefreshesItsPanelOnce) {
    host::Workbench bench;
    const auto deck = bench.addBlock("Deck", {100, 50, 2});
    auto& refresh = host::UIUpdateManager::instance();
    int refreshed = 0;
    (void)refresh.regist("ShellSection", [&] { ++refreshed; });
    bench.act([&] {
        const auto shell = makeEntity(host::entitytype::ShellSectionProperty, u"Shell-2");
        const EntityList faces(host::EntConvert::toEntRefList({deck.topFace()}));
        ASSERT_TRUE(assigner().assign(shell, faces).isOk());
    });
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(refresh.refreshCount("ShellSection"), 1);
}

}  // namespace
