// The modes analysis through the loaded library: an assembly representation and a part instance
// are analysed into one scenario each, named after the target, whose run writes the eigenvalues
// the results service answers; what the checks refuse makes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/scenarios.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/parts/representations.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/properties/properties.h"
#include "host/api/results/resultaccess.h"
#include "host/api/solver/simulation.h"
#include "host/entity/entityfactory.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/properties/propertyobjects.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynimodeanalysisbizlogicinterface.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using ModesPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModesScenarioInterface>;
using testsupport::as;
using testsupport::utf8;

// Expected for a refused request and for an analysis that could not be set up; it is the largest
// signed 32-bit value, far from the 0 of success.
constexpr std::int32_t Refused = 0x7FFFFFFF;
// A section that fails its validation is told apart from the other refusals: this number is the
// status and, as text, the key of the message.
constexpr std::int32_t InvalidProperty = 20008;

// A workbench with the modes analysis service taken from its registry, and the steps the tests
// share. The bench is declared first because the constructor body needs its registry, and because
// members are destroyed in reverse order, which releases the service before the bench goes.
// Messages pile up over a bench's life, so a test that compares whole message lists starts with a
// new one.
struct ModalBench {
    host::Workbench bench;
    Zyn::ZynSmartPointer<modeling::ZynIModeAnalysisBizLogicInterface> service;

    ModalBench() {
        service = as<modeling::ZynIBizLogicInterface>(bench.registry())->getModeAnalysisBizLogic();
    }

    // A plate meshed with nu x nv quadrilaterals on its first face (faces count from 1).
    host::BenchPart meshedPlate(const std::string& name, std::uint32_t nu = 3, std::uint32_t nv = 2) {
        const auto part = bench.addPlate(name, {100.0, 50.0, 2.0});
        // The part gets a mesh but no FE part representation; tests that analyse an instance by
        // itself add one with addFEPartRep.
        bench.meshQuads(part, 1, nu, nv);
        return part;
    }

    EntityPointer entity(host::ObjectId id) {
        // The lookup goes by id, with 0 in place of a type. References meant for the service are
        // read back from the entity found here, and so carry its type.
        return host::ServiceHelper::getRootManager()->getEntity(host::EntityReference(0, id));
    }
    // The instance as a user picks it, with its entity type.
    host::EntityReference instanceOf(const host::BenchPart& part) {
        return entity(part.instanceEntityId)->getEntityReference();
    }

    // Runs the analysis inside bench.act, which makes it one undo step, and carries the result out
    // of the lambda. The status answers for the checks as well as for the run.
    Zyn::ZynResult_22_3 analyse(const host::EntityReferenceSequence& targets, std::uint32_t modes) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] { result = service->runModeAnalysis(targets, modes); });
        return result;
    }
    Zyn::ZynResult_22_3 analyse(const host::EntityReference& target, std::uint32_t modes) {
        host::EntityReferenceSequence targets;
        targets.push_back(target);
        return analyse(targets, modes);
    }

    // Collects the scenarios afresh from the model on each call, so it also serves after a redo or
    // a second analysis, when a pointer taken earlier may no longer be the one in the model.
    std::vector<ModesPointer> modesScenarios() {
        std::vector<ModesPointer> found;
        for (host::ModelObject* object : bench.model().ofType(host::objectclass::ModesScenario)) {
            found.push_back(host::pointerTo<Zyn::EOM::IEOMModesScenarioInterface>(object));
        }
        return found;
    }

    // The keys of the messages shown, in order.
    std::vector<std::string> messageKeys() const {
        // These are the keys of all runs on this bench, not just of the last: two successful
        // analyses leave four.
        std::vector<std::string> keys;
        for (const auto& message : bench.messages()) {
            keys.push_back(message.key);
        }
        return keys;
    }
};

Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultAccessInterface> results() {
    return as<Zyn::Nalv::ZynIResultAccessInterface>(host::ServiceHelper::getNalvResultsAccess());
}

// Reads the eigenvalues through the results service. A scenario without a data set gives an empty
// vector, which the size checks in the tests then catch.
std::vector<double> eigenvaluesOf(const ModesPointer& scenario) {
    const auto data = results()->getResultDataSet(as<Zyn::EOM::IEOMScenarioInterface>(scenario),
                                                  Zyn::Nalv::EigenvalueResults);
    std::vector<double> values;
    if (data) {
        for (const double value : data->getValues()) {
            values.push_back(value);
        }
    }
    return values;
}

TEST(ModeAnalysis, AnAssemblyIsAnalysedIntoOneScenarioWhoseRunWritesTheRequestedModes) {
    ModalBench modal;
    const auto left = modal.meshedPlate("Frame Left");
    const auto right = modal.meshedPlate("Frame Right", 4, 2);
    const auto frame = modal.bench.addAssemblyRep(u"Frame Asm", {left, right});
    ASSERT_TRUE(frame);
    // Taken once the assembly exists, so that it is the state a single undo must return to.
    const std::string before = modal.bench.fingerprint();

    EXPECT_EQ(modal.analyse(frame->getEntityReference(), 12).status(), 0);

    const auto scenarios = modal.modesScenarios();
    ASSERT_EQ(scenarios.size(), 1U);
    const auto& scenario = scenarios[0];
    // The scenario's name drops the blank, while the simulation part below keeps the
    // representation's own name.
    EXPECT_EQ(utf8(scenario->getName()), "FrameAsm");
    const auto parts = scenario->getSimulationPartReps();
    ASSERT_EQ(parts.size(), 1U);
    EXPECT_EQ(utf8(parts[0]->getName()), "Frame Asm");
    // Entities stand for model objects, and different interface pointers can belong to one object,
    // so both sides are brought down to the underlying object before they are compared.
    EXPECT_EQ(host::modelObjectOf(parts[0]->getRepresentedObject()),
              host::underlyingObject(host::modelObjectOf(frame)));

    const auto requests =
        results()->getResultRequests()->getRequests(as<Zyn::EOM::IEOMScenarioInterface>(scenario));
    // One request covers the result: eigenvalues over the whole model, with the lists of entities
    // and steps left empty.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].kind, Zyn::Nalv::EigenvalueResults);
    EXPECT_EQ(requests[0].scope, Zyn::Nalv::WholeModelScope);
    EXPECT_TRUE(requests[0].active);
    EXPECT_TRUE(requests[0].entities.empty());
    EXPECT_TRUE(requests[0].steps.empty());

    const auto settings =
        as<Zyn::EOM::IEOMModesSimulationSettingsInterface>(scenario->getSimulationSettings());
    EXPECT_EQ(settings->getExtractionMode(), 1);
    // The number of modes asked for reaches the settings unchanged, and the run writes just as
    // many values.
    EXPECT_EQ(settings->getNumModes(), 12);
    EXPECT_EQ(settings->getChannel(), host::Simulation::simulationChannel());

    // 10289 opens the run of an assembly and 10290 closes a successful one. The tests below show
    // 10287 as the opening for a part instance and 10291 as the key for failure.
    EXPECT_EQ(modal.messageKeys(), (std::vector<std::string>{"10289", "10290"}));
    for (const auto& message : modal.bench.messages()) {
        EXPECT_EQ(message.severity, host::Severity::Info);
    }

    // The run wrote twelve modes of the two free meshes: the lowest ones stand still (two
    // unconnected meshes move freely), the rest rise.
    const auto modes = eigenvaluesOf(scenario);
    ASSERT_EQ(modes.size(), 12U);
    EXPECT_NEAR(modes[0], 0.0, 1e-6);
    EXPECT_NEAR(modes[1], 0.0, 1e-6);
    EXPECT_GT(modes[2], 1e-6);
    // The values must come in ascending order; the slack of 1e-12 lets equal eigenvalues differ by
    // rounding.
    for (std::size_t mode = 1; mode < modes.size(); ++mode) {
        EXPECT_LE(modes[mode - 1], modes[mode] + 1e-12);
    }

    modal.bench.act([&] {
        EXPECT_TRUE(modal.service->publishModalAnalysisScenario(frame->getEntityReference()).isOk());
    });
    // The event manager is one instance for the process, yet this test and the later ones expect
    // counts of 1, 1 and 0, so they depend on the events of earlier benches being gone.
    ASSERT_EQ(host::PluginEventManager::instance().count(host::PluginEvent::ModalAnalysis), 1U);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationScenarioInterface> published;
    // The extraction answers false if the payload holds another type, so this checks the published
    // interface before the object behind it is compared.
    ASSERT_TRUE(host::PluginEventManager::instance().published().back().payload >>= published);
    EXPECT_EQ(host::modelObjectOf(published), host::modelObjectOf(scenario));

    // Publishing leaves no undo step of its own: one undo goes back past the whole analysis. Redo
    // brings the results back with the scenario, which is looked up again, and the values must be
    // exactly the same.
    ASSERT_TRUE(modal.bench.undo());
    EXPECT_EQ(modal.bench.fingerprint(), before);
    ASSERT_TRUE(modal.bench.redo());
    EXPECT_EQ(eigenvaluesOf(modal.modesScenarios().at(0)), modes);
}

// An assembly representation made from picked instances lists each instance's own FE part
// representation (the one `RepUtility::getRep` makes); the analysis covers the instances' parts.
TEST(ModeAnalysis, AnAssemblyOfInstanceRepresentationsCoversTheInstancesParts) {
    ModalBench modal;
    const auto left = modal.meshedPlate("Strut Left");
    const auto right = modal.meshedPlate("Strut Right", 2, 2);
    EntityPointer made;
    modal.bench.act([&] {
        // The model object is created first and the entity is then made for it, since the members
        // are set through the entity. The entity is kept outside the lambda because the analysis
        // needs its reference afterwards.
        const auto object = host::ServiceHelper::getEOMObjectFactory()->createObject(
            host::objectclass::AssemblyRep, u"Struts", host::ServiceHelper::getCurrentModel());
        made = host::ServiceHelper::getEntityFactory()->createEntityForObject(object,
                                                                              host::entitytype::AssemblyRep);
        drovek::vorla::appfw::IEntities members;
        for (const auto& part : {left, right}) {
            members.push_back(
                host::RepUtility::getRep(Zyn::ZynIService(modal.entity(part.instanceEntityId))));
        }
        ASSERT_TRUE(as<drovek::vorla::appfw::IAssemblyRepEntityInterface>(made)->setMembers(members).isOk());
    });
    ASSERT_TRUE(made);

    EXPECT_EQ(modal.analyse(made->getEntityReference(), 4).status(), 0);

    // One free mesh for each instance's part: two modes stand still.
    const auto modes = eigenvaluesOf(modal.modesScenarios().at(0));
    ASSERT_EQ(modes.size(), 4U);
    EXPECT_NEAR(modes[0], 0.0, 1e-6);
    EXPECT_NEAR(modes[1], 0.0, 1e-6);
    EXPECT_GT(modes[2], 1e-6);
    // An instance's own representation is the one its analysis finds.
    const auto members = as<drovek::vorla::appfw::IAssemblyRepEntityInterface>(made)->getMembers();
    ASSERT_EQ(members.size(), 2U);
    // The lookup through the left instance must lead to the very object the assembly lists. Left
    // was added first, so it is member 0.
    EXPECT_EQ(host::modelObjectOf(host::RepUtility::getFEPartRep(
                  Zyn::ZynIService(modal.entity(left.instanceEntityId)), false)),
              host::modelObjectOf(members[0]));
}

TEST(ModeAnalysis, APartInstanceAnalysedTwiceLeavesOneScenarioNamedAfterItThatIsPublished) {
    ModalBench modal;
    const auto bracket = modal.meshedPlate("Bracket");
    modal.bench.addFEPartRep(bracket);

    EXPECT_EQ(modal.analyse(modal.instanceOf(bracket), 5).status(), 0);
    // Asking for another number of modes tells the runs apart: the six values read below can only
    // come from this one, whose scenario takes the place of the first instead of standing beside
    // it.
    EXPECT_EQ(modal.analyse(modal.instanceOf(bracket), 6).status(), 0);

    const auto scenarios = modal.modesScenarios();
    ASSERT_EQ(scenarios.size(), 1U);
    EXPECT_EQ(utf8(scenarios[0]->getName()), "Bracket");
    // The scenario of an instance works on the representation of the part behind it, which is
    // looked up here from the part itself.
    EXPECT_EQ(host::modelObjectOf(scenarios[0]->getFERepresentation()),
              host::underlyingObject(host::modelObjectOf(
                  host::RepUtility::getFEPartRep(Zyn::ZynIService(bracket.part->service()), false))));
    EXPECT_EQ(eigenvaluesOf(scenarios[0]).size(), 6U);
    EXPECT_EQ(modal.messageKeys(), (std::vector<std::string>{"10287", "10290", "10287", "10290"}));

    modal.bench.act(
        [&] { EXPECT_TRUE(modal.service->publishModalAnalysisScenario(modal.instanceOf(bracket)).isOk()); });
    EXPECT_EQ(host::PluginEventManager::instance().count(host::PluginEvent::ModalAnalysis), 1U);
}

TEST(ModeAnalysis, OnlyTheFirstTargetIsAnalysedAndTheNameLosesBlanksAndSeparators) {
    ModalBench modal;
    const auto bracket = modal.meshedPlate("Bracket");
    modal.bench.addFEPartRep(bracket);
    const auto other = modal.meshedPlate("Bracket Left::Rev/2");
    // The member needs no addFEPartRep call of its own here; an assembly made by the bench from
    // meshed parts can be analysed as it stands.
    const auto assembly = modal.bench.addAssemblyRep(u"Bracket Left::Rev/2", {other});

    host::EntityReferenceSequence targets;
    // The two targets would give different names, so the name of the single scenario tells which
    // one was taken.
    targets.push_back(modal.instanceOf(bracket));
    targets.push_back(assembly->getEntityReference());
    EXPECT_EQ(modal.analyse(targets, 3).status(), 0);
    ASSERT_EQ(modal.modesScenarios().size(), 1U);
    EXPECT_EQ(utf8(modal.modesScenarios()[0]->getName()), "Bracket");

    EXPECT_EQ(modal.analyse(assembly->getEntityReference(), 3).status(), 0);
    ASSERT_EQ(modal.modesScenarios().size(), 2U);
    // In "Bracket Left::Rev/2" the blank goes, the double colon becomes one underscore and the
    // slash another. The scenario of the instance stays in the model beside this one.
    EXPECT_EQ(utf8(modal.modesScenarios()[1]->getName()), "BracketLeft_Rev_2");
}

// What the checks refuse: the answer, the messages shown, and a model left as it was.
struct Refusal {
    std::int32_t status;
    std::vector<std::string> messages;
};

// Analyses the targets and checks that nothing but the expected messages came of it. The bench
// must have no message shown and no modes scenario made before the call, since both lists are
// compared whole. Ten modes are asked for, so the count gives no cause for refusal. An equal
// fingerprint shows the model unchanged, and an equal undo count shows that the refused act left
// no step behind.
void expectRefused(ModalBench& modal, const host::EntityReferenceSequence& targets, const Refusal& expected) {
    const std::string before = modal.bench.fingerprint();
    const std::size_t steps = modal.bench.undoStack().undoCount();
    EXPECT_EQ(modal.analyse(targets, 10).status(), expected.status);
    EXPECT_EQ(modal.messageKeys(), expected.messages);
    EXPECT_TRUE(modal.modesScenarios().empty());
    EXPECT_EQ(modal.bench.fingerprint(), before);
    EXPECT_EQ(modal.bench.undoStack().undoCount(), steps);
}

// Wraps a single target, because expectRefused takes a sequence so that it can also be given an
// empty one.
host::EntityReferenceSequence one(const host::EntityReference& target) {
    host::EntityReferenceSequence targets;
    targets.push_back(target);
    return targets;
}

TEST(ModeAnalysis, WhatTheChecksRefuseMakesNothing) {
    {
        // Each block has a bench of its own, so that messages of one case do not reach the next.
        // No target at all is refused without a message.
        ModalBench modal;
        expectRefused(modal, {}, {Refused, {}});
    }
    {
        // A member without a mesh fails the assembly before the start.
        ModalBench modal;
        const auto meshed = modal.meshedPlate("Meshed");
        const auto bare = modal.bench.addPlate("Bare", {10.0, 10.0, 1.0});
        // One meshed member does not make up for the bare one: the whole assembly is refused.
        const auto assembly = modal.bench.addAssemblyRep(u"Pair", {meshed, bare});
        expectRefused(modal, one(assembly->getEntityReference()), {Refused, {"MSG_MODAL_ANALYSIS_NO_MESH"}});
    }
    {
        // An empty mesh body holds no meshes.
        ModalBench modal;
        const auto part = modal.bench.addPlate("Hollow", {10.0, 10.0, 1.0});
        modal.bench.act([&] {
            host::MeshBodyObject::add(modal.bench.model(), host::Mesh(), u"Empty mesh", part.body,
                                      part.partId);
        });
        // With the representation in place, the empty mesh is the one thing left to refuse, and it
        // gets the same message as a missing mesh.
        modal.bench.addFEPartRep(part);
        expectRefused(modal, one(modal.instanceOf(part)), {Refused, {"MSG_MODAL_ANALYSIS_NO_MESH"}});
    }
    {
        ModalBench modal;
        // This part is meshed but has had no addFEPartRep call, which gets a message different
        // from that for a missing mesh.
        const auto part = modal.meshedPlate("Unrepresented");
        expectRefused(modal, one(modal.instanceOf(part)), {Refused, {"MSG_MODAL_ANALYSIS_NO_FE_PART_REP"}});
    }
    {
        // A target of another kind (here the part itself, no instance of it) is no analysis.
        ModalBench modal;
        const auto part = modal.meshedPlate("Plate");
        modal.bench.addFEPartRep(part);
        // partEntityId leads to the part, where instanceOf goes through instanceEntityId. The part
        // is otherwise ready for analysis, so its kind alone is the cause.
        expectRefused(modal, one(modal.entity(part.partEntityId)->getEntityReference()), {Refused, {}});
    }
    {
        // An assembly representation without members.
        ModalBench modal;
        const auto assembly = modal.bench.addAssemblyRep(u"Nothing", {});
        expectRefused(modal, one(assembly->getEntityReference()), {Refused, {}});
    }
}

TEST(ModeAnalysis, ASectionThatFailsItsValidationRefusesThePartWith20008) {
    ModalBench modal;
    const auto part = modal.meshedPlate("Plate");
    // Mesh and representation are both there, so the section assigned below is the only thing that
    // can be refused.
    modal.bench.addFEPartRep(part);
    modal.bench.act([&] {
        // A section without a thickness cannot be analysed.
        const auto section = host::ServiceHelper::getEntityFactory()->createEntity(
            host::entitytype::ShellSectionProperty, u"Shell-1", {}, false);
        host::IPartSequence parts;
        parts.push_back(host::pointerTo<Zyn::EOM::IEOMPartInterface>(part.part));
        host::URAssignRecords records;
        host::AttributeAssigning::instance().assign(as<Zyn::EOM::ISectionPropertyInterface>(section), parts,
                                                    records);
    });
    expectRefused(modal, one(modal.instanceOf(part)), {InvalidProperty, {"20008"}});
    // The message is shown as information although the analysis was refused, so the status and not
    // the severity tells the outcome.
    EXPECT_EQ(modal.bench.messages().back().severity, host::Severity::Info);
}

TEST(ModeAnalysis, AnAnalysisWhoseScenarioCannotBeMadeEndsAsFailedAndSaysSo) {
    ModalBench modal;
    const auto part = modal.meshedPlate("Plate");
    modal.bench.addFEPartRep(part);
    const auto assembly = modal.bench.addAssemblyRep(u"Plates", {modal.meshedPlate("Other")});
    // This switch is static and not tied to the bench, so it has to be cleared at the end or later
    // tests could make no scenario. The checks in between are EXPECTs, which do not leave the test
    // early. Parts and assembly are made before it is set.
    host::EntityServices::refuseObjectClass(host::objectclass::ModesScenario, true);
    // 10291 stands alone, without 10287 before it: the scenario has to exist before the start is
    // announced.
    expectRefused(modal, one(modal.instanceOf(part)), {Refused, {"10291"}});
    // expectRefused would not fit here, because the message of the refusal above is still in the
    // list; so the status and the last key are compared instead.
    EXPECT_EQ(modal.analyse(assembly->getEntityReference(), 4).status(), Refused);
    EXPECT_EQ(modal.messageKeys().back(), "10291");
    host::EntityServices::refuseObjectClass(host::objectclass::ModesScenario, false);
}

TEST(ModeAnalysis, ARunThatFindsProblemsEndsWith10291) {
    ModalBench modal;
    const auto part = modal.meshedPlate("Plate");
    modal.bench.addFEPartRep(part);
    // No modes sought is a finding of the run.
    EXPECT_EQ(modal.analyse(modal.instanceOf(part), 0).status(), Zyn::Nalv::FindingsCode);
    // The scenario could be made this time, so the start is announced first, and the status is the
    // run's FindingsCode instead of Refused.
    EXPECT_EQ(modal.messageKeys(), (std::vector<std::string>{"10287", "10291"}));
}

TEST(ModeAnalysis, PublishingWithoutAnAnalysisScenarioFailsAndPublishesNothing) {
    ModalBench modal;
    const auto part = modal.meshedPlate("Plate");
    modal.bench.act([&] {
        // The part is meshed but was never analysed, so there is no scenario to publish for its
        // instance. The default-made reference below is answered with the same status.
        EXPECT_EQ(modal.service->publishModalAnalysisScenario(modal.instanceOf(part)).status(), Refused);
        EXPECT_EQ(modal.service->publishModalAnalysisScenario(host::EntityReference()).status(), Refused);
    });
    EXPECT_EQ(host::PluginEventManager::instance().count(host::PluginEvent::ModalAnalysis), 0U);
}

// A command without behaviour of its own; the test needs no more than an object whose reference
// count it can read.
class Command final : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::ICmdCommandInterface> {};

TEST(ModeAnalysis, TheCommandHeldAlreadyChangesNoCount) {
    ModalBench modal;
    const auto command = Zyn::Framework::makeObject<Command>();
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::ICmdCommandInterface> held(command.get());
    modal.service->setCmdCommand(held);
    // Counted after the first call, so the service's own hold is included. Setting the same
    // command again must leave that one hold and not add a second, and the empty pointer at the
    // end gives it up, which lowers the count by one.
    const auto count = command->referenceCount();
    modal.service->setCmdCommand(held);
    EXPECT_EQ(command->referenceCount(), count);
    modal.service->setCmdCommand({});
    EXPECT_EQ(command->referenceCount(), count - 1);
}

}  // namespace
