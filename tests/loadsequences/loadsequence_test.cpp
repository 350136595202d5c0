// The panel of a sequential scenario as the user works it: attaching from the scenario's nodes,
// the loads and definitions it lists, a definition chosen for the dynamic step (the modes step
// follows for a force/moment), constraint events switched on in every step, the settings and the
// status table, what the panel hears of the scenario's changes, and what a refused or unattached
// call leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/scenarios.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/session/sessionmanager.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zyniloadconstraintsequencebizlogicinterface.h"
#include "tests/support/recordinghandler.h"
#include "tests/support/sequencemodel.h"
#include "tests/support/texts.h"

namespace {

using testsupport::as;
using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = modeling::EntityPointer;
using BasePointer = Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>;
using Service = Zyn::ZynSmartPointer<modeling::ZynILoadConstraintSequenceBizLogicInterface>;
using Names = modeling::ZynILoadConstraintSequenceBizLogicInterface::Names;
using Ids = modeling::ZynILoadConstraintSequenceBizLogicInterface::Ids;
using Flags = modeling::ZynILoadConstraintSequenceBizLogicInterface::Flags;

// Narrows the object id to the 32 bits the service's calls take. The entity is dereferenced
// unchecked, so it must not be empty.
std::uint32_t idOf(const EntityPointer& entity) {
    return static_cast<std::uint32_t>(entity->getEntityReference().objectId());
}

// The service is told a node's type by its numeric id, which is looked up here from the type key.
std::uint64_t typeIdOf(const char16_t* typeKey) {
    return host::EntityTypeID(icu::UnicodeString(typeKey)).typeID();
}

using testsupport::RecordingHandler;

// The sequential scenario with its loads-and-constraints and status nodes, and the panel's service.
struct SequenceModel : testsupport::SequenceModel {
    // Both nodes are children of the scenario. The panel is attached through one of them, never
    // through the scenario itself, which the service refuses.
    EntityPointer loadsNode;
    EntityPointer statusNode;
    // As a member of the derived struct it is released before the base's bench is destroyed, so
    // the service does not outlive the host it works in through this pointer.
    Service service;

    // With true the scenario gets the full set of three steps; with false only the modes and
    // frequency response steps, for the cases where no static step exists.
    explicit SequenceModel(bool withStaticStep = true)
        : SequenceModel(withStaticStep
                            ? everyStep()
                            : std::vector<const char16_t*>{host::objectclass::ModesScenario,
                                                           host::objectclass::FrequencyResponseScenario}) {}
    explicit SequenceModel(const std::vector<const char16_t*>& stepClasses)
        : testsupport::SequenceModel(stepClasses) {
        // The base constructor has already made the scenario, which the two nodes need as their
        // parent.
        bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            loadsNode = factory->createEntity(host::entitytype::SeqScenarioLoadsConstraints, u"Loads",
                                              scenario, false);
            statusNode =
                factory->createEntity(host::entitytype::SeqScenarioSimStatus, u"Status", scenario, false);
        });
        // The service is fetched by its feature name from the registry, not constructed here, so
        // the tests use it the way the host hands it out. If the narrowing fails the pointer stays
        // empty, which the first test asserts against.
        service.narrowFrom(host::RegistryAccess::featureService("AssociateLoadConstraintSequence").target(),
                           false);
    }

    // Passes the type the caller names along with the node's id; the two must belong together. A
    // false answer also means that a scenario attached earlier has been let go.
    bool attach(const EntityPointer& node, const char16_t* typeKey) {
        return service->attachScenario(typeIdOf(typeKey), idOf(node));
    }
};

TEST(LoadSequence, ListsTheLoadsAndSetsTheDynamicAndModesStepsInOneUndoStep) {
    SequenceModel model;
    ASSERT_TRUE(model.service);
    // The last flag of a dynamic definition shows up as its approach: true is listed as
    // "dynamic.transfer_function", false as "dynamic.fully_dynamic". The static definition is
    // there to prove that it stays out of the dynamic step.
    const auto load =
        model.bench.addLoadEvent(u"FM 1", {{host::objectclass::ForceMoment, u"Static 1", 1, false},
                                           {host::objectclass::DynamicForceMoment, u"Dynamic 1", 1, true}});
    // The 5 is the event's kind and must come back unchanged in the constraint listing at the end
    // of this test.
    const auto constraint = model.bench.addConstraintEvent(u"Fix 1", 5);
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    EXPECT_EQ(utf8(model.service->getScenarioName()), "Seq");

    Names names;
    Ids ids;
    model.service->getLoads(names, ids);
    ASSERT_EQ(ids.size(), 1U);
    EXPECT_EQ(ids[0], idOf(load));
    EXPECT_EQ(utf8(names[0]), "FM 1");

    Names definitionNames;
    Ids definitionIds;
    Names approaches;
    // The three lists run in parallel, so index 1 is the name, id and approach of the same dynamic
    // definition. Its id is used for the step below.
    model.service->getLoadDefinitions(idOf(load), definitionNames, definitionIds, approaches);
    ASSERT_EQ(approaches.size(), 2U);
    EXPECT_EQ(utf8(approaches[0]), "static");
    EXPECT_EQ(utf8(approaches[1]), "dynamic.transfer_function");
    EXPECT_EQ(utf8(definitionNames[1]), "Dynamic 1");

    // Taken after all the setup, so that one undo has to lead back to exactly this state.
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    bool answered = false;
    // The call runs inside an act so that its changes are recorded for undo; the answer is carried
    // out of the lambda by reference.
    model.bench.act(
        [&] { answered = model.service->setDynamicStepLoadDefinition(idOf(load), definitionIds[1]); });
    EXPECT_TRUE(answered);
    EXPECT_EQ(model.service->getDynamicStepLoadDefinition(idOf(load)), definitionIds[1]);
    const auto sequence = as<modeling::ISeqDynamicScenarioEntityInterface>(model.scenario);
    // Only the dynamic step was set, yet the modes step reports the same definition, while the
    // static step still answers 0, which stands for no definition.
    EXPECT_EQ(idOf(sequence->getStepLoadDefinition(host::entitytype::ModesScenario, load)), definitionIds[1]);
    EXPECT_EQ(model.service->getStaticStepLoadDefinition(idOf(load)), 0U);
    // Two steps of the scenario were written, but the user sees one action, so the stack may grow
    // by one only.
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    // The undo must take back the service's answer too, so it may not keep the old choice in a
    // copy of its own.
    EXPECT_EQ(model.service->getDynamicStepLoadDefinition(idOf(load)), 0U);

    EXPECT_FALSE(model.service->isConstraintActive(idOf(constraint)));
    model.bench.act([&] { model.service->setConstraintActive(idOf(constraint), true); });
    EXPECT_TRUE(model.service->isConstraintActive(idOf(constraint)));
    Names constraintNames;
    Ids constraintIds;
    Ids kinds;
    Flags active;
    // Lists the same event through the other way in: the flag here has to agree with what
    // isConstraintActive answered for its id.
    model.service->getConstraints(constraintNames, constraintIds, kinds, active);
    ASSERT_EQ(constraintIds.size(), 1U);
    EXPECT_EQ(constraintIds[0], idOf(constraint));
    EXPECT_EQ(utf8(constraintNames[0]), "Fix 1");
    EXPECT_EQ(kinds[0], 5U);
    EXPECT_TRUE(active[0]);
}

// A sequence without a modes step has no modes to seek with the dynamic step's load: the dynamic
// step takes the definition, and the panel hears that it did.
TEST(LoadSequence, WithoutAModesStepTheDynamicStepTakesTheDefinitionAndSaysSo) {
    // Linear statics and frequency response only, so there is no step that could follow the
    // dynamic one.
    SequenceModel model(std::vector<const char16_t*>{host::objectclass::LinearStaticsScenario,
                                                     host::objectclass::FrequencyResponseScenario});
    const auto load =
        model.bench.addLoadEvent(u"FM 1", {{host::objectclass::DynamicForceMoment, u"Dynamic 1", 1, true}});
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    Names names;
    Ids definitions;
    Names approaches;
    model.service->getLoadDefinitions(idOf(load), names, definitions, approaches);
    ASSERT_EQ(definitions.size(), 1U);
    const std::string before = model.bench.fingerprint();
    bool answered = false;
    model.bench.act(
        [&] { answered = model.service->setDynamicStepLoadDefinition(idOf(load), definitions[0]); });
    // The missing modes step must not turn the answer into a refusal, since the dynamic step did
    // take the definition.
    EXPECT_TRUE(answered);
    EXPECT_EQ(model.service->getDynamicStepLoadDefinition(idOf(load)), definitions[0]);
    // Also without a modes step the change has to be complete in one undo step.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The panel lists the constraint events the scenario offers, each as the scenario's own listing
// has it, with its kind and whether it is active; a listing appends to what the lists held.
TEST(LoadSequence, TheConstraintsAreTheScenariosEventsInItsOrderWithKindAndActivity) {
    SequenceModel model;
    // Two events share kind 5 and the middle one has 3, so a kind read from the wrong event can be
    // noticed.
    const std::vector<EntityPointer> made{model.bench.addConstraintEvent(u"Fix 1", 5),
                                          model.bench.addConstraintEvent(u"Fix 2", 3),
                                          model.bench.addConstraintEvent(u"Fix 3", 5)};
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    // The first and third are switched on and the second stays off, so neither a constant flag nor
    // one shifted by a place would pass.
    model.bench.act([&] {
        model.service->setConstraintActive(idOf(made[0]), true);
        model.service->setConstraintActive(idOf(made[2]), true);
    });
    // Each list starts with one entry. Three events are appended, which makes four, and the
    // scenario's event at index 0 is then found at index 1.
    Names names{u"kept"};
    Ids ids{7};
    Ids kinds{9};
    Flags active{false};
    model.service->getConstraints(names, ids, kinds, active);
    ASSERT_EQ(names.size(), 4U);
    ASSERT_EQ(ids.size(), 4U);
    ASSERT_EQ(kinds.size(), 4U);
    ASSERT_EQ(active.size(), 4U);
    EXPECT_EQ(utf8(names[0]), "kept");

    drovek::vorla::appfw::IEntities events;
    Zyn::ZynSequence<bool> inUse;
    // The expected order is taken from the scenario itself; nothing here assumes that it is the
    // order of creation.
    as<modeling::IScenarioEntityInterface>(model.scenario)->getConstraintEvents(events, inUse);
    ASSERT_EQ(events.size(), 3U);
    const std::vector<std::uint32_t> kindsMade{5, 3, 5};
    for (std::size_t index = 0; index < events.size(); ++index) {
        EXPECT_EQ(utf8(names[index + 1]), utf8(events[index]->getName()));
        EXPECT_EQ(ids[index + 1], idOf(events[index]));
        EXPECT_EQ(active[index + 1], inUse[index]);
        // Since the order may differ from that of creation, the event is looked up by id to learn
        // which kind it was made with.
        const auto found = std::find_if(made.begin(), made.end(), [&](const EntityPointer& event) {
            return idOf(event) == ids[index + 1];
        });
        // Must stop the test here, because an end iterator would give an index past the kinds
        // below.
        ASSERT_NE(found, made.end());
        EXPECT_EQ(kinds[index + 1], kindsMade[static_cast<std::size_t>(found - made.begin())]);
        // The second event made is the one left off. For it the offset is 1, so the kind expected
        // above is 3 and the flag here is false.
        EXPECT_EQ(active[index + 1], found != made.begin() + 1);
    }
}

TEST(LoadSequence, AConstraintIsActiveOnlyWhenEveryStepHoldsIt) {
    SequenceModel model;
    const auto constraint = model.bench.addConstraintEvent(u"Fix 1");
    // Attached through the status node this time: either node leads the service to its scenario.
    ASSERT_TRUE(model.attach(model.statusNode, host::entitytype::SeqScenarioSimStatus));
    model.bench.act([&] { model.service->setConstraintActive(idOf(constraint), true); });
    ASSERT_TRUE(model.service->isConstraintActive(idOf(constraint)));
    // Taken out of one step's event, the constraint is no longer active in the scenario.
    model.bench.act([&] {
        // Steps are changed directly, past the service, to produce a state that its own switch
        // does not make: on in two steps and off in the third.
        const auto steps = as<modeling::ISeqDynamicScenarioEntityInterface>(model.scenario)->getSteps();
        ASSERT_EQ(steps.size(), 3U);
        // Each step has an event of its own that holds the constraints. A failed ASSERT in here
        // leaves only the lambda, and the test goes on with the expectation below it.
        const auto events = as<Zyn::EOM::IEOMScenarioInterface>(steps[1])->getEvents();
        ASSERT_EQ(events.size(), 1U);
        ASSERT_TRUE(
            events[0]->removeBoundaryEvent(as<Zyn::EOM::IEOMBoundaryEventInterface>(constraint)).isOk());
    });
    // Two of the three steps still hold the constraint, which is not enough. The answer is worked
    // out from the steps as they are now, not remembered from the switch.
    EXPECT_FALSE(model.service->isConstraintActive(idOf(constraint)));
}

// Attaching lets every step go of the constraint events that left the model, so that one brought
// back from the trash is not switched on again behind the user's back; the others stay on.
TEST(LoadSequence, AttachingAfterAnEventLeftChangesNothingAndTheEventComesBackSwitchedOn) {
    SequenceModel model;
    // This event stays in the model throughout and shows that the other one's way through the
    // trash does not disturb it.
    const auto kept = model.bench.addConstraintEvent(u"Fix 1");
    const auto trashed = model.bench.addConstraintEvent(u"Fix 2");
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    model.bench.act([&] {
        model.service->setConstraintActive(idOf(kept), true);
        model.service->setConstraintActive(idOf(trashed), true);
    });
    icu::UnicodeString key;
    // Recycling answers a key, which is kept because restoring needs it later.
    model.bench.act([&] {
        Zyn::EOM::IEOMObjectSequence objects;
        objects.push_back(as<Zyn::EOM::IEOMObjectInterface>(trashed));
        key = host::EOMTrashbin::instance().recycle(objects);
    });
    // Opening the panel again only reads: no step, the model as it was, the departed event unlisted.
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    // Attaching is wrapped in an act on purpose: any write it made would then be recorded as an
    // undo step and show in the count below.
    model.bench.act(
        [&] { EXPECT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints)); });
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    // The fingerprint is compared as well as the count, so a change made without an undo step
    // would also be caught.
    EXPECT_EQ(model.bench.fingerprint(), before);
    Names names;
    Ids constraints;
    Ids kinds;
    Flags active;
    model.service->getConstraints(names, constraints, kinds, active);
    // The listing leaves the event out while it is in the trash, although its switch is still
    // there when it returns.
    EXPECT_EQ(std::count(constraints.begin(), constraints.end(), idOf(trashed)), 0);
    // The event comes back from the trash with its switch, as the user left it.
    model.bench.act([&] { EXPECT_TRUE(host::EOMTrashbin::instance().restore(key)); });
    EXPECT_TRUE(model.service->isConstraintActive(idOf(kept)));
    // Active means held by every step, so this also shows that no step dropped the event while it
    // was away or when the panel was attached again.
    EXPECT_TRUE(model.service->isConstraintActive(idOf(trashed)));
}

TEST(LoadSequence, WithoutAStaticStepOnlyLoadsWithADynamicDefinitionAreListed) {
    SequenceModel model(false);
    (void)model.bench.addLoadEvent(u"S 1", {{host::objectclass::ForceMoment, u"Static 1"}});
    // The load made before it has a static definition only and must not be listed, as no step of
    // this scenario could use it.
    const auto dynamicLoad =
        model.bench.addLoadEvent(u"D 1", {{host::objectclass::DynamicForceMoment, u"Dynamic 1", 1, false}});
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    // A missing step is answered with an empty name, and inertia relief is not offered without a
    // static step.
    EXPECT_TRUE(model.service->getStaticStepName().isEmpty());
    EXPECT_FALSE(model.service->isInertiaReliefAvailable());
    Names names;
    Ids ids;
    model.service->getLoads(names, ids);
    ASSERT_EQ(ids.size(), 1U);
    EXPECT_EQ(ids[0], idOf(dynamicLoad));
    Names definitionNames;
    Ids definitionIds;
    Names approaches;
    model.service->getLoadDefinitions(idOf(dynamicLoad), definitionNames, definitionIds, approaches);
    ASSERT_EQ(approaches.size(), 1U);
    // The definition was made with its last flag false, the counterpart of the transfer function
    // case in the first test.
    EXPECT_EQ(utf8(approaches[0]), "dynamic.fully_dynamic");
}

TEST(LoadSequence, SettingsAreWrittenToTheScenarioAndReadBack) {
    SequenceModel model;
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    // Here the scenario has its static step, so inertia relief is offered.
    EXPECT_TRUE(model.service->isInertiaReliefAvailable());
    const std::string before = model.bench.fingerprint();
    // Each write is the scenario's own change, undone on its own.
    model.bench.act([&] { model.service->setInertiaRelief(true); });
    // Kept between the first and second write, as the state two undos must lead back to.
    const std::string relieved = model.bench.fingerprint();
    model.bench.act([&] { model.service->setResidualVectors(true); });
    model.bench.act([&] { model.service->setScenarioLoadingApproach(true); });
    EXPECT_TRUE(model.service->getInertiaRelief());
    EXPECT_TRUE(model.service->getResidualVectors());
    EXPECT_TRUE(model.service->getScenarioLoadingApproach());
    const auto sequence = as<modeling::ISeqDynamicScenarioEntityInterface>(model.scenario);
    // The service takes one boolean, but the scenario stores a pair, and switching relief on sets
    // both of its flags.
    EXPECT_EQ(sequence->getInertiaRelief(), (host::TwoFlagRecord{true, true}));
    // The undos run backwards: first the loading approach, then the residual vectors, which leaves
    // only inertia relief set. The third one takes that back too.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), relieved);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_FALSE(model.service->getInertiaRelief());
}

TEST(LoadSequence, TheStatusTableOfAStepIsReadRowByRow) {
    SequenceModel model;
    ASSERT_TRUE(model.attach(model.statusNode, host::entitytype::SeqScenarioSimStatus));
    model.bench.act([&] {
        const auto steps = as<modeling::ISeqDynamicScenarioEntityInterface>(model.scenario)->getSteps();
        // The rows go to the step at index 1, the middle one of three, so a table read from the
        // wrong step would come back without them.
        const auto status = as<Zyn::EOM::IEOMScenarioInterface>(steps[1])->getSimulationStatus();
        status->addRow(u"a1", u"b1", u"c1", u"d1");
        status->addRow(u"a2", u"b2", u"c2", u"d2");
    });
    Names first;
    Names second;
    Names third;
    Names fourth;
    // The steps have indexes 0 to 2, so 3 is out of range and must leave the lists empty.
    model.service->getStepSimulationStatus(3, first, second, third, fourth);
    EXPECT_TRUE(fourth.empty());
    // Each list takes one column and each index is one row, so the second row starts with "a2" and
    // the first row's third column is "c1". The count of 2 also shows that the call before added
    // nothing.
    model.service->getStepSimulationStatus(1, first, second, third, fourth);
    ASSERT_EQ(fourth.size(), 2U);
    EXPECT_EQ(utf8(first[1]), "a2");
    EXPECT_EQ(utf8(third[0]), "c1");
    EXPECT_EQ(utf8(fourth[1]), "d2");
}

TEST(LoadSequence, ThePanelHearsTheScenarioChangesUntilItIsLetGo) {
    SequenceModel model;
    Zyn::ZynSmartPointer<RecordingHandler> handler(new RecordingHandler);
    // The registration of handlers is a second interface of the same service object, reached by a
    // cast.
    const auto holder = as<modeling::IW2PropertyChangeHolderInterface>(model.service);
    ASSERT_TRUE(holder);
    // An empty handler is refused with a failure and is not taken into the list.
    EXPECT_EQ(holder->addPropertyChangeHandler({}).status(), Zyn::ZynResult_22_3::failure().status());
    ASSERT_TRUE(
        holder->addPropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(handler)).isOk());
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    model.bench.act([&] { model.scenario->notifyChanged(host::ChangeKind::Updated); });
    // The record is not cleared after attaching, so attaching and the update together may report
    // just these three properties, in this order.
    EXPECT_EQ(handler->heard, (std::vector<std::string>{"bizlogic:IsInertioRelief", "bizlogic:IsRVectors",
                                                        "bizlogic:IsCalculateResidualVectors"}));
    // The scenario still has its static step, so a change of its children shows nothing new.
    handler->heard.clear();
    model.bench.act([&] { model.scenario->notifyChanged(host::ChangeKind::ChildCountChanged); });
    EXPECT_TRUE(handler->heard.empty());

    // Attached from a node of another kind, the scenario is let go and its changes reach nobody.
    EXPECT_FALSE(model.attach(model.scenario, host::entitytype::SeqDynamicScenario));
    model.bench.act([&] { model.scenario->notifyChanged(host::ChangeKind::Updated); });
    EXPECT_TRUE(handler->heard.empty());
    // The handler belongs to the service, not to the attachment, so it is still registered after
    // the scenario was let go and can be removed normally.
    EXPECT_TRUE(
        holder->removePropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(handler)).isOk());
}

TEST(LoadSequence, ALoadAnswersItsReferenceConstraintWithItsActivity) {
    SequenceModel model;
    const auto load = model.bench.addLoadEvent(u"FM 1", {{host::objectclass::ForceMoment, u"Static 1"}});
    const auto constraint = model.bench.addConstraintEvent(u"Pin 1", 4);
    icu::UnicodeString name;
    std::uint32_t constraintId = 0;
    std::uint32_t kind = 0;
    // Starts as true so that the false expected further down has to be written by the service.
    bool active = true;
    // The load has no reference constraint yet, which is answered with false.
    EXPECT_FALSE(model.service->getLoadConstraint(idOf(load), name, constraintId, kind, active));
    model.bench.act([&] {
        // The link is stored on the load itself and not in a scenario, which is why it can be read
        // before anything is attached.
        as<Zyn::EOM::IEOMModelLoadEventInterface>(load)->setReferenceConstraint(
            as<Zyn::EOM::IEOMModelConstraintEventInterface>(constraint));
    });
    // Without an attached scenario the constraint is answered, never active.
    ASSERT_TRUE(model.service->getLoadConstraint(idOf(load), name, constraintId, kind, active));
    EXPECT_EQ(utf8(name), "Pin 1");
    EXPECT_EQ(constraintId, idOf(constraint));
    EXPECT_EQ(kind, 4U);
    EXPECT_FALSE(active);
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    model.bench.act([&] { model.service->setConstraintActive(idOf(constraint), true); });
    // The same call now has a scenario whose steps can be asked, so the activity follows the
    // switch.
    ASSERT_TRUE(model.service->getLoadConstraint(idOf(load), name, constraintId, kind, active));
    EXPECT_TRUE(active);
    // A load made only of a static force/moment does not count as enforced motion.
    EXPECT_FALSE(model.service->isEnforcedMotionLoad(idOf(load)));
}

TEST(LoadSequence, AServiceThatGoesLeavesNoRegistrationBehind) {
    SequenceModel model;
    // Both counts are taken with the service already alive, so the session count includes what it
    // registered when it was made.
    const std::size_t sessions = host::SessionManager::instance().observerCount();
    const std::size_t observers = host::EntityObserverManager::instance().registrationCount();
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    // Attaching observes the scenario with exactly one registration.
    EXPECT_EQ(host::EntityObserverManager::instance().registrationCount(), observers + 1);
    // The test's own pointer has to go before the component is released, or it would keep the
    // service alive and its registrations with it.
    model.service.release();
    model.bench.releaseComponent();
    // The registry withdraws its type observers as it goes; the scenario's registration goes too.
    EXPECT_EQ(host::EntityObserverManager::instance().registrationCount(), 0U);
    EXPECT_LT(host::SessionManager::instance().observerCount(), sessions);
    // A change of the scenario and a new session reach nothing that is gone.
    model.bench.act([&] { model.scenario->notifyChanged(host::ChangeKind::Updated); });
    host::SessionManager::instance().notify(1);
}

// Two groups of calls: first one the host refuses while a scenario is attached, then the whole set
// without a scenario. The state taken after the first attachment must hold to the end.
TEST(LoadSequence, RefusedAndUnattachedCallsChangeNothing) {
    SequenceModel model;
    const auto load =
        model.bench.addLoadEvent(u"FM 1", {{host::objectclass::ForceMoment, u"Static 1"},
                                           {host::objectclass::DynamicForceMoment, u"Dynamic 1"}});
    // Its id serves below as a real object's id that is not one of the load's definitions.
    const auto constraint = model.bench.addConstraintEvent(u"Fix 1");
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    // Starts as true, so the refusal must actually come back from the service.
    bool answered = true;
    // An id that is none of the load's definitions: the host refuses, and the modes step is not told.
    model.bench.act(
        [&] { answered = model.service->setDynamicStepLoadDefinition(idOf(load), idOf(constraint)); });
    EXPECT_FALSE(answered);
    const auto sequence = as<modeling::ISeqDynamicScenarioEntityInterface>(model.scenario);
    // The dynamic step is asked first and the modes step follows only if it accepted. Otherwise
    // the modes step would hold a definition the dynamic step does not.
    EXPECT_FALSE(sequence->getStepLoadDefinition(host::entitytype::ModesScenario, load));

    // Refused, and with that the panel is left without a scenario for all the calls that follow.
    EXPECT_FALSE(model.attach(model.scenario, host::entitytype::SeqDynamicScenario));
    EXPECT_FALSE(model.service->hasScenario());
    // Both listings get the same prefilled lists. Each must neither append nor clear, so one entry
    // has to remain.
    Names names{u"kept"};
    Ids ids{7};
    model.service->getLoads(names, ids);
    Ids kinds;
    Flags active;
    model.service->getConstraints(names, ids, kinds, active);
    EXPECT_EQ(names.size(), 1U);
    EXPECT_EQ(ids.size(), 1U);
    // Without a scenario the readers fall back to fixed answers: 0 for a definition, false for
    // activity.
    EXPECT_EQ(model.service->getStaticStepLoadDefinition(idOf(load)), 0U);
    EXPECT_FALSE(model.service->isConstraintActive(idOf(constraint)));
    EXPECT_FALSE(model.service->setStaticStepLoadDefinition(idOf(load), 0));
    // These two fall back to true instead. Compare the attached scenario without a static step,
    // where inertia relief is answered with false.
    EXPECT_TRUE(model.service->isInertiaReliefAvailable());
    EXPECT_TRUE(model.service->getResidualVectors());
    EXPECT_TRUE(model.service->getModesStepName().isEmpty());
    // The definitions of a load are listed whether or not a scenario is attached.
    Names definitionNames;
    Names approaches;
    // The ids list still holds its 7 from above and is appended to, so the definitions are counted
    // by the fresh approaches list.
    model.service->getLoadDefinitions(idOf(load), definitionNames, ids, approaches);
    EXPECT_EQ(approaches.size(), 2U);
    EXPECT_EQ(model.bench.fingerprint(), before);
    // The refused call ran inside an act, and an act that changes nothing must not leave an undo
    // step.
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

}  // namespace
namespace {

// The scenario the panel shows is deleted from the browser: the panel lets go of it and reads its
// switches again, and a switch pressed then writes nothing, where it wrote into the deleted
// scenario with an undo step of its own.
TEST(LoadSequence, AScenarioDeletedWhileThePanelShowsItIsLetGo) {
    SequenceModel model;
    Zyn::ZynSmartPointer<RecordingHandler> handler(new RecordingHandler);
    const auto holder = as<modeling::IW2PropertyChangeHolderInterface>(model.service);
    ASSERT_TRUE(
        holder->addPropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(handler)).isOk());
    ASSERT_TRUE(model.attach(model.loadsNode, host::entitytype::SeqScenarioLoadsConstraints));
    // Cleared after attaching, so that what is recorded from here on comes from the deletion
    // alone.
    handler->heard.clear();
    // The deletion goes through the bench and not through the service, which has to learn of it by
    // observing the scenario.
    ASSERT_TRUE(model.bench.deleteEntity(model.scenario->getEntityReference()).isOk());
    // The same three properties in the same order as for an update, because the panel has to read
    // each switch again.
    EXPECT_EQ(handler->heard, (std::vector<std::string>{"bizlogic:IsInertioRelief", "bizlogic:IsRVectors",
                                                        "bizlogic:IsCalculateResidualVectors"}));
    EXPECT_TRUE(utf8(model.service->getScenarioName()).empty());

    const std::string gone = model.bench.fingerprint();
    // Counted after the deletion, so the deletion's own step is included and a further one would
    // come from the switch.
    const std::size_t steps = model.bench.undoStack().undoCount();
    // The service has no scenario to write to any more, so the act stays empty and adds no step.
    model.bench.act([&] { model.service->setInertiaRelief(true); });
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), gone);
    EXPECT_FALSE(model.service->getInertiaRelief());
    // The undo of the deletion is the next undo, and brings the scenario back as it was.
    ASSERT_TRUE(model.bench.undo());
    // The pointer held since before the deletion is asked again. Switching relief on sets both
    // flags, so a false second flag shows that the switch pressed in between did not reach the
    // scenario.
    EXPECT_EQ(as<modeling::ISeqDynamicScenarioEntityInterface>(model.scenario)->getInertiaRelief().second,
              false);
    EXPECT_TRUE(
        holder->removePropertyChangeHandler(as<modeling::IW2PropertyChangeHandlerInterface>(handler)).isOk());
}

}  // namespace
