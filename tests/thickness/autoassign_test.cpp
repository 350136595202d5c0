// The automatic assignment through the loaded library: a solid plate measured on its mid-surface
// and assigned as a shell section, with the values worked out by hand, and undone and redone.

#include <gtest/gtest.h>

#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/units/unitcodes.h"
#include "host/model/frameworkobject.h"
#include "tests/thickness/thicknessmodels.h"

namespace {

using namespace thicknesstests;

// Each test builds its own plate model, sends one assignment request through the workbench and
// reads the outcome back from the model: the shell section, and in places the face pair kept with
// it and the attribute on the mid face. The automatic route is handed solids to search, the
// semi-automatic one the top and bottom faces themselves. Where undo, redo or a refusal is
// checked, a fingerprint of the workbench is the yardstick, so it has to be taken before the next
// command runs.
struct PlateCase {
    const char* why;
    double plateThickness;
    double midHeight;
    double maximum;
    double thickness;
    double offset;
};

// The section a measured plate gets: its thickness, or the largest allowed, and the mid-surface's
// offset from the plate's middle (the normal points up, so a sheet above the middle is offset down).
const PlateCase Plates[] = {
    {"a plate 2 thick around its mid-surface", 2.0, 0.0, 5.0, 2.0, 0.0},
    {"a mid-surface a quarter above the middle", 2.0, 0.25, 5.0, 2.0, -0.25},
    {"a plate thicker than the largest allowed", 6.0, 0.0, 2.5, 2.5, 0.0},
};

// A failed ASSERT leaves the whole test, so the plates after it are not tried; a failed EXPECT
// lets the current plate go on.
TEST(AutoAssign, GivesAMeasuredPlateOneShellSectionOfItsThicknessAndOffset) {
    for (const PlateCase& c : Plates) {
        SCOPED_TRACE(c.why);
        PlateWithMidSurface model(c.plateThickness, c.midHeight);
        const auto before = model.bench.fingerprint();

        ASSERT_TRUE(runAutoAssign(model.bench, autoRequest(model, c.maximum)).isOk());

        const auto sections = shellSections();
        ASSERT_EQ(sections.size(), 1U);
        const auto& section = sections[0];
        // Measured values are compared within 1e-9. The 6.0 plate with a largest thickness of 2.5
        // must come out at 2.5, not 6.0.
        EXPECT_NEAR(section->getThickness().value, c.thickness, 1e-9);
        EXPECT_NEAR(section->getOffset().value, c.offset, 1e-9);
        EXPECT_EQ(section->getDescription(), icu::UnicodeString(u"measured"));
        const auto kept = as<Zyn::EOM::IEOMShellThicknessInterface>(section);
        // The section keeps the limit it was measured under, not the thickness it got: 5.0 for the
        // first plate, whose thickness is 2.0.
        EXPECT_DOUBLE_EQ(kept->getMaxThickness().value, c.maximum);
        EXPECT_DOUBLE_EQ(kept->getTolerance().value, 0.1);

        // The stored pair is looked up by the mid face's topology id, and position tells which of
        // the section's pairs it is. With one sheet assigned that is 0.
        const std::int32_t face = host::topologyIdOf(model.midFace());
        host::SectionFacePairs::SectionPointer assigned;
        Zyn::EOM::FacePair pair;
        std::int32_t position = -1;
        ASSERT_TRUE(host::SectionFacePairs::findPersistentData(face, assigned, pair, position));
        EXPECT_EQ(position, 0);
        const auto collection = kept->getFacePairsCollection();
        std::int32_t index = -1;
        EXPECT_TRUE(host::SectionFacePairs::getFacePairIndex(
            collection, host::GeomTopo(model.midFace()).getIGeometry(), index));
        EXPECT_EQ(index, 0);
        // Put back to -1 because the search before left 0 here; the check after the failed search
        // can then show that a miss leaves the index untouched.
        index = -1;
        EXPECT_FALSE(host::SectionFacePairs::getFacePairIndex(
            collection, host::GeomTopo(model.plate.topFace()).getIGeometry(), index))
            << "the plate's face is no mid face of a pair";
        EXPECT_EQ(index, -1);
        ASSERT_EQ(pair.topFaces.size(), 1U);
        // Top and bottom follow the mid face's upward normal. Swapped faces would still measure
        // the same thickness, so only these two checks catch a pair stored the wrong way round.
        EXPECT_EQ(pair.topFaces[0], host::faceKeyOf(host::topologyIdOf(model.plate.topFace())));
        EXPECT_EQ(pair.bottomFaces[0], host::faceKeyOf(host::topologyIdOf(model.plate.bottomFace())));
        ASSERT_EQ(pair.bodies.size(), 1U);
        Zyn::ZynAny_22_3 type;
        std::int32_t pairType = 0;
        // The pair type is an attribute of the face itself, read apart from the section's pair.
        // The automatic route leaves 1 here, the semi-automatic test below expects 2.
        ASSERT_TRUE(host::getFaceAttribute(face, host::thicknesskey::FacePairType, type).isOk());
        ASSERT_TRUE(type >>= pairType);
        EXPECT_EQ(pairType, 1);

        const auto after = model.bench.fingerprint();
        // A single undo has to take back the section, the pair and the face attribute together; a
        // command split into several steps would leave the fingerprint different from before.
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), before);
        EXPECT_TRUE(shellSections().empty());
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(model.bench.fingerprint(), after);
        ASSERT_EQ(shellSections().size(), 1U);
    }
}

// Builds a request with one face in each list. The limit of 5.0 lies well above the plate's 2.0,
// so clamping plays no part in what the tests expect; they vary just the approach and the offset
// flag.
modeling::SemiAutoAssignData pairRequest(const PlateWithMidSurface& model, const char* approach,
                                         bool ignoreOffset) {
    modeling::SemiAutoAssignData request;
    request.name = u"Pair shell";
    request.midFace = listOf({model.midFace()});
    request.topFaces = listOf({model.plate.topFace()});
    request.bottomFaces = listOf({model.plate.bottomFace()});
    request.maxThickness = {5.0, host::UnitCode::Length};
    request.tolerance = {0.1, host::UnitCode::Length};
    request.approach = approach;
    request.ignoreOffset = ignoreOffset;
    return request;
}

TEST(SemiAutoAssign, MeasuresAMidFaceBetweenThePickedFaces) {
    // The mid face lies a quarter above the middle: its nodes find the top face 0.75 above and the
    // bottom face 1.25 below. One constant section of 2.0, offset -0.25 unless the offset is left out.
    for (const bool ignoreOffset : {false, true}) {
        SCOPED_TRACE(ignoreOffset ? "offset left out" : "offset kept");
        // A new model for each pass keeps the section of the first pass out of the count of the
        // second.
        PlateWithMidSurface model(2.0, 0.25);
        const auto before = model.bench.fingerprint();
        ASSERT_TRUE(
            runSemiAutoAssign(model.bench, pairRequest(model, modeling::ApproachConstant, ignoreOffset))
                .isOk());
        const auto sections = shellSections();
        ASSERT_EQ(sections.size(), 1U);
        EXPECT_NEAR(sections[0]->getThickness().value, 2.0, 1e-9);
        // The faces lie at +0.75 and -1.25 from the sheet, so their middle is (0.75 - 1.25) / 2 =
        // -0.25. Leaving the offset out zeroes this value and must not change the thickness.
        EXPECT_NEAR(sections[0]->getOffset().value, ignoreOffset ? 0.0 : -0.25, 1e-9);
        Zyn::ZynAny_22_3 type;
        std::int32_t pairType = 0;
        ASSERT_TRUE(host::getFaceAttribute(host::topologyIdOf(model.midFace()),
                                           host::thicknesskey::FacePairType, type)
                        .isOk());
        ASSERT_TRUE(type >>= pairType);
        EXPECT_EQ(pairType, 2);
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), before);
    }
}

TEST(SemiAutoAssign, VariableApproachGivesEveryElementItsOwnValueInAField) {
    PlateWithMidSurface model(2.0, 0.25);
    ASSERT_TRUE(runSemiAutoAssign(model.bench, pairRequest(model, modeling::ApproachVariable, false)).isOk());
    const auto sections = shellSections();
    ASSERT_EQ(sections.size(), 1U);
    // In the variable approach the thickness lives in a region over the elements, so the section's
    // single value has to read as not set.
    EXPECT_FALSE(sections[0]->isThicknessSet());
    const auto shell = as<Zyn::EOM::IEOMShellSectionPropertyInterface>(sections[0]);
    ASSERT_FALSE(shell->getThicknessRegion().isNull());
    const auto query = shell->getThicknessRegion()->getQuery();
    const auto meshBody = host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(model.mesh);
    // The query's argument belongs to the mesh body, not to an element, so it is fetched once and
    // reused in the loop.
    const std::int64_t argument = query->argumentFor(meshBody);
    // The loop counts positions while the query wants element ids, hence the elementId call.
    for (std::uint32_t e = 0; e < model.mesh->mesh()->elementCount(); ++e) {
        Zyn::EOM::SectionValue value;
        ASSERT_TRUE(query->evaluate(model.mesh->mesh()->elementId(e), argument, value));
        EXPECT_NEAR(value.value, 2.0, 1e-9);
    }
    const auto offsets = as<Zyn::EOM::IEOMDiscreteRegionDataInterface>(shell->getOffsetRegion());
    ASSERT_FALSE(offsets.isNull());
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> values;
    Zyn::ZynSequence<std::int64_t> meshes;
    offsets->readData(Zyn::EOM::IEOMDiscreteRegionDataInterface::AllEntries, ids, values, meshes);
    // Without this count the loop below would pass on an empty field, or on one that covers just
    // some of the elements.
    ASSERT_EQ(values.size(), model.mesh->mesh()->elementCount());
    for (const double offset : values) {
        EXPECT_NEAR(offset, -0.25, 1e-9);
    }
}

TEST(AutoAssign, SheetsMeetingNoSolidFaceAreRefusedWithNothingToUndo) {
    // The block stands beside the sheet: nothing holds the sheet, nothing is made.
    PlateWithMidSurface model;
    const auto block = model.bench.addBlock("Block", {100.0, 50.0, 10.0}, {200.0, 0.0, -5.0});
    auto request = autoRequest(model);
    // The model still holds the plate that encloses the sheet. Replacing the request's solids with
    // the block alone is what leaves the sheet without a match.
    request.solids = listOf({block.bodyRef()});
    const auto before = model.bench.fingerprint();
    EXPECT_FALSE(runAutoAssign(model.bench, request).isOk());
    EXPECT_TRUE(shellSections().empty());
    // Besides the missing section, the equal fingerprint shows that the refused command left no
    // partial data behind.
    EXPECT_EQ(model.bench.fingerprint(), before);
}

}  // namespace
