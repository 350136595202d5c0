// The interface-point tool's parameter service as the panel, the tool and the orientation panel
// reach it through the loaded library: one service under the tool's names, its defaults, the keys
// it announces and to whom, the parameters it exports, and the values it loads from an interface
// point being edited, which the host keeps with undo.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/interfacepoints.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iinterfacepointparaminterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "tests/support/paneldataprobe.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::SettedFloatValueWraper;

namespace key = host::panelkey::interfacepoint;
namespace parameter = host::parameterkey::interfacepoint;
namespace textkey = host::textkey::interfacepoint;
// Passed as the change source of the setters, so an entry a listener hears can be told apart from
// those that initParams makes under the tool's own source.
constexpr const char* PanelSource = "panel";

// Builds the entry the probe's handler is expected to record for one announcement: the source, a
// colon and the key. Comparing whole lists of these checks source, key, order and number of
// announcements together.
std::string heardAs(const std::string& source, const char* name) {
    return source + ":" + name;
}

// The probe base supplies the service, its listener holder, the typed coordinates and the
// recording handler. Each test constructs its own instance, and the expected lists count on a
// record that starts empty and on a listener that is already registered once.
struct Parameters : testsupport::PanelDataProbe<modeling::IInterfacePointParamInterface> {
    Parameters() : PanelDataProbe(host::commandname::interfacepoint::Gesture) {}

    // Reads the six flags in the order X, Y, Z, RX, RY, RZ. The literal vectors in the tests
    // depend on that order: index 2 is Z and index 4 is RY.
    std::vector<bool> freedoms() {
        return {data->getX(), data->getY(), data->getZ(), data->getRX(), data->getRY(), data->getRZ()};
    }
};

// Looks the key up the way the host's localized strings are read, so expectations follow the text
// resources instead of repeating them.
icu::UnicodeString text(const char* key) {
    return host::LocalStr(key, "").getUStr();
}

TEST(InterfacePointParam, IsOneServiceUnderTheToolsNamesWithTheDefaultsOfANewPoint) {
    Parameters panel;
    ASSERT_TRUE(panel.data && panel.holder && panel.coordinates);
    for (const char* name : host::commandname::interfacepoint::All) {
        Zyn::ZynSmartPointer<modeling::IInterfacePointParamInterface> same;
        same.narrowFrom(panel.registry()->getFeatureDataService(name).target(), false);
        // Compares object identity, not equal contents: every name in the list has to lead to the
        // same instance, or a value set under one name would be missing under another.
        EXPECT_EQ(same.get(), panel.data.get()) << name;
    }
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceInfoInterface> info;
    info.narrowFrom(panel.data.target(), false);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->getName(), "drovek.vorla.plugin.modeling.BizLogic:InterfacePointParamSS");

    EXPECT_EQ(panel.data->getInterfacePointName(), text(textkey::DefaultName));
    // The literal pins the actual wording; the comparison with the looked-up text would also pass
    // if the lookup and the default went wrong in the same way.
    EXPECT_EQ(panel.data->getInterfacePointName(), u"Interface Point");
    EXPECT_TRUE(panel.data->getDescription().isEmpty());
    EXPECT_TRUE(panel.data->getAutoAppliedMode());
    EXPECT_FALSE(panel.data->getApproach());
    EXPECT_TRUE(panel.data->getRigidDistribution());
    EXPECT_EQ(panel.freedoms(), std::vector<bool>(6, true));
    for (const SettedFloatValueWraper& angle :
         {panel.data->getAlpha(), panel.data->getBeta(), panel.data->getGamma()}) {
        EXPECT_FALSE(angle.isSet);
        // An angle that is not set still carries its unit, so the unit code is checked
        // independently of the flag.
        EXPECT_EQ(angle.value.unitCode, host::UnitCode::Angle);
    }
    EXPECT_EQ(panel.data->getWorkflowId(), textkey::AutoDirect);
}

TEST(InterfacePointParam, TheWorkflowFollowsTheApproachAndTheApplyMode) {
    Parameters panel;
    struct Case {
        bool remote;
        bool autoApplied;
        const char* id;
    };
    // The four cases are all combinations of the two flags. Each pass sets both, so no case leans
    // on what the previous one left in the service; for example, remote true with auto-apply false
    // must give the manual remote workflow.
    for (const Case& each :
         {Case{false, true, textkey::AutoDirect}, Case{false, false, textkey::ManualDirect},
          Case{true, true, textkey::AutoRemote}, Case{true, false, textkey::ManualRemote}}) {
        (void)panel.data->setApproach(PanelSource, each.remote);
        (void)panel.data->setAutoAppliedMode(PanelSource, each.autoApplied);
        EXPECT_EQ(panel.data->getWorkflowId(), icu::UnicodeString(each.id));
        EXPECT_EQ(panel.data->isRemoteApproach(), each.remote);
    }
}

// Runs in stages on one recorder: single setters first, then the count of registrations, then the
// announcement of all keys. The recorder accumulates, so it is cleared before each later stage
// whose entries are counted.
TEST(InterfacePointParam, SettersStoreAndAnnounceTheirKeysToTheirListenersInOrder) {
    Parameters panel;
    EXPECT_TRUE(panel.data->setInterfacePointName(PanelSource, u"").isOk());
    EXPECT_EQ(panel.data->getInterfacePointName(), text(textkey::DefaultName));
    (void)panel.data->setRY(PanelSource, false);
    (void)panel.data->setRigidDistribution(PanelSource, false);
    (void)panel.data->setBeta(PanelSource, SettedFloatValueWraper(true, 0.25, host::UnitCode::Angle));
    // The apply mode is never announced on its own; without a source nobody is told.
    (void)panel.data->setAutoAppliedMode(PanelSource, false);
    (void)panel.data->setDescription("", u"at the flange");
    // Six setters ran but four entries are expected, in call order. The whole list is compared, so
    // an extra, missing or reordered announcement fails.
    EXPECT_EQ(panel.handler->heard,
              (std::vector<std::string>{heardAs(PanelSource, key::Name), heardAs(PanelSource, key::RY),
                                        heardAs(PanelSource, key::RigidDistribution),
                                        heardAs(PanelSource, key::Beta)}));
    // Storing does not depend on announcing: the description is kept although the list above has
    // no entry for it.
    EXPECT_EQ(panel.data->getDescription(), u"at the flange");
    // Only index 4, RY, was switched off; the other freedoms keep their default of true.
    EXPECT_EQ(panel.freedoms(), (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_EQ(panel.data->getBeta(), SettedFloatValueWraper(true, 0.25, host::UnitCode::Angle));

    // A listener registered twice hears twice; one removal takes one registration away.
    (void)panel.holder->addPropertyChangeHandler(panel.listener());
    panel.handler->heard.clear();
    (void)panel.data->setX(PanelSource, false);
    // One change heard twice, because the probe's own registration and the one just added both
    // count.
    EXPECT_EQ(panel.handler->heard.size(), 2U);
    EXPECT_TRUE(panel.holder->removePropertyChangeHandler(panel.listener()).isOk());
    panel.handler->heard.clear();
    (void)panel.data->setX(PanelSource, true);
    EXPECT_EQ(panel.handler->heard.size(), 1U);
    EXPECT_TRUE(panel.holder->removePropertyChangeHandler(panel.listener()).isOk());
    // Two registrations were made and two were removed, so a third removal finds nothing and must
    // report failure. An empty handler is refused in the same way.
    EXPECT_FALSE(panel.holder->removePropertyChangeHandler(panel.listener()).isOk());
    EXPECT_FALSE(panel.holder->addPropertyChangeHandler({}).isOk());

    // Every key at once, none with an empty source.
    (void)panel.holder->addPropertyChangeHandler(panel.listener());
    panel.handler->heard.clear();
    panel.data->notifyAllProperties("");
    EXPECT_TRUE(panel.handler->heard.empty());
    panel.data->notifyAllProperties(PanelSource);
    // The total covers the apply mode too: its setter stays silent, yet its key comes first when
    // everything is announced. Adding or removing a key changes this number.
    EXPECT_EQ(panel.handler->heard.size(), 17U);
    EXPECT_EQ(panel.handler->heard.front(), heardAs(PanelSource, key::AutoApplied));
    EXPECT_EQ(panel.handler->heard.back(), heardAs(PanelSource, key::Initialize));
}

TEST(InterfacePointParam, ATypedPointWithANaNIsNeitherStoredNorAnnounced) {
    Parameters panel;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A valid point goes in first, so the check can tell a refused point from one that was reset.
    // The second call differs only in its middle coordinate, and one bad coordinate must reject
    // the whole point: 1, 2, 3 stays and only the first call is heard.
    panel.coordinates->setCoordValue(PanelSource, 1, 2, 3);
    panel.coordinates->setCoordValue(PanelSource, 1, nan, 3);
    EXPECT_EQ(panel.coordinates->getCoordValue(), (Zyn::ZynDouble3DPoint{1, 2, 3}));
    EXPECT_EQ(panel.handler->heard, std::vector<std::string>{heardAs(PanelSource, key::CoordValue)});
}

// Sets a few values away from their defaults and leaves the rest, so the bundle has to show both
// changed and untouched parameters.
TEST(InterfacePointParam, ExportsTheCreationParametersButTheApplyModeAndTheTypedPoint) {
    Parameters panel;
    (void)panel.data->setInterfacePointName(PanelSource, u"Flange");
    (void)panel.data->setApproach(PanelSource, true);
    (void)panel.data->setZ(PanelSource, false);
    (void)panel.data->setGamma(PanelSource, SettedFloatValueWraper(true, 0.5, host::UnitCode::Angle));
    panel.coordinates->setCoordValue(PanelSource, 1, 2, 3);
    const modeling::DataBunch bundle(panel.data->exportCmdParams());

    icu::UnicodeString name;
    EXPECT_TRUE(bundle.getValue(parameter::Name, name));
    EXPECT_EQ(name, u"Flange");
    // Starts with text so that an empty result proves the read wrote to the variable.
    icu::UnicodeString description{u"unread"};
    EXPECT_TRUE(bundle.getValue(parameter::Description, description));
    EXPECT_TRUE(description.isEmpty());
    struct Flag {
        const char* key;
        bool value;
    };
    // The approach is true and the third freedom, Z, is false because the setters above changed
    // them; the other flags still hold their defaults.
    for (const Flag& flag : {Flag{parameter::CreationApproach, true}, Flag{parameter::DistributionType, true},
                             Flag{parameter::Freedoms[0], true}, Flag{parameter::Freedoms[1], true},
                             Flag{parameter::Freedoms[2], false}, Flag{parameter::Freedoms[3], true},
                             Flag{parameter::Freedoms[4], true}, Flag{parameter::Freedoms[5], true}}) {
        // Starts as the opposite of the expected value, so a read that reports success without
        // writing the flag fails the next comparison.
        bool value = !flag.value;
        EXPECT_TRUE(bundle.getValue(flag.key, value)) << flag.key;
        EXPECT_EQ(value, flag.value) << flag.key;
    }
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper gamma;
    EXPECT_TRUE(bundle.getValue(parameter::Alpha, alpha));
    EXPECT_TRUE(bundle.getValue(parameter::Gamma, gamma));
    EXPECT_FALSE(alpha.isSet) << "an angle not set travels unset";
    EXPECT_EQ(gamma, SettedFloatValueWraper(true, 0.5, host::UnitCode::Angle));
    // Name and description make 2, the flags checked above 8 and the three angles 3, which gives
    // 13. Beta is not read by itself but is covered by this count.
    EXPECT_EQ(bundle.size(), 13U) << "neither the apply mode nor the typed point";
}

// An interface point as the host keeps one, made through its entity factory.
Zyn::ZynSmartPointer<modeling::IInterfacePointEntityInterface> interfacePoint(host::Workbench& bench,
                                                                              bool remote, bool oriented) {
    Zyn::ZynSmartPointer<modeling::IInterfacePointEntityInterface> entity;
    // Creation and all the setters run inside one act, so a single undo takes the whole point
    // away; the undo test at the end relies on that.
    bench.act([&] {
        entity.narrowFrom(host::ServiceHelper::getEntityFactory()
                              ->createEntity(host::entitytype::InterfacePoint, u"Flange", {}, false)
                              .target(),
                          false);
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMInterfacePointInterface> point;
        point.narrowFrom(entity.target(), false);
        // The setters run only if the created entity also offers the point interface. Otherwise
        // the entity is returned without these values, or empty, which is why callers assert on
        // it.
        if (point) {
            entity->setCreationApproach(remote);
            point->setDescription(u"bolted");
            // The decimal digits are the code, one digit for each free direction from 1 to 6; the
            // number is not a bit mask.
            point->setDegreeOfFreedom(135);
            point->setRigidDistribution(false);
            // Three different values, so swapped angles would show. Each is an exact binary
            // fraction, which lets the tests compare with equality instead of a tolerance.
            point->setOrientation(oriented, {0.5, 0.25, 0.125});
        }
    });
    return entity;
}

// Two records are in play: the one for a new point, filled first with recognisable values, and the
// one loaded from the edited entity. Loading must not overwrite the first, since it comes back
// when editing ends.
TEST(InterfacePointParam, AnEditedPointIsLoadedIntoItsOwnRecordAndLettingItGoRestoresTheNewOne) {
    Parameters panel;
    (void)panel.data->setInterfacePointName(PanelSource, u"Kept");
    panel.coordinates->setCoordValue(PanelSource, 1, 2, 3);
    const auto edited = interfacePoint(panel.bench, true, true);
    ASSERT_TRUE(edited);

    // Drops the entries of the two setters above, so that what follows is only what loading
    // announces.
    panel.handler->heard.clear();
    panel.data->initParams(modeling::ToolChangeSource, Zyn::ZynIService(edited));
    // Loading a point switches automatic apply off, and with the entity's remote approach this
    // yields the manual remote workflow.
    EXPECT_FALSE(panel.data->getAutoAppliedMode());
    EXPECT_EQ(panel.data->getWorkflowId(), textkey::ManualRemote);
    EXPECT_EQ(panel.data->getInterfacePointName(), u"Flange");
    EXPECT_EQ(panel.data->getDescription(), u"bolted");
    EXPECT_TRUE(panel.data->getApproach());
    EXPECT_FALSE(panel.data->getRigidDistribution());
    // Freedoms 1, 3 and 5: along X and Z, about Y.
    EXPECT_EQ(panel.freedoms(), (std::vector<bool>{true, false, true, false, true, false}));
    const std::vector<std::pair<SettedFloatValueWraper, double>> angles{
        {panel.data->getAlpha(), 0.5}, {panel.data->getBeta(), 0.25}, {panel.data->getGamma(), 0.125}};
    for (const auto& [angle, expected] : angles) {
        EXPECT_TRUE(angle.isSet);
        EXPECT_EQ(angle.value.value, expected);
        EXPECT_EQ(angle.value.unitCode, host::UnitCode::Angle);
    }
    // The point 1, 2, 3 typed for the new point does not show through while another is edited; the
    // edited record has its own, still at its default.
    EXPECT_EQ(panel.coordinates->getCoordValue(), (Zyn::ZynDouble3DPoint{}));
    std::vector<std::string> expected;
    for (const char* each : key::AllKeys) {
        expected.push_back(heardAs(modeling::ToolChangeSource, each));
    }
    // Loading announces every key once, in the order of the key list and under the source given to
    // initParams, including keys whose values did not change.
    EXPECT_EQ(panel.handler->heard, expected);

    // A point without an orientation clears the flags; anything else brings the new point back.
    panel.data->initParams(modeling::ToolChangeSource,
                           Zyn::ZynIService(interfacePoint(panel.bench, false, false)));
    // The helper passes the same angles with the orientation flag false, so the flag decides
    // whether they count as set.
    EXPECT_FALSE(panel.data->getAlpha().isSet);
    EXPECT_FALSE(panel.data->getApproach());
    panel.data->initParams(modeling::ToolChangeSource, {});
    // The name set before editing and the automatic mode are back, and the workflow follows the
    // untouched direct approach of the new point's record.
    EXPECT_EQ(panel.data->getInterfacePointName(), u"Kept");
    EXPECT_TRUE(panel.data->getAutoAppliedMode());
    EXPECT_EQ(panel.data->getWorkflowId(), textkey::AutoDirect);
}

// Works on the model entity alone, without the parameter service. Two acts make two undo steps,
// and a fingerprint taken before each gives the state that undoing it must reproduce.
TEST(InterfacePointModel, ThePointsValuesGoBackWithUndo) {
    host::Workbench bench;
    const auto before = bench.fingerprint();
    const auto entity = interfacePoint(bench, true, true);
    ASSERT_TRUE(entity);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInterfacePointInterface> point;
    point.narrowFrom(entity.target(), false);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->getDegreeOfFreedom(), 135U);
    const auto made = bench.fingerprint();

    bench.act([&] {
        // Real angles are passed together with a false flag on purpose: they must be dropped, so
        // the angles read back as zeros and not as 1, 2, 3.
        point->setOrientation(false, {1, 2, 3});
        point->setDegreeOfFreedom(6543);
        entity->setCreationApproach(false);
    });
    EXPECT_FALSE(point->hasOrientation());
    EXPECT_EQ(point->getEulerAngles(), (std::array<double, 3>{})) << "no angles without an orientation";
    // The digits come back in ascending order, so 6543 reads as 3456 and the order in which
    // freedoms are given makes no difference.
    EXPECT_EQ(point->getDegreeOfFreedom(), 3456U) << "one code for one set of freedoms";
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), made);
    // Read through the pointers obtained before the undo, so the old values must return to the
    // same objects. The second undo then removes the creation step itself.
    EXPECT_TRUE(point->hasOrientation());
    EXPECT_EQ(point->getEulerAngles(), (std::array<double, 3>{0.5, 0.25, 0.125}));
    EXPECT_TRUE(entity->getCreationApproach());
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

}  // namespace
