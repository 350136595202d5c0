// The point-mass records as they travel in anys: each reads back what was written, field by field
// in the order the tool and the host agree on, and a cut stream is refused without touching the
// target.

#include <gtest/gtest.h>

#include "framework/bindings/variantmarshalling.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/units/unitcodes.h"
#include "host/tools/entityreferencelist.h"

namespace host::testing {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::uint64_t PickedType = 42;
constexpr std::int64_t FirstPicked = 7;

modeling::PointMassCommonData sampleCommon() {
    modeling::PointMassCommonData data;
    data.name = u"Mass(1)";
    data.description = u"motor";
    data.inertia.approach = true;
    data.inertia.isRigidDistribution = true;
    data.inertia.mass = {true, 2.5, host::UnitCode::Mass};
    data.inertia.lxx = {true, 1.0, host::UnitCode::Inertia};
    data.inertia.lxy = {false, 0.0, host::UnitCode::Inertia};
    data.inertia.lxz = {true, -3.0, host::UnitCode::Inertia};
    data.inertia.lyy = {true, 4.0, host::UnitCode::Inertia};
    data.inertia.lyz = {true, 5.0, host::UnitCode::Inertia};
    data.inertia.lzz = {true, 6.0, host::UnitCode::Inertia};
    return data;
}

// The stream of an any with its last byte cut off.
Zyn::ZynAny_22_3 cut(const Zyn::ZynAny_22_3& any) {
    Zyn::ZynAny_22_3 shortened;
    Zyn::ZynMarshaller_22_3* stream = shortened.initializeStream();
    stream->writeBytes(any.stream()->bytes().data(), any.stream()->size() - 1);
    shortened.setData(any.typeCode(), stream);
    return shortened;
}

TEST(PointMassRecords, TheCommonDataAndThePanelValuesReadBackAsWritten) {
    const auto common = sampleCommon();
    modeling::PointMassCommonData commonBack;
    ASSERT_TRUE(Zyn::ZynAny_22_3(common) >>= commonBack);
    EXPECT_EQ(commonBack, common);

    modeling::PointMassParamData param{
        common, {true, 10.0, host::UnitCode::Angle}, {}, {true, -30.0, host::UnitCode::Angle}};
    modeling::PointMassParamData paramBack;
    ASSERT_TRUE(Zyn::ZynAny_22_3(param) >>= paramBack);
    EXPECT_EQ(paramBack, param);
    // Each record keeps its own type: the panel values are no common data.
    EXPECT_FALSE(Zyn::ZynAny_22_3(param) >>= commonBack);
    EXPECT_NE(Zyn::typeCodeOf<modeling::PointMassParamData>(),
              Zyn::typeCodeOf<modeling::PointMassCommonData>());
}

TEST(PointMassRecords, TheLocationAndTheRegionsCarryTheirPicks) {
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
        Zyn::Framework::makeObject<host::EntityReferenceList>(
            host::EntityReferenceSequence{host::EntityReference(PickedType, FirstPicked),
                                          host::EntityReference(PickedType, FirstPicked + 1, 1)}));
    modeling::PointMassRemoteParam remote{true, {10.0, 20.0, 5.0}, list};
    modeling::PointMassRemoteParam remoteBack;
    ASSERT_TRUE(Zyn::ZynAny_22_3(remote) >>= remoteBack);
    EXPECT_TRUE(remoteBack.isPoint);
    EXPECT_EQ(remoteBack.point, remote.point);
    ASSERT_TRUE(remoteBack.references);
    EXPECT_EQ(remoteBack.references->references(), list->references());

    modeling::PointMassRegionParam regions{list};
    modeling::PointMassRegionParam regionsBack;
    ASSERT_TRUE(Zyn::ZynAny_22_3(regions) >>= regionsBack);
    ASSERT_TRUE(regionsBack.regions);
    EXPECT_EQ(regionsBack.regions->count(), 2u);
}

TEST(PointMassRecords, ACutStreamIsRefusedAndLeavesTheTargetAsItWas) {
    const auto common = sampleCommon();
    modeling::PointMassCommonData target = common;
    target.name = u"kept";
    EXPECT_FALSE(cut(Zyn::ZynAny_22_3(common)) >>= target);
    EXPECT_EQ(target.name, icu::UnicodeString(u"kept"));

    modeling::PointMassParamData param{common, {}, {}, {true, 1.0, host::UnitCode::Angle}};
    modeling::PointMassParamData paramTarget;
    EXPECT_FALSE(cut(Zyn::ZynAny_22_3(param)) >>= paramTarget);
    EXPECT_EQ(paramTarget, modeling::PointMassParamData{});
}

}  // namespace
}  // namespace host::testing
