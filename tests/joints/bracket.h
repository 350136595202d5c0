#pragma once
// The bracket the joint tests join: one part "Bracket" of three bodies, two pins of radius 5 on
// the z axis (z 0 to 10 and 30 to 40, whose lateral faces are F1 and F2) and a plate from (0, 0, 48)
// to (20, 20, 50) with its corner vertex V at (0, 0, 50); and the joint parameter bundles that the
// panel sends for it.

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/connections/joints.h"
#include "host/api/keys/joints.h"
#include "host/api/loads/regions.h"
#include "host/api/tools/entconvert.h"
#include "host/workbench/workbench.h"
#include "tests/geometry/pinpieces.h"
#include "tests/support/plates.h"
#include "tests/support/texts.h"

namespace jointtest {

namespace key = host::parameterkey::joint;
using Bundle = drovek::vorla::plugin::modeling::DataBunch;
using References = host::EntityReferenceSequence;

constexpr double PinRadius = 5.0;
constexpr double PinHeight = 10.0;
using host::jointkind::Cylindrical;
using host::jointkind::Revolute;
using host::jointkind::Spherical;
constexpr std::int32_t Spread = 1;

struct Bracket {
    host::Workbench bench;
    host::BenchPart lower = bench.addCylinder("Bracket", {PinRadius, PinHeight}, {0, 0, 0});
    host::BenchPart upper = bench.addCylinderTo(lower, "Upper pin", {PinRadius, PinHeight}, {0, 0, 30});
    host::BenchPart plate = bench.addPlateTo(lower, "Plate", {20, 20, 2}, {0, 0, 48});

    host::EntityReference f1() const { return lateralOf(lower); }
    host::EntityReference f2() const { return lateralOf(upper); }
    host::EntityReference v() const { return testsupport::vertexAt(plate, {0, 0, 50}); }

    static host::EntityReference lateralOf(const host::BenchPart& pin) {
        return pin.face(host::pinPieces(*pin.body->geometry()).lateral.index);
    }
};

// A joint's parameter bundle with the reference lists it names, which travel in it by reference
// and so live as long as it.
struct JointParameters {
    using List = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    std::vector<List> lists;
    Bundle bundle;

    void setList(const char* name, const References& references) {
        lists.push_back(List(host::EntConvert::toEntRefList(references)));
        bundle.setAny(name, Zyn::ZynAny_22_3(lists.back()));
    }
    // The outer bundle of the creation command.
    Bundle creation() const {
        Bundle outer;
        outer.setValue(host::commandkey::joint::Parameters, bundle.toCmdParams());
        return outer;
    }
};

// A joint between the two sides, each spread over its side, the axis found from the sides.
inline JointParameters jointBundle(std::int32_t kind, const References& side1, const References& side2) {
    JointParameters joint;
    joint.bundle.setValue(key::Name, icu::UnicodeString(u"Joint"));
    joint.bundle.setValue(key::Kind, kind);
    joint.bundle.setValue(key::Distribution1, Spread);
    joint.bundle.setValue(key::Distribution2, Spread);
    joint.setList(key::Region1, side1);
    joint.setList(key::Region2, side2);
    joint.bundle.setValue(key::AutoAxis, true);
    joint.bundle.setValue(key::AxisPoint, Zyn::ZynDouble3DPoint{0, 0, 20});
    return joint;
}

// The same with the axis at a vertex.
inline JointParameters jointAtBundle(std::int32_t kind, const References& side1, const References& side2,
                                     const host::EntityReference& axis, const Zyn::ZynDouble3DPoint& at) {
    JointParameters joint = jointBundle(kind, side1, side2);
    joint.bundle.setValue(key::AutoAxis, false);
    joint.bundle.setValue(key::AxisPoint, at);
    joint.setList(key::AxisReferences, {axis});
    return joint;
}

// The model's one joint; empty when it has none or several.
inline Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IJointEntityInterface> onlyJoint() {
    using JointPointer = Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IJointEntityInterface>;
    const auto joints = testsupport::entitiesOf(host::entitytype::Joint);
    return joints.size() == 1
               ? testsupport::as<drovek::vorla::plugin::modeling::IJointEntityInterface>(joints[0])
               : JointPointer();
}

// Where the point of one side of a joint lies; (-1, -1, -1) when it has none.
inline Zyn::ZynDouble3DPoint sidePoint(Zyn::EOM::IEOMJointRepInterface& rep, Zyn::EOM::JointSide side) {
    Zyn::EOM::IEOMJointRepInterface::RegionPointer point;
    Zyn::EOM::IEOMJointRepInterface::InstancePointer instance;
    rep.getSidePoint(side, point, instance);
    return host::RegionHelper::getPointLocation(point).value_or(Zyn::ZynDouble3DPoint{-1, -1, -1});
}

// The model's one joint is revolute between the two pins: both side points on their common axis at
// (0, 0, 20), the axis found from the sides and turned to the z axis.
inline void expectRevoluteBetweenPins() {
    constexpr double Near = 1e-6;
    constexpr double HalfPi = std::numbers::pi / 2;
    const auto joint = onlyJoint();
    ASSERT_TRUE(joint);
    const auto rep = testsupport::as<Zyn::EOM::IEOMJointRepInterface>(joint);
    EXPECT_EQ(rep->getKind(), Revolute);
    EXPECT_TRUE(sidePoint(*rep, Zyn::EOM::JointSide::First).isNear({0, 0, 20}, Near));
    EXPECT_TRUE(sidePoint(*rep, Zyn::EOM::JointSide::Second).isNear({0, 0, 20}, Near));
    EXPECT_FALSE(rep->getAxisLocationGiven());
    const auto angles = rep->getAxisOrientation();
    EXPECT_NEAR(angles[0], -HalfPi, Near);
    EXPECT_NEAR(angles[1], HalfPi, Near);
    EXPECT_NEAR(angles[2], HalfPi, Near);
}

// The model's one joint is spherical about the vertex `vertex` at `at`: both side points stand there,
// and so does its axis, which names the vertex.
inline void expectSphericalAt(const host::EntityReference& vertex, const Zyn::ZynDouble3DPoint& at) {
    constexpr double Near = 1e-6;
    const auto joint = onlyJoint();
    ASSERT_TRUE(joint);
    const auto rep = testsupport::as<Zyn::EOM::IEOMJointRepInterface>(joint);
    EXPECT_EQ(rep->getKind(), Spherical);
    EXPECT_TRUE(rep->getAxisLocationGiven());
    EXPECT_TRUE(sidePoint(*rep, Zyn::EOM::JointSide::First).isNear(at, Near));
    EXPECT_TRUE(sidePoint(*rep, Zyn::EOM::JointSide::Second).isNear(at, Near));
    Zyn::ZynDouble3DPoint axis;
    References axisReferences;
    joint->getAxis(axis, axisReferences);
    EXPECT_TRUE(axis.isNear(at, Near));
    ASSERT_EQ(axisReferences.size(), 1U);
    EXPECT_EQ(axisReferences[0], vertex);
}

}  // namespace jointtest
