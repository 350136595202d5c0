// Sections changed as they stand, through the loaded library: a face's own section edited in place,
// a shared one split off for the edited face, and a new constant section given to faces.

#include <gtest/gtest.h>

#include "host/api/geometry/geometrykernel.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;

// The changed values travel as a bundle of their own inside the command's bundle, so the face and
// section say what to edit and the inner one says which values to set.
Zyn::ZynResult_22_3 runEdit(host::Workbench& bench, const host::EntityReference& face,
                            const host::EntityReference& section, double thicknessValue) {
    modeling::DataBunch attributes;
    attributes.setValue(host::thicknesskey::Thickness,
                        modeling::SettedFloatValue{thicknessValue, host::UnitCode::Length});
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::EditFace, face);
    bundle.setValue(host::thicknesskey::EditSection, section);
    bundle.setValue(host::thicknesskey::EditAttributes, attributes.toCmdParams());
    return testsupport::runCommand(bench, host::commandname::thickness::Edit, bundle);
}

// The edit command names its section by entity reference, while the tests hold section interfaces;
// the entity interface of the same object gives the reference.
host::EntityReference referenceOf(
    const Zyn::ZynSmartPointer<modeling::IShellSectionPropertyEntityInterface>& section) {
    return as<drovek::vorla::appfw::IEntityInterface>(section)->getEntityReference();
}

TEST(SectionEdit, AFaceOwnSectionChangesInPlace) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    const auto before = model.bench.fingerprint();
    // `at` throws when there is no section, so the test stops here instead of reading past the
    // end.
    const auto section = shellSections().at(0);
    ASSERT_TRUE(runEdit(model.bench, model.midFace(), referenceOf(section), 2.5).isOk());
    ASSERT_EQ(shellSections().size(), 1U);
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.5);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_DOUBLE_EQ(section->getThickness().value, 2.0);
}

TEST(SectionEdit, ASharedSectionIsSplitOffForTheEditedFace) {
    // Two sheets in one plate measure alike and share one section; editing one gives it a copy.
    PlateWithMidSurface model;
    const auto second = model.bench.addSheet("Mid 2", {50.0, 50.0}, {0.0, 0.0, 0.0});
    // Five by five elements on a 50 by 50 sheet are 10 by 10 each, the same size as those of the
    // first sheet.
    model.bench.meshQuads(second, testsupport::topFaceIndex(second), 5, 5);
    auto request = autoRequest(model);
    // Replaces the list made by `autoRequest`, which names the first mid face alone.
    request.midSurfaces = listOf({model.midFace(), second.topFace()});
    ASSERT_TRUE(runAutoAssign(model.bench, request).isOk());
    // The case depends on sharing: with a section for each sheet, the edit would change one in
    // place and split nothing.
    ASSERT_EQ(shellSections().size(), 1U);
    const auto shared = shellSections()[0];
    const auto before = model.bench.fingerprint();

    ASSERT_TRUE(runEdit(model.bench, second.topFace(), referenceOf(shared), 2.5).isOk());
    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 2U);
    // The shared section keeps 2.0 for the face that was not edited. The copy is at index 1
    // because sections are listed in creation order.
    EXPECT_DOUBLE_EQ(shared->getThickness().value, 2.0);
    EXPECT_DOUBLE_EQ(sections[1]->getThickness().value, 2.5);
    EXPECT_EQ(as<drovek::vorla::appfw::IEntityInterface>(sections[1])->getName(),
              icu::UnicodeString(u"Plate shell"));
    // Name and maximum were not among the edited values, so the copy carries those of the original
    // request, "Plate shell" and 5.0.
    EXPECT_DOUBLE_EQ(as<Zyn::EOM::IEOMShellThicknessInterface>(sections[1])->getMaxThickness().value, 5.0);
    host::SectionFacePairs::SectionPointer assigned;
    Zyn::EOM::FacePair pair;
    std::int32_t position = -1;
    // The edited face must have a stored pair in the copy, not just a link to it, so the lookup
    // that also returns the pair and its position is used.
    ASSERT_TRUE(host::SectionFacePairs::findPersistentData(host::topologyIdOf(second.topFace()), assigned,
                                                           pair, position));
    EXPECT_TRUE(assigned->isSame(as<Zyn::EOM::IEOMObjectInterface>(sections[1])));
    ASSERT_TRUE(host::SectionFacePairs::findAssociatedSection(host::topologyIdOf(model.midFace()), assigned));
    EXPECT_TRUE(assigned->isSame(as<Zyn::EOM::IEOMObjectInterface>(shared)));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The plate's top face bounds the measured solid, but the section is assigned to the mid face. The
// edit must fail and leave the model as it was.
TEST(SectionEdit, AFaceTheSectionIsNotAssignedToIsRefused) {
    PlateWithMidSurface model;
    ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model)).isOk());
    const auto before = model.bench.fingerprint();
    EXPECT_FALSE(runEdit(model.bench, model.plate.topFace(), referenceOf(shellSections()[0]), 2.5).isOk());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(SectionEdit, FacesTakeANewConstantSectionOfTheGivenThickness) {
    PlateWithMidSurface model;
    const auto before = model.bench.fingerprint();
    // A bundle names its lists without holding them.
    const auto faces = listOf({model.midFace()});
    modeling::DataBunch bundle;
    // The key that carries a single face reference in `runEdit` carries a list of faces for this
    // command.
    bundle.setValue(host::thicknesskey::EditFace, faces);
    bundle.setValue(host::thicknesskey::NewThickness,
                    modeling::SettedFloatValue{3.0, host::UnitCode::Length});
    ASSERT_TRUE(
        testsupport::runCommand(model.bench, host::commandname::thickness::AssignInRecalculate, bundle)
            .isOk());
    const auto sections = shellSections();
    // No section existed before, so the one found here was made by the command. Its name is a
    // default, as the bundle gives none.
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_DOUBLE_EQ(sections[0]->getThickness().value, 3.0);
    EXPECT_EQ(as<drovek::vorla::appfw::IEntityInterface>(sections[0])->getName(),
              icu::UnicodeString(u"Shell Section"));
    host::SectionFacePairs::SectionPointer assigned;
    EXPECT_TRUE(host::SectionFacePairs::findAssociatedSection(host::topologyIdOf(model.midFace()), assigned));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

}  // namespace
