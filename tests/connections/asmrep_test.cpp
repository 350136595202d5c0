// Assembly representations through the loaded library: the host's "AddAsmRep" and
// "AddAsmRepWithTie" commands over an assembly with sub-assemblies, the nested representations
// they make for the sub-assemblies that hold picks, undo and redo, and the picks they refuse.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/ties.h"
#include "host/api/messages/localstr.h"
#include "host/api/parts/glueentities.h"
#include "host/api/parts/representations.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/shapebuilder.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"
#include "host/parts/partkinds.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using RepPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IAssemblyRepEntityInterface>;

constexpr const char* ModelingPlugin = "Drovek.ModelingPlugin";

using testsupport::as;

// "Asm" holds "SubA" (P1, P2) and "SubB" (P3), and P4 directly.
struct AssemblyBench {
    // Declared first because the default initialisers below call into it: members are built in
    // declaration order and destroyed in reverse, so the workbench outlives the handles taken from
    // it.
    host::Workbench bench;
    host::BenchAssembly top = bench.topAssembly();
    host::BenchAssembly subA = bench.addSubAssembly("SubA");
    host::BenchAssembly subB = bench.addSubAssembly("SubB");
    // The sub-assembly handles are passed in here, so subA and subB have to stay declared above
    // the parts.
    host::BenchPart p1 = bench.addPlateIn("P1", {10, 10, 1}, subA);
    host::BenchPart p2 = bench.addPlateIn("P2", {10, 10, 1}, subA);
    host::BenchPart p3 = bench.addPlateIn("P3", {10, 10, 1}, subB);
    host::BenchPart p4 = bench.addPlate("P4", {10, 10, 1});

    // Finds the entity by its id in the root manager and casts it to the general interface. It is
    // static so that tests with a workbench of their own can use it as well.
    static EntityPointer entity(host::ObjectId id) {
        return as<drovek::vorla::appfw::IEntityInterface>(
            host::ServiceHelper::getRootManager()->findObject(id));
    }
    // Gives the reference of the part's placed instance, not of the part itself. The deletion
    // cases rely on the difference: they name the part through partEntityId instead.
    static host::EntityReference instanceOf(const host::BenchPart& part) {
        return entity(part.instanceEntityId)->getEntityReference();
    }

    // Runs one command over the picks and hands back its result unchecked, so the tests for
    // refused picks can use it too. A null assembly stands for the top one. Null owners and an
    // empty owner list are different inputs: the first leaves the key out of the bundle, the
    // second sends a list with nothing in it.
    Zyn::ZynResult_22_3 add(const std::string& command, const host::EntityReferenceSequence& picks,
                            const host::EntityReferenceSequence* owners = nullptr,
                            const host::EntityReference* assembly = nullptr) {
        // A list travels in the bundle by reference, so it lives until the command has run.
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> pickList(
            host::EntConvert::toEntRefList(picks));
        // Built even when no owners were given, from an empty sequence, so that its lifetime
        // matches that of the pick list; the condition further down decides whether it enters the
        // bundle.
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> ownerList(
            host::EntConvert::toEntRefList(owners == nullptr ? host::EntityReferenceSequence() : *owners));
        modeling::DataBunch bundle;
        bundle.setValue(host::asmrepkey::Assembly, assembly == nullptr ? top.ref() : *assembly);
        bundle.setValue(host::asmrepkey::Name, icu::UnicodeString(u"Rep1"));
        // The tests read this 3 back through getOption. The explicit type fixes what the bundle
        // stores, whatever the literal would deduce to.
        bundle.setValue(host::asmrepkey::Option, std::int32_t{3});
        bundle.setValue(host::asmrepkey::Picks, pickList);
        // The tie command given no Owners key at all is one of the refused cases, so an empty list
        // must not be put in here as a default.
        if (owners != nullptr) {
            bundle.setValue(host::asmrepkey::Owners, ownerList);
        }
        Zyn::ZynResult_22_3 result;
        // The command runs inside the bench's act, and the result leaves the callback through the
        // captured variable. The tests count one undo step for a successful call and none for the
        // refused ones.
        bench.act([&] { result = host::CmdInvoker(command, ModelingPlugin).invoke(bundle); });
        return result;
    }

    // Asks the factory anew on each call, so the list follows undo, redo and deletion. Tests take
    // the last element as the representation made most recently, which makes the order part of
    // what they rely on.
    static std::vector<RepPointer> representations() {
        std::vector<RepPointer> found;
        for (const auto& rep : host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
                 icu::UnicodeString(host::entitytype::AssemblyRep))) {
            found.push_back(as<drovek::vorla::appfw::IAssemblyRepEntityInterface>(rep));
        }
        return found;
    }
    // Returns the first match, or an empty pointer when no representation has the name. Names can
    // repeat: two calls of add give two representations called "Rep1", and the second one is then
    // reached through the end of the list instead.
    static RepPointer named(const std::u16string& name) {
        for (const auto& rep : representations()) {
            if (rep->getName() == icu::UnicodeString(name.c_str())) {
                return rep;
            }
        }
        return {};
    }
};

// Joins the instance name and two texts from the host's message table, so the expected name
// follows the table instead of a literal written here.
icu::UnicodeString nestedName(const char16_t* instance) {
    icu::UnicodeString name(instance);
    name += host::LocalStr("10505").getUStr();
    name += host::LocalStr("10514").getUStr();
    return name;
}

// Each member as "name [type]".
std::vector<std::string> memberNames(const RepPointer& rep) {
    std::vector<std::string> names;
    // The members keep the order in which the representation lists them, and the tests compare
    // whole vectors, so a change of order fails them as much as a missing member does.
    for (const auto& member : rep->getMembers()) {
        std::string name;
        std::string type;
        // toUTF8String appends to its argument, so both strings have to start out empty in each
        // round. For a part this builds "P1", then " [", the type name and "]".
        member->getName().toUTF8String(name);
        member->getTypeName().toUTF8String(type);
        name += " [";
        name += type;
        name += "]";
        names.push_back(name);
    }
    return names;
}

// The text memberNames gives for a sub-assembly's representation when it is itself a member, so
// expected lists can mix it with plain part entries.
std::string nested(const char16_t* instance) {
    std::string name;
    // The type suffix is added after this call, which appends the nested name to the still empty
    // string.
    nestedName(instance).toUTF8String(name);
    name += " [Simulation.Modeling.AssemblyRep]";
    return name;
}

// Compares instance ids instead of pointers, because the two sides may come from different lookups
// and casts. Two empty pointers count as different, so an owner that is missing on both sides
// cannot pass as a match.
bool sameEntity(const EntityPointer& a, const EntityPointer& b) {
    return a && b && a.target()->getInstanceID() == b.target()->getInstanceID();
}

TEST(AssemblyRepresentation, PicksInTwoSubAssembliesGetANestedRepresentationEachAndUndoTakesAllAway) {
    AssemblyBench model;
    // The fingerprint and the step count are taken before the command, since the undo check at the
    // end compares the model with exactly this state.
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    ASSERT_TRUE(model.add("AddAsmRep", {model.instanceOf(model.p1), model.instanceOf(model.p3)}).isOk());

    // One for SubA because of P1, one for SubB because of P3, and "Rep1" for the top assembly.
    ASSERT_EQ(model.representations().size(), 3u);
    const RepPointer rep = model.named(u"Rep1");
    ASSERT_TRUE(rep);
    EXPECT_EQ(rep->getOption(), 3);
    // The parent is the top assembly's instance entity, the same one that getOwnerInstance gives
    // for this representation below.
    EXPECT_TRUE(sameEntity(rep->getParent(), model.entity(model.top.instanceEntityId)));
    EXPECT_NE(rep->getBrowserIndex(), 0xFFFFFFFFu);
    // The deepest owners fold from the last one found to the first.
    EXPECT_EQ(memberNames(rep), (std::vector<std::string>{nested(u"SubB"), nested(u"SubA")}));
    // The buffer belongs to a temporary that lives to the end of the full expression; named copies
    // it into its own string when it is called, so no pointer into it is kept.
    const auto nestedA = model.named(nestedName(u"SubA").getTerminatedBuffer());
    const auto nestedB = model.named(nestedName(u"SubB").getTerminatedBuffer());
    EXPECT_EQ(memberNames(nestedA), std::vector<std::string>{"P1 [Simulation.Modeling.FEPartRep]"});
    EXPECT_EQ(memberNames(nestedB), std::vector<std::string>{"P3 [Simulation.Modeling.FEPartRep]"});
    EXPECT_TRUE(nestedA->isComplete());
    // The nested representation has the very index that "Rep1" must not have above. This agrees
    // with the later test of an assembly not yet shown, where the nested one gets no browser node.
    EXPECT_EQ(nestedA->getBrowserIndex(), 0xFFFFFFFFu);
    EXPECT_TRUE(sameEntity(nestedA->getOwnerInstance(), model.entity(model.subA.instanceEntityId)));
    EXPECT_TRUE(sameEntity(rep->getOwnerInstance(), model.entity(model.top.instanceEntityId)));
    // The three representations share one undo step, which is why the single undo below has to
    // remove them together.
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    // Taken before the undo, so that the redo can be held against the state the command itself
    // produced.
    const auto after = model.bench.fingerprint();

    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(model.representations().empty());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.representations().size(), 3u);
    EXPECT_EQ(model.bench.fingerprint(), after);
}

TEST(AssemblyRepresentation, PicksOfTheTopInstanceStayInPickOrderBesideTheNestedOnes) {
    // P4 lies directly in the top assembly and is listed there as picked. P2 and P1 lie in SubA
    // and reach the top through its nested representation, which follows P4.
    AssemblyBench model;
    ASSERT_TRUE(model
                    .add("AddAsmRep",
                         {model.instanceOf(model.p4), model.instanceOf(model.p2), model.instanceOf(model.p1)})
                    .isOk());
    EXPECT_EQ(memberNames(model.named(u"Rep1")),
              (std::vector<std::string>{"P4 [Simulation.Modeling.FEPartRep]", nested(u"SubA")}));
    const auto nestedA = model.named(nestedName(u"SubA").getTerminatedBuffer());
    // P2 comes before P1 because it was picked first, although the bench creates P1 first.
    EXPECT_EQ(memberNames(nestedA), (std::vector<std::string>{"P2 [Simulation.Modeling.FEPartRep]",
                                                              "P1 [Simulation.Modeling.FEPartRep]"}));
}

TEST(AssemblyRepresentation, AnAssemblyInstancePickEmptiesWhatEarlierPicksGaveIt) {
    // The picks are P1, the SubA instance, P2. P1 enters SubA's list, the pick of the instance
    // clears that list, and P2 enters it afterwards, so P2 alone is left.
    AssemblyBench model;
    ASSERT_TRUE(model
                    .add("AddAsmRep",
                         {model.instanceOf(model.p1), model.subA.instanceRef(), model.instanceOf(model.p2)})
                    .isOk());
    const auto nestedA = model.named(nestedName(u"SubA").getTerminatedBuffer());
    EXPECT_EQ(memberNames(nestedA), std::vector<std::string>{"P2 [Simulation.Modeling.FEPartRep]"});
}

TEST(AssemblyRepresentation, PicksUnderOneDeepSubAssemblyGiveAChainUpToTheTop) {
    AssemblyBench model;
    // The second argument makes SubA the parent; the sub-assemblies of AssemblyBench are added
    // without it and hang under the top.
    const host::BenchAssembly subC = model.bench.addSubAssembly("SubC", &model.subA);
    const host::BenchPart p5 = model.bench.addPlateIn("P5", {10, 10, 1}, subC);
    ASSERT_TRUE(model.add("AddAsmRep", {model.instanceOf(p5)}).isOk());
    // A single pick of P5 gives the chain "Rep1", SubA, SubC, P5. SubA gets a representation
    // although no pick lies directly in it, because SubC's needs a holder on the way up.
    EXPECT_EQ(memberNames(model.named(u"Rep1")), std::vector<std::string>{nested(u"SubA")});
    EXPECT_EQ(memberNames(model.named(nestedName(u"SubA").getTerminatedBuffer())),
              std::vector<std::string>{nested(u"SubC")});
    EXPECT_EQ(memberNames(model.named(nestedName(u"SubC").getTerminatedBuffer())),
              std::vector<std::string>{"P5 [Simulation.Modeling.FEPartRep]"});
}

// The representation a deeper sub-assembly hands up is no representation of its parent: the
// parent keeps its own picks beside it.
TEST(AssemblyRepresentation, ASubAssemblyKeepsItsPicksBesideTheRepresentationOfADeeperOne) {
    AssemblyBench model;
    const host::BenchAssembly subC = model.bench.addSubAssembly("SubC", &model.subA);
    const host::BenchPart p5 = model.bench.addPlateIn("P5", {10, 10, 1}, subC);
    // P1 lies directly in SubA and P5 one level deeper in SubC, so SubA's list is filled both from
    // a pick and from below.
    ASSERT_TRUE(model.add("AddAsmRep", {model.instanceOf(model.p1), model.instanceOf(p5)}).isOk());
    EXPECT_EQ(memberNames(model.named(u"Rep1")), std::vector<std::string>{nested(u"SubA")});
    // The order is that of the top assembly in the earlier tests: the assembly's own picks come
    // first, the representation handed up from below after them.
    EXPECT_EQ(memberNames(model.named(nestedName(u"SubA").getTerminatedBuffer())),
              (std::vector<std::string>{"P1 [Simulation.Modeling.FEPartRep]", nested(u"SubC")}));
}

TEST(AssemblyRepresentation, APickedRepresentationOfASubAssemblyIsTakenInsteadOfANewOne) {
    AssemblyBench model;
    // This first command leaves two representations, SubA's nested one with P1 and the first
    // "Rep1".
    ASSERT_TRUE(model.add("AddAsmRep", {model.instanceOf(model.p1)}).isOk());
    const auto nestedA = model.named(nestedName(u"SubA").getTerminatedBuffer());
    ASSERT_TRUE(nestedA);
    // The pick is now the nested representation itself. P4 goes with it so that the top assembly
    // has a direct pick as well.
    ASSERT_TRUE(model.add("AddAsmRep", {nestedA->getEntityReference(), model.instanceOf(model.p4)}).isOk());
    // Two from the first command plus the second "Rep1". A newly made nested representation would
    // bring the count to four.
    EXPECT_EQ(model.representations().size(), 3u);
    // Both top representations are called "Rep1", so a lookup by name could return the first one;
    // the last in the list is the one just made.
    const auto second = model.representations().back();
    EXPECT_EQ(memberNames(second),
              (std::vector<std::string>{"P4 [Simulation.Modeling.FEPartRep]", nested(u"SubA")}));
}

// Whether a sub-assembly's picked representation is taken wherever it stands among the
// sub-assembly's picks, and not once an assembly-instance pick after it has emptied the list. P4,
// a pick of the top instance, makes the sub-assembly's list fold into the top one.
TEST(AssemblyRepresentation, APickedRepresentationIsTakenFromAnyPlaceUntilTheListIsEmptied) {
    // The table holds these enumerators instead of references because a reference depends on the
    // bench, and each case builds its own; the loop translates them once the bench exists.
    enum class Pick { P1, P2, P4, NestedA, SubA };
    struct Case {
        const char* name;
        std::vector<Pick> picks;
        // Whether the second command carries the nested representation that already exists; held
        // lists what the carried one then contains.
        bool taken;
        std::vector<std::string> held;
    };
    const std::string p1 = "P1 [Simulation.Modeling.FEPartRep]";
    // In "between parts" the existing representation is taken and still holds P1 alone, although
    // P2 was picked as well. In "emptied after it" the SubA pick discards the picked
    // representation, and a new one is made with P2, the pick that follows.
    const std::vector<Case> cases = {
        {"after a part of its own", {Pick::P1, Pick::NestedA, Pick::P4}, true, {p1}},
        {"between parts", {Pick::P2, Pick::NestedA, Pick::P1, Pick::P4}, true, {p1}},
        {"emptied after it",
         {Pick::NestedA, Pick::SubA, Pick::P2, Pick::P4},
         false,
         {"P2 [Simulation.Modeling.FEPartRep]"}},
        {"emptied, nothing after", {Pick::P1, Pick::NestedA, Pick::SubA, Pick::P4}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case keeps the counts below valid, since they assume that no
        // representation of an earlier case is left.
        AssemblyBench model;
        // Gives SubA an existing representation holding P1, the one the picks can name as NestedA.
        ASSERT_TRUE(model.add("AddAsmRep", {model.instanceOf(model.p1)}).isOk());
        const auto nestedA = model.named(nestedName(u"SubA").getTerminatedBuffer());
        ASSERT_TRUE(nestedA);
        host::EntityReferenceSequence picks;
        for (const Pick pick : c.picks) {
            picks.push_back(pick == Pick::P1        ? model.instanceOf(model.p1)
                            : pick == Pick::P2      ? model.instanceOf(model.p2)
                            : pick == Pick::P4      ? model.instanceOf(model.p4)
                            : pick == Pick::NestedA ? nestedA->getEntityReference()
                                                    : model.subA.instanceRef());
        }
        ASSERT_TRUE(model.add("AddAsmRep", picks).isOk());
        const auto reps = model.representations();
        // The first command made two and the second adds its own "Rep1", which gives three; a new
        // nested representation for SubA makes it four.
        EXPECT_EQ(reps.size(), c.taken ? 3u : 4u);
        const auto members = reps.back()->getMembers();
        // P4 takes the first place and SubA's representation the second, so the size must be
        // confirmed before members[1] is read.
        ASSERT_EQ(members.size(), 2u);
        const auto carried = as<drovek::vorla::appfw::IAssemblyRepEntityInterface>(members[1]);
        ASSERT_TRUE(carried);
        // Identity is checked apart from the contents: in "between parts" a new representation
        // could hold the same P1 and would go unnoticed by a comparison of names.
        EXPECT_EQ(sameEntity(members[1], as<drovek::vorla::appfw::IEntityInterface>(nestedA)), c.taken);
        // The one taken keeps what it held; a new one holds what is left after the emptying pick.
        EXPECT_EQ(memberNames(carried), c.held);
    }
}

// A model read in without its browser tree: the assembly gets its node with the representation,
// and what is made for the members stays out of the browser as it does in a model shown before.
TEST(AssemblyRepresentation, AnAssemblyNotYetShownIsShownWithoutTheRepresentationsMadeForTheMembers) {
    // Built directly instead of through AssemblyBench, as the assembly must have no browser node
    // when the command starts.
    host::Workbench bench;
    const host::BenchAssembly top = bench.topAssembly();
    // Declared outside the callback because the callback fills it and the test needs the instance
    // afterwards.
    host::ModelBuilder::BuiltPart part;
    bench.act([&] {
        const auto sub = host::ModelBuilder::addSubAssembly(u"SubA", top.assembly);
        part = host::ModelBuilder::addPart(u"P1", host::ShapeBuilder::plate({10, 10, 1}), sub.assembly);
    });
    const EntityPointer instance = AssemblyBench::entity(part.instanceEntity->id());
    // Without this precondition the check for the node after the command would also pass for an
    // assembly that had been shown from the start.
    ASSERT_FALSE(host::hasBrowserNode(AssemblyBench::entity(top.instanceEntityId)));

    // Held in a named pointer until the command has run, as add does with its lists.
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> picks(
        host::EntConvert::toEntRefList({instance->getEntityReference()}));
    modeling::DataBunch bundle;
    bundle.setValue(host::asmrepkey::Assembly, top.ref());
    bundle.setValue(host::asmrepkey::Name, icu::UnicodeString(u"Rep1"));
    bundle.setValue(host::asmrepkey::Option, std::int32_t{0});
    bundle.setValue(host::asmrepkey::Picks, picks);
    // A failing ASSERT inside the lambda leaves the lambda and not the test, so the test goes on
    // to the checks below, where the assertion on "Rep1" stops it if nothing was made.
    bench.act([&] { ASSERT_TRUE(host::CmdInvoker("AddAsmRep", ModelingPlugin).invoke(bundle).isOk()); });

    EXPECT_TRUE(host::hasBrowserNode(AssemblyBench::entity(top.instanceEntityId)));
    // The part's instance gets a node along with the assembly, while the part's representation
    // held in the nested one does not, as the end of the test checks.
    EXPECT_TRUE(host::hasBrowserNode(instance));
    const auto rep = AssemblyBench::named(u"Rep1");
    ASSERT_TRUE(rep);
    EXPECT_TRUE(host::hasBrowserNode(as<drovek::vorla::appfw::IEntityInterface>(rep)));
    const auto nestedA = AssemblyBench::named(nestedName(u"SubA").getTerminatedBuffer());
    ASSERT_TRUE(nestedA);
    EXPECT_FALSE(host::hasBrowserNode(as<drovek::vorla::appfw::IEntityInterface>(nestedA)));
    const auto members = nestedA->getMembers();
    // Stops the test before members[0] is read from an empty list.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_FALSE(host::hasBrowserNode(members[0]));
}

// Deleting from the browser what a representation lists, or what holds it, takes it out of the
// representation's members, and the representations the entity manager counts go with a
// sub-assembly's; undo gives all of it back, and redo takes it again.
TEST(AssemblyRepresentation, WhatADeletionTakesAwayLeavesTheRepresentationUntilUndoBringsItBack) {
    const std::string p2 = "P2 [Simulation.Modeling.FEPartRep]";
    const std::string p4 = "P4 [Simulation.Modeling.FEPartRep]";
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The model is
        // passed in at the time of deletion, so the table can be built before the model exists.
        host::EntityReference (*deleted)(const AssemblyBench&);
        // What "Rep1" should list after the deletion.
        std::vector<std::string> top;
        // The members of SubA's nested representation; none when it is gone.
        std::optional<std::vector<std::string>> nestedA;
    };
    // An empty pair of braces in the last place gives an optional without a value, not an empty
    // list: deleting SubA's instance takes its nested representation away altogether, leaving P4
    // in "Rep1". Deleting P1 or its instance shortens the nested list to P2 and leaves the top
    // list as it was.
    const std::vector<Case> cases{
        {"an instance of a sub-assembly's part",
         [](const AssemblyBench& m) { return m.instanceOf(m.p1); },
         {p4, nested(u"SubA")},
         std::vector<std::string>{p2}},
        {"a sub-assembly's part",
         [](const AssemblyBench& m) { return m.entity(m.p1.partEntityId)->getEntityReference(); },
         {p4, nested(u"SubA")},
         std::vector<std::string>{p2}},
        {"the sub-assembly's instance",
         [](const AssemblyBench& m) { return m.subA.instanceRef(); },
         {p4},
         {}},
        {"a part of the top instance",
         [](const AssemblyBench& m) { return m.entity(m.p4.partEntityId)->getEntityReference(); },
         {nested(u"SubA")},
         std::vector<std::string>{"P1 [Simulation.Modeling.FEPartRep]", p2}},
    };
    AssemblyBench model;
    ASSERT_TRUE(model
                    .add("AddAsmRep",
                         {model.instanceOf(model.p1), model.instanceOf(model.p2), model.instanceOf(model.p4)})
                    .isOk());
    const RepPointer rep = model.named(u"Rep1");
    const auto nestedA = model.named(nestedName(u"SubA").getTerminatedBuffer());
    // Both lists are recorded before the first deletion, as what each undo has to bring back.
    const auto made = memberNames(rep);
    const auto madeA = memberNames(nestedA);
    // Fetched once and asked again after each step, so its count is compared with the factory's
    // list as the model changes.
    const auto representations = host::ServiceHelper::getEntityFactory()->getEntityManager(
        icu::UnicodeString(host::entitytype::AssemblyRep));
    ASSERT_EQ(representations->getCount(), 2u);
    const std::string before = model.bench.fingerprint();
    // The cases share one model. Each round has to end undone, because the next one compares with
    // the same recorded lists and fingerprint.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model.bench.deleteEntity(c.deleted(model)).isOk());
        // Kept as a lambda because the state after the deletion and the state after the redo must
        // meet the same expectations.
        const auto expectDeleted = [&] {
            EXPECT_EQ(memberNames(rep), c.top);
            // Two representations, "Rep1" and SubA's, or one when the nested one went with its
            // sub-assembly.
            EXPECT_EQ(representations->getCount(), c.nestedA ? 2u : 1u);
            EXPECT_EQ(model.representations().size(), representations->getCount());
            // The nested list is read only while the case expects that representation to exist.
            if (c.nestedA) {
                EXPECT_EQ(memberNames(nestedA), *c.nestedA);
            }
        };
        expectDeleted();
        const std::string deleted = model.bench.fingerprint();

        ASSERT_TRUE(model.bench.undo());
        // Read through the pointers obtained before the deletion, so the undo has to bring back
        // those same entities and not lookalikes.
        EXPECT_EQ(memberNames(rep), made);
        EXPECT_EQ(memberNames(nestedA), madeA);
        EXPECT_EQ(representations->getCount(), 2u);
        EXPECT_EQ(model.bench.fingerprint(), before);
        ASSERT_TRUE(model.bench.redo());
        expectDeleted();
        EXPECT_EQ(model.bench.fingerprint(), deleted);
        // Takes back the redone deletion, so the next case starts from the complete model.
        ASSERT_TRUE(model.bench.undo());
    }
}

// A representation the host makes of parts lists each part's own FE representation: a part that
// no instance places any more lies in no assembly, and the representation no longer lists it, while
// one that another instance still places stays; undo of the deletion lists it again.
TEST(AssemblyRepresentation, APartNoInstancePlacesAnyMoreIsNoLongerListed) {
    // Plate is placed twice, by its own instance and by placedAgain; Block once. The first
    // deletion leaves Plate one instance, the second none, and only then does it drop out of the
    // list.
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto placedAgain = bench.addInstanceOf(plate, {0.0, 0.0, 10.0});
    const auto block = bench.addBlock("Block", {10.0, 10.0, 10.0});
    const RepPointer rep =
        as<drovek::vorla::appfw::IAssemblyRepEntityInterface>(bench.addAssemblyRep(u"Rep", {plate, block}));
    const std::vector<std::string> both{"Plate [Simulation.Modeling.FEPartRep]",
                                        "Block [Simulation.Modeling.FEPartRep]"};
    ASSERT_EQ(memberNames(rep), both);
    const auto instance = [](const host::BenchPart& part) {
        return AssemblyBench::entity(part.instanceEntityId)->getEntityReference();
    };

    ASSERT_TRUE(bench.deleteEntity(instance(placedAgain)).isOk());
    EXPECT_EQ(memberNames(rep), both);
    // The state between the two deletions. The single undo further down reverses the second
    // deletion alone and must arrive exactly here.
    const std::string oneLeft = bench.fingerprint();
    ASSERT_TRUE(bench.deleteEntity(instance(plate)).isOk());
    EXPECT_EQ(memberNames(rep), std::vector<std::string>{"Block [Simulation.Modeling.FEPartRep]"});
    const std::string unplaced = bench.fingerprint();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(memberNames(rep), both);
    EXPECT_EQ(bench.fingerprint(), oneLeft);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(memberNames(rep), std::vector<std::string>{"Block [Simulation.Modeling.FEPartRep]"});
    EXPECT_EQ(bench.fingerprint(), unplaced);
}

// Glue interactions as the host holds them: a glue representation object that refers to the
// glued instance, and the glue interaction entity that stands for it.
struct GlueBench : AssemblyBench {
    using GluePointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IGlueEntityInterface>;

    // Builds the glue in two halves, the representation object in the model store and the
    // interaction entity, and links them inside one act. A null part gives a glue that refers to
    // no instance, which the tests use as one without an owner.
    GluePointer glueOn(const char16_t* name, const host::BenchPart* part) {
        GluePointer glue;
        bench.act([&] {
            // The class name passed to makeObject decides the type, so the cast holds only as long
            // as the name and GlueObject belong together.
            auto* object = static_cast<host::GlueObject*>(
                host::EntityKinds::makeObject(icu::UnicodeString(host::glueclass::Glue)));
            host::ModelStore::requireLive().add(*object, name, host::NoObject);
            if (part != nullptr) {
                object->setInstance(part->instanceId);
            }
            const auto entity = host::ServiceHelper::getEntityFactory()->createEntity(
                icu::UnicodeString(host::entitytype::GlueInteraction), name, {}, false);
            // The entity reaches the glue object through this link, so the object has to exist
            // first. The cast result is used directly, which makes an EntityLink behind the entity
            // a precondition.
            dynamic_cast<host::EntityLink*>(host::modelObjectOf(entity))->setModelObject(object);
            glue = as<drovek::vorla::appfw::IGlueEntityInterface>(entity);
        });
        return glue;
    }
    // Creates a contact entity with the glue as its parent and sets no instance on it, so its
    // place in an assembly can come only through that glue.
    EntityPointer contactUnder(const GluePointer& glue) {
        EntityPointer contact;
        bench.act([&] {
            contact = host::ServiceHelper::getEntityFactory()->createEntity(
                icu::UnicodeString(host::entitytype::GlueContact), u"Patch(1)",
                as<drovek::vorla::appfw::IEntityInterface>(glue), false);
        });
        return contact;
    }
    static host::EntityReference referenceOf(const GluePointer& glue) {
        return as<drovek::vorla::appfw::IEntityInterface>(glue)->getEntityReference();
    }
};

TEST(AssemblyRepresentation, AGlueBelongsToTheAssemblyInstanceHoldingItsInstanceAndTakesPartAsItself) {
    GlueBench model;
    const auto inSubA = model.glueOn(u"Glue(1)", &model.p1);
    const auto onTop = model.glueOn(u"Glue(2)", &model.p4);
    // With no part it has no owner instance, yet it is still its own member entity.
    const auto unplaced = model.glueOn(u"Glue(3)", nullptr);
    const auto patch = model.contactUnder(inSubA);

    EXPECT_TRUE(sameEntity(inSubA->getOwnerInstance(), model.entity(model.subA.instanceEntityId)));
    EXPECT_TRUE(sameEntity(onTop->getOwnerInstance(), model.entity(model.top.instanceEntityId)));
    EXPECT_TRUE(sameEntity(inSubA->getMemberEntity(), as<drovek::vorla::appfw::IEntityInterface>(inSubA)));
    EXPECT_FALSE(unplaced->getOwnerInstance());
    EXPECT_TRUE(unplaced->getMemberEntity());

    // Glue(1) and its patch go to SubA, since P1 lies there, and Glue(2) to the top with P4.
    // Glue(3) has no owner and appears in neither list, but it does not make the command fail.
    ASSERT_TRUE(model
                    .add("AddAsmRep", {model.referenceOf(inSubA), model.referenceOf(onTop),
                                       model.referenceOf(unplaced), patch->getEntityReference()})
                    .isOk());
    EXPECT_EQ(memberNames(model.named(u"Rep1")),
              (std::vector<std::string>{"Glue(2) [Simulation.Modeling.GlueInteraction]", nested(u"SubA")}));
    EXPECT_EQ(memberNames(model.named(nestedName(u"SubA").getTerminatedBuffer())),
              (std::vector<std::string>{"Glue(1) [Simulation.Modeling.GlueInteraction]",
                                        "Patch(1) [Simulation.Modeling.GlueContact]"}));
}

TEST(AssemblyRepresentation, AGlueWhoseRepresentationObjectIsGoneHasNoMemberAndNoOwner) {
    GlueBench model;
    const auto glue = model.glueOn(u"Glue(1)", &model.p1);
    // Removes the object behind the link and leaves the interaction entity, through which both
    // questions are then asked. Unlike the glue without an instance, this one has no member entity
    // either.
    model.bench.act(
        [&] { host::ModelStore::requireLive().remove(*host::underlyingObject(host::modelObjectOf(glue))); });
    EXPECT_FALSE(glue->getMemberEntity());
    EXPECT_FALSE(glue->getOwnerInstance());
}

struct TieEdgeBench : AssemblyBench {
    EntityPointer tieEdge;
    EntityPointer looseOwner;
    // The base class is complete by now, so p4 can be used. The tie edge gets no parent and
    // therefore no place in an assembly; looseOwner is the entity of P4's part, not of its
    // instance.
    TieEdgeBench() {
        bench.act([&] {
            auto factory = host::ServiceHelper::getEntityFactory();
            tieEdge =
                factory->createEntity(icu::UnicodeString(host::entitytype::TieEdge), u"Edge(1)", {}, false);
            looseOwner = entity(p4.partEntityId);
        });
    }
};

TEST(AssemblyRepresentation, ATieEdgeGoesToTheOwnerAtItsPosition) {
    TieEdgeBench model;
    // Owners are matched to picks by position: the tie edge is pick 0 and gets owner 0, SubB's
    // instance. P1 is pick 1 and has no entry in the list, which is accepted because its own
    // instance already places it.
    const host::EntityReferenceSequence owners{model.subB.instanceRef()};
    ASSERT_TRUE(model
                    .add("AddAsmRepWithTie",
                         {model.tieEdge->getEntityReference(), model.instanceOf(model.p1)}, &owners)
                    .isOk());
    EXPECT_EQ(memberNames(model.named(nestedName(u"SubB").getTerminatedBuffer())),
              std::vector<std::string>{"Edge(1) [TIEEDGE]"});
}

// Picks that cannot be placed, and an assembly that names nothing, fail the command and leave the
// model and the undo stack as they were; nothing half-built stays behind.
TEST(AssemblyRepresentation, WhatCannotBePlacedMakesNothing) {
    TieEdgeBench model;
    // Taken after the constructor has added the tie edge, so the comparison at the end covers the
    // commands alone.
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    // The class is right but the id belongs to no assembly of the bench, whereas aPart names an
    // existing object of the wrong class.
    const host::EntityReference nowhere(host::EntityTypeID(host::objectclass::Assembly).typeID(), 987654);
    const host::EntityReference aPart(host::EntityTypeID(host::objectclass::Part).typeID(), model.p1.partId);
    const host::EntityReferenceSequence looseOwners{model.looseOwner->getEntityReference()};
    const host::EntityReferenceSequence noOwners;
    struct Case {
        const char* what;
        Zyn::ZynResult_22_3 result;
    };
    // The commands run here, while the list is being initialised, one after the other in the order
    // written; the loop below looks only at the stored results. In the case with too few owners P1
    // could be placed, but the tie edge at position 1 has no owner, and the whole command is
    // refused.
    const std::vector<Case> cases{
        {"unknown assembly", model.add("AddAsmRep", {model.instanceOf(model.p1)}, nullptr, &nowhere)},
        {"a part as the assembly", model.add("AddAsmRep", {model.instanceOf(model.p1)}, nullptr, &aPart)},
        {"tie edge without owner", model.add("AddAsmRep", {model.tieEdge->getEntityReference()})},
        {"tie edge with too few owners",
         model.add("AddAsmRepWithTie", {model.instanceOf(model.p1), model.tieEdge->getEntityReference()},
                   &noOwners)},
        {"owner the walk cannot carry to the top",
         model.add("AddAsmRepWithTie", {model.tieEdge->getEntityReference()}, &looseOwners)},
        {"no owners for the tie command", model.add("AddAsmRepWithTie", {model.instanceOf(model.p1)})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.isOk()) << c.what;
    }
    EXPECT_TRUE(model.representations().empty());
    // Checked once after the six commands, so a trace left by one of them shows here, though not
    // which one left it.
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

}  // namespace
