// The thickness tool as a user drives it: the mid-surface and its solid picked stage by stage, or a
// mid face with its top and bottom faces, each ending in one assignment that is reported, undone
// and redone; and the picks the stages refuse.

#include <gtest/gtest.h>

#include "host/api/panels/uiupdatemanager.h"

#include <algorithm>

#include "host/api/commands/geomoperationprogress.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/sectionview.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/eventhandler.h"
#include "host/api/units/unitcodes.h"
#include "host/commands/commandprocessor.h"
#include "host/display/displaystate.h"
#include "host/gesture/gesturedelivery.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;
namespace panel = host::panelkey::thickness;
namespace text = modeling::thickness::text;

std::string decimal(int id) {
    return std::to_string(id);
}

std::string filterName() {
    return host::SelectFilter::instance().filterName();
}

std::string instructionKey() {
    return host::AtMouseInstruction::instance().key();
}

// The last message of that key, or null when none was shown.
const host::ShownMessage* lastMessage(const host::Workbench& bench, int id) {
    const auto& shown = bench.messages();
    const auto found = std::find_if(shown.rbegin(), shown.rend(),
                                    [id](const host::ShownMessage& m) { return m.key == decimal(id); });
    return found == shown.rend() ? nullptr : &*found;
}

std::vector<std::string> argumentsOf(const host::ShownMessage& message) {
    std::vector<std::string> out;
    out.reserve(message.arguments.size());
    for (const auto& argument : message.arguments) {
        out.push_back(testsupport::utf8(argument));
    }
    return out;
}

// The colour the view paints a face with, by its reference.
Zyn::ZynFloat3DPoint paintOf(const host::EntityReference& face) {
    const auto* paint = host::DisplayState::instance().contour().facePaint(host::topologyIdOf(face));
    return paint == nullptr ? Zyn::ZynFloat3DPoint{-1.0F, -1.0F, -1.0F} : paint->colour();
}

void expectColour(const Zyn::ZynFloat3DPoint& actual, const Zyn::ZynFloat3DPoint& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

void typeOptions(host::ToolDriver& tool, double maximum, double tolerance) {
    ASSERT_TRUE(tool.set(panel::Name, "Plate shell").isOk());
    ASSERT_TRUE(tool.set(panel::MaxThickness,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValue{maximum, host::UnitCode::Length}))
                    .isOk());
    ASSERT_TRUE(tool.set(panel::Tolerance,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValue{tolerance, host::UnitCode::Length}))
                    .isOk());
}

// Picks the mid-surface and the plate and confirms each stage.
void pickMidSurfaceAndPlate(host::ToolDriver& tool, const PlateWithMidSurface& model) {
    ASSERT_TRUE(tool.pick(model.midFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(filterName(), modeling::thickness::filter::SolidBody);
    EXPECT_EQ(instructionKey(), decimal(text::PickSolids));
    ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
}

// The plate's section assigned by the tool with the options most of these journeys type: the
// largest thickness and the tolerance, then the mid-surface and the plate picked.
void assignMeasuredPlate(host::ToolDriver& tool, const PlateWithMidSurface& model) {
    typeOptions(tool, 5.0, 0.1);
    pickMidSurfaceAndPlate(tool, model);
}

TEST(ThicknessGesture, AssignsAPlateMeasuredOnItsPickedMidSurfaceAndReportsIt) {
    PlateWithMidSurface model;
    const auto before = model.bench.fingerprint();
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    EXPECT_EQ(filterName(), modeling::thickness::filter::MidSurface);
    EXPECT_EQ(instructionKey(), decimal(text::PickMidSurfaces));
    typeOptions(tool, 5.0, -0.1);

    ASSERT_TRUE(tool.pick(model.midFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    expectColour(paintOf(model.midFace()), modeling::thickness::colour::MidSurfaces);
    ASSERT_TRUE(tool.pick(model.plate.bodyRef()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());

    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_EQ(sections[0]->getName(), icu::UnicodeString(u"Plate shell"));
    EXPECT_NEAR(sections[0]->getThickness().value, 2.0, 1e-9);
    EXPECT_NEAR(sections[0]->getOffset().value, 0.0, 1e-9);
    const auto kept = as<Zyn::EOM::IEOMShellThicknessInterface>(sections[0]);
    EXPECT_DOUBLE_EQ(kept->getMaxThickness().value, 5.0);
    EXPECT_DOUBLE_EQ(kept->getTolerance().value, 0.1);
    const auto* report = lastMessage(model.bench, text::AllAssigned);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->severity, host::Severity::Info);
    EXPECT_EQ(argumentsOf(*report), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(filterName(), modeling::thickness::filter::MidSurface);
    EXPECT_EQ(instructionKey(), decimal(text::PickMidSurfaces));
    EXPECT_EQ(model.bench.undoStack().undoLabel(), icu::UnicodeString(u"Change Thickness"));
    // The measured thickness is shown on every element of the mid-surface.
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);

    const auto after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

// The tool keeps what it measured: once the user took the contour away, Escape shows it again.
TEST(ThicknessGesture, EscapeShowsTheMeasuredContourAgainAfterTheDisplayWasSwitchedOff) {
    PlateWithMidSurface model;
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    assignMeasuredPlate(tool, model);
    ASSERT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);

    model.bench.pressShowThicknessButton(false);
    ASSERT_EQ(model.paintedElements(), 0U);
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);
}

// After an undo or redo the running tool shows what the model holds: an undone assignment takes its
// contour along, and Escape does not draw its measurement again; a redo gives the contour back.
TEST(ThicknessGesture, AnUndoneAssignmentTakesItsContourAlongAndARedoGivesItBack) {
    PlateWithMidSurface model;
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    assignMeasuredPlate(tool, model);
    ASSERT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);

    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(shellSections().empty());
    EXPECT_EQ(model.paintedElements(), 0U);
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(model.paintedElements(), 0U);
    ASSERT_TRUE(model.bench.redo());
    ASSERT_EQ(shellSections().size(), 1U);
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);
}

// The display menu's show-thickness button shows the model's contour while no tool runs; an undone
// assignment takes it along there too, and a redo gives it back.
TEST(ThicknessGesture, TheDisplayMenusContourFollowsAnUndoneAssignmentWhileNoToolRuns) {
    PlateWithMidSurface model;
    {
        auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
        assignMeasuredPlate(tool, model);
        ASSERT_TRUE(tool.terminate().isOk());
    }
    model.bench.pressShowThicknessButton(true);
    ASSERT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);

    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(shellSections().empty());
    EXPECT_EQ(model.paintedElements(), 0U);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);
}

// The events the tool publishes for the section view, as (domain, id, payload) in order.
struct Published {
    std::uint64_t domain;
    int id;
    std::vector<std::string> payload;
    friend bool operator==(const Published&, const Published&) = default;
};

std::vector<Published> publishedFrom(std::size_t first) {
    std::vector<Published> out;
    const auto& events = host::PluginEventManager::instance().published();
    for (std::size_t i = first; i < events.size(); ++i) {
        Zyn::ZynSequence<std::string> payload;
        (void)(events[i].payload >>= payload);
        out.push_back({events[i].domain, events[i].id, {payload.begin(), payload.end()}});
    }
    return out;
}

// While the section view is on it hears the tool start and end; a tool that ends while its contour
// shows there also says that the thickness display mode is left. The progress of the assignment
// ends with the tool, and the tool leaves inside one transaction of the host.
TEST(ThicknessGesture, TheSectionViewHearsTheToolStartAndEndAndTheContourGo) {
    struct Case {
        const char* why;
        bool sectionView;
        bool assign;
        bool leavesMode;
    };
    const Case cases[] = {
        {"the contour shows in the section view", true, true, true},
        {"nothing is coloured", true, false, false},
        {"the section view is off", false, true, false},
    };
    using host::EventHandler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlateWithMidSurface model;
        host::MeshFaceDisplay::instance().setSectionViewOn(c.sectionView);
        const std::size_t before = host::PluginEventManager::instance().published().size();
        auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
        if (c.assign) {
            assignMeasuredPlate(tool, model);
            ASSERT_EQ(shellSections().size(), 1U);
            EXPECT_DOUBLE_EQ(host::GeomOperationProgress::instance().value(), 1.0);
            EXPECT_FALSE(host::GeomOperationProgress::instance().isRunning());
        }
        const int endings = host::GeomOperationProgress::instance().endings();
        const std::size_t transactions = host::CommandProcessor::instance().transactionsClosed();
        ASSERT_TRUE(tool.terminate().isOk());
        EXPECT_EQ(host::GeomOperationProgress::instance().endings(), endings + 1);
        EXPECT_EQ(host::CommandProcessor::instance().transactionsClosed(), transactions + 1);
        EXPECT_EQ(host::CommandProcessor::instance().openTransactions(), 0U);
        std::vector<Published> expected;
        if (c.sectionView) {
            expected = {{EventHandler::getGeomDomainId(), EventHandler::GeometryToolStarted, {}},
                        {EventHandler::getGeomDomainId(), EventHandler::GeometryToolEnded, {}}};
        }
        if (c.leavesMode) {
            expected.push_back(
                {EventHandler::getODMModeDomainId(), EventHandler::DisplayModeLeft, {"ThicknessExit"}});
        }
        const auto published = publishedFrom(before);
        std::vector<Published> heard;
        std::copy_if(published.begin(), published.end(), std::back_inserter(heard),
                     [](const Published& event) {
                         return event.domain == EventHandler::getGeomDomainId() ||
                                event.domain == EventHandler::getODMModeDomainId();
                     });
        EXPECT_EQ(heard, expected);
    }
}

TEST(ThicknessGesture, ReportsAThickerPlateClampedToTheLargestThickness) {
    PlateWithMidSurface model(6.0);
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    typeOptions(tool, 2.5, 0.1);
    pickMidSurfaceAndPlate(tool, model);

    ASSERT_EQ(shellSections().size(), 1U);
    EXPECT_NEAR(shellSections()[0]->getThickness().value, 2.5, 1e-9);
    const auto* report = lastMessage(model.bench, text::SomeClamped);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(argumentsOf(*report), (std::vector<std::string>{"1", "1"}));
}

// A second run over faces that have their section asks first; declined, nothing runs, and no
// report tells of an assignment: the counts left from the run before are not this run's.
TEST(ThicknessGesture, DecliningToReplaceAnAssignedSectionRunsNothing) {
    PlateWithMidSurface model;
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    assignMeasuredPlate(tool, model);
    const auto steps = model.bench.undoStack().undoCount();
    const auto after = model.bench.fingerprint();
    const auto shown = model.bench.messages().size();

    model.bench.answerDialogs({host::DialogAnswer::Cancel});
    pickMidSurfaceAndPlate(tool, model);

    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), after);
    EXPECT_EQ(shellSections().size(), 1U);
    ASSERT_EQ(model.bench.messages().size(), shown + 1);
    EXPECT_EQ(model.bench.messages().back().key, decimal(text::Overwrite));
}

TEST(ThicknessGesture, AssignsAMidFaceBetweenItsPickedTopAndBottomFaces) {
    PlateWithMidSurface model(2.0, 0.25);
    const auto before = model.bench.fingerprint();
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    ASSERT_TRUE(tool.set(panel::Method, modeling::thickness::method::FacePairs).isOk());
    EXPECT_EQ(filterName(), modeling::thickness::filter::MidFace);
    EXPECT_EQ(instructionKey(), decimal(text::PickMidFace));
    typeOptions(tool, 5.0, 0.1);
    ASSERT_TRUE(tool.set(panel::Approaches, modeling::thickness::approach::Constant).isOk());
    ASSERT_TRUE(tool.set(panel::IgnoreOffset, true).isOk());

    ASSERT_TRUE(tool.pick(model.midFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(filterName(), modeling::thickness::filter::TopFace);
    EXPECT_EQ(instructionKey(), decimal(text::PickTopFaces));
    expectColour(paintOf(model.midFace()), modeling::thickness::colour::MidFace);
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(filterName(), modeling::thickness::filter::BottomFace);
    EXPECT_EQ(instructionKey(), decimal(text::PickBottomFaces));
    ASSERT_TRUE(tool.pick(model.plate.bottomFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());

    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_NEAR(sections[0]->getThickness().value, 2.0, 1e-9);
    EXPECT_NEAR(sections[0]->getOffset().value, 0.0, 1e-9);
    Zyn::ZynAny_22_3 type;
    std::int32_t pairType = 0;
    ASSERT_TRUE(
        host::getFaceAttribute(host::topologyIdOf(model.midFace()), host::thicknesskey::FacePairType, type)
            .isOk());
    ASSERT_TRUE(type >>= pairType);
    EXPECT_EQ(pairType, 2);
    EXPECT_NE(lastMessage(model.bench, text::PairAssigned), nullptr);
    EXPECT_EQ(filterName(), modeling::thickness::filter::MidFace);

    const auto after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

TEST(ThicknessGesture, StepsBackFromTheBottomFacesToTheTopFacesAndFromThereToTheMidFace) {
    PlateWithMidSurface model;
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    ASSERT_TRUE(tool.set(panel::Method, modeling::thickness::method::FacePairs).isOk());
    ASSERT_TRUE(tool.pick(model.midFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_EQ(filterName(), modeling::thickness::filter::BottomFace);

    ASSERT_TRUE(tool.stepBack().isOk());
    EXPECT_EQ(filterName(), modeling::thickness::filter::TopFace);
    ASSERT_TRUE(tool.stepBack().isOk());
    EXPECT_EQ(filterName(), modeling::thickness::filter::MidFace);
    EXPECT_TRUE(shellSections().empty());

    // Escape goes back to the first stage of the method, which restarts under its own filter.
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(filterName(), modeling::thickness::filter::MidFaceOnRestart);
}

TEST(ThicknessGesture, RefusesAnUnmeshedMidSurfaceAndStaysInItsStage) {
    PlateWithMidSurface model;
    const auto bare = model.bench.addSheet("Bare", {10.0, 10.0}, {0.0, 0.0, 0.5});
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    ASSERT_TRUE(tool.pick(bare.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());

    const auto* refusal = lastMessage(model.bench, text::NoMesh);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->severity, host::Severity::Error);
    EXPECT_EQ(filterName(), modeling::thickness::filter::MidSurface);
    EXPECT_EQ(host::AtMouseInstruction::instance().resultKey(), decimal(text::NoMesh));
}

// A mid-surface that lies in none of the picked solids has no face pair: the user is warned and
// nothing is assigned or stacked.
TEST(ThicknessGesture, WarnsOfAMidSurfaceOutsideThePickedSolidAndAssignsNothing) {
    PlateWithMidSurface model;
    const auto block = model.bench.addBlock("Block", {100.0, 50.0, 2.0}, {200.0, 0.0, -1.0});
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    const auto steps = model.bench.undoStack().undoCount();
    ASSERT_TRUE(tool.pick(model.midFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(block.bodyRef()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());

    const auto* warning = lastMessage(model.bench, text::NoFacePair);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->severity, host::Severity::Warning);
    EXPECT_TRUE(shellSections().empty());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// The view's feedback on a pick of the mid face as its own top face: not kept, and said at the mouse.
TEST(ThicknessGesture, RefusesTheMidFaceAsItsOwnTopFace) {
    PlateWithMidSurface model;
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    ASSERT_TRUE(tool.set(panel::Method, modeling::thickness::method::FacePairs).isOk());
    ASSERT_TRUE(tool.pick(model.midFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());

    ASSERT_TRUE(
        tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::Unpick, host::GestureKind::Primary,
                                                   host::EntityReferenceSequence{model.midFace()}))
            .isOk());
    EXPECT_EQ(instructionKey(), decimal(text::PickTopFaces));
    EXPECT_EQ(host::AtMouseInstruction::instance().resultKey(), decimal(text::MidFaceAsSide));
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(filterName(), modeling::thickness::filter::TopFace);
}

TEST(ThicknessGesture, AFacePairThatNoNodeMeetsFailsWithAnErrorAndKeepsNoStep) {
    PlateWithMidSurface model;
    const auto block = model.bench.addBlock("Block", {100.0, 50.0, 2.0}, {200.0, 0.0, -1.0});
    auto tool = model.bench.startTool(host::commandname::thickness::Gesture);
    ASSERT_TRUE(tool.set(panel::Method, modeling::thickness::method::FacePairs).isOk());
    typeOptions(tool, 5.0, 0.1);
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    ASSERT_TRUE(tool.pick(model.midFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(block.topFace()).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(block.bottomFace()).isOk());
    (void)tool.confirm();

    const auto* error = lastMessage(model.bench, text::PairFailed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->severity, host::Severity::Error);
    EXPECT_TRUE(shellSections().empty());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(
        host::UIUpdateManager::instance().isRefreshEnabled(host::panelkey::thickness::ShellSectionRefresh));
}

}  // namespace

namespace {

// What the view's feedback of picked bodies sends the tool.
host::GestureEventParameter bodyFeedback(const host::EntityReferenceSequence& bodies) {
    return host::GestureDelivery::makeEvent(host::GestureEventType::Unpick, host::GestureKind::Primary,
                                            bodies);
}

struct PlateAndWire {
    PlateWithMidSurface model;
    host::BenchPart wire = model.bench.addLine("Wire", {0.0, 0.0, 5.0}, {100.0, 0.0, 5.0});
    host::ToolDriver tool = model.bench.startTool(host::commandname::thickness::Gesture);

    // Stage 2, the solids, after the mid-surface was picked.
    void reachSolidStage() {
        typeOptions(tool, 5.0, 0.1);
        ASSERT_TRUE(tool.pick(model.midFace()).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        ASSERT_EQ(filterName(), modeling::thickness::filter::SolidBody);
    }
};

// A body that encloses no volume gives no thickness: picked among the solids it is left out,
// unlit and unselected, with an error that says why, and the solid beside it is measured.
TEST(ThicknessGesture, ABodyWithoutVolumePickedAsASolidIsLeftOutAndSaidSo) {
    PlateAndWire scene;
    scene.reachSolidStage();
    const host::EntityReferenceSequence bodies{scene.model.plate.bodyRef(), scene.wire.bodyRef()};
    auto& highlights = host::DisplayState::instance().highlights();
    highlights.highlight(1, host::HighlightMode::Add, bodies);
    ASSERT_TRUE(highlights.isHighlighted(scene.wire.bodyRef()));

    ASSERT_TRUE(scene.tool.send(bodyFeedback(bodies)).isOk());
    const auto* error = lastMessage(scene.model.bench, text::RefusedBodiesLeftOut);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->severity, host::Severity::Error);
    EXPECT_EQ(argumentsOf(*error), std::vector<std::string>{"This body cannot be used here"});
    EXPECT_FALSE(highlights.isHighlighted(scene.wire.bodyRef()));
    EXPECT_TRUE(highlights.isHighlighted(scene.model.plate.bodyRef()));
    EXPECT_EQ(host::SelectionState::instance().selection(),
              std::vector<host::EntityReference>{scene.model.plate.bodyRef()});

    ASSERT_TRUE(scene.tool.confirm().isOk());
    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_NEAR(sections[0]->getThickness().value, 2.0, 1e-9);
}

TEST(ThicknessGesture, SolidsAloneArePickedWithoutAWord) {
    PlateAndWire scene;
    scene.reachSolidStage();
    ASSERT_TRUE(scene.tool.send(bodyFeedback({scene.model.plate.bodyRef()})).isOk());
    EXPECT_EQ(lastMessage(scene.model.bench, text::RefusedBodiesLeftOut), nullptr);
    ASSERT_TRUE(scene.tool.confirm().isOk());
    EXPECT_EQ(shellSections().size(), 1U);
}

// Over a body without volume the pointer says at once that it cannot be used; over a solid it
// does not, and in the first stage no body is refused.
TEST(ThicknessGesture, TheCursorRefusesABodyWithoutVolumeOnlyAmongTheSolids) {
    PlateAndWire scene;
    const auto enter = [&](const host::EntityReferenceSequence& entities) {
        return scene.tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::PreSelection,
                                                                host::GestureKind::NoButton, entities));
    };
    ASSERT_TRUE(enter({scene.wire.bodyRef()}).isOk());
    EXPECT_NE(host::AtMouseInstruction::instance().cursor(), modeling::thickness::RefusedCursor);

    scene.reachSolidStage();
    EXPECT_FALSE(enter({scene.wire.bodyRef()}).isOk());
    EXPECT_EQ(instructionKey(), decimal(text::RefusedBody));
    EXPECT_EQ(host::AtMouseInstruction::instance().cursor(), modeling::thickness::RefusedCursor);

    ASSERT_TRUE(enter({scene.model.plate.bodyRef()}).isOk());
    ASSERT_TRUE(scene.tool
                    .send(host::GestureDelivery::makeEvent(host::GestureEventType::PreSelectionList,
                                                           host::GestureKind::NoButton, {}))
                    .isOk());
    EXPECT_EQ(instructionKey(), decimal(text::PickSolids));
    EXPECT_EQ(host::AtMouseInstruction::instance().cursor(), modeling::thickness::DefaultCursor);
}

}  // namespace
