// The observers of representations, reference entities, materials and associations in the loaded
// library: where each puts its entity in the browser and whom it tells of a change.

#include <gtest/gtest.h>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/scenarios.h"
#include "host/api/keys/ties.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/properties/association.h"
#include "host/connections/discretetieobjects.h"
#include "host/parts/partkinds.h"
#include "host/properties/associationobject.h"
#include "host/workbench/workbench.h"
#include "tests/observers/benchmodel.h"

namespace observers_test {
namespace {

// These numbers go to the observer manager as they stand, so their values matter and not only
// their order. An observer may pass a change on under another number, so what a reference entity
// hears can differ from what the entity itself was told.
constexpr std::int32_t Attached = 1;
constexpr std::int32_t Updated = 2;
constexpr std::int32_t Removed = 3;
constexpr std::int32_t StatusChanged = 5;
constexpr std::int32_t Created = 7;
// This is the form in which StatusChanged reaches a reference entity: a 5 told to the entity it
// stands for arrives as 12.
constexpr std::int32_t ReferencedStatusChanged = 12;
constexpr std::int32_t ReferencedWithdrawn = 13;
constexpr std::int32_t Shown = 90;

class Representations : public ::testing::Test {
  protected:
    // Calls the observers directly with a chosen kind, so a test decides when a notification
    // comes. The tests call it within bench.act, which groups whatever the observers change into
    // one step that can be undone.
    static void tell(const EntityPointer& entity, std::int32_t kind) {
        host::EntityObserverManager::instance().entityChanged(entity, kind);
    }

    // The order of these three members matters, since they are initialised as declared: the plate
    // is added to the bench, and the part is then looked up by the plate's id.
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    EntityPointer part = entityOf(plate.partEntityId);
};

TEST_F(Representations, AnAssemblyRepresentationIsShownUnderItsOwnerUnlessLinked) {
    KindProbe references(host::entitytype::RefEntity);
    bench.act([&] {
        auto& object = makeObject(host::objectclass::AssemblyRep, "Rep(1)", plate.partId);
        // Made with true as its last argument, the representation already has its place in the
        // browser when makeEntity returns, so no tell is needed. The linked one below is made
        // without it, because its link has to be in place before Created is told.
        auto shown = makeEntity(host::entitytype::AssemblyRep, "Rep(1)", {}, &object, true);
        EXPECT_EQ(host::browserParentOf(shown), part);

        auto& linkedObject = makeObject(host::objectclass::AssemblyRep, "Rep(2)", plate.partId);
        auto linked = makeEntity(host::entitytype::AssemblyRep, "Rep(2)", {}, &linkedObject);
        static_cast<host::AssemblyRepEntity*>(objectOf(linked))->link(plate.partEntityId);
        (void)referenceEntityFor(linked, "Rep(2) ref");
        (void)referenceEntityFor(part, "Plate ref");
        tell(linked, Created);
        EXPECT_FALSE(host::hasBrowserNode(linked));
        // Changes of a linked representation reach its own reference entities and those of what it
        // stands for; without a node it is not refreshed.
        references.kinds.clear();
        // What the probe heard during set-up is dropped from both lists, so the checks below see
        // only the answers to the one StatusChanged that follows.
        references.names.clear();
        tell(linked, StatusChanged);
        // The order is part of the check: the representation's own reference entity hears first,
        // then that of the plate it is linked to.
        EXPECT_EQ(references.names, (std::vector<std::string>{"Rep(2) ref", "Plate ref"}));
        EXPECT_EQ(references.kinds,
                  (std::vector<std::int32_t>{ReferencedStatusChanged, ReferencedStatusChanged}));
    });
}

TEST_F(Representations, AnFEPartRepresentationOnlyForwardsToItselfAndWhatItRepresents) {
    KindProbe references(host::entitytype::RefEntity);
    bench.act([&] {
        auto& object = makeObject(host::objectclass::FEPartRep, "FE(1)");
        // This reference is what makes the representation stand for the plate. Without it the
        // plate's reference entity would hear nothing of the three changes.
        object.addReferenceTo(plate.partId);
        auto representation = makeEntity(host::entitytype::FEPartRep, "FE(1)", {}, &object);
        (void)referenceEntityFor(part, "Plate ref");
        // The whole browser is compared as text before and after, so a node that is added, moved
        // or removed by one of the three kinds would show.
        const std::string shown = host::describeBrowser();
        for (const std::int32_t kind : {Created, Updated, Removed}) {
            tell(representation, kind);
        }
        EXPECT_EQ(host::describeBrowser(), shown);
    });
    // Traced in the order told: Created, 7, arrives as 14, Updated stays 2, and Removed, 3,
    // arrives as 0. Only the plate has a reference entity here, so there is one entry for each
    // change.
    EXPECT_EQ(references.kinds, (std::vector<std::int32_t>{14, Updated, 0}));
}

TEST_F(Representations, ADiscreteTieJoinsItsOwnersGroupAndTheGroupGoesWithItsLastTie) {
    EntityPointer group;
    EntityPointer tie;
    bench.act([&] {
        group = host::DisplayNodeManager::instance().getDiscreteTieGroup(part, false, false);
        tie = makeEntity(host::entitytype::DiscreteTieRep, "Tie(1)");
        // The owner is set before Attached is told, as it ties the new entity to the plate, whose
        // group it is expected to join.
        static_cast<host::DiscreteTieRepEntity*>(objectOf(tie))->setGroupOwner(plate.partEntityId);
        tell(tie, Attached);
        host::ModelBrowserHelper().addNode(tie);
    });
    EXPECT_EQ(tie->getParent(), group);
    EXPECT_TRUE(host::hasBrowserNode(group));
    // Taken after the first step and before the removal, so it describes the state that one undo
    // has to bring back.
    const auto before = bench.fingerprint();

    // The removal is a step of its own. With the set-up in the same step, the undo below would
    // take the tie and its group away as well, and the fingerprints would differ.
    bench.act([&] { tell(tie, Removed); });
    EXPECT_FALSE(host::hasBrowserNode(group));
    EXPECT_FALSE(objectOf(group)->live());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST_F(Representations, AReferenceEntityShowsAndHidesItsNodeByCode) {
    bench.act([&] {
        auto reference = makeEntity(host::entitytype::RefEntity, "Ref");
        // An ordinary update does not give a reference entity a node. Only Shown, 90, does so
        // here, and ReferencedWithdrawn, 13, takes it away again.
        tell(reference, Updated);
        EXPECT_FALSE(host::hasBrowserNode(reference));
        tell(reference, Shown);
        EXPECT_TRUE(host::hasBrowserNode(reference));
        tell(reference, ReferencedWithdrawn);
        EXPECT_FALSE(host::hasBrowserNode(reference));
    });
}

TEST_F(Representations, ANewMaterialGetsItsAttributeNode) {
    bench.act([&] {
        auto material = makeEntity(host::entitytype::LineIsoMaterial, "Steel", {}, nullptr, true);
        // The group is fetched by type name after the material was made. The check holds only if
        // this hands back the group the material was put under, and not another one for the same
        // type.
        const auto group = host::DisplayNodeManager::instance().getAttrGroupEntity(
            icu::UnicodeString(host::entitytype::LineIsoMaterial));
        EXPECT_EQ(host::browserParentOf(material), group);
    });
}

TEST_F(Representations, ANewAssociationOfTypeOneIsRecordedForTheReadinessChecks) {
    bench.act([&] {
        auto& owner = makeObject(host::objectclass::ShellSection, "Shell(1)");
        auto ownerEntity = makeEntity(host::entitytype::ShellSectionProperty, "Shell(1)", {}, &owner);
        // Type 2 comes first and type 1 second, both for the same owner. If both were recorded the
        // list would hold two changes, so a size of one shows that one of them left nothing.
        for (const std::int32_t type : {2, 1}) {
            auto& object = makeObject(host::objectclass::Association, "Assign", owner.id());
            // The type is set before the entity is made, since making it with true already lets
            // the observer see it.
            static_cast<host::AssociationObject*>(&object)->setAssociationType(
                static_cast<Zyn::EOM::AssociationType>(type));
            (void)makeEntity(host::entitytype::Association, "Assign", {}, &object, true);
        }
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IARCheckEntityManagerInterface> checks(
            host::EntityManagers::getARCheckManager());
        // The list is kept for the owner, here the shell section, and not for the association that
        // caused the entry.
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMChangeListInterface> list(
            checks->getChangeList(ownerEntity));
        ASSERT_EQ(list->changes().size(), 1U);
        const auto& change = list->changes().front();
        EXPECT_EQ(change.number, 3U);
        EXPECT_TRUE(change.first);
        EXPECT_FALSE(change.second);
        EXPECT_TRUE(change.data.hasData("Association"));
        Zyn::CmdParameters assignment;
        // The details are nested: the value under this name is itself a parameter set, which is
        // wrapped in a DataBunch below to read the action text from it.
        ASSERT_TRUE(change.data.getValue("AssignChangeData", assignment));
        icu::UnicodeString action;
        ASSERT_TRUE(drovek::vorla::plugin::modeling::DataBunch(assignment)
                        .getValue("Object.Attribute.Assign.Action", action));
        EXPECT_EQ(utf8(action), "Assign.Value.Assign.Action.New");
    });
}

}  // namespace
}  // namespace observers_test
