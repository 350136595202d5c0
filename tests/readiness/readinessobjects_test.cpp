// The work orders that changes make, through the loaded library: a geometry body added to a part,
// a scenario switch, bodies moved between parts and instances added, change keys of the damping and
// glue tools, a part's association manager, and the inputs that make nothing. Each order is then refreshed as
// the host would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/readiness.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/readiness/changeentries.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/entity/entitykinds.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"
#include "host/parts/associationmanager.h"
#include "host/parts/partobjects.h"
#include "host/session/persistencesession.h"
#include "tests/readiness/readinessbench.h"

namespace {

using namespace readinesstest;
using Kind = Zyn::EOM::InstanceChangeKind;

// The object must not be null, as it is dereferenced at once.
Zyn::EOM::PersistentId idOf(const Object& object) {
    return object->getPersistentObject()->getPersistentId();
}

// Makes a sequence of one entry that carries a single parameter, the key with the value true. The
// tests vary the key alone.
modeling::ChangeEntrySequence keyed(const std::string& key) {
    Zyn::CmdParameters parameters;
    parameters.push_back(Zyn::CmdParameter{key, Zyn::ZynAny_22_3(true)});
    return {host::ChangeEntries::entityChange(parameters)};
}

// The new body itself gets no entry: its part is asked for 57 and the scenario's target for 1,
// which the size of 2 confirms.
TEST(ReadinessObjects, AGeometryBodyAddedToAPartAsksForTheDelayedGroupThere) {
    ReadinessBench model;
    const auto rib = model.bench.addPlateTo(model.bracket, "Rib", {10.0, 10.0, 1.0});
    const Object body = objectOf(rib.bodyId);
    modeling::AffectedCodeMap order;
    model.readiness()->collectObjectCodes(body, model.context(), order);
    EXPECT_EQ(codesFor(order, model.bracketPart()), Codes{57});
    EXPECT_EQ(codesFor(order, model.target()), Codes{1});
    EXPECT_EQ(order.size(), 2U);

    // The difference in this count shows that one refresh takes the persistence lock once, however
    // many checks it runs.
    const auto locks = host::PersistenceHandle::lockAcquisitions();
    model.readiness()->refreshReadiness(model.contextId(), 0, order);
    EXPECT_EQ(host::PersistenceHandle::lockAcquisitions(), locks + 1);
    // The order names only 57 for the bracket, yet each live check has run on it exactly once, so
    // 57 is expanded to the whole group without repeats.
    for (const host::ReadinessCheck* check : host::LiveChecks::all()) {
        EXPECT_EQ(check->runsOn(model.bracketPart()), 1U) << check->name();
    }
    EXPECT_EQ(ReadinessBench::check("UnmeshedGeometryCheck").runsOn(model.target()), 1U);
    ASSERT_EQ(ReadinessBench::reports().size(), 1U);
    EXPECT_FALSE(ReadinessBench::reports().front().full);
    // The rib is not meshed.
    EXPECT_TRUE(ReadinessBench::foundCodes(ReadinessBench::reports().front(), body).count(1));
    // The refresh must leave nothing in these caches, or a later one could work with stale data.
    EXPECT_EQ(host::ARCheckCache::attributionProcessorCount(), 0U);
    EXPECT_EQ(host::AECacheForAR::instance()->kept(), 0U);
}

TEST(ReadinessObjects, AScenarioSwitchRefillsTheContextPartsAndAsksForAFullCheck) {
    ReadinessBench model;
    // Emptied first, so the two parts found below can only have been put there by this call.
    host::ARCheckCache::getPartInContext().clear();
    const auto order = model.readiness()->collectChangeCodes(
        model.context(), keyed(host::changekey::ScenarioChange), model.context());
    EXPECT_EQ(codesFor(order, model.context()), Codes{57});
    const auto& parts = host::ARCheckCache::getPartInContext();
    EXPECT_EQ(parts.size(), 2U);
    EXPECT_EQ(parts.count(model.bracketPart()), 1U);

    auto merged = order;
    // An extra request for one part, to see what becomes of it when the same order also holds 57
    // for the context.
    merged[model.platePart()].insert(5);
    model.readiness()->refreshReadiness(model.contextId(), 0, merged);
    // The context's 57 turns the refresh into a full one: checks run once with a null object,
    // meaning no single part, and the plate's own code 5 is not run separately.
    EXPECT_EQ(ReadinessBench::check("ElementQualityCheck").runsOn(Object()), 1U);
    EXPECT_EQ(ReadinessBench::check("MissingMaterialAssignmentCheck").runsOn(model.platePart()), 0U);
    ASSERT_EQ(ReadinessBench::reports().size(), 1U);
    EXPECT_TRUE(ReadinessBench::reports().front().full);
}

TEST(ReadinessObjects, AMeshBodyMovedBetweenPartsIsRecordedForBoth) {
    ReadinessBench model;
    const Object meshBody = objectOf(model.bench.meshHexes(model.plate, 1, 1, 1)->id());
    // After the moved object come the new owner and then the former one: the bracket gains the
    // body and the plate loses it. The caches below are recorded by the same rule.
    const modeling::ChangeEntrySequence moved{host::ChangeEntries::instanceChange(
        Kind::Moved, idOf(meshBody), idOf(model.bracketPart()), idOf(model.platePart()))};
    const auto order = model.readiness()->collectChangeCodes(model.bracketPart(), moved, model.context());
    EXPECT_EQ(codesFor(order, model.bracketPart()), Codes{57});
    EXPECT_EQ(codesFor(order, model.platePart()), Codes{57});
    ASSERT_EQ(host::ARCheckCache::addedTo(model.bracketPart()).size(), 1U);
    EXPECT_TRUE(host::EOMCompare::equals(host::ARCheckCache::addedTo(model.bracketPart()).front(), meshBody));
    EXPECT_EQ(host::ARCheckCache::removedFrom(model.platePart()).size(), 1U);

    // An owner that is no part makes the entry record nothing.
    const modeling::ChangeEntrySequence strayed{host::ChangeEntries::instanceChange(
        Kind::Moved, idOf(meshBody), idOf(model.context()), idOf(model.platePart()))};
    // The former owner is still a proper part, yet nothing is recorded for it either: one
    // unsuitable owner drops the whole entry.
    EXPECT_TRUE(model.readiness()->collectChangeCodes(model.bracketPart(), strayed, model.context()).empty());
}

TEST(ReadinessObjects, AnInstanceAddedWithoutPartsAsksForTheContextAlone) {
    ReadinessBench model;
    const auto empty = model.bench.addSubAssembly("Empty");
    // The bench's own parts are cleared out, so the cache staying empty shows that an instance
    // without parts adds none.
    host::ARCheckCache::getPartInContext().clear();
    const Object instance = objectOf(empty.instanceId);
    const modeling::ChangeEntrySequence added{
        host::ChangeEntries::instanceChange(Kind::Added, idOf(instance), {}, {})};
    const auto order = model.readiness()->collectChangeCodes(model.context(), added, model.context());
    // With no part to name, both codes fall on the context.
    EXPECT_EQ(codesFor(order, model.context()), (Codes{0, 2}));
    EXPECT_EQ(order.size(), 1U);
    EXPECT_TRUE(host::ARCheckCache::getPartInContext().empty());
}

TEST(ReadinessObjects, ChangeKeysMatchExactlyAndSettingsChangesAskForTheirCheck) {
    ReadinessBench model;
    auto* readiness = model.readiness();
    // The key is matched in exactly this spelling. Both 17, the check of a table's values, and 48,
    // the check for a response without damping, depend on the damping tables.
    const auto deleted =
        readiness->collectChangeCodes(model.context(), keyed("DeleteDamplingTable"), model.context());
    EXPECT_EQ(codesFor(deleted, model.context()), (Codes{17, 48}));
    // One differs in the case of its first letter and the other by a trailing space; either is
    // enough for the key to be ignored.
    for (const char* near : {"deleteDamplingTable", "DeleteDamplingTable "}) {
        EXPECT_TRUE(readiness->collectChangeCodes(model.context(), keyed(near), model.context()).empty())
            << near;
    }
    const auto settings = readiness->collectChangeCodes(
        model.context(), {host::ChangeEntries::simulationSettingsChange()}, model.context());
    EXPECT_EQ(codesFor(settings, model.context()), Codes{44});
    EXPECT_EQ(settings.size(), 1U);

    // Glue changed on a body asks the glue check of the body's part.
    const Object body = objectOf(model.bracket.bodyId);
    // The change is reported on the body, but the code is filed under the part that holds it.
    const auto glued =
        readiness->collectChangeCodes(body, keyed(host::changekey::GlueAdded), model.context());
    EXPECT_EQ(codesFor(glued, model.bracketPart()), Codes{40});
}

TEST(ReadinessObjects, APartsAssociationManagerAsksForThePartsPropertyChecks) {
    ReadinessBench model;
    auto* readiness = model.readiness();
    // 9, 11 and 13 are absent from this set, so the exact comparison below also fails if one of
    // them slips in.
    const Codes propertyCodes{5, 6, 7, 8, 10, 12, 14, 15, 16};
    Object manager;
    Object stray;
    model.bench.act([&] {
        manager = objectOf(host::PartAssociationManager::of(*model.bracket.part));
        // A plain placeholder under the plate. It shows that lying in a part is not enough to be
        // taken for an association manager.
        auto* untagged = host::EntityKinds::makeObject(host::objectclass::PlaceHolder);
        (void)host::LiveHost::store().add(*untagged, u"Stray", model.plate.partId);
        stray = objectOf(untagged);
    });
    ASSERT_TRUE(manager);
    // One manager to a part: asked again, the part answers the same one.
    model.bench.act(
        [&] { EXPECT_EQ(objectOf(host::PartAssociationManager::of(*model.bracket.part)), manager); });

    // Made or changed without parameters, the manager asks for its part's property checks.
    modeling::AffectedCodeMap made;
    readiness->collectObjectCodes(manager, model.context(), made);
    EXPECT_EQ(codesFor(made, model.bracketPart()), propertyCodes);
    // An entry with no parameters says nothing about what changed, so the manager falls back to
    // the full set, the same as when it is new.
    const auto changed = readiness->collectChangeCodes(
        manager, {host::ChangeEntries::entityChange(Zyn::CmdParameters())}, model.context());
    EXPECT_EQ(codesFor(changed, model.bracketPart()), propertyCodes);
    const auto untagged = readiness->collectChangeCodes(
        stray, {host::ChangeEntries::entityChange(Zyn::CmdParameters())}, model.context());
    EXPECT_TRUE(untagged.empty());

    // "DelayCheck" asks for the delayed checks of the context, tagged or not; what another
    // parameter names counts only on a manager.
    Zyn::CmdParameters delayed;
    delayed.push_back({host::changekey::DelayCheck, Zyn::ZynAny_22_3(true)});
    // On the placeholder this second parameter must have no effect. Were it followed, the bracket
    // would get an entry of its own and the size below would be 2.
    delayed.push_back({host::changekey::AssociationChanged, Zyn::ZynAny_22_3(model.bracketPart())});
    const auto strayDelayed =
        readiness->collectChangeCodes(stray, {host::ChangeEntries::entityChange(delayed)}, model.context());
    EXPECT_EQ(codesFor(strayDelayed, model.context()), Codes{57});
    EXPECT_EQ(strayDelayed.size(), 1U);
}

TEST(ReadinessObjects, AnAssociationAsksForTheChecksOfWhatItAssigns) {
    struct Case {
        const char16_t* propertyType;
        Codes codes;
    };
    // A material leads to 5, 6 and 7, a shell section to 8, 10 and 12. Each case gets a fresh
    // bench, so the property of the first cannot show up in the second.
    for (const Case& each : {Case{host::entitytype::LineIsoMaterial, {5, 6, 7}},
                             Case{host::entitytype::ShellSectionProperty, {8, 10, 12}}}) {
        ReadinessBench model;
        const EntityPointer property = model.assignToBracket(each.propertyType, u"Assigned");
        // The association refers to the object beneath the property's entity, so the search starts
        // from that object's id and not from the entity's. The size is asserted before front() is
        // used.
        const auto associations = host::ModelStore::requireLive().referrers(
            host::underlyingObject(host::modelObjectOf(property))->id(),
            icu::UnicodeString(host::objectclass::Association));
        ASSERT_EQ(associations.size(), 1U);
        modeling::AffectedCodeMap order;
        model.readiness()->collectObjectCodes(objectOf(associations.front()), model.context(), order);
        EXPECT_EQ(codesFor(order, model.bracketPart()), each.codes);
    }
}

TEST(ReadinessObjects, AMeshChangeOutsideAnyPartRecordsNothing) {
    ReadinessBench model;
    // The filter by class is what makes the static_cast valid. Either mesh body of the bench would
    // serve, since both lie in a part.
    auto* bracketMesh = static_cast<host::MeshBodyObject*>(
        model.bench.model().ofType(icu::UnicodeString(host::objectclass::MeshBody)).front());
    host::MeshBodyObject* loose = nullptr;
    model.bench.act([&] {
        // A copy of the same mesh placed directly under the top assembly. Its elements match the
        // first body's, so the missing part is what makes the two results differ.
        loose = &host::MeshBodyObject::add(host::LiveHost::store(), host::Mesh(*bracketMesh->mesh()),
                                           u"Loose", nullptr, model.bench.topAssembly().assemblyId);
    });
    Zyn::ZynSequence<Zyn::EOM::MeshChangeRecord> records;
    records.push_back({1, 1, {}});
    const modeling::ChangeEntrySequence entries{host::ChangeEntries::meshChange(records)};
    auto* readiness = model.readiness();
    EXPECT_FALSE(readiness->collectChangeCodes(objectOf(bracketMesh), entries, model.context()).empty());
    EXPECT_TRUE(readiness->collectChangeCodes(objectOf(loose), entries, model.context()).empty());
}

// A change of the elements' shapes asks for the section and span checks of each continuous mesh the
// body holds, by its dimension; a body that holds none asks for all of them, whatever its elements.
TEST(ReadinessObjects, AShapeChangeAsksForTheChecksOfEachContinuousMeshOrOfAllWithoutOne) {
    // These two sets are the context's expected codes. Without a continuous mesh all nine are
    // asked for; with one of solids only 9, 11 and 13 remain, as the others belong to other
    // dimensions.
    const Codes everySectionAndSpan{8, 9, 10, 11, 12, 13, 14, 15, 16};
    const Codes solids{9, 11, 13};
    for (const bool gathered : {false, true}) {
        SCOPED_TRACE(gathered ? "a continuous mesh of solids" : "no continuous mesh");
        ReadinessBench model;
        const auto body = as<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(objectOf(model.bracketMesh));
        // Gathers every mesh of the body into a single continuous mesh. Its kind is asserted
        // because the expected codes follow from it.
        if (gathered) {
            host::FEMeshSequence feMeshes;
            for (const auto& mesh : body->getMeshes()) {
                feMeshes.push_back(as<Zyn::PersistenceFW::CAEData::IFEMeshInterface>(mesh));
            }
            host::ContinuousMeshPointer made;
            model.bench.act(
                [&] { EXPECT_TRUE(body->createContinuousMesh(feMeshes, 1, u"Solid", made).isOk()); });
            ASSERT_EQ(made->getKind(), host::meshkind::Solids);
        }
        Zyn::ZynSequence<Zyn::EOM::MeshChangeRecord> records;
        records.push_back({1, 1, {}});
        const auto order = model.readiness()->collectChangeCodes(
            objectOf(model.bracketMesh), {host::ChangeEntries::meshChange(records)}, model.context());
        const Codes expected = gathered ? solids : everySectionAndSpan;
        EXPECT_EQ(codesFor(order, model.context()), expected);
        // On the part, the mesh body's own rule: the shell sections' checks only without a mesh
        // that says it holds no shells.
        const Codes part = codesFor(order, model.bracketPart());
        for (const std::int32_t code : {8, 10, 12}) {
            EXPECT_EQ(part.count(code), gathered ? 0U : 1U) << code;
        }
    }
}

// A mesh body moved to another part asks for the line-section check of each solid continuous mesh it
// holds; one the tools meshed stands as its own, and one whose continuous mesh gathers nothing yet
// has no dimension to ask for.
TEST(ReadinessObjects, AMovedMeshBodyAsksForTheChecksOfItsContinuousMeshesOrOfItsOwnDimension) {
    // The one code that tells the two passes apart: the solid body standing for itself asks for
    // it, the empty continuous mesh does not.
    constexpr std::int32_t LineSectionMissing = 9;
    for (const bool emptyPiece : {false, true}) {
        SCOPED_TRACE(emptyPiece ? "a continuous mesh of nothing" : "no continuous mesh");
        ReadinessBench model;
        if (emptyPiece) {
            const auto body =
                as<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(objectOf(model.bracketMesh));
            host::ContinuousMeshPointer made;
            // Creating a continuous mesh from an empty sequence succeeds, so the body then holds
            // one, but one without a dimension.
            model.bench.act([&] { EXPECT_TRUE(body->createContinuousMesh({}, 1, u"Later", made).isOk()); });
        }
        Zyn::CmdParameters parameters;
        // The change is entered on the context, and the mesh body travels as the parameter's
        // value. The codes still land on the bracket, where that body lies. Nothing is really
        // moved; the entry alone is enough.
        parameters.push_back(Zyn::CmdParameter{
            host::changekey::MeshBodyReparent,
            Zyn::ZynAny_22_3(host::MeshHelper::getBodyReference(objectOf(model.bracketMesh)))});
        const auto order = model.readiness()->collectChangeCodes(
            model.context(), {host::ChangeEntries::entityChange(parameters)}, model.context());
        const Codes part = codesFor(order, model.bracketPart());
        // Without this, the second pass could succeed for the wrong reason, since an empty set
        // does not hold 9 either.
        ASSERT_FALSE(part.empty());
        EXPECT_EQ(part.count(LineSectionMissing), emptyPiece ? 0U : 1U);
    }
}

TEST(ReadinessObjects, NothingToDoMakesNoOrder) {
    ReadinessBench model;
    auto* readiness = model.readiness();
    EXPECT_TRUE(readiness->collectChangeCodes(model.context(), {}, model.context()).empty());
    // The key is the one that asks for a full check elsewhere; with a null context there is
    // nothing to file it under.
    EXPECT_TRUE(
        readiness->collectChangeCodes(model.context(), keyed(host::changekey::ScenarioChange), Object())
            .empty());
    modeling::AffectedCodeMap order;
    // Neither the context itself nor a null object adds an entry. Both calls share one map, so a
    // trace left by either would show.
    readiness->collectObjectCodes(model.context(), model.context(), order);
    readiness->collectObjectCodes(Object(), model.context(), order);
    EXPECT_TRUE(order.empty());
}

// Codes written for objects in any order, repeats among them, land on each object as a lookup of
// the map from its root puts them: an object after the last, on the last, before the first, on the
// first, and in between.
TEST(ReadinessObjects, CodesWrittenForAnObjectLandOnItWhereverItFallsInTheOrder) {
    ReadinessBench model;
    constexpr int Count = 5;
    std::vector<Object> objects;
    objects.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        objects.push_back(objectOf(model.bench.addBlock("Block " + std::to_string(i), {1.0, 1.0, 1.0}).part));
    }
    // The last sequence holds the repeats. Traced by step, object 2 gets codes 0 and 1, object 4
    // gets 2 and 4, object 0 gets 3 and 5, object 3 gets 6 and 8, and object 1 gets 7.
    const std::vector<std::vector<std::size_t>> sequences{
        {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {0, 4, 2, 1, 3}, {2, 2, 4, 0, 4, 0, 3, 1, 3}};
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(::testing::PrintToString(sequence));
        modeling::AffectedCodeMap written;
        modeling::AffectedCodeMap expected;
        for (std::size_t step = 0; step < sequence.size(); ++step) {
            // The step serves as the code, so no two writes are alike and a code that lands on the
            // wrong object is noticed.
            const auto code = static_cast<std::int32_t>(step);
            // The library's function, named in full: it finds or makes the object's entry and
            // returns the set for writing, while the bench's function of the same name only reads
            // a copy.
            modeling::codesFor(written, objects[sequence[step]]).insert(code);
            expected[objects[sequence[step]]].insert(code);
        }
        // Must come before the walk, which tests only the first map's end while it advances both
        // iterators.
        ASSERT_EQ(written.size(), expected.size());
        for (auto w = written.begin(), e = expected.begin(); w != written.end(); ++w, ++e) {
            // Comparing the keys pair by pair checks the order of the entries as well as their
            // codes.
            EXPECT_EQ(idOf(w->first), idOf(e->first));
            EXPECT_EQ(w->second, e->second);
        }
    }
}

}  // namespace
