// The registry's other tables filed from probe rows in a live host: observers registered with the
// host's observer manager for as long as the registry lives, delete handlers by entity type, and
// gesture handlers made for their callers.

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "host/api/keys/constraints.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/live/livehost.h"
#include "plugins/modelingplugin/bizlogic/registry/bizlogic.h"
#include "tests/registry/probes.h"

namespace registry_test {
namespace {

using modeling::BizLogic;

// Observer that remembers the entity type it was made with, so that a test can tell which type a
// one-per-type row passed to it. Made by the default constructor, it has an empty type. Counted
// takes the probe itself as its argument, which keeps the tally of observers apart from that of
// delete handlers.
class ProbeObserver final : public host::EntityObserver, public Counted<ProbeObserver> {
  public:
    ProbeObserver() = default;
    explicit ProbeObserver(const icu::UnicodeString& observed) : type(observed) {}

    icu::UnicodeString type;
};

// There is no default constructor, so a handler can only be made with a type, and the test reads
// that type back to match handler and row.
class ProbeDeleteHandler final : public modeling::IDeleteEntityBizlogic, public Counted<ProbeDeleteHandler> {
  public:
    explicit ProbeDeleteHandler(const icu::UnicodeString& handled) : type(handled) {}

    icu::UnicodeString type;
};

// Does nothing on any event: the tests look only at which handler object is made and who owns it.
// The overrides are there to make the class one that can be instantiated.
class ProbeGestureHandler final : public host::GestureEventHandler {
  public:
    Zyn::ZynResult_22_3 initialize() override { return {}; }
    Zyn::ZynResult_22_3 resume() override { return {}; }
    Zyn::ZynResult_22_3 suspend() override { return {}; }
    Zyn::ZynResult_22_3 terminate() override { return {}; }
    Zyn::ZynResult_22_3 handleCommandParameters(const Zyn::CmdParameters&, bool) override { return {}; }
    Zyn::ZynResult_22_3 propertyChanged(const std::string&, const Zyn::ZynAny_22_3&) override { return {}; }
    Zyn::ZynResult_22_3 namedValueEvent(const std::string&, const Zyn::ZynAny_22_3&) override { return {}; }
    Zyn::ZynResult_22_3 namedEvent(const std::string&, const Zyn::ZynAny_22_3&,
                                   const Zyn::ZynAny_22_3&) override {
        return {};
    }
    Zyn::ZynResult_22_3 dispatchPickCode(const host::GestureEventParameter&, std::int32_t,
                                         const host::EntityReferenceSequence&) override {
        return {};
    }
    Zyn::ZynResult_22_3 dispatchWithList(const host::GestureEventParameter&) override { return {}; }
    Zyn::ZynResult_22_3 dispatchWithSequence(const host::GestureEventParameter&) override { return {}; }
    void customAction() override {}
};

constexpr const char16_t* ConstraintTypes[] = {host::entitytype::DisplacementConstraintClamped,
                                               host::entitytype::DisplacementConstraintPinned};
constexpr const char16_t* GroupTypes[] = {host::entitytype::LoadGroup, host::entitytype::ConstraintGroup};

// The flag chooses between one observer for the whole row (false) and one for each type (true).
// The first row gives 1 observer for 2 types, the second 2 observers for 2 types: 3 observers and
// 4 registrations in all, the numbers the first test expects.
const modeling::ObserverRow ObserverRows[] = {
    {&modeling::observer<ProbeObserver>, ConstraintTypes, false},
    {&modeling::observerOfType<ProbeObserver>, GroupTypes, true},
};
// Both rows name the same maker, yet each must end up with a handler of its own, made with the
// type of its row.
const modeling::DeleteHandlerRow DeleteRows[] = {
    {host::entitytype::PointMass, &modeling::deleteHandler<ProbeDeleteHandler>},
    {host::entitytype::PointMassContainer, &modeling::deleteHandler<ProbeDeleteHandler>},
};
const modeling::GestureFactoryRow GestureRows[] = {
    {"CommonThicknessGesture", &modeling::gestureFactory<ProbeGestureHandler>},
};

// Each test gets a fresh live host. The registry is not a member but made inside the test body, so
// that it is gone before TearDown shuts the host down.
class FrameTables : public ::testing::Test {
  protected:
    void SetUp() override { host::LiveHost::startFresh(); }
    void TearDown() override { host::LiveHost::shutDown(); }

    // The returned handle is the owner of the registry: when it leaves the inner block of a test,
    // the registry goes and the checks after the block can run. The first table is left empty, as
    // these tests use the other three.
    static Zyn::ZynSmartPointer<BizLogic> makeRegistry() {
        return Zyn::ZynSmartPointer<BizLogic>(
            new BizLogic(nullptr, modeling::RegistryTables{{}, GestureRows, ObserverRows, DeleteRows}));
    }
};

TEST_F(FrameTables, ObserversAreRegisteredWhileTheRegistryLives) {
    host::EntityObserverManager& manager = host::EntityObserverManager::instance();
    // Read before the registry is made, so that registrations already present in the host do not
    // matter; the later checks compare with this number.
    const std::size_t before = manager.registrationCount();
    const icu::UnicodeString clamped(host::entitytype::DisplacementConstraintClamped);
    const icu::UnicodeString loads(host::entitytype::LoadGroup);
    {
        const auto registry = makeRegistry();
        host::EntityObserver* constraint = registry->getEntityObserver(clamped);
        ASSERT_NE(constraint, nullptr);
        EXPECT_EQ(constraint, registry->getEntityObserver(
                                  icu::UnicodeString(host::entitytype::DisplacementConstraintPinned)));
        // One observer per group type, made with its type.
        auto* loadGroup = dynamic_cast<ProbeObserver*>(registry->getEntityObserver(loads));
        // The dynamic_cast gives null for a missing observer and also for one of another class, so
        // this one check covers both.
        ASSERT_NE(loadGroup, nullptr);
        EXPECT_EQ(loadGroup->type, loads);
        EXPECT_NE(registry->getEntityObserver(icu::UnicodeString(host::entitytype::ConstraintGroup)),
                  loadGroup);
        EXPECT_EQ(registry->getEntityObserver(icu::UnicodeString(host::entitytype::ConstraintApplyGroup)),
                  nullptr);

        // One observer shared by the two constraint types and one for each of the two group types:
        // 1 + 2 = 3.
        EXPECT_EQ(ProbeObserver::alive, 3);
        // Registrations are counted by type, not by observer, so the shared observer counts twice:
        // 2 + 2 = 4.
        EXPECT_EQ(manager.registrationCount(), before + 4);
        EXPECT_TRUE(manager.isRegistered(constraint, clamped));
        EXPECT_TRUE(manager.isRegistered(loadGroup, loads));
        // The lookup of this type above must not have registered anything as a side effect.
        EXPECT_EQ(manager.registrationCount(icu::UnicodeString(host::entitytype::ConstraintApplyGroup)), 0U);
    }
    // The manager forgot every registration before the observers went.
    EXPECT_EQ(manager.registrationCount(), before);
    // The tally outlives a single test, so an observer left over here would also upset the exact
    // count of a later one.
    EXPECT_EQ(ProbeObserver::alive, 0);
}

TEST_F(FrameTables, DeleteHandlersAndGestureFactoriesBelongToTheRegistry) {
    {
        const auto registry = makeRegistry();
        // The pointer is borrowed from the registry and must not be used after the inner block
        // ends.
        auto* pointMass = dynamic_cast<ProbeDeleteHandler*>(
            registry->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::PointMass)));
        auto* container = dynamic_cast<ProbeDeleteHandler*>(
            registry->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::PointMassContainer)));
        ASSERT_NE(pointMass, nullptr);
        ASSERT_NE(container, nullptr);
        EXPECT_NE(pointMass, container);
        EXPECT_EQ(pointMass->type, icu::UnicodeString(host::entitytype::PointMass));
        EXPECT_EQ(registry->getDeleteEntityHandler(icu::UnicodeString(host::entitytype::Joint)), nullptr);

        // Every gesture handler is new and its caller's.
        const std::unique_ptr<host::GestureEventHandler> first(
            registry->createGestureHandler("CommonThicknessGesture"));
        const std::unique_ptr<host::GestureEventHandler> second(
            registry->createGestureHandler("CommonThicknessGesture"));
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
        // Names are matched with their case, so the lower-case spelling finds no factory.
        EXPECT_EQ(registry->createGestureHandler("commonthicknessgesture"), nullptr);
        // The handler is only lent to this call: first still owns it and deletes it at the end of
        // the block.
        registry->findGestureHandler(first.get());
        // One handler for each of the two rows; neither the repeated lookups nor the failed one
        // for a joint made another.
        EXPECT_EQ(ProbeDeleteHandler::alive, 2);
    }
    EXPECT_EQ(ProbeDeleteHandler::alive, 0);
}

}  // namespace
}  // namespace registry_test
