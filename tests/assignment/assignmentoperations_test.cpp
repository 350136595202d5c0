// The assignment operations a tool calls without the assignment tool's panel, as the thickness
// tools do, through the loaded library: shell sections given to mesh elements by id and taken from
// them, and sections given to faces in bulk. Each operation keeps one undo command, which the caller
// stacks; its undo and redo put the attributions back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/attributions.h"
#include "host/api/properties/properties.h"
#include "host/properties/propertyobjects.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "tests/support/beamlookups.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Zyn::EOM::NoAttributionEntry;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

constexpr auto SectionKind = static_cast<std::uint8_t>(Zyn::EOM::AttributionKind::Section);
constexpr double ThinPlate = 2.0;
constexpr double ThickPlate = 4.0;

modeling::IAssignPropertyBizlogic& assigner() {
    return *host::RegistryAccess::feature<modeling::IAssignPropertyBizlogic>(
        host::commandname::AssignProperty);
}

// The meshed plate with two shell sections, and the operations run as a tool runs them: each in a
// user action that stacks the command the operation kept.
struct SectionedPlate : testsupport::MeshedPlate {
    SectionedPlate() {
        bench.act([&] {
            thin = section(u"Thin", ThinPlate);
            thick = section(u"Thick", ThickPlate);
        });
    }

    static EntityPointer section(const char16_t* name, double thickness) {
        auto entity = host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::ShellSectionProperty), icu::UnicodeString(name), {}, false);
        testsupport::objectOf<host::ShellSectionObject>(entity).setConstant({thickness, 1}, {0.0, 1});
        return entity;
    }
    static ObjectPointer objectOf(const EntityPointer& entity) {
        return host::pointerTo<Zyn::EOM::IEOMObjectInterface>(
            &testsupport::objectOf<host::ShellSectionObject>(entity));
    }

    // The elements of the mesh at `indexes`, by id.
    modeling::MeshBodyIdMap elements(const std::vector<std::size_t>& indexes) const {
        modeling::MeshBodyIdMap map;
        auto& ids = map[host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(mesh)];
        for (const std::size_t index : indexes) {
            ids.push_back(static_cast<std::uint64_t>(mesh->mesh()->elementId(index)));
        }
        return map;
    }

    // Runs `operation` and stacks the command it kept; answers the operation's result.
    Zyn::ZynResult_22_3 run(const std::function<Zyn::ZynResult_22_3()>& operation) {
        Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
        bench.act([&] {
            result = operation();
            if (result.isOk()) {
                EXPECT_TRUE(bench.undoStack().push(assigner().getURCommand()));
            }
        });
        return result;
    }

    // The name of the section that holds for each element, "-" where none does.
    std::vector<std::string> elementSections() const {
        const auto attribution =
            host::pointerTo<Zyn::EOM::IEOMAttributedBodyInterface>(mesh)->getMeshAttribution(0);
        std::vector<std::string> names;
        for (const host::ElementId id : mesh->mesh()->elementIds()) {
            const std::int32_t entry = attribution->getEntryIndex(static_cast<std::int64_t>(id), SectionKind);
            names.push_back(
                entry == NoAttributionEntry
                    ? "-"
                    : testsupport::utf8(
                          attribution->getEntries()[static_cast<std::size_t>(entry)].object->getName()));
        }
        return names;
    }

    // The name of the section that holds for a face of the plate, "-" where none does.
    std::string faceSection(const host::EntityReference& face) const {
        const auto attribution =
            host::pointerTo<Zyn::EOM::IEOMAttributedBodyInterface>(plate.body)->getGeometryAttribution();
        const std::int32_t entry = attribution->getEntryIndex(host::GeomTopo(face).key().id, SectionKind);
        return entry == NoAttributionEntry
                   ? "-"
                   : testsupport::utf8(
                         attribution->getEntries()[static_cast<std::size_t>(entry)].object->getName());
    }

    EntityPointer thin;
    EntityPointer thick;
};

const std::vector<std::string> NoSections(testsupport::MeshedPlate::Columns* testsupport::MeshedPlate::Rows,
                                          "-");

TEST(AssignmentOperations, SectionsGoOnElementsByIdAndComeOffThemEachInOneUndoStep) {
    SectionedPlate model;
    const std::string bare = model.bench.fingerprint();
    ASSERT_EQ(model.elementSections(), NoSections);

    ASSERT_TRUE(
        model
            .run([&] {
                return assigner().assignToElements(model.objectOf(model.thin), model.elements({0, 1, 2, 3}));
            })
            .isOk());
    ASSERT_TRUE(
        model
            .run([&] {
                return assigner().assignToElements(model.objectOf(model.thick), model.elements({2, 3, 4}));
            })
            .isOk());
    const std::vector<std::string> assigned{"Thin", "Thin", "Thick", "Thick", "Thick", "-", "-", "-"};
    EXPECT_EQ(model.elementSections(), assigned);
    const std::string both = model.bench.fingerprint();

    ASSERT_TRUE(model.run([&] { return assigner().unassignSections(model.elements({1, 3})); }).isOk());
    const std::vector<std::string> thinned{"Thin", "-", "Thick", "-", "Thick", "-", "-", "-"};
    EXPECT_EQ(model.elementSections(), thinned);

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.elementSections(), assigned);
    EXPECT_EQ(model.bench.fingerprint(), both);
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.elementSections(), NoSections);
    EXPECT_EQ(model.bench.fingerprint(), bare);
    ASSERT_TRUE(model.bench.redo());
    ASSERT_TRUE(model.bench.redo());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.elementSections(), thinned);
}

TEST(AssignmentOperations, ARefusedCallChangesNothingAndKeepsTheFormerCommand) {
    SectionedPlate model;
    ASSERT_TRUE(
        model
            .run([&] { return assigner().assignToElements(model.objectOf(model.thin), model.elements({0})); })
            .isOk());
    const auto kept = assigner().getURCommand();
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();

    model.bench.act([&] {
        EXPECT_FALSE(assigner().assignToElements({}, model.elements({1})).isOk());
        // Two sections and three lists of faces do not pair up.
        const Zyn::ZynSequence<ObjectPointer> sections{model.objectOf(model.thin),
                                                       model.objectOf(model.thick)};
        const modeling::IAssignPropertyBizlogic::GeometryLists faces{
            {host::GeomTopo(model.plate.topFace())}, {}, {}};
        EXPECT_FALSE(assigner().assignSectionsToGeometry(sections, faces).isOk());
        EXPECT_FALSE(assigner().assignSectionsToGeometry({}, {}).isOk());
    });
    EXPECT_EQ(assigner().getURCommand().target(), kept.target());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

TEST(AssignmentOperations, SectionsGoOnFacesInBulkAndAFaceThatIsNoneIsLeftOut) {
    SectionedPlate model;
    const std::string bare = model.bench.fingerprint();
    const Zyn::ZynSequence<ObjectPointer> sections{model.objectOf(model.thin), model.objectOf(model.thick)};
    // The thick section's one face does not exist: the section is left out, the thin one is given.
    constexpr std::uint32_t NoSuchFace = 99;
    const host::GeomTopo noFace(host::TopoKey{model.plate.bodyId, host::TopoId::face(NoSuchFace)});
    const modeling::IAssignPropertyBizlogic::GeometryLists faces{
        {host::GeomTopo(model.plate.topFace()), host::GeomTopo(model.plate.bottomFace())}, {noFace}};
    ASSERT_TRUE(model.run([&] { return assigner().assignSectionsToGeometry(sections, faces); }).isOk());
    EXPECT_EQ(model.faceSection(model.plate.topFace()), "Thin");
    EXPECT_EQ(model.faceSection(model.plate.bottomFace()), "Thin");
    EXPECT_FALSE(testsupport::as<modeling::IAssignableInterface>(model.thick)->isAssigned());
    // The mesh made of the top face follows the face.
    EXPECT_EQ(model.elementSections(), std::vector<std::string>(NoSections.size(), "Thin"));

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.faceSection(model.plate.topFace()), "-");
    EXPECT_EQ(model.bench.fingerprint(), bare);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.faceSection(model.plate.bottomFace()), "Thin");
}

}  // namespace
