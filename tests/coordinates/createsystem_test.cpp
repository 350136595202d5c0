// Coordinate systems made through the host's "CreateCoordinateSystem" command in a workbench that
// has loaded the library: the system's values, its node among the unreferenced systems, the
// message and the undo step; and bundles the host refuses, which change nothing.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;
using modeling::SettedFloatValueWraper;

// Each test builds a parameter bundle with systemBundle, sends it through runCreate, and judges
// the command both by its result and by what the bench holds afterwards. Model fingerprints taken
// around the command are the yardstick for undo, redo and refusal. Every test makes its own
// workbench, and the refusal test makes one per case, so entity counts and undo steps from one run
// can't leak into another.
constexpr const char16_t* CartesianType = host::entitytype::CoordSystemCartesian;

// Type and origin are the only inputs callers vary; orientation and angles stay fixed, so a
// different outcome comes from those two. The bundle is returned by value, and a caller may still
// take a key out of it, as the refusal test does with the origin.
DataBunch systemBundle(std::int32_t type, const Zyn::ZynDouble3DPoint& origin) {
    DataBunch bundle;
    bundle.setValue("name", icu::UnicodeString());
    bundle.setValue("description", icu::UnicodeString(u"frame at the bracket"));
    bundle.setValue(host::coordinatekey::Type, type);
    bundle.setValue(host::coordinatekey::OrientationType, std::int32_t{0});
    bundle.setValue(host::coordinatekey::OriginPoint, origin);
    modeling::SettedFloatValueWraperSequence angles;
    // The flag tells a typed angle from an untouched one: the first entry must read back as set
    // with 0.3, the second as not set, although both carry a number. The order of the three
    // entries is the order in which getEulerAngles returns them.
    angles.push_back(SettedFloatValueWraper(true, 0.3, host::UnitCode::Angle));
    angles.push_back(SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
    angles.push_back(SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
    bundle.setValue(host::coordinatekey::EulerAngles, angles);
    return bundle;
}

// Runs the host command as the panel's Apply does; answers the tool's own result.
Zyn::ZynResult_22_3 runCreate(host::Workbench& bench, const DataBunch& parameters) {
    DataBunch arguments;
    // The command takes its parameters as one value under "cmdParams", so the caller's bundle is
    // converted and nested in a second one.
    arguments.setValue("cmdParams", parameters.toCmdParams());
    // Starting from failure means that a result which is never filled in can't pass for success.
    Zyn::ZynResult_22_3 toolResult = Zyn::ZynResult_22_3::failure();
    bench.act([&] {
        // The outcomes of invoke and of the extraction are both discarded; only toolResult,
        // captured by reference, leaves the lambda.
        host::CmdInvoker invoker("CreateCoordinateSystem", host::plugins::ModelingPlugin);
        (void)invoker.invoke(arguments);
        (void)(invoker.getReturnValue() >>= toolResult);
    });
    return toolResult;
}

// CoordinateHelper works on the coordinate system interface, while the entity queries return the
// general one, so the tests convert here before reading values.
host::CoordinateHelper::SystemPointer systemOf(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) {
    return testsupport::as<Zyn::EOM::IEOMCoordSystemInterface>(entity);
}

TEST(CoordinateSystemCreation, TypedOriginMakesOneCartesianSystemWithUndoAndRedo) {
    host::Workbench bench;
    // Taken before the command, because undo must bring the model back to exactly this state.
    const std::string before = bench.fingerprint();

    ASSERT_TRUE(runCreate(bench, systemBundle(0, {10.0, 20.0, 30.0})).isOk());

    const auto systems = testsupport::entitiesOf(CartesianType);
    // This has to stop the test on an empty result, since systems[0] is read next.
    ASSERT_EQ(systems.size(), 1U);
    const auto system = systemOf(systems[0]);
    EXPECT_EQ(host::CoordinateHelper::getOrigin(system), (Zyn::ZynDouble3DPoint{10.0, 20.0, 30.0}));
    EXPECT_EQ(host::CoordinateHelper::getType(system), 0);
    const host::EulerAngleSet angles = host::CoordinateHelper::getEulerAngles(system);
    EXPECT_TRUE(angles[0].isSet);
    // 0.3 went in with the angle unit code and has to come out as 0.3, with no conversion on the
    // way.
    EXPECT_DOUBLE_EQ(angles[0].value.value, 0.3);
    EXPECT_FALSE(angles[1].isSet);
    EXPECT_EQ(utf8(host::CoordinateHelper::getDescription(system)), "frame at the bracket");
    EXPECT_EQ(utf8(host::CoordinateHelper::getName(system)), "Coordinate System");

    const auto unreferenced = host::DisplayNodeManager::instance().queryCoordinateSystemUnRefGroup(false);
    ASSERT_TRUE(unreferenced);
    // The system sits under a node of its own, named after it, in the unreferenced group.
    const auto node = systems[0]->getParent();
    ASSERT_TRUE(node);
    EXPECT_EQ(utf8(node->getTypeName()), "Simulation.CoordSystemGroup");
    EXPECT_EQ(utf8(node->getName()), "Coordinate System");
    // The nesting is system, own node, group. The two ends are compared by object id, so it
    // doesn't matter whether both calls return the same pointer.
    EXPECT_EQ(node->getParent()->getEntityReference().objectId(),
              unreferenced->getEntityReference().objectId());

    // Calling back() on an empty list is undefined, so the test ends here if no message was shown.
    ASSERT_FALSE(bench.messages().empty());
    const auto& shown = bench.messages().back();
    EXPECT_EQ(shown.key, "MSG_COORDINATE_SYSTEM_CREATED");
    EXPECT_EQ(shown.severity, host::Severity::Info);
    ASSERT_EQ(shown.arguments.size(), 1U);
    EXPECT_EQ(utf8(shown.arguments[0]), "Coordinate System");
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Create Coordinate System");

    // Recorded before undo, so that redo is held to the same state the command itself produced.
    const std::string after = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_TRUE(testsupport::entitiesOf(CartesianType).empty());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), after);
}

TEST(CoordinateSystemCreation, EachTypeMakesItsKindOfEntity) {
    host::Workbench bench;
    // The index is the type value sent in the bundle: 0, 1 and 2 in this order. All three systems
    // go into one bench, so when type 1 is checked the Cartesian system is already there and must
    // not be counted among the cylindrical ones.
    const char16_t* kinds[] = {CartesianType, host::entitytype::CoordSystemCylindrical,
                               u"Simulation.CoordSystem.Spherical"};
    for (std::int32_t type = 0; type < 3; ++type) {
        ASSERT_TRUE(runCreate(bench, systemBundle(type, {1.0, 2.0, 3.0})).isOk()) << type;
        EXPECT_EQ(testsupport::entitiesOf(kinds[type]).size(), 1U) << type;
    }
}

TEST(CoordinateSystemCreation, RefusedBundlesChangeNothing) {
    struct Case {
        const char* what;
        DataBunch bundle;
    };
    // The origin passed here is only a filler; removing the key makes it absent, which is a
    // different case from an origin at zero.
    DataBunch noOrigin = systemBundle(0, {});
    noOrigin.remove(host::coordinatekey::OriginPoint);
    // 5 and -1 lie on either side of the accepted types 0 to 2. Both come with a complete origin,
    // so the type alone can be the reason for the refusal.
    const Case cases[] = {
        {"type 5", systemBundle(5, {10.0, 20.0, 30.0})},
        {"type -1", systemBundle(-1, {10.0, 20.0, 30.0})},
        {"no origin", noOrigin},
    };
    for (const Case& c : cases) {
        host::Workbench bench;
        const std::string before = bench.fingerprint();
        // The count is compared with its own earlier value, not with zero, so messages already on
        // the bench don't matter.
        const std::size_t shown = bench.messages().size();

        EXPECT_EQ(runCreate(bench, c.bundle).status(), Zyn::ZynStatusFailure) << c.what;

        EXPECT_EQ(bench.fingerprint(), before) << c.what;
        EXPECT_FALSE(bench.undoStack().canUndo()) << c.what;
        EXPECT_EQ(bench.messages().size(), shown) << c.what;
    }
}

}  // namespace
