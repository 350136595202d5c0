// The force/moment panel's data service in the loaded library, as the panel and the tool use it:
// the keys each change announces, the definition list, the two panel records of a new and an
// edited load, and the panel's part of the Apply bundle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/databunch.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/loads/loadevents.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "tests/support/texts.h"

namespace {

using testsupport::as;
using testsupport::text;
using testsupport::utf8;
namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::forcemoment;
using Keys = std::vector<std::string>;
using Value = modeling::SettedFloatValueWraper;

// Writes down every key it hears, with its source.
class KeyLog final : public Zyn::Framework::ZynObjectImpl<modeling::IW2PropertyChangeHandlerInterface> {
  public:
    // Key and source are appended together, in the order of arrival and without dropping repeats,
    // so a handler that is registered twice shows up as doubled keys.
    Zyn::ZynResult_22_3 propertyChanged(const std::string& source, const std::string& changed) override {
        heard.push_back(changed);
        sources.push_back(source);
        return {};
    }
    Keys heard;
    // Not emptied by Panel::take, so it keeps growing over a whole test and its last element is
    // the source of the most recent announcement.
    Keys sources;
};

struct Panel {
    Panel() {
        const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
        service = as<modeling::IForceMomentParamInterface>(registry->getFeatureDataService(key::Panel));
        holder = as<modeling::IW2PropertyChangeHolderInterface>(service);
        // The smart pointer holds the handler for the service, while the plain pointer beside it
        // gives the tests access to the recorded keys. It stays valid as long as handler keeps the
        // object.
        handler = Zyn::ZynSmartPointer<modeling::IW2PropertyChangeHandlerInterface>(log = new KeyLog());
    }
    // Kept out of the constructor so that a test decides when to start hearing, for instance after
    // initialize. The assertion leaves this function only, so a failed registration is reported
    // but the test runs on.
    void listen() { ASSERT_TRUE(holder->addPropertyChangeHandler(handler).isOk()); }
    // Hands over the keys heard since the last call and empties the list, so each expectation
    // covers just the changes made in between. Tests also call it to throw away keys they do not
    // care about.
    Keys take() {
        Keys heard = log->heard;
        log->heard.clear();
        return heard;
    }
    // Declared first, so it is built before the services are fetched from it and destroyed after
    // the pointers to them have been released.
    host::Workbench bench;
    Zyn::ZynSmartPointer<modeling::IForceMomentParamInterface> service;
    Zyn::ZynSmartPointer<modeling::IW2PropertyChangeHolderInterface> holder;
    KeyLog* log = nullptr;
    Zyn::ZynSmartPointer<modeling::IW2PropertyChangeHandlerInterface> handler;
};

Keys keysOf(const Zyn::CmdParameters& parameters) {
    Keys keys;
    for (const auto& entry : parameters) {
        keys.push_back(entry.name);
    }
    return keys;
}

TEST(ForceMomentParam, AFreshServiceAnswersTheDefaultsAndExportsItsEightLoadKeys) {
    Panel panel;
    ASSERT_TRUE(panel.service);
    // Every force/moment command name reaches the one service.
    const auto registry = as<modeling::ZynIBizLogicInterface>(panel.bench.registry());
    EXPECT_EQ(
        as<modeling::IForceMomentParamInterface>(registry->getFeatureDataService("CreateForceMomentCmd"))
            ->getInstanceID(),
        panel.service->getInstanceID());
    EXPECT_EQ(utf8(panel.service->getWorkflowKey()), "WORKFLOW_FORCE_MOMENT_DIRECT_MANUAL");
    EXPECT_EQ(utf8(panel.service->getLoadName()), text("DEFAULT_NAME_FORCE_MOMENT"));
    EXPECT_EQ(panel.service->getFMAlpha(), Value(false, 0.0, host::UnitCode::Angle));
    EXPECT_EQ(panel.service->getFX(), Value(false, 0.0, host::UnitCode::Force));
    // No definition exists before initialize has run, which is what -1 stands for. It is also why
    // setFX is refused on the next line: there is no selected definition to take the value.
    EXPECT_EQ(panel.service->getDefinitionType(), -1);
    EXPECT_FALSE(panel.service->setFX("panel", Value(true, 5.0, host::UnitCode::Force)).isOk());
    EXPECT_EQ(keysOf(panel.service->exportValues()),
              (Keys{"creationApproach", "description", "distributionType", "name", "orientationAlpha",
                    "orientationBeta", "orientationGamma", "referenceConstraint"}));
}

TEST(ForceMomentParam, ListenersHearEachKeyOncePerRegistrationAndNothingWithoutASource) {
    Panel panel;
    panel.listen();
    // The same handler is registered a second time on purpose; registrations are counted, not
    // merged.
    panel.listen();
    ASSERT_TRUE(panel.service->setLoadName("panel", u"").isOk());
    EXPECT_EQ(panel.take(), (Keys{key::Name, key::Name}));
    // An empty name keeps the default.
    EXPECT_EQ(utf8(panel.service->getLoadName()), text("DEFAULT_NAME_FORCE_MOMENT"));
    // Takes away one of the two registrations, so the next change is heard once per key instead of
    // twice.
    ASSERT_TRUE(panel.holder->removePropertyChangeHandler(panel.handler).isOk());
    (void)panel.service->setApproachIndex("panel", true);
    EXPECT_EQ(panel.take(), (Keys{key::Approach, key::DistributionTypeEnable}));
    (void)panel.service->setDescription("", u"quiet");
    // An empty source silences the announcement but not the change: the new description is stored
    // all the same.
    EXPECT_TRUE(panel.take().empty());
    EXPECT_EQ(utf8(panel.service->getDescription()), "quiet");
    (void)panel.service->setAutoAppliedMode("panel", true);
    // The key combines two settings: REMOTE comes from the approach set earlier in this test and
    // AUTO from the mode set just now.
    EXPECT_EQ(utf8(panel.service->getWorkflowKey()), "WORKFLOW_FORCE_MOMENT_REMOTE_AUTO");
    // A point with a NaN coordinate is not taken.
    const auto coordinates = as<modeling::IW2CoordInputPanelDSInterface>(panel.service);
    (void)panel.take();
    coordinates->setCoordValue("panel", 1.0, std::numeric_limits<double>::quiet_NaN(), 3.0);
    // The point is refused as a whole, with no key for the two good coordinates. A valid point is
    // likewise announced under one key for all three.
    EXPECT_TRUE(panel.take().empty());
    coordinates->setCoordValue("panel", 1.0, 2.0, 3.0);
    EXPECT_EQ(panel.take(), (Keys{key::CoordValue}));
    EXPECT_EQ(coordinates->getCoordValue().y, 2.0);
}

TEST(ForceMomentParam, ANewLoadStartsWithOneSelectedDefinitionWhoseValuesAnnounceTheirKeys) {
    Panel panel;
    panel.listen();
    // An empty event means a new load. This call creates the first definition and selects it,
    // which the setters below need.
    panel.bench.act([&] { panel.service->initialize(modeling::ToolChangeSource, {}); });
    EXPECT_EQ(panel.service->getLoadDefinitionNames().size(), 1U);
    EXPECT_EQ(panel.service->getSelectedDefinitionIndex(), 0);
    EXPECT_EQ(panel.service->getDefinitionType(), 0);
    (void)panel.take();
    ASSERT_TRUE(panel.service->setFX("panel", Value(true, 100.0, host::UnitCode::Force)).isOk());
    // One component changes everything derived from it: the magnitude, the three angles and the
    // state of the static force check. Each is announced so that the panel can refresh those
    // fields.
    EXPECT_EQ(panel.take(), (Keys{key::FX, key::ForceMagnitude, key::FAlpha, key::FBeta, key::FGamma,
                                  key::StaticForceCheck, key::StaticForceEnable}));
    EXPECT_EQ(panel.service->getFX().value.value, 100.0);
    EXPECT_DOUBLE_EQ(panel.service->getForceMagnitude().value.value, 100.0);
    // Setting the magnitude scales the components and keeps the direction: (100, 0, 0) becomes
    // (50, 0, 0). The angles do not change, so their keys are absent from the list below.
    ASSERT_TRUE(panel.service->setForceMagnitude("panel", Value(true, 50.0, host::UnitCode::Force)).isOk());
    EXPECT_EQ(panel.take(), (Keys{key::FX, key::FY, key::FZ, key::ForceMagnitude}));
    EXPECT_NEAR(panel.service->getFX().value.value, 50.0, 1e-9);
    const Keys exported = keysOf(panel.service->exportValues());
    // Three more than the eight keys of a service without a definition.
    EXPECT_EQ(exported.size(), 11U);
    EXPECT_NE(std::find(exported.begin(), exported.end(), "activeRepresentation"), exported.end());
}

TEST(ForceMomentParam, DefinitionsAreAddedRemovedAndRetypedAsTheListAllows) {
    Panel panel;
    panel.bench.act([&] { panel.service->initialize(modeling::ToolChangeSource, {}); });
    panel.listen();
    // The last definition stays.
    EXPECT_FALSE(panel.service->removeSelectedDefinition("panel").isOk());
    EXPECT_TRUE(panel.take().empty());
    ASSERT_TRUE(panel.service->addDefinition("panel", 0).isOk());
    ASSERT_TRUE(panel.service->addDefinition("panel", 1).isOk());
    // An added definition becomes the selected one. The list now holds the types 0, 0 and 1, with
    // the last selected, which is what lets setDMY work below.
    EXPECT_EQ(panel.service->getDefinitionType(), 1);
    (void)panel.take();
    modeling::DynamicComponentTable table;
    table.flag = true;
    ASSERT_TRUE(panel.service->setDMY("panel", table).isOk());
    EXPECT_EQ(panel.take(), (Keys{key::DMY, key::DMomentCheck, key::DMomentEnable}));
    EXPECT_TRUE(panel.service->getDMY().flag);
    // Removing the middle one moves the third into its place without a new selection.
    panel.service->selectDefinition("panel", 1);
    (void)panel.take();
    // Remembered before the removal, because this definition moves from index 2 to index 1 and is
    // then found under the selection that did not move.
    const auto third = panel.service->getLoadDefinitionNames()[2];
    ASSERT_TRUE(panel.service->removeSelectedDefinition("panel").isOk());
    EXPECT_EQ(panel.take(), (Keys{key::LoadDefinitions}));
    EXPECT_EQ(panel.service->getDefinitionName(), third);
    // Removing the last selects the one before it, with every selection key.
    ASSERT_TRUE(panel.service->removeSelectedDefinition("panel").isOk());
    EXPECT_EQ(panel.service->getSelectedDefinitionIndex(), 0);
    EXPECT_EQ(panel.take(), (Keys{key::LoadDefinitions, key::SelectLoadDefinition, key::CurrentDefinitionType,
                                  key::DefinitionName, key::DefinitionDescription, key::FX, key::FY, key::FZ,
                                  key::MX, key::MY, key::MZ, key::DefinitionType}));
    // A type outside 0 and 1 is refused but still becomes the type of the next definition.
    EXPECT_TRUE(panel.service->setCurrentDefinitionType("panel", 2).isOk());
    // The call answers OK even though the selected definition keeps its type, so the result does
    // not show whether the type was taken.
    EXPECT_EQ(panel.service->getDefinitionType(), 0);
    ASSERT_TRUE(panel.service->addDefinitionOfCurrentType("panel").isOk());
    EXPECT_EQ(panel.service->getDefinitionType(), 1);
    // The last announcement carries the service's own source and not the "panel" passed in, so a
    // listener that filters by source must expect both from one call.
    EXPECT_EQ(panel.log->sources.back(), "dataService");
    // Unlike removing the selected definition, clearing may take the last one too and returns the
    // service to having no definition, with type -1.
    panel.service->clearDefinitions("panel");
    EXPECT_TRUE(panel.service->getLoadDefinitionNames().empty());
    EXPECT_EQ(panel.service->getDefinitionType(), -1);
}

TEST(ForceMomentParam, EditingALoadFillsTheSecondRecordAndLeavesTheFirstForTheNextLoad) {
    Panel panel;
    panel.bench.act([&] { panel.service->initialize(modeling::ToolChangeSource, {}); });
    (void)panel.service->setLoadName("panel", u"Next");
    (void)panel.service->setAutoAppliedMode("panel", true);
    // The dynamic definition sits between two static ones, so index 1 together with type 1 cannot
    // be mistaken for a neighbour.
    const auto load = panel.bench.addLoadEvent(u"Tip",
                                               {{host::objectclass::ForceMoment, u"Static", 1, false},
                                                {host::objectclass::DynamicForceMoment, u"Dynamic", 1, false},
                                                {host::objectclass::ForceMoment, u"Other", 1, false}},
                                               1);
    ASSERT_TRUE(load);
    const auto event = as<Zyn::EOM::IEOMModelLoadEventInterface>(load);
    ASSERT_TRUE(event);
    // Index 5 lies beyond a list of three, so the selection is held to the last valid index, 2.
    // The second initialize with the same event finds no pending index and selects 1.
    panel.service->setPendingDefinitionIndex(5);
    panel.bench.act([&] { panel.service->initialize(modeling::ToolChangeSource, event); });
    EXPECT_EQ(utf8(panel.service->getLoadName()), "Tip");
    EXPECT_EQ(panel.service->getLoadDefinitionNames().size(), 3U);
    // A pending index beyond the list selects the last definition, and is used up.
    EXPECT_EQ(panel.service->getSelectedDefinitionIndex(), 2);
    // The mode was set to true on the record for new loads, and the edited load's record does not
    // take it over. The workflow key still ends in AUTO, so the two must not be read as the same
    // value.
    EXPECT_FALSE(panel.service->isAutoAppliedMode());
    EXPECT_EQ(utf8(panel.service->getWorkflowKey()), "WORKFLOW_FORCE_MOMENT_DIRECT_AUTO");
    panel.bench.act([&] { panel.service->initialize(modeling::ToolChangeSource, event); });
    EXPECT_EQ(panel.service->getSelectedDefinitionIndex(), 1);
    EXPECT_EQ(panel.service->getDefinitionType(), 1);
    // Back to a new load: the first record kept its values.
    panel.bench.act([&] { panel.service->initialize(modeling::ToolChangeSource, {}); });
    EXPECT_EQ(utf8(panel.service->getLoadName()), "Next");
    EXPECT_TRUE(panel.service->isAutoAppliedMode());
}

}  // namespace
