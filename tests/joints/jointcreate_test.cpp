// Joints made, edited and removed through the joint commands of the loaded library: the model's
// joint with its sides, points and orientation, its place under its instance's joint group, the
// messages, and each command's undo and redo.

#include <gtest/gtest.h>

#include <numbers>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/connections/joints.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/typekeys.h"
#include "host/registry/registryaccess.h"
#include "host/undo/undostack.h"
#include "plugins/modelingplugin/api/zynijointbizlogicinterface.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/joints/bracket.h"
#include "tests/support/texts.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using testsupport::as;
using testsupport::entitiesOf;
using testsupport::utf8;
using Zyn::EOM::IEOMJointRepInterface;
using Zyn::EOM::JointSide;
using Point = Zyn::ZynDouble3DPoint;

// The tolerance for side points read back from the model.
constexpr double Near = 1e-6;
constexpr double HalfPi = std::numbers::pi / 2;

// The call fills the regions and their instances together, so both sequences must be supplied
// though only the regions are counted.
std::size_t sideRegionCount(IEOMJointRepInterface& rep, JointSide side) {
    Zyn::EOM::IEOMApplicationRegionSequence regions;
    Zyn::EOM::IEOMInstanceSequence instances;
    rep.getSideRegions(side, regions, instances);
    return regions.size();
}

std::string undoLabel(host::Workbench& bench) {
    return utf8(bench.undoStack().undoLabel());
}

// Builds the expected text from its text id and argument, so the comparison follows the wording
// the text table holds.
std::string labelText(int id, const icu::UnicodeString& argument) {
    host::LocalStr text(id);
    return utf8(text.format(argument).getUStr());
}

// Searches the whole list of messages, not just the last one, and needs key and severity to match
// on the same message. The text is not compared; a test that cares about it does so itself.
bool wasShown(host::Workbench& bench, const char* key, host::Severity severity) {
    for (const auto& message : bench.messages()) {
        if (message.key == key && message.severity == severity) {
            return true;
        }
    }
    return false;
}

TEST(JointCreation, ARevoluteJointBetweenTwoPinsTakesTheirAxisAndComesAndGoesWithUndo) {
    Bracket model;
    // Taken before the command, so that the undo further down can be compared with the untouched
    // model.
    const std::string before = model.bench.fingerprint();
    const auto result = testsupport::runCommand(model.bench, host::commandname::joint::Create,
                                                jointBundle(Revolute, {model.f1()}, {model.f2()}).creation());
    ASSERT_TRUE(result.isOk());

    expectRevoluteBetweenPins();
    const auto joint = onlyJoint();
    // The checks below go through this pointer, so the test has to stop here if there is not
    // exactly a joint to look at.
    ASSERT_TRUE(joint);
    const auto rep = as<IEOMJointRepInterface>(joint);
    EXPECT_EQ(sideRegionCount(*rep, JointSide::First), 1U);
    EXPECT_EQ(sideRegionCount(*rep, JointSide::Second), 1U);
    EXPECT_TRUE(rep->isAxisLocationGivenDefined());
    EXPECT_EQ(joint->getStatus(), modeling::jointstatus::Complete);

    // Under a new joint group of the bracket's one instance, shown in the browser.
    const auto entity = as<drovek::vorla::appfw::IEntityInterface>(joint);
    const auto group = entity->getParent();
    ASSERT_TRUE(group);
    EXPECT_EQ(utf8(group->getTypeName()), utf8(host::entitytype::JointGroup));
    // The joint names its instance as a model object, while the group's parent is a browser
    // entity. The factory leads from the one to the other, and the references can then be
    // compared.
    const auto instance = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        as<Zyn::EOM::IEOMObjectInterface>(joint->getInstance()));
    EXPECT_EQ(group->getParent()->getEntityReference(), instance->getEntityReference());
    EXPECT_TRUE(host::hasBrowserNode(entity));

    host::LocalStr created(host::textkey::joint::Created);
    // Formatting changes `created` itself, which is why its text can be read from it two lines
    // later. The kind's name comes first, the joint's name second.
    created.format(host::LocalStr("JOINT_UITYPENAME_REVOLUTE").getUStr(), u"Joint");
    EXPECT_TRUE(wasShown(model.bench, host::textkey::joint::Created, host::Severity::Info));
    // Stricter than the line before: the message must be the last one shown and carry the full
    // text.
    EXPECT_EQ(utf8(model.bench.messages().back().text), utf8(created.getUStr()));
    EXPECT_EQ(undoLabel(model.bench), labelText(host::textid::joint::CreatedLabel, u"Joint"));

    // Must be taken before the undo, since it is what the redo has to bring back.
    const std::string after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(entitiesOf(host::entitytype::Joint).empty());
    // The group was made by the same command, so one undo has to take it away along with the
    // joint.
    EXPECT_TRUE(entitiesOf(host::entitytype::JointGroup).empty());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
    ASSERT_TRUE(onlyJoint());
    // The joint is fetched again after the redo rather than through `entity`, which was obtained
    // before the undo.
    EXPECT_TRUE(host::hasBrowserNode(as<drovek::vorla::appfw::IEntityInterface>(onlyJoint())));
}

TEST(JointCreation, ASphericalJointAtAVertexTiesBothPointsToIt) {
    Bracket model;
    const auto result = testsupport::runCommand(
        model.bench, host::commandname::joint::Create,
        jointAtBundle(Spherical, {model.f1()}, {model.f2()}, model.v(), {0, 0, 50}).creation());
    ASSERT_TRUE(result.isOk());
    // The vertex and the coordinates are those handed to the command, so the given place must win
    // over the axis the two pins would give.
    expectSphericalAt(model.v(), {0, 0, 50});
    const std::string after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

// A bundle the update cannot take leaves the model as it was and stacks nothing: a missing
// distribution mode (which the update once answered with success after rebuilding the regions),
// a kind out of range, sides that overlap, and a command without its bundle.
TEST(JointCreation, ARefusedBundleLeavesNothing) {
    Bracket model;
    const std::string before = model.bench.fingerprint();
    // Model and stack are measured once for all the cases, which works because each refusal must
    // leave both as they were. A case that left something behind would make the later ones fail
    // too.
    const std::size_t steps = model.bench.undoStack().undoCount();
    JointParameters noMode = jointBundle(Revolute, {model.f1()}, {model.f2()});
    // Only this key is taken out, so the rest of the bundle is the one the first test creates a
    // joint with.
    noMode.bundle.remove(key::Distribution1);
    JointParameters badKind = jointBundle(Revolute, {model.f1()}, {model.f2()});
    badKind.bundle.setValue(key::Kind, 9);
    // The first pin's face is on both sides; the second side's other face does not make up for it.
    const JointParameters overlap = jointBundle(Revolute, {model.f1()}, {model.f1(), model.f2()});
    const struct {
        const char* what;
        Bundle outer;
    } cases[] = {{"no distribution mode", noMode.creation()},
                 {"a kind above 8", badKind.creation()},
                 {"overlapping sides", overlap.creation()},
                 {"no cmdParams", Bundle()}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_FALSE(
            testsupport::runCommand(model.bench, host::commandname::joint::Create, each.outer).isOk());
        EXPECT_EQ(model.bench.fingerprint(), before);
        // A step that changes nothing would leave the fingerprint alone, so the stack is counted
        // as well.
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    }
    // Checked once after the loop, so it shows that a refusal was reported, not that each of them
    // was.
    EXPECT_TRUE(wasShown(model.bench, host::textkey::joint::CreationFailed, host::Severity::Error));
}

// A joint between two parts lies in the assembly that holds both: for two top-level parts the
// model's own assembly, which is its own instance, and for two parts of a sub-assembly the
// instance that places it. It goes into a joint group under that instance's browser entity, joins
// the two part instances, and comes and goes with undo.
struct AssemblyCase {
    const char* name;
    // Also decides the shape of the parts: blocks inside the sub-assembly, cylinders at the top
    // level.
    bool inSubAssembly;
};

TEST(JointCreation, SidesInTwoPartsJoinUnderTheAssemblyThatHoldsBoth) {
    for (const AssemblyCase& each : {AssemblyCase{"top level", false}, AssemblyCase{"sub-assembly", true}}) {
        SCOPED_TRACE(each.name);
        // A new bench for each case, so that onlyJoint() below finds the joint of this case and no
        // other.
        host::Workbench bench;
        const host::BenchAssembly holder =
            each.inSubAssembly ? bench.addSubAssembly("Sub") : bench.topAssembly();
        const host::BlockSize size{20, 20, 10};
        const auto left = each.inSubAssembly ? bench.addBlockIn("Left", size, holder)
                                             : bench.addCylinder("Left", {PinRadius, PinHeight}, {0, 0, 0});
        const auto right = each.inSubAssembly
                               ? bench.addBlockIn("Right", size, holder, {0, 0, 30})
                               : bench.addCylinder("Right", {PinRadius, PinHeight}, {0, 0, 30});
        // A block has no lateral face to pick, so its top face stands for the side; a cylinder
        // gives its lateral face as in the bracket.
        const auto side = [&](const host::BenchPart& part) {
            return each.inSubAssembly ? part.topFace() : Bracket::lateralOf(part);
        };
        const std::string before = bench.fingerprint();
        const auto bundle =
            jointAtBundle(Spherical, {side(left)}, {side(right)}, right.vertex(0), {0, 0, 30});
        ASSERT_TRUE(
            testsupport::runCommand(bench, host::commandname::joint::Create, bundle.creation()).isOk());

        const auto joint = onlyJoint();
        ASSERT_TRUE(joint);
        const auto instance = host::ServiceHelper::getEntityFactory()->getEntityForObject(
            as<Zyn::EOM::IEOMObjectInterface>(joint->getInstance()));
        // The next line goes through this pointer, so a joint without a browser entity for its
        // instance has to stop the test here.
        ASSERT_TRUE(instance);
        // The joint's own instance is checked here and the place of its group in the browser
        // below. They are read in different ways, and both must lead to the holder.
        EXPECT_EQ(instance->getEntityReference(), holder.instanceRef());
        const auto group = as<drovek::vorla::appfw::IEntityInterface>(joint)->getParent();
        ASSERT_TRUE(group);
        EXPECT_EQ(utf8(group->getTypeName()), utf8(host::entitytype::JointGroup));
        EXPECT_EQ(group->getParent()->getEntityReference(), holder.instanceRef());
        EXPECT_TRUE(host::hasBrowserNode(as<drovek::vorla::appfw::IEntityInterface>(joint)));

        const std::string after = bench.fingerprint();
        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(bench.fingerprint(), before);
        ASSERT_TRUE(bench.redo());
        EXPECT_EQ(bench.fingerprint(), after);
    }
}

}  // namespace
}  // namespace jointtest

namespace jointtest {
namespace {

// The bracket with the revolute joint J1 between the pins and the spherical joint J2 at V, both in
// the joint group G of the bracket's instance.
struct TwoJoints : Bracket {
    // The order of the two commands counts: j1() and j2() tell the joints apart by their position
    // in the list.
    TwoJoints() {
        (void)testsupport::runCommand(bench, host::commandname::joint::Create,
                                      jointBundle(Revolute, {f1()}, {f2()}).creation());
        (void)testsupport::runCommand(bench, host::commandname::joint::Create,
                                      jointAtBundle(Spherical, {f1()}, {f2()}, v(), {0, 0, 50}).creation());
    }
    // Asks for the joints at each call, so the answer follows deletion, undo and redo.
    static drovek::vorla::appfw::IEntities joints() { return entitiesOf(host::entitytype::Joint); }
    // This and the two below index into the current list and need the joints and the group to
    // exist. Take the references before a deletion, not after it.
    host::EntityReference j1() const { return joints()[0]->getEntityReference(); }
    host::EntityReference j2() const { return joints()[1]->getEntityReference(); }
    host::EntityReference g() const {
        return entitiesOf(host::entitytype::JointGroup)[0]->getEntityReference();
    }
};

// The kind is passed as an untyped value so that a test can also send one of the wrong type, such
// as 2.5. The bundle names the joint and carries this single parameter, which makes the edit leave
// out sides, points and orientation.
Bundle kindEdit(const host::EntityReference& joint, const Zyn::ZynAny_22_3& kind) {
    Zyn::CmdParameters parameters;
    parameters.push_back({key::Kind, kind});
    Bundle outer;
    outer.setValue(host::commandkey::joint::EditedJoint, joint);
    outer.setValue(host::commandkey::joint::Parameters, parameters);
    return outer;
}

std::int32_t kindOf(const host::EntityReference& joint) {
    // Looks the joint up by its reference each time, so it can be asked again after undo and redo.
    return as<IEOMJointRepInterface>(host::ServiceHelper::getRootManager()->getEntity(joint))->getKind();
}

TEST(JointEditing, AKindAloneIsEditedWithItsOwnUndoAndAKindOutOfRangeIsRefused) {
    TwoJoints model;
    const auto j1 = model.j1();
    // Counted after the two creations, so the steps added from here on belong to the edits.
    const std::size_t steps = model.bench.undoStack().undoCount();
    ASSERT_TRUE(testsupport::runCommand(model.bench, host::commandname::joint::Edit,
                                        kindEdit(j1, Zyn::ZynAny_22_3(Cylindrical)))
                    .isOk());
    EXPECT_EQ(kindOf(j1), Cylindrical);
    host::LocalStr updated(host::textkey::joint::Updated);
    // The text that reports the update also serves as the undo label.
    EXPECT_EQ(undoLabel(model.bench), utf8(updated.format(u"Joint").getUStr()));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(kindOf(j1), Revolute);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(kindOf(j1), Cylindrical);

    // Taken with the joint cylindrical again after the redo; none of the edits below may move the
    // model away from it.
    const std::string edited = model.bench.fingerprint();
    const struct {
        const char* what;
        Zyn::ZynAny_22_3 kind;
        // Success and a change are separate things: setting the kind the joint already has
        // succeeds, yet the checks below still expect no new step.
        bool succeeds;
    } cases[] = {{"the kind it has", Zyn::ZynAny_22_3(Cylindrical), true},
                 {"9", Zyn::ZynAny_22_3(9), false},
                 {"-1", Zyn::ZynAny_22_3(-1), false},
                 {"no number", Zyn::ZynAny_22_3(2.5), false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(
            testsupport::runCommand(model.bench, host::commandname::joint::Edit, kindEdit(j1, each.kind))
                .isOk(),
            each.succeeds);
        EXPECT_EQ(model.bench.fingerprint(), edited);
        // The one step is the change to cylindrical, undone and redone above. Neither the repeated
        // kind nor the refused ones may add to it.
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    }
}

TEST(JointRemoval, AJointGroupGoesWithItsJointsEachOnceAndComesBackWithUndo) {
    // The second run lists each joint beside the group that holds it, so each is reached in two
    // ways and must still be removed once.
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "the joints and their group" : "the group");
        TwoJoints model;
        const std::string before = model.bench.fingerprint();
        // Held from before the deletion, because afterwards the group can no longer be found by
        // its type, and its browser node is still to be asked for.
        const auto group = entitiesOf(host::entitytype::JointGroup)[0];
        const References removed =
            listed ? References{model.j1(), model.j2(), model.g()} : References{model.g()};
        ASSERT_TRUE(model.bench.deleteEntities(removed).isOk());
        EXPECT_TRUE(TwoJoints::joints().empty());
        EXPECT_TRUE(entitiesOf(host::entitytype::JointGroup).empty());
        EXPECT_FALSE(host::hasBrowserNode(group));
        EXPECT_TRUE(entitiesOf(host::entitytype::Joint).empty());
        // The label counts 2 in both runs: the group is not counted, and joints listed beside it
        // are not counted twice.
        EXPECT_EQ(undoLabel(model.bench), labelText(host::textid::joint::RemovedLabel, u"2"));
        const std::string after = model.bench.fingerprint();
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), before);
        // The lines below index into the group list, so the test goes on only when the undo has
        // brought both joints back.
        ASSERT_EQ(TwoJoints::joints().size(), 2U);
        EXPECT_TRUE(host::hasBrowserNode(entitiesOf(host::entitytype::JointGroup)[0]));
        // Both joints must be back under the group, not merely back in the model.
        EXPECT_EQ(entitiesOf(host::entitytype::JointGroup)[0]->getChildCount(), 2U);
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(model.bench.fingerprint(), after);
    }
}

// A joint oriented by a coordinate system files it among the referenced systems; deleting the joint
// from the browser, or the joint group it is in, files it among the unreferenced ones again in the
// removal's own step, and undo and redo file it each time.
TEST(JointRemoval, DeletingAJointFromTheBrowserFilesItsSystemAmongTheUnreferencedOnes) {
    for (const bool wholeGroup : {false, true}) {
        SCOPED_TRACE(wholeGroup ? "its group" : "the joint");
        Bracket model;
        const auto system = orientation_test::makeSystem(model.bench, u"CS_A");
        ASSERT_TRUE(system);
        JointParameters joint = jointBundle(Revolute, {model.f1()}, {model.f2()});
        // The switch and the list go together: one tells the joint to use a coordinate system, the
        // other names which.
        joint.bundle.setValue(key::UseStandardCoordSys, true);
        joint.setList(key::StandardCoordSys, {system->getEntityReference()});
        ASSERT_TRUE(
            testsupport::runCommand(model.bench, host::commandname::joint::Create, joint.creation()).isOk());
        // Without this the check after the deletion would prove nothing, since a system that was
        // never filed as referenced would pass it as well.
        ASSERT_TRUE(orientation_test::filedAsReferenced(system));
        // Counted after the creation, so the single step expected below is the removal with the
        // refiling inside it.
        const std::size_t steps = model.bench.undoStack().undoCount();

        const auto deleted = wholeGroup ? entitiesOf(host::entitytype::JointGroup)[0]
                                        : as<drovek::vorla::appfw::IEntityInterface>(onlyJoint());
        ASSERT_TRUE(model.bench.deleteEntity(deleted->getEntityReference()).isOk());
        EXPECT_FALSE(onlyJoint());
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
        // With one joint in the group, deleting the group carries the same label as deleting the
        // joint itself.
        EXPECT_EQ(undoLabel(model.bench), "Remove Joint");
        EXPECT_FALSE(orientation_test::filedAsReferenced(system));
        ASSERT_TRUE(model.bench.undo());
        // A single undo must restore the filing too, which it can only do if the refiling is part
        // of the removal's step.
        EXPECT_TRUE(orientation_test::filedAsReferenced(system));
        ASSERT_TRUE(model.bench.redo());
        EXPECT_FALSE(orientation_test::filedAsReferenced(system));
    }
}

}  // namespace
}  // namespace jointtest

namespace jointtest {
namespace {

// The host refits a joint to a changed model: a side point moved away from the axis the sides give
// goes back to it, and the joint keeps its members and its group.
TEST(JointRefit, ASidePointOffTheAxisReturnsToIt) {
    Bracket model;
    ASSERT_TRUE(testsupport::runCommand(model.bench, host::commandname::joint::Create,
                                        jointBundle(Revolute, {model.f1()}, {model.f2()}).creation())
                    .isOk());
    const auto joint = onlyJoint();
    const auto rep = as<IEOMJointRepInterface>(joint);
    IEOMJointRepInterface::RegionPointer region;
    IEOMJointRepInterface::InstancePointer instance;
    // The side's point comes back as a general region, so it has to be narrowed to a point before
    // it can be moved.
    rep->getSidePoint(JointSide::First, region, instance);
    const auto point = as<Zyn::EOM::IEOMPointInterface>(region);
    ASSERT_TRUE(point);
    // Moved by 5 in x and in y at the same height, so its nearest place on the pins' axis is (0,
    // 0, 20), where the refit has to put it.
    model.bench.act([&] { point->setLocation({5, 5, 20}); });
    // Makes sure the move took effect; otherwise the check after the refit would pass without the
    // refit doing anything.
    ASSERT_TRUE(sidePoint(*rep, JointSide::First).isNear({5, 5, 20}, Near));

    Zyn::ZynSmartPointer<modeling::ZynIJointBizLogicInterface> tool;
    // The tool is taken from the service registered for the create command and narrowed to its
    // interface, so the refit runs on the loaded library's own object.
    tool.narrowFrom(host::RegistryAccess::featureService(host::commandname::joint::Create).target(), false);
    ASSERT_TRUE(tool);
    // Handed back unchanged, so the refit works on the same sides, and kept to compare the count
    // afterwards.
    const auto members = rep->getInteraction()->getMembers();
    // Starts as a failure, so the check below cannot pass unless the action has run and stored its
    // own result.
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    model.bench.act([&] {
        result =
            tool->updateJoint(Zyn::ZynIService(joint), Zyn::ZynIService(joint->getInstance()), members, {});
    });
    ASSERT_TRUE(result.isOk());
    EXPECT_TRUE(sidePoint(*rep, JointSide::First).isNear({0, 0, 20}, Near));
    EXPECT_EQ(rep->getInteraction()->getMembers().size(), members.size());
    EXPECT_TRUE(host::hasBrowserNode(as<drovek::vorla::appfw::IEntityInterface>(joint)));
}

}  // namespace
}  // namespace jointtest
