// The point-mass tool's panel data as the panel and the tool reach it through the loaded library:
// one service under the tool's names, its defaults, the keys it announces and to whom, the typed
// point it refuses, and the values it loads from a point mass being edited.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/pointmass.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "tests/support/paneldataprobe.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::SettedFloatValueWraper;

namespace key = host::panelkey::pointmass;

// Builds the "source:key" form in which the probe's handler notes what it hears, so "panel" and a
// key give "panel:" followed by that key. Comparisons with heard depend on both sides using the
// same form.
std::string heardAs(const std::string& source, const char* name) {
    return source + ":" + name;
}

// Opens the panel data under the gesture command's name. The probe brings the bench, the data with
// its coordinate and listener interfaces, and a handler that records announcements, so each test
// starts with a fresh set.
struct PanelData : testsupport::PanelDataProbe<modeling::IPointMassDataInterface> {
    PanelData() : PanelDataProbe(host::commandname::pointmass::Gesture) {}
};

TEST(PointMassData, IsOneServiceUnderTheToolsNamesWithTheDefaultsOfANewPointMass) {
    PanelData panel;
    // Three interfaces are needed by the tests; going on without one of them would dereference a
    // null pointer.
    ASSERT_TRUE(panel.data && panel.holder && panel.coordinates);
    for (const char* name : host::commandname::pointmass::All) {
        Zyn::ZynSmartPointer<modeling::IPointMassDataInterface> same;
        same.narrowFrom(panel.registry()->getFeatureDataService(name).target(), false);
        // Equal addresses show that each name leads to the same object, so a value set under one
        // name is seen under the others. Both pointers are narrowed to the same interface first,
        // since one object may have different addresses for different interfaces.
        EXPECT_EQ(same.get(), panel.data.get()) << name;
    }
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceInfoInterface> info;
    info.narrowFrom(panel.data.target(), false);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->getName(), "drovek.vorla.plugin.modeling.BizLogic:PointMassDataSS");

    EXPECT_EQ(panel.data->getPointMassName(), host::LocalStr(host::textid::pointmass::DefaultName).getUStr());
    // Checked apart from the line above, because a text that could not be found might be empty on
    // both sides and still compare equal.
    EXPECT_FALSE(panel.data->getPointMassName().isEmpty());
    EXPECT_TRUE(panel.data->getIsAutoAppliedMode());
    EXPECT_FALSE(panel.data->getApproach());
    EXPECT_FALSE(panel.data->getIsRigidDistribution());
    EXPECT_EQ(panel.data->getWorkflowInstruction(), u"260019");
    // Pairs each of the ten numbers with the unit code it must carry. An unset number still has
    // its quantity, so a reader may look at the unit without asking isSet first.
    const std::vector<std::pair<SettedFloatValueWraper, std::uint16_t>> numbers{
        {panel.data->getMass(), host::UnitCode::Mass},   {panel.data->getLxx(), host::UnitCode::Inertia},
        {panel.data->getLxy(), host::UnitCode::Inertia}, {panel.data->getLxz(), host::UnitCode::Inertia},
        {panel.data->getLyy(), host::UnitCode::Inertia}, {panel.data->getLyz(), host::UnitCode::Inertia},
        {panel.data->getLzz(), host::UnitCode::Inertia}, {panel.data->getAlpha(), host::UnitCode::Angle},
        {panel.data->getBeta(), host::UnitCode::Angle},  {panel.data->getGamma(), host::UnitCode::Angle}};
    for (const auto& [number, quantity] : numbers) {
        EXPECT_FALSE(number.isSet);
        EXPECT_EQ(number.value.unitCode, quantity);
    }
}

TEST(PointMassData, WorkflowInstructionFollowsTheApproachAndTheApplyMode) {
    PanelData panel;
    struct Case {
        bool approach;
        bool autoApplied;
        const char16_t* id;
    };
    // The four combinations of the two switches, each with its own instruction. The data keeps its
    // state from one round to the next, so both switches are set every time. The distribution type
    // follows the approach alone: it is the same for both apply modes.
    for (const Case& each : {Case{false, true, u"260019"}, Case{false, false, u"260021"},
                             Case{true, true, u"260025"}, Case{true, false, u"260027"}}) {
        panel.data->setApproach("panel", each.approach);
        (void)panel.data->setIsAutoAppliedMode("panel", each.autoApplied);
        EXPECT_EQ(panel.data->getWorkflowInstruction(), each.id);
        EXPECT_EQ(panel.data->getIsDistributionTypeEnable(), each.approach);
    }
}

TEST(PointMassData, SettersStoreAndAnnounceTheirKeysToTheirListenersInOrder) {
    PanelData panel;
    // An empty name is not kept: the default name takes its place. The call is still announced, so
    // the name's key is the first one heard.
    panel.data->setPointMassName("panel", u"");
    EXPECT_EQ(panel.data->getPointMassName(), host::LocalStr(host::textid::pointmass::DefaultName).getUStr());
    panel.data->setMass("panel", SettedFloatValueWraper(true, 2.5, host::UnitCode::Mass));
    panel.data->setLyz("panel", SettedFloatValueWraper(true, 0.5, host::UnitCode::Inertia));
    (void)panel.data->setGamma("panel", SettedFloatValueWraper(true, 0.25, host::UnitCode::Angle));
    // Without a source a value is stored and nobody is told.
    panel.data->setDescription("", u"under the plate");
    // Comparing the whole list checks three things at once: the order, that each setter is heard
    // once, and that the description set without a source is missing.
    EXPECT_EQ(panel.handler->heard,
              (std::vector<std::string>{heardAs("panel", key::Name), heardAs("panel", key::Mass),
                                        heardAs("panel", key::Lyz), heardAs("panel", key::Gamma)}));
    // The same values read as one record. The description is there although nobody heard of it,
    // and a number that was never touched, such as lxx, stays unset.
    const modeling::PointMassPanelData values = panel.data->getPointMassData();
    EXPECT_EQ(values.common.description, u"under the plate");
    EXPECT_EQ(values.common.inertia.mass.value.value, 2.5);
    EXPECT_TRUE(values.common.inertia.lyz.isSet);
    EXPECT_EQ(values.gamma.value.value, 0.25);
    EXPECT_FALSE(values.common.inertia.lxx.isSet);

    // A listener registered twice hears twice; one removal takes one registration away.
    (void)panel.holder->addPropertyChangeHandler(panel.listener());
    panel.handler->heard.clear();
    // The flag changes from false to true here and back to false below, so neither count depends
    // on what happens when a setter repeats the present value.
    panel.data->setIsRigidDistribution("panel", true);
    EXPECT_EQ(panel.handler->heard.size(), 2U);
    EXPECT_TRUE(panel.holder->removePropertyChangeHandler(panel.listener()).isOk());
    panel.handler->heard.clear();
    panel.data->setIsRigidDistribution("panel", false);
    EXPECT_EQ(panel.handler->heard.size(), 1U);
    // Two registrations allow two removals. The third finds nothing left to remove and must report
    // failure, as must adding an empty listener.
    EXPECT_TRUE(panel.holder->removePropertyChangeHandler(panel.listener()).isOk());
    EXPECT_FALSE(panel.holder->removePropertyChangeHandler(panel.listener()).isOk());
    EXPECT_FALSE(panel.holder->addPropertyChangeHandler({}).isOk());
}

TEST(PointMassData, ATypedPointWithANaNIsNeitherStoredNorAnnounced) {
    PanelData panel;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A valid point goes in first, so there is something to keep. One NaN then refuses the whole
    // point: 4 and 6 are not stored either, the value stays at 1, 2, 3, and only the first call is
    // heard.
    panel.coordinates->setCoordValue("panel", 1, 2, 3);
    panel.coordinates->setCoordValue("panel", 4, nan, 6);
    EXPECT_EQ(panel.coordinates->getCoordValue(), (Zyn::ZynDouble3DPoint{1, 2, 3}));
    EXPECT_EQ(panel.handler->heard, std::vector<std::string>{heardAs("panel", key::CoordValue)});
}

// A point mass as the host keeps one, made through its entity factory.
Zyn::ZynSmartPointer<modeling::IPointMassEntityInterface> pointMassOf(
    host::Workbench& bench, const modeling::PointMassCommonData& common, std::int32_t option,
    const std::array<double, 3>& angles) {
    // Declared outside the action so that it can be returned after the callback has ended. It
    // stays null if the factory gives no point mass.
    Zyn::ZynSmartPointer<modeling::IPointMassEntityInterface> pointMass;
    bench.act([&] {
        pointMass.narrowFrom(host::ServiceHelper::getEntityFactory()
                                 ->createEntity(host::entitytype::PointMass, common.name, {}, false)
                                 .target(),
                             false);
        // The setters are skipped when nothing could be made, and the caller gets the null
        // pointer, so each caller has to test it before use.
        if (pointMass) {
            pointMass->setCommonData(common);
            pointMass->setCreateOption(option);
            pointMass->setEulerAngles(angles);
        }
    });
    return pointMass;
}

TEST(PointMassData, AnEditedPointMassIsLoadedIntoItsOwnRecordAndLettingItGoRestoresTheNewOne) {
    PanelData panel;
    // These go into the record of a new point mass. The 9.0 differs from the 2.5 of the edited
    // one, so it shows below which of the two records is being read.
    panel.data->setMass("panel", SettedFloatValueWraper(true, 9.0, host::UnitCode::Mass));
    panel.coordinates->setCoordValue("panel", 1, 2, 3);
    modeling::PointMassCommonData common;
    common.name = u"Engine";
    common.description = u"on its mounts";
    // False here, while the point mass is created with the Attached option. The two disagree, so
    // the approach read back tells which of them was used.
    common.inertia.approach = false;
    common.inertia.isRigidDistribution = true;
    common.inertia.mass = SettedFloatValueWraper(true, 2.5, host::UnitCode::Mass);
    common.inertia.lzz = SettedFloatValueWraper(true, 0.75, host::UnitCode::Inertia);
    const std::array<double, 3> angles{0.5, 0.25, 0.125};
    const auto pointMass = pointMassOf(panel.bench, common, modeling::pointmassoption::Attached, angles);
    ASSERT_TRUE(pointMass);

    // Forgets the two announcements made by the setters above, so that what is heard from here on
    // comes from the change of edited entity.
    panel.handler->heard.clear();
    panel.data->setEditEntity(modeling::ToolChangeSource, Zyn::ZynIService(pointMass));
    // A new point mass starts with automatic apply on, but loading one for editing turns it off.
    EXPECT_FALSE(panel.data->getIsAutoAppliedMode());
    EXPECT_EQ(panel.data->getPointMassName(), u"Engine");
    EXPECT_EQ(panel.data->getDescription(), u"on its mounts");
    // The creation option, not the stored flag, says whether it is attached.
    EXPECT_TRUE(panel.data->getApproach());
    EXPECT_TRUE(panel.data->getIsRigidDistribution());
    EXPECT_EQ(panel.data->getMass().value.value, 2.5);
    EXPECT_EQ(panel.data->getLzz().value.value, 0.75);
    EXPECT_FALSE(panel.data->getLxx().isSet);
    // Each angle comes back marked as set and in the angle unit, although the point mass holds
    // them as three bare numbers. They are compared within 1e-12, while the other values are
    // expected exactly.
    for (const auto& [angle, expected] :
         {std::pair{panel.data->getAlpha(), angles[0]}, std::pair{panel.data->getBeta(), angles[1]},
          std::pair{panel.data->getGamma(), angles[2]}}) {
        EXPECT_TRUE(angle.isSet);
        EXPECT_NEAR(angle.value.value, expected, 1e-12);
        EXPECT_EQ(angle.value.unitCode, host::UnitCode::Angle);
    }
    // The typed point 1, 2, 3 belongs to the new point mass's record, so the record being edited
    // shows the origin.
    EXPECT_EQ(panel.coordinates->getCoordValue(), (Zyn::ZynDouble3DPoint{}));
    std::vector<std::string> expected;
    // Every key is expected once, in the order of AllKeys and under the tool's source. Loading
    // announces them all, even for a value such as lxx that is unset both before and after.
    for (const char* each : key::AllKeys) {
        expected.push_back(heardAs(modeling::ToolChangeSource, each));
    }
    EXPECT_EQ(expected.size(), 17U);
    EXPECT_EQ(panel.handler->heard, expected);

    // Something that is not a point mass brings the new point mass's record back as it was.
    panel.data->setEditEntity(modeling::ToolChangeSource, {});
    // The mass is 9.0 again and not 2.5: the edited values went into a separate record and did not
    // overwrite this one.
    EXPECT_EQ(panel.data->getMass().value.value, 9.0);
    EXPECT_TRUE(panel.data->getIsAutoAppliedMode());
    EXPECT_FALSE(panel.data->getAlpha().isSet);
    // The handler was not cleared in between, so letting go adds a second full round: 17 keys for
    // loading and 17 for restoring, 34 in all.
    EXPECT_EQ(panel.handler->heard.size(), 2 * expected.size());
}

// The host keeps the point mass's values under its common-data property, in the record's own type.
TEST(PointMassData, APointMassKeepsItsCommonValuesUnderItsProperty) {
    PanelData panel;
    modeling::PointMassCommonData common;
    common.name = u"Battery";
    common.inertia.mass = SettedFloatValueWraper(true, 40.0, host::UnitCode::Mass);
    const auto pointMass = pointMassOf(panel.bench, common, modeling::pointmassoption::Alone, {});
    ASSERT_TRUE(pointMass);
    // The property comes out as an untyped value. The extraction below succeeds only if it holds
    // the record's own type, and the comparison then covers the whole record, not just the name
    // and the mass.
    Zyn::ZynAny_22_3 stored;
    ASSERT_TRUE(pointMass->getProperty(host::propertykey::pointmass::CommonData, stored).isOk());
    modeling::PointMassCommonData read;
    ASSERT_TRUE(stored >>= read);
    EXPECT_EQ(read, common);
    // A value of another type is refused and changes nothing.
    panel.bench.act([&] {
        // An output argument the setter requires; the test looks only at the status. The value
        // offered is a plain double, which is not the type of the record.
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> command;
        EXPECT_FALSE(
            pointMass->setProperty(host::propertykey::pointmass::CommonData, Zyn::ZynAny_22_3(2.0), command)
                .isOk());
    });
    // Read again after the refused write, so a partly changed record would show up here.
    EXPECT_EQ(pointMass->getCommonData(), common);
    // The identity is the orientation of a point mass without angles.
    EXPECT_EQ(pointMass->getOrientation(), host::UTMPosition().getMatrix3());
}

}  // namespace
