/*
 * Drives the host's modeling tools one after another, as a user would, and checks that each leaves
 * the expected number of undo steps. The parts are built first; then a fixed table of runs is
 * worked through in order, each run taking the bench and those parts and answering a result. Later
 * runs depend on earlier ones: assignments look up the newest property, scenarios need the study,
 * and two function-local statics carry the made scenario and sequence to the runs that start them.
 * A separate check undoes and redoes the whole stack and compares model fingerprints at both ends.
 */
#include "toolsession.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/damping.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/scenarios.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/propertykeys.h"
#include "host/api/model/topokey.h"
#include "host/api/panels/discretetiedataservice.h"
#include "host/api/panels/gluekeys.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/properties/properties.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/simulation.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/connections/jointpanel.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iscenariobizlogic.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::SettedFloatValue;
using modeling::SettedFloatValueWraper;

// The deck: a meshed plate away from the other sessions' parts; the block stands on its far end.
constexpr double DeckX = 0.0;
constexpr double DeckY = -200.0;
constexpr double DeckLength = 80.0;
constexpr double DeckWidth = 40.0;
constexpr double DeckThickness = 2.0;
// Eight cells over a length of 80 and four over a width of 40 make square cells with a side of 10.
// Changing one count alone stretches them.
constexpr std::uint32_t DeckCellsAlong = 8;
constexpr std::uint32_t DeckCellsAcross = 4;
constexpr double BlockSide = 20.0;
// Two blocks side by side, one face against the other, for the glue between them.
constexpr double GluedSide = 10.0;
// The left block starts at x = 200 and the right one at 200 + 10 = 210, so they touch in the plane
// x = 210 without a gap or an overlap.
constexpr double GluedX = 200.0;
constexpr double GluedY = -200.0;

constexpr double TipForce = 100.0;
constexpr double LidPressure = 2.5;
constexpr double Lift = 2.5;
constexpr double DeckMass = 2.5;
constexpr double SpringStiffness = 1000.0;
constexpr double PairTolerance = 0.01;
constexpr double PatchTolerance = 0.05;
// Three nodes of the deck's mesh tied rigidly to a fourth, all on its first row (0 first).
constexpr std::uint32_t TiedNodes[] = {1, 2, 3};
// A row has 9 nodes along the deck or 5 across it, so places 0 to 4 fit in one row either way.
// Place 0 is left to the point sensor, and the tie uses 1 to 4.
constexpr std::uint32_t TieReferenceNode = 4;
// The ball joint is centred at a picked vertex.
constexpr std::uint32_t JointCorner = 1;
// The cross-section sensor's plane runs through the middle of the pier.
constexpr double PierMiddle[] = {DeckX + DeckLength - (BlockSide / 2), DeckY + (BlockSide / 2),
                                 DeckThickness + (BlockSide / 2)};
// Two corners of a box that share no face: the spring runs across the block.
constexpr std::uint32_t SpringStart = 1;
// Vertices count from 1 here too, so 7 is one of a box's eight corners.
constexpr std::uint32_t SpringEnd = 7;
// The deck's corner the point mass stands on (a body's vertices count from 1).
constexpr std::uint32_t MassCorner = 1;

// The parts the tools work on.
struct SessionParts {
    host::BenchPart deck;
    // Stays null until buildParts has meshed the deck. deckNode follows it without a test, so no
    // run that picks a node may come before the meshing. It is a plain pointer that SessionParts
    // does not delete.
    const host::MeshBodyObject* deckMesh = nullptr;
    host::BenchPart block;
    host::BenchPart left;
    host::BenchPart right;
};

// Builds everything before the first undo count is taken in runToolSession, so steps made here are
// not charged to a tool.
SessionParts buildParts(host::Workbench& bench) {
    SessionParts parts;
    parts.deck = bench.addPlate("Deck", {DeckLength, DeckWidth, DeckThickness}, {DeckX, DeckY, 0.0});
    // The top face's reference carries a packed topology key, while the mesher takes the plain
    // face index. The key is unpacked here to get at that index.
    const auto top = host::TopoKey::fromPacked(parts.deck.bodyId,
                                               static_cast<std::uint32_t>(parts.deck.topFace().subId()));
    parts.deckMesh = bench.meshQuads(parts.deck, top.id.index, DeckCellsAlong, DeckCellsAcross);
    // The position is the block's low corner: x = 0 + 80 - 20 = 60, so the pier covers x from 60
    // to 80 and ends flush with the deck. Its z starts at the deck's thickness, 2, so it rests on
    // the top face.
    parts.block = bench.addBlock("Pier", {BlockSide, BlockSide, BlockSide},
                                 {DeckX + DeckLength - BlockSide, DeckY, DeckThickness});
    const auto joined = bench.addSubAssembly("Pair");
    parts.left = bench.addBlockIn("Left", {GluedSide, GluedSide, GluedSide}, joined, {GluedX, GluedY, 0.0});
    parts.right = bench.addBlockIn("Right", {GluedSide, GluedSide, GluedSide}, joined,
                                   {GluedX + GluedSide, GluedY, 0.0});
    std::printf(
        "  deck %g x %g x %g meshed with %u quadrilaterals, a block on it, and two blocks side by side\n",
        DeckLength, DeckWidth, DeckThickness, parts.deckMesh->mesh()->elementCount());
    return parts;
}

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// The newest entity of a type, empty when there is none.
EntityPointer newest(const char16_t* type) {
    // Newest means last in the factory's list, so this relies on the list following the order of
    // creation. The empty case is tested first because size() - 1 would wrap around on an empty
    // list.
    const auto all = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(type));
    return all.empty() ? EntityPointer() : all[all.size() - 1];
}

// Refers to the whole placed part instead of one of its faces or vertices. The glue tool is given
// two of these.
host::EntityReference instanceOf(const host::BenchPart& part) {
    return {host::EntityTypeID(icu::UnicodeString(host::entitytype::PartInstance)).typeID(),
            part.instanceEntityId};
}

// The node of the deck's mesh at that place among its nodes (0 first).
host::EntityReference deckNode(const SessionParts& parts, std::uint32_t place) {
    // A place is only a position in the mesh's node list; the reference needs the node's own id,
    // so the place is translated first.
    return host::nodeReference(parts.deckMesh->id(), parts.deckMesh->mesh()->nodeId(place));
}

// One thing the user does with a tool, from its start to its end.
struct ToolRun {
    // Printed as the run's heading, so the numbers in it must be kept in step with the constants
    // by hand.
    const char* what;
    // Answers the tool's last answer.
    std::function<Zyn::ZynResult_22_3(host::Workbench&, const SessionParts&)> run;
    // Every run must answer success. A run of a scenario changes the model only when its solver
    // leaves results in it: it may make a step or none.
    bool makesStep = true;
};

host::ToolDriver started(host::Workbench& bench, const char* command) {
    return bench.startTool(command);
}

Zyn::ZynResult_22_3 forceOnACorner(host::Workbench& bench, const SessionParts& parts) {
    namespace key = host::panelkey::forcemoment;
    auto tool = started(bench, key::Panel);
    tool.set(key::Name, "Tip");
    // The force component travels in the wrapper with a leading flag, while the pressure tool
    // passes a bare value. The type inside the ZynAny is part of what the panel receives, so the
    // two forms are not interchangeable.
    tool.set(key::FX, Zyn::ZynAny_22_3(SettedFloatValueWraper(true, TipForce, host::UnitCode::Force)));
    tool.pick(parts.block.vertex(1));
    tool.apply();
    return tool.terminate();
}

// No apply or confirm follows the pick, so the load must come from the pick itself or from ending
// the tool. The magnitude and the name are therefore set before it.
Zyn::ZynResult_22_3 pressureOnTheDeck(host::Workbench& bench, const SessionParts& parts) {
    namespace key = host::panelkey::pressure;
    auto tool = started(bench, key::Panel);
    tool.set(key::Magnitude, Zyn::ZynAny_22_3(SettedFloatValue(LidPressure, host::UnitCode::Pressure)));
    tool.set(key::Name, "Lid");
    tool.pick(parts.deck.topFace());
    return tool.terminate();
}

Zyn::ZynResult_22_3 pinTheBlock(host::Workbench& bench, const SessionParts& parts) {
    namespace key = host::panelkey::constraint;
    auto tool = started(bench, key::Panel);
    // With automatic applying off, the pick alone is not meant to make the constraint; the
    // confirming clicks below do that, and the run still has to come to exactly one undo step.
    tool.set(key::AutoApplied, false);
    tool.set(key::Kind, "pinned");
    tool.set(key::Name, "Pin");
    tool.pick(parts.block.bottomFace());
    // The first confirming click ends the picks, the second applies.
    tool.confirm();
    tool.confirm();
    return tool.terminate();
}

Zyn::ZynResult_22_3 liftACorner(host::Workbench& bench, const SessionParts& parts) {
    namespace key = host::panelkey::enforcedmotion;
    auto tool = started(bench, key::Panel);
    tool.set(key::AutoApplied, false);
    // The first translation is the one along X. The value is set before the pick and the click
    // that confirms it, and a single click is enough here where the constraint tool takes two.
    tool.set(key::Translations[0],
             Zyn::ZynAny_22_3(SettedFloatValueWraper(true, Lift, host::UnitCode::Length)));
    tool.pick(parts.deck.vertex(1));
    tool.confirm();
    return tool.terminate();
}

Zyn::ZynResult_22_3 springAcrossTheBlock(host::Workbench& bench, const SessionParts& parts) {
    auto tool = started(bench, host::panelkey::connection::Panel);
    // The stiffness has to go in before the corners, because nothing follows the second pick
    // except the end of the tool.
    tool.set(host::panelkey::connection::SpringStiffness,
             Zyn::ZynAny_22_3(
                 SettedFloatValueWraper(true, SpringStiffness, host::UnitCode::TranslationalStiffness)));
    tool.pick(parts.block.vertex(SpringStart));
    tool.pick(parts.block.vertex(SpringEnd));
    return tool.terminate();
}

// True when the newest point mass stands on `place` alone and `place` is a vertex of the model.
bool newestPointMassStandsOn(const host::EntityReference& place) {
    // Equal references alone would not show that the place exists in the model, so a reference
    // without a location is turned down before any comparison.
    if (!host::GeometryHelp::getLocation(place)) {
        return false;
    }
    Zyn::ZynSmartPointer<modeling::IPointMassEntityInterface> pointMass;
    // When there is no point mass, or the entity is of another type, the pointer stays empty, the
    // region stays empty with it, and the answer is false.
    pointMass.narrowFrom(newest(host::entitytype::PointMass).target(), false);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> region;
    if (pointMass) {
        region.narrowFrom(pointMass->getEndPointRegion().target(), false);
    }
    // The whole sequence is compared with a list of one. A region holding the corner and a second
    // entity fails, and so does an empty region.
    return region && region->getEntities() == host::EntityReferenceSequence{place};
}

// A point mass on a corner of the deck; the run counts only when the point mass holds that corner.
Zyn::ZynResult_22_3 massOnACorner(host::Workbench& bench, const SessionParts& parts) {
    auto tool = started(bench, host::commandname::pointmass::Init);
    tool.set(host::panelkey::pointmass::Mass,
             Zyn::ZynAny_22_3(SettedFloatValueWraper(true, DeckMass, host::UnitCode::Mass)));
    // The same reference is picked and later checked, so the test is about the very corner the
    // tool was given.
    const host::EntityReference corner = parts.deck.vertex(MassCorner);
    tool.pick(corner);
    const Zyn::ZynResult_22_3 answer = tool.terminate();
    // A tool that ends well without placing the mass on the corner is turned into a failure here,
    // because its own answer would not show that.
    return newestPointMassStandsOn(corner) ? answer : Zyn::ZynResult_22_3::failure();
}

// Makes a material or a section as its panel does, through the command the panel sends, and then
// lets `fill` write the values the user types into the new one, all in one user action.
template <class Property>
Zyn::ZynResult_22_3 makeProperty(host::Workbench& bench, const char* command, const char16_t* name,
                                 const char16_t* type, const std::function<void(Property&)>& fill) {
    modeling::DataBunch parameters;
    parameters.setValue(host::propertykey::Name, icu::UnicodeString(name));
    Zyn::ZynResult_22_3 answer;
    // The command and the filling share one act so that they form a single undo step;
    // runToolSession accepts exactly one from these runs.
    bench.act([&] {
        answer = host::CmdInvoker(command, host::plugins::ModelingPlugin).invoke(parameters);
        Zyn::ZynSmartPointer<Property> made;
        // The command hands back no entity, so the new one is found as the newest of its type.
        // `type` and Property must therefore describe the same kind of entity; otherwise the
        // narrowing comes out empty and the run fails.
        made.narrowFrom(newest(type).target(), false);
        // Both tests are needed: after a failed command the newest entity could be an older one,
        // and `fill` would then overwrite its values.
        if (answer.isOk() && made) {
            fill(*made);
        } else {
            answer = Zyn::ZynResult_22_3::failure();
        }
    });
    return answer;
}

// Steel, in newtons, millimetres and tonnes.
constexpr double SteelElasticity = 210000.0;
constexpr double SteelPoisson = 0.3;
// Steel's 7850 kg per cubic metre is 7.85 tonnes per 1e9 cubic millimetres, hence 7.85e-9.
// Elasticity follows the same units: 210000 newtons per square millimetre is 210 GPa.
constexpr double SteelDensity = 7.85e-9;

Zyn::ZynResult_22_3 makeSteel(host::Workbench& bench, const SessionParts& /*parts*/) {
    using Family = modeling::MaterialFamily;
    return makeProperty<modeling::ILineIsoMaterialEntityInterface>(
        bench, host::commandname::CreateMaterial, u"Steel", host::entitytype::LineIsoMaterial,
        [](modeling::ILineIsoMaterialEntityInterface& steel) {
            steel.setValue(Family::Elasticity, 0, 0,
                           SettedFloatValue(SteelElasticity, host::UnitCode::Stress));
            steel.setValue(Family::Poisson, 0, 0, SettedFloatValue(SteelPoisson, host::UnitCode::None));
            steel.setValue(Family::Density, 0, 0, SettedFloatValue(SteelDensity, host::UnitCode::Density));
        });
}

Zyn::ZynResult_22_3 makeDeckSection(host::Workbench& bench, const SessionParts& /*parts*/) {
    // The thickness is the constant the plate was built with, so the shell section and the deck's
    // geometry agree at 2.
    return makeProperty<modeling::IShellSectionPropertyEntityInterface>(
        bench, host::commandname::CreateShellSection, u"Deck shell", host::entitytype::ShellSectionProperty,
        [](modeling::IShellSectionPropertyEntityInterface& section) {
            (void)section.setThickness(SettedFloatValue(DeckThickness, host::UnitCode::Length));
        });
}

// The assignment tool gives the newest property of `type`, chosen in its panel, to `target`.
Zyn::ZynResult_22_3 assignNewest(host::Workbench& bench, const char* panel, const char16_t* type,
                                 const host::EntityReference& target) {
    // The property is looked up before the tool starts, so a missing one ends the run without
    // leaving a tool open. It also means the matching make run must come earlier in the table,
    // with no other property of that type made in between.
    const auto property = newest(type);
    if (!property) {
        return Zyn::ZynResult_22_3::failure();
    }
    auto tool = started(bench, host::panelkey::assignment::Panel);
    // The property is chosen in the panel first; the pick then names the target that receives it.
    tool.selectInPanel(panel, {property->getEntityReference()});
    tool.pick(target);
    tool.apply();
    return tool.terminate();
}

Zyn::ZynResult_22_3 steelOnTheBlock(host::Workbench& bench, const SessionParts& parts) {
    return assignNewest(bench, host::panelkey::assignment::MaterialPanel, host::entitytype::LineIsoMaterial,
                        parts.block.topFace());
}

Zyn::ZynResult_22_3 sectionOnTheDeck(host::Workbench& bench, const SessionParts& parts) {
    return assignNewest(bench, host::panelkey::assignment::SectionPanel,
                        host::entitytype::ShellSectionProperty, parts.deck.topFace());
}

Zyn::ZynResult_22_3 glueThePair(host::Workbench& bench, const SessionParts& parts) {
    namespace key = host::panelkey::glue;
    // This run neither confirms nor applies, so automatic applying is switched on in the panel's
    // model before the tool starts. The tolerances are set ahead of the picks for the same reason:
    // the second pick may complete the glue.
    host::IPMAccessManager::instance().getPresentationModel(key::Panel)->setAutoApply(true);
    auto tool = started(bench, key::Panel);
    tool.set(key::PairTolerance, Zyn::ZynAny_22_3(SettedFloatValue(PairTolerance, host::UnitCode::Length)));
    tool.set(key::UseMinimumPatchTolerance, false);
    tool.set(key::PatchTolerance, Zyn::ZynAny_22_3(SettedFloatValue(PatchTolerance, host::UnitCode::Length)));
    tool.pick(instanceOf(parts.left));
    tool.pick(instanceOf(parts.right));
    return tool.terminate();
}

Zyn::ZynResult_22_3 sensorOnANode(host::Workbench& bench, const SessionParts& parts) {
    namespace key = host::panelkey::pointsensor;
    auto tool = started(bench, key::PanelNames[0]);
    tool.set(key::AutoApplied, false);
    tool.set(key::Name, "Sensor-A");
    // Automatic applying is off, so the sensor is made by the apply that follows this pick.
    tool.pick(deckNode(parts, 0));
    tool.apply();
    return tool.terminate();
}

Zyn::ZynResult_22_3 tieOnTheDeck(host::Workbench& bench, const SessionParts& parts) {
    host::DiscreteTiePanel::open();
    // The form is held by reference, so the assignments below change the panel's own data and not
    // a copy.
    auto& form = host::DiscreteTiePanel::instance().getPanelData();
    form.isAutoAppliedMode = false;
    auto tool = started(bench, host::discretetie::GestureCommand);
    form.nodeTieName = L"Tie-A";
    host::EntityReferenceSequence attached;
    for (const std::uint32_t place : TiedNodes) {
        attached.push_back(deckNode(parts, place));
    }
    // The three nodes go in as one pick. They form the attached side, and the confirming click is
    // what separates them from the reference node picked next.
    tool.pick(attached);
    // The confirming click ends the attachment points; the reference point follows.
    tool.confirm();
    tool.pick(deckNode(parts, TieReferenceNode));
    // The panel's own Apply is fired here instead of tool.apply(), and it is wrapped in an act
    // because it does not pass through the tool driver. It must come before terminate, while the
    // tool is still running.
    bench.act([] { host::DiscreteTiePanel::fire("Apply"); });
    return tool.terminate();
}

// A ball joint between the pier's top and the deck, centred at a corner of the pier; the tool
// applies it by itself once the corner is picked.
Zyn::ZynResult_22_3 jointOnThePier(host::Workbench& bench, const SessionParts& parts) {
    namespace key = host::panelkey::joint;
    using Data = ModelingServiceModule::JointPanelData;
    host::JointPanel::open();
    auto tool = started(bench, host::commandname::joint::Init);
    // Each edit is its own user action and names the field it changes. These edits must not add
    // undo steps of their own, since the whole run may leave only one.
    const auto change = [&bench](const char* name, const std::function<void(Data&)>& edit) {
        bench.act([&] { host::JointPanel::change(name, edit); });
    };
    change(key::Kind, [](Data& data) { data.kind = host::jointkind::Spherical; });
    change(key::AutoAxis, [](Data& data) { data.autoAxis = false; });
    // Must be on before the third pick, since no apply or confirm follows that pick.
    change(key::AutoApplied, [](Data& data) { data.autoAppliedMode = true; });
    tool.pick(parts.block.topFace());
    tool.pick(parts.deck.topFace());
    tool.pick(parts.block.vertex(JointCorner));
    // The answer is taken while the panel is still open; the panel is closed only once the tool
    // has ended.
    Zyn::ZynResult_22_3 answer = tool.terminate();
    host::JointPanel::close();
    return answer;
}

// A cross-section sensor on the pier: its body picked, the plane's point typed; the first confirming
// click ends the picks, the second makes the sensor.
Zyn::ZynResult_22_3 sectionOfThePier(host::Workbench& bench, const SessionParts& parts) {
    namespace key = host::panelkey::xsensor;
    auto tool = started(bench, key::PanelNames[0]);
    tool.pick(parts.block.bodyRef());
    // The keys are in the same order as PierMiddle, so one index serves both. The typed point is
    // (70, -190, 12): 80 - 10, -200 + 10 and 2 + 10.
    const char* const axes[] = {key::XCoord, key::YCoord, key::ZCoord};
    for (std::size_t axis = 0; axis < std::size(axes); ++axis) {
        tool.set(axes[axis],
                 Zyn::ZynAny_22_3(SettedFloatValueWraper(true, PierMiddle[axis], host::UnitCode::Length)));
    }
    tool.confirm();
    tool.confirm();
    return tool.terminate();
}

// The session's study, and its scenarios of a kind.
host::EntityReference only(const char16_t* type) {
    const EntityPointer made = newest(type);
    return made ? made->getEntityReference() : host::EntityReference();
}

// The service is registered under the name of the create command, and the same object both makes
// and runs the static scenario.
Zyn::ZynSmartPointer<modeling::ZynIBucklingScenarioBizLogicInterface> staticScenarios() {
    Zyn::ZynSmartPointer<modeling::ZynIBucklingScenarioBizLogicInterface> service;
    service.narrowFrom(host::RegistryAccess::featureService("CreateLinearStaticScenario").target(), false);
    return service;
}

modeling::IScenarioBizlogic* modesScenarios() {
    return host::RegistryAccess::feature<modeling::IScenarioBizlogic>("CreateModesScenario");
}

// Must run before the modes scenario and the sequence, which find their study as the newest entity
// of that type.
Zyn::ZynResult_22_3 makeAStudy(host::Workbench& bench, const SessionParts& /*parts*/) {
    modeling::DataBunch bundle;
    bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study 1"));
    bundle.setValue(host::propertykey::Description, icu::UnicodeString(u"the deck"));
    Zyn::ZynResult_22_3 answer;
    bench.act(
        [&] { answer = host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(bundle); });
    return answer;
}

// The linear-static scenario the session made, which it runs.
host::EntityReference& madeStaticScenario() {
    // A function-local static keeps the reference alive between the run that makes the scenario
    // and the later run that starts it. It is a null reference until then.
    static host::EntityReference made;
    return made;
}

// A linear-static scenario of the deck's loads and constraints, as the deck's menu makes one.
Zyn::ZynResult_22_3 makeAStaticScenario(host::Workbench& bench, const SessionParts& parts) {
    const auto deck =
        host::ServiceHelper::getRootManager()->getEntity(host::EntityReference(0, parts.deck.partEntityId));
    Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> created;
    // Starts as a failure, so a deck that cannot be found is reported as one without a separate
    // branch.
    Zyn::ZynResult_22_3 answer = Zyn::ZynResult_22_3::failure();
    bench.act([&] {
        if (deck) {
            answer = staticScenarios()->autoCreateLinearStatic(deck->getEntityReference(), created);
        }
    });
    // Written on failure too: a null reference replaces whatever was kept, so the later run cannot
    // start a scenario from an earlier call.
    madeStaticScenario() = created ? created->getEntityReference() : host::EntityReference();
    return answer;
}

Zyn::ZynResult_22_3 makeAModesScenario(host::Workbench& bench, const SessionParts& /*parts*/) {
    modeling::EntityPointer created;
    Zyn::ZynResult_22_3 answer;
    bench.act([&] {
        answer = modesScenarios()->createModesScenario(only(host::entitytype::Study), u"Modes", u"", created);
    });
    return answer;
}

// Only the service's answer counts here; the solver's outcome is received and dropped. The table
// lets this run make one undo step or none.
Zyn::ZynResult_22_3 runTheStaticScenario(host::Workbench& bench, const SessionParts& /*parts*/) {
    Zyn::Nalv::SimulationResult outcome;
    Zyn::ZynResult_22_3 answer;
    bench.act([&] { answer = staticScenarios()->runScenario(madeStaticScenario(), outcome); });
    return answer;
}

// Finds its scenario by type instead of remembering it. It runs before the sequence with its own
// modes step is made, so the newest modes scenario is still the one from makeAModesScenario.
Zyn::ZynResult_22_3 runTheModesScenario(host::Workbench& bench, const SessionParts& /*parts*/) {
    Zyn::Nalv::SimulationResult outcome;
    Zyn::ZynResult_22_3 answer;
    bench.act(
        [&] { answer = modesScenarios()->runScenario(only(host::entitytype::ModesScenario), outcome); });
    return answer;
}

Zyn::ZynSmartPointer<modeling::ZynISysDampingBizLogicInterface> dampingPanel() {
    Zyn::ZynSmartPointer<modeling::ZynISysDampingBizLogicInterface> service;
    service.narrowFrom(host::RegistryAccess::featureService(host::commandname::CreateDampingTable).target(),
                       false);
    return service;
}

// The session's damping: 2 % at 1 Hz, rising to 5 % at 100 Hz.
constexpr double LowFrequency = 1.0;
constexpr double HighFrequency = 100.0;
constexpr double LowDamping = 0.02;
constexpr double HighDamping = 0.05;

// A damping table from the damping panel.
Zyn::ZynResult_22_3 makeADampingTable(host::Workbench& bench, const SessionParts& /*parts*/) {
    modeling::DataBunch bundle;
    bundle.setValue(host::dampingkey::Name, icu::UnicodeString(u"Damping 1"));
    // The braces fix the value as a 32-bit unsigned number; a bare 0 would be passed as an int.
    bundle.setValue(host::dampingkey::TableType, std::uint32_t{0});
    Zyn::ZynResult_22_3 answer;
    bench.act([&] {
        answer = host::CmdInvoker(host::commandname::CreateDampingTable, host::plugins::ModelingPlugin)
                     .invoke(bundle);
    });
    return answer;
}

// The panel's id of the session's damping table, 0 without one.
std::uint32_t madeTable() {
    // The id is looked up afresh on each call, so it follows the newest table and nothing has to
    // be remembered between runs.
    return static_cast<std::uint32_t>(only(host::entitytype::DampingTable).objectId());
}

Zyn::ZynResult_22_3 giveTheTableValues(host::Workbench& bench, const SessionParts& /*parts*/) {
    const auto panel = dampingPanel();
    Zyn::ZynResult_22_3 answer = Zyn::ZynResult_22_3::failure();
    bench.act([&] {
        // The table id is tested as well as the panel, so without a table the answer keeps its
        // starting value, failure.
        if (panel && madeTable() != 0) {
            // Frequencies and dampings pair up by position: 1 Hz with 0.02 and 100 Hz with 0.05.
            // Both lists must keep the same length, and the damping values are fractions, not
            // percentages.
            answer = panel->setDampingTableValues(madeTable(), {LowFrequency, HighFrequency},
                                                  {LowDamping, HighDamping});
        }
    });
    return answer;
}

// The table becomes the one the model's frequency responses use.
Zyn::ZynResult_22_3 makeTheTableActive(host::Workbench& bench, const SessionParts& /*parts*/) {
    const auto panel = dampingPanel();
    if (!panel) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The result of the call is not used; whether it worked is found out by asking the panel
    // afterwards, and a default-made result stands for success.
    bench.act([&] { panel->setActiveDampingTable(madeTable()); });
    return panel->isDampingTableActive(madeTable()) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

// The sequence of a modes and a frequency-response step the session made, which it runs.
host::EntityReference& madeSequence() {
    // Carries the sequence from the run that makes it to the run that starts it, in the same way
    // as madeStaticScenario.
    static host::EntityReference made;
    return made;
}

modeling::ISequentialScenariosBizLogic* sequentialScenarios() {
    return host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("CreateSequentialScenarios");
}

// A sequence of a modes step and a frequency-response step in the study.
Zyn::ZynResult_22_3 makeAFrequencyResponse(host::Workbench& bench, const SessionParts& /*parts*/) {
    auto* sequences = sequentialScenarios();
    const modeling::SequentialScenarioDescription description{u"Response", u"the deck", false, true, true};
    modeling::ISequentialScenariosBizLogic::SequenceEntity created;
    Zyn::ZynResult_22_3 answer = Zyn::ZynResult_22_3::failure();
    bench.act([&] {
        if (sequences != nullptr) {
            // The answer is passed in to be filled instead of being returned. Without the service
            // it keeps its starting value, failure.
            sequences->createSequentialScenario(answer, only(host::entitytype::Study), description, created);
        }
    });
    madeSequence() = created ? created->getEntityReference() : host::EntityReference();
    return answer;
}

Zyn::ZynResult_22_3 runTheFrequencyResponse(host::Workbench& bench, const SessionParts& /*parts*/) {
    Zyn::Nalv::SimulationResult outcome;
    Zyn::ZynResult_22_3 answer = Zyn::ZynResult_22_3::failure();
    // The service is looked up again inside the action; if it is absent, the answer stays a
    // failure and the outcome is not relied on.
    bench.act([&] {
        if (auto* sequences = sequentialScenarios(); sequences != nullptr) {
            answer = sequences->runSequentialScenario(madeSequence(), outcome);
        }
    });
    // The run's checks, the damping its response reads among them, must find nothing.
    return answer.isOk() && outcome.code == 0 ? answer : Zyn::ZynResult_22_3::failure();
}

// The order of the entries is part of the session: each property is made before it is assigned,
// the study before its scenarios, the table before its values, and every scenario before its run.
// An entry without a third value must make exactly one undo step.
const std::vector<ToolRun>& toolRuns() {
    static const std::vector<ToolRun> Runs{
        {"force/moment panel: Fx 100 on a corner of the block; Apply", forceOnACorner},
        {"pressure panel: 2.5 on the deck's top face", pressureOnTheDeck},
        {"constraint panel: pinned on the block's bottom face; two confirming clicks", pinTheBlock},
        {"enforced-motion panel: 2.5 along X at a corner of the deck; the confirming click", liftACorner},
        {"connection panel: stiffness 1000, then two corners of the block", springAcrossTheBlock},
        {"point-mass panel: 2.5 on a corner of the deck", massOnACorner},
        {"material panel: a new material named Steel, E 210000, Poisson's ratio 0.3, density 7.85e-9",
         makeSteel},
        {"assignment tool: Steel on the block's top face; Apply", steelOnTheBlock},
        {"section panel: a new shell section named Deck shell, 2 thick", makeDeckSection},
        {"assignment tool: Deck shell on the deck's top face; Apply", sectionOnTheDeck},
        {"glue tool: the two blocks side by side", glueThePair},
        {"point-sensor panel: a sensor on a node of the deck; Apply", sensorOnANode},
        {"discrete-tie panel: three nodes of the deck tied to a fourth; Apply", tieOnTheDeck},
        {"joint panel: a ball joint between the pier's top and the deck, at a corner of the pier",
         jointOnThePier},
        {"cross-section sensor panel: a plane through the middle of the pier", sectionOfThePier},
        {"a study", makeAStudy},
        {"a linear-static scenario of the deck", makeAStaticScenario},
        {"a modes scenario in the study", makeAModesScenario},
        {"the linear-static scenario run", runTheStaticScenario, false},
        {"the modes scenario run", runTheModesScenario, false},
        {"a damping table", makeADampingTable},
        {"damping panel: the table's values, 2 % at 1 Hz to 5 % at 100 Hz", giveTheTableValues},
        {"damping panel: the table made active", makeTheTableActive},
        {"a sequence of modes and frequency response in the study", makeAFrequencyResponse},
        {"the sequence of modes and frequency response run", runTheFrequencyResponse, false},
    };
    return Runs;
}

}  // namespace

bool runToolSession(host::Workbench& bench) {
    std::printf("\nTools\n");
    const SessionParts parts = buildParts(bench);
    bool allMade = true;
    // A failed run does not stop the loop, so the printout covers the whole table and the return
    // value gathers all the results.
    for (const ToolRun& run : toolRuns()) {
        const std::size_t steps = bench.undoStack().undoCount();
        const Zyn::ZynResult_22_3 answer = run.run(bench, parts);
        // The difference is unsigned: a run that left fewer steps than it found would give a huge
        // number and fail the test below.
        const std::size_t made = bench.undoStack().undoCount() - steps;
        // A tool needs exactly one step: 0 or 2 fail even with a good answer. A solver run may
        // leave 0 or 1, but 2 still fails.
        const bool done = answer.isOk() && (run.makesStep ? made == 1 : made <= 1);
        std::string label;
        // This is the label on top of the undo stack. After a run that made no step it belongs to
        // an earlier action.
        bench.undoStack().undoLabel().toUTF8String(label);
        std::printf("  %s\n    %s, %zu step(s), the last \"%s\"\n", run.what, done ? "done" : "NOT DONE",
                    made, label.c_str());
        allMade = allMade && done;
    }
    return allMade;
}

// The caller supplies the fingerprints of the model before its first step and after its last.
// Everything on the undo stack is undone, not only the steps of the tools.
bool undoAndRedoTheWholeSession(host::Workbench& bench, const std::string& first, const std::string& last) {
    std::size_t undone = 0;
    // Ends when the stack is empty or when an undo fails. In the second case the count and the
    // fingerprint show that the start was not reached.
    while (bench.undoStack().canUndo() && bench.undo()) {
        ++undone;
    }
    // Must be taken between the two loops, the only moment when the model is back at its start.
    const bool atFirst = bench.fingerprint() == first;
    std::size_t redone = 0;
    while (bench.undoStack().canRedo() && bench.redo()) {
        ++redone;
    }
    const bool atLast = bench.fingerprint() == last;
    std::printf(
        "\nThe whole session: %zu steps undone, the fingerprint %s the first; %zu redone, it %s the last\n",
        undone, atFirst ? "matches" : "DIFFERS FROM", redone, atLast ? "matches" : "DIFFERS FROM");
    // Requiring at least one step keeps an empty stack from passing: with equal fingerprints and 0
    // undone and 0 redone, the other tests would all hold.
    return atFirst && atLast && undone == redone && undone > 0;
}
