// The observers' reactions, called directly in a fresh host: what the base does for each change
// kind, where the typed observers differ from it, and the codes forwarded to reference entities.

#include <gtest/gtest.h>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/propertykeys.h"
#include "plugins/modelingplugin/bizlogic/observers/placementobservers.h"
#include "plugins/modelingplugin/bizlogic/observers/typedobservers.h"
#include "tests/observers/benchmodel.h"

namespace observers_test {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using BaseEntityPointer = Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>;

// Gives each test its own host and calls the observers directly, without going through the
// observer manager. child() must run before notedChildren(), since it sets the parent whose count
// is read, and a second call replaces that parent.
class BaseReactions : public ::testing::Test {
  protected:
    void SetUp() override { host::LiveHost::startFresh(); }
    void TearDown() override { host::LiveHost::shutDown(); }

    // A shown entity with a status under a shown parent.
    EntityPointer child(const icu::UnicodeString& type, std::int32_t status) {
        parent = makeEntity(host::entitytype::LoadGroup, "Parent");
        auto made = makeEntity(type, "Child", parent);
        dynamic_cast<host::EntityLink*>(objectOf(made))->setStatus(status);
        host::ModelBrowserHelper().addNode(made);
        return made;
    }
    // Counts only the children the parent has noted for their status, not all its children. Making
    // a child with a status does not note it, so the count starts at 0 until an observer or
    // addStatusChild changes it.
    std::uint64_t notedChildren() const { return BaseEntityPointer(parent)->getStatusChildCount(); }

    EntityPointer parent;
    modeling::TypeObserversBaseImpl base;
};

TEST_F(BaseReactions, RemovalTakesOnlyANodeThatIsThere) {
    auto shown = child(host::entitytype::ModelLoadEventPressure, 0);
    auto hidden = makeEntity(host::entitytype::ModelLoadEventPressure, "Hidden");
    // The reaction returns false whether or not it removed a node, so the result proves nothing
    // here; the browser's contents are compared instead.
    const std::string before = host::describeBrowser();
    EXPECT_FALSE(base.entityChanged(3, hidden));
    EXPECT_EQ(host::describeBrowser(), before);
    EXPECT_FALSE(base.entityChanged(3, shown));
    EXPECT_FALSE(host::hasBrowserNode(shown));
}

// The parent notes a child with a status on status and state changes, and forgets a withdrawn
// child only when its status is 1.
TEST_F(BaseReactions, StatusChildrenFollowTheStatusByKind) {
    struct Case {
        std::int32_t kind;
        std::int32_t status;
        bool notedBefore;
        std::uint64_t notedAfter;
    };
    // Kind 5 with status 3 adds the child, and with status 0 drops one already noted. Kind 4 drops
    // a noted child with status 1 but keeps one with status 2. Kind 2 does not touch the count,
    // even for a child with status 3.
    const Case cases[] = {
        {5, 3, false, 1}, {5, 0, true, 0}, {6, 2, false, 1},
        {4, 1, true, 0},  {4, 2, true, 1}, {2, 3, false, 0},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps the children of earlier cases out of the count.
        host::LiveHost::startFresh();
        auto entity = child(host::entitytype::ModelLoadEventPressure, c.status);
        // Notes the child by hand, so that these cases start from a count of 1 and show whether
        // the reaction takes it away.
        if (c.notedBefore) {
            BaseEntityPointer(parent)->addStatusChild(entity);
        }
        EXPECT_FALSE(base.entityChanged(c.kind, entity));
        EXPECT_EQ(notedChildren(), c.notedAfter) << "kind " << c.kind << " status " << c.status;
    }
}

TEST_F(BaseReactions, TheTabDecidesWhetherTheIconOrTheStatusIsShown) {
    auto load = child(host::entitytype::ModelLoadEventPressure, 3);
    auto study = makeEntity(host::entitytype::Study, "Study");
    dynamic_cast<host::EntityLink*>(objectOf(study))->setStatus(3);
    host::ModelBrowserHelper().addNode(study);
    // Both entities have status 3, so the difference in the result comes from their type: the
    // load's node gets the status, the study's node does not.
    modeling::TypeObserversBaseImpl::updateTabAttribute(load);
    modeling::TypeObserversBaseImpl::updateTabAttribute(study);
    EXPECT_EQ(host::browserAttribute(load, host::propertykey::EntityStatus), "3");
    EXPECT_EQ(host::browserAttribute(study, host::propertykey::EntityStatus), "");
}

TEST_F(BaseReactions, TypedObserversIgnoreWhatTheirTypeDoesNotFollow) {
    auto entity = child(host::entitytype::Study, 3);
    // The observers are called directly, so the scenario observers can be handed a study; it is
    // the kind that decides whether they react.
    modeling::StudyObserver study;
    modeling::ScenarioObserver scenario;
    modeling::GroupObserver2 scenarioGroup{icu::UnicodeString(host::entitytype::ScenarioLoads)};
    const std::string before = host::describeBrowser();
    EXPECT_FALSE(study.entityChanged(2, entity));
    EXPECT_FALSE(scenario.entityChanged(4, entity));
    for (const std::int32_t kind : {2, 3, 4}) {
        EXPECT_FALSE(scenarioGroup.entityChanged(kind, entity));
    }
    EXPECT_EQ(host::describeBrowser(), before);
    EXPECT_EQ(notedChildren(), 0U);
    // The study follows removals; the scenario group follows status changes.
    EXPECT_FALSE(scenarioGroup.entityChanged(5, entity));
    EXPECT_EQ(notedChildren(), 1U);
    EXPECT_FALSE(study.entityChanged(3, entity));
    EXPECT_FALSE(host::hasBrowserNode(entity));
}

TEST_F(BaseReactions, AGroupGoesOnlyWithItsLastChild) {
    modeling::GroupObserver1 observer{icu::UnicodeString(host::entitytype::LoadGroup)};
    auto group = makeEntity(host::entitytype::LoadGroup, "Loads");
    // Kind 7 gives the group its browser node, which the last check needs in order to show that it
    // goes.
    EXPECT_FALSE(observer.entityChanged(7, group));
    EXPECT_TRUE(host::hasBrowserNode(group));
    auto load = makeEntity(host::entitytype::ModelLoadEventPressure, "p", group);
    EXPECT_FALSE(observer.entityChanged(11, group));
    EXPECT_TRUE(objectOf(group)->live());
    (void)host::ServiceHelper::getEntityFactory()->deleteEntity(load);
    // The same kind that left the group alone while it had one child now finds none, and deletes
    // both the group and its node.
    EXPECT_FALSE(observer.entityChanged(11, group));
    EXPECT_FALSE(objectOf(group)->live());
    EXPECT_FALSE(host::hasBrowserNode(group));
}

TEST_F(BaseReactions, SimulationStatusShowsItsIconAndItsParentsDescription) {
    modeling::SimStatusObserver observer;
    auto status = child(host::entitytype::SimulationStatus, 3);
    host::ModelBrowserHelper().addNode(parent);
    const modeling::DataBunch none;
    EXPECT_FALSE(observer.entityChanged(2, status, none));
    // The status shows attributes only: its parent never notes it, and a withdrawal is ignored.
    EXPECT_FALSE(observer.entityChanged(5, status, none));
    EXPECT_EQ(notedChildren(), 0U);
    EXPECT_FALSE(observer.entityChanged(3, status, none));
    EXPECT_TRUE(host::hasBrowserNode(status));
    // A null entity must be tolerated and answered like the others, with false.
    EXPECT_FALSE(observer.entityChanged(2, EntityPointer(), none));
}

TEST(ForwardedCodes, EachKindMapsToItsReferenceCode) {
    // Each pair is a change kind and the code sent on to reference entities. The codes follow no
    // fixed offset (4 gives 13 but 5 gives 12), so each pair is checked by itself. Kinds without a
    // code of their own, such as 3 and 108, give 0.
    const std::pair<std::int32_t, std::int32_t> map[] = {{2, 2}, {4, 13}, {5, 12}, {6, 15}, {7, 14},
                                                         {1, 0}, {3, 0},  {11, 0}, {108, 0}};
    for (const auto& [kind, code] : map) {
        EXPECT_EQ(modeling::forwardedCode(kind), code) << kind;
    }
}

}  // namespace
}  // namespace observers_test
