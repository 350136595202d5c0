// The orientation panel in a workbench that has loaded the library: a tool's session, the list of
// the model's coordinate systems, the choice between the integrated system and one of the model's,
// the highlight of the system in use, the list after a removal, the defaults after a session
// change, and a service that leaves nothing behind when the component goes.

#include <gtest/gtest.h>

#include "host/api/keys/coordinates.h"
#include "host/api/session/sessionmanager.h"
#include "host/display/displaystate.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"
#include "tests/coordinates/orientationfixture.h"
#include "tests/support/renaming.h"
#include "tests/support/texts.h"

namespace orientation_test {
namespace {

using testsupport::utf8;

const std::wstring NoneText = L"None";

const host::AttributeSets& attributeSets() {
    return host::DisplayState::instance().attributeSets();
}

// The library's own answers to the tools' orientation queries.
modeling::IObjectOrientationQueries* libraryQueries() {
    return host::RegistryAccess::feature<modeling::IObjectOrientationQueries>("ObjectOrientationCmd");
}

// The orientation panel opened for a force/moment tool that records what the panel asks of it;
// the session ends with it.
class ForceMomentSession {
  public:
    ForceMomentSession() {
        orientationService()->startSession(Zyn::ZynIService(client_.target()));
        panelRecord().clientKey = modeling::orientationclient::ForceMoment;
        opened_ = host::OrientationPanel::instance().invoke("initDataStruct");
    }
    ForceMomentSession(const ForceMomentSession&) = delete;
    ForceMomentSession& operator=(const ForceMomentSession&) = delete;
    ~ForceMomentSession() { orientationService()->endSession(Zyn::ZynIService(client_.target())); }

    // Whether the panel took the session's data.
    bool opened() const { return opened_; }

  private:
    Zyn::ZynSmartPointer<RecordingClient> client_ = Zyn::Framework::makeObject<RecordingClient>();
    bool opened_ = false;
};

void removeSystem(host::Workbench& bench, const EntityPointer& system) {
    Zyn::ZynSmartPointer<modeling::ZynICoordinateSystemBizLogicInterface> tool;
    tool.narrowFrom(host::RegistryAccess::featureService("CreateCoordinateSystem").target(), false);
    drovek::vorla::appfw::IEntities doomed;
    doomed.push_back(system);
    bench.act([&] {
        Zyn::ZynResult_22_3 result;
        modeling::ZynICoordinateSystemBizLogicInterface::Command command;
        tool->remove(result, doomed, command);
        ASSERT_TRUE(result.isOk());
        (void)bench.undoStack().push(command);
    });
}

TEST(OrientationPanel, ASessionListsTheSystemsAndPaintsTheOneInUse) {
    host::Workbench bench;
    const auto systemB = makeSystem(bench, u"CS_B", host::CoordinateType::Cylindrical);
    const auto systemA = makeSystem(bench, u"CS_A");
    ASSERT_TRUE(systemA && systemB);
    const auto service = orientationService();
    ASSERT_TRUE(service);
    const auto before = bench.fingerprint();
    const bool couldUndo = bench.undoStack().canUndo();

    const auto client = Zyn::Framework::makeObject<RecordingClient>();
    const std::size_t setsBefore = attributeSets().count();
    service->startSession(Zyn::ZynIService(client.target()));
    EXPECT_EQ(attributeSets().count(), setsBefore + 4);

    auto& record = panelRecord();
    record.clientKey = modeling::orientationclient::ForceMoment;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    EXPECT_TRUE(record.useIntegrated);
    EXPECT_EQ(record.creationApproach, "EulerAngle");
    EXPECT_EQ(record.creationType, "Rectangular");
    const std::vector<host::CoordSysListItem> listed{
        {NoneText, 0}, {L"CS_A", listId(systemA)}, {L"CS_B", listId(systemB)}};
    EXPECT_EQ(record.coordSysList, listed);

    record.useIntegrated = false;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));
    EXPECT_EQ(client->calls, (std::vector<std::string>{"hide manipulator", "apply system"}));
    EXPECT_TRUE(libraryQueries()->isIntegCoordSysOff(modeling::orientationclient::ForceMoment));
    EXPECT_FALSE(libraryQueries()->isIntegCoordSysOff(modeling::orientationclient::Connector));

    record.selected = listed[2];
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setSelectedCoordSys"));
    const auto observed = libraryQueries()->getObservedEntity();
    ASSERT_TRUE(observed);
    EXPECT_EQ(observed->getEntityReference(), systemB->getEntityReference());
    ASSERT_TRUE(libraryQueries()->getSelectedReferenceConstraint());
    EXPECT_EQ(libraryQueries()->getSelectedReferenceConstraint()->at(0), systemB->getEntityReference());
    // Each piece of the cylindrical system is painted by the set of its kind.
    const auto cylinder =
        host::EntityReference(host::EntityTypeID(host::entitytype::CoordSystemPartCylinder).typeID(),
                              systemB->getEntityReference().objectId());
    const auto axis =
        host::EntityReference(host::EntityTypeID(host::entitytype::CoordSystemPartAxis).typeID(),
                              systemB->getEntityReference().objectId());
    const auto cylinderSet = attributeSets().paintingOf(cylinder);
    const auto axisSet = attributeSets().paintingOf(axis);
    ASSERT_TRUE(cylinderSet.has_value() && axisSet.has_value());
    EXPECT_NE(cylinderSet.value_or(0), axisSet.value_or(0));
    // The item under the mouse is emphasised, and no longer once the mouse leaves the list.
    record.hovered = listed[1];
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("mouseEnterCoordSysItem"));
    const auto axisOfA =
        host::EntityReference(host::EntityTypeID(host::entitytype::CoordSystemPartAxis).typeID(),
                              systemA->getEntityReference().objectId());
    EXPECT_EQ(attributeSets().paintedBy(host::EmphasisAttributeSet).count(axisOfA), 1U);
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("mouseLeaveCoordSysItem"));
    EXPECT_EQ(attributeSets().active(), (std::vector<std::uint32_t>{host::EmphasisAttributeSet}));
    EXPECT_FALSE(attributeSets().paintingOf(cylinder).has_value());
    service->refreshHighlight();
    EXPECT_TRUE(attributeSets().paintingOf(cylinder).has_value());

    // The panel changes what the view shows, never the model.
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().canUndo(), couldUndo);

    // Removing the system in use leaves nothing chosen, for the panel and for the kind.
    removeSystem(bench, systemB);
    host::OrientationPanel::instance().clearEvents();
    service->coordSysListChanged();
    EXPECT_EQ(record.selected, (host::CoordSysListItem{NoneText, 0}));
    EXPECT_EQ(record.coordSysList.size(), 2U);
    EXPECT_FALSE(libraryQueries()->getObservedEntity());
    EXPECT_EQ(host::OrientationPanel::instance().events(), (std::vector<std::string>{"CoordSysListChanged"}));
    EXPECT_FALSE(attributeSets().paintingOf(cylinder).has_value());

    // Back on the integrated system, no system is painted.
    record.selected = listed[1];
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setSelectedCoordSys"));
    const auto axisA =
        host::EntityReference(host::EntityTypeID(host::entitytype::CoordSystemPartAxis).typeID(),
                              systemA->getEntityReference().objectId());
    EXPECT_TRUE(attributeSets().paintingOf(axisA).has_value());
    record.useIntegrated = true;
    client->calls.clear();
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));
    EXPECT_EQ(client->calls, (std::vector<std::string>{"apply integrated", "show manipulator"}));
    EXPECT_FALSE(attributeSets().paintingOf(axisA).has_value());

    // A new session puts every kind back on its integrated system.
    host::SessionManager::instance().notify(host::SessionChange::ModelOpened);
    EXPECT_FALSE(libraryQueries()->isIntegCoordSysOff(modeling::orientationclient::ForceMoment));
    record.clientKey = modeling::orientationclient::ForceMoment;
    record.useIntegrated = false;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    EXPECT_TRUE(record.useIntegrated);
    EXPECT_EQ(record.selected, (host::CoordSysListItem{L"None", 0}));

    service->endSession(Zyn::ZynIService(client.target()));
    EXPECT_EQ(attributeSets().count(), setsBefore);
}

// An undo or a redo tells the panel nothing of the systems it makes, takes away or renames, or
// tells it while the model is only half put back: the open panel's list still follows.
TEST(OrientationPanel, TheListFollowsUndoAndRedo) {
    host::Workbench bench;
    const ForceMomentSession session;
    ASSERT_TRUE(session.opened());
    auto& record = panelRecord();
    const auto names = [&] {
        std::wstring shown;
        for (const auto& item : record.coordSysList) {
            shown += (shown.empty() ? L"" : L",") + item.name;
        }
        return shown;
    };
    ASSERT_EQ(names(), NoneText);

    const auto system = makeSystem(bench, u"CS_A");
    ASSERT_TRUE(system);
    ASSERT_EQ(names(), L"None,CS_A");
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(names(), NoneText);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(names(), L"None,CS_A");
    EXPECT_EQ(record.coordSysList[1].id, listId(system));

    testsupport::renameEntity(bench, system, u"CS_Q");
    EXPECT_EQ(names(), L"None,CS_Q");
    ASSERT_TRUE(bench.undo());
    ASSERT_EQ(utf8(system->getName()), "CS_A");
    EXPECT_EQ(names(), L"None,CS_A");
}

// A system deleted from the browser while a tool's panel is open leaves the list, and the choice
// of it falls back to none; undo and redo bring it back and take it away again.
TEST(OrientationPanel, ADeletedSystemLeavesTheListAndTheChoiceUntilUndoBringsItBack) {
    host::Workbench bench;
    const ForceMomentSession session;
    ASSERT_TRUE(session.opened());
    auto& record = panelRecord();
    const auto system = makeSystem(bench, u"CS_A");
    ASSERT_TRUE(system);
    record.useIntegrated = false;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));
    record.selected = {L"CS_A", listId(system)};
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setSelectedCoordSys"));
    const auto listed = [&] { return record.coordSysList.size(); };
    ASSERT_EQ(listed(), 2U);

    ASSERT_TRUE(bench.deleteEntities({system->getEntityReference()}).isOk());
    EXPECT_EQ(listed(), 1U);
    EXPECT_EQ(record.selected, (host::CoordSysListItem{NoneText, 0}));
    ASSERT_TRUE(bench.undo());
    ASSERT_EQ(listed(), 2U);
    EXPECT_EQ(record.coordSysList[1].id, listId(system));
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(listed(), 1U);
}

TEST(OrientationPanel, AClosedPanelOrAnUnknownMethodChangesNothing) {
    host::Workbench bench;
    auto& record = panelRecord();
    record.clientKey = modeling::orientationclient::Connector;
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("noSuchMethod"));
    EXPECT_TRUE(record.coordSysList.empty());
    host::OrientationPanel::instance().detachFromService();
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    EXPECT_TRUE(record.coordSysList.empty());
    EXPECT_TRUE(host::OrientationPanel::instance().events().empty());
    ASSERT_TRUE(host::OrientationPanel::instance().attachToService());
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("initDataStruct"));
    EXPECT_EQ(record.coordSysList.size(), 1U);
}

TEST(OrientationPanel, NothingReachesTheServiceOnceTheComponentHasGone) {
    host::Workbench bench;
    const std::size_t attached = host::SessionManager::instance().observerCount();
    ASSERT_GT(attached, 0U);
    bench.releaseComponent();
    // Every service of the component that attached to the session has withdrawn.
    EXPECT_EQ(host::SessionManager::instance().observerCount(), 0U);
    // A session change and the panel's calls find no service, and nothing fails.
    host::SessionManager::instance().notify(host::SessionChange::ModelOpened);
    EXPECT_FALSE(host::OrientationPanel::instance().invoke("initDataStruct"));
}

}  // namespace
}  // namespace orientation_test
