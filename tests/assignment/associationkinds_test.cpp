// The numbering of associations as the assignment tool makes them, driven as the user drives it:
// each sort of target picked (a part, a solid and a sheet body, a face, an edge, a mesh body, mesh
// elements) lands in an association of its own kind and sub-kind, every one of them an assignment
// that the readiness checks hear of, and undo takes them all back.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/model/associationkinds.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/properties/association.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/entityimpl.h"
#include "host/workbench/workbench.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace keys = host::panelkey::assignment;
using Zyn::EOM::AssociationKind;
using Zyn::EOM::AssociationSubKind;
using Zyn::EOM::AssociationType;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// One association as a reader of the numbering sees it: kind, sub-kind and how many targets.
using Seen = std::tuple<AssociationKind, AssociationSubKind, std::size_t>;

// Asks the entity factory for the association entities afresh at each call, so a list taken after
// an undo or redo shows the model as it is then. The order is the factory's, and no caller here
// relies on it.
std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>> associations() {
    std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>> out;
    for (const auto& entity : host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
             icu::UnicodeString(host::entitytype::Association))) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> association;
        // An entity that does not narrow to the association interface leaves the pointer null and
        // is skipped by the check below.
        association.narrowFrom(entity.target(), false);
        if (!association.isNull()) {
            out.push_back(association);
        }
    }
    return out;
}

// Reduces the associations to comparable tuples and, on the way, checks that each one is an
// assignment, so every comparison made through this function covers the type too. The property is
// not part of the tuple: two associations that differ only in it look alike here.
std::vector<Seen> seenAssociations() {
    std::vector<Seen> seen;
    for (const auto& association : associations()) {
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(association->getAssociationType(), static_cast<std::int32_t>(AssociationType::Assignment));
        seen.emplace_back(static_cast<AssociationKind>(association->getKind()),
                          static_cast<AssociationSubKind>(association->getSubKind()),
                          association->getTargets().size());
    }
    // Tuples sort by kind, then sub-kind, then target count, each by its numeric value. An
    // expected list has to be written in that same order, or the comparison fails although the
    // associations are right.
    std::ranges::sort(seen);
    return seen;
}

EntityPointer entityWithId(host::ObjectId id) {
    return host::pointerTo<drovek::vorla::appfw::IEntityInterface>(host::LiveHost::store().find(id));
}

// Counts the changes on the part's readiness list. The test uses it only as a difference between
// two moments, so changes posted while the bench was being built do not matter.
std::size_t readinessChangesOf(host::ObjectId partEntity) {
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IARCheckEntityManagerInterface> checks(
        host::EntityManagers::getARCheckManager());
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMChangeListInterface> list(
        checks->getChangeList(entityWithId(partEntity)));
    return list->changes().size();
}

TEST(AssociationKinds, EachSortOfTargetLandsInAnAssociationOfItsOwnKindAndSubKind) {
    host::Workbench bench;
    const auto frame = bench.addBlock("Frame", {100, 50, 20});
    const auto deck = bench.addBlock("Deck", {100, 50, 2}, {0, 0, 40});
    const auto skin = bench.addSheet("Skin", {100, 50}, {0, 0, 80});
    host::MeshBodyObject* deckMesh = bench.meshQuads(deck, 1, 2, 2);
    host::MeshBodyObject* skinMesh = bench.meshQuads(skin, 1, 2, 2);
    EntityPointer steel;
    bench.act([&] {
        steel = host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::LineIsoMaterial), u"Steel", {}, true);
    });
    // Taken once the bodies, meshes and material exist, so the two undos further down must come
    // back to exactly this state, with Steel still in the model.
    const auto before = bench.fingerprint();
    const std::size_t changesBefore = readinessChangesOf(frame.partEntityId);

    auto tool = bench.startTool(keys::Panel);
    // With auto-apply off the picks are only gathered, and the one Apply below turns all six
    // targets into a single undo step.
    host::IPMAccessManager::instance().getPresentationModel(keys::Panel)->setAutoApply(false);
    ASSERT_TRUE(tool.selectInPanel(keys::MaterialPanel, {steel->getEntityReference()}).isOk());
    const auto element = skinMesh->getMesh()->elementIds().front();
    // The six targets become six associations although they share one property. The element comes
    // from the skin's mesh while the deck's mesh is picked whole, so neither mesh target contains
    // the other.
    ASSERT_TRUE(
        tool.pickFromBrowser({deck.bodyRef(), skin.bodyRef(), frame.topFace(), frame.edge(1),
                              host::meshReference(deckMesh->id(), deckMesh->getMeshDimension()),
                              host::elementReference(skinMesh->id(), element, skinMesh->getMeshDimension())})
            .isOk());
    ASSERT_TRUE(tool.apply().isOk());
    ASSERT_TRUE(tool.terminate().isOk());
    // A whole part takes a property as the browser hands it over, by the command.
    bench.act([&] {
        modeling::DataBunch parameters;
        parameters.setValue(host::parameterkey::AssignedProperty, steel->getEntityReference());
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> part(
            host::EntConvert::toEntRefList({entityWithId(frame.partEntityId)->getEntityReference()}));
        parameters.setValue(host::parameterkey::AssignTargets, part);
        host::CmdInvoker invoker(host::commandname::AssignProperty, host::plugins::ModelingPlugin);
        EXPECT_TRUE(invoker.invoke(parameters).isOk());
    });

    // Seven targets give seven rows of one target each, in sorted order. Where the kind is equal
    // the sub-kind decides: for GeomBody, Surfaces comes before Solids, and for Pieces, Lines
    // comes before Surfaces.
    const std::vector<Seen> expected{
        {AssociationKind::Part, AssociationSubKind::Mixed, 1},
        {AssociationKind::MeshBody, AssociationSubKind::Surfaces, 1},
        {AssociationKind::Elements, AssociationSubKind::Surfaces, 1},
        {AssociationKind::GeomBody, AssociationSubKind::Surfaces, 1},
        {AssociationKind::GeomBody, AssociationSubKind::Solids, 1},
        {AssociationKind::Pieces, AssociationSubKind::Lines, 1},
        {AssociationKind::Pieces, AssociationSubKind::Surfaces, 1},
    };
    EXPECT_EQ(seenAssociations(), expected);
    // The part, its face and its edge: three associations of the frame, each heard by its checks.
    EXPECT_EQ(readinessChangesOf(frame.partEntityId), changesBefore + 3);

    const auto after = bench.fingerprint();
    // Two steps to take back: first the part's assignment by the command, then the tool's Apply
    // with its six associations.
    ASSERT_TRUE(bench.undo());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(associations().empty());
    ASSERT_TRUE(bench.redo());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
    EXPECT_EQ(seenAssociations(), expected);
}

// Both materials are of the same entity type, and a target holds one of them at a time, so giving
// the face to Alloy has to take it from Steel.
TEST(AssociationKinds, ATargetMovesBetweenPropertiesOfOneClassWhateverTheirSorts) {
    host::Workbench bench;
    const auto deck = bench.addBlock("Deck", {100, 50, 2});
    EntityPointer steel;
    EntityPointer alloy;
    bench.act([&] {
        const auto factory = host::ServiceHelper::getEntityFactory();
        steel =
            factory->createEntity(icu::UnicodeString(host::entitytype::LineIsoMaterial), u"Steel", {}, true);
        alloy =
            factory->createEntity(icu::UnicodeString(host::entitytype::LineIsoMaterial), u"Alloy", {}, true);
    });
    auto tool = bench.startTool(keys::Panel);
    // With auto-apply on, each pick below is assigned at once to the material last selected in the
    // panel, so the order of selections and picks decides the result.
    host::IPMAccessManager::instance().getPresentationModel(keys::Panel)->setAutoApply(true);
    ASSERT_TRUE(tool.selectInPanel(keys::MaterialPanel, {steel->getEntityReference()}).isOk());
    ASSERT_TRUE(tool.pick(deck.topFace()).isOk());
    ASSERT_TRUE(tool.pick(deck.bodyRef()).isOk());
    ASSERT_TRUE(tool.selectInPanel(keys::MaterialPanel, {alloy->getEntityReference()}).isOk());
    // Steel's face association had this face as its one target, so it is left empty and
    // disappears. That makes two associations at the end, not three.
    ASSERT_TRUE(tool.pick(deck.topFace()).isOk());

    // Steel keeps the body; the face left Steel's association of faces, which went with it.
    const std::vector<Seen> expected{
        {AssociationKind::GeomBody, AssociationSubKind::Solids, 1},
        {AssociationKind::Pieces, AssociationSubKind::Surfaces, 1},
    };
    EXPECT_EQ(seenAssociations(), expected);
    // The tuples above do not say which material holds which target. There is one association of
    // each kind here, so the kind is enough to tell the face's from the body's.
    for (const auto& association : associations()) {
        const bool onFace = association->getKind() == static_cast<std::int32_t>(AssociationKind::Pieces);
        EXPECT_EQ(association->getProperty()->getName(), onFace ? u"Alloy" : u"Steel");
    }
}

}  // namespace
