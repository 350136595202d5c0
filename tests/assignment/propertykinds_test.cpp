// The property kinds of the model and what bodies and meshes read of their assignments: a
// material's values by family, group and index; a section blocked until it has a thickness, and a
// field evaluated per element; associations moved between properties of one kind, with the
// attributions of the bodies and meshes they cover; all of it put back by undo.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/loads.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/properties/attributions.h"
#include "host/api/properties/properties.h"
#include "host/entity/entitykinds.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/properties/associationobject.h"
#include "host/properties/propertyobjects.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Zyn::EOM::AttributionKind;
using Zyn::EOM::NoAttributionEntry;

constexpr auto SectionKind = static_cast<std::uint8_t>(AttributionKind::Section);

using testsupport::as;

Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> make(const char16_t* type,
                                                                  const char16_t* name) {
    return host::ServiceHelper::getEntityFactory()->createEntity(icu::UnicodeString(type),
                                                                 icu::UnicodeString(name), {}, false);
}

host::ShellSectionObject& sectionObjectOf(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) {
    auto* link = dynamic_cast<host::EntityLink*>(host::modelObjectOf(entity));
    return dynamic_cast<host::ShellSectionObject&>(*link->modelObject());
}

// A section of constant thickness.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> makeSection(const char16_t* name,
                                                                         double thickness) {
    auto section = make(host::entitytype::ShellSectionProperty, name);
    sectionObjectOf(section).setConstant({thickness, 1}, {0.0, 1});
    return section;
}

void assignFaces(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& section,
                 const host::BenchPart& part, std::initializer_list<std::uint32_t> faces,
                 host::URAssignRecords& records) {
    host::IGeometrySequence pieces;
    for (const std::uint32_t face : faces) {
        pieces.push_back(host::GeomTopo(host::TopoKey{part.bodyId, host::TopoId::face(face)}));
    }
    host::AttributeAssigning::instance().assign(as<Zyn::EOM::ISectionPropertyInterface>(section), pieces,
                                                false, records);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> attributionOf(const host::BenchPart& part) {
    auto body =
        host::pointerTo<Zyn::EOM::IEOMAttributedBodyInterface>(host::LiveHost::store().find(part.bodyId));
    return body->getGeometryAttribution();
}

TEST(PropertyKinds, AMaterialKeepsEachValueByFamilyGroupAndIndexAndUndoTakesThemBack) {
    host::Workbench bench;
    Zyn::ZynSmartPointer<modeling::ILineIsoMaterialEntityInterface> steel;
    bench.act([&] {
        steel =
            as<modeling::ILineIsoMaterialEntityInterface>(make(host::entitytype::LineIsoMaterial, u"Steel"));
    });
    ASSERT_FALSE(steel.isNull());
    const auto before = bench.fingerprint();
    bench.act([&] {
        steel->setText(u"S235");
        steel->setValue(modeling::MaterialFamily::Poisson, 1, 2, {0.3, 0});
        // Out of range: group 0 of the elasticity has index 0 alone, there is no group 2.
        steel->setValue(modeling::MaterialFamily::Elasticity, 0, 1, {1.0, 0});
        steel->setValue(modeling::MaterialFamily::Density, 2, 0, {1.0, 0});
    });
    EXPECT_TRUE(steel->isTextSet());
    EXPECT_FALSE(steel->isIntegerSet());
    EXPECT_TRUE(steel->isValueSet(modeling::MaterialFamily::Poisson, 1, 2));
    EXPECT_DOUBLE_EQ(steel->getValue(modeling::MaterialFamily::Poisson, 1, 2).value, 0.3);
    EXPECT_FALSE(steel->isValueSet(modeling::MaterialFamily::Poisson, 0, 2));
    EXPECT_FALSE(steel->isValueSet(modeling::MaterialFamily::Elasticity, 0, 1));
    EXPECT_FALSE(steel->isValueSet(modeling::MaterialFamily::Density, 2, 0));
    EXPECT_EQ(steel->getState(), 0);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_FALSE(steel->isValueSet(modeling::MaterialFamily::Poisson, 1, 2));
}

TEST(PropertyKinds, ASectionIsBlockedUntilItHasAThicknessAndAFieldAnswersPerElement) {
    host::Workbench bench;
    const auto deck = bench.addPlate("Deck", {100, 50, 2});
    host::MeshBodyObject* mesh = bench.meshQuads(deck, 1, 2, 1);
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> section;
    bench.act([&] { section = make(host::entitytype::ShellSectionProperty, u"Shell-2"); });
    EXPECT_TRUE(as<modeling::IShellSectionPropertyEntityInterface>(section)->isAssignBlocked());

    bench.act([&] {
        auto* region = static_cast<host::DiscreteRegionObject*>(
            host::EntityKinds::makeObject(icu::UnicodeString(host::objectclass::DiscreteRegion)));
        host::LiveHost::store().add(*region, u"Thickness field");
        const auto first = mesh->mesh()->elementId(0);
        region->setValues(mesh->id(), {{first, 2.5}});
        sectionObjectOf(section).setFields(region->id(), host::NoObject);
    });
    EXPECT_FALSE(as<modeling::IShellSectionPropertyEntityInterface>(section)->isAssignBlocked());
    const auto shell = as<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
    EXPECT_FALSE(shell->hasConstantThickness());
    const auto query = shell->getThicknessRegion()->getQuery();
    const auto meshBody = host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(mesh);
    const std::int64_t argument = query->argumentFor(meshBody);
    EXPECT_EQ(argument, mesh->id());
    Zyn::EOM::SectionValue value{0.0, 1};
    EXPECT_TRUE(query->evaluate(mesh->mesh()->elementId(0), argument, value));
    EXPECT_DOUBLE_EQ(value.value, 2.5);
    EXPECT_FALSE(query->evaluate(mesh->mesh()->elementId(1), argument, value));
    EXPECT_FALSE(query->evaluate(mesh->mesh()->elementId(0), 0, value));
}

// A plate and two sections of different thickness, neither assigned yet.
struct TwoSections {
    host::Workbench bench;
    host::BenchPart deck = bench.addPlate("Deck", {100, 50, 2});
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> thin;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> thick;

    TwoSections() {
        bench.act([&] {
            thin = makeSection(u"Thin", 2.0);
            thick = makeSection(u"Thick", 4.0);
        });
    }
};

TEST(PropertyKinds, AFaceHoldsOneSectionAndTheBodysAttributionTellsWhich) {
    TwoSections model;
    auto& bench = model.bench;
    const auto& deck = model.deck;
    const auto& thin = model.thin;
    const auto& thick = model.thick;
    host::URAssignRecords records;
    bench.act([&] { assignFaces(thin, deck, {1, 2}, records); });
    EXPECT_EQ(records.size(), 1U);
    EXPECT_TRUE(as<modeling::IAssignableInterface>(thin)->isAssigned());
    const auto between = bench.fingerprint();

    records.clear();
    bench.act([&] { assignFaces(thick, deck, {1}, records); });
    // Face 1 leaves the thin section and joins a new association of the thick one.
    ASSERT_EQ(records.size(), 2U);
    auto attribution = attributionOf(deck);
    ASSERT_EQ(attribution->getEntries().size(), 2U);
    const auto& entries = attribution->getEntries();
    const std::int32_t onFace1 = attribution->getEntryIndex(host::TopoId::face(1), SectionKind);
    ASSERT_NE(onFace1, NoAttributionEntry);
    EXPECT_EQ(entries[static_cast<std::size_t>(onFace1)].kind, SectionKind);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellSectionPropertyInterface> shell;
    shell.narrowFrom(entries[static_cast<std::size_t>(onFace1)].section.target(), false);
    EXPECT_DOUBLE_EQ(shell->getThickness().value, 4.0);
    const std::int32_t onFace2 = attribution->getEntryIndex(host::TopoId::face(2), SectionKind);
    ASSERT_NE(onFace2, NoAttributionEntry);
    EXPECT_EQ(entries[static_cast<std::size_t>(onFace2)].object->getName(), icu::UnicodeString(u"Thin"));
    EXPECT_EQ(attribution->getEntryIndex(host::TopoId::face(3), SectionKind), NoAttributionEntry);
    EXPECT_EQ(attribution->getEntryIndex(host::TopoId::face(1),
                                         static_cast<std::uint8_t>(AttributionKind::Material)),
              NoAttributionEntry);

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), between);
    attribution = attributionOf(deck);
    EXPECT_EQ(attribution->getEntries().size(), 1U);
    EXPECT_EQ(attribution->getEntryIndex(host::TopoId::face(1), SectionKind), 0);
}

// An association that loses its last target leaves the model: neither its property nor its body
// lists it among their referrers, and undo and redo bring it back and take it away again.
TEST(PropertyKinds, AnAssociationLeftWithoutTargetsIsNoReferrerOfItsPropertyOrBody) {
    host::Workbench bench;
    const auto deck = bench.addPlate("Deck", {100, 50, 2});
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> section;
    bench.act([&] { section = makeSection(u"Thin", 2.0); });
    host::URAssignRecords records;
    bench.act([&] { assignFaces(section, deck, {1, 2}, records); });
    const host::ObjectId property = sectionObjectOf(section).id();
    const auto associationsOf = [&](host::ObjectId target) {
        return host::LiveHost::store().referrers(target, icu::UnicodeString(host::objectclass::Association));
    };
    ASSERT_EQ(associationsOf(property).size(), 1U);
    ASSERT_EQ(associationsOf(deck.bodyId), associationsOf(property));
    const auto assigned = bench.fingerprint();

    host::IEOMAssociationSequence associations;
    associations.push_back(
        host::pointerTo<Zyn::EOM::IEOMAssociationInterface>(associationsOf(property).front()));
    bench.act([&] {
        records.clear();
        host::AttributeAssigning::instance().unassign(associations, records);
    });
    const auto emptied = bench.fingerprint();
    const auto leftNone = [&] {
        EXPECT_TRUE(associationsOf(property).empty());
        EXPECT_TRUE(associationsOf(deck.bodyId).empty());
        EXPECT_FALSE(as<modeling::IAssignableInterface>(section)->isAssigned());
    };
    EXPECT_EQ(records.size(), 1U);
    leftNone();

    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), assigned);
    EXPECT_EQ(associationsOf(property).size(), 1U);
    EXPECT_EQ(associationsOf(deck.bodyId), associationsOf(property));
    EXPECT_TRUE(as<modeling::IAssignableInterface>(section)->isAssigned());

    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), emptied);
    leftNone();
}

// A property is assigned while a live association of it holds targets: through moves of faces
// between sections, a section losing its last face, an unassignment, the trash, and every undo and
// redo of those, the answer is that of a walk over the property's associations.
TEST(PropertyKinds, APropertyIsAssignedWhileALiveAssociationOfItHoldsTargets) {
    TwoSections model;
    const auto associationsOf =
        [](const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& section) {
            return host::LiveHost::store().referrers(sectionObjectOf(section).id(),
                                                     icu::UnicodeString(host::objectclass::Association));
        };
    const auto walked = [&](const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& section) {
        const host::ObjectId id = sectionObjectOf(section).id();
        return std::ranges::any_of(associationsOf(section), [&](host::ModelObject* object) {
            const auto* association = dynamic_cast<host::AssociationObject*>(object);
            return association != nullptr && association->propertyId() == id && association->hasTargets();
        });
    };
    const auto unassignAll =
        [&](const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& section) {
            host::IEOMAssociationSequence associations;
            for (host::ModelObject* object : associationsOf(section)) {
                associations.push_back(host::pointerTo<Zyn::EOM::IEOMAssociationInterface>(object));
            }
            host::URAssignRecords records;
            host::AttributeAssigning::instance().unassign(associations, records);
        };
    struct Step {
        std::function<void()> change;
        bool thinAssigned;
        bool thickAssigned;
    };
    host::URAssignRecords records;
    const std::vector<Step> steps{
        {[&] {
             assignFaces(model.thin, model.deck, {1, 2}, records);
         },
         true, false},
        {[&] { assignFaces(model.thick, model.deck, {1}, records); }, true, true},
        {[&] { assignFaces(model.thick, model.deck, {2}, records); }, false, true},
        {[&] { unassignAll(model.thick); }, false, false},
        {[&] { assignFaces(model.thin, model.deck, {3}, records); }, true, false},
        {[&] {
             Zyn::EOM::IEOMObjectSequence part;
             part.push_back(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(
                 host::LiveHost::store().find(model.deck.partId)));
             (void)host::EOMTrashbin::instance().softDelete(part);
         },
         false, false},
    };
    const auto expect = [&](bool thinAssigned, bool thickAssigned, const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(as<modeling::IAssignableInterface>(model.thin)->isAssigned(), thinAssigned);
        EXPECT_EQ(as<modeling::IAssignableInterface>(model.thick)->isAssigned(), thickAssigned);
        EXPECT_EQ(walked(model.thin), thinAssigned);
        EXPECT_EQ(walked(model.thick), thickAssigned);
    };
    expect(false, false, "before");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        model.bench.act(steps[i].change);
        expect(steps[i].thinAssigned, steps[i].thickAssigned, "step " + std::to_string(i));
    }
    for (std::size_t i = steps.size(); i-- > 0;) {
        ASSERT_TRUE(model.bench.undo());
        const bool first = i == 0;
        expect(!first && steps[i - 1].thinAssigned, !first && steps[i - 1].thickAssigned,
               "undo of step " + std::to_string(i));
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(model.bench.redo());
        expect(steps[i].thinAssigned, steps[i].thickAssigned, "redo of step " + std::to_string(i));
    }
}

// The mark the browser shows follows an association that left the model once the association is
// told: the section is marked while another association still ties it, and no longer once none does.
TEST(PropertyKinds, AnAssociationThatLeftBringsItsPropertysMarkInStep) {
    TwoSections model;
    host::URAssignRecords records;
    const auto assignable = as<modeling::IAssignableInterface>(model.thin);
    model.bench.act([&] {
        assignFaces(model.thin, model.deck, {1}, records);
        assignable->setAssigned(true);
    });
    const auto associations = host::LiveHost::store().referrers(
        sectionObjectOf(model.thin).id(), icu::UnicodeString(host::objectclass::Association));
    ASSERT_EQ(associations.size(), 1U);
    const auto association =
        host::pointerTo<drovek::vorla::appfw::IAssociationEntityInterface>(associations[0]);
    const auto before = model.bench.fingerprint();
    model.bench.act([&] {
        (void)host::EOMTrashbin::instance().softDelete(
            Zyn::EOM::IEOMObjectSequence{host::pointerTo<Zyn::EOM::IEOMObjectInterface>(associations[0])});
    });
    EXPECT_FALSE(assignable->isAssigned());
    EXPECT_TRUE(assignable->isMarkedAssigned());
    model.bench.act([&] { association->refreshAssignedMark(); });
    EXPECT_FALSE(assignable->isMarkedAssigned());
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(assignable->isMarkedAssigned());
    // With the association back in the model, the mark stays.
    model.bench.act([&] { association->refreshAssignedMark(); });
    EXPECT_TRUE(assignable->isMarkedAssigned());
}

TEST(PropertyKinds, AMeshAttributionCoversPickedElementsAndThoseOnAnAssignedFace) {
    host::Workbench bench;
    const auto deck = bench.addPlate("Deck", {100, 50, 2});
    host::MeshBodyObject* mesh = bench.meshQuads(deck, 1, 2, 2);
    const auto meshBody = host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(mesh);
    const auto first = mesh->mesh()->elementId(0);
    const auto second = mesh->mesh()->elementId(1);
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> section;
    host::URAssignRecords records;
    bench.act([&] {
        section = makeSection(u"Shell-2", 2.0);
        host::MeshBodyIdMap elements;
        elements[meshBody] = {static_cast<std::uint64_t>(first)};
        host::AttributeAssigning::instance().assign(as<Zyn::EOM::ISectionPropertyInterface>(section),
                                                    elements, records);
    });
    auto attribution = host::pointerTo<Zyn::EOM::IEOMAttributedBodyInterface>(mesh)->getMeshAttribution(0);
    EXPECT_EQ(attribution->getEntryIndex(first, 0), 0);
    EXPECT_EQ(attribution->getEntryIndex(second, 0), NoAttributionEntry);

    bench.act([&] {
        host::AttributeAssigning::instance().unassignSections(
            {{meshBody, {static_cast<std::uint64_t>(first)}}}, records);
    });
    attribution = host::pointerTo<Zyn::EOM::IEOMAttributedBodyInterface>(mesh)->getMeshAttribution(0);
    EXPECT_TRUE(attribution->getEntries().empty());
    EXPECT_FALSE(as<modeling::IAssignableInterface>(section)->isAssigned());

    bench.act([&] { assignFaces(section, deck, {1}, records); });
    attribution = host::pointerTo<Zyn::EOM::IEOMAttributedBodyInterface>(mesh)->getMeshAttribution(0);
    EXPECT_EQ(attribution->getEntryIndex(second, SectionKind), 0);
}

}  // namespace

namespace {

TEST(PropertyKinds, TakingElementsAwayLeavesEachSectionWhatTheListDoesNotName) {
    // The same elements taken away out of order, and in order with one named twice: the walk over
    // an ordered list and the sorted copy of another leave the same.
    const std::vector<std::pair<const char*, std::vector<std::uint32_t>>> lists{{"out of order", {2, 1}},
                                                                                {"in order", {1, 1, 2}}};
    for (const auto& [label, taken] : lists) {
        SCOPED_TRACE(label);
        host::Workbench bench;
        const auto deck = bench.addPlate("Deck", {100, 50, 2});
        host::MeshBodyObject* mesh = bench.meshQuads(deck, 1, 2, 2);
        const auto meshBody = host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(mesh);
        const auto element = [&](std::uint32_t index) {
            return static_cast<std::uint64_t>(mesh->mesh()->elementId(index));
        };
        ASSERT_LT(element(1), element(2));
        struct Held {
            const char16_t* name;
            std::vector<std::uint32_t> elements;
        };
        const std::vector<Held> held{{u"Both", {0, 1}}, {u"Taken", {2}}, {u"Untouched", {3}}};
        std::vector<Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>> sections;
        bench.act([&] {
            for (const Held& each : held) {
                sections.push_back(makeSection(each.name, 2.0));
                host::MeshBodyIdMap elements;
                for (const std::uint32_t index : each.elements) {
                    elements[meshBody].push_back(element(index));
                }
                host::URAssignRecords records;
                host::AttributeAssigning::instance().assign(
                    as<Zyn::EOM::ISectionPropertyInterface>(sections.back()), elements, records);
            }
        });

        host::URAssignRecords records;
        bench.act([&] {
            host::MeshBodyIdMap elements;
            for (const std::uint32_t index : taken) {
                elements[meshBody].push_back(element(index));
            }
            host::AttributeAssigning::instance().unassignSections(elements, records);
        });
        // One record per section that lost elements; the one the list does not name is not touched.
        EXPECT_EQ(records.size(), 2U);
        const auto attribution =
            host::pointerTo<Zyn::EOM::IEOMAttributedBodyInterface>(mesh)->getMeshAttribution(0);
        const auto nameAt = [&](std::uint32_t index) -> std::string {
            const std::int32_t entry =
                attribution->getEntryIndex(static_cast<std::int64_t>(element(index)), 0);
            if (entry == NoAttributionEntry) {
                return "none";
            }
            std::string name;
            return attribution->getEntries()[static_cast<std::size_t>(entry)].object->getName().toUTF8String(
                name);
        };
        EXPECT_EQ(nameAt(0), "Both");
        EXPECT_EQ(nameAt(1), "none");
        EXPECT_EQ(nameAt(2), "none");
        EXPECT_EQ(nameAt(3), "Untouched");
        EXPECT_FALSE(as<modeling::IAssignableInterface>(sections[1])->isAssigned());
        EXPECT_TRUE(as<modeling::IAssignableInterface>(sections[2])->isAssigned());
    }
}

}  // namespace
