// The thickness display's journeys over sections the model assigns: faces coloured by thickness
// over their grey body, elements by offset, the slab of a face, one face's thickness for the beam
// code, and faces without a section kept out of the pass. Each is driven in process against the host
// of a workbench that loaded the library, and leaves model and undo stack as they were.

#include <gtest/gtest.h>

#include <cfloat>

#include "host/api/base/servicehelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/session/persistence.h"
#include "host/composites/compositeobjects.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/properties/propertyobjects.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace cae = Zyn::PersistenceFW::CAEData;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// The float nearest to 128/255, since the body's colour is compared exactly and not within a
// tolerance.
constexpr float Grey = 0.50196081F;
// An inverted range, each pair running from the lowest float to the highest, so that the first
// value a pass reads becomes both its minimum and its maximum. Starting from zeros instead would
// leave a minimum of 0 when the thinnest section is 2.
const modeling::ValueRange ResetRange{-FLT_MAX, FLT_MAX, -FLT_MAX, FLT_MAX};

// The expected colour takes the same route through whole channels of 0 to 255 as ColorARGB gives
// them, so its rounding is included and the tests can compare colours with EXPECT_EQ.
Zyn::ZynFloat3DPoint paletteColour(double hue) {
    const host::ColorARGB colour = host::ColorARGB::fromHSL(hue, 0.8, 0.5);
    return {static_cast<float>(colour.red()) / 255.0F, static_cast<float>(colour.green()) / 255.0F,
            static_cast<float>(colour.blue()) / 255.0F};
}
// The two ends of the palette: hue 240 for the lowest value of a range and hue 0 for the highest.
// Both are computed before main runs, so paletteColour must not come to need a workbench.
const Zyn::ZynFloat3DPoint Blue = paletteColour(240.0);
const Zyn::ZynFloat3DPoint Red = paletteColour(0.0);

host::ContourView& contour() {
    return host::DisplayState::instance().contour();
}

// The display takes no type as an argument; it is set on the host's helper, outside any display. A
// journey must therefore call this before showThickness.
void showAs(modeling::ShowType type) {
    host::AutoThicknessHelper::setShowThicknessType(static_cast<std::int32_t>(type));
}

// A shell section of constant thickness and offset, made as a user makes one.
EntityPointer makeSection(const char16_t* name, double thickness, double offset) {
    // Creating and assigning sections edits the model, so callers do it inside bench.act and
    // before they take an Unchanged snapshot.
    auto section = host::ServiceHelper::getEntityFactory()->createEntity(
        icu::UnicodeString(host::entitytype::ShellSectionProperty), icu::UnicodeString(name), {}, false);
    // The entity is only a link; thickness and offset belong to the model object behind it. The
    // cast by reference throws std::bad_cast if that object is no shell section, so a wrong type
    // stops the test here.
    auto* link = dynamic_cast<host::EntityLink*>(host::modelObjectOf(section));
    dynamic_cast<host::ShellSectionObject&>(*link->modelObject()).setConstant({thickness, 1}, {offset, 1});
    return section;
}

// A composite zone of the given thickness, without a panel.
host::CompositeZoneObject& makeZone(const char16_t* name, double thickness) {
    auto object = host::ServiceHelper::getEOMObjectFactory()->createObject(
        icu::UnicodeString(host::objectclass::CompositeZone), icu::UnicodeString(name),
        host::ServiceHelper::getCurrentModel());
    // The returned reference outlives the local pointer, so the zone has to be kept alive by the
    // model it was created in. Callers use it only within the act that made it.
    auto& zone = dynamic_cast<host::CompositeZoneObject&>(*host::modelObjectOf(object));
    zone.setThickness({thickness, 1});
    return zone;
}

// A composite zone is itself a section property, so a plain upcast is enough and zones go through
// the same assignment as shell sections.
Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface> asSection(host::CompositeZoneObject* zone) {
    return Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>(
        static_cast<Zyn::EOM::ISectionPropertyInterface*>(zone));
}

// An entity pointer does not say statically that it holds a section, so its target has to be
// narrowed to the section interface, unlike the zone above.
Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface> asSection(const EntityPointer& section) {
    Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface> out;
    out.narrowFrom(section.target(), false);
    return out;
}

// The face is named by its index within the part's body, not by the topology id that the contour
// and the display use; faceId turns one into the other. The assignment records are dropped, as no
// journey reads them.
void assignFace(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& section,
                const host::BenchPart& part, std::uint32_t face) {
    host::URAssignRecords records;
    host::IGeometrySequence pieces;
    pieces.push_back(host::GeomTopo(host::TopoKey{part.bodyId, host::TopoId::face(face)}));
    host::AttributeAssigning::instance().assign(section, pieces, false, records);
}

void assignFace(const EntityPointer& section, const host::BenchPart& part, std::uint32_t face) {
    assignFace(asSection(section), part, face);
}

// The element is given by its index from 0 and translated to its mesh id here, because the
// assignment works on ids grouped by mesh body.
void assignElement(const EntityPointer& section, host::MeshBodyObject* mesh, std::uint32_t element) {
    host::URAssignRecords records;
    host::MeshBodyIdMap elements;
    elements[host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(mesh)] = {
        static_cast<std::uint64_t>(mesh->mesh()->elementId(element))};
    host::AttributeAssigning::instance().assign(asSection(section), elements, records);
}

// The ids stand in index order, so ids[n] in a test is the same element that assignElement
// addresses as n.
Zyn::ZynSequence<std::uint64_t> elementIdsOf(host::MeshBodyObject* mesh) {
    Zyn::ZynSequence<std::uint64_t> ids;
    for (std::uint32_t e = 0; e < mesh->mesh()->elementCount(); ++e) {
        ids.push_back(static_cast<std::uint64_t>(mesh->mesh()->elementId(e)));
    }
    return ids;
}

// Hands the display every element of the mesh, as the auto-thickness tool does, and shows them by
// the type from the reset range; answers the range the pass leaves.
modeling::ValueRange showAllElements(modeling::ThicknessDisplay& display, host::MeshBodyObject* mesh,
                                     modeling::ShowType type, bool recompute) {
    modeling::MeshElementIdMap elements;
    elements[host::FEMeshPointer(static_cast<cae::IFEMeshInterface*>(mesh))] = elementIdsOf(mesh);
    display.setMeshElements(elements);
    showAs(type);
    // Each call starts from the reset range, so a second pass on the same display cannot inherit a
    // limit from the first. The trash journey depends on this to see its maximum fall from 4 to 2.
    modeling::ValueRange range = ResetRange;
    display.showThickness(range, recompute);
    return range;
}

// A new topology object is built on each call, so two calls for one face give the display the same
// face by way of separate objects.
host::GeometryPointer faceObject(const host::BenchPart& part, std::uint32_t face) {
    return host::GeomTopo(host::TopoKey{part.bodyId, host::TopoId::face(face)}).getIGeometry();
}

// This id is the key for face paint, for faceData, for hiding a face and for FaceThicknessQuery.
// It is not the face's index in the body.
std::int32_t faceId(const host::BenchPart& part, std::uint32_t face) {
    return host::topologyIdOf(host::TopoKey{part.bodyId, host::TopoId::face(face)});
}

std::int32_t bodyId(const host::BenchPart& part) {
    return host::topologyIdOf(host::TopoKey{part.bodyId, host::TopoId::body()});
}

// What a test checks after a journey: nothing of the model or its undo stack changed.
struct Unchanged {
    // Takes the state at construction, so it must be declared after the last act of the set-up; an
    // edit made later would fail the checks at the end of the test.
    explicit Unchanged(host::Workbench& bench)
        : bench(bench), fingerprint(bench.fingerprint()), undo(bench.undoStack().undoCount()) {}
    // Runs when the test's scope ends, also after a failed ASSERT has left the test early. Where
    // the display is declared after this object, it is destroyed first, so its own clean-up is
    // covered as well. The checks are EXPECT because ASSERT returns from the function, which
    // Google Test does not support in a destructor.
    ~Unchanged() {
        EXPECT_EQ(bench.fingerprint(), fingerprint);
        EXPECT_EQ(bench.undoStack().undoCount(), undo);
        EXPECT_TRUE(bench.messages().empty());
    }
    // A copy would run the same checks a second time from its own destructor.
    Unchanged(const Unchanged&) = delete;
    Unchanged& operator=(const Unchanged&) = delete;
    // Held by reference so that the destructor reads the bench as it is by then. The bench must
    // outlive this object and is therefore declared before it in each test.
    host::Workbench& bench;
    std::string fingerprint;
    std::size_t undo;
};

// Follows one display through its whole life: faces added, painted, unpainted and finally
// forgotten.
TEST(ThicknessJourney, FacesAreColouredByThicknessOverTheirGreyBody) {
    host::Workbench bench;
    const auto shell = bench.addPlate("Shell", {4, 2, 1});
    bench.act([&] {
        assignFace(makeSection(u"Thin", 2.0, 0.0), shell, 1);
        assignFace(makeSection(u"Thick", 4.0, 0.0), shell, 2);
    });
    const Unchanged unchanged(bench);
    showAs(modeling::ShowType::Thickness);

    modeling::ThicknessDisplay display;
    const auto f1 = faceObject(shell, 1);
    // Face 1 is handed over twice, yet only two faces are reported as added: a face the display
    // already has is not added again.
    const auto added = display.addNewFaces({f1, faceObject(shell, 2), faceObject(shell, 1)});
    ASSERT_EQ(added.size(), 2U);
    modeling::ValueRange range = ResetRange;
    display.showThickness(range, true);
    EXPECT_DOUBLE_EQ(range.maxThickness, 4.0);
    EXPECT_DOUBLE_EQ(range.minThickness, 2.0);

    // Face values fill only the lower half of the scale: with a range of 2 to 4, thickness 2 gives
    // 0.0 and blue, and thickness 4 gives 0.5 and red. The value 1.0 stays apart from them and
    // gives the body its grey.
    const host::ContourPaint* body = contour().bodyPaint(bodyId(shell));
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->value, 1.0F);
    EXPECT_EQ(body->colour(), (Zyn::ZynFloat3DPoint{Grey, Grey, Grey}));
    ASSERT_NE(contour().facePaint(faceId(shell, 1)), nullptr);
    ASSERT_NE(contour().facePaint(faceId(shell, 2)), nullptr);
    EXPECT_FLOAT_EQ(contour().facePaint(faceId(shell, 1))->value, 0.0F);
    EXPECT_EQ(contour().facePaint(faceId(shell, 1))->colour(), Blue);
    EXPECT_FLOAT_EQ(contour().facePaint(faceId(shell, 2))->value, 0.5F);
    EXPECT_EQ(contour().facePaint(faceId(shell, 2))->colour(), Red);
    EXPECT_FALSE(display.isEmpty());

    // Takes away the paint and the face groups but keeps the faces that were added, so isEmpty
    // turns true while isInputEmpty stays false. Only clear, below, drops the input too.
    display.removeColoring();
    EXPECT_EQ(contour().bodyPaint(bodyId(shell)), nullptr);
    EXPECT_EQ(contour().facePaint(faceId(shell, 1)), nullptr);
    EXPECT_TRUE(display.faceGroups.empty());
    EXPECT_TRUE(display.isEmpty());
    EXPECT_FALSE(display.isInputEmpty());

    display.clear();
    EXPECT_TRUE(display.isInputEmpty());
    // After clear nothing may remain from the pass, neither the records read from the model nor
    // the cached visible state or the preview adapter.
    EXPECT_TRUE(display.meshData.empty() && display.faceData.empty() && display.meshBodyRecords.empty() &&
                display.geometryAttributions.empty() && !display.visible.built &&
                display.previewAdapter.isNull());
}

TEST(ThicknessJourney, ElementsAreColouredByOffsetAndAnElementWithoutSectionIsNotSent) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {3, 1, 1});
    const auto top = host::topoKeyOf(plate.topFace()).value_or(host::TopoKey{});
    host::MeshBodyObject* mesh = bench.meshQuads(plate, top.id.index, 3, 1);
    // Both sections are 2.0 thick and differ only in offset, so two different colours can come
    // only from the offset. The third element is left without a section on purpose.
    bench.act([&] {
        assignElement(makeSection(u"A", 2.0, 0.5), mesh, 0);
        assignElement(makeSection(u"B", 2.0, -0.5), mesh, 1);
    });
    const Unchanged unchanged(bench);

    modeling::ThicknessDisplay display;
    const modeling::ValueRange range = showAllElements(display, mesh, modeling::ShowType::Offset, true);
    const Zyn::ZynSequence<std::uint64_t> ids = elementIdsOf(mesh);
    EXPECT_DOUBLE_EQ(range.maxOffset, 0.5);
    EXPECT_DOUBLE_EQ(range.minOffset, -0.5);

    EXPECT_TRUE(contour().isElementColouring(mesh->id()));
    ASSERT_EQ(contour().paintedElementCount(mesh->id()), 2U);
    // A missing paint falls back to a default one, so the test reports a colour mismatch instead
    // of throwing on an empty optional.
    EXPECT_EQ(contour().elementPaint(mesh->id(), ids[0]).value_or(host::ContourPaint{}).colour(), Red);
    EXPECT_EQ(contour().elementPaint(mesh->id(), ids[1]).value_or(host::ContourPaint{}).colour(), Blue);
    EXPECT_FALSE(contour().elementPaint(mesh->id(), ids[2]).has_value());
    EXPECT_FALSE(display.isEmpty());

    display.removeColoring();
    EXPECT_FALSE(contour().isElementColouring(mesh->id()));
}

// The display keeps the sections it read for the next pass; one that went to the trash since then
// gives its elements no value.
TEST(ThicknessJourney, AnElementWhoseSectionWentToTheTrashIsNotSentAndWidensNothing) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {3, 1, 1});
    const auto top = host::topoKeyOf(plate.topFace()).value_or(host::TopoKey{});
    host::MeshBodyObject* mesh = bench.meshQuads(plate, top.id.index, 3, 1);
    EntityPointer trashed;
    bench.act([&] {
        assignElement(makeSection(u"A", 2.0, 0.0), mesh, 0);
        trashed = makeSection(u"B", 4.0, 0.0);
        assignElement(trashed, mesh, 1);
    });
    modeling::ThicknessDisplay display;
    // This first pass makes the display read both sections. Recompute is false here and in the
    // pass after the recycling, so the second one may work from what the display kept.
    EXPECT_DOUBLE_EQ(showAllElements(display, mesh, modeling::ShowType::Thickness, false).maxThickness, 4.0);
    EXPECT_EQ(contour().paintedElementCount(mesh->id()), 2U);

    bench.act([&] {
        // The trash takes model objects, so the object behind the entity's link is recycled and
        // not the entity itself.
        auto* link = dynamic_cast<host::EntityLink*>(host::modelObjectOf(trashed));
        Zyn::EOM::IEOMObjectSequence objects;
        objects.push_back(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(link->modelObject()));
        host::EOMTrashbin::instance().recycle(objects);
    });
    // Taken only now because recycling the section is itself a change to the model; the snapshot
    // guards just the second pass.
    const Unchanged unchanged(bench);
    const modeling::ValueRange range = showAllElements(display, mesh, modeling::ShowType::Thickness, false);
    const Zyn::ZynSequence<std::uint64_t> ids = elementIdsOf(mesh);
    // With B gone only the 2.0 of A counts, so both limits meet at 2.0. A maximum still at 4.0
    // would mean that the kept section had been used without asking whether it is in the trash.
    EXPECT_DOUBLE_EQ(range.maxThickness, 2.0);
    EXPECT_DOUBLE_EQ(range.minThickness, 2.0);
    ASSERT_EQ(contour().paintedElementCount(mesh->id()), 1U);
    EXPECT_TRUE(contour().elementPaint(mesh->id(), ids[0]).has_value());
    EXPECT_FALSE(contour().elementPaint(mesh->id(), ids[1]).has_value());
    display.removeColoring();
}

TEST(ThicknessJourney, AFaceSlabHasWallsOnlyAlongItsFreeEdges) {
    host::Workbench bench;
    const auto shell = bench.addPlate("Shell", {4, 2, 1});
    bench.act([&] { assignFace(makeSection(u"Thin", 2.0, 0.5), shell, 1); });
    const Unchanged unchanged(bench);
    showAs(modeling::ShowType::ThicknessSolid);

    modeling::ThicknessDisplay display;
    display.addNewFaces({faceObject(shell, 1)});
    modeling::ValueRange range = ResetRange;
    display.showThickness(range, true);
    const auto previews = host::DisplayState::instance().previews();
    ASSERT_EQ(previews.size(), 1U);
    // Two triangles: six top and six bottom corners, both triangles twice, and four walls, none
    // along the diagonal they share. One face is no range, so the slab keeps its plain colours.
    EXPECT_EQ(previews.front().points.size(), 12U);
    ASSERT_EQ(previews.front().parts.size(), 2U);
    EXPECT_EQ(previews.front().parts[0].indices.size(), 16U);
    EXPECT_EQ(previews.front().parts[1].indices.size(), 12U);
    EXPECT_TRUE(previews.front().parts[0].values.empty());
    EXPECT_EQ(previews.front().parts[1].flags, std::vector<std::uint8_t>{15});
    // Clear is called without removeColoring before it, so it has to take the slab's preview out
    // of the view by itself.
    display.clear();
    EXPECT_TRUE(host::DisplayState::instance().previews().empty());
}

TEST(ThicknessJourney, TheBeamCodeReadsOneFacesThicknessAndOffset) {
    host::Workbench bench;
    const auto shell = bench.addPlate("Shell", {4, 2, 1});
    bench.act([&] { assignFace(makeSection(u"Thin", 2.0, 0.0), shell, 1); });
    const Unchanged unchanged(bench);

    // The query needs only the face's topology id: no display is built and no show type is set.
    modeling::FaceThicknessQuery query(static_cast<std::uint32_t>(faceId(shell, 1)));
    modeling::AutoThickData record;
    modeling::ValueRange range;
    ASSERT_TRUE(query.readFaceThickness(record, range));
    EXPECT_TRUE(record.hasThickness);
    EXPECT_TRUE(record.mesh.isNull());
    EXPECT_DOUBLE_EQ(range.minThickness, 2.0);
    EXPECT_DOUBLE_EQ(range.maxThickness, 2.0);
    EXPECT_DOUBLE_EQ(range.minOffset, 0.0);

    // Two different outcomes: id 0 makes the read itself fail, while a real face without a section
    // reads successfully and leaves hasThickness false. A caller has to check both the result and
    // the flag.
    modeling::FaceThicknessQuery none(0);
    EXPECT_FALSE(none.readFaceThickness(record, range));
    modeling::FaceThicknessQuery unassigned(static_cast<std::uint32_t>(faceId(shell, 3)));
    // A fresh record, so that the flag set by the earlier read cannot be mistaken for this one.
    modeling::AutoThickData other;
    EXPECT_TRUE(unassigned.readFaceThickness(other, range));
    EXPECT_FALSE(other.hasThickness);
}

TEST(ThicknessJourney, AFaceWithoutSectionAmongOthersIsKeptAndCountedNowhere) {
    host::Workbench bench;
    const auto shell = bench.addPlate("Shell2", {4, 2, 1});
    bench.act([&] {
        assignFace(makeSection(u"G1", 3.0, 0.0), shell, 1);
        assignFace(makeSection(u"G3", 5.0, 0.0), shell, 3);
        // Face 4 gets the largest thickness and is then hidden. If a hidden face were counted, the
        // maximum would be 9.0 and not 5.0, and face 3 would no longer be red.
        assignFace(makeSection(u"G4", 9.0, 0.0), shell, 4);
    });
    const Unchanged unchanged(bench);
    showAs(modeling::ShowType::Thickness);
    host::AutoThicknessHelper::setFaceHidden(faceId(shell, 4), true);

    modeling::ThicknessDisplay display;
    display.addNewFaces(
        {faceObject(shell, 1), faceObject(shell, 2), faceObject(shell, 3), faceObject(shell, 4)});
    modeling::ValueRange range = ResetRange;
    EXPECT_NO_THROW(display.showThickness(range, true));
    EXPECT_DOUBLE_EQ(range.maxThickness, 5.0);
    EXPECT_DOUBLE_EQ(range.minThickness, 3.0);
    // Faces 2 and 4 keep their records and are only marked as having no thickness; that flag is
    // what keeps them out of both the range and the paint.
    ASSERT_EQ(display.faceData.size(), 4U);
    EXPECT_FALSE(display.faceData.at(faceId(shell, 2)).hasThickness);
    EXPECT_FALSE(display.faceData.at(faceId(shell, 4)).hasThickness);
    EXPECT_EQ(contour().facePaint(faceId(shell, 1))->colour(), Blue);
    EXPECT_EQ(contour().facePaint(faceId(shell, 3))->colour(), Red);
    EXPECT_EQ(contour().facePaint(faceId(shell, 2)), nullptr);
    EXPECT_EQ(contour().facePaint(faceId(shell, 4)), nullptr);
}

TEST(ThicknessJourney, ACompositeZoneGivesItsThicknessAndHalfOfItMovedByItsPanel) {
    host::Workbench bench;
    const auto shell = bench.addPlate("Shell", {4, 2, 1});
    bench.act([&] {
        // Without a panel the offset is half the thickness: 4.0 / 2 = 2.0.
        host::CompositeZoneObject& plain = makeZone(u"Zone", 4.0);
        assignFace(asSection(&plain), shell, 1);
        host::CompositeZoneObject& moved = makeZone(u"Moved", 4.0);
        auto panel = host::ServiceHelper::getEOMObjectFactory()->createObject(
            icu::UnicodeString(host::objectclass::LayeredPanel), u"Panel",
            host::ServiceHelper::getCurrentModel());
        auto* panelObject = dynamic_cast<host::LayeredPanelObject*>(host::modelObjectOf(panel));
        panelObject->setOffset({1.0, 1});
        // The panel is attached by its id. Its offset is added to the zone's half thickness: 4.0 /
        // 2 + 1.0 = 3.0.
        moved.setPanel(panelObject->id());
        assignFace(asSection(&moved), shell, 2);
    });
    const Unchanged unchanged(bench);

    modeling::FaceThicknessQuery plain(static_cast<std::uint32_t>(faceId(shell, 1)));
    modeling::AutoThickData record;
    modeling::ValueRange range;
    ASSERT_TRUE(plain.readFaceThickness(record, range));
    EXPECT_TRUE(record.hasThickness);
    EXPECT_DOUBLE_EQ(range.minThickness, 4.0);
    EXPECT_DOUBLE_EQ(range.minOffset, 2.0);

    modeling::FaceThicknessQuery moved(static_cast<std::uint32_t>(faceId(shell, 2)));
    modeling::AutoThickData other;
    // The range still holds the first face's values. A minimum offset of 3.0 after an earlier 2.0
    // shows that the query replaces the range, where widening it would have kept 2.0.
    ASSERT_TRUE(moved.readFaceThickness(other, range));
    EXPECT_DOUBLE_EQ(range.minThickness, 4.0);
    EXPECT_DOUBLE_EQ(range.minOffset, 3.0);
}

}  // namespace
