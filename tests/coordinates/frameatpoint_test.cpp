// The frame a coordinate system gives at a point: its own axes for a rectangular system, and the
// directions of its coordinates for a cylindrical and a spherical one, with the system's own axes
// where those directions are undefined. Also what a tool hears from the orientation panel while no
// orientation service has registered.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"
#include "host/api/base/utmposition.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/coordinates.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;
using modeling::SettedFloatValueWraper;
using Point = Zyn::ZynDouble3DPoint;

// The quarter turn is given as pi / 2 in floating point, whose cosine is about 6e-17 and not zero,
// so axes cannot be compared exactly.
constexpr double Tolerance = 1e-12;
// Away from zero, so that mixing up a point with its offset from the system shows.
const Point Origin{1.0, 2.0, 3.0};
// A quarter turn about Z: the system's X is the model's Y, its Y the model's -X.
const Point OwnX{0.0, 1.0, 0.0};
const Point OwnY{-1.0, 0.0, 0.0};
const Point OwnZ{0.0, 0.0, 1.0};

// The system comes back through the reference the lambda captures. A failed creation is only
// recorded, so the caller may get an empty pointer.
host::CoordinateHelper::SystemPointer makeSystem(host::Workbench& bench, host::CoordinateType type) {
    DataBunch bundle;
    bundle.setValue(host::coordinatekey::Type, static_cast<std::int32_t>(type));
    bundle.setValue(host::coordinatekey::OriginPoint, Origin);
    modeling::SettedFloatValueWraperSequence angles;
    // Only the first angle is flagged as set. It turns the system by 90 degrees about Z, which
    // takes (1, 0, 0) to (0, 1, 0), the value of OwnX.
    angles.push_back(SettedFloatValueWraper(true, std::numbers::pi / 2, host::UnitCode::Angle));
    angles.push_back(SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
    angles.push_back(SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle));
    bundle.setValue(host::coordinatekey::EulerAngles, angles);
    host::CoordinateHelper::SystemPointer system;
    bench.act([&] {
        EXPECT_TRUE(host::CoordinateHelper::setAttributesWithCreation(bundle.toCmdParams(), system).isOk());
    });
    return system;
}

// The offset is measured from Origin along the model's axes, not the system's; x, y and z are the
// expected frame axes, also in model directions.
struct FrameCase {
    const char* what;
    host::CoordinateType type;
    Point offset;
    Point x;
    Point y;
    Point z;
};

void expectNear(const Point& actual, const Point& expected, const std::string& what) {
    EXPECT_TRUE(actual.isNear(expected, Tolerance))
        << what << ": " << actual.text() << " against " << expected.text();
}

TEST(CoordinateFrameAtPoint, FollowsTheKindOfSystem) {
    using host::CoordinateType;
    // In the second case the offset (-3, 0, 1) points along the system's Y, so the radial axis is
    // OwnY and the tangential one, Z cross radial, is -OwnX. At the equator (0, 3, 0) lies along
    // OwnX, and the polar direction points down, -OwnZ. On the pole the azimuth is taken as zero,
    // giving Z, X, Y; on the cylinder's axis and at the sphere's origin the system's own axes are
    // used.
    const FrameCase cases[] = {
        {"rectangular anywhere", CoordinateType::Rectangular, {4.0, 3.0, 2.0}, OwnX, OwnY, OwnZ},
        {"cylindrical off the axis", CoordinateType::Cylindrical, {-3.0, 0.0, 1.0}, OwnY, -OwnX, OwnZ},
        {"cylindrical on the axis", CoordinateType::Cylindrical, {0.0, 0.0, 4.0}, OwnX, OwnY, OwnZ},
        {"spherical at the equator", CoordinateType::Spherical, {0.0, 3.0, 0.0}, OwnX, -OwnZ, OwnY},
        {"spherical on the pole", CoordinateType::Spherical, {0.0, 0.0, 5.0}, OwnZ, OwnX, OwnY},
        {"spherical at the origin", CoordinateType::Spherical, {0.0, 0.0, 0.0}, OwnX, OwnY, OwnZ},
    };
    host::Workbench bench;
    for (const FrameCase& c : cases) {
        const auto system = makeSystem(bench, c.type);
        host::UTMPosition position;
        const Point point = Origin + c.offset;
        ASSERT_TRUE(host::CoordinateHelper::updateUTMPosForPtInCoord(system, point, position).isOk())
            << c.what;
        // The frame sits at the queried point, not at the system's origin: for the second case at
        // (-2, 2, 4).
        expectNear(position.getLocation(), point, c.what);
        expectNear(position.getAxialX(), c.x, c.what);
        expectNear(position.getAxialY(), c.y, c.what);
        expectNear(position.getAxialZ(), c.z, c.what);
    }
}

TEST(CoordinateFrameAtPoint, TurnsWithTheSystemAroundTheAxis) {
    host::Workbench bench;
    const auto system = makeSystem(bench, host::CoordinateType::Cylindrical);
    // Halfway between the system's X and Y the radial direction bisects them.
    host::UTMPosition position;
    // Along OwnX and OwnY the offset measures 2 and 2, hence 45 degrees; the 7 along the axis must
    // not influence the directions.
    const Point point = Origin + Point{-2.0, 2.0, 7.0};
    ASSERT_TRUE(host::CoordinateHelper::updateUTMPosForPtInCoord(system, point, position).isOk());
    // Each component of a unit vector at 45 degrees, about 0.707.
    const double half = std::numbers::sqrt2 / 2;
    expectNear(position.getAxialX(), Point{-half, half, 0.0}, "radial");
    expectNear(position.getAxialY(), Point{-half, -half, 0.0}, "tangential");
    expectNear(position.getAxialX().cross(position.getAxialY()), position.getAxialZ(), "right-handed");
}

// The position starts with values other than the defaults, so a refusal that resets it would be
// caught. The comparison is exact because nothing may have been computed.
TEST(CoordinateFrameAtPoint, RefusesWhatIsNoSystemAndLeavesThePosition) {
    host::Workbench bench;
    host::UTMPosition position(0.4, 0.5, 0.6);
    position.setLocation(7.0, 8.0, 9.0);
    const host::UTMPosition before = position;
    EXPECT_FALSE(host::CoordinateHelper::updateUTMPosForPtInCoord({}, {1.0, 1.0, 1.0}, position).isOk());
    EXPECT_EQ(position.getLocation(), before.getLocation());
    EXPECT_EQ(position.getMatrix3(), before.getMatrix3());
}

// A stand-in that answers as a service with a coordinate system chosen for the connector.
class ConnectorOnSystem : public modeling::IObjectOrientationQueries {
  public:
    // True for one kind only, which shows whether the caller's kind is really passed on.
    bool isIntegCoordSysOff(const std::string& kind) override {
        return kind == modeling::orientationclient::Connector;
    }
    // The opposite of the answer given while no service is registered, so the two states can be
    // told apart.
    bool isCurrentIntegCoordSysOff() override { return true; }
    EntityPointer getObservedEntity() override { return {}; }
    ReferencePointer getSelectedReferenceConstraint() override { return {}; }
    void recoverOrientationData(const std::string& /*kind*/, bool /*editing*/,
                                EntityPointer /*entity*/) override {
        ++recoveries;
    }
    void onReferenceConstraintSelectionChange(EntityPointer /*constraint*/,
                                              const std::string& /*kind*/) override {}
    // recoverOrientationData returns nothing, so this count is the only trace that a call arrived.
    int recoveries = 0;
};

// No workbench is made here, so the first block sees the fallback answers: false, or an empty
// pointer.
TEST(OrientationQueries, AnswerTheIntegratedSystemUntilAServiceRegisters) {
    namespace orientation = modeling::orientation;
    EXPECT_FALSE(orientation::isIntegCoordSysOff(modeling::orientationclient::Connector));
    EXPECT_FALSE(orientation::isCurrentIntegCoordSysOff());
    EXPECT_FALSE(orientation::getObservedEntity());
    EXPECT_FALSE(orientation::getSelectedReferenceConstraint());
    // With no service there is no result to check; the call just has to return.
    orientation::recoverOrientationData(modeling::orientationclient::Connector, false, {});

    ConnectorOnSystem service;
    ConnectorOnSystem other;
    // Registered by address, and the object lives on this test's stack, so it has to be withdrawn
    // before the test ends.
    orientation::registerService(&service);
    EXPECT_TRUE(orientation::isIntegCoordSysOff(modeling::orientationclient::Connector));
    EXPECT_FALSE(orientation::isIntegCoordSysOff(modeling::orientationclient::ForceMoment));
    orientation::recoverOrientationData(modeling::orientationclient::Connector, false, {});
    // One, not two: the call made before registration was dropped and is not delivered later.
    EXPECT_EQ(service.recoveries, 1);
    // Only the registered service can withdraw itself.
    orientation::withdrawService(&other);
    EXPECT_TRUE(orientation::isCurrentIntegCoordSysOff());
    orientation::withdrawService(&service);
    // Back to the fallback answer, as before the registration.
    EXPECT_FALSE(orientation::isCurrentIntegCoordSysOff());
}

}  // namespace
