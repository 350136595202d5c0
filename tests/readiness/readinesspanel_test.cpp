// The readiness panel as the user meets it: open on the scenario, it collects what each user
// action changed, undo and redo included, asks for a refresh of the context and keeps nothing
// once the action is over; a change it cannot collect is logged and refreshes nothing. Point masses,
// connectors, discrete ties and joints made with their tools ask for their checks.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/ties.h"
#include "host/api/logging/loghelper.h"
#include "host/api/panels/discretetiedataservice.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/connections/jointpanel.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/readiness/readinesspanel.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"
#include "tests/readiness/readinessbench.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/texts.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace readinesstest;

constexpr int ErrorLevel = 3;
// Two opposite corners of Bracket (a body's vertices count from 1): a point mass stands on the
// first, a connector joins both.
constexpr std::uint32_t SpringStart = 1;
constexpr std::uint32_t SpringEnd = 7;

struct OpenPanel : ReadinessBench {
    host::ReadinessPanel& panel = host::ReadinessPanel::instance();
    OpenPanel() { panel.open(context(), 0); }
};

TEST(ReadinessPanel, EachActionIsCollectedRefreshedAndForgotten) {
    OpenPanel model;
    const auto rib = model.bench.addPlateTo(model.bracket, "Rib", {10.0, 10.0, 1.0});
    EXPECT_EQ(model.panel.refreshes(), 1U);
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.bracketPart()), Codes{57});
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.target()), Codes{1});
    EXPECT_EQ(model.panel.pendingObjects(), 0U);
    ASSERT_FALSE(ReadinessBench::reports().empty());
    EXPECT_FALSE(ReadinessBench::reports().back().full);
    EXPECT_TRUE(ReadinessBench::foundCodes(ReadinessBench::reports().back(), objectOf(rib.bodyId)).count(1));

    // Undo takes the rib back out of the model; redo brings it, and its part's checks, back.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.panel.refreshes(), 2U);
    EXPECT_EQ(model.panel.pendingObjects(), 0U);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.panel.refreshes(), 3U);
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.bracketPart()), Codes{57});
}

void addRib(OpenPanel& model) {
    (void)model.bench.addPlateTo(model.bracket, "Rib", {10.0, 10.0, 1.0});
}

void meshBracketAgain(OpenPanel& model) {
    (void)model.bench.meshHexes(model.bracket, 1, 1, 1);
}

void assignMaterialToBracket(OpenPanel& model) {
    (void)model.assignToBracket(host::entitytype::LineIsoMaterial, u"Steel");
}

void putPointMassOnBracket(OpenPanel& model) {
    auto tool = model.bench.startTool(host::commandname::pointmass::Init);
    ASSERT_TRUE(tool.set(host::panelkey::pointmass::Mass,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, 2.5, host::UnitCode::Mass)))
                    .isOk());
    ASSERT_TRUE(tool.pick(model.bracket.vertex(1)).isOk());
    ASSERT_TRUE(tool.terminate().isOk());
}

// What one action makes on the bracket's part, and the part's checks its making asks for at least.
struct Making {
    const char* made;
    void (*make)(OpenPanel&);
    Codes codes;
};

const Making Makings[] = {
    {"geometry body", &addRib, {57}},
    {"mesh body", &meshBracketAgain, {}},
    {"association", &assignMaterialToBracket, {5, 6, 7}},
    {"point mass", &putPointMassOnBracket, {18, 19, 20}},
};

// An undo takes what the action made out of the model, and what it took out still answers its
// owner: the part's checks that making it asked for are asked for again, and again by the redo.
TEST(ReadinessPanel, AnUndoneMakingAsksForItsPartsChecksAgain) {
    for (const Making& each : Makings) {
        SCOPED_TRACE(each.made);
        OpenPanel model;
        const auto before = model.panel.refreshes();
        each.make(model);
        ASSERT_GT(model.panel.refreshes(), before);
        const Codes asked = codesFor(model.panel.lastOrder(), model.bracketPart());
        ASSERT_FALSE(asked.empty());
        for (const std::int32_t code : each.codes) {
            EXPECT_EQ(asked.count(code), 1U) << code;
        }

        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(codesFor(model.panel.lastOrder(), model.bracketPart()), asked);
        ASSERT_FALSE(ReadinessBench::reports().empty());
        EXPECT_FALSE(ReadinessBench::reports().back().full);
        EXPECT_EQ(model.panel.pendingObjects(), 0U);
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(codesFor(model.panel.lastOrder(), model.bracketPart()), asked);
    }
}

// Made while the panel was closed, so the panel kept nothing of the making: what the undo takes out
// still answers the owner it had, and the part's checks are asked for as the making asked for them.
TEST(ReadinessPanel, AMakingFromBeforeThePanelOpenedAsksForItsPartsChecksWhenUndone) {
    for (const Making& each : Makings) {
        SCOPED_TRACE(each.made);
        Codes asked;
        {
            OpenPanel model;
            each.make(model);
            asked = codesFor(model.panel.lastOrder(), model.bracketPart());
        }
        ASSERT_FALSE(asked.empty());

        OpenPanel model;
        model.panel.close();
        each.make(model);
        model.panel.open(model.context(), 0);
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(codesFor(model.panel.lastOrder(), model.bracketPart()), asked);
    }
}

// A model object answers its entity's interfaces while the entity stands, as when an undo takes an
// import's part instance out before its entity: the panel still hears the instance leave.
TEST(ReadinessPanel, AnUndoneImportAsksForAFullCheckOfTheContext) {
    OpenPanel model;
    const auto folder = testsupport::scratchFolder("readiness");
    const auto deck = folder / "tab.bdf";
    std::ofstream(deck) << "GRID,1,,0.,0.,0.\nGRID,2,,50.,0.,0.\nGRID,3,,50.,50.,0.\nGRID,4,,0.,50.,0.\n"
                           "CQUAD4,1,1,1,2,3,4\nPSHELL,1,1,2.\nMAT1,1,2.1+5,,.3,7.85-9\n";
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(model.bench.registry().target(), false);
    bool reported = false;
    constexpr std::uint32_t PartPerFile = 0;
    constexpr std::uint32_t BaseUnits = 1;
    model.bench.act([&] {
        ASSERT_TRUE(registry->getImportBDFBizLogic()
                        ->importBDFModel(icu::UnicodeString::fromUTF8(deck.string()), PartPerFile, BaseUnits,
                                         reported)
                        .isOk());
    });
    std::filesystem::remove_all(folder);
    Object tab;
    for (auto* part : host::ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::Part))) {
        if (testsupport::utf8(part->name()) == "tab") {
            tab = objectOf(part->id());
        }
    }
    ASSERT_FALSE(tab.isNull());
    EXPECT_EQ(host::ARCheckCache::getPartInContext().count(tab), 1U);

    const auto refreshes = model.panel.refreshes();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.panel.refreshes(), refreshes + 1);
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.context()), Codes{57});
    ASSERT_FALSE(ReadinessBench::reports().empty());
    EXPECT_TRUE(ReadinessBench::reports().back().full);
}

// A thickness run makes a shell section and its association on the sheet in one step, so its undo
// takes both out: the association still answers the section it assigned, and the sheet's part is
// asked for its section checks again, as the run and its redo ask for them.
TEST(ReadinessPanel, AnUndoneThicknessRunAsksForTheSheetsSectionChecksAgain) {
    OpenPanel model;
    const auto solid = model.bench.addPlate("Solid", {100.0, 50.0, 2.0}, {0.0, 0.0, -1.0});
    const auto mid = model.bench.addSheet("Mid", {100.0, 50.0}, {0.0, 0.0, 0.0});
    constexpr std::uint32_t Columns = 10;
    constexpr std::uint32_t Rows = 5;
    (void)model.bench.meshQuads(mid, testsupport::topFaceIndex(mid), Columns, Rows);
    modeling::AutoAssignData request;
    request.name = u"Plate shell";
    request.midSurfaces = thicknesstests::listOf({mid.topFace()});
    request.solids = thicknesstests::listOf({solid.bodyRef()});
    request.maxThickness = {5.0, host::UnitCode::Length};
    request.tolerance = {0.1, host::UnitCode::Length};
    request.approach = modeling::ApproachAuto;
    const Codes sectionChecks{8, 10, 12};

    ASSERT_TRUE(thicknesstests::runAutoAssign(model.bench, request).isOk());
    EXPECT_EQ(codesFor(model.panel.lastOrder(), objectOf(mid.partId)), sectionChecks);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(codesFor(model.panel.lastOrder(), objectOf(mid.partId)), sectionChecks);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(codesFor(model.panel.lastOrder(), objectOf(mid.partId)), sectionChecks);
}

TEST(ReadinessPanel, AClosedPanelCollectsNothing) {
    OpenPanel model;
    model.panel.close();
    (void)model.bench.addPlateTo(model.bracket, "Rib", {10.0, 10.0, 1.0});
    EXPECT_EQ(model.panel.refreshes(), 0U);
    EXPECT_TRUE(ReadinessBench::reports().empty());
}

TEST(ReadinessPanel, ABodyOwnedByAnAssemblyIsLoggedAndRefreshesNothing) {
    OpenPanel model;
    const auto assembly = model.bench.topAssembly();
    host::LogHelper::instance().clear();
    model.bench.act([&] {
        (void)host::GeomBodyObject::add(host::LiveHost::store(), host::ShapeBuilder::plate({5.0, 5.0, 1.0}),
                                        u"Stray", assembly.assemblyId);
    });
    EXPECT_EQ(model.panel.refreshes(), 0U);
    EXPECT_EQ(model.panel.pendingObjects(), 0U);
    const auto errors = host::LogHelper::instance().entriesAt(ErrorLevel);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors.front().text.find("2010000001"), std::string::npos) << errors.front().text;
}

TEST(ReadinessPanel, APointMassMadeWithItsToolAsksForThePointMassChecksOfItsPart) {
    OpenPanel model;
    auto tool = model.bench.startTool(host::commandname::pointmass::Init);
    ASSERT_TRUE(tool.set(host::panelkey::pointmass::Mass,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, 2.5, host::UnitCode::Mass)))
                    .isOk());
    const std::size_t before = model.panel.refreshes();
    ASSERT_TRUE(tool.pick(model.bracket.vertex(SpringStart)).isOk());
    EXPECT_GT(model.panel.refreshes(), before);
    const Codes codes = codesFor(model.panel.lastOrder(), model.bracketPart());
    EXPECT_EQ(codes.count(18) + codes.count(19) + codes.count(20), 3U);
    // The point mass is sound: its part has no point-mass finding.
    const Codes found = ReadinessBench::foundCodes(ReadinessBench::reports().back(), model.bracketPart());
    EXPECT_EQ(found.count(18) + found.count(19) + found.count(20), 0U);
}

// The connection panel's kinds the cases make.
const char* const SpringKind = host::panelkey::connection::Kinds[0];
const char* const FlexibleLinkKind = host::panelkey::connection::Kinds[5];
// Three nodes of Bracket's mesh tied to a fourth.
constexpr std::uint32_t TiedNodes[] = {1, 2, 3};
constexpr std::uint32_t TieReferenceNode = 4;

host::EntityReference bracketNode(const OpenPanel& model, std::uint32_t place) {
    return host::nodeReference(model.bracketMesh->id(), model.bracketMesh->mesh()->nodeId(place));
}

// A connector of the kind across two opposite corners of Bracket, made with the connection tool;
// the model then holds one element of the class.
void connectorAcrossBracket(OpenPanel& model, const char* kind, const char16_t* elementClass) {
    namespace key = host::panelkey::connection;
    auto tool = model.bench.startTool(key::Panel);
    ASSERT_TRUE(tool.set(key::Type, kind).isOk());
    ASSERT_TRUE(tool.set(key::SpringStiffness, Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(
                                                   true, 1000.0, host::UnitCode::TranslationalStiffness)))
                    .isOk());
    ASSERT_TRUE(tool.pick(model.bracket.vertex(SpringStart)).isOk());
    ASSERT_TRUE(tool.pick(model.bracket.vertex(SpringEnd)).isOk());
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_EQ(model.bench.model().ofType(icu::UnicodeString(elementClass)).size(), 1U) << kind;
}

void tieOnBracket(OpenPanel& model) {
    host::DiscreteTiePanel::open();
    auto& form = host::DiscreteTiePanel::instance().getPanelData();
    form.isAutoAppliedMode = false;
    auto tool = model.bench.startTool(host::discretetie::GestureCommand);
    host::EntityReferenceSequence attached;
    for (const std::uint32_t place : TiedNodes) {
        attached.push_back(bracketNode(model, place));
    }
    ASSERT_TRUE(tool.pick(attached).isOk());
    // The confirming click ends the attachment points; the reference point follows.
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(bracketNode(model, TieReferenceNode)).isOk());
    model.bench.act([] { EXPECT_TRUE(host::DiscreteTiePanel::fire("Apply")); });
    ASSERT_TRUE(tool.terminate().isOk());
}

// A ball joint between Bracket's top and Plate's bottom, at a corner of Bracket; the tool applies it
// once the corner is picked.
void jointBetweenTheParts(OpenPanel& model) {
    using Data = ModelingServiceModule::JointPanelData;
    namespace key = host::panelkey::joint;
    host::JointPanel::open();
    auto tool = model.bench.startTool(host::commandname::joint::Init);
    const auto change = [&model](const char* name, const std::function<void(Data&)>& edit) {
        model.bench.act([&] { host::JointPanel::change(name, edit); });
    };
    change(key::Kind, [](Data& data) { data.kind = host::jointkind::Spherical; });
    change(key::AutoAxis, [](Data& data) { data.autoAxis = false; });
    change(key::AutoApplied, [](Data& data) { data.autoAppliedMode = true; });
    ASSERT_TRUE(tool.pick(model.bracket.topFace()).isOk());
    ASSERT_TRUE(tool.pick(model.plate.bottomFace()).isOk());
    ASSERT_TRUE(tool.pick(model.bracket.vertex(SpringStart)).isOk());
    ASSERT_TRUE(tool.terminate().isOk());
    host::JointPanel::close();
}

// The connector checks, by the code that selects each.
const std::pair<const char*, std::int32_t> ConnectorChecks[] = {
    {"InvalidConnectionDefinitionCheck", 37},   {"UnattchedConnectorCheck", 38},
    {"InvalidDistributionConnectionCheck", 39}, {"BrokenNodeTieCheck", 42},
    {"MissingPreStiffeningEffectCheck", 41},    {"BrokenNodeTieReferencedCheck", 43},
};

TEST(ReadinessPanel, ConnectorsMadeWithTheirToolsAskForTheirChecksOnTheTarget) {
    const struct {
        const char* what;
        void (*make)(OpenPanel&);
        Codes codes;
    } cases[] = {
        {"a spring",
         [](OpenPanel& model) {
             connectorAcrossBracket(model, SpringKind, host::objectclass::SpringElement);
         },
         {37, 38, 39, 41}},
        // The link's own code comes with those of the connection that holds it.
        {"a flexible link",
         [](OpenPanel& model) {
             connectorAcrossBracket(model, FlexibleLinkKind, host::objectclass::FlexibleLinkElement);
         },
         {37, 38, 39, 41}},
        {"a discrete tie", &tieOnBracket, {38, 39, 42, 43}},
        {"a joint", &jointBetweenTheParts, {38, 39}},
    };
    for (const auto& made : cases) {
        OpenPanel model;
        const std::size_t before = model.panel.refreshes();
        made.make(model);
        EXPECT_GT(model.panel.refreshes(), before) << made.what;
        const Codes codes = codesFor(model.panel.lastOrder(), model.target());
        EXPECT_EQ(codes, made.codes) << made.what;
        // The refresh runs on the target the connector checks of those codes, each once, and no other.
        for (const auto& [name, code] : ConnectorChecks) {
            EXPECT_EQ(ReadinessBench::check(name).runsOn(model.target()), made.codes.count(code))
                << made.what << ": " << name;
        }
    }
}

}  // namespace
