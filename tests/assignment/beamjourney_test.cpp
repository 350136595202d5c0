// The beam assignment in a workbench that has loaded the library, driven as the user drives it: a
// beam shape chosen before the tool starts goes to two picked edges on Apply; a span across two
// parts is refused; a span's handle picked in the view takes the manipulator, whose drag moves the
// span in one step; a span goes with its last assignment and comes back on undo. The span removal
// command is also checked on its own: only spans go, and a failed step answers failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/manipulator/transformservice.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/association.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/display/displaystate.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/geombodyobject.h"
#include "host/live/livehost.h"
#include "host/model/entityimpl.h"
#include "host/panels/beamsectionpanel.h"
#include "host/picking/viewpicking.h"
#include "host/properties/beamobjects.h"
#include "host/properties/spanhandles.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "tests/support/beamlookups.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using testsupport::beamTool;
using testsupport::objectOf;
using testsupport::utf8;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

// The tool's instruction while it waits for a shape or span to be chosen.
constexpr const char* ChooseBeamInstruction = "10503";

host::PresentationModel& beamPanel() {
    return *host::IPMAccessManager::instance().getPresentationModel(host::panelkey::beamassignment::Panel);
}

// Part "Frame" with edges E1, E2, E3 and part "Rail" with edge E4; the beam shape "I100" and the
// span S on E3, whose body is on.
struct FrameModel {
    host::Workbench bench;
    host::BenchPart frame = bench.addBlock("Frame", {100, 10, 10});
    host::BenchPart rail = bench.addBlock("Rail", {100, 10, 10}, {0, 50, 0});
    EntityPointer shape;
    EntityPointer span;
    host::GeomBodyObject* spanBody = nullptr;

    host::EntityReference e1() const { return frame.edge(1); }
    host::EntityReference e2() const { return frame.edge(2); }
    host::EntityReference e3() const { return frame.edge(3); }
    host::EntityReference e4() const { return rail.edge(1); }

    FrameModel() {
        bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            shape = factory->createEntity(icu::UnicodeString(host::entitytype::BeamShapeStandard), u"I100",
                                          {}, true);
            span = factory->createEntity(icu::UnicodeString(host::entitytype::BeamSpan), u"S", {}, true);
            auto& spanObject = objectOf<host::BeamSpanObject>(span);
            spanObject.setShape(objectOf<host::BeamShapeObject>(shape).id());
            spanBody = &host::GeomBodyObject::add(
                host::LiveHost::store(), host::builders::translated(*frame.body->geometry(), {0, 0, 20}),
                u"S sweep", frame.partId, spanObject.id());
            spanObject.setSweptBody(host::pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(spanBody));
            host::URAssignRecords records;
            host::AttributeAssigning::instance().assignBeam(
                host::pointerTo<Zyn::EOM::IEOMObjectInterface>(&spanObject), {host::GeomTopo(e3())}, records);
        });
    }

    // The edges a beam runs along, as its associations name them.
    static host::EntityReferenceSequence edgesOf(const EntityPointer& beam) {
        host::EntityReferenceSequence edges;
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
        object.narrowFrom(beam.target(), false);
        for (const auto& related : object->getReferencingObjects(host::objectclass::Association)) {
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> association;
            association.narrowFrom(related.target(), false);
            for (const auto& target : association->getTargets()) {
                edges.push_back(target);
            }
        }
        return edges;
    }
};

bool isAssigned(const EntityPointer& beam) {
    Zyn::ZynSmartPointer<modeling::IAssignableInterface> assignable;
    assignable.narrowFrom(beam.target(), false);
    return assignable->isAssigned();
}

// The shape or span chosen in the beam tool's panel: what the tool assigns next.
void chooseInBeamTool(host::Workbench& bench, const EntityPointer& entity) {
    bench.act([&] {
        Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> chosen;
        chosen.narrowFrom(entity.target(), false);
        beamTool().setCurrentEntity(chosen);
    });
}

struct CountingObserver final : modeling::IAssignObserver {
    int told = 0;
    void onAssignStateChanged() override { ++told; }
};

TEST(BeamJourney, AShapeChosenBeforeTheStartGoesToTwoPickedEdgesOnApply) {
    FrameModel model;
    auto& bench = model.bench;
    CountingObserver observer;
    beamTool().addAssignObserver(&observer);
    Zyn::CmdParameters parameters;
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> shape;
    shape.narrowFrom(model.shape.target(), false);
    Zyn::ZynAny_22_3 chosen;
    chosen <<= shape;
    parameters.push_back({host::panelkey::beamassignment::PreselectedBeam, chosen});
    beamTool().setCommandParameters(parameters);
    beamPanel().setAutoApply(false);
    auto tool = bench.startTool(host::panelkey::beamassignment::Panel);

    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "10504");
    EXPECT_NE(utf8(host::AtMouseInstruction::instance().text()).find("I100"), std::string::npos);
    EXPECT_TRUE(host::SelectFilter::instance().accepts(model.e1()));
    EXPECT_FALSE(host::SelectFilter::instance().accepts(model.frame.topFace()));
    EXPECT_TRUE(host::DisplayState::instance().isCategoryVisible(host::DisplayCategory::BeamSpans2D));
    EXPECT_TRUE(host::DisplayState::instance().isCategoryVisible(host::DisplayCategory::BeamSpans3D));

    const auto before = bench.fingerprint();
    ASSERT_TRUE(tool.pick({model.e1(), model.e2()}).isOk());
    EXPECT_TRUE(beamPanel().isApplyEnabled());
    EXPECT_EQ(bench.fingerprint(), before);
    const int toldBeforeApply = observer.told;
    const std::size_t steps = bench.undoStack().undoCount();
    // The apply code with the two edges, as the view sends it with what the user picked.
    host::GestureEventParameter applyCode;
    applyCode.eventType = static_cast<std::int32_t>(host::GestureEventType::CommandWithSelection);
    applyCode.entities = EntityList(host::EntConvert::toEntRefList({model.e1(), model.e2()}));
    ASSERT_TRUE(tool.send(applyCode).isOk());
    EXPECT_FALSE(beamPanel().isApplyEnabled());
    EXPECT_EQ(observer.told, toldBeforeApply + 1);
    ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(FrameModel::edgesOf(model.shape), (host::EntityReferenceSequence{model.e1(), model.e2()}));
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Info);
    EXPECT_NE(utf8(bench.messages().back().text).find("I100"), std::string::npos);
    // The span keeps its edge.
    EXPECT_EQ(FrameModel::edgesOf(model.span), host::EntityReferenceSequence{model.e3()});
    const auto after = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(isAssigned(model.shape));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    ASSERT_TRUE(tool.terminate().isOk());
    beamTool().removeAssignObserver(&observer);
}

// The panel's Apply with a selection that holds no edge (edges were picked, then the selection went
// to a vertex): the assignment command fails, and what the user reads says so in words, not as the
// bare number of the failure.
TEST(BeamJourney, AnApplyWithoutEdgesIsRefusedInWords) {
    FrameModel model;
    auto& bench = model.bench;
    beamPanel().setAutoApply(false);
    auto tool = bench.startTool(host::panelkey::beamassignment::Panel);
    chooseInBeamTool(bench, model.shape);
    ASSERT_TRUE(tool.pick({model.e1(), model.e2()}).isOk());
    const auto before = bench.fingerprint();
    host::GestureEventParameter applyCode;
    applyCode.eventType = static_cast<std::int32_t>(host::GestureEventType::CommandWithSelection);
    applyCode.entities = EntityList(host::EntConvert::toEntRefList({model.frame.vertex(1)}));
    const std::size_t shown = bench.messages().size();
    (void)tool.send(applyCode);
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_GT(bench.messages().size(), shown);
    const host::ShownMessage& refusal = bench.messages().back();
    EXPECT_EQ(refusal.severity, host::Severity::Error);
    EXPECT_TRUE(host::LocalStr::hasText(refusal.key)) << refusal.key;
    EXPECT_NE(utf8(refusal.text), refusal.key);
}

TEST(BeamJourney, ASpanAcrossTwoPartsIsRefusedAndNothingIsSent) {
    FrameModel model;
    auto& bench = model.bench;
    beamPanel().setAutoApply(true);
    auto tool = bench.startTool(host::panelkey::beamassignment::Panel);
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), ChooseBeamInstruction);
    chooseInBeamTool(bench, model.span);
    Zyn::ZynSmartPointer<modeling::IBeamSpanEntityInterface> span;
    span.narrowFrom(model.span.target(), false);
    EXPECT_EQ(span->getDisplayState(), static_cast<std::int32_t>(modeling::SpanDisplayState::Selected));

    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(tool.pick(model.e4()).isOk());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    ASSERT_FALSE(bench.messages().empty());
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    EXPECT_NE(bench.messages().back().key.find("LABEL_ASSIGN_BEAM_SPAN_FAIL"), std::string::npos);
    EXPECT_EQ(FrameModel::edgesOf(model.span), host::EntityReferenceSequence{model.e3()});
}

TEST(BeamJourney, APickedSpanHandleTakesTheManipulatorAndADragMovesTheSpanInOneStep) {
    FrameModel model;
    auto& bench = model.bench;
    beamPanel().setAutoApply(true);
    auto tool = bench.startTool(host::panelkey::beamassignment::Panel);
    auto& span = dynamic_cast<host::BeamSpanEntity&>(*host::modelObjectOf(model.span));
    using host::spanhandles::SpanHandle;
    const auto handle = [&](SpanHandle which) { return host::spanhandles::referenceOf(span.id(), which); };
    const auto yFound = host::spanhandles::placeOf(handle(SpanHandle::Y));
    ASSERT_TRUE(yFound);
    const Zyn::ZynDouble3DPoint yPlace = yFound.value_or(Zyn::ZynDouble3DPoint{});
    // Until the span is chosen its handles are not drawn, so a click where one stands picks none.
    EXPECT_TRUE(host::ViewPicking::handlesAt(host::ViewPicking::pixelOf(yPlace)).empty());
    chooseInBeamTool(bench, model.span);
    EXPECT_EQ(host::spanhandles::shownHandles().size(), std::size(host::spanhandles::AllHandles));

    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(tool.pickAt(host::ViewPicking::pixelOf(yPlace)).isOk());
    auto& manipulator = host::TransformManipulator::instance();
    EXPECT_TRUE(manipulator.isVisible());
    EXPECT_EQ(manipulator.targets(), host::EntityReferenceSequence{span.getEntityReference()});
    EXPECT_EQ(manipulator.mode(), 0);
    EXPECT_EQ(span.activeHandle(), static_cast<std::uint32_t>(handle(SpanHandle::Y).objectId()));
    EXPECT_EQ(bench.fingerprint(), before);

    // The manipulator's Y arrow dragged 20 along Y moves the span, its handles with it, in one step.
    const Zyn::ZynDouble3DPoint origin = manipulator.frame().getLocation();
    const Zyn::ZynDouble3DPoint alongY{0, 20, 0};
    // The tool answers the press and the release as its handler slots say; what counts is the move.
    (void)tool.drag(host::ViewPicking::pixelOf(origin), host::ViewPicking::pixelOf(origin + alongY), 4,
                    {host::TransformManipulator::handleReference(host::TransformHandle::MoveY)});
    constexpr std::size_t FrameY = 7;
    EXPECT_NEAR(span.frame().values[FrameY], 20.0, 0.5);
    EXPECT_FALSE(span.previewFrame());
    EXPECT_NEAR(host::spanhandles::placeOf(handle(SpanHandle::Y))
                    .value_or(Zyn::ZynDouble3DPoint{})
                    .distanceTo(yPlace + alongY),
                0.0, 0.5);
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    const auto moved = bench.fingerprint();
    EXPECT_NE(moved, before);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_DOUBLE_EQ(span.frame().values[FrameY], 0.0);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), moved);

    // The circle turns the span: picking it moves the manipulator over to the turning handles.
    ASSERT_TRUE(tool.pick(handle(SpanHandle::Circle)).isOk());
    EXPECT_EQ(manipulator.mode(), 1);
    EXPECT_EQ(span.activeHandle(), static_cast<std::uint32_t>(handle(SpanHandle::Circle).objectId()));
    EXPECT_EQ(bench.fingerprint(), moved);
}

TEST(BeamJourney, ASpanGoesWithItsLastAssignmentAndUndoBringsItBack) {
    FrameModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const auto spanId = objectOf<host::BeamSpanObject>(model.span).id();
    const EntityList edges(host::EntConvert::toEntRefList({model.e3()}));
    Zyn::ZynResult_22_3 answer;
    bench.act([&] {
        modeling::DataBunch parameters;
        parameters.setValue(host::parameterkey::Entities, edges);
        host::CmdInvoker invoker(host::commandname::UnassignBeam, host::plugins::ModelingPlugin);
        answer = invoker.invoke(parameters);
    });
    ASSERT_TRUE(answer.isOk());
    EXPECT_EQ(bench.undoStack().undoLabel(), host::LocalStr(110009).getUStr());
    auto* span = host::LiveHost::store().findAny(spanId);
    ASSERT_NE(span, nullptr);
    EXPECT_FALSE(span->live());
    EXPECT_EQ(model.spanBody->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);
    EXPECT_EQ(dynamic_cast<host::BeamSpanObject*>(span)->bodyId(), host::NoObject);
    EXPECT_TRUE(host::ServiceHelper::getEntityFactory()
                    ->getEntitiesOfType(icu::UnicodeString(host::entitytype::BeamSpan))
                    .empty());
    const auto after = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(span->live());
    EXPECT_EQ(model.spanBody->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);
    EXPECT_EQ(FrameModel::edgesOf(model.span), host::EntityReferenceSequence{model.e3()});
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_FALSE(span->live());

    bench.act([&] { EXPECT_FALSE(beamTool().unassignEntities(host::EntConvert::toEntRefList({})).isOk()); });
    EXPECT_TRUE(beamTool().getURCommand().isNull());
}

// A span that loses its last edge while the tool moves one of its handles, whether its edge is
// unassigned or a shape is assigned over it: the span goes, and at once, not only on redo, the
// beam panel's list drops it and the tool lets go of its handle (before, both went on showing the
// span until an undo and a redo).
TEST(BeamJourney, ASpanThatGoesWithItsLastEdgeLeavesThePanelAndTheManipulatorAtOnce) {
    struct Case {
        const char* name;
        const char* command;
    };
    const Case cases[] = {
        {"its edge unassigned", host::commandname::UnassignBeam},
        {"a shape assigned over it", host::commandname::AssignBeam},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameModel model;
        auto& bench = model.bench;
        host::BeamSectionPanel panel;
        ASSERT_TRUE(panel.attach());
        beamPanel().setAutoApply(true);
        auto tool = bench.startTool(host::panelkey::beamassignment::Panel);
        // The user chooses the span, which draws its handles, and clicks its Y handle where it
        // stands.
        chooseInBeamTool(bench, model.span);
        const auto yHandle = host::spanhandles::referenceOf(host::modelObjectOf(model.span)->id(),
                                                            host::spanhandles::SpanHandle::Y);
        const auto yPlace = host::spanhandles::placeOf(yHandle);
        ASSERT_TRUE(yPlace);
        ASSERT_FALSE(host::ViewPicking::handlesAt(host::ViewPicking::pixelOf(*yPlace)).empty());
        ASSERT_TRUE(tool.pickAt(host::ViewPicking::pixelOf(*yPlace)).isOk());
        auto& manipulator = host::TransformManipulator::instance();
        ASSERT_TRUE(manipulator.isVisible());
        panel.clearEvents();

        const EntityList edge(host::EntConvert::toEntRefList({model.e3()}));
        Zyn::ZynResult_22_3 answer = Zyn::ZynResult_22_3::failure();
        bench.act([&] {
            modeling::DataBunch parameters;
            if (c.command == host::commandname::UnassignBeam) {
                parameters.setValue(host::parameterkey::Entities, edge);
            } else {
                parameters.setValue(host::parameterkey::AssignedProperty, model.shape->getEntityReference());
                parameters.setValue(host::parameterkey::AssignTargets, edge);
            }
            host::CmdInvoker invoker(c.command, host::plugins::ModelingPlugin);
            answer = invoker.invoke(parameters);
        });
        ASSERT_TRUE(answer.isOk());
        ASSERT_FALSE(objectOf<host::BeamSpanObject>(model.span).live());
        const auto heardDeletions = [&] {
            return std::count(panel.events().begin(), panel.events().end(),
                              std::string(host::beampanel::SpanDelete));
        };
        EXPECT_EQ(heardDeletions(), 1);
        // The span's association went with it, then the span: the tool has no beam any more and
        // asks the user to choose one.
        EXPECT_FALSE(manipulator.isVisible());
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), ChooseBeamInstruction);
        const auto after = bench.fingerprint();

        ASSERT_TRUE(bench.undo());
        EXPECT_TRUE(objectOf<host::BeamSpanObject>(model.span).live());
        panel.clearEvents();
        ASSERT_TRUE(bench.redo());
        EXPECT_EQ(bench.fingerprint(), after);
        EXPECT_EQ(heardDeletions(), 1);
        EXPECT_FALSE(manipulator.isVisible());
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), ChooseBeamInstruction);
        ASSERT_TRUE(tool.terminate().isOk());
    }
}

// What the observers of associations hear of a change, as the beam tool and the readiness checks
// observe them: the kind of each notice, and for a new association whether it holds its targets.
class AssociationHearing final : public host::EntityObserver {
  public:
    AssociationHearing() { host::EntityObserverManager::instance().addObserver(this, type()); }
    AssociationHearing(const AssociationHearing&) = delete;
    AssociationHearing& operator=(const AssociationHearing&) = delete;
    ~AssociationHearing() override { host::EntityObserverManager::instance().removeObserver(this, type()); }

    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override {
        std::string notice = std::to_string(kind);
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> association;
        association.narrowFrom(entity.target(), false);
        if (kind == host::ChangeKind::Created && association) {
            notice += association->getTargets().empty() ? " without targets" : " with targets";
        }
        heard.push_back(notice);
        return false;
    }

    std::vector<std::string> heard;

  private:
    static icu::UnicodeString type() { return icu::UnicodeString(host::entitytype::Association); }
};

// An assignment change tells the observers of the associations it makes and takes away on its
// first run what it tells them on its redo: a new association once it holds its targets, one taken
// away once it has gone. (Before, the first run told of a new association while it held no target
// yet, and of one it took away not at all.)
TEST(BeamJourney, AnAssignmentChangeTellsTheObserversOfAssociationsOnItsFirstRunAsOnItsRedo) {
    struct Case {
        const char* name;
        const char* command;
        bool shape;
        host::EntityReference (FrameModel::*edge)() const;
    };
    const Case cases[] = {
        {"a shape given a free edge", host::commandname::AssignBeam, true, &FrameModel::e2},
        {"the span's edge unassigned", host::commandname::UnassignBeam, false, &FrameModel::e3},
        {"a shape assigned over the span's edge", host::commandname::AssignBeam, true, &FrameModel::e3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameModel model;
        auto& bench = model.bench;
        AssociationHearing hearing;
        const EntityList edge(host::EntConvert::toEntRefList({(model.*c.edge)()}));
        Zyn::ZynResult_22_3 answer = Zyn::ZynResult_22_3::failure();
        bench.act([&] {
            modeling::DataBunch parameters;
            if (c.shape) {
                parameters.setValue(host::parameterkey::AssignedProperty, model.shape->getEntityReference());
                parameters.setValue(host::parameterkey::AssignTargets, edge);
            } else {
                parameters.setValue(host::parameterkey::Entities, edge);
            }
            answer = host::CmdInvoker(c.command, host::plugins::ModelingPlugin).invoke(parameters);
        });
        ASSERT_TRUE(answer.isOk());
        const std::vector<std::string> firstRun = hearing.heard;
        EXPECT_FALSE(firstRun.empty());
        ASSERT_TRUE(bench.undo());
        hearing.heard.clear();
        ASSERT_TRUE(bench.redo());
        EXPECT_EQ(firstRun, hearing.heard);
    }
}

// A change that takes a span's edges and gives it others keeps the span: the removal that follows
// takes only spans left without any assignment.
TEST(BeamJourney, ASpanMovedToAnotherEdgeStaysAndGoesWithItsLastOne) {
    FrameModel model;
    auto& bench = model.bench;
    auto& span = objectOf<host::BeamSpanObject>(model.span);
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> beam;
    beam.narrowFrom(model.span.target(), false);
    bench.act([&] {
        ASSERT_TRUE(beamTool()
                        .reassignSpan(beam, host::EntConvert::toEntRefList({model.e1()}), EntityPointer())
                        .isOk());
    });
    EXPECT_TRUE(span.live());
    EXPECT_TRUE(isAssigned(model.span));
    EXPECT_EQ(FrameModel::edgesOf(model.span), host::EntityReferenceSequence{model.e1()});
    EXPECT_EQ(span.bodyId(), model.spanBody->id());
    EXPECT_EQ(model.spanBody->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached);

    bench.act([&] {
        ASSERT_TRUE(beamTool().unassignEntities(host::EntConvert::toEntRefList({model.e1()})).isOk());
    });
    EXPECT_FALSE(span.live());
    EXPECT_EQ(span.bodyId(), host::NoObject);
    EXPECT_EQ(model.spanBody->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone);
    // The switch of the body is posted on the body's own change list.
    const auto bodyChanges = [&] {
        return host::EOMChangeListBaseImpl::changesOf(
            host::pointerTo<Zyn::EOM::IEOMObjectInterface>(model.spanBody));
    };
    ASSERT_EQ(bodyChanges().size(), 1U);
    EXPECT_EQ(bodyChanges().front().number, 3U);
}

// The mends: a beam that is no model object makes no command; a shape that loses its last edge
// stays in the model, where a span goes.
TEST(BeamJourney, OnlySpansGoWithTheirLastAssignmentAndABeamOfNoKindMakesNoCommand) {
    FrameModel model;
    auto& bench = model.bench;
    const EntityList edges(host::EntConvert::toEntRefList({model.e1()}));
    bench.act([&] {
        Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> shape;
        shape.narrowFrom(model.shape.target(), false);
        ASSERT_TRUE(beamTool().assignBeam(shape, edges).isOk());
    });
    ASSERT_TRUE(isAssigned(model.shape));
    bench.act([&] {
        Zyn::ZynSequence<modeling::IAssignBeamBizLogic::BeamPointer> beams;
        Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> shape;
        shape.narrowFrom(model.shape.target(), false);
        beams.push_back(shape);
        ASSERT_TRUE(beamTool().unassignBeams(beams).isOk());
    });
    EXPECT_FALSE(isAssigned(model.shape));
    EXPECT_TRUE(objectOf<host::BeamShapeObject>(model.shape).live());

    // A browser group is an entity without a model object: no beam, so nothing is assigned.
    bench.act([&] {
        Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> notABeam;
        notABeam.narrowFrom(
            host::ServiceHelper::getEntityFactory()
                ->createEntity(icu::UnicodeString(host::entitytype::BeamShapeGroup), u"Group", {}, false)
                .target(),
            false);
        ASSERT_FALSE(notABeam.isNull());
        EXPECT_FALSE(beamTool().assignBeam(notABeam, edges).isOk());
        EXPECT_TRUE(beamTool().getURCommand().isNull());
    });
}

// Several hundred spans, each on an edge of its own and shown under the spans' group, lose their
// assignments in one call: they all go, in one command, with their bodies switched off and their
// group, whose last child goes with the last of them; a span listed twice goes once. Undo brings
// every one back as it was, redo takes them again.
TEST(BeamJourney, ManySpansGoInOneCommandWithTheirGroupAndUndoBringsThemAllBack) {
    constexpr std::size_t SpanCount = 700;
    host::Workbench bench;
    std::vector<host::EntityReference> edges;
    host::BodyGeometryPtr sweep;
    for (int block = 0; edges.size() < SpanCount; ++block) {
        const host::BenchPart part = bench.addBlock("Block " + std::to_string(block), {100, 10, 10});
        sweep = host::builders::translated(*part.body->geometry(), {0, 0, 20});
        for (std::uint32_t index = 0; index <= part.body->geometry()->count(host::TopoKind::Edge); ++index) {
            if (host::GeomTopo(part.edge(index)).isEdge()) {
                edges.push_back(part.edge(index));
            }
        }
    }
    Zyn::ZynSequence<modeling::IAssignBeamBizLogic::BeamPointer> beams;
    std::vector<host::BeamSpanObject*> spans;
    std::vector<host::GeomBodyObject*> bodies;
    bench.act([&] {
        const auto factory = host::ServiceHelper::getEntityFactory();
        const auto shape =
            factory->createEntity(icu::UnicodeString(host::entitytype::BeamShapeStandard), u"I100", {}, true);
        for (std::size_t k = 0; k < SpanCount; ++k) {
            const auto entity =
                factory->createEntity(icu::UnicodeString(host::entitytype::BeamSpan), u"S", {}, true);
            auto& span = objectOf<host::BeamSpanObject>(entity);
            span.setShape(objectOf<host::BeamShapeObject>(shape).id());
            const auto* edgeBody = host::LiveHost::store().find(edges[k].objectId());
            auto& body = host::GeomBodyObject::add(host::LiveHost::store(), sweep, u"S sweep",
                                                   edgeBody->parentId(), span.id());
            span.setSweptBody(host::pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(&body));
            Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> beam;
            beam.narrowFrom(entity.target(), false);
            ASSERT_TRUE(beamTool().assignBeam(beam, host::EntConvert::toEntRefList({edges[k]})).isOk());
            beams.push_back(beam);
            spans.push_back(&span);
            bodies.push_back(&body);
        }
    });
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto spanGroups = [&] {
        return factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::BeamSpanGroup));
    };
    ASSERT_EQ(spanGroups().size(), 1U);
    ASSERT_EQ(host::browserChildrenOf(spanGroups()[0]).size(), SpanCount);
    beams.push_back(beams[0]);
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();

    bench.act([&] { ASSERT_TRUE(beamTool().unassignBeams(beams).isOk()); });
    ASSERT_EQ(bench.undoStack().undoCount(), steps + 1);
    for (std::size_t k = 0; k < SpanCount; ++k) {
        EXPECT_FALSE(spans[k]->live()) << k;
        EXPECT_EQ(spans[k]->bodyId(), host::NoObject) << k;
        EXPECT_EQ(bodies[k]->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::StandsAlone) << k;
    }
    EXPECT_TRUE(factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::BeamSpan)).empty());
    EXPECT_TRUE(spanGroups().empty());
    std::vector<host::ObjectId> trashed;
    for (const auto& object :
         host::EOMTrashbin::instance().contents(icu::UnicodeString(host::EOMTrashbin::SoftDeleteKey))) {
        trashed.push_back(host::modelObjectOf(object)->id());
    }
    std::vector<host::ObjectId> spanIds;
    spanIds.reserve(spans.size());
    for (const auto* span : spans) {
        spanIds.push_back(span->id());
    }
    EXPECT_EQ(trashed, spanIds);
    const auto after = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    for (std::size_t k = 0; k < SpanCount; ++k) {
        EXPECT_TRUE(spans[k]->live()) << k;
        EXPECT_EQ(bodies[k]->getBodyState(), Zyn::EOM::IEOMGeomBodyInterface::Attached) << k;
    }
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

}  // namespace
