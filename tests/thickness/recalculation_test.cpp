// Assigned mid faces measured again through the loaded library: a section of one face pair takes
// the new values itself, a shared one stays and the face gets its own, and the approach and largest
// thickness an edit names replace the section's.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/display.h"
#include "host/api/model/associationkinds.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/association.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/display/displaystate.h"
#include "host/model/frameworkobject.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;
using Section = Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface>;

// The command bundles in these tests name a section by its entity reference rather than by
// pointer, so the section is first seen through its entity interface.
host::EntityReference referenceOf(const Section& section) {
    return as<drovek::vorla::appfw::IEntityInterface>(section)->getEntityReference();
}

// Runs the command for one face and the section it belongs to. With the default empty `attributes`
// the edit names neither an approach nor a largest thickness, so a test that passes nothing
// measures with what the section already holds.
Zyn::ZynResult_22_3 runRecalculate(host::Workbench& bench, const host::EntityReference& face,
                                   const Section& section, const modeling::DataBunch& attributes = {}) {
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::EditFace, face);
    bundle.setValue(host::thicknesskey::EditSection, referenceOf(section));
    // The attributes travel as a bunch nested in the bunch, in their command parameter form. The
    // entry is set even when it is empty.
    bundle.setValue(host::thicknesskey::EditAttributes, attributes.toCmdParams());
    return testsupport::runCommand(bench, host::commandname::thickness::Recalculate, bundle);
}

// The user types another thickness for the mid face's section.
Zyn::ZynResult_22_3 editThickness(PlateWithMidSurface& model, const Section& section, double thicknessValue) {
    // Two levels are needed here as well: the inner bunch holds the new value with its unit, the
    // outer one says which face and section it is for.
    modeling::DataBunch values;
    values.setValue(host::thicknesskey::Thickness,
                    modeling::SettedFloatValue{thicknessValue, host::UnitCode::Length});
    modeling::DataBunch edit;
    edit.setValue(host::thicknesskey::EditFace, model.midFace());
    edit.setValue(host::thicknesskey::EditSection, referenceOf(section));
    edit.setValue(host::thicknesskey::EditAttributes, values.toCmdParams());
    return testsupport::runCommand(model.bench, host::commandname::thickness::Edit, edit);
}

double maximumOf(const Section& section) {
    return as<Zyn::EOM::IEOMShellThicknessInterface>(section)->getMaxThickness().value;
}

// Counts the element associations that refer to the section. Associations of other kinds refer to
// it too and must not be counted, so the kind is compared for each one.
std::size_t elementAssociations(const Section& section) {
    std::size_t count = 0;
    for (const auto& object : as<Zyn::EOM::IEOMObjectInterface>(section)->getReferencingObjects(
             icu::UnicodeString(host::objectclass::Association))) {
        const auto association = as<Zyn::EOM::IEOMAssociationInterface>(object);
        // The comparison adds 1 for an element association and 0 for any other.
        count += association->getKind() == static_cast<std::int32_t>(Zyn::EOM::AssociationKind::Elements);
    }
    return count;
}

// The plate measures 2.0. The section is first edited to 3.0, so finding 2.0 afterwards proves
// that a new measurement was written, not that the old value was left alone.
TEST(Recalculation, AFacePairAloneInItsSectionIsWrittenBackIntoIt) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    const auto section = shellSections().at(0);
    ASSERT_TRUE(editThickness(model, section, 3.0).isOk());
    // Taken after the edit, so the undo below has to lead back to the edited 3.0 and not to the
    // state after the automatic assignment.
    const auto before = model.bench.fingerprint();

    ASSERT_TRUE(runRecalculate(model.bench, model.midFace(), section).isOk());
    // Still one section: the values went into the existing one and no second section was made
    // beside it.
    ASSERT_EQ(shellSections().size(), 1U);
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.0);
    EXPECT_DOUBLE_EQ(section->getOffset().value, 0.0);
    EXPECT_EQ(model.bench.messages().back().key, std::to_string(modeling::thickness::text::PairAssigned));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// Both mid faces measure 2.0 and so start in one section. Measuring only the second again must not
// touch what the first face relies on, so the section count goes from 1 to 2 although both
// thicknesses stay 2.0.
TEST(Recalculation, ASharedSectionStaysAndTheFaceGetsASectionOfItsOwn) {
    PlateWithMidSurface model;
    const auto second = model.bench.addSheet("Mid 2", {50.0, 50.0}, {0.0, 0.0, 0.5});
    model.bench.meshQuads(second, testsupport::topFaceIndex(second), 5, 5);
    auto request = autoRequest(model, 5.0, modeling::ApproachConstant);
    request.midSurfaces = listOf({model.midFace(), second.topFace()});
    // The second sheet lies at z 0.5, away from the middle sheet. Leaving the offset out of the
    // request lets thickness alone decide, and the two faces share a section, which the test needs
    // as its starting point.
    request.useOffset = false;
    ASSERT_TRUE(runAutoAssign(model.bench, request).isOk());
    ASSERT_EQ(shellSections().size(), 1U);
    const auto shared = shellSections()[0];
    // Two sections after the command and one after the undo: the fingerprint also has to show that
    // the new section and the moved face assignment are taken back together.
    const auto before = model.bench.fingerprint();

    ASSERT_TRUE(runRecalculate(model.bench, second.topFace(), shared).isOk());
    // Read again after the command, since the earlier call saw one section only. The test relies
    // on the new section being listed after the shared one, at index 1.
    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 2U);
    EXPECT_DOUBLE_EQ(shared->getThickness().value, 2.0);
    EXPECT_DOUBLE_EQ(sections[1]->getThickness().value, 2.0);
    // Filled by each lookup in turn, so it has to be compared before the next call overwrites it.
    host::SectionFacePairs::SectionPointer assigned;
    ASSERT_TRUE(
        host::SectionFacePairs::findAssociatedSection(host::topologyIdOf(second.topFace()), assigned));
    // Equal thickness cannot tell the two sections apart, as both hold 2.0, so the owner of each
    // face is checked by object identity.
    EXPECT_TRUE(assigned->isSame(as<Zyn::EOM::IEOMObjectInterface>(sections[1])));
    ASSERT_TRUE(host::SectionFacePairs::findAssociatedSection(host::topologyIdOf(model.midFace()), assigned));
    EXPECT_TRUE(assigned->isSame(as<Zyn::EOM::IEOMObjectInterface>(shared)));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// A varying section keeps its values in a field and is tied to elements. Turned into a constant it
// must hold a single thickness and let go of both, otherwise old element values would remain next
// to the new constant.
TEST(Recalculation, AVaryingSectionMeasuredAsConstantGivesUpItsFieldsAndElements) {
    PlateWithMidSurface model;
    modeling::SemiAutoAssignData request;
    request.name = u"Plate shell";
    request.midFace = listOf({model.midFace()});
    request.topFaces = listOf({model.plate.topFace()});
    request.bottomFaces = listOf({model.plate.bottomFace()});
    request.maxThickness = {5.0, host::UnitCode::Length};
    request.tolerance = {0.1, host::UnitCode::Length};
    request.approach = modeling::ApproachVariable;
    ASSERT_TRUE(runSemiAutoAssign(model.bench, request).isOk());
    const auto section = shellSections().at(0);
    const auto shell = as<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
    // This pointer is kept past the recalculation on purpose: the section then no longer leads to
    // its field, and only through this pointer can the field's contents still be read.
    const auto field = as<Zyn::EOM::IEOMDiscreteRegionDataInterface>(shell->getThicknessRegion());
    ASSERT_FALSE(field.isNull());
    ASSERT_EQ(elementAssociations(section), 1U);

    modeling::DataBunch constant;
    // Wrapped in a string so that the bunch stores text and not a bare character pointer.
    constant.setValue(host::thicknesskey::Approach, std::string(modeling::ApproachConstant));
    ASSERT_TRUE(runRecalculate(model.bench, model.midFace(), section, constant).isOk());
    // First the section's link to the field must be gone, then, further down, the field itself
    // must be empty. One does not imply the other.
    EXPECT_TRUE(shell->getThicknessRegion().isNull());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.0);
    EXPECT_EQ(elementAssociations(section), 0U);
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> values;
    Zyn::ZynSequence<std::int64_t> meshes;
    // Fills three sequences side by side. Checking the ids is enough to show that no entry is
    // left.
    field->readData(Zyn::EOM::IEOMDiscreteRegionDataInterface::AllEntries, ids, values, meshes);
    EXPECT_TRUE(ids.empty());
}

// Reads the associations the section has on record as broken. A failed read is reported but does
// not stop the test, and then yields an empty list, so an empty result means something only when
// both expectations hold.
Zyn::EOM::IEOMObjectSequence brokenOf(const Section& section) {
    Zyn::ZynAny_22_3 value;
    Zyn::EOM::IEOMObjectSequence broken;
    EXPECT_TRUE(as<drovek::vorla::appfw::IEntityInterface>(section)
                    ->getProperty(host::thicknesskey::AssociationBroken, value)
                    .isOk());
    // The extraction succeeds only if the property holds an object sequence.
    EXPECT_TRUE(value >>= broken);
    return broken;
}

// The user gives `section` some elements of the mid mesh through the assignment feature.
// The elements of `mesh` (the mid mesh when none is given).
void assignElements(PlateWithMidSurface& model, const Section& section, std::size_t first, std::size_t count,
                    host::MeshBodyObject* mesh = nullptr) {
    // The feature is called directly instead of by a command, so its undo command has to be put on
    // the stack by hand further down.
    auto* assigner =
        host::RegistryAccess::feature<modeling::IAssignPropertyBizlogic>(host::commandname::AssignProperty);
    host::MeshBodyObject* on = mesh == nullptr ? model.mesh : mesh;
    modeling::MeshBodyIdMap elements;
    auto& ids = elements[host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(on)];
    // Takes indices `first` up to but not including `first + count`, and the range has to lie
    // within the mesh. Indices are turned into element ids because the assignment works with ids:
    // first 1 and count 1 gives just the second element's id.
    for (std::size_t index = first; index < first + count; ++index) {
        ids.push_back(static_cast<std::uint64_t>(on->mesh()->elementId(index)));
    }
    model.bench.act([&] {
        // A failed assertion leaves only this lambda, not the test. It then skips the push, so no
        // command of a failed assignment reaches the undo stack.
        ASSERT_TRUE(assigner->assignToElements(as<Zyn::EOM::IEOMObjectInterface>(section), elements).isOk());
        EXPECT_TRUE(model.bench.undoStack().push(assigner->getURCommand()));
    });
}

// A measured section on the mid face (of the approach given) that broke the assignment of a plain
// section when it took some of that section's elements: of the mid mesh, or of the mesh of another
// sheet, which a new measurement of the mid face leaves to the plain section.
struct BrokenAssignment {
    // Expectations are used throughout because the fatal assertions of GoogleTest return from the
    // function and cannot stand in a constructor. A failed step is therefore reported while the
    // set-up goes on.
    explicit BrokenAssignment(const char* approach, bool onOtherSheet = false) {
        auto request = autoRequest(model, 5.0, approach);
        EXPECT_TRUE(runAutoAssign(model.bench, request).isOk());
        measured = shellSections().at(0);
        // Nothing is broken yet, so whatever the tests find on record later comes from the two
        // element assignments below.
        EXPECT_TRUE(brokenOf(measured).empty());
        model.bench.act([&] {
            plain = as<modeling::IShellSectionPropertyEntityInterface>(
                host::ServiceHelper::getEntityFactory()->createEntity(
                    icu::UnicodeString(host::entitytype::ShellSectionProperty), u"Plain", {}, false));
            (void)plain->setThickness({1.0, host::UnitCode::Length});
        });
        // The plain section holds half the elements; the measured one takes some of them, and with
        // them breaks the plain section's assignment, which keeps the rest.
        const std::size_t half = PlateWithMidSurface::Elements / 2;
        // Left null, it makes `assignElements` fall back to the mid mesh.
        host::MeshBodyObject* mesh = nullptr;
        if (onOtherSheet) {
            const auto other = model.bench.addSheet("Other", {10.0, 10.0}, {0.0, 0.0, 20.0});
            mesh = model.bench.meshQuads(other, testsupport::topFaceIndex(other), 2, 2);
        }
        // The order matters: the plain section must own the elements before the measured one takes
        // them. On the other sheet, 2 by 2 gives four elements; the plain section gets indices 0
        // to 2, the measured one then takes 0 and 1, and index 2 stays with the plain section.
        assignElements(model, plain, 0, onOtherSheet ? 3 : half, mesh);
        assignElements(model, measured, 0, 2, mesh);
    }

    // Declared before the sections, so it is built first and destroyed last: the section pointers
    // are released while the model still exists.
    PlateWithMidSurface model;
    Section measured;
    Section plain;
};

// The record of a broken association sits on the section that took the elements, not on the one
// that lost them. Measuring the mid face again clears that record, and undo must bring it back.
TEST(Recalculation, TheFaceMeasuredAgainSettlesOneAssociationItsSectionBrokeOnItsMesh) {
    BrokenAssignment scene(modeling::ApproachConstant);
    auto& model = scene.model;
    const auto& measured = scene.measured;
    const auto& plain = scene.plain;
    // A copy from before the recalculation. Later checks call `brokenOf` again to see the current
    // state.
    const auto broken = brokenOf(measured);
    ASSERT_EQ(broken.size(), 1U);
    EXPECT_EQ(as<Zyn::EOM::IEOMAssociationInterface>(broken[0])->getKind(),
              static_cast<std::int32_t>(Zyn::EOM::AssociationKind::Elements));
    // Taking the same elements again breaks nothing more.
    assignElements(model, measured, 1, 1);
    EXPECT_EQ(brokenOf(measured).size(), 1U);
    // Taken after the repeated assignment, so one undo has to take back the recalculation and
    // nothing before it.
    const auto before = model.bench.fingerprint();

    ASSERT_TRUE(runRecalculate(model.bench, model.midFace(), measured).isOk());
    EXPECT_TRUE(brokenOf(measured).empty());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(brokenOf(measured).size(), 1U);
    // A list of anything but associations is refused.
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
    // The setter hands its undo command out through the last argument. It is not run here, as only
    // the refusal matters.
    EXPECT_FALSE(as<drovek::vorla::appfw::IEntityInterface>(measured)
                     ->setProperty(host::thicknesskey::AssociationBroken,
                                   Zyn::ZynAny_22_3(Zyn::EOM::IEOMObjectSequence{
                                       // The plain section is a valid object but not an
                                       // association, so the refusal depends on the kind of the
                                       // entry and not on a null or empty list.
                                       as<Zyn::EOM::IEOMObjectInterface>(plain)}),
                                   command)
                     .isOk());
}

// The section starts with a largest thickness of 5.0. A change of 0.000005 is treated as the same
// value and 5.0 stays, while a change of 0.00002 is taken over exactly, so the tolerance lies
// between the two.
TEST(Recalculation, ANewLargestThicknessIsTakenOnlyBeyondItsTolerance) {
    struct Case {
        double maximum;
        double kept;
    };
    const Case cases[] = {{5.000005, 5.0}, {5.00002, 5.00002}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        // A new model for each case, so the second value is compared with 5.0 again and not with
        // the outcome of the first.
        PlateWithMidSurface model;
        ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
        const auto section = shellSections().at(0);
        modeling::DataBunch attributes;
        attributes.setValue(host::thicknesskey::MaxThickness,
                            modeling::SettedFloatValue{c.maximum, host::UnitCode::Length});
        ASSERT_TRUE(runRecalculate(model.bench, model.midFace(), section, attributes).isOk());
        EXPECT_DOUBLE_EQ(maximumOf(section), c.kept);
    }
}

// Without a mesh on the mid face there is nothing to measure. The command has to fail, say so as
// an error, and leave both the model and the undo stack as they were.
TEST(Recalculation, AFaceThatLostItsMeshFailsWithAnErrorAndKeepsNoStep) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    const auto section = shellSections().at(0);
    model.bench.act([&] {
        Zyn::EOM::IEOMObjectSequence mesh;
        mesh.push_back(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(model.mesh));
        (void)host::EOMTrashbin::instance().softDelete(mesh);
    });
    // Both marks are taken after the mesh is deleted, so the deletion does not count as a change
    // made by the command.
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    EXPECT_FALSE(runRecalculate(model.bench, model.midFace(), section).isOk());
    EXPECT_EQ(model.bench.messages().back().key, std::to_string(modeling::thickness::text::PairFailed));
    EXPECT_EQ(model.bench.messages().back().severity, host::Severity::Error);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// Measures whole sections again, with every face pair they have, where `runRecalculate` names one
// face. An empty vector is valid input and gives an empty list.
Zyn::ZynResult_22_3 runRecalculateWhole(host::Workbench& bench, const std::vector<Section>& sections) {
    host::EntityReferenceSequence references;
    for (const Section& section : sections) {
        references.push_back(referenceOf(section));
    }
    // A bundle names its lists without holding them.
    const modeling::EntityListPointer list = host::EntConvert::toEntRefList(references);
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::Sections, list);
    return testsupport::runCommand(bench, host::commandname::thickness::RecalculateWhole, bundle);
}

// As with the single face, the edit to 3.0 makes the return to 2.0 visible. The message carries
// the number of sections as its one argument, here 1.
TEST(SectionRecalculation, ListedSectionsTakeTheirFacesMeasuredAgainAndAreCounted) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    const auto section = shellSections().at(0);
    ASSERT_TRUE(editThickness(model, section, 3.0).isOk());
    const auto before = model.bench.fingerprint();

    ASSERT_TRUE(runRecalculateWhole(model.bench, {section}).isOk());
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.0);
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, std::to_string(modeling::thickness::text::SectionsUpdated));
    EXPECT_EQ(shown.arguments, std::vector<icu::UnicodeString>{u"1"});
    EXPECT_EQ(shown.utf8(), "Shell sections measured again with new values: 1.");
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// A contour shown while the sections are measured again is drawn again once, in their new values.
TEST(SectionRecalculation, AShownContourIsDrawnAgainInTheNewValues) {
    namespace panel = host::panelkey::thickness;
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    const auto section = shellSections().at(0);
    ASSERT_TRUE(editThickness(model, section, 3.0).isOk());
    // The display type is chosen before the button is pressed, so that the contour is drawn with
    // it. The typed zero makes the stored value a 32-bit integer.
    host::IPMAccessManager::instance()
        .getPresentationModel(host::panelkey::DisplayMenu)
        ->setValue(panel::ShowType, Zyn::ZynAny_22_3(std::int32_t{0}));
    model.bench.pressShowThicknessButton(true);
    // Asks the colour panel anew at each call, as the value changes with a redraw. If the legend
    // holds no number the result stays 0.0, which fails both checks below.
    const auto legendMax = [] {
        double value = 0.0;
        (void)(host::IPMAccessManager::instance()
                   .getPresentationModel(panel::ColorPanel)
                   ->getValue(panel::LegendMax) >>= value);
        return value;
    };
    // Confirms that the contour shows the edited value first. Without this, the 2.0 below could be
    // a legend that never followed the edit.
    ASSERT_NEAR(legendMax(), 3.0, 1e-9);
    ASSERT_TRUE(runRecalculateWhole(model.bench, {section}).isOk());
    EXPECT_NEAR(legendMax(), 2.0, 1e-9);
    // The redraw must cover the mid mesh completely, not just refresh the legend.
    EXPECT_EQ(model.paintedElements(), PlateWithMidSurface::Elements);
    // Switches the display off again, since the panels are reached through a shared instance that
    // outlives this model.
    model.bench.pressShowThicknessButton(false);
}

// Having nothing to update is not an error: the command succeeds, shows its own message and leaves
// the model unchanged, both for an empty list and for a section without face pairs.
TEST(SectionRecalculation, NoSectionWithFacePairsListedUpdatesNothingAndSaysSo) {
    PlateWithMidSurface model;
    // A section given to the mid face as it stands has no face pairs to measure.
    const auto faces = listOf({model.midFace()});
    // This assignment gives the face a thickness of 1.0 directly, without top or bottom faces, and
    // so creates the section that has nothing to measure.
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::EditFace, faces);
    bundle.setValue(host::thicknesskey::NewThickness,
                    modeling::SettedFloatValue{1.0, host::UnitCode::Length});
    ASSERT_TRUE(
        testsupport::runCommand(model.bench, host::commandname::thickness::AssignInRecalculate, bundle)
            .isOk());
    const auto bare = shellSections().at(0);
    for (const auto& listed : {std::vector<Section>{}, std::vector<Section>{bare}}) {
        SCOPED_TRACE(listed.size());
        // Taken inside the loop, so each list is held against the state just before its own run.
        const auto before = model.bench.fingerprint();
        ASSERT_TRUE(runRecalculateWhole(model.bench, listed).isOk());
        EXPECT_EQ(model.bench.messages().back().key,
                  std::to_string(modeling::thickness::text::NoSectionUpdated));
        EXPECT_EQ(model.bench.messages().back().utf8(), "No shell section took a new value.");
        EXPECT_EQ(model.bench.fingerprint(), before);
    }
}

// A section whose solid is gone can no longer be measured: it keeps its values and is not told as
// updated, nor does it take another section off the count.
TEST(SectionRecalculation, ASectionWhoseFacesCanNoLongerBeMeasuredIsNotCountedAsUpdated) {
    // The second plate is 3.0 thick and starts at z -1.5, so its sheet at z 0 lies half way
    // through it. Its 3.0 against the first plate's 2.0 shows which section a value belongs to.
    PlateWithMidSurface model;
    const auto other =
        model.bench.addPlate("Other", {PlateWithMidSurface::Length, PlateWithMidSurface::Width, 3.0},
                             {0.0, 2.0 * PlateWithMidSurface::Width, -1.5});
    const auto otherMid =
        model.bench.addSheet("Other mid", {PlateWithMidSurface::Length, PlateWithMidSurface::Width},
                             {0.0, 2.0 * PlateWithMidSurface::Width, 0.0});
    (void)model.bench.meshQuads(otherMid, testsupport::topFaceIndex(otherMid), PlateWithMidSurface::Columns,
                                PlateWithMidSurface::Rows);
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    // The second request is narrowed to the other sheet and solid, so each run makes a section for
    // its own plate and the two can be listed separately.
    auto otherRequest = autoRequest(model);
    otherRequest.midSurfaces = listOf({otherMid.topFace()});
    otherRequest.solids = listOf({other.bodyRef()});
    ASSERT_TRUE(runAutoAssign(model.bench, otherRequest).isOk());
    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 2U);
    // Only the first plate's solid goes; its mid sheet and mesh stay. The section still exists but
    // has lost the faces it was measured between.
    model.bench.act([&] {
        Zyn::EOM::IEOMObjectSequence solid;
        solid.push_back(
            as<Zyn::EOM::IEOMObjectInterface>(host::GeomTopo(model.plate.bodyRef()).getIGeomBody()));
        (void)host::EOMTrashbin::instance().softDelete(solid);
    });

    struct Case {
        std::vector<Section> listed;
        int said;
        const char* shown;
    };
    // Listed alone, the first section gives no update; listed with the second it leaves the count
    // at 1, not 2. The second is counted although its thickness is 3.0 before and after.
    const Case cases[] = {
        {{sections[0]}, modeling::thickness::text::NoSectionUpdated, "No shell section took a new value."},
        {{sections[0], sections[1]},
         modeling::thickness::text::SectionsUpdated,
         "Shell sections measured again with new values: 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed.size());
        ASSERT_TRUE(runRecalculateWhole(model.bench, c.listed).isOk());
        EXPECT_EQ(model.bench.messages().back().key, std::to_string(c.said));
        EXPECT_EQ(model.bench.messages().back().utf8(), c.shown);
        // Checked after each run: a failed measurement must leave the old 2.0 in place and not
        // reset it.
        EXPECT_DOUBLE_EQ(sections[0]->getThickness().value, 2.0);
        EXPECT_DOUBLE_EQ(sections[1]->getThickness().value, 3.0);
    }
}

// A suppressed section keeps the associations it broke, whichever way its faces are measured
// again; resumed, it settles them as before.
TEST(SectionRecalculation, ASuppressedSectionKeepsTheAssociationsItBroke) {
    // Each way of measuring is run suppressed and taking part. The live cases show that the record
    // would be cleared, so the 1 left in the suppressed cases is due to the suppression.
    struct Case {
        const char* name;
        bool whole;
        bool suppressed;
        std::size_t brokenAfter;
    };
    const Case cases[] = {
        {"the face, suppressed", false, true, 1U},
        {"the face, taking part", false, false, 0U},
        {"the whole section, suppressed", true, true, 1U},
        {"the whole section, taking part", true, false, 0U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The face is measured again as a constant; the whole section keeps its field, and its
        // new elements are those of the mid mesh alone.
        BrokenAssignment scene(c.whole ? modeling::ApproachVariable : modeling::ApproachConstant, c.whole);
        ASSERT_EQ(brokenOf(scene.measured).size(), 1U);
        // Suppressed only after the association was broken, because the record has to exist before
        // the test can see it kept.
        if (c.suppressed) {
            ASSERT_TRUE(scene.model.bench.suppressSection(scene.measured, true));
        }
        const auto object = as<Zyn::EOM::IEOMObjectInterface>(scene.measured);
        EXPECT_EQ(host::AutoThicknessHelper::getSectionState(object),
                  c.suppressed ? host::AutoThicknessHelper::SectionSuppressed
                               : host::AutoThicknessHelper::SectionLive);
        // Both commands must succeed even for a suppressed section: it is left out of the
        // settling, not refused.
        const auto result = c.whole
                                ? runRecalculateWhole(scene.model.bench, {scene.measured})
                                : runRecalculate(scene.model.bench, scene.model.midFace(), scene.measured);
        ASSERT_TRUE(result.isOk());
        EXPECT_EQ(brokenOf(scene.measured).size(), c.brokenAfter);
    }
}

// Suppressing is one step: undo lets the section take part again, redo suppresses it again.
TEST(SectionRecalculation, SuppressingASectionIsUndone) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    const auto section = shellSections().at(0);
    const auto object = as<Zyn::EOM::IEOMObjectInterface>(section);
    const auto before = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.suppressSection(section, true));
    // Suppressed means inactive but not deleted. The two flags are checked apart because a deleted
    // section could not simply take part again.
    EXPECT_FALSE(object->isActive());
    EXPECT_FALSE(object->isDeleted());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(object->isActive());
    EXPECT_EQ(model.bench.fingerprint(), before);
    // The redo is read through the helper's section state, the earlier steps through the object's
    // own flag, so both views have to agree on what suppressed means.
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(host::AutoThicknessHelper::getSectionState(object),
              host::AutoThicknessHelper::SectionSuppressed);
    // Only a shell section is suppressed.
    EXPECT_FALSE(
        model.bench.suppressSection(host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(model.mesh), true));
}

}  // namespace
