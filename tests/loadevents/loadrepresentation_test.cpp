// Load representation records and their list, without a model: names, copies, removal, what the
// list hands over, quantity codes, the magnitude conversion and the default dynamic component.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/magnitudecomponent.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentation.h"
#include "tests/support/texts.h"

namespace {

using testsupport::utf8;

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::DataBunch;
using modeling::LoadRepresentationList;
using modeling::SettedFloatValueWraper;

// The records name themselves from the host's texts.
struct NoModel {
    // Declared before the list so that it is built first and destroyed last: records need the
    // host's texts whenever they are named.
    host::Workbench bench;
    LoadRepresentationList list{LoadRepresentationList::SetPointer()};
};

TEST(LoadRepresentationList, CopiesAreNumberedAndRemovalIsBoundedAndLeavesNoTraceOfNewRecords) {
    NoModel fixture;
    auto& list = fixture.list;
    const auto first = list.addRepresentation(host::objectclass::ForceMoment);
    // Both copies are taken from the first record, and the second one finds " (1)" in use, so it
    // becomes " (2)".
    EXPECT_EQ(utf8(list.copyRepresentation(first)->getName()), utf8(first->getName()) + " (1)");
    EXPECT_EQ(utf8(list.copyRepresentation(first)->getName()), utf8(first->getName()) + " (2)");
    ASSERT_EQ(list.count(), 3U);
    // With three records the last index is 2, so 3 is one past the end: reading gives an empty
    // pointer and removing does nothing.
    EXPECT_FALSE(list.at(3));
    list.removeRepresentation(3);
    EXPECT_EQ(list.count(), 3U);

    // The record gets a set value just before it is removed, so that it would have something to
    // send if the list still kept it.
    first->setFX(SettedFloatValueWraper(true, 5.0, 41));
    list.removeRepresentation(0);
    EXPECT_EQ(list.count(), 2U);
    // Two copies without a set value each send their name and type; the removed new one nothing.
    EXPECT_EQ(list.getRepresentationParams().size(), 2U);
    for (const auto& entry : list.getNameIndexParams()) {
        // The fallback of 9 makes an entry without the key fail as well as one with an index other
        // than 0.
        EXPECT_EQ(DataBunch(entry).getValueOr("defaultIndex", std::uint64_t{9}), 0U);
    }
}

TEST(LoadRepresentation, OnlySetValuesOfTheTypeTravelAndTypeChangesRename) {
    NoModel fixture;
    const auto record = fixture.list.addRepresentation(host::objectclass::ForceMoment);
    const auto name = record->getName();
    // Setting the type the record already has must not draw a new name.
    record->setTypeName(host::objectclass::ForceMoment);
    EXPECT_EQ(record->getName(), name);

    // The wrapper holds 3.0 but its first argument marks it as not set, and that flag decides
    // whether the value is sent.
    record->setFY(SettedFloatValueWraper(false, 3.0, 41));
    // A static force/moment withholds this value but keeps it: after the change to the dynamic
    // type below it is sent without being set again.
    record->setLoadingApproach(true);
    DataBunch params = record->getParams();
    EXPECT_FALSE(params.hasData(host::definitionkey::FY));
    EXPECT_FALSE(params.hasData(host::definitionkey::LoadingApproach));

    record->setTypeName(host::objectclass::DynamicForceMoment);
    EXPECT_NE(utf8(record->getName()).find("Dynamic"), std::string::npos);
    params = record->getParams();
    EXPECT_TRUE(params.hasData(host::definitionkey::LoadingApproach));
    EXPECT_FALSE(params.hasData(host::definitionkey::FMagnitude));
}

TEST(LoadRepresentation, AnglesOnlyRecomputeComponentsOnceOneIsSet) {
    NoModel fixture;
    const auto record = fixture.list.addRepresentation(host::objectclass::ForceMoment);
    // An angle that is not marked as set must leave the components unset too.
    record->setFAlpha(SettedFloatValueWraper(false, 0.0, 61));
    EXPECT_FALSE(record->getFX().isSet);
    record->setFMagnitude(SettedFloatValueWraper(true, 10.0, 41));
    // With magnitude 10 and this angle at a right angle, the whole force lies in Y and Z, so their
    // hypotenuse is 10. The computed components carry unit code 1, not the 41 given with the
    // magnitude.
    record->setFBeta(SettedFloatValueWraper(true, M_PI / 2, 61));
    EXPECT_TRUE(record->getFX().isSet);
    EXPECT_EQ(record->getFX().value.unitCode, 1U);
    EXPECT_NEAR(std::hypot(record->getFY().value.value, record->getFZ().value.value), 10.0, 1e-9);
}

TEST(LoadRepresentation, QuantityCodesFollowTypeAndMotion) {
    NoModel fixture;
    const auto record = fixture.list.addRepresentation(host::objectclass::EnforcedMotion);
    // Each row holds a motion with its force and moment codes. The rows run on one record, so the
    // unknown "jerk" must reset both codes to 0 instead of keeping those of the acceleration
    // before it.
    const std::vector<std::tuple<std::string, std::uint16_t, std::uint16_t>> rows = {
        {"displacement", 1, 61}, {"velocity", 221, 306}, {"acceleration", 236, 316}, {"jerk", 0, 0}};
    for (const auto& [motion, force, moment] : rows) {
        record->setMotion(motion);
        EXPECT_EQ(record->forceQuantityCode(), force) << motion;
        EXPECT_EQ(record->momentQuantityCode(), moment) << motion;
    }
    EXPECT_EQ(fixture.list.addRepresentation(host::objectclass::ForceMoment)->forceQuantityCode(), 41U);
}

TEST(MagnitudeComponent, ComponentsComeBackFromTheirAngles) {
    // The vectors cover a single axis, a negative direction, a general case and a zero Z. For {0,
    // 0, -5} the sign has to survive the way through angles and magnitude.
    const std::vector<std::array<double, 3>> vectors = {{100, 0, 0}, {0, 0, -5}, {1, 2, 3}, {-4, 0.5, 0}};
    for (const auto& v : vectors) {
        host::MagnitudeComponent there;
        there.setComponent(v[0], v[1], v[2]);
        double alpha = 0;
        double beta = 0;
        double gamma = 0;
        there.getEulerAngle(alpha, beta, gamma);
        // A fresh object, so that the components read below can come from the angles and the
        // magnitude alone.
        host::MagnitudeComponent back;
        back.setEulerAngle(alpha, beta, gamma);
        back.setMagnitude(there.getMagnitude());
        double x = 0;
        double y = 0;
        double z = 0;
        back.getComponent(x, y, z);
        EXPECT_NEAR(x, v[0], 1e-12);
        EXPECT_NEAR(y, v[1], 1e-12);
        EXPECT_NEAR(z, v[2], 1e-12);
    }
}

TEST(SettedDynamicValueWraper, TheDefaultComponentIsOffWithFactorOne) {
    // The two arguments arrive as flag and secondFlag of both halves of the pair.
    const modeling::SettedDynamicValueWraper value(false, true);
    EXPECT_FALSE(value.first.flag);
    EXPECT_TRUE(value.first.secondFlag);
    EXPECT_DOUBLE_EQ(value.first.factor, 1.0);
    EXPECT_TRUE(value.first.points.empty() && value.first.pairs.empty());
    EXPECT_EQ(value.second, value.first);
    modeling::DynamicComponentTable stored = value.first;
    // The added point sets the table apart from a default one, so an extraction that dropped the
    // points would fail the comparison.
    stored.points.push_back({1.0, 2.0, 3.0});
    Zyn::ZynAny_22_3 any(stored);
    modeling::DynamicComponentTable read;
    ASSERT_TRUE(any >>= read);
    EXPECT_EQ(read, stored);
}

}  // namespace
