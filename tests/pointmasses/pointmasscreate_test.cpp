// The point mass the host's creation command makes from a bundle, through the loaded library: one
// container per instance whatever the number of point masses in it, the orientation the bundle
// gives, and a bundle that names no owner, which makes nothing and leaves the model, the browser and
// the undo stack as they were.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/createentityhelper.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/pointmass.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace bundlekey = host::pointmasskey;
using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

// Holds the parts of a creation request as plain fields, and bundle() packs them anew on each
// call. A test can thus change one field and create again. Left at its defaults, it has neither
// regions nor references, which is the request without an owner.
struct Creation {
    modeling::PointMassParamData mass;
    EntityList regions;
    EntityList references;
    modeling::DataBunch bundle() const {
        modeling::PointMassRemoteParam remote;
        // The picked entities travel in the remote parameter; the regions go under a key of their
        // own, and the extended parameters are sent empty.
        remote.references = references;
        modeling::DataBunch out;
        out.setValue(bundlekey::Mass, mass);
        out.setValue(bundlekey::Regions, modeling::PointMassRegionParam{regions});
        out.setValue(bundlekey::Remote, remote);
        out.setValue(bundlekey::Extended, Zyn::CmdParameters{});
        return out;
    }
};

// Sets only what a valid request needs here: a name, a mass of 1.0 marked as set, and one vertex
// as reference. The regions stay empty, so the owner can be found only through that vertex.
Creation onVertex(const host::BenchPart& part, std::uint32_t vertex) {
    Creation creation;
    creation.mass.common.name = u"Engine";
    creation.mass.common.inertia.mass = modeling::SettedFloatValueWraper(true, 1.0, host::UnitCode::Mass);
    creation.references.narrowFrom(
        host::EntConvert::toEntRefList(host::EntityReferenceSequence{part.vertex(vertex)}).target(), false);
    return creation;
}

// Runs the creation command inside a bench action and hands back what it made. The result is
// declared outside the callback so that it outlives it, and a null service means that nothing was
// made.
Zyn::ZynIService create(host::Workbench& bench, const Creation& creation) {
    Zyn::ZynIService made;
    bench.act([&] {
        made =
            host::CreateEntityHelper(host::commandname::CreatePointMassAndInertia2).create(creation.bundle());
    });
    return made;
}

std::size_t countOf(const char16_t* type) {
    return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(type).size();
}

TEST(PointMassCreation, APointMassJoinsTheContainerItsInstanceHasAlready) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    ASSERT_FALSE(create(bench, onVertex(plate, 1)).isNull());
    // Another vertex of the same plate: the two point masses differ in where they attach but share
    // the instance, so the counts must be 2 point masses and 1 container.
    ASSERT_FALSE(create(bench, onVertex(plate, 2)).isNull());
    EXPECT_EQ(countOf(host::entitytype::PointMass), 2U);
    EXPECT_EQ(countOf(host::entitytype::PointMassContainer), 1U);
}

TEST(PointMassCreation, TheAnglesAreWrittenAsGivenOnceOneIsSet) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    Creation creation = onVertex(plate, 1);
    // Only beta is marked as set, yet alpha and gamma are not replaced by zero: one set angle is
    // enough for all three values to be written, giving 0.25, 0.5 and 0.75. These are exact in
    // binary, so they can be compared without a tolerance.
    creation.mass.alpha = modeling::SettedFloatValueWraper(false, 0.25, host::UnitCode::Angle);
    creation.mass.beta = modeling::SettedFloatValueWraper(true, 0.5, host::UnitCode::Angle);
    creation.mass.gamma = modeling::SettedFloatValueWraper(false, 0.75, host::UnitCode::Angle);
    Zyn::ZynSmartPointer<modeling::IPointMassEntityInterface> pointMass;
    pointMass.narrowFrom(create(bench, creation).target(), false);
    ASSERT_TRUE(pointMass);
    EXPECT_EQ(pointMass->getEulerAngles(), (std::array<double, 3>{0.25, 0.5, 0.75}));
    // None set: no turn, whatever the values.
    creation.mass.beta.isSet = false;
    // The changed request makes a second point mass, and the pointer moves on to it. Its fields
    // still hold 0.25, 0.5 and 0.75, so the three zeros expected below can only come from no angle
    // being marked as set.
    pointMass.narrowFrom(create(bench, creation).target(), false);
    ASSERT_TRUE(pointMass);
    EXPECT_EQ(pointMass->getEulerAngles(), (std::array<double, 3>{}));
}

TEST(PointMassCreation, ABundleThatNamesNoOwnerMakesNothing) {
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100, 50, 2});
    // The three states are read after the plate has been added, so its own undo step is part of
    // the number to be matched.
    const auto fingerprint = bench.fingerprint();
    const auto browser = bench.describeBrowser();
    const auto steps = bench.undoStack().undoCount();
    // A name is given but no region and no reference, so nothing in the bundle leads to an
    // instance.
    Creation nowhere;
    nowhere.mass.common.name = u"Nowhere";
    EXPECT_TRUE(create(bench, nowhere).isNull());
    EXPECT_EQ(bench.fingerprint(), fingerprint);
    EXPECT_EQ(bench.describeBrowser(), browser);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

}  // namespace
