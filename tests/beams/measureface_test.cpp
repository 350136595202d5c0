// The beam commands' measure of a plate face through the loaded library: a face with one shell
// section gives its thickness and offset; a face without a section, or no face, gives nothing.

#include <gtest/gtest.h>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/assignment.h"
#include "host/api/model/propertykeys.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/properties.h"
#include "host/api/units/unitcodes.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "tests/beams/beampanelbench.h"
#include "tests/support/plates.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Gives the top face of a plate one shell section with known values, then asks the beam feature to
// measure that face by its topology id. The section is created first, given its values and
// assigned in one user action, and measured only after that, since the measure reads what the face
// holds by then. The bottom face never gets a section, so it and id 0 stand for the inputs that
// must be answered with false.
constexpr double PlateThickness = 2.5;
constexpr double PlateOffset = 0.5;

TEST(BeamFaceMeasure, AFaceWithOneSectionGivesItsThicknessAndOffset) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {4, 2, 1});
    modeling::DataBunch create;
    create.setValue(host::propertykey::Name, icu::UnicodeString(u"Shell"));
    const auto reference =
        testsupport::runCommandForReference(bench, host::commandname::CreateShellSection, create);
    const auto entity = host::ServiceHelper::getRootManager()->getEntity(reference);
    const auto section = testsupport::as<modeling::IShellSectionPropertyEntityInterface>(entity);
    ASSERT_FALSE(section.isNull());
    // A failed ASSERT in here leaves only the lambda, so the test still goes on to the measure.
    bench.act([&] {
        ASSERT_TRUE(section->setThickness({PlateThickness, host::UnitCode::Length}));
        ASSERT_TRUE(section->setOffset({PlateOffset, host::UnitCode::Length}));
        auto* assigner = host::RegistryAccess::feature<modeling::IAssignPropertyBizlogic>(
            host::commandname::AssignProperty);
        const modeling::IAssignPropertyBizlogic::GeometryLists faces{{host::GeomTopo(plate.topFace())}};
        ASSERT_TRUE(
            assigner
                ->assignSectionsToGeometry({testsupport::as<Zyn::EOM::IEOMObjectInterface>(entity)}, faces)
                .isOk());
    });

    auto* beams =
        host::RegistryAccess::feature<modeling::IBeamBizLogic>(host::commandname::beam::CreateBeamSpan);
    ASSERT_NE(beams, nullptr);
    double offset = -1.0;
    double thickness = -1.0;
    // Offset comes before thickness, and both are plain doubles, so a swapped pair would compile.
    // The constants differ, 0.5 and 2.5, so a swap fails the two comparisons.
    ASSERT_TRUE(beams->measureFace(static_cast<std::uint32_t>(host::topologyIdOf(plate.topFace())), offset,
                                   thickness));
    EXPECT_DOUBLE_EQ(thickness, PlateThickness);
    EXPECT_DOUBLE_EQ(offset, PlateOffset);

    for (const std::uint32_t none :
         {static_cast<std::uint32_t>(host::topologyIdOf(plate.bottomFace())), std::uint32_t{0}}) {
        // One variable serves as both outputs: a write to either one shows as a change from -1.
        double untouched = -1.0;
        EXPECT_FALSE(beams->measureFace(none, untouched, untouched));
        EXPECT_EQ(untouched, -1.0);
    }
}

}  // namespace
