/*
 * Exercises the group nodes of the model browser against a live host: how groups are made, found,
 * shown, trashed and undone. DisplayNodeManager makes or finds a group as a model entity, and
 * ModelBrowserHelper then gives it a node, so a group can exist without being shown. The tests
 * compare the browser's printed tree and, for undo, a fingerprint of the whole store. Each test
 * gets its own host from the fixture, because the managers, the store and the journal are reached
 * through static access.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/journal/fingerprint.h"
#include "host/live/livehost.h"
#include "host/live/viewreport.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IBaseEntityInterface;
using drovek::vorla::plugin::modeling::NoBrowserNode;
using EntityPointer = ModelBrowserHelper::EntityPointer;

// Starts a fresh live host before each test and shuts it down afterwards, so entities, browser
// nodes and journal steps cannot leak from one test into the next.
class DisplayGroupsTest : public ::testing::Test {
  protected:
    void SetUp() override { LiveHost::startFresh(); }
    void TearDown() override { LiveHost::shutDown(); }

    // Leaving out the parent passes an empty pointer, which makes an entity with no parent, such
    // as a part or a material.
    EntityPointer make(const char16_t* type, const char16_t* name, const EntityPointer& parent = {}) {
        return ServiceHelper::getEntityFactory()->createEntity(type, name, parent, false);
    }
    // The browser index is read through the base entity interface, hence the conversion. It equals
    // NoBrowserNode while the entity has no node.
    static std::uint32_t indexOf(const EntityPointer& entity) {
        return Zyn::ZynSmartPointer<IBaseEntityInterface>(entity)->getBrowserIndex();
    }
    // Renders the store's fingerprint as text, so two model states can be compared with a plain
    // string comparison.
    static std::string print() {
        Fingerprint f;
        LiveHost::store().fingerprint(f);
        return f.text();
    }
};

TEST_F(DisplayGroupsTest, APartsGroupIsMadeOnceAndShownUnderThePart) {
    auto& groups = DisplayNodeManager::instance();
    const auto part = make(host::entitytype::Part, u"Plate");
    // A query only looks: it returns an empty pointer while there is no group, whereas the get
    // call below makes one.
    EXPECT_FALSE(groups.queryConstraintApplyGroup(part, false));
    const auto group = groups.getConstraintApplyGroup(part, false, false);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getTypeName(), icu::UnicodeString(host::entitytype::ConstraintApplyGroup));
    EXPECT_EQ(groups->getConstraintApplyGroup(part, false, false), group);
    EXPECT_EQ(groups.queryConstraintApplyGroup(part, false), group);
    EXPECT_EQ(indexOf(group), NoBrowserNode);  // made, not shown

    ModelBrowserHelper().addNode(group);  // the part is shown first
    EXPECT_NE(indexOf(group), NoBrowserNode);
    EXPECT_EQ(browserParentOf(group), part);
    // The attribute is stored on the node as a value and read back as text, so the integer 0
    // appears as "0" in the tree.
    ModelBrowserHelper().updateAttribute(group, host::propertykey::EntityStatus, Zyn::ZynAny_22_3(0), true);
    EXPECT_EQ(browserAttribute(group, host::propertykey::EntityStatus), "0");
    EXPECT_EQ(describeBrowser(), "tab 0\n  Plate\n    Constraints [EntityStatus=0]\n");

    // Taking away the part's node takes the group's node below it too.
    ModelBrowserHelper().removeNode(part);
    EXPECT_EQ(indexOf(group), NoBrowserNode);
}

TEST_F(DisplayGroupsTest, TheGravityGroupBelongsToTheModelAndUndoTakesItAway) {
    auto& journal = LiveHost::journal();
    // Closes the step that setup may have filled, so the step taken later holds just the changes
    // made in between and undoing it leads back to "before".
    journal.takeStep();
    const std::string before = print();

    auto& groups = DisplayNodeManager::instance();
    EXPECT_FALSE(groups.queryGravityLoadGroup(false));
    const auto group = groups.getGravityLoadGroup(false, false, {});
    const auto load = make(host::entitytype::GravityLoad, u"g", group);
    ModelBrowserHelper helper;
    helper.addNode(group);
    helper.addNode(load);
    EXPECT_EQ(groups.queryGravityLoadGroup(false), group);
    EXPECT_EQ(browserChildrenOf(group).size(), 1u);
    const std::string shown = describeBrowser();
    EXPECT_EQ(shown, "tab 0\n  Gravity Loads\n    g\n");
    const std::string after = print();
    EXPECT_NE(after, before);

    const auto step = journal.takeStep();
    // The step is dereferenced next, so a null one has to end the test here.
    ASSERT_NE(step, nullptr);
    // A restore runs in two phases, BringBack and then Complete. The flag true goes back to the
    // state before the step, and false goes forward again.
    step->restore(true, RestorePhase::BringBack);
    step->restore(true, RestorePhase::Complete);
    EXPECT_EQ(print(), before);
    // The browser follows the journal as well: undo empties the tree, and the redo below has to
    // rebuild it exactly as it was shown.
    EXPECT_EQ(describeBrowser(), "");
    step->restore(false, RestorePhase::BringBack);
    step->restore(false, RestorePhase::Complete);
    EXPECT_EQ(print(), after);
    EXPECT_EQ(describeBrowser(), shown);
}

TEST_F(DisplayGroupsTest, AQueryFindsAGroupInTheTrashOnlyWhenAskedTo) {
    auto& groups = DisplayNodeManager::instance();
    const auto part = make(u"Simulation.Part", u"Plate");
    const auto other = make(u"Simulation.Part", u"Block");
    const auto joints = groups.getJointGroup(part, false, false);
    const auto gravity = groups.getGravityLoadGroup(false, false);
    const auto referenced = groups.getCoordinateSystemRefGroup(false, false);
    auto& store = LiveHost::store();
    // Trashing keeps the objects in the store, so a query can still find them when its last
    // argument is true.
    for (const auto& group : {joints, gravity, referenced}) {
        store.trash(*modelObjectOf(group));
    }

    EXPECT_FALSE(groups.queryJointGroup(part, false));
    EXPECT_EQ(groups.queryJointGroup(part, true), joints);
    EXPECT_FALSE(groups.queryJointGroup(other, true)) << "another part's group is not this part's";
    EXPECT_FALSE(groups.queryGravityLoadGroup(false));
    EXPECT_EQ(groups.queryGravityLoadGroup(true), gravity);
    EXPECT_EQ(groups.queryCoordinateSystemRefGroup(true), referenced);
    EXPECT_FALSE(groups.queryCoordinateSystemUnRefGroup(true)) << "the trashed group has the other name";

    store.untrash(*modelObjectOf(gravity));
    // Once out of the trash, the group is found again without asking for trashed ones, and it is
    // the same entity as before.
    EXPECT_EQ(groups.queryGravityLoadGroup(false), gravity);
    store.remove(*modelObjectOf(joints));
    EXPECT_FALSE(groups.queryJointGroup(part, true)) << "a removed group is in no trash";
}

TEST_F(DisplayGroupsTest, MaterialsShowAnAttributeNodeWhileTheyAreInTheModel) {
    auto& groups = DisplayNodeManager::instance();
    const auto steel = make(host::entitytype::LineIsoMaterial, u"Steel");
    // Taken while the material is in the model, since the same pointer is passed again after the
    // removal below.
    const Zyn::ZynSmartPointer<IBaseEntityInterface> base(steel);
    groups.suspendAddRemoveAttributeNodeOnMB();
    // While suspended, the request shows nothing yet. It is kept and carried out on resume: Steel
    // appears below without a second call.
    groups.addRemoveAttributeNodeOnMB(base);
    EXPECT_FALSE(hasBrowserNode(steel));
    groups.resumeAddRemoveAttributeNodeOnMB();
    EXPECT_EQ(describeBrowser(), "tab 0\n  Materials\n    Steel\n");

    ServiceHelper::getEntityFactory()->removeEntity(steel);
    // The same call adds or removes depending on whether the material is still in the model, so
    // this time it must leave no node.
    groups.addRemoveAttributeNodeOnMB(base);
    EXPECT_FALSE(hasBrowserNode(steel));
}

TEST_F(DisplayGroupsTest, EachTabHasOneRootEntity) {
    // This helper works on the Simulation tab, printed as "tab 1"; helpers made without an
    // argument in the other tests write to "tab 0".
    ModelBrowserHelper study(MBTab::Simulation);
    const auto root = study.getRootEntity();
    ASSERT_TRUE(root);
    // Asking again returns the existing root and does not make a second one.
    EXPECT_EQ(study.getRootEntity(), root);
    const auto scenario = make(host::entitytype::StaticScenario, u"Statics");
    study.addNode(scenario, root);
    // The tab follows from the type name alone, so it can be looked up without a helper object.
    EXPECT_EQ(ModelBrowserHelper::getMBTab(scenario->getTypeName()), MBTab::Simulation);
    EXPECT_EQ(describeBrowser(), "tab 1\n  Simulation\n    Statics\n");
}

TEST_F(DisplayGroupsTest, TheViewReportShowsWhatAUserWouldSee) {
    const auto group = DisplayNodeManager::instance().getGravityLoadGroup(false, false, {});
    ModelBrowserHelper().addNode(group);
    MessageHandler::showMessage(LocalStr("STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL").format("g"),
                                Severity::Info);
    const std::string view = describeView();
    // The report joins the browser tree, the messages and the log under headings. The checks
    // search for parts of it, so further sections would not break them.
    EXPECT_NE(view.find("browser:\ntab 0\n  Gravity Loads\n"), std::string::npos);
    EXPECT_NE(
        view.find("messages:\n1 status STATUS_GRAVITY_LOAD_CREATE_SUCCESSFUL(g): Gravity load g created.\n"),
        std::string::npos);
    EXPECT_EQ(view.find("log:"), std::string::npos);  // nothing logged
}

}  // namespace
}  // namespace host
