// The glue tool as a user drives it through the loaded library: two touching blocks glued at the
// second pick, glue that exists updated, kept or left by a cancel, a pair that meets only along an
// edge, a mesh without geometry on a block, candidates without a partner, objects deselected in the
// browser, the host's refusal of bad parameters, the confirmed pick mode, and parts picked in the
// view and in the browser as the objects that stand for them; and the glue tree a deletion leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/commands/cmdhelper.h"
#include "host/api/display/displayhelp.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/glue.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/entity.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/parts/glueentities.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/tools/eventhandler.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"
#include "host/picking/viewpicking.h"
#include "tests/glue/gluebench.h"
#include "tests/support/plates.h"
#include "tests/support/undoredo.h"

namespace {

using namespace gluetest;
using testsupport::entitiesOf;
using testsupport::utf8;
using Zyn::EOM::GlueSide;

std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

std::vector<std::string> argumentsOf(const host::ShownMessage& message) {
    std::vector<std::string> texts;
    texts.reserve(message.arguments.size());
    for (const auto& argument : message.arguments) {
        texts.push_back(utf8(argument));
    }
    return texts;
}

std::string textOf(int id) {
    return utf8(host::LocalStr(id).getUStr());
}

// The one entity of a type, with the checks that there is exactly one.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> only(const char16_t* type) {
    const auto entities = entitiesOf(type);
    EXPECT_EQ(entities.size(), 1U) << utf8(icu::UnicodeString(type));
    return entities.empty() ? Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>() : entities[0];
}

// What the glue selection lights whole, in any order.
std::set<host::EntityReference> litForGlue() {
    const auto* channel = host::DisplayState::instance().highlightChannels().channel(
        host::ConnHighlight::inst()->GlueSelectionType());
    return channel == nullptr ? std::set<host::EntityReference>()
                              : std::set<host::EntityReference>(channel->wholeEntities.begin(),
                                                                channel->wholeEntities.end());
}

TEST(GlueJourney, TwoTouchingBlocksAreGluedAtTheSecondPickAndUndoneAndRedone) {
    GlueBench model;
    const auto before = model.bench.fingerprint();
    auto tool = model.start();
    // The workflow's step, then the instruction.
    const auto& shown = host::AtMouseInstruction::instance().history();
    ASSERT_GE(shown.size(), 2U);
    EXPECT_EQ(shown[shown.size() - 2], "130017");
    EXPECT_EQ(instruction(), "130078");
    EXPECT_EQ(model.lastMessage().key, "130078");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Info);
    EXPECT_TRUE(host::DisplayState::instance().isCategoryVisible(0U));

    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    EXPECT_EQ(model.lastMessage().key, "130080");
    EXPECT_EQ(instruction(), "130080");
    EXPECT_TRUE(entitiesOf(host::entitytype::GlueContact).empty());

    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
    const auto group = only(host::entitytype::GlueGroup);
    const auto glue = only(host::entitytype::GlueInteraction);
    const auto patch = only(host::entitytype::GlueContact);
    ASSERT_TRUE(group && glue && patch);
    EXPECT_EQ(
        utf8(testsupport::as<drovek::vorla::plugin::modeling::IBaseEntityInterface>(group)->getDisplayName()),
        textOf(130084));
    EXPECT_EQ(group->getParent()->getEntityReference().objectId(), model.assembly.instanceEntityId);
    EXPECT_EQ(glue->getParent()->getEntityReference(), group->getEntityReference());
    EXPECT_EQ(patch->getParent()->getEntityReference(), glue->getEntityReference());
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), testsupport::text("CMD_GLUE_CREATE"));
    EXPECT_EQ(model.lastMessage().key, "130073");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Info);
    EXPECT_EQ(argumentsOf(model.lastMessage()), (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_EQ(instruction(), "130078");
    // The run ends with nothing lit for glue and nothing selected, in the tool or in the host.
    EXPECT_TRUE(litForGlue().empty());
    EXPECT_TRUE(host::SelectionState::instance().selection().empty())
        << host::SelectionState::instance().describe();
    EXPECT_TRUE(host::SelectionState::instance().pickList().empty());

    const auto after = model.bench.fingerprint();
    testsupport::expectUndoAndRedo(model.bench, before, after);
}

// A part that holds only a mesh of hexahedra, as an import brings one in, sits on A: picking A
// and the mesh's part glues the block's top face to the mesh, and undo takes it back.
TEST(GlueJourney, AMeshWithoutGeometryIsGluedToTheBlockItSitsOn) {
    GlueBench model;
    const auto mesh = model.addMeshCubeOnA();
    const auto before = model.bench.fingerprint();
    auto tool = model.start();
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(mesh)).isOk());

    const auto patch = only(host::entitytype::GlueContact);
    ASSERT_TRUE(patch);
    const auto rep = testsupport::as<Zyn::EOM::IEOMGlueRepInterface>(patch);
    const auto onBody = rep->isRegionSide(GlueSide::First) ? GlueSide::First : GlueSide::Second;
    const auto onMesh = onBody == GlueSide::First ? GlueSide::Second : GlueSide::First;
    ASSERT_TRUE(rep->isRegionSide(onBody));
    EXPECT_FALSE(rep->isRegionSide(onMesh));
    const auto faces = rep->getApplicationRegion(onBody)->getEntities();
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(faces[0], model.a.topFace());
    EXPECT_TRUE(
        testsupport::as<drovek::vorla::appfw::IGluePatchEntityInterface>(patch)->getSupportObject(onMesh));
    EXPECT_EQ(model.lastMessage().key, "130073");
    EXPECT_EQ(argumentsOf(model.lastMessage()), (std::vector<std::string>{"1", "1", "2"}));

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// A meshed with hexahedra, its mesh holding a continuous mesh of its own as an imported body holds
// one: that is the continuous mesh of A's body, and A's mesh is still A's own, so A alone is one
// object to glue (the hint of the first pick) and A and B are glued once, on their bodies.
TEST(GlueJourney, ABlockWhoseMeshHoldsAContinuousMeshIsOneObjectWithIt) {
    constexpr std::uint32_t Cells = 2;
    GlueBench model;
    host::MeshBodyObject* mesh = nullptr;
    host::ContinuousMeshPointer held;
    model.bench.act([&] {
        mesh = &host::meshBlock(model.bench.model(), *model.a.body, Cells, Cells, Cells);
        ASSERT_TRUE(static_cast<Zyn::PersistenceFW::CAEData::IMeshBodyInterface&>(*mesh)
                        .createContinuousMesh(mesh->getFEMeshes(), 0, u"", held)
                        .isOk());
    });
    const host::GeomTopo body(model.a.bodyRef());
    EXPECT_TRUE(body.get3DConMesh() == held);
    EXPECT_TRUE(body.get2DConMesh().isNull());

    auto tool = model.start();
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    EXPECT_EQ(model.lastMessage().key, "130080");
    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 1U);
    EXPECT_EQ(model.lastMessage().key, "130073");
    EXPECT_EQ(argumentsOf(model.lastMessage()), (std::vector<std::string>{"1", "1", "2"}));
}

// With solid bodies switched off in the display menu, the blocks' instances hold nothing to glue.
TEST(GlueJourney, BlocksOfAKindTheViewHidesAreNoCandidates) {
    GlueBench model;
    const host::EntityTypeID solids(model.a.bodyRef().typeId());
    host::DisplayHelp::setVisible(solids, false);
    const auto before = model.bench.fingerprint();
    auto tool = model.start();
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
    EXPECT_TRUE(entitiesOf(host::entitytype::GlueContact).empty());
    EXPECT_EQ(model.bench.fingerprint(), before);

    host::DisplayHelp::setVisible(solids, true);
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 1U);
}

// Glues A and B at the tool's second pick, as the first journey does.
void glueAAndB(GlueBench& model, host::ToolDriver& tool) {
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
    ASSERT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 1U);
}

// Glue of A with a mesh of its own on it, with as many patches in the model as the pair has
// members: the user is asked about it, as about glue of two bodies.
TEST(GlueJourney, GlueWithAMeshSideIsAskedAboutWhateverThePatchesNumber) {
    GlueBench model;
    const auto mesh = model.addMeshCubeOnA();
    auto tool = model.start();
    glueAAndB(model, tool);
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(mesh)).isOk());
    ASSERT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 2U);

    model.bench.answerDialogs({host::DialogAnswer::First});
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(mesh)).isOk());
    const auto dialogs = host::MessageArea::instance().messagesOf(host::MessageKind::ThreeButton);
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(utf8(dialogs[0].text), "1" + textOf(130059));
    EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 2U);
}

Zyn::ZynSmartPointer<drovek::vorla::appfw::IGlueEntityInterface> onlyGlue() {
    return testsupport::as<drovek::vorla::appfw::IGlueEntityInterface>(
        only(host::entitytype::GlueInteraction));
}

TEST(GlueJourney, GlueThatExistsIsUpdatedWithTheNewTolerancesWhenTheUserSaysSo) {
    GlueBench model;
    auto tool = model.start();
    glueAAndB(model, tool);
    const auto glued = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    ASSERT_TRUE(tool.set(gluepanel::PairTolerance, tolerance(2 * PairTolerance)).isOk());
    model.bench.answerDialogs({host::DialogAnswer::First});
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());

    const auto dialogs = host::MessageArea::instance().messagesOf(host::MessageKind::ThreeButton);
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(utf8(dialogs[0].text), "1" + textOf(130059));
    ASSERT_EQ(dialogs[0].dialogTexts.size(), 2U);
    EXPECT_EQ(utf8(dialogs[0].dialogTexts[0]), textOf(130060));
    EXPECT_EQ(utf8(dialogs[0].dialogTexts[1]), textOf(130061));
    EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 1U);
    const auto glue = onlyGlue();
    EXPECT_EQ(glue->getPairTolerance().value, 2 * PairTolerance);
    EXPECT_EQ(glue->getPatchTolerance().value, PatchTolerance);
    EXPECT_FALSE(glue->usesMinimumPatchTolerance());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(model.lastMessage().key, "130066");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Info);
    EXPECT_EQ(argumentsOf(model.lastMessage()), std::vector<std::string>{"1"});

    const auto updated = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(onlyGlue()->getPairTolerance().value, PairTolerance);
    EXPECT_EQ(model.bench.fingerprint(), glued);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(onlyGlue()->getPairTolerance().value, 2 * PairTolerance);
    EXPECT_EQ(model.bench.fingerprint(), updated);
}

// The run as the user leaves it; nothing of the model or the undo stack may have changed.
struct Unchanged {
    explicit Unchanged(GlueBench& glueModel)
        : model(glueModel), print(model.bench.fingerprint()), steps(model.bench.undoStack().undoCount()) {}
    void check() const {
        EXPECT_EQ(model.bench.fingerprint(), print);
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    }
    GlueBench& model;
    std::string print;
    std::size_t steps;
};

TEST(GlueJourney, KeepingOrCancellingLeavesGlueThatExistsAsItWas) {
    GlueBench model;
    auto tool = model.start();
    glueAAndB(model, tool);
    ASSERT_TRUE(tool.set(gluepanel::PairTolerance, tolerance(2 * PairTolerance)).isOk());
    const Unchanged kept(model);

    model.bench.answerDialogs({host::DialogAnswer::Second});
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    EXPECT_FALSE(tool.pick(instanceRef(model.b)).isOk());
    kept.check();
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    EXPECT_EQ(model.lastMessage().key, "130067");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Warning);

    model.bench.answerDialogs({host::DialogAnswer::Cancel});
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
    kept.check();
    EXPECT_EQ(host::AtMouseInstruction::instance().errorIcon(), "sim_status_executed_failed.png");
    EXPECT_EQ(model.lastMessage().key, "130076");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Info);
}

// Blocks that meet along an edge touch, but share no area to glue: the command makes nothing and
// stacks nothing, and the user is told that nothing was glued.
TEST(GlueJourney, BlocksMeetingOnlyAlongAnEdgeAreNotGlued) {
    GlueBench model;
    const auto d = model.bench.addBlockIn("D", {Side, Side, Side}, model.assembly, {0, 3 * Side, 0});
    const auto e = model.bench.addBlockIn("E", {Side, Side, Side}, model.assembly, {Side, 4 * Side, 0});
    auto tool = model.start();
    const Unchanged untouched(model);
    ASSERT_TRUE(tool.pick(instanceRef(d)).isOk());
    EXPECT_FALSE(tool.pick(instanceRef(e)).isOk());
    untouched.check();
    EXPECT_TRUE(entitiesOf(host::entitytype::GlueContact).empty());
    EXPECT_EQ(model.lastMessage().key, "130067");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Warning);
}

// Blocks a gap apart, within the pair tolerance, are glued with a patch marked for review: the
// pair is not counted as glued, and the user is told so with the reason, not that nothing was glued.
TEST(GlueJourney, BlocksAGapApartAreGluedWithAMarkedPatchAndToldSo) {
    GlueBench model;
    constexpr double Gap = PairTolerance / 2;
    const auto c = model.bench.addBlockIn("C", {Side, Side, Side}, model.assembly, {0, 0, Side + Gap});
    const auto before = model.bench.fingerprint();
    auto tool = model.start();
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(c)).isOk());
    const auto patch = only(host::entitytype::GlueContact);
    ASSERT_TRUE(patch);
    EXPECT_TRUE(testsupport::as<drovek::vorla::appfw::IGluePatchEntityInterface>(patch)->isMarked());
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), testsupport::text("CMD_GLUE_CREATE"));
    EXPECT_EQ(model.lastMessage().key, "130070");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Warning);
    EXPECT_EQ(argumentsOf(model.lastMessage()), (std::vector<std::string>{"1", "0", "2", textOf(130015)}));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(GlueJourney, ObjectsOfDifferentTopLevelInstancesAreRefusedAndStaySelected) {
    GlueBench model;
    const auto other = model.bench.addSubAssembly("Asm-2");
    const auto c = model.bench.addBlockIn("C", {Side, Side, Side}, other, {2 * Side, 0, 0});
    auto tool = model.start();
    const Unchanged untouched(model);
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(c)).isOk()) << model.bench.describeMessages();
    untouched.check();
    const auto& history = host::AtMouseInstruction::instance().history();
    EXPECT_EQ(std::count(history.begin(), history.end(), "130019"), 0);
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    EXPECT_EQ(utf8(host::AtMouseInstruction::instance().text()),
              utf8(host::LocalStr(130024).format(host::LocalStr(130039).getUStr()).getUStr()));
    EXPECT_EQ(model.lastMessage().key, "130043");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Error);
    EXPECT_EQ(argumentsOf(model.lastMessage()), std::vector<std::string>{textOf(130041)});
    // The selection stays: picking B as well glues A and B.
    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 1U);
}

// What the user takes out of the selection in the browser leaves the tool's selection too: once A
// and C were refused and both deselected, B alone is one object to glue, and A then glues with it.
TEST(GlueJourney, ObjectsDeselectedInTheBrowserLeaveTheToolsSelection) {
    GlueBench model;
    const auto other = model.bench.addSubAssembly("Asm-2");
    const auto c = model.bench.addBlockIn("C", {Side, Side, Side}, other, {2 * Side, 0, 0});
    auto tool = model.start();
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(c)).isOk());
    ASSERT_EQ(model.lastMessage().key, "130043");
    ASSERT_TRUE(tool.deselectInBrowser({instanceRef(model.a), instanceRef(c)}).isOk());

    ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
    EXPECT_EQ(instruction(), "130080");
    EXPECT_TRUE(entitiesOf(host::entitytype::GlueContact).empty());
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 1U);
    EXPECT_EQ(argumentsOf(model.lastMessage()), (std::vector<std::string>{"1", "1", "2"}));
}

// What the host's command is handed past the tool's panel: every entry must be there, and of its
// kind, or nothing happens.
TEST(GlueJourney, TheHostsCommandRefusesParametersThatLackAnEntryOrHoldAnotherKind) {
    GlueBench model;
    auto tool = model.start();
    const Unchanged untouched(model);
    const auto selection = host::EntConvert::toEntRefList({instanceRef(model.a), instanceRef(model.b)});
    auto inner = [&](bool withUpdate, Zyn::ZynAny_22_3 pairTolerance) {
        Zyn::CmdParameters entries;
        entries.push_back(
            {"selectedList",
             Zyn::ZynAny_22_3(Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(selection))});
        entries.push_back({"absTolerance", std::move(pairTolerance)});
        entries.push_back({"expTolerance", tolerance(PatchTolerance)});
        if (withUpdate) {
            entries.push_back({"updateExistedGluePatch", Zyn::ZynAny_22_3(false)});
        }
        drovek::vorla::plugin::modeling::DataBunch bundle;
        bundle.setValue(host::gluecommandkey::Parameters, entries);
        return bundle;
    };
    const auto run = [&](const drovek::vorla::plugin::modeling::DataBunch& bundle) {
        return testsupport::runCommand(model.bench, host::commandname::CreateGlueEx, bundle, "");
    };
    EXPECT_FALSE(run(inner(false, tolerance(PairTolerance))).isOk());
    EXPECT_FALSE(run(inner(true, Zyn::ZynAny_22_3(PairTolerance))).isOk());
    EXPECT_FALSE(run(drovek::vorla::plugin::modeling::DataBunch()).isOk());
    untouched.check();
    // The same bundle with every entry glues.
    EXPECT_TRUE(run(inner(true, tolerance(PairTolerance))).isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 1U);
}

TEST(GlueJourney, WithTheLightningBoltOffPicksAreHintedAndTheConfirmingClickGlues) {
    GlueBench model;
    auto tool = model.start();
    ASSERT_TRUE(tool.set(gluepanel::LightingBolt, false).isOk());
    EXPECT_EQ(model.lastMessage().key, "130053");
    EXPECT_EQ(instruction(), "130012");
    ASSERT_TRUE(tool.pickFromBrowser({instanceRef(model.a), instanceRef(model.b)}).isOk());
    EXPECT_EQ(model.lastMessage().key, "130081");
    EXPECT_EQ(instruction(), "130081");
    EXPECT_TRUE(entitiesOf(host::entitytype::GlueContact).empty());
    // A value of another kind never reaches the tool.
    EXPECT_FALSE(tool.set(gluepanel::LightingBolt, 1).isOk());

    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 1U);
    EXPECT_EQ(model.lastMessage().key, "130073");

    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(instruction(), "130012");
}

// A part whose first object is a body or a mesh, picked as that object: typed as it, named by the part.
host::EntityReference byPart(const host::BenchPart& part, std::uint64_t typeId) {
    return {typeId, part.partId};
}

host::EntityReference partNode(const host::BenchPart& part) {
    return {host::EntityTypeID(icu::UnicodeString(host::entitytype::Part)).typeID(), part.partEntityId};
}

host::ViewPoint pixelOn(const host::EntityReference& face) {
    const auto place = host::ViewPicking::placeOf(face);
    EXPECT_TRUE(place.has_value());
    return place ? place->pixel : host::ViewPoint{};
}

// The bodies the patch's two region sides lie on.
std::set<std::int64_t> bodiesOfSides(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& patch) {
    const auto rep = testsupport::as<Zyn::EOM::IEOMGlueRepInterface>(patch);
    std::set<std::int64_t> bodies;
    for (const GlueSide side : {GlueSide::First, GlueSide::Second}) {
        if (rep->isRegionSide(side)) {
            for (const auto& face : rep->getApplicationRegion(side)->getEntities()) {
                bodies.insert(host::GeomTopo(face).key().body);
            }
        }
    }
    return bodies;
}

// A click on a block, whose part is that block alone, picks the whole block named by its part; the
// glue selection lights the block itself. Refused for want of a partner, A and C stay selected as
// they were picked; B picked as well glues with A on their bodies, and undo takes it back.
TEST(GlueJourney, BlocksClickedInTheViewAreLitAsThemselvesAndGluedOnTheirBodies) {
    GlueBench model;
    const auto other = model.bench.addSubAssembly("Asm-2");
    const auto c = model.bench.addBlockIn("C", {Side, Side, Side}, other, {2 * Side, 0, 0});
    const auto before = model.bench.fingerprint();
    auto tool = model.start();
    ASSERT_TRUE(tool.pickAt(pixelOn(model.a.topFace())).isOk());
    ASSERT_TRUE(tool.pickAt(pixelOn(c.topFace())).isOk());
    EXPECT_EQ(model.lastMessage().key, "130043");
    const std::uint64_t solid = model.a.bodyRef().typeId();
    const auto& selection = host::SelectionState::instance().selection();
    EXPECT_EQ(std::set<host::EntityReference>(selection.begin(), selection.end()),
              (std::set<host::EntityReference>{byPart(model.a, solid), byPart(c, solid)}));
    EXPECT_EQ(litForGlue(), (std::set<host::EntityReference>{model.a.bodyRef(), c.bodyRef()}));

    ASSERT_TRUE(tool.pickAt(pixelOn(model.b.topFace())).isOk());
    const auto patch = only(host::entitytype::GlueContact);
    ASSERT_TRUE(patch);
    EXPECT_EQ(bodiesOfSides(patch), (std::set<std::int64_t>{model.a.bodyId, model.b.bodyId}));
    EXPECT_EQ(model.lastMessage().key, "130073");
    const auto after = model.bench.fingerprint();
    testsupport::expectUndoAndRedo(model.bench, before, after);
}

// A block named by its part, as a click in the view or its part's node in the browser names it,
// and then by its instance node is one object to glue, not two: it is not glued to itself, and B
// then glues with it.
TEST(GlueJourney, ABlockNamedByItsPartAndByItsInstanceIsOneObjectToGlue) {
    for (const bool inTheView : {true, false}) {
        SCOPED_TRACE(inTheView ? "a click in the view" : "the part's node");
        GlueBench model;
        auto tool = model.start();
        const Unchanged untouched(model);
        ASSERT_TRUE(
            (inTheView ? tool.pickAt(pixelOn(model.a.topFace())) : tool.pickFromBrowser({partNode(model.a)}))
                .isOk());
        (void)tool.pick(instanceRef(model.a));
        untouched.check();
        EXPECT_TRUE(entitiesOf(host::entitytype::GlueContact).empty());

        ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
        const auto patch = only(host::entitytype::GlueContact);
        ASSERT_TRUE(patch);
        EXPECT_EQ(bodiesOfSides(patch), (std::set<std::int64_t>{model.a.bodyId, model.b.bodyId}));
    }
}

// The side of a patch that glues an object: the first side when its object is that one.
GlueSide sideOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>& rep, std::int64_t object) {
    return host::modelObjectOf(rep->getObject(GlueSide::First))->id() == object ? GlueSide::First
                                                                                : GlueSide::Second;
}

std::int64_t instanceOfSide(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>& rep, GlueSide side) {
    return host::modelObjectOf(rep->getInstance(side))->id();
}

// A placing's body glued to a neighbour at x: its side lies on the placing, and its one face is
// the face the placing shows there.
void expectGluedWhereShown(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& patch,
                           const host::BenchPart& placing, double x) {
    const auto rep = testsupport::as<Zyn::EOM::IEOMGlueRepInterface>(patch);
    const GlueSide side = sideOf(rep, placing.bodyId);
    EXPECT_EQ(instanceOfSide(rep, side), placing.instanceId);
    const auto faces = rep->getApplicationRegion(side)->getEntities();
    ASSERT_EQ(faces.size(), 1U);
    EXPECT_EQ(host::instanceOfPiece(faces[0]), placing.instanceId);
    const auto place = host::ViewPicking::placeOf(faces[0]);
    ASSERT_TRUE(place.has_value());
    EXPECT_NEAR(place->point.x, x, 1e-9);
}

// A block placed a second time in the sub-assembly, beside a block its first placing does not
// reach: a click on the second placing picks the block's body on that instance, and the glue joins
// it to its neighbour where that instance shows it, its side lying on that instance.
TEST(GlueJourney, ABlockPlacedASecondTimeIsGluedWhereThatPlacingShowsIt) {
    GlueBench model;
    const auto c = model.bench.addBlockIn("C", {Side, Side, Side}, model.assembly, {3 * Side, 0, 0});
    const auto again = model.bench.addInstanceOf(model.a, {2 * Side, 0, 0}, &model.assembly);
    const auto before = model.bench.fingerprint();
    auto tool = model.start();
    ASSERT_TRUE(tool.pickAt(pixelOn(again.topFace())).isOk());
    const auto& selection = host::SelectionState::instance().selection();
    ASSERT_EQ(selection.size(), 1U);
    EXPECT_EQ(selection[0], again.bodyRef());
    EXPECT_EQ(host::instanceOfPiece(selection[0]), again.instanceId);

    ASSERT_TRUE(tool.pickAt(pixelOn(c.topFace())).isOk());
    EXPECT_EQ(model.lastMessage().key, "130073");
    const auto patch = only(host::entitytype::GlueContact);
    ASSERT_TRUE(patch);
    EXPECT_EQ(bodiesOfSides(patch), (std::set<std::int64_t>{model.a.bodyId, c.bodyId}));
    // A's side is the face the second placing shows against C.
    expectGluedWhereShown(patch, again, 3 * Side);

    const auto after = model.bench.fingerprint();
    testsupport::expectUndoAndRedo(model.bench, before, after);
}

// The second placing's node, picked in the browser (the lightning bolt on) or inside a drawn box
// and confirmed (the lightning bolt off), with C's: its block is taken where that placing shows
// it, beside C, which the first placing does not reach, and glued to C there.
TEST(GlueJourney, ASecondPlacingPickedAsANodeIsGluedWhereItShowsItsBlock) {
    for (const bool inABox : {false, true}) {
        SCOPED_TRACE(inABox ? "box" : "browser");
        GlueBench model;
        const auto c = model.bench.addBlockIn("C", {Side, Side, Side}, model.assembly, {3 * Side, 0, 0});
        const auto again = model.bench.addInstanceOf(model.a, {2 * Side, 0, 0}, &model.assembly);
        const auto before = model.bench.fingerprint();
        auto tool = model.start(!inABox);
        const host::EntityReferenceSequence nodes{instanceRef(again), instanceRef(c)};
        if (inABox) {
            (void)tool.pickArea(nodes);
            ASSERT_TRUE(tool.confirm().isOk());
        } else {
            ASSERT_TRUE(tool.pickFromBrowser(nodes).isOk());
        }
        EXPECT_EQ(model.lastMessage().key, "130073") << model.bench.describeMessages();
        const auto patch = only(host::entitytype::GlueContact);
        ASSERT_TRUE(patch);
        expectGluedWhereShown(patch, again, 3 * Side);
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), before);
    }
}

// A mesh-only part placed a second time on B: that placing's node picked with B's hands over the
// mesh where the placing shows it, and its facets are glued to B's top face there.
TEST(GlueJourney, AMeshPlacedASecondTimeIsGluedWhereThatPlacingShowsIt) {
    GlueBench model;
    const auto mesh = model.addMeshCubeOnA();
    const auto again = model.bench.addInstanceOf(mesh, {Side, 0, 0}, &model.assembly);
    const auto before = model.bench.fingerprint();
    auto tool = model.start();
    ASSERT_TRUE(tool.pickFromBrowser({instanceRef(again), instanceRef(model.b)}).isOk());
    EXPECT_EQ(model.lastMessage().key, "130073") << model.bench.describeMessages();
    const auto patch = only(host::entitytype::GlueContact);
    ASSERT_TRUE(patch);
    const auto rep = testsupport::as<Zyn::EOM::IEOMGlueRepInterface>(patch);
    const GlueSide onB = sideOf(rep, model.b.bodyId);
    const GlueSide onMesh = onB == GlueSide::First ? GlueSide::Second : GlueSide::First;
    EXPECT_EQ(instanceOfSide(rep, onMesh), again.instanceId);
    EXPECT_EQ(rep->getApplicationRegion(onB)->getEntities(),
              (host::EntityReferenceSequence{model.b.topFace()}));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// Glue of A with B and glue of A's second placing with B are two glues, made in either order: the
// second is neither asked about nor taken for the first, and gluing a pair again asks about its own
// glue alone and updates that one.
TEST(GlueJourney, GlueOfAPartsOtherPlacingIsNotTakenForItsOwn) {
    for (const bool firstPlacingFirst : {true, false}) {
        SCOPED_TRACE(firstPlacingFirst ? "first placing, then the second" : "second placing, then the first");
        GlueBench model;
        const auto again = model.bench.addInstanceOf(model.a, {2 * Side, 0, 0}, &model.assembly);
        const auto& earlier = firstPlacingFirst ? model.a : again;
        const auto& later = firstPlacingFirst ? again : model.a;
        auto tool = model.start();
        const auto glue = [&](const host::BenchPart& placing) {
            ASSERT_TRUE(tool.pickFromBrowser({instanceRef(placing), instanceRef(model.b)}).isOk());
        };
        glue(earlier);
        glue(later);
        EXPECT_TRUE(host::MessageArea::instance().messagesOf(host::MessageKind::ThreeButton).empty());
        EXPECT_EQ(model.lastMessage().key, "130073") << model.bench.describeMessages();
        const auto patches = entitiesOf(host::entitytype::GlueContact);
        ASSERT_EQ(patches.size(), 2U);

        // The later pair again, with a wider pair tolerance, updated when the user says so.
        ASSERT_TRUE(tool.set(gluepanel::PairTolerance, tolerance(2 * PairTolerance)).isOk());
        model.bench.answerDialogs({host::DialogAnswer::First});
        glue(later);
        const auto dialogs = host::MessageArea::instance().messagesOf(host::MessageKind::ThreeButton);
        ASSERT_EQ(dialogs.size(), 1U);
        EXPECT_EQ(utf8(dialogs[0].text), "1" + textOf(130059));
        EXPECT_EQ(model.lastMessage().key, "130066");
        EXPECT_EQ(entitiesOf(host::entitytype::GlueContact).size(), 2U);
        for (const auto& patch : patches) {
            const auto rep = testsupport::as<Zyn::EOM::IEOMGlueRepInterface>(patch);
            const bool ofLater = instanceOfSide(rep, sideOf(rep, model.a.bodyId)) == later.instanceId;
            const auto pairTolerance =
                testsupport::as<drovek::vorla::appfw::IGlueEntityInterface>(patch->getParent())
                    ->getPairTolerance()
                    .value;
            EXPECT_EQ(pairTolerance, ofLater ? 2 * PairTolerance : PairTolerance) << ofLater;
        }
    }
}

// Part nodes picked in the browser reach the tool as the objects that stand for them: C's block and
// a mesh-only part as its mesh. Refused (C lies in another top-level instance), the glue selection
// lights the block and the mesh themselves; A picked as well glues with the mesh it carries.
TEST(GlueJourney, PartsPickedInTheBrowserAreLitAndGluedAsTheObjectsThatStandForThem) {
    GlueBench model;
    const auto mesh = model.addMeshCubeOnA();
    const auto other = model.bench.addSubAssembly("Asm-2");
    const auto c = model.bench.addBlockIn("C", {Side, Side, Side}, other, {2 * Side, 0, 0});
    const auto meshRef = host::PluginHelper::getDisplayReference(
        host::PluginHelper::getValidMeshesofPart(host::pointerTo<Zyn::EOM::IEOMPartInterface>(mesh.part))[0]);
    const auto before = model.bench.fingerprint();
    auto tool = model.start();
    ASSERT_TRUE(tool.pickFromBrowser({partNode(c), partNode(mesh)}).isOk());
    EXPECT_EQ(model.lastMessage().key, "130043");
    const auto& selection = host::SelectionState::instance().selection();
    EXPECT_EQ(std::vector<host::EntityReference>(selection.begin(), selection.end()),
              (std::vector<host::EntityReference>{byPart(c, c.bodyRef().typeId()),
                                                  byPart(mesh, meshRef.typeId())}));
    EXPECT_EQ(litForGlue(), (std::set<host::EntityReference>{c.bodyRef(), meshRef}));

    ASSERT_TRUE(tool.pickFromBrowser({partNode(model.a)}).isOk());
    const auto patch = only(host::entitytype::GlueContact);
    ASSERT_TRUE(patch);
    EXPECT_EQ(bodiesOfSides(patch), (std::set<std::int64_t>{model.a.bodyId}));
    const auto rep = testsupport::as<Zyn::EOM::IEOMGlueRepInterface>(patch);
    const auto onMesh = rep->isRegionSide(GlueSide::First) ? GlueSide::Second : GlueSide::First;
    EXPECT_EQ(host::PluginHelper::getDisplayReference(rep->getObject(onMesh)), meshRef);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The registry lets the tool go while it runs (the component is shut down): the view's events no
// longer reach it.
TEST(GlueJourney, AToolThatGoesWhileItRunsIsNoLongerToldOfTheViewsEvents) {
    GlueBench model;
    auto& events = host::EventHandler::instance();
    const std::size_t before = events.handlerCount(host::EventHandler::getGUIChannelId());
    auto tool = model.start();
    EXPECT_EQ(events.handlerCount(host::EventHandler::getGUIChannelId()), before + 1);
    model.bench.releaseComponent();
    EXPECT_EQ(events.handlerCount(host::EventHandler::getGUIChannelId()), before);
}

}  // namespace

namespace {

std::size_t countOf(const char16_t* type) {
    return entitiesOf(type).size();
}

// What is left of the glue tree: groups, glues, patches.
std::vector<std::size_t> glueTree() {
    return {countOf(host::entitytype::GlueGroup), countOf(host::entitytype::GlueInteraction),
            countOf(host::entitytype::GlueContact)};
}

}  // namespace

// Whichever level of the glue tree the user deletes, a glue left without its patch, and a group
// left without its glue, go with it in the same step: gluing the pair again makes one glue, asks
// nothing, and undo gives back the tree as it was.
TEST(GlueJourney, DeletingAnyLevelOfTheGlueTreeTakesAlongWhatItLeavesEmpty) {
    for (const char16_t* level :
         {host::entitytype::GlueContact, host::entitytype::GlueInteraction, host::entitytype::GlueGroup}) {
        SCOPED_TRACE(utf8(icu::UnicodeString(level)));
        GlueBench model;
        auto tool = model.start();
        glueAAndB(model, tool);
        const auto glued = model.bench.fingerprint();
        ASSERT_TRUE(model.bench.deleteEntity(only(level)->getEntityReference()).isOk());
        EXPECT_EQ(glueTree(), (std::vector<std::size_t>{0, 0, 0}));
        const auto deleted = model.bench.fingerprint();

        glueAAndB(model, tool);
        EXPECT_EQ(glueTree(), (std::vector<std::size_t>{1, 1, 1}));
        EXPECT_TRUE(host::MessageArea::instance().messagesOf(host::MessageKind::ThreeButton).empty());
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), deleted);
        testsupport::expectUndoAndRedo(model.bench, glued, deleted);
    }
}

// A group that keeps another glue stays, with that glue and its patch.
TEST(GlueJourney, DeletingOneOfTwoGluesLeavesTheGroupWithTheOther) {
    GlueBench model;
    const auto mesh = model.addMeshCubeOnA();
    auto tool = model.start();
    glueAAndB(model, tool);
    ASSERT_TRUE(tool.pick(instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(instanceRef(mesh)).isOk());
    ASSERT_EQ(glueTree(), (std::vector<std::size_t>{1, 2, 2}));
    const auto patches = entitiesOf(host::entitytype::GlueContact);
    ASSERT_TRUE(model.bench.deleteEntity(patches[0]->getEntityReference()).isOk());
    EXPECT_EQ(glueTree(), (std::vector<std::size_t>{1, 1, 1}));
    const auto left = only(host::entitytype::GlueContact);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->getEntityReference(), patches[1]->getEntityReference());
}

// A part, or its instance, that the user deletes takes along the glue that one of its sides lies
// in, which would glue the other block to nothing; undo gives the glue back with the part.
TEST(GlueJourney, DeletingAGluedPartOrItsInstanceTakesItsGlueAlong) {
    const auto partRef = [](const host::BenchPart& part) {
        return host::EntityReference(host::EntityTypeID(icu::UnicodeString(host::entitytype::Part)).typeID(),
                                     part.partEntityId);
    };
    for (const bool wholePart : {true, false}) {
        SCOPED_TRACE(wholePart ? "part" : "instance");
        GlueBench model;
        const auto c = model.bench.addBlockIn("C", {Side, Side, Side}, model.assembly, {Side, 0, Side});
        auto tool = model.start();
        glueAAndB(model, tool);
        const auto ofA = only(host::entitytype::GlueInteraction)->getEntityReference();
        ASSERT_TRUE(tool.pick(instanceRef(model.b)).isOk());
        ASSERT_TRUE(tool.pick(instanceRef(c)).isOk());
        ASSERT_EQ(glueTree(), (std::vector<std::size_t>{1, 2, 2}));
        const auto glued = model.bench.fingerprint();
        ASSERT_TRUE(model.bench.deleteEntity(wholePart ? partRef(model.a) : instanceRef(model.a)).isOk());
        EXPECT_EQ(glueTree(), (std::vector<std::size_t>{1, 1, 1}));
        const auto left = only(host::entitytype::GlueInteraction);
        ASSERT_TRUE(left);
        EXPECT_NE(left->getEntityReference(), ofA);
        const auto deleted = model.bench.fingerprint();
        testsupport::expectUndoAndRedo(model.bench, glued, deleted);
    }
}

// A patch thrown into the trash bin takes along the glue and the group it leaves empty; restoring
// the throw brings back all three, as does undo.
TEST(GlueJourney, APatchThrownAwayTakesItsEmptiedGlueAndGroupAndComesBackWithThem) {
    GlueBench model;
    auto tool = model.start();
    glueAAndB(model, tool);
    const auto glued = model.bench.fingerprint();
    host::TrashBin::Throw thrown;
    ASSERT_TRUE(model.bench.recycleEntities({only(host::entitytype::GlueContact)}, thrown).isOk());
    EXPECT_EQ(glueTree(), (std::vector<std::size_t>{0, 0, 0}));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), glued);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(glueTree(), (std::vector<std::size_t>{0, 0, 0}));
    ASSERT_TRUE(model.bench.restoreEntities(thrown).isOk());
    EXPECT_EQ(glueTree(), (std::vector<std::size_t>{1, 1, 1}));
    const auto patch = only(host::entitytype::GlueContact);
    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->getParent()->getEntityReference(),
              only(host::entitytype::GlueInteraction)->getEntityReference());
}
