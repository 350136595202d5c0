// The orientation panel's service with tools of the test's own filed in a registry of its own: the
// angles it hands to the tool of the open kind, the angles of a chosen coordinate system, the
// recovery of an edited connector's orientation, the angles a session change hands back, and the
// connector preview that follows the system the connector uses.

#include <gtest/gtest.h>

#include "plugins/modelingplugin/bizlogic/connections/connectiondatass.h"

#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynpublisher.h"
#include "host/api/connections/connections.h"
#include "host/api/connections/joints.h"
#include "host/api/connections/orientation.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/joints.h"
#include "host/api/session/sessionmanager.h"
#include "host/registry/bizlogicservice.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentparamss.h"
#include "plugins/modelingplugin/bizlogic/previews/connectionmgr.h"
#include "plugins/modelingplugin/bizlogic/registry/bizlogic.h"
#include "plugins/modelingplugin/bizlogic/registry/commandtable.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "tests/coordinates/orientationfixture.h"

namespace orientation_test {
namespace {

using modeling::SettedFloatValueWraper;
namespace client = modeling::orientationclient;

// One angle as a tool was handed it: who sent it, which angle it was, as a, b or g, and the value
// with its mark of being set.
struct Received {
    std::string source;
    char angle;
    SettedFloatValueWraper value;
};

// The connection tool's panel data, keeping every angle it is handed besides storing it.
class ConnectionData final : public modeling::ConnectionDataSS {
  public:
    Zyn::ZynResult_22_3 setAlpha(std::string source, const SettedFloatValueWraper& angle) override {
        // The entry is recorded before the call is passed on, because the source string is moved
        // into the base class afterwards and must not be read after that.
        received.push_back({source, 'a', angle});
        return ConnectionDataSS::setAlpha(std::move(source), angle);
    }
    Zyn::ZynResult_22_3 setBeta(std::string source, const SettedFloatValueWraper& angle) override {
        received.push_back({source, 'b', angle});
        return ConnectionDataSS::setBeta(std::move(source), angle);
    }
    Zyn::ZynResult_22_3 setGamma(std::string source, const SettedFloatValueWraper& angle) override {
        received.push_back({source, 'g', angle});
        return ConnectionDataSS::setGamma(std::move(source), angle);
    }
    // Entries are kept in the order of the calls and stay until a test clears them. Tests clear
    // the list just before the step they check, so that its size counts the calls of that step.
    std::vector<Received> received;
};

// The force/moment tool's own panel data, which also keeps every angle it is handed.
class ForceMomentParams final : public modeling::ForceMomentParamSS {
  public:
    ForceMomentParams() : modeling::ForceMomentParamSS(nullptr) {}
    // Unlike the connection data above, the three overrides do not call the base class. The angles
    // are only recorded, so the stored angles of the force/moment data do not change.
    Zyn::ZynResult_22_3 setAlpha(std::string source, const SettedFloatValueWraper& angle) override {
        return take(std::move(source), 'a', angle);
    }
    Zyn::ZynResult_22_3 setBeta(std::string source, const SettedFloatValueWraper& angle) override {
        return take(std::move(source), 'b', angle);
    }
    Zyn::ZynResult_22_3 setGamma(std::string source, const SettedFloatValueWraper& angle) override {
        return take(std::move(source), 'g', angle);
    }
    std::vector<Received> received;

  private:
    Zyn::ZynResult_22_3 take(std::string source, char angle, const SettedFloatValueWraper& value) {
        received.push_back({std::move(source), angle, value});
        // A default result stands for success, so the caller goes on as if the angle had been
        // taken.
        return {};
    }
};

// The composite tool's service, which takes the angles in one call and a chosen system as its
// reference, read from the orientation panel as the composite tool reads it.
class Composite final : public Zyn::Framework::ZynObjectImpl<modeling::ZynICompositeBizLogicInterface> {
  public:
    // There is one entry for each call and not for each angle, so the size of alphas counts the
    // calls. Beta and gamma are not kept.
    void setOrientationEulerAngles(const SettedFloatValueWraper& alpha,
                                   const SettedFloatValueWraper& /*beta*/,
                                   const SettedFloatValueWraper& /*gamma*/) override {
        alphas.push_back(alpha);
    }
    void applySelectedStandardCoordSys() override {
        // The call carries no system, so the composite asks the orientation service for it. The
        // service therefore has to hold the new choice before it makes this call.
        references.push_back(modeling::orientation::registeredService()->getSelectedReferenceConstraint());
    }
    // The rest of the composite tool is not asked here.
    void onPanelEvent(std::string /*eventName*/) override {}
    bool isPickedEntityInPanel(const EntityList& /*picks*/) override { return false; }
    EntityPointer getCurrentPlyEntity() override { return {}; }
    EntityPointer getCurrentZoneEntity() override { return {}; }
    Zyn::ZynResult_22_3 createPanel(const host::EntityReference& /*body*/, EntityPointer& /*panel*/,
                                    Command& /*command*/) override {
        // The operations that return a result answer failure and leave their output arguments
        // alone, so nothing can take them for work that was done.
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 removePanels(const EntityList& /*picks*/, Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 createPly(const Zyn::CmdParameters& /*params*/, EntityPointer& /*ply*/,
                                  Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 editPly(const Zyn::CmdParameters& /*params*/, Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 removePlies(const EntityList& /*plies*/, Zyn::EOM::IEOMObjectSequence& /*objects*/,
                                    Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 flipPanelDirection(const host::EntityReference& /*panel*/,
                                           Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 reorderZoneLayer(const Zyn::CmdParameters& /*params*/, ZoneSequence& /*zones*/,
                                         Command& /*command*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    void resetZoneLayer(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface>& /*panel*/,
                        ZoneSequence& /*created*/, ZoneSequence& /*removed*/) override {}
    void reportWarpWeftFailures(std::int32_t /*failures*/) override {}
    std::vector<SettedFloatValueWraper> alphas;
    std::vector<Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>> references;
};

// The orientation service and the coordinate-system tool are made by the product's own functions,
// while the three tools that receive angles are the recording classes above. The kind of row
// decides how a service is fetched: featureService rows through getFeatureService,
// panelDataService rows through getFeatureDataService.
const modeling::CommandRow Rows[] = {
    modeling::featureService("InitComposite", &modeling::directService<Composite>),
    modeling::featureService("CreateCoordinateSystem",
                             &modeling::ZynIBizLogicServiceAccess::createCoordinateSystemBizLogicSS),
    modeling::featureService("ObjectOrientationCmd",
                             &modeling::ZynIBizLogicServiceAccess::createObjectOrientationBizLogic),
    modeling::panelDataService("CreateConnectionCmd", &modeling::directService<ConnectionData>),
    modeling::panelDataService("CreateForceMomentCmd", &modeling::directService<ForceMomentParams>),
};

// Hands out the one registry it was given.
class RegistryFactory final
    : public Zyn::Framework::ZynObjectImpl<Zyn::Framework::ZynIServiceFactoryInterface> {
  public:
    explicit RegistryFactory(Zyn::ZynIService registry) : registry_(std::move(registry)) {}
    // The parameters are ignored and the same registry is returned every time. That lets the bench
    // and the code under test reach the same recording objects.
    Zyn::ZynIService getServiceInstance(const std::string& /*parameters*/,
                                        Zyn::ZynResult_22_3& result) override {
        result = {};
        return registry_;
    }
    // Gives up the factory's hold on the registry. After this, getServiceInstance would hand out
    // an empty service.
    void orphanFactory() override { registry_.release(); }
    bool checkServiceUnpublish() override { return true; }

  private:
    Zyn::ZynIService registry_;
};

// A workbench whose host reaches the registry built here, with its orientation service and the
// two tools' panel data.
class OrientationBench {
  public:
    // The order counts: the registry is built and published, the publisher is given to the host,
    // and only then does the panel attach to its service, which it has to find through that
    // publisher.
    OrientationBench() {
        registry_ =
            Zyn::ZynIService(Zyn::detail::toRoot(new modeling::BizLogic(nullptr, {Rows, {}, {}, {}})));
        publisher_ = Zyn::Framework::makeObject<Zyn::Framework::ZynServicePublisher>();
        (void)publisher_->publish(drovek::vorla::plugin::modeling::RegistryServiceName,
                                  Zyn::Framework::makeObject<RegistryFactory>(registry_));
        host::setComponentPublisher(publisher_);
        (void)host::OrientationPanel::instance().attachToService();
        // The session change hands back the angles of kinds an earlier test left on a system.
        host::SessionManager::instance().notify(host::SessionChange::ModelOpened);
        // The notification above can itself send angles to the tools. Both lists are emptied after
        // it, so each test starts with nothing received.
        connection().received.clear();
        forceMoment().received.clear();
    }
    // The host lets go of the publisher before it is shut down, so no later lookup goes to a
    // publisher that has stopped.
    ~OrientationBench() {
        host::setComponentPublisher({});
        publisher_->shutdown();
    }
    // A bench cannot be copied, because its destructor clears the host's one publisher and shuts
    // it down. A second owner would do this while the first was still in use.
    OrientationBench(const OrientationBench&) = delete;
    OrientationBench& operator=(const OrientationBench&) = delete;

    // Fetches the tool through the registry, as other code does, and returns it as the recording
    // class. The command has to be one whose row makes a Probe, because the result of the cast is
    // dereferenced directly. Repeated calls have to reach the same object, since the tests read
    // what was recorded between them.
    template <class Probe>
    Probe& probe(const char* command) {
        Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
        registry.narrowFrom(registry_.target(), true);
        return *dynamic_cast<Probe*>(registry->getFeatureDataService(command).target());
    }
    ConnectionData& connection() { return probe<ConnectionData>("CreateConnectionCmd"); }
    // This does not use probe, because the composite is filed as a feature service and not as
    // panel data.
    Composite& composite() {
        Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
        registry.narrowFrom(registry_.target(), true);
        return *dynamic_cast<Composite*>(registry->getFeatureService("InitComposite").target());
    }
    ForceMomentParams& forceMoment() { return probe<ForceMomentParams>("CreateForceMomentCmd"); }

    // Declared before the registry and the publisher, so the workbench is made first and destroyed
    // last. Both can rely on it for as long as they exist.
    host::Workbench bench;

  private:
    Zyn::ZynIService registry_;
    Zyn::ZynSmartPointer<Zyn::Framework::ZynServicePublisher> publisher_;
};

// Calls a panel method by its name, as the panel would on an action of the user. The method takes
// its input from the panel record, so a test fills the record first.
bool invoke(const char* method) {
    return host::OrientationPanel::instance().invoke(method);
}

// The kind has to be in the record before initDataStruct runs. A failed assertion here leaves only
// this helper; the test that called it goes on.
void openPanel(const char* kind) {
    panelRecord().clientKey = kind;
    ASSERT_TRUE(invoke("initDataStruct"));
}

TEST(OrientationAngles, OnlyTheOpenKindGetsTheChangedAngle) {
    OrientationBench bench;
    openPanel(client::Connector);
    // The pair holds whether the angle is given, and its value. Only beta is sent, so the
    // connector receives a single entry marked b with 0.25.
    panelRecord().beta = {true, 0.25};
    ASSERT_TRUE(invoke("setCoordSysParamBeta"));
    const auto& received = bench.connection().received;
    ASSERT_EQ(received.size(), 1U);
    // Angles sent by the panel's own methods carry this source, which sets them apart from those a
    // tool causes when it recovers an edited object.
    EXPECT_EQ(received[0].source, "panel");
    EXPECT_EQ(received[0].angle, 'b');
    EXPECT_TRUE(received[0].value.isSet);
    EXPECT_EQ(received[0].value.value.value, 0.25);
    EXPECT_EQ(received[0].value.value.unitCode, 61);
    // The force/moment tool is in the registry as well, so an angle sent to every tool would
    // appear in its list.
    EXPECT_TRUE(bench.forceMoment().received.empty());
}

TEST(OrientationAngles, BackOnTheIntegratedSystemTheCachedAnglesAreSentAsGiven) {
    OrientationBench bench;
    openPanel(client::ForceMoment);
    // Below 5e-9 an angle counts as not given.
    panelRecord().alpha = {true, 4e-9};
    // Exactly on the limit, 5e-9 still counts as given. Traced below: 4e-9 arrives as not set,
    // 5e-9 as set, and -0.5 keeps its sign.
    panelRecord().beta = {true, 5e-9};
    panelRecord().gamma = {true, -0.5};
    ASSERT_TRUE(invoke("setEulerAnglesToCache"));
    // Caching alone sends nothing. The tool hears of the angles only when the switch to the
    // integrated system is made.
    EXPECT_TRUE(bench.forceMoment().received.empty());
    host::OrientationPanel::instance().clearEvents();
    panelRecord().useIntegrated = true;
    ASSERT_TRUE(invoke("setUseIntegCoordSysTag"));
    const auto& received = bench.forceMoment().received;
    // All three angles are sent, also the one that is not set, so the tool learns that alpha has
    // no value instead of keeping an older one.
    ASSERT_EQ(received.size(), 3U);
    EXPECT_FALSE(received[0].value.isSet);
    EXPECT_TRUE(received[1].value.isSet);
    // Compared exactly on purpose: the angle is neither rounded nor converted on its way from the
    // cache to the tool.
    EXPECT_EQ(received[1].value.value.value, 5e-9);
    EXPECT_EQ(received[2].value.value.value, -0.5);
    EXPECT_EQ(host::OrientationPanel::instance().events(), (std::vector<std::string>{"ParamSetChanged"}));
    EXPECT_TRUE(bench.connection().received.empty());
}

TEST(OrientationAngles, AChosenSystemHandsItsAnglesAndOrientsTheConnectorPreview) {
    OrientationBench bench;
    // A cylindrical system is used because its axes depend on the place, so the preview below
    // shows whether the frame was taken at the connector's end.
    const auto system = makeSystem(bench.bench, u"CS_B", host::CoordinateType::Cylindrical);
    ASSERT_TRUE(system);
    openPanel(client::Connector);
    panelRecord().useIntegrated = false;
    ASSERT_TRUE(invoke("setUseIntegCoordSysTag"));
    // Leaving the integrated system may already send something. It is dropped here, so the three
    // entries counted below come from the choice of the system.
    bench.connection().received.clear();
    panelRecord().selected = {L"CS_B", listId(system)};
    ASSERT_TRUE(invoke("setSelectedCoordSys"));
    ASSERT_EQ(bench.connection().received.size(), 3U);
    for (const Received& angle : bench.connection().received) {
        EXPECT_EQ(angle.source, "panel");
        // With a chosen system the orientation comes from the system itself, so the angles handed
        // to the tool are zero.
        EXPECT_EQ(angle.value.value.value, 0.0);
    }

    // The preview asks the service, and takes the frame the system gives at the first end.
    EXPECT_TRUE(modeling::orientation::isIntegCoordSysOff(client::Connector));
    // No system is handed to the preview. It has to get it from the orientation service, for which
    // the Connector kind is now off the integrated system.
    modeling::ConnectionMgr preview;
    bench.bench.act([&] {
        preview.buildParts();
        preview.setFirstEndPoints({{0, 2, 0}});
        preview.setSecondEndPoints({{0, 2, 6}});
        preview.updateAxis(true, true);
    });
    // At the first end, (0, 2, 0), the radial direction is (0, 1, 0) and the tangential one, a
    // quarter turn further, is (-1, 0, 0). These become the X and Y axes of the triad.
    EXPECT_TRUE(preview.getTriadAxisX().isNear({0, 1, 0}, 1e-12));
    EXPECT_TRUE(preview.getTriadAxisY().isNear({-1, 0, 0}, 1e-12));
}

TEST(OrientationAngles, TheCompositeTakesItsAnglesInOneCallAndAChosenSystemAsItsReference) {
    OrientationBench bench;
    const auto system = makeSystem(bench.bench, u"CS_B");
    openPanel(client::Composite);
    panelRecord().alpha = {true, 0.75};
    ASSERT_TRUE(invoke("setCoordSysParamAlpha"));
    // One entry for one changed angle: the composite gets all three in a single call, where the
    // connector gets a call for each angle.
    ASSERT_EQ(bench.composite().alphas.size(), 1U);
    EXPECT_EQ(bench.composite().alphas[0].value.value, 0.75);

    // Here the switch is only set in the record and not announced by a call of its own. The choice
    // of the system that follows is enough to reach the composite.
    panelRecord().useIntegrated = false;
    panelRecord().selected = {L"CS_B", listId(system)};
    ASSERT_TRUE(invoke("setSelectedCoordSys"));
    // The chosen system reaches the composite as its reference; no angles are handed out for it.
    ASSERT_FALSE(bench.composite().references.empty());
    // The last entry is read, and the check above asks only for at least one, so the test does not
    // depend on how often the composite is told of the choice.
    const auto& reference = bench.composite().references.back();
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->at(0), system->getEntityReference());
    // Still the one call from the alpha change above. A second one would mean that the chosen
    // system had also been turned into angles.
    EXPECT_EQ(bench.composite().alphas.size(), 1U);
    EXPECT_TRUE(bench.connection().received.empty());
}

// Makes a connector in one step of the workbench. With a system it is oriented by that system;
// with an empty pointer it gets three zero Euler angles.
EntityPointer connectorOrientedBy(host::Workbench& bench, const EntityPointer& system) {
    EntityPointer connector;
    bench.act([&] {
        connector = host::ServiceHelper::getEntityFactory()->createEntity(host::entitytype::Connection,
                                                                          u"Spring(1)", {}, false);
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMOrientationInterface> orientation;
        orientation.narrowFrom(connector.target(), true);
        host::CoordinateHelper::SystemPointer target;
        // The system may be empty, which leaves target empty and leads to the angles below. The
        // orientation interface above is narrowed with true instead, as the connector is expected
        // to have it.
        target.narrowFrom(system.target(), false);
        if (target) {
            orientation->setOrientationCoordSystem(target);
        } else {
            orientation->setOrientationEulerAngles({0.0, 0.0, 0.0});
        }
    });
    return connector;
}

TEST(OrientationRecovery, AnEditedConnectorShowsTheSystemThatOrientsIt) {
    OrientationBench bench;
    const auto system = makeSystem(bench.bench, u"CS_B");
    const auto connector = connectorOrientedBy(bench.bench, system);
    // Making the system and the connector can raise events of its own. Clearing them here leaves
    // only those of the recovery for the check of their order.
    host::OrientationPanel::instance().clearEvents();
    modeling::orientation::recoverOrientationData(client::Connector, true, connector);

    // This is a reference to the panel's one record and not a copy, so the checks after the second
    // recovery see the new state through the same name.
    const auto& record = panelRecord();
    EXPECT_TRUE(record.editing);
    EXPECT_FALSE(record.useIntegrated);
    EXPECT_EQ(record.clientKey, client::Connector);
    EXPECT_EQ(record.selected, (host::CoordSysListItem{L"CS_B", listId(system)}));
    ASSERT_TRUE(modeling::orientation::getObservedEntity());
    // The observed entity is the system and not the connector that uses it. They are compared by
    // entity reference, so it does not matter which pointer each side holds.
    EXPECT_EQ(modeling::orientation::getObservedEntity()->getEntityReference(), system->getEntityReference());
    // While it is edited, the edited object answers for every kind.
    EXPECT_TRUE(modeling::orientation::isIntegCoordSysOff(client::ForceMoment));
    EXPECT_EQ(host::OrientationPanel::instance().events(),
              (std::vector<std::string>{"DataRecovered", "CoordSysListChanged"}));
    ASSERT_EQ(bench.connection().received.size(), 3U);
    // The source is the tool's and not the panel's, although the same three setters are called. A
    // receiver can tell a recovery from a change made in the panel.
    EXPECT_EQ(bench.connection().received[0].source, modeling::ToolChangeSource);

    // A new object of the kind starts from the kind's own settings again.
    modeling::orientation::recoverOrientationData(client::Connector, false, {});
    // Once editing ends, the force/moment kind answers from its own settings again. It was never
    // taken off the integrated system itself, so the last check below is false.
    EXPECT_FALSE(record.editing);
    EXPECT_TRUE(record.useIntegrated);
    EXPECT_FALSE(modeling::orientation::isIntegCoordSysOff(client::ForceMoment));
}

TEST(OrientationRecovery, AnEditedConnectorWithoutAnglesIsSentThreeZeroAngles) {
    OrientationBench bench;
    const auto connector = connectorOrientedBy(bench.bench, {});
    modeling::orientation::recoverOrientationData(client::Connector, true, connector);
    EXPECT_TRUE(panelRecord().useIntegrated);
    // The connector was given angles of 0.0. Recovered, they fall below the limit for a given
    // angle and show in the panel as not set.
    EXPECT_FALSE(panelRecord().alpha.isSet);
    // The recovery may already have sent angles. They are dropped, so the single entry below
    // belongs to the alpha call.
    bench.connection().received.clear();
    ASSERT_TRUE(invoke("setCoordSysParamAlpha"));
    const auto& received = bench.connection().received;
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].angle, 'a');
    // The record holds alpha as not set, yet the tool gets a set 0.0. For a connector being edited
    // a missing angle is sent as zero, whereas the force/moment test above received an unset one
    // as unset.
    EXPECT_TRUE(received[0].value.isSet);
    EXPECT_EQ(received[0].value.value.value, 0.0);
}

// A joint whose axis stands in `system`, or, without one, is turned by the angles.
EntityPointer jointOrientedBy(host::Workbench& bench, const EntityPointer& system,
                              const std::array<double, 3>& angles) {
    EntityPointer joint;
    bench.act([&] {
        joint = host::ServiceHelper::getEntityFactory()->createEntity(host::entitytype::Joint, u"Hinge", {},
                                                                      false);
        // Narrowed with true, since a joint is expected to offer this interface. The system below
        // is narrowed with false because it may be empty.
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface> rep;
        rep.narrowFrom(joint.target(), true);
        host::CoordinateHelper::SystemPointer target;
        target.narrowFrom(system.target(), false);
        if (target) {
            rep->setAxisCoordSystem(target);
        } else {
            rep->setAxisOrientation(angles);
        }
    });
    return joint;
}

TEST(OrientationRecovery, AnEditedJointShowsTheSystemOrTheAnglesOfItsAxis) {
    OrientationBench bench;
    const auto system = makeSystem(bench.bench, u"CS_J");
    // A reference to the one record, so it shows the result of each of the two recoveries in turn.
    const auto& record = panelRecord();

    modeling::orientation::recoverOrientationData(client::Joints, true,
                                                  jointOrientedBy(bench.bench, system, {}));
    EXPECT_TRUE(record.editing);
    EXPECT_FALSE(record.useIntegrated);
    EXPECT_EQ(record.selected, (host::CoordSysListItem{L"CS_J", listId(system)}));
    EXPECT_TRUE(modeling::orientation::isIntegCoordSysOff(client::Joints));

    // The second joint is recovered while the first still counts as edited. This shows that a
    // recovery replaces what the previous one left, without a reset in between.
    modeling::orientation::recoverOrientationData(client::Joints, true,
                                                  jointOrientedBy(bench.bench, {}, {0.0, 0.5, 0.0}));
    EXPECT_TRUE(record.useIntegrated);
    // An id of 0 means that no system is selected; CS_J from the first joint must not stay behind.
    EXPECT_EQ(record.selected.id, 0U);
    // Alpha counts as set although it is 0.0. In the connector recovered with three zero angles it
    // did not, so a value of zero alone does not decide it.
    EXPECT_TRUE(record.alpha.isSet);
    EXPECT_DOUBLE_EQ(record.beta.angle, 0.5);
    EXPECT_FALSE(modeling::orientation::isIntegCoordSysOff(client::Joints));
}

TEST(OrientationSession, AKindOnASystemGetsItsOwnCachedAnglesBackBeforeItsDefaults) {
    OrientationBench bench;
    openPanel(client::ForceMoment);
    panelRecord().alpha = {true, 0.5};
    ASSERT_TRUE(invoke("setEulerAnglesToCache"));
    // The order matters: the angle is cached while the kind is on the integrated system, and only
    // then is the kind taken off it. The session change below has to find both.
    panelRecord().useIntegrated = false;
    ASSERT_TRUE(invoke("setUseIntegCoordSysTag"));
    // The panel now shows another kind's angles.
    openPanel(client::Connector);
    // 0.9 is only written to the record and never cached. It is there to be found if the session
    // change took its angles from the panel instead of from the kind's own cache.
    panelRecord().alpha = {true, 0.9};
    bench.forceMoment().received.clear();

    host::SessionManager::instance().notify(host::SessionChange::ModelOpened);
    const auto& received = bench.forceMoment().received;
    ASSERT_EQ(received.size(), 3U);
    // The 0.5 cached for this kind comes back, not the 0.9 in the panel, and the kind returns to
    // the integrated system with it.
    EXPECT_EQ(received[0].value.value.value, 0.5);
    EXPECT_FALSE(modeling::orientation::isIntegCoordSysOff(client::ForceMoment));
    // The kind keeps its angles, not those the panel showed.
    openPanel(client::ForceMoment);
    // Opening the kind again loads its own settings into the record, which overwrites the 0.9 left
    // there by the connector.
    EXPECT_EQ(panelRecord().alpha, (host::OrientationAnglePair{true, 0.5}));
    EXPECT_TRUE(panelRecord().useIntegrated);
}

TEST(OrientationSession, AChoiceThatIsNoConstraintOnlyTellsThePanel) {
    OrientationBench bench;
    openPanel(client::ForceMoment);
    const auto system = makeSystem(bench.bench, u"CS_B");
    host::OrientationPanel::instance().clearEvents();
    // A copy and not a reference. Through a reference the comparisons below would hold the record
    // against itself and could not fail.
    const auto before = panelRecord();
    // What is passed is the coordinate system itself, not a constraint that refers to one. The
    // panel gets its event, while the selection and the switch in the record stay as they were.
    modeling::orientation::onReferenceConstraintSelectionChange(system, "");
    EXPECT_EQ(host::OrientationPanel::instance().events(),
              (std::vector<std::string>{"ReferenceConstraintSelectionChange"}));
    EXPECT_EQ(panelRecord().useIntegrated, before.useIntegrated);
    EXPECT_EQ(panelRecord().selected, before.selected);
}

}  // namespace
}  // namespace orientation_test
