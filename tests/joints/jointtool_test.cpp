// The joint tool driven as a user drives it: the joint panel open, "InitJointCmd" started, sides and
// the axis point picked in the view, the confirming click, Escape and the panel's values and Apply;
// the joints it makes through "CreateJointCmd", their messages, undo and redo, and what the tool
// shows meanwhile (stage, pick filter, instruction, icons, the preview and the manipulator).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "framework/kernel/zynstringutility.h"
#include "host/api/display/displayentities.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/joints.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/api/selection/selectfilter.h"
#include "host/commands/commandprocessor.h"
#include "host/connections/jointpanel.h"
#include "host/gesture/gesturedelivery.h"
#include "host/picking/viewpicking.h"
#include "host/registry/registryaccess.h"
#include "host/undo/undostack.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynijointbizlogicinterface.h"
#include "tests/joints/bracket.h"
#include "tests/support/texts.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace panelkey = host::panelkey::joint;
using testsupport::as;
using testsupport::entitiesOf;
using testsupport::utf8;
using Data = ModelingServiceModule::JointPanelData;
using Point = Zyn::ZynDouble3DPoint;
using Zyn::EOM::IEOMJointRepInterface;

constexpr double Near = 1e-6;
constexpr double HalfPi = std::numbers::pi / 2;
// The joint tool's coordinate-input panel.
constexpr const char* CoordInputPanel = "Joint";
// The stage buttons: the first side, the second, the axis.
constexpr std::int32_t SideOneButton = 0;
constexpr std::int32_t SideTwoButton = 1;
constexpr std::int32_t AxisButton = 2;
// The highlight colours the tool registers while it runs: the two sides and the axis.
constexpr std::size_t JointHighlightColours = 3;
// The manipulator's ring about its z axis, and the moves of a drag that turns it.
constexpr std::size_t ZAxis = 2;
constexpr int TurnSteps = 4;

// The bracket with the joint panel open and the joint tool started on it.
struct JointSession : Bracket {
    JointSession() {
        host::JointPanel::open();
        tool.emplace(bench.startTool(host::commandname::joint::Init));
    }
    ~JointSession() { host::JointPanel::close(); }
    JointSession(const JointSession&) = delete;
    JointSession& operator=(const JointSession&) = delete;

    static Data& data() { return host::JointPanel::instance().getPanelData(); }
    static Zyn::ZynSmartPointer<modeling::ZynIJointBizLogicInterface> service() {
        Zyn::ZynSmartPointer<modeling::ZynIJointBizLogicInterface> found;
        found.narrowFrom(host::RegistryAccess::featureService(host::commandname::joint::Create).target(),
                         false);
        return found;
    }
    static std::int32_t stage() {
        Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons;
        buttons.narrowFrom(service().target(), false);
        return buttons ? buttons->getCurrentStage() : -1;
    }
    // The user changes a value of the panel, which tells the tool.
    void change(const char* name, const std::function<void(Data&)>& edit) {
        bench.act([&] { ASSERT_TRUE(host::JointPanel::change(name, edit)); });
    }
    void pressApply() {
        change(panelkey::ApplyCommand, [](Data&) {});
    }
    std::pair<std::string, host::Severity> lastMessage() const {
        const auto& all = bench.messages();
        return all.empty() ? std::pair{std::string(), host::Severity::Info}
                           : std::pair{utf8(all.back().text), all.back().severity};
    }

    std::optional<host::ToolDriver> tool;
};

// A frame turned by Euler angles, and whether two frames agree.
host::Matrix3 frameOf(double alpha, double beta, double gamma) {
    return host::UTMPosition(alpha, beta, gamma).getMatrix3();
}

bool sameFrame(const host::Matrix3& a, const host::Matrix3& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > Near) {
            return false;
        }
    }
    return true;
}

std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

std::string filter() {
    return host::SelectFilter::instance().filterName();
}

std::string withArgument(const char* key, const icu::UnicodeString& argument) {
    host::LocalStr text(key);
    return utf8(text.format(argument).getUStr());
}

// What the view shows of the first display entity of a type.
std::optional<host::ShownDisplayEntity> shown(const char16_t* type) {
    for (const auto& each : host::shownDisplayEntities()) {
        if (each.type == icu::UnicodeString(type)) {
            return each;
        }
    }
    return std::nullopt;
}

const host::UTMHelper* jointManipulator() {
    for (const host::UTMHelper* each : host::UTMHelper::all()) {
        if (each->name() == "Drovek.Vorla.Modeling.Joint.Translate") {
            return each;
        }
    }
    return nullptr;
}

TEST(JointTool, ARevoluteJointByHandTakesTheAxisOfItsTwoPinsAndComesAndGoesWithUndo) {
    JointSession session;
    EXPECT_EQ(JointSession::stage(), SideOneButton);
    EXPECT_EQ(filter(), "Modeling.Joint.region1");
    EXPECT_EQ(instruction(), "400002");
    EXPECT_EQ(JointSession::data().name, Zyn::StringUtilityInstance_22_3::wstringFromUString(
                                             host::LocalStr("LABEL_JOINT_DEFAULT_NAME").getUStr()));
    ASSERT_TRUE(JointSession::data().autoAxis);
    const std::string before = session.bench.fingerprint();

    ASSERT_TRUE(session.tool->pick(session.f1()).isOk());
    ASSERT_TRUE(session.tool->confirm().isOk());
    EXPECT_EQ(JointSession::stage(), SideTwoButton);
    EXPECT_EQ(filter(), "Modeling.Joint.region2");
    EXPECT_EQ(instruction(), "400004");
    ASSERT_TRUE(session.tool->pick(session.f2()).isOk());

    const Data& data = JointSession::data();
    ASSERT_TRUE(data.axisLocationSet);
    EXPECT_TRUE(
        (Point{data.axisLocation[0], data.axisLocation[1], data.axisLocation[2]}.isNear({0, 0, 20}, Near)));
    EXPECT_NEAR(data.alpha.value, -HalfPi, Near);
    EXPECT_NEAR(data.beta.value, HalfPi, Near);
    EXPECT_NEAR(data.gamma.value, HalfPi, Near);
    EXPECT_TRUE(data.applyEnabled);
    // The glyph stands at the axis point, turned to the axis.
    const auto glyph = shown(host::entitytype::JointPreview);
    ASSERT_TRUE(glyph);
    EXPECT_TRUE(glyph->origin.isNear({0, 0, 20}, Near));

    const std::size_t commands = host::CommandProcessor::instance().commandsRun();
    session.pressApply();
    EXPECT_EQ(host::CommandProcessor::instance().commandsRun(), commands + 1);
    expectRevoluteBetweenPins();
    host::LocalStr created(host::textkey::joint::Created);
    created.format(host::LocalStr("JOINT_UITYPENAME_REVOLUTE").getUStr(),
                   host::LocalStr("LABEL_JOINT_DEFAULT_NAME").getUStr());
    EXPECT_EQ(session.lastMessage(), (std::pair{utf8(created.getUStr()), host::Severity::Info}));

    // The tool starts over for the next joint, the name kept.
    EXPECT_EQ(JointSession::stage(), SideOneButton);
    EXPECT_EQ(filter(), "Modeling.Joint.region1");
    EXPECT_FALSE(JointSession::data().applyEnabled);
    EXPECT_EQ(JointSession::data().name, Zyn::StringUtilityInstance_22_3::wstringFromUString(
                                             host::LocalStr("LABEL_JOINT_DEFAULT_NAME").getUStr()));

    const std::string after = session.bench.fingerprint();
    ASSERT_TRUE(session.bench.undo());
    EXPECT_EQ(session.bench.fingerprint(), before);
    ASSERT_TRUE(session.bench.redo());
    EXPECT_EQ(session.bench.fingerprint(), after);
}

TEST(JointTool, ASphericalJointAppliesByItselfOnceTheVertexIsPicked) {
    JointSession session;
    session.change(panelkey::Kind, [](Data& data) { data.kind = Spherical; });
    EXPECT_EQ(host::AtMouseInstruction::instance().icon(), "joint_spherical.png");
    EXPECT_EQ(host::AtMouseInstruction::instance().cursor(), "Spherical_Joint_Cursor.cur");
    session.change(panelkey::AutoAxis, [](Data& data) { data.autoAxis = false; });
    session.change(panelkey::AutoApplied, [](Data& data) { data.autoAppliedMode = true; });
    EXPECT_EQ(session.lastMessage(),
              (std::pair{withArgument(host::textkey::joint::ModeAuto,
                                      host::LocalStr(host::textkey::joint::ToolName).getUStr()),
                         host::Severity::Info}));

    ASSERT_TRUE(session.tool->pick(session.f1()).isOk());
    EXPECT_EQ(JointSession::stage(), SideTwoButton);
    EXPECT_EQ(instruction(), "400003");
    ASSERT_TRUE(session.tool->pick(session.f2()).isOk());
    EXPECT_EQ(JointSession::stage(), AxisButton);
    EXPECT_EQ(instruction(), "400005");
    EXPECT_EQ(filter(), "Modeling.Joint.Select.Axis");
    // The marker shows where the sides put the axis, before the user gives its point.
    const auto marker = shown(host::entitytype::TransientMarker);
    ASSERT_TRUE(marker);
    ASSERT_EQ(marker->points.size(), 1U);
    EXPECT_NEAR(marker->points[0].z, 20.0F, Near);
    EXPECT_TRUE(entitiesOf(host::entitytype::Joint).empty());

    ASSERT_TRUE(session.tool->pick(session.v()).isOk());
    expectSphericalAt(session.v(), {0, 0, 50});
    host::LocalStr created(host::textkey::joint::Created);
    created.format(host::LocalStr("JOINT_UITYPENAME_SPHERICAL").getUStr(),
                   host::LocalStr("LABEL_JOINT_DEFAULT_NAME").getUStr());
    EXPECT_EQ(session.lastMessage(), (std::pair{utf8(created.getUStr()), host::Severity::Info}));
    EXPECT_EQ(JointSession::stage(), SideOneButton);

    const std::string after = session.bench.fingerprint();
    ASSERT_TRUE(session.bench.undo());
    EXPECT_TRUE(entitiesOf(host::entitytype::Joint).empty());
    ASSERT_TRUE(session.bench.redo());
    EXPECT_EQ(session.bench.fingerprint(), after);
}

// A side may not hold what the other holds; an Apply before both sides are picked is refused.
TEST(JointTool, OverlappingSidesAndAnEarlyApplyAreRefusedAndChangeNothing) {
    JointSession session;
    ASSERT_TRUE(session.tool->pick(session.f1()).isOk());
    ASSERT_TRUE(session.tool->confirm().isOk());
    ASSERT_TRUE(session.tool->pick(session.f1()).isOk());
    EXPECT_EQ(instruction(), "400010");
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    EXPECT_EQ(session.bench.messages().back().severity, host::Severity::Error);
    Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons;
    buttons.narrowFrom(JointSession::service().target(), false);
    EXPECT_TRUE(buttons->isStagePopulated(SideOneButton));
    EXPECT_FALSE(buttons->isStagePopulated(SideTwoButton));
    EXPECT_FALSE(JointSession::data().applyEnabled);

    const std::string before = session.bench.fingerprint();
    const std::size_t steps = session.bench.undoStack().undoCount();
    const std::size_t commands = host::CommandProcessor::instance().commandsRun();
    session.pressApply();
    EXPECT_EQ(session.lastMessage(),
              (std::pair{withArgument(host::textkey::joint::CreationFailed,
                                      host::LocalStr(host::textkey::joint::NotReady).getUStr()),
                         host::Severity::Error}));
    EXPECT_EQ(host::CommandProcessor::instance().commandsRun(), commands);
    EXPECT_EQ(session.bench.fingerprint(), before);
    EXPECT_EQ(session.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(JointSession::stage(), SideTwoButton);
}

// A user axis point leads through the axis stage to the manipulator at it; Escape drops the
// manipulator and the picks and starts over at the first side.
TEST(JointTool, AGivenAxisPointBringsTheManipulatorAndEscapeStartsOver) {
    JointSession session;
    session.change(panelkey::AutoAxis, [](Data& data) { data.autoAxis = false; });
    ASSERT_TRUE(session.tool->pick(session.f1()).isOk());
    ASSERT_TRUE(session.tool->confirm().isOk());
    ASSERT_TRUE(session.tool->pick(session.f2()).isOk());
    EXPECT_FALSE(JointSession::data().applyEnabled);
    ASSERT_TRUE(session.tool->confirm().isOk());
    EXPECT_EQ(JointSession::stage(), AxisButton);
    EXPECT_EQ(instruction(), "400006");
    EXPECT_EQ(jointManipulator(), nullptr);
    // Asking to type the axis point opens the coordinate-input panel at the origin.
    ASSERT_TRUE(session.tool->send(host::GestureDelivery::makeEvent(host::GestureEventType::SelectionChanged))
                    .isOk());
    EXPECT_TRUE(host::GuiExecutive::instance().isCoordInputPanelShown(CoordInputPanel));
    EXPECT_TRUE(JointSession::data().axisLocationSet);

    ASSERT_TRUE(session.tool->pick(session.v()).isOk());
    const host::UTMHelper* manipulator = jointManipulator();
    ASSERT_NE(manipulator, nullptr);
    EXPECT_TRUE(manipulator->getPosition().getLocation().isNear({0, 0, 50}, Near));
    EXPECT_EQ(manipulator->getCurrentMode(), "txtytzrxryrzo");
    EXPECT_TRUE(JointSession::data().applyEnabled);
    EXPECT_TRUE(JointSession::data().axisLocationEnabled);

    // Another vertex, the pointer rested on it first, moves the axis point and the manipulator
    // there; the manipulator lights nothing of the model.
    const host::EntityReference other = testsupport::vertexAt(session.plate, {20, 0, 50});
    (void)session.tool->hover({other});
    EXPECT_TRUE(jointManipulator()->litTargets().empty());
    ASSERT_TRUE(session.tool->pick(other).isOk());
    const Data& data = JointSession::data();
    EXPECT_TRUE(
        (Point{data.axisLocation[0], data.axisLocation[1], data.axisLocation[2]}.isNear({20, 0, 50}, Near)));
    ASSERT_NE(jointManipulator(), nullptr);
    EXPECT_TRUE(jointManipulator()->getPosition().getLocation().isNear({20, 0, 50}, Near));

    ASSERT_TRUE(session.tool->key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(jointManipulator(), nullptr);
    EXPECT_FALSE(host::GuiExecutive::instance().isCoordInputPanelShown(CoordInputPanel));
    EXPECT_EQ(JointSession::stage(), SideOneButton);
    EXPECT_EQ(filter(), "Modeling.Joint.region1");
    EXPECT_FALSE(JointSession::data().axisLocationSet);
    Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons;
    buttons.narrowFrom(JointSession::service().target(), false);
    EXPECT_FALSE(buttons->isStagePopulated(SideOneButton));
    EXPECT_TRUE(entitiesOf(host::entitytype::Joint).empty());
}

// A joint opened for editing fills the panel and the picks; Apply writes the changed kind into it
// through "EditJointCmd", and undo gives the kind back.
TEST(JointTool, AJointOpenedForEditingTakesTheChangedKindThroughItsApply) {
    Bracket model;
    ASSERT_TRUE(testsupport::runCommand(model.bench, host::commandname::joint::Create,
                                        jointBundle(Revolute, {model.f1()}, {model.f2()}).creation())
                    .isOk());
    const auto joint = onlyJoint();
    ASSERT_TRUE(joint);
    ASSERT_TRUE(host::JointPanel::open(joint));
    auto tool = model.bench.startTool(host::commandname::joint::InitEdit);
    const Data& data = JointSession::data();
    EXPECT_EQ(data.name, L"Joint");
    EXPECT_EQ(data.kind, Revolute);
    EXPECT_TRUE(data.axisLocationSet);
    Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons;
    buttons.narrowFrom(JointSession::service().target(), false);
    EXPECT_TRUE(buttons->isStagePopulated(SideOneButton));
    EXPECT_TRUE(buttons->isStagePopulated(SideTwoButton));
    EXPECT_TRUE(data.applyEnabled);
    const std::string before = model.bench.fingerprint();

    model.bench.act([] {
        ASSERT_TRUE(
            host::JointPanel::change(panelkey::Kind, [](Data& edited) { edited.kind = Cylindrical; }));
        ASSERT_TRUE(host::JointPanel::change(panelkey::ApplyCommand, [](Data&) {}));
    });
    ASSERT_TRUE(onlyJoint());
    EXPECT_EQ(as<IEOMJointRepInterface>(onlyJoint())->getKind(), Cylindrical);
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()),
              withArgument(host::textkey::joint::Updated, u"Joint"));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(as<IEOMJointRepInterface>(onlyJoint())->getKind(), Revolute);
    EXPECT_EQ(model.bench.fingerprint(), before);
    // The tool starts over from the joint as the undo left it.
    EXPECT_EQ(data.kind, Revolute);
    host::JointPanel::close();
}

// The axis as the user turned it with the manipulator comes back when the joint is opened for
// editing, in the joint panel and in the orientation panel, and an Apply that changes nothing keeps
// the joint turned so.
TEST(JointTool, AnAxisTurnedWithTheManipulatorComesBackWhenTheJointIsEdited) {
    JointSession session;
    ASSERT_TRUE(session.tool->pick(session.f1()).isOk());
    ASSERT_TRUE(session.tool->confirm().isOk());
    ASSERT_TRUE(session.tool->pick(session.f2()).isOk());
    ASSERT_TRUE(session.tool->confirm().isOk());
    const host::UTMHelper* manipulator = jointManipulator();
    ASSERT_NE(manipulator, nullptr);
    // A turn about the manipulator's z axis: from the tip of its x axis towards the tip of its y.
    const host::UTMPosition at = manipulator->getPosition();
    const Point origin = at.getLocation();
    ASSERT_TRUE(session.tool
                    ->drag(host::ViewPicking::pixelOf(origin + at.getAxialX()),
                           host::ViewPicking::pixelOf(origin + at.getAxialY()), TurnSteps,
                           {host::UTMHelper::turnHandle(ZAxis)})
                    .isOk());
    const Data& data = JointSession::data();
    const host::Matrix3 turned = frameOf(data.alpha.value, data.beta.value, data.gamma.value);
    ASSERT_FALSE(sameFrame(turned, frameOf(-HalfPi, HalfPi, HalfPi)));
    session.pressApply();
    const auto rep = as<IEOMJointRepInterface>(onlyJoint());
    ASSERT_TRUE(rep);
    const auto relative = rep->getRelativeOrientation();
    const host::Matrix3 applied = frameOf(relative[0], relative[1], relative[2]);

    ASSERT_TRUE(session.tool->terminate().isOk());
    ASSERT_TRUE(host::JointPanel::open(onlyJoint()));
    auto tool = session.bench.startTool(host::commandname::joint::InitEdit);
    EXPECT_TRUE(sameFrame(frameOf(data.alpha.value, data.beta.value, data.gamma.value), turned));
    const auto& shown = host::OrientationPanel::instance().getPanelData();
    EXPECT_TRUE(sameFrame(frameOf(shown.alpha.angle, shown.beta.angle, shown.gamma.angle), turned));
    session.pressApply();
    ASSERT_EQ(utf8(session.bench.undoStack().undoLabel()),
              withArgument(host::textkey::joint::Updated, u"Joint"));
    const auto kept = rep->getRelativeOrientation();
    EXPECT_TRUE(sameFrame(frameOf(kept[0], kept[1], kept[2]), applied));
}

// The joint being edited leaves the model, by an undo of its creation or a deletion: the tool lets
// go of it, and the next Apply makes a new joint of the sides picked instead of editing what is gone.
TEST(JointTool, AnEditedJointThatLeavesTheModelLeavesTheNextApplyANewJoint) {
    const std::function<bool(Bracket&, const host::EntityReference&)> ways[] = {
        [](Bracket& model, const host::EntityReference&) { return model.bench.undo(); },
        [](Bracket& model, const host::EntityReference& joint) {
            return model.bench.deleteEntities({joint}).isOk();
        },
    };
    for (const auto& takeAway : ways) {
        Bracket model;
        ASSERT_TRUE(testsupport::runCommand(model.bench, host::commandname::joint::Create,
                                            jointBundle(Revolute, {model.f1()}, {model.f2()}).creation())
                        .isOk());
        const auto joint = as<drovek::vorla::appfw::IEntityInterface>(onlyJoint());
        ASSERT_TRUE(joint);
        ASSERT_TRUE(host::JointPanel::open(onlyJoint()));
        auto tool = model.bench.startTool(host::commandname::joint::InitEdit);
        ASSERT_TRUE(takeAway(model, joint->getEntityReference()));
        ASSERT_FALSE(onlyJoint());
        const std::string gone = model.bench.fingerprint();

        ASSERT_TRUE(tool.pick(model.f1()).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        ASSERT_TRUE(tool.pick(model.f2()).isOk());
        EXPECT_TRUE(JointSession::data().applyEnabled);
        model.bench.act([] { ASSERT_TRUE(host::JointPanel::change(panelkey::ApplyCommand, [](Data&) {})); });
        expectRevoluteBetweenPins();
        EXPECT_EQ(model.bench.messages().back().key, host::textkey::joint::Created);
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), gone);
        host::JointPanel::close();
    }
}

// The stage buttons step between the stages and empty them; an area pick right after a side stage
// begins is the click that began it, and is passed by until the pointer moves.
TEST(JointTool, StageButtonsStepAndEmptyTheStagesAndAnAreaPickAtOnceIsPassedBy) {
    JointSession session;
    Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons;
    buttons.narrowFrom(JointSession::service().target(), false);
    const auto areaPick = [&session](const host::EntityReference& entity) {
        return session.tool->send(host::GestureDelivery::makeEvent(host::GestureEventType::AreaPick,
                                                                   host::GestureKind::Primary, {entity}));
    };
    ASSERT_TRUE(areaPick(session.f1()).isOk());
    EXPECT_FALSE(buttons->isStagePopulated(SideOneButton));
    // The joint tool answers no rest of the pointer, only its move.
    (void)session.tool->hover({session.f1()});
    ASSERT_TRUE(areaPick(session.f1()).isOk());
    EXPECT_TRUE(buttons->isStagePopulated(SideOneButton));

    // The second side's button needs the first side; the axis button needs the second.
    session.bench.act([&] { buttons->stageButtonPressed(AxisButton); });
    EXPECT_EQ(JointSession::stage(), SideOneButton);
    session.bench.act([&] { buttons->stageButtonPressed(SideTwoButton); });
    EXPECT_EQ(JointSession::stage(), SideTwoButton);
    ASSERT_TRUE(session.tool->pick(session.f2()).isOk());
    EXPECT_EQ(buttons->getStageTipColor(SideOneButton), "#FF00FF00");
    EXPECT_EQ(buttons->getStageTipColor(SideTwoButton), "");
    EXPECT_FALSE(buttons->isStageEnabled(AxisButton));  // the axis comes from the sides
    EXPECT_TRUE(buttons->isTwoStage());

    session.bench.act([&] { buttons->onStageButtonReset(SideOneButton); });
    EXPECT_FALSE(buttons->isStagePopulated(SideOneButton));
    EXPECT_TRUE(buttons->isStagePopulated(SideTwoButton));
    EXPECT_FALSE(JointSession::data().applyEnabled);
    session.bench.act([&] { buttons->stageButtonPressed(SideOneButton); });
    EXPECT_EQ(JointSession::stage(), SideOneButton);
    EXPECT_EQ(filter(), "Modeling.Joint.region1");
}

// The host resumes the tool after another ran meanwhile: the tool starts over, and what it lit of
// the picks before is no longer lit, neither then nor once the tool has ended; it keeps three
// colours of its own while it runs and none after.
TEST(JointTool, AResumedToolLeavesNothingLitOfWhatItPickedBefore) {
    JointSession session;
    const auto& highlights = host::HighlightManager::instance();
    const std::size_t running = highlights.registeredCount();
    ASSERT_TRUE(session.tool->pick(session.f1()).isOk());
    ASSERT_TRUE(session.tool->confirm().isOk());
    ASSERT_TRUE(highlights.isHighlighted(session.f1()));
    (void)session.tool->suspend();
    ASSERT_TRUE(session.tool->resume().isOk());
    EXPECT_EQ(JointSession::stage(), SideOneButton);
    EXPECT_FALSE(highlights.isHighlighted(session.f1()));
    EXPECT_EQ(highlights.registeredCount(), running);
    ASSERT_TRUE(session.tool->terminate().isOk());
    EXPECT_FALSE(highlights.isHighlighted(session.f1()));
    EXPECT_EQ(highlights.registeredCount(), running - JointHighlightColours);
}

// Once the tool ends, its glyphs leave the view and a panel change reaches it no more.
TEST(JointTool, EndingTheToolTakesItsGlyphsAwayAndItHearsThePanelNoMore) {
    JointSession session;
    ASSERT_TRUE(shown(host::entitytype::JointPreview));
    ASSERT_TRUE(shown(host::entitytype::TransientMarker));
    ASSERT_TRUE(session.tool->terminate().isOk());
    EXPECT_FALSE(shown(host::entitytype::JointPreview));
    EXPECT_FALSE(shown(host::entitytype::TransientMarker));
    session.change(panelkey::AutoApplied, [](Data& data) { data.autoAppliedMode = true; });
    EXPECT_TRUE(session.bench.messages().empty() ||
                session.bench.messages().back().key != host::textkey::joint::ModeAuto);
}

}  // namespace
}  // namespace jointtest
