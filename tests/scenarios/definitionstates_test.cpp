// A load definition set answers its definitions' states from what it keeps beside its list. That
// copy must follow every change of a definition: its state, its coming and going, its moving to
// another parent, and each of them undone, redone and rolled back; and the scenario listing and
// the buckling creation that read it must see the model as it is.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loadevents.h"
#include "host/journal/journal.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

using namespace scenariotest;
using SetPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>;
using States = std::vector<std::int32_t>;

constexpr std::int32_t InUse = 1;
constexpr std::int32_t LeftOut = 2;

SetPointer setOf(const Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>& event) {
    return as<Zyn::EOM::IEOMModelLoadEventInterface>(event)->getLoadDefinitionSet();
}

States keptStates(const SetPointer& set) {
    const auto states = set->getDefinitionStates();
    return {states.begin(), states.end()};
}

// The states as each definition holds its own, in the set's order.
States statesOfDefinitions(const SetPointer& set) {
    States states;
    for (const auto& definition : set->getDefinitions()) {
        states.push_back(as<Zyn::EOM::IEOMLoadDefinitionInterface>(definition)->getState());
    }
    return states;
}

// The names of the definitions' entities ("-" for a definition without one). On the way, what the
// set lists is checked against the definitions: the entities of those not left out, in the set's
// order, each with its name and reference as the entity answers them.
std::vector<std::string> namesOf(const SetPointer& set) {
    std::vector<std::string> names;
    std::vector<std::string> listable;
    std::vector<host::EntityReference> references;
    for (const auto& definition : set->getDefinitions()) {
        const auto entity = as<modeling::IBaseEntityInterface>(definition);
        names.push_back(entity ? utf8(entity->getName()) : "-");
        if (entity && as<Zyn::EOM::IEOMLoadDefinitionInterface>(definition)->getState() != LeftOut) {
            listable.push_back(names.back());
            references.push_back(entity->getEntityReference());
        }
    }
    const host::ListedDefinitions listed = set->getListedDefinitions();
    std::vector<std::string> listedNames;
    for (const auto& name : listed.names) {
        listedNames.push_back(utf8(name));
    }
    EXPECT_EQ(listedNames, listable);
    EXPECT_EQ(std::vector<host::EntityReference>(listed.references.begin(), listed.references.end()),
              references);
    for (std::size_t index = 0; index < references.size() && index < listed.references.size(); ++index) {
        EXPECT_EQ(listed.references[index].service().target(), references[index].service().target());
    }
    return names;
}

host::ModelObject& objectOf(const SetPointer& set, std::size_t index) {
    return *host::modelObjectOf(set->getDefinitions()[index]);
}

// A change of the model, made as one user action, and what a listing answers after it.
template <class Listed>
struct ListingChange {
    const char* what;
    std::function<void()> make;
    Listed listed;
};

// Each change is made, undone, redone and undone again: `listing` answers `initial` before it and
// after each undo, and the change's own answer after it is made or redone.
template <class Listed, class Listing>
void expectEachFollowedThroughUndoAndRedo(host::Workbench& bench,
                                          const std::vector<ListingChange<Listed>>& changes,
                                          const Listed& initial, const Listing& listing) {
    for (const ListingChange<Listed>& change : changes) {
        SCOPED_TRACE(change.what);
        EXPECT_EQ(listing(), initial);
        bench.act(change.make);
        EXPECT_EQ(listing(), change.listed);
        ASSERT_TRUE(bench.undo());
        EXPECT_EQ(listing(), initial);
        ASSERT_TRUE(bench.redo());
        EXPECT_EQ(listing(), change.listed);
        ASSERT_TRUE(bench.undo());
    }
}

// Two events of three definitions each: "Force 1" with A (left out), B (in use), C (undecided)
// and "Force 2" with D, E, F, all in use.
struct TwoSets {
    ScenarioBench model;
    SetPointer first;
    SetPointer second;

    TwoSets() {
        first = setOf(model.bench.addLoadEvent(u"Force A", {{host::objectclass::ForceMoment, u"A", LeftOut},
                                                            {host::objectclass::ForceMoment, u"B", InUse},
                                                            {host::objectclass::ForceMoment, u"C", 0}}));
        second = setOf(model.bench.addLoadEvent(u"Force D", {{host::objectclass::ForceMoment, u"D", InUse},
                                                             {host::objectclass::ForceMoment, u"E", InUse},
                                                             {host::objectclass::ForceMoment, u"F", InUse}}));
    }

    // What both sets keep equals what their definitions hold, and lists these names.
    void expect(const std::vector<std::string>& firstNames, const States& firstStates,
                const std::vector<std::string>& secondNames) const {
        EXPECT_EQ(namesOf(first), firstNames);
        EXPECT_EQ(keptStates(first), firstStates);
        EXPECT_EQ(keptStates(first), statesOfDefinitions(first));
        EXPECT_EQ(namesOf(second), secondNames);
        EXPECT_EQ(keptStates(second), statesOfDefinitions(second));
    }
};

TEST(DefinitionStates, TheSetKeepsItsDefinitionsStatesInTheirOrder) {
    TwoSets sets;
    sets.expect({"A", "B", "C"}, {LeftOut, InUse, 0}, {"D", "E", "F"});
    // The active index names A, which is left out, so the one in use is the first listed.
    const host::ListedDefinitions listed = sets.first->getListedDefinitions();
    ASSERT_EQ(listed.references.size(), 2U);
    EXPECT_EQ(listed.inUse, listed.references[0]);
}

// Each change is made as one user action, then undone and redone: after each, the states the set
// keeps are those its definitions hold.
TEST(DefinitionStates, WhatTheSetKeepsFollowsEveryChangeOfADefinitionAndItsUndoAndRedo) {
    struct Change {
        const char* what;
        void (*make)(TwoSets&);
        std::vector<std::string> firstNames;
        States firstStates;
        std::vector<std::string> secondNames;
    };
    const Change changes[] = {
        {"a state changes",
         [](TwoSets& s) {
             as<Zyn::EOM::IEOMLoadDefinitionInterface>(s.first->getDefinitions()[0])->setState(InUse);
         },
         {"A", "B", "C"},
         {InUse, InUse, 0},
         {"D", "E", "F"}},
        {"a definition is removed",
         [](TwoSets& s) { host::ModelStore::live()->remove(objectOf(s.first, 1)); },
         {"A", "C"},
         {LeftOut, 0},
         {"D", "E", "F"}},
        {"a definition goes to the trash",
         [](TwoSets& s) { (void)host::EOMTrashbin::instance().recycle({s.first->getDefinitions()[2]}); },
         {"A", "B"},
         {LeftOut, InUse},
         {"D", "E", "F"}},
        {"a definition moves to another parent",
         [](TwoSets& s) {
             host::ModelStore::live()->setParent(objectOf(s.second, 0), host::modelObjectOf(s.first)->id());
         },
         {"A", "B", "C"},
         {LeftOut, InUse, 0},
         {"E", "F"}},
        {"a definition is made in the set",
         [](TwoSets& s) {
             const auto made = s.first->createDefinition(host::objectclass::ForceMoment, u"G");
             as<Zyn::EOM::IEOMLoadDefinitionInterface>(made)->setState(LeftOut);
         },
         {"A", "B", "C", "-"},
         {LeftOut, InUse, 0, LeftOut},
         {"D", "E", "F"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        TwoSets sets;
        const std::string before = sets.model.bench.fingerprint();
        sets.model.bench.act([&] { change.make(sets); });
        sets.expect(change.firstNames, change.firstStates, change.secondNames);
        const std::string after = sets.model.bench.fingerprint();
        ASSERT_TRUE(sets.model.bench.undo());
        EXPECT_EQ(sets.model.bench.fingerprint(), before);
        sets.expect({"A", "B", "C"}, {LeftOut, InUse, 0}, {"D", "E", "F"});
        ASSERT_TRUE(sets.model.bench.redo());
        EXPECT_EQ(sets.model.bench.fingerprint(), after);
        sets.expect(change.firstNames, change.firstStates, change.secondNames);
    }
}

// The set also keeps what a scenario lists of its definitions' entities: an entity made later for
// a definition that had none, one renamed, removed or put in the trash, and each of them undone
// and redone, are listed as the definition's entity then is.
TEST(DefinitionStates, WhatTheSetKeepsOfItsDefinitionsEntitiesFollowsTheirComingAndGoing) {
    TwoSets sets;
    SetPointer set;
    sets.model.bench.act([&] {
        set = sets.first;
        (void)set->createDefinition(host::objectclass::ForceMoment, u"G");
    });
    const auto entityOfG = [&] {
        return host::ServiceHelper::getEntityFactory()->getEntityForObject(set->getDefinitions()[3]);
    };
    struct Change {
        const char* what;
        void (*make)(TwoSets&);
        std::vector<std::string> names;
    };
    const Change changes[] = {
        {"an entity is made for the definition",
         [](TwoSets& s) {
             (void)host::ServiceHelper::getEntityFactory()->createEntityForObject(
                 s.first->getDefinitions()[3], host::entitytype::LoadDefinition);
         },
         {"A", "B", "C", "G"}},
        {"an entity is removed",
         [](TwoSets& s) {
             host::ModelStore::live()->remove(*host::modelObjectOf(
                 host::ServiceHelper::getEntityFactory()->getEntityForObject(s.first->getDefinitions()[1])));
         },
         {"A", "-", "C", "-"}},
        {"an entity is renamed",
         [](TwoSets& s) {
             host::modelObjectOf(
                 host::ServiceHelper::getEntityFactory()->getEntityForObject(s.first->getDefinitions()[1]))
                 ->rename(u"B2");
         },
         {"A", "B2", "C", "-"}},
        {"a definition is renamed with its entity",
         [](TwoSets& s) {
             (void)as<Zyn::EOM::IEOMObjectInterface>(s.first->getDefinitions()[2])->setName(u"C2");
         },
         {"A", "B", "C2", "-"}},
        {"an entity goes to the trash",
         [](TwoSets& s) {
             (void)host::ModelStore::live()->trash(*host::modelObjectOf(
                 host::ServiceHelper::getEntityFactory()->getEntityForObject(s.first->getDefinitions()[2])));
         },
         {"A", "B", "-", "-"}},
    };
    const std::vector<std::string> initial{"A", "B", "C", "-"};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        EXPECT_EQ(namesOf(set), initial);
        sets.model.bench.act([&] { change.make(sets); });
        EXPECT_EQ(namesOf(set), change.names);
        ASSERT_TRUE(sets.model.bench.undo());
        EXPECT_EQ(namesOf(set), initial);
        ASSERT_TRUE(sets.model.bench.redo());
        EXPECT_EQ(namesOf(set), change.names);
        ASSERT_TRUE(sets.model.bench.undo());
    }
    EXPECT_FALSE(entityOfG());
}

TEST(DefinitionStates, AChangeThatIsRolledBackLeavesWhatTheSetKeepsAsItWas) {
    TwoSets sets;
    sets.model.bench.act([&] {
        host::Journal::Scope scope(*host::Journal::live());
        as<Zyn::EOM::IEOMLoadDefinitionInterface>(sets.first->getDefinitions()[1])->setState(LeftOut);
        host::ModelStore::live()->remove(objectOf(sets.first, 0));
        EXPECT_EQ(keptStates(sets.first), (States{LeftOut, 0}));
        scope.rollback();
    });
    sets.expect({"A", "B", "C"}, {LeftOut, InUse, 0}, {"D", "E", "F"});
}

// The scenario panel's listing and the buckling creation read the states the set keeps: a load
// event whose definitions are all left out is listed with none and takes part in no new scenario,
// until undo brings its definition in use back.
TEST(DefinitionStates, TheListingAndTheBucklingScenarioSeeADefinitionsStateAsUndoAndRedoLeaveIt) {
    ScenarioBench model;
    const auto inUse = as<Zyn::EOM::IEOMLoadDefinitionInterface>(setOf(model.force)->getDefinitions()[1]);
    const auto bracket = model.bench.addPlate("Bracket", {100.0, 50.0, 2.0});
    const host::EntityReference part(0, bracket.partEntityId);
    using Scenario = Zyn::ZynSmartPointer<modeling::IBucklingScenarioEntityInterface>;
    const auto makeScenario = [&] {
        Scenario scenario;
        model.bench.act([&] { EXPECT_EQ(model.service->autoCreateBuckling(part, scenario).status(), 0); });
        return scenario;
    };
    const auto listed = [&](const Scenario& scenario) {
        Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
        Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
        model.service->getAvailableLoadsAndConstraints(
            static_cast<std::int32_t>(scenario->getEntityReference().objectId()), loads, constraints);
        std::vector<std::string> names;
        for (const auto& info : loads) {
            for (const auto& name : info.definitionNames) {
                names.push_back(utf8(name));
            }
        }
        return names;
    };
    const auto switchedOn = [](const Scenario& scenario) {
        drovek::vorla::appfw::IEntities loadEvents;
        drovek::vorla::appfw::IEntities loads;
        as<modeling::IScenarioExEntityInterface>(scenario->getEvents()[0])
            ->getLoadActivations(loadEvents, loads);
        std::vector<std::string> names;
        for (const auto& load : loads) {
            names.push_back(utf8(load->getName()));
        }
        return names;
    };
    const std::vector<std::string> d1{"D1"};
    const Scenario scenario = makeScenario();
    EXPECT_EQ(listed(scenario), d1);
    EXPECT_EQ(switchedOn(scenario), d1);

    model.bench.act([&] { inUse->setState(LeftOut); });
    EXPECT_TRUE(listed(scenario).empty());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(listed(scenario), d1);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_TRUE(listed(scenario).empty());
    EXPECT_TRUE(switchedOn(makeScenario()).empty());

    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(switchedOn(makeScenario()), d1);
}

// What the scenario panel lists of each load event: the definitions not left out, in the set's
// order, each with its entity's name and reference, and the one in use at the active index (the
// first listed when the definition there is not in use); an event with none listed gives no record,
// nor does a definition without an entity. Listing twice into the same sequences lists it all twice.
TEST(ScenarioListing, EachLoadEventListsItsDefinitionsNotLeftOutWithTheOneInUse) {
    struct Case {
        const char16_t* event;
        std::vector<std::int32_t> states;
        std::uint64_t active;
        std::string listed;
        std::string inUse;
    };
    const Case cases[] = {
        {u"Middle active", {0, InUse, 0}, 1, "A,B,C", "B"},
        {u"Active undecided", {0, InUse, 0}, 0, "A,B,C", "A"},
        {u"Active left out", {LeftOut, InUse, LeftOut}, 0, "B", "B"},
        {u"Active past the last", {InUse, InUse}, 5, "A,B", "A"},
        {u"All left out", {LeftOut, LeftOut}, 0, "", ""},
    };
    ScenarioBench model;
    for (const Case& listedCase : cases) {
        std::vector<host::BenchDefinition> definitions;
        for (std::size_t index = 0; index < listedCase.states.size(); ++index) {
            definitions.push_back({host::objectclass::ForceMoment, icu::UnicodeString(char16_t(u'A' + index)),
                                   listedCase.states[index]});
        }
        (void)model.bench.addLoadEvent(listedCase.event, definitions, listedCase.active);
    }
    // A definition made in a set without an entity is not listed, and an event left with none
    // gives no record.
    const auto bare =
        setOf(model.bench.addLoadEvent(u"Bare", {{host::objectclass::ForceMoment, u"X", LeftOut}}));
    const auto halfBare =
        setOf(model.bench.addLoadEvent(u"Half bare", {{host::objectclass::ForceMoment, u"X", InUse}}));
    model.bench.act([&] {
        for (const auto& set : {bare, halfBare}) {
            const auto made = set->createDefinition(host::objectclass::ForceMoment, u"Y");
            as<Zyn::EOM::IEOMLoadDefinitionInterface>(made)->setState(InUse);
        }
    });
    const auto scenario = model.staticScenario();
    const auto scenarioId = static_cast<std::int32_t>(scenario->getEntityReference().objectId());

    Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
    Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
    model.service->getAvailableLoadsAndConstraints(scenarioId, loads, constraints);
    const std::size_t once = loads.size();
    model.service->getAvailableLoadsAndConstraints(scenarioId, loads, constraints);
    ASSERT_EQ(loads.size(), 2 * once);
    EXPECT_EQ(constraints.size(), 2U);

    std::map<std::string, std::pair<std::string, std::string>> listed;
    const auto& records = std::as_const(loads);
    for (std::size_t place = 0; place < once; ++place) {
        const modeling::ScenarioLoadEventInfo& info = records[place];
        const auto event = host::ServiceHelper::getRootManager()->getEntity(info.entityRef);
        ASSERT_TRUE(event);
        const auto set = setOf(as<modeling::IBaseEntityInterface>(event));
        ASSERT_EQ(info.definitionNames.size(), info.definitionRefs.size());
        std::string names;
        std::string inUse;
        for (std::size_t index = 0; index < info.definitionRefs.size(); ++index) {
            const auto definition =
                host::ServiceHelper::getRootManager()->getEntity(info.definitionRefs[index]);
            ASSERT_TRUE(definition);
            EXPECT_EQ(utf8(definition->getName()), utf8(info.definitionNames[index]));
            EXPECT_EQ(info.definitionRefs[index].service().target(),
                      definition->getEntityReference().service().target());
            EXPECT_TRUE(set->isSame(as<Zyn::EOM::IEOMObjectInterface>(
                as<Zyn::EOM::IEOMLoadDefinitionInterface>(definition)->getDefinitionSet())));
            names += (names.empty() ? "" : ",") + utf8(info.definitionNames[index]);
            if (info.definitionRefs[index] == info.activeDefinitionRef) {
                inUse = utf8(info.definitionNames[index]);
            }
        }
        listed[utf8(event->getName())] = {names, inUse};
        const modeling::ScenarioLoadEventInfo& again = records[once + place];
        EXPECT_EQ(again.entityRef, info.entityRef);
        EXPECT_EQ(again.definitionRefs, info.definitionRefs);
        EXPECT_EQ(again.activeDefinitionRef, info.activeDefinitionRef);
    }
    for (const Case& listedCase : cases) {
        const auto found = listed.find(utf8(icu::UnicodeString(listedCase.event)));
        if (listedCase.listed.empty()) {
            EXPECT_EQ(found, listed.end()) << utf8(icu::UnicodeString(listedCase.event));
            continue;
        }
        ASSERT_NE(found, listed.end()) << utf8(icu::UnicodeString(listedCase.event));
        EXPECT_EQ(found->second, std::make_pair(listedCase.listed, listedCase.inUse));
    }
    EXPECT_EQ(listed.count("Bare"), 0U);
    EXPECT_EQ(listed["Half bare"], std::make_pair(std::string("X"), std::string("X")));
    EXPECT_EQ(listed["Force 1"], std::make_pair(std::string("D1"), std::string("D1")));
}

// A load event's record carries what its set lists as it is now, though the event keeps it from
// the last listing: after the set's active index moves, a definition is left out or renamed, the
// event takes another set, the set is removed or put in the trash, the set changes while the event
// is in the trash, and a second event comes to name the set, each of those undone and redone.
TEST(ScenarioListing, AnEventsRecordFollowsItsSet) {
    ScenarioBench model;
    const auto event = model.bench.addLoadEvent(u"Force A", {{host::objectclass::ForceMoment, u"A", InUse},
                                                             {host::objectclass::ForceMoment, u"B", InUse}});
    const auto otherEvent =
        model.bench.addLoadEvent(u"Force E", {{host::objectclass::ForceMoment, u"E", InUse}});
    const SetPointer set = setOf(event);
    const SetPointer other = setOf(otherEvent);
    const auto scenario = model.staticScenario();
    const auto scenarioId = static_cast<std::int32_t>(scenario->getEntityReference().objectId());
    // An event's record as "names|in use", each reference checked to name its definition's
    // entity; "" when the event gives none.
    const auto recordOf = [](const modeling::ScenarioLoadEventInfo& info) {
        std::string names;
        std::string inUse;
        for (std::size_t index = 0; index < info.definitionRefs.size(); ++index) {
            const auto definition =
                host::ServiceHelper::getRootManager()->getEntity(info.definitionRefs[index]);
            EXPECT_TRUE(definition && utf8(definition->getName()) == utf8(info.definitionNames[index]));
            if (!names.empty()) {
                names += ",";
            }
            names += utf8(info.definitionNames[index]);
            if (info.definitionRefs[index] == info.activeDefinitionRef) {
                inUse = utf8(info.definitionNames[index]);
            }
        }
        return names + "|" + inUse;
    };
    // The records of both events, the first one's and the other's, as "first / other".
    const auto listedOfEvents = [&] {
        Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
        Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
        model.service->getAvailableLoadsAndConstraints(scenarioId, loads, constraints);
        std::string first;
        std::string second;
        for (const auto& info : std::as_const(loads)) {
            if (info.entityRef == event->getEntityReference()) {
                first = recordOf(info);
            } else if (info.entityRef == otherEvent->getEntityReference()) {
                second = recordOf(info);
            }
        }
        return first + " / " + second;
    };
    host::ModelStore& store = *host::ModelStore::live();
    host::ModelObject& eventObject = *host::modelObjectOf(as<Zyn::EOM::IEOMModelLoadEventInterface>(event));
    const std::vector<ListingChange<std::string>> changes = {
        {"the active index moves", [&] { set->setActiveIndex(1); }, "A,B|B / E|E"},
        {"the one in use is left out",
         [&] { as<Zyn::EOM::IEOMLoadDefinitionInterface>(set->getDefinitions()[0])->setState(LeftOut); },
         "B|B / E|E"},
        {"a definition is renamed with its entity",
         [&] { (void)as<Zyn::EOM::IEOMObjectInterface>(set->getDefinitions()[1])->setName(u"B2"); },
         "A,B2|A / E|E"},
        {"the event takes another set",
         [&] { as<Zyn::EOM::IEOMModelLoadEventInterface>(event)->setLoadDefinitionSet(other); }, "E|E / E|E"},
        {"the set is removed", [&] { store.remove(*host::modelObjectOf(set)); }, " / E|E"},
        {"the set goes to the trash", [&] { (void)store.trash(*host::modelObjectOf(set)); }, " / E|E"},
        {"the active index moves while the event is in the trash",
         [&] {
             (void)store.trash(eventObject);
             set->setActiveIndex(1);
             store.untrash(eventObject);
         },
         "A,B|B / E|E"},
        {"the other event takes the set, whose active index then moves",
         [&] {
             as<Zyn::EOM::IEOMModelLoadEventInterface>(otherEvent)->setLoadDefinitionSet(set);
             // Both events keep the set's listing before it changes.
             (void)listedOfEvents();
             set->setActiveIndex(1);
         },
         "A,B|B / A,B|B"},
    };
    expectEachFollowedThroughUndoAndRedo(model.bench, changes, std::string("A,B|A / E|E"), listedOfEvents);
}

// A load event's record carries its entity's name and reference as they are now: after the
// entity is renamed, taken out of the model or put in the trash, and each of those undone and
// redone.
TEST(ScenarioListing, AnEventsRecordFollowsItsEntity) {
    ScenarioBench model;
    const auto scenario = model.staticScenario();
    const auto scenarioId = static_cast<std::int32_t>(scenario->getEntityReference().objectId());
    const host::EntityReference reference = model.force->getEntityReference();
    // The names of the records listed, each checked to name the event's entity.
    const auto listedNames = [&] {
        Zyn::ZynSequence<modeling::ScenarioLoadEventInfo> loads;
        Zyn::ZynSequence<modeling::ScenarioConstraintEventInfo> constraints;
        model.service->getAvailableLoadsAndConstraints(scenarioId, loads, constraints);
        std::vector<std::string> names;
        for (const auto& info : std::as_const(loads)) {
            EXPECT_EQ(info.entityRef, reference);
            EXPECT_EQ(info.entityRef.service().target(), reference.service().target());
            names.push_back(utf8(info.name));
        }
        return names;
    };
    host::ModelObject& entity = *host::modelObjectOf(model.force);
    const std::vector<ListingChange<std::vector<std::string>>> changes = {
        {"the entity is renamed", [&] { entity.rename(u"Force X"); }, {"Force X"}},
        {"the entity is removed", [&] { host::ModelStore::live()->remove(entity); }, {}},
        {"the entity goes to the trash", [&] { (void)host::ModelStore::live()->trash(entity); }, {}},
    };
    expectEachFollowedThroughUndoAndRedo(model.bench, changes, std::vector<std::string>{"Force 1"},
                                         listedNames);
}

}  // namespace
