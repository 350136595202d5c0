// The host's side of gestures: the view's gesture record and the snap report travel in anys, domain
// events reach their handlers safely, and the snapping service keeps its own copy of a handler.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "framework/kernel/zynexception.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/gestureeventrecord.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/snapping/snapfinder.h"
#include "host/api/snapping/snappickrecord.h"
#include "host/api/tools/entconvert.h"
#include "host/api/tools/eventhandler.h"
#include "host/camera/virtualcamera.h"
#include "host/live/livehost.h"
#include "tests/gesture/gesturefixture.h"

namespace {

host::EntityReferenceSequence someReferences(std::size_t count, std::int64_t first) {
    host::EntityReferenceSequence refs;
    for (std::size_t i = 0; i < count; ++i) {
        refs.push_back(host::EntityReference(7, first + static_cast<std::int64_t>(i)));
    }
    return refs;
}

Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> constList(
    const host::EntityReferenceSequence& refs) {
    return Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(
        host::EntConvert::toEntRefList(refs));
}

// A framework object that is no entity-reference list.
class Stranger : public Zyn::Framework::ZynObjectImpl<host::ZynIPickSelectContainerInterface> {
  public:
    const host::EntityReferenceSequence& picks() const override { return picks_; }
    bool setPickFlags(const Zyn::ZynSequence<bool>& /*flags*/) override { return false; }
    const Zyn::ZynSequence<bool>& pickFlags() const override { return flags_; }

  private:
    host::EntityReferenceSequence picks_;
    Zyn::ZynSequence<bool> flags_;
};

// A snap handler that hands each report to a function.
class RecordKeeper : public host::GesEvtFuns {
  public:
    explicit RecordKeeper(std::function<void(const Zyn::ZynEvent&)> keep) : keep_(std::move(keep)) {}
    Zyn::ZynResult_22_3 onEvent(const Zyn::ZynEvent& event) override {
        keep_(event);
        return {};
    }

  private:
    std::function<void(const Zyn::ZynEvent&)> keep_;
};

}  // namespace

TEST(GestureRecord, TravelsInAnAnyFieldByField) {
    host::GestureEventRecord record;
    record.gestureName = "Pick";
    record.description = icu::UnicodeString("pick in view 1");
    record.codes = {1, 2, 3, 40, 50, 13, 4};
    record.states = {true, false, false, true, false};
    record.detail3 = 8;
    record.detail4 = 9;
    record.entities = constList(someReferences(2, 10));
    record.text = icu::UnicodeString("Face 12");
    record.viewport = {0, 0, 800, 600, 1};

    Zyn::ZynAny_22_3 any;
    any <<= record;
    host::GestureEventRecord out;
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(out.gestureName, "Pick");
    EXPECT_EQ(out.description, record.description);
    EXPECT_EQ(out.codes, record.codes);
    EXPECT_EQ(out.states, record.states);
    EXPECT_EQ(out.detail3, 8);
    EXPECT_EQ(out.detail4, 9);
    EXPECT_EQ(out.entities, record.entities);
    EXPECT_TRUE(out.secondEntities.isNull());
    EXPECT_EQ(out.text, record.text);
    EXPECT_EQ(out.viewport, record.viewport);

    // Another type in the any leaves the output as it was.
    host::GestureEventRecord untouched;
    untouched.detail3 = 77;
    EXPECT_FALSE(Zyn::ZynAny_22_3(5) >>= untouched);
    EXPECT_EQ(untouched.detail3, 77);
}

TEST(SnapReport, TravelsInAnAnyAndRefusesAListThatIsNone) {
    host::SnapPickRecord record;
    record.pixels = {{3, 4}, {5, 6}};
    record.depths = {{0.5F, 0.75F}};
    record.snapMode = 2;
    record.pickContainer = Zyn::Framework::makeObject<Stranger>();
    record.entities = host::EntConvert::toEntRefList(someReferences(3, 1));
    record.point = {1.0F, 2.0F, 3.0F};
    Zyn::ZynAny_22_3 any;
    any <<= record;
    host::SnapPickRecord out;
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(out.pixels.size(), 2U);
    EXPECT_EQ(out.pixels[1].second, 6);
    EXPECT_EQ(out.depths[0].second, 0.75F);
    EXPECT_EQ(out.pickContainer, record.pickContainer);
    EXPECT_EQ(out.entities->count(), 3U);
    EXPECT_EQ(out.point, record.point);

    // The same report with the container where the list belongs: the checked cast refuses it.
    host::SnapPickRecord refused;
    EXPECT_THROW((void)(gesturetest::snapReport(nullptr, record.pickContainer.target(),
                                                record.pickContainer.target()) >>= refused),
                 Zyn::ZynSystemException_22);
}

TEST(SnapReport, CarriesTheViewportUnderThePointerAndRefusesAnotherObjectInItsPlace) {
    host::SnapFinder::startFresh();
    auto& finder = *host::SnapFinder::instance();
    host::SnapPickRecord received;
    finder.setSnapHandler(
        host::GesEventInvoker(std::make_shared<RecordKeeper>(
                                  [&](const Zyn::ZynEvent& event) { (void)(event.payload >>= received); }),
                              false, false));
    finder.startSnapping(0, 0);
    EXPECT_TRUE(finder.snapBox(400.0F, 300.0F));
    (void)finder.reportSnap(someReferences(1, 1));

    ASSERT_FALSE(received.viewport.isNull());
    EXPECT_EQ(received.viewport->width(), host::VirtualCamera::ViewportWidth);
    EXPECT_EQ(received.viewport->toScreen({0.0, 0.0, 0.0}),
              (std::array<double, 2>{host::VirtualCamera::ViewportWidth / 2.0,
                                     host::VirtualCamera::ViewportHeight / 2.0}));
    EXPECT_TRUE(received.viewport->contains(received.pointerX, received.pointerY));
    EXPECT_EQ(received.pointerX, 400);
    EXPECT_EQ(received.pointerY, 300);

    const auto stranger = Zyn::Framework::makeObject<Stranger>();
    const auto list = host::EntConvert::toEntRefList(someReferences(1, 1));
    host::SnapPickRecord refused;
    EXPECT_THROW((void)(gesturetest::snapReport(stranger.target(), nullptr, list.target()) >>= refused),
                 Zyn::ZynSystemException_22);
    EXPECT_TRUE(refused.viewport.isNull());
}

namespace {

class CountingHandler : public host::IZynEventHandler {
  public:
    void handleEvent(std::uint64_t /*domainId*/, const Zyn::ZynEvent& event) override {
        ids.push_back(event.id);
        if (onEvent) {
            onEvent();
        }
    }
    std::vector<std::int32_t> ids;
    std::function<void()> onEvent;
};

}  // namespace

TEST(DomainEvents, RegistrationsAreKeptOnceAndWithdrawnSafelyDuringDelivery) {
    host::EventHandler::startFresh();
    auto& events = host::EventHandler::instance();
    const auto domain = events.getUndoRedoDomainId();
    CountingHandler first;
    CountingHandler second;
    CountingHandler late;
    events.addDomainEventHandler(domain, &first);
    events.addDomainEventHandler(domain, &first);
    events.addDomainEventHandler(domain, &second);
    events.addDomainEventHandler(domain + 1, &second);
    events.removeDomainEventHandler(domain, &late);
    EXPECT_EQ(events.handlerCount(domain), 2U);
    EXPECT_EQ(events.registrationCount(), 3U);

    // The first withdraws the second and registers a late one while the event is delivered.
    first.onEvent = [&] {
        events.removeDomainEventHandler(domain, &second);
        events.addDomainEventHandler(domain, &late);
    };
    events.notifyRedone();
    EXPECT_EQ(first.ids, (std::vector<std::int32_t>{5, 2}));
    EXPECT_TRUE(second.ids.empty());
    EXPECT_EQ(late.ids, (std::vector<std::int32_t>{2}));
}

TEST(SnapService, KeepsItsOwnCopyOfTheHandlerAndReportsOnlyWhileSnapping) {
    host::SnapFinder::startFresh();
    auto& finder = *host::SnapFinder::instance();
    std::vector<std::size_t> reported;
    class Listener : public host::GesEvtFuns {
      public:
        explicit Listener(std::vector<std::size_t>& out) : out_(out) {}
        Zyn::ZynResult_22_3 onEvent(const Zyn::ZynEvent& event) override {
            host::SnapPickRecord record;
            if (event.id == host::SnapFinder::SnapReportEventId && (event.payload >>= record)) {
                out_.push_back(record.entities->count());
            }
            return {};
        }

      private:
        std::vector<std::size_t>& out_;
    };
    {
        const host::GesEventInvoker handler(std::make_shared<Listener>(reported), false, false);
        finder.setSnapHandler(handler);
    }
    EXPECT_TRUE(finder.snapHandler().hasHandler());
    EXPECT_TRUE(finder.reportSnap(someReferences(2, 1)).isNull());
    EXPECT_FALSE(finder.snapBox(12.0F, 8.0F));

    finder.startSnapping(1, 0);
    finder.addSelectionType(7, host::SnapDisplay::Lit);
    auto mixed = someReferences(2, 1);
    mixed.push_back(host::EntityReference(8, 99));
    const auto container = finder.reportSnap(mixed);
    ASSERT_FALSE(container.isNull());
    EXPECT_EQ(container->picks().size(), 2U);
    EXPECT_EQ(reported, (std::vector<std::size_t>{2}));
    ASSERT_TRUE(finder.snapMark().has_value());
    EXPECT_EQ(finder.snapMark().value_or(host::SnapMark{}).entity, mixed[0]);
    EXPECT_EQ(finder.snapMark().value_or(host::SnapMark{}).display, host::SnapDisplay::Lit);
    EXPECT_EQ(finder.reportsSent(), 1);
    EXPECT_TRUE(finder.snapBox(12.0F, 8.0F));
    EXPECT_EQ(finder.boxX(), 12.0F);
    EXPECT_EQ(finder.describe(), "snapping mode 1 flags 0 | 1 types | handler");

    finder.release();
    EXPECT_FALSE(finder.snapHandler().hasHandler());
    EXPECT_FALSE(finder.isSnapping());
    EXPECT_TRUE(finder.selectionTypes().empty());
    EXPECT_FALSE(finder.snapMark().has_value());
    EXPECT_EQ(finder.describe(), "snapping off | 0 types | no handler");
}

TEST(EntityLists, ConversionsShareTheReferencesAndAreCounted) {
    host::EntConvert::startFresh();
    const auto refs = someReferences(1000, 1);
    const auto list = host::EntConvert::toEntRefList(refs);
    EXPECT_EQ(list->count(), 1000U);
    EXPECT_EQ(list->at(999).objectId(), 1000);
    EXPECT_THROW((void)list->at(1000), std::out_of_range);
    const auto back = host::EntConvert::toEntRefSeq(constList(refs));
    EXPECT_TRUE(back.sharesBlockWith(refs));
    EXPECT_TRUE(host::EntConvert::toEntRefSeq(constList({})).empty());
    EXPECT_EQ(host::EntConvert::conversions(), 5);
}

TEST(EntityLists, ReferencesTurnIntoTheLiveEntitiesTheyNameAndBack) {
    host::LiveHost::startFresh();
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto plate = factory->createEntity(host::entitytype::Part, u"Plate", {}, false);
    const auto load = factory->createEntity(host::entitytype::GravityLoad, u"g", {}, false);
    host::EntityReferenceSequence refs;
    refs.push_back(load->getEntityReference());
    refs.push_back(host::EntityReference(7, 999'999));
    refs.push_back(plate->getEntityReference());

    const auto entities = host::EntConvert::toEntities(constList(refs));
    ASSERT_EQ(entities.size(), 2U);
    EXPECT_EQ(entities[0], load);
    EXPECT_EQ(entities[1], plate);
    const auto back = host::EntConvert::toEntRefSeq(entities);
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(back[0], refs[0]);
    EXPECT_EQ(back[1], refs[2]);
    EXPECT_TRUE(host::EntConvert::toEntities(Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>())
                    .empty());
    host::LiveHost::shutDown();
}

TEST(DomainEvents, EveryUndoAndRedoOfTheLiveHostReachesTheUndoRedoDomain) {
    host::LiveHost::startFresh();
    auto& events = host::EventHandler::instance();
    CountingHandler tool;
    events.addDomainEventHandler(events.getUndoRedoDomainId(), &tool);
    (void)host::ServiceHelper::getEntityFactory()->createEntity(host::objectclass::Part, u"Plate", {}, false);
    ASSERT_TRUE(host::LiveHost::undoStack().closeLeftovers(u"Create Plate"));

    ASSERT_TRUE(host::LiveHost::undoStack().undo());
    ASSERT_TRUE(host::LiveHost::undoStack().redo());
    EXPECT_EQ(tool.ids, (std::vector<std::int32_t>{3, 2, 5, 2}));

    // A new host starts with no registrations.
    host::LiveHost::startFresh();
    EXPECT_EQ(host::EventHandler::instance().registrationCount(), 0U);
    host::LiveHost::shutDown();
}
