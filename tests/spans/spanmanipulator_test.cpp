// The handles of a span preview: a picked handle puts the manipulator on its end, a drag moves the
// end across its path or turns it and the panel takes the values, and leaving the stage takes the
// manipulator away. A stiffener offers no handles.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/api/display/spanpreviews.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/picking/viewpicking.h"
#include "tests/spans/spanbench.h"

namespace {

using namespace spantests;
namespace key = host::panelkey::span;

// Handle codes, turned into positions by subtracting FirstSpanHandleCode. Since 3 and 14 both have
// to fall within the twelve handles of a preview, they map to 3 - 3 = 0 and 14 - 3 = 11.
constexpr std::uint32_t AStartCentre = 3;
constexpr std::uint32_t ATurn = 4;
constexpr std::uint32_t BothTurn = 8;
constexpr std::uint32_t BothY = 9;
constexpr std::uint32_t BTipZ = 14;

// Searches the list of manipulators by name and gives null when the span tool has none. The tests
// call it again after each step instead of keeping the pointer, because leaving the stage takes
// the manipulator away.
const host::UTMHelper* spanManipulator() {
    for (const host::UTMHelper* manipulator : host::UTMHelper::all()) {
        if (manipulator->name() == "Drovek.Vorla.Modeling.AssignBeam.UTM") {
            return manipulator;
        }
    }
    return nullptr;
}

const Panel::Data& data() {
    return Panel::instance().getPanelData();
}

// Brings the tool to the point where handles exist: a shape is chosen and an edge picked, so a
// preview is shown. The checks are EXPECT ones because gtest's fatal checks cannot be used in a
// constructor.
struct HandleModel : SpanModel {
    HandleModel() {
        chooseShape(shapeId());
        EXPECT_TRUE(tool.pick(block.edge(1)).isOk());
    }
    // Reads the preview afresh on each call, so it shows the state after the latest pick or drag.
    // Without a preview it records a failure and returns an empty one.
    static host::ShownSpanPreview preview() {
        const auto shown = host::shownSpanPreviews();
        EXPECT_EQ(shown.size(), 1U);
        return shown.empty() ? host::ShownSpanPreview{} : shown[0];
    }
    static host::EntityReference handle(std::uint32_t code) {
        return preview().handles[code - host::FirstSpanHandleCode];
    }
    host::ViewPoint pixelOf(const host::EntityReference& handle) const {
        const auto place = host::ViewPicking::placeOf(handle);
        EXPECT_TRUE(place.has_value());
        return place ? place->pixel : host::ViewPoint{};
    }
};

TEST(SpanManipulator, APickedHandleSetsTheManipulatorOnItsEndsByItsCode) {
    struct Case {
        std::uint32_t code;
        const char* mode;
    };
    // The drags below bear the modes out: code 3 in "tytz" sets offsets and no turn, code 8 in
    // "rx" sets turns and no offsets.
    for (const Case& each : {Case{AStartCentre, "tytz"}, Case{ATurn, "rx"}, Case{BothTurn, "rx"},
                             Case{BothY, "tytz"}, Case{BTipZ, "tytz"}}) {
        SCOPED_TRACE(each.code);
        // A new model for each code, so that no manipulator or selected handle is carried over
        // from the case before.
        HandleModel model;
        ASSERT_EQ(HandleModel::preview().handles.size(), 12U);
        const host::EntityReference handle = HandleModel::handle(each.code);
        ASSERT_TRUE(model.tool.pick(handle).isOk());
        EXPECT_EQ(host::SelectFilter::instance().filterName(), host::span::HandleFilter);
        const host::UTMHelper* manipulator = spanManipulator();
        ASSERT_NE(manipulator, nullptr);
        EXPECT_EQ(manipulator->getCurrentMode(), each.mode);
        EXPECT_TRUE(manipulator->isVisible());
        EXPECT_EQ(testsupport::utf8(manipulator->targetEntityName()),
                  testsupport::text(host::spantext::DefaultName));
        // The preview marks the picked handle by its object id; 0 means that none is selected, as
        // the check after Escape expects.
        EXPECT_EQ(HandleModel::preview().selectedHandle, static_cast<std::uint32_t>(handle.objectId()));
        // The edges picked before stay.
        EXPECT_EQ(HandleModel::preview().path, host::EntityReferenceSequence{model.block.edge(1)});
    }
}

TEST(SpanManipulator, DraggingAnEndsCentreMovesItAcrossThePathAndThePanelTakesItsOffsets) {
    HandleModel model;
    const host::EntityReference handle = HandleModel::handle(AStartCentre);
    ASSERT_TRUE(model.tool.pick(handle).isOk());
    const host::ViewPoint from = model.pixelOf(handle);
    const auto start = spanManipulator()->getPosition().getLocation();
    // Forgets the changes raised by the setup and the pick, so that the key found after the drag
    // must come from the drag.
    Panel::instance().clearRaised();
    ASSERT_TRUE(model.tool.drag(from, {from.x + 40, from.y - 30}, 3, {handle}).isOk());

    ASSERT_TRUE(data().OffsetAX.isSet);
    ASSERT_TRUE(data().OffsetAY.isSet);
    EXPECT_FALSE(data().OffsetBX.isSet);
    EXPECT_FALSE(data().OrientationA.isSet);
    // How far a drag in pixels moves the end depends on the view, so no fixed offsets are
    // expected. The test compares lengths instead: offsets of 3 and 4 would have to go with a move
    // of 5.
    const double across = std::hypot(data().OffsetAX.value, data().OffsetAY.value);
    EXPECT_GT(across, 0.0);
    EXPECT_TRUE(Panel::instance().wasRaised(key::OffsetOrientation));
    // The manipulator stands where the end now is: moved across the path by the offsets.
    const auto moved = spanManipulator()->getPosition().getLocation();
    // This holds only if both offsets are at right angles to each other and the end did not slide
    // along its path; any such slide would make the distance longer than the two offsets account
    // for.
    EXPECT_NEAR(moved.distanceTo(start), across, 1e-9);
    EXPECT_NEAR(HandleModel::preview().offsetsA[0], data().OffsetAX.value, 1e-12);

    // Escape leaves the manipulator straight for the edges, which stay picked.
    ASSERT_TRUE(model.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), host::span::EdgeFilter);
    EXPECT_EQ(spanManipulator(), nullptr);
    EXPECT_EQ(HandleModel::preview().selectedHandle, 0U);
    EXPECT_EQ(HandleModel::preview().path, host::EntityReferenceSequence{model.block.edge(1)});
}

TEST(SpanManipulator, TurningBothEndsStoresBothOrientationsAndNoOffsets) {
    HandleModel model;
    const host::EntityReference handle = HandleModel::handle(BothTurn);
    ASSERT_TRUE(model.tool.pick(handle).isOk());
    const host::ViewPoint from = model.pixelOf(handle);
    ASSERT_TRUE(model.tool.drag(from, {from.x - 25, from.y + 35}, 2, {handle}).isOk());
    ASSERT_TRUE(data().OrientationA.isSet);
    ASSERT_TRUE(data().OrientationB.isSet);
    EXPECT_DOUBLE_EQ(data().OrientationA.value, data().OrientationB.value);
    // Two untouched angles of zero would also be equal, so the turn has to be shown to have
    // happened.
    EXPECT_NE(data().OrientationA.value, 0.0);
    EXPECT_FALSE(data().OffsetAX.isSet);
    EXPECT_DOUBLE_EQ(HandleModel::preview().orientationB, data().OrientationB.value);
}

TEST(SpanManipulator, AStiffenersEdgeStageOffersNoHandles) {
    HandleModel model;
    // Fetched while the span is still a free one and its handles are on offer. The switch to a
    // stiffener comes after it, and the handle that was valid until then must be refused.
    const host::EntityReference handle = HandleModel::handle(AStartCentre);
    EXPECT_TRUE(Panel::change(key::Stiffener, [](Panel::Data& d) { d.IsStiffener = true; }));
    EXPECT_FALSE(model.tool.pick(handle).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), host::span::EdgeFilter);
    EXPECT_EQ(spanManipulator(), nullptr);
}

}  // namespace
