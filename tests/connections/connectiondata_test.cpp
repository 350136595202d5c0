// The connection tool's panel data as the panel and the tool reach it through the loaded library:
// its defaults, the keys it announces, the record it hands the tool, and the values it loads from a
// connector being edited.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/connections.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/session/persistence.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "tests/support/recordinghandler.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::SettedFloatValueWraper;

namespace key = host::panelkey::connection;

// What a handler hears: the source and the key.
std::string heardAs(const std::string& source, const char* name) {
    // Joins the two with a colon, the form in which the recording handler's entries are compared;
    // the source "panel" gives "panel:" followed by the key.
    return source + ":" + name;
}

using testsupport::RecordingHandler;

struct PanelData {
    // Declared first so that it is destroyed last: the data and handler pointers are released
    // while the workbench still exists.
    host::Workbench bench;
    Zyn::ZynSmartPointer<modeling::IConnectionDataInterface> data;
    Zyn::ZynSmartPointer<RecordingHandler> handler{new RecordingHandler};

    // Fetches the panel data from the registry and registers the recording handler with it before
    // a test changes a value, so the handler hears the changes from the first one on.
    PanelData() {
        Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
        registry.narrowFrom(bench.registry().target(), false);
        data.narrowFrom(registry->getFeatureDataService(key::Panel).target(), false);
        Zyn::ZynSmartPointer<modeling::IW2PropertyChangeHolderInterface> holder;
        holder.narrowFrom(data.target(), false);
        Zyn::ZynSmartPointer<modeling::IW2PropertyChangeHandlerInterface> listener;
        listener.narrowFrom(handler.target(), false);
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a missing holder is
        // passed over here; the handler then hears nothing, and the tests that compare what was
        // heard fail.
        if (holder) {
            (void)holder->addPropertyChangeHandler(listener);
        }
    }
};

TEST(ConnectionData, IsOneServiceUnderTheToolsNamesWithTheDefaultsOfANewConnector) {
    PanelData panel;
    ASSERT_TRUE(panel.data);
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(panel.bench.registry().target(), false);
    // Pointers are compared, not values: a second data service with the same defaults under one of
    // these names would split the state between panel and tool.
    for (const char* name :
         {"InitConnectionCmd", "CreateConnectionCmd", "InitEditConnectionCmd", "EditConnGestureCmd"}) {
        Zyn::ZynSmartPointer<modeling::IConnectionDataInterface> same;
        same.narrowFrom(registry->getFeatureDataService(name).target(), false);
        EXPECT_EQ(same.get(), panel.data.get()) << name;
    }
    // The framework knows the tool and its panel data by their full service names.
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceInfoInterface> tool;
    // The same key leads to two services, the tool through getFeatureService and its data through
    // getFeatureDataService, as the two names below confirm.
    tool.narrowFrom(registry->getFeatureService(key::Panel).target(), false);
    Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceInfoInterface> data;
    data.narrowFrom(panel.data.target(), false);
    ASSERT_TRUE(tool && data);
    EXPECT_EQ(tool->getName(), "drovek.vorla.plugin.modeling.BizLogic:ConnectionBizLogicSS");
    EXPECT_EQ(data->getName(), "drovek.vorla.plugin.modeling.BizLogic:ConnectionDataSS");
    EXPECT_EQ(panel.data->getConnectionType(), "spring");
    EXPECT_TRUE(panel.data->isAutoAppliedMode());
    EXPECT_FALSE(panel.data->getEnd1Approach());
    EXPECT_FALSE(panel.data->getEnd2Approach());
    EXPECT_TRUE(panel.data->isEnd1RigidDistribution());
    EXPECT_TRUE(panel.data->isEnd2RigidDistribution());
    // The default name comes from the host's message table, so the expectation reads it there as
    // well.
    EXPECT_EQ(panel.data->getConnectionName(), host::LocalStr("DEFAULT_NAME_CONNECTOR").getUStr());
    EXPECT_FALSE(panel.data->getSpringStiffness().isSet);
    // The unit is already in place while the value still counts as not set.
    EXPECT_EQ(panel.data->getSpringStiffness().value.unitCode, host::UnitCode::TranslationalStiffness);
}

TEST(ConnectionData, SettersStoreAndAnnounceTheirKeysWithTheirSource) {
    PanelData panel;
    panel.data->setConnectionName("panel", u"");
    // The name reads back as the localized default, yet the call is announced, as the first entry
    // in the expected list shows.
    EXPECT_EQ(panel.data->getConnectionName(), host::LocalStr("DEFAULT_NAME_CONNECTOR").getUStr());
    // A new record already has the type "spring", so this call changes nothing and is not
    // announced; the change to "bushing" after it is.
    panel.data->setConnectionType("panel", "spring");
    panel.data->setConnectionType("panel", "bushing");
    panel.data->setSpringDamperDamping("panel", SettedFloatValueWraper(true, 5.0, 356));
    panel.data->setSpringStiffness("",
                                   SettedFloatValueWraper(true, 7.0, host::UnitCode::TranslationalStiffness));
    // Five calls leave three entries. The repeated type is missing, and so is the last call,
    // although its stiffness is stored, as the check at the end shows.
    EXPECT_EQ(panel.handler->heard,
              (std::vector<std::string>{heardAs("panel", key::Name), heardAs("panel", key::Type),
                                        heardAs("panel", key::SpringDamperDamping)}));
    // A damper and a spring damper keep their damping in separate fields, so setting the one
    // leaves the other unset.
    EXPECT_FALSE(panel.data->getDampingDamping().isSet);
    EXPECT_TRUE(panel.data->getSpringStiffness().isSet);
}

TEST(ConnectionData, WorkflowNamesFollowTheApproachesAndTheApplyMode) {
    PanelData panel;
    // The first workflow name depends on the approach and on the apply mode, the second is the
    // label of the connection kind. With an approach at end 1 the first is 171007; with none and
    // automatic applying switched off it is 171001.
    panel.data->setEnd1Approach("panel", true);
    auto names = panel.data->getWorkflowNames();
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[0], u"171007");
    EXPECT_EQ(names[1], host::LocalStr("Connector_Spring_Label").getUStr());
    panel.data->setEnd1Approach("panel", false);
    (void)panel.data->setAutoAppliedMode("panel", false);
    EXPECT_EQ(panel.data->getWorkflowNames()[0], u"171001");
}

TEST(ConnectionData, TheRecordCarriesOnlyTheValuesOfTheCurrentKind) {
    PanelData panel;
    panel.data->setConnectionType("panel", "rigid link");
    // A rigid link has no values of its own, so the record holds an empty Any and not a record of
    // zeros.
    EXPECT_TRUE(panel.data->getConnectionValues().kindData.isEmpty());

    panel.data->setConnectionType("panel", "bushing");
    for (std::size_t index = 0; index < modeling::BushingValues::Count; ++index) {
        // Each place gets its own index as value, so two swapped places would show up in the
        // comparison below.
        panel.data->setBushingValue("panel", index, SettedFloatValueWraper(true, double(index), 336));
    }
    modeling::BushingValues bushing;
    // The extraction succeeds only if the Any holds exactly this type, so it also proves that the
    // record was made for a bushing.
    ASSERT_TRUE(panel.data->getConnectionValues().kindData >>= bushing);
    for (std::size_t index = 0; index < bushing.values.size(); ++index) {
        EXPECT_EQ(bushing.values.at(index).value.value, double(index));
    }
    EXPECT_EQ(panel.handler->heard.back(),
              heardAs("panel", key::Bushing[modeling::BushingValues::Count - 1]));

    // The bushing's values were set just before, but after the change of type the record must hold
    // a SpringValues.
    panel.data->setConnectionType("panel", "spring");
    panel.data->setSpringStiffness(
        "panel", SettedFloatValueWraper(true, 1000.0, host::UnitCode::TranslationalStiffness));
    modeling::SpringValues spring;
    ASSERT_TRUE(panel.data->getConnectionValues().kindData >>= spring);
    EXPECT_EQ(spring.stiffness.value.value, 1000.0);
}

// Each of a bushing's values by its name lands at its place in the bushing's record and announces
// its own key.
TEST(ConnectionData, ABushingsNamedValuesFillTheirPlacesInItsRecord) {
    using Data = modeling::IConnectionDataInterface;
    // Pointers to the virtual-call setters and getters let one loop cover them by position; the
    // order of the table is the order expected in the bushing's record, and a new value needs its
    // row at the matching index.
    struct Named {
        void (Data::*set)(std::string, SettedFloatValueWraper);
        SettedFloatValueWraper (Data::*get)();
    };
    const std::array<Named, modeling::BushingValues::Count> named{{
        {&Data::setStiffnessDirectionX, &Data::getStiffnessDirectionX},
        {&Data::setStiffnessDirectionY, &Data::getStiffnessDirectionY},
        {&Data::setStiffnessDirectionZ, &Data::getStiffnessDirectionZ},
        {&Data::setStiffnessRotationX, &Data::getStiffnessRotationX},
        {&Data::setStiffnessRotationY, &Data::getStiffnessRotationY},
        {&Data::setStiffnessRotationZ, &Data::getStiffnessRotationZ},
        {&Data::setDampingDirectionX, &Data::getDampingDirectionX},
        {&Data::setDampingDirectionY, &Data::getDampingDirectionY},
        {&Data::setDampingDirectionZ, &Data::getDampingDirectionZ},
        {&Data::setDampingRotationX, &Data::getDampingRotationX},
        {&Data::setDampingRotationY, &Data::getDampingRotationY},
        {&Data::setDampingRotationZ, &Data::getDampingRotationZ},
    }};
    PanelData panel;
    panel.data->setConnectionType("panel", "bushing");
    // Starting at 100 keeps the test values apart from a default of zero. For example, the
    // rotation stiffness about X stands at index 3 and gets 103.
    constexpr double First = 100.0;
    for (std::size_t index = 0; index < named.size(); ++index) {
        ((*panel.data).*named.at(index).set)("panel",
                                             SettedFloatValueWraper(true, First + double(index), 336));
        EXPECT_EQ(panel.handler->heard.back(), heardAs("panel", key::Bushing[index]));
    }
    modeling::BushingValues bushing;
    ASSERT_TRUE(panel.data->getConnectionValues().kindData >>= bushing);
    // Runs after the last setter has been called, so a setter that overwrote the place of an
    // earlier one is noticed.
    for (std::size_t index = 0; index < named.size(); ++index) {
        EXPECT_EQ(bushing.values.at(index).value.value, First + double(index)) << key::Bushing[index];
        EXPECT_EQ(((*panel.data).*named.at(index).get)().value.value, First + double(index));
    }
}

TEST(ConnectionData, ACoordinatePointWithANaNIsIgnored) {
    PanelData panel;
    Zyn::ZynSmartPointer<modeling::IW2CoordInputPanelDSInterface> coordinates;
    coordinates.narrowFrom(panel.data.target(), false);
    ASSERT_TRUE(coordinates);
    // One coordinate that is not a number is enough to reject the whole point, and nothing is
    // announced for it.
    coordinates->setCoordValue("panel", 1, std::numeric_limits<double>::quiet_NaN(), 2);
    EXPECT_TRUE(panel.handler->heard.empty());
    coordinates->setCoordValue("panel", 1, 2, 3);
    EXPECT_EQ(coordinates->getCoordValue().y, 2.0);
    // The three coordinates are announced once under a single key, and the one entry also confirms
    // that the rejected point left none.
    EXPECT_EQ(panel.handler->heard, std::vector<std::string>{heardAs("panel", key::CoordValue)});
}

// A connector with an element of the class and its kind's values, made as the host makes one.
Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface> connectorOf(host::Workbench& bench,
                                                                       const char16_t* elementClass,
                                                                       const Zyn::ZynAny_22_3& values) {
    // Declared outside the callback and returned even when empty; the callers assert on it before
    // they go on.
    Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface> connector;
    bench.act([&] {
        connector.narrowFrom(host::ServiceHelper::getEntityFactory()
                                 ->createEntity(host::entitytype::Connection, u"Connector", {}, false)
                                 .target(),
                             false);
        if (connector) {
            // The class of this element decides the kind the panel reports later: a
            // SpringDamperElement comes back as "spring damper", a BushingElement as "bushing".
            connector->setElement(host::ServiceHelper::getEOMObjectFactory()->createObject(
                elementClass, u"Connector", host::ServiceHelper::getCurrentModel()));
            // An EXPECT records the failure and continues, so the caller still receives the
            // connector.
            EXPECT_TRUE(connector->setKindValues(values));
        }
    });
    return connector;
}

// The values of an edited spring damper and bushing fill their own fields of the editing record.
TEST(ConnectionData, AnEditedConnectorsKindValuesFillTheirFields) {
    PanelData panel;
    const auto damper =
        connectorOf(panel.bench, host::objectclass::SpringDamperElement,
                    Zyn::ZynAny_22_3(modeling::SpringDamperValues{
                        SettedFloatValueWraper(true, 5.0, host::UnitCode::TranslationalStiffness),
                        SettedFloatValueWraper(true, 6.0, 356)}));
    ASSERT_TRUE(damper);
    // Loads the connector's kind and values into the editing record under the tool's source.
    panel.data->setEditEntity(modeling::ToolChangeSource, Zyn::ZynIService(damper));
    EXPECT_EQ(panel.data->getConnectionType(), "spring damper");
    EXPECT_EQ(panel.data->getSpringDamperStiffness().value.value, 5.0);
    EXPECT_EQ(panel.data->getSpringDamperDamping().value.value, 6.0);
    // The spring damper's stiffness goes into its own field, so the plain spring's remains unset.
    EXPECT_FALSE(panel.data->getSpringStiffness().isSet);

    modeling::BushingValues values;
    for (std::size_t index = 0; index < values.values.size(); ++index) {
        // The values run upwards from 10, so the one at index 4 is 14 and a value loaded into the
        // wrong place is seen.
        values.values.at(index) =
            SettedFloatValueWraper(true, 10.0 + double(index), host::UnitCode::TranslationalStiffness);
    }
    const auto bushing =
        connectorOf(panel.bench, host::objectclass::BushingElement, Zyn::ZynAny_22_3(values));
    ASSERT_TRUE(bushing);
    // The second connector follows without letting the first one go, so the editing record is
    // carried over from one edit to the next.
    panel.data->setEditEntity(modeling::ToolChangeSource, Zyn::ZynIService(bushing));
    EXPECT_EQ(panel.data->getConnectionType(), "bushing");
    for (std::size_t index = 0; index < values.values.size(); ++index) {
        EXPECT_EQ(panel.data->getBushingValue(index).value.value, 10.0 + double(index))
            << key::Bushing[index];
    }
    // The spring damper's values stay in the record as the earlier edit left them.
    EXPECT_EQ(panel.data->getSpringDamperDamping().value.value, 6.0);
}

// An edited connector starts from no typed point, also one of a kind the panel does not know.
TEST(ConnectionData, AnEditedConnectorOfAnyKindClearsTheTypedPoint) {
    PanelData panel;
    Zyn::ZynSmartPointer<modeling::IW2CoordInputPanelDSInterface> coordinates;
    coordinates.narrowFrom(panel.data.target(), false);
    ASSERT_TRUE(coordinates);
    Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface> unknown;
    panel.bench.act([&] {
        // No element is set on this connector, so the panel has no kind to recognise in it.
        unknown.narrowFrom(host::ServiceHelper::getEntityFactory()
                               ->createEntity(host::entitytype::Connection, u"Connector", {}, false)
                               .target(),
                           false);
    });
    ASSERT_TRUE(unknown);
    // A point other than the default has to be stored first; without it, the comparison after the
    // edit would pass with nothing cleared.
    coordinates->setCoordValue("panel", 1, 2, 3);
    panel.data->setEditEntity(modeling::ToolChangeSource, Zyn::ZynIService(unknown));
    EXPECT_EQ(coordinates->getCoordValue(), (Zyn::ZynDouble3DPoint{}));
}

TEST(ConnectionData, AnEditedConnectorIsLoadedIntoItsOwnRecordAndLettingItGoRestoresTheNewOne) {
    PanelData panel;
    // Goes into the record of the new connector. The 10 must survive the edit below, which loads
    // 2000 for the same field.
    panel.data->setSpringStiffness(
        "panel", SettedFloatValueWraper(true, 10.0, host::UnitCode::TranslationalStiffness));
    Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface> connector;
    panel.bench.act([&] {
        connector.narrowFrom(host::ServiceHelper::getEntityFactory()
                                 ->createEntity(host::entitytype::Connection, u"Spring-A", {}, false)
                                 .target(),
                             false);
        // On failure this leaves only the callback, but it does so before the empty pointer is
        // used.
        ASSERT_TRUE(connector);
        connector->setElement(host::ServiceHelper::getEOMObjectFactory()->createObject(
            host::objectclass::SpringElement, u"Spring-A", host::ServiceHelper::getCurrentModel()));
        ASSERT_TRUE(connector->setKindValues(Zyn::ZynAny_22_3(modeling::SpringValues{
            SettedFloatValueWraper(true, 2000.0, host::UnitCode::TranslationalStiffness)})));
        connector->setDescription(u"between plates");
    });
    // Drops the announcement of the stiffness set above, so that what is counted next comes from
    // the edit alone.
    panel.handler->heard.clear();
    panel.data->setEditEntity(modeling::ToolChangeSource, Zyn::ZynIService(connector));
    EXPECT_EQ(panel.data->getConnectionName(), u"Spring-A");
    EXPECT_EQ(panel.data->getDescription(), u"between plates");
    EXPECT_EQ(panel.data->getSpringStiffness().value.value, 2000.0);
    // Automatic applying is off while a connector is edited and on again once it is let go, as the
    // last check shows.
    EXPECT_FALSE(panel.data->isAutoAppliedMode());
    // Loading a connector announces the panel's keys one by one, with the apply mode first. A key
    // added to that load or removed from it changes this count.
    EXPECT_EQ(panel.handler->heard.size(), 33U);
    EXPECT_EQ(panel.handler->heard.front(), heardAs(modeling::ToolChangeSource, key::AutoApplied));

    // Passing no entity ends the edit and brings back the other record: the stiffness reads 10
    // again, not the 2000 that was loaded.
    panel.data->setEditEntity(modeling::ToolChangeSource, {});
    EXPECT_EQ(panel.data->getSpringStiffness().value.value, 10.0);
    EXPECT_TRUE(panel.data->isAutoAppliedMode());
}

// The panel data keeps its material list fresh through the host's refresh of materials while it
// lives, and withdraws that refresh when the component lets it go: no later switch reaches it.
TEST(ConnectionData, ItsMaterialRefreshGoesWithIt) {
    PanelData panel;
    ASSERT_TRUE(panel.data);
    // The manager is a single instance reached by reference, so it can still be asked after the
    // panel data has gone.
    auto& updates = host::UIUpdateManager::instance();
    EXPECT_TRUE(updates.isRegistered("Material"));
    // The test's own pointer is given up before the component's, as a remaining reference here
    // could keep the data alive and its refresh registered.
    panel.data.release();
    panel.bench.releaseComponent();
    EXPECT_FALSE(updates.isRegistered("Material"));
    // Nothing is compared after these two calls. They switch the refresh off and on as the host
    // might later, and have to get through with the panel data gone.
    updates.disableRefresh("Material");
    updates.enableRefresh("Material", true);
}

}  // namespace
