// The connection tool's preview in a workbench that has loaded the library: the axis between the
// two ends with its kind's marker, the triad at its middle, and a frame that stays while the axis
// keeps its direction.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "framework/kernel/zynexception.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/connections/connections.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/coordinates.h"
#include "host/api/mesh/meshhelper.h"
#include "host/display/scene.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/previews/connectionmgr.h"

namespace previews_test {
namespace {

using namespace drovek::vorla::plugin::modeling;

// Turns the anchor into a plain vector that EXPECT_EQ can compare as a whole. An entity without
// anchors gives an empty vector, so the comparison fails instead of reading past the end.
std::vector<float> firstAnchor(const host::DrawnEntity& entity) {
    if (entity.anchors.empty()) {
        return {};
    }
    return {entity.anchors[0].x, entity.anchors[0].y, entity.anchors[0].z};
}

// Follows one preview through drawing, a repeated update, changes of kind and a full clear. The
// steps share the preview's state, so their order matters: each one starts from what the step
// before it left.
TEST(ConnectionPreview, TheAxisRunsFromEndToEndWithItsKindsMarkerAndTheTriadInTheMiddle) {
    host::Workbench bench;
    ConnectionMgr preview;
    bench.act([&] {
        preview.buildParts();
        preview.setFirstEndPoints({{0, 0, 0}});
        // The midpoint of (0, 0, 0) and (2, 4, 6) is (1, 2, 3). Its coordinates all differ, so a
        // mixed-up axis would show, and they are exact in floating point, so the checks below can
        // compare with EXPECT_EQ.
        preview.setSecondEndPoints({{2, 4, 6}});
        preview.setConnectorKind(ConnectionMgr::Bushing);
        preview.updateAxis(true, true);
    });
    const auto& scene = host::Scene::instance();
    const auto* axis = scene.find(u"Axis");
    ASSERT_NE(axis, nullptr);
    // Must stop the test on a mismatch, because the lines below index pieces 0 and 1.
    ASSERT_EQ(axis->pieces.size(), 2U);
    EXPECT_EQ(axis->pieces[1].record.markerName, "DisplayMarkerConnector_Bushing");
    EXPECT_EQ(firstAnchor(*axis), (std::vector<float>{1, 2, 3}));
    // The line leaves out index 0: the first anchor is the midpoint, as checked just above, and
    // not an end.
    EXPECT_EQ(axis->pieces[0].lineIndices, (Zyn::ZynSequence<std::uint32_t>{1, 2}));
    const auto* triad = scene.find(u"XYZGraph");
    ASSERT_NE(triad, nullptr);
    EXPECT_EQ(firstAnchor(*triad), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(preview.getAxisMidpoint(), (Zyn::ZynDouble3DPoint{1, 2, 3}));

    // The stored frame stays while the ends do not move.
    const auto before = preview.getAxisMatrix();
    // The ends are the same as at the first update, so the matrix has to come back exactly equal
    // and not merely close.
    preview.updateAxis(true, true);
    EXPECT_EQ(preview.getAxisMatrix(), before);

    // Kind 6 still gives the marker name seen for Bushing. The Spring call after it shows that the
    // setter does change the name, so this check is not met merely by a marker that can never
    // change.
    preview.setConnectorKind(6);
    EXPECT_EQ(preview.axis()->markerName(), "DisplayMarkerConnector_Bushing");
    preview.setConnectorKind(ConnectionMgr::Spring);
    EXPECT_EQ(preview.axis()->markerName(), "DisplayMarkerLightWeightSpring");

    // Gives the state a value other than the 0 expected after the clear, and the preview a frame
    // of its own, so that clearing has something to undo.
    preview.setState(3);
    preview.setAxisFrame({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    preview.clearEnd(ConnectionMgr::Everything);
    EXPECT_EQ(preview.getState(), 0);
    EXPECT_EQ(preview.axesMode(), ConnectionMgr::ConnectorFrame);
    // The element type is spelled out so that what the accessors return is converted to one common
    // pointer type the loop can walk.
    for (const RepProperty* part : std::vector<const RepProperty*>{preview.spider1(), preview.spider2(),
                                                                   preview.axis(), preview.triad()}) {
        EXPECT_FALSE(part->isVisible());
    }
    // Clearing has to drop the stored points as well as hide the parts.
    EXPECT_TRUE(preview.getEndPoints(ConnectionMgr::FirstEnd).empty());
}

// The frame given to setAxisFrame is read relative to the connector. Its X of (0, 1, 0) means 0
// times the connector's X, 1 times its Y and 0 times its Z, so the triad's X must equal the
// connector's Y.
TEST(ConnectionPreview, ALocalFrameIsTurnedIntoTheConnectorsFrame) {
    host::Workbench bench;
    ConnectionMgr preview;
    bench.act([&] {
        preview.buildParts();
        preview.setFirstEndPoints({{0, 0, 0}});
        // With the ends along the model's Y, the connector's own X lies along that direction. A
        // local X wrongly taken in model coordinates would therefore come out along the
        // connector's X and not its Y, and the checks would fail.
        preview.setSecondEndPoints({{0, 5, 0}});
        // The local X along the connector's Y.
        preview.setAxisFrame({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        preview.updateAxis(true, true);
    });
    // Read from the preview and not written out as numbers, because the ends alone fix only the
    // direction of the axis, not how Y and Z lie around it.
    const auto frameY = preview.connectorFrame().y;
    const auto triadX = preview.getTriadAxisX();
    EXPECT_NEAR(triadX.x, frameY.x, 1e-12);
    EXPECT_NEAR(triadX.y, frameY.y, 1e-12);
    EXPECT_NEAR(triadX.z, frameY.z, 1e-12);
}

TEST(ConnectionPreview, EndsAndRegionsAreReadBackAndClearedOneByOne) {
    host::Workbench bench;
    ConnectionMgr preview;
    bench.act([&] {
        preview.buildParts();
        preview.setPrimaryPoints({{1, 0, 0}, {0, 1, 0}});
        preview.setFirstEndPoints({{0, 0, 0}});
        preview.updateSpider1(true, false);
    });
    EXPECT_EQ(preview.spider1()->drawMode(), drawmode::Highlighted);
    // The two points handed to setPrimaryPoints are read back under SecondRegion.
    EXPECT_EQ(preview.getEndPoints(ConnectionMgr::SecondRegion).size(), 2U);
    // A selector of 7 yields an empty list and no error.
    EXPECT_TRUE(preview.getEndPoints(7).empty());
    preview.clearEnd(ConnectionMgr::FirstRegion);
    EXPECT_TRUE(preview.getEndPoints(ConnectionMgr::FirstRegion).empty());
    // Clearing a region must leave the end's own point in place.
    EXPECT_EQ(preview.getEndPoints(ConnectionMgr::FirstEnd).size(), 1U);
}

// A spring from vertex 1 to vertex 2 of the block whose model keeps the orientation of `angles`.
Zyn::ZynSmartPointer<IConnectionEntityInterface> orientedSpring(host::Workbench& bench,
                                                                const host::BenchPart& block,
                                                                const std::array<double, 3>& angles) {
    // Declared outside the lambda because the pointer is filled inside act and returned after it.
    Zyn::ZynSmartPointer<IConnectionEntityInterface> spring;
    bench.act([&] {
        spring.narrowFrom(host::ServiceHelper::getEntityFactory()
                              ->createEntity(host::entitytype::Connection, u"Spring(1)", {}, false)
                              .target(),
                          false);
        // ASSERT_TRUE works here because the lambda returns void. On failure it leaves only the
        // lambda, and the function still returns the pointer as it stands.
        ASSERT_TRUE(spring);
        host::ConnectionData data;
        for (auto* end : {&data.first, &data.second}) {
            // The address of the end decides the vertex: data.first gets vertex 1 and data.second
            // gets vertex 2.
            const auto vertex = host::ConnectorPick::of(block.vertex(end == &data.first ? 1 : 2));
            end->kind = host::ConnectorEndKind::Entity;
            end->entities = {vertex};
            end->region = {vertex};
        }
        spring->setConnectionData(data);
        // A second interface of the same entity; the orientation is set through this one, the ends
        // through the connection interface.
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface> model;
        model.narrowFrom(spring.target(), false);
        ASSERT_TRUE(model);
        model->setOrientation(true, angles);
    });
    return spring;
}

TEST(ConnectionPreview, ASpringBetweenTwoVerticesIsLoadedWithItsFrame) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {10.0, 10.0, 10.0});
    const auto spring = orientedSpring(bench, block, {0.5, 0.0, 0.0});
    ConnectionMgr preview;
    bench.act([&] {
        preview.buildParts();
        preview.loadFromConnector(spring);
    });
    for (const RepProperty* part :
         std::vector<const RepProperty*>{preview.spider1(), preview.spider2(), preview.axis()}) {
        EXPECT_EQ(part->color(), 0xff00ffU);
        EXPECT_TRUE(part->isVisible());
    }
    const auto first = host::GeometryHelp::getLocation(block.vertex(1));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first, preview.getEndPoints(ConnectionMgr::FirstEnd).begin()[0]);
    // Two anchors although the end has a single vertex: orientedSpring names that vertex both as
    // the end's entity and as its region.
    EXPECT_EQ(host::Scene::instance().find(u"Spider1")->anchors.size(), 2U);
    // The frame the model keeps stays the connector's while the ends do not move.
    const auto loaded = preview.connectorFrame();
    preview.updateAxis(true, true);
    // Y is compared because X runs along the ends and would match even in a frame rebuilt from
    // them. Only the axes across the connector show whether the loaded orientation was kept.
    EXPECT_EQ(preview.connectorFrame().y, loaded.y);

    // Something that is no connector changes nothing.
    preview.loadFromConnector(Zyn::ZynIService());
    EXPECT_EQ(preview.getEndPoints(ConnectionMgr::FirstEnd).size(), 1U);
}

// A connector turned about its own axis keeps the axis's direction, so the preview keeps the frame
// it loaded; the triad still shows the connector turned once, as it is turned off the axis.
TEST(ConnectionPreview, ALoadedConnectorIsShownTurnedOnceWhetherTurnedAboutItsAxisOrOffIt) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {10.0, 10.0, 10.0});
    const auto first = host::GeometryHelp::getLocation(block.vertex(1));
    const auto second = host::GeometryHelp::getLocation(block.vertex(2));
    ASSERT_TRUE(first && second);
    // The unturned frame between the two vertices, with X along the connector. Both cases turn
    // this frame, and the expected triad is the result.
    const host::Matrix33 axis(host::ConnDataWrapper::mat3x3(*second, *first));
    constexpr double QuarterTurn = 1.5707963267948966;
    constexpr double EighthTurn = 0.7853981633974483;
    const struct {
        const char* what;
        Zyn::ZynDouble3DPoint about;
        double angle;
    } cases[] = {{"about its axis", axis.x(), QuarterTurn}, {"off its axis", axis.z(), EighthTurn}};
    // Each case has its own spring and its own preview, so no frame stored in the first case can
    // carry over into the second.
    for (const auto& c : cases) {
        const auto turn = host::Transform3::rotationAbout(c.angle, c.about, {});
        const host::Matrix33 turned(host::Transform3::transformVector(turn, axis.x()),
                                    host::Transform3::transformVector(turn, axis.y()),
                                    host::Transform3::transformVector(turn, axis.z()));
        // Converts the turned frame into the alpha, beta, gamma triple in which orientedSpring
        // stores an orientation.
        host::UTMPosition position;
        position.setMatrix3(turned.matrix());
        const auto angles = position.getEulerAngle();
        const auto spring = orientedSpring(bench, block, {angles.alpha, angles.beta, angles.gamma});
        ConnectionMgr preview;
        bench.act([&] {
            preview.buildParts();
            preview.loadFromConnector(spring);
        });
        // All three axes are needed. In the first case X does not move, so only Y and Z reveal the
        // turn: one quarter turn leaves Y perpendicular to where it was, while two would reverse
        // it.
        EXPECT_TRUE(preview.getTriadAxisX().isNear(turned.x(), 1e-9)) << c.what;
        EXPECT_TRUE(preview.getTriadAxisY().isNear(turned.y(), 1e-9)) << c.what;
        EXPECT_TRUE(preview.getTriadAxisZ().isNear(turned.z(), 1e-9)) << c.what;
        // Drawn again with the ends where they are, the connector stays as it was shown.
        preview.updateAxis(true, true);
        EXPECT_TRUE(preview.getTriadAxisY().isNear(turned.y(), 1e-9)) << c.what;
    }
}

// Answers as the orientation panel would with a system of the model chosen for some kinds; it
// registers itself for the test's lifetime.
class ChosenSystem : public IObjectOrientationQueries {
  public:
    ChosenSystem(std::set<std::string> kinds, EntityPointer system)
        : kinds_(std::move(kinds)), system_(std::move(system)) {
        // Runs after the members are initialised, so a query that arrives through the service
        // finds the kinds and the system in place.
        orientation::registerService(this);
    }
    ~ChosenSystem() override { orientation::withdrawService(this); }
    // The service is registered by address. A copy would not have registered itself, yet its
    // destructor would withdraw its own address.
    ChosenSystem(const ChosenSystem&) = delete;
    ChosenSystem& operator=(const ChosenSystem&) = delete;

    // Despite the name, true makes the preview use the chosen system: with Connector in the set
    // the triad follows the system, and with only ForceMoment it does not.
    bool isIntegCoordSysOff(const std::string& kind) override { return kinds_.contains(kind); }
    bool isCurrentIntegCoordSysOff() override { return false; }
    EntityPointer getObservedEntity() override { return system_; }
    ReferencePointer getSelectedReferenceConstraint() override { return {}; }
    void recoverOrientationData(const std::string& /*kind*/, bool /*editing*/,
                                EntityPointer /*entity*/) override {}
    void onReferenceConstraintSelectionChange(EntityPointer /*constraint*/,
                                              const std::string& /*kind*/) override {}

  private:
    std::set<std::string> kinds_;
    EntityPointer system_;
};

// A cylindrical system about the model's Z axis through the origin.
IObjectOrientationQueries::EntityPointer cylindricalSystem(host::Workbench& bench) {
    DataBunch bundle;
    bundle.setValue(host::coordinatekey::Type, static_cast<std::int32_t>(host::CoordinateType::Cylindrical));
    bundle.setValue(host::coordinatekey::OriginPoint, Zyn::ZynDouble3DPoint{});
    host::CoordinateHelper::SystemPointer system;
    // The result is dropped; whether the system was created shows in the lookup below, which
    // returns an empty pointer if none is found. Callers have to check for that.
    bench.act([&] { (void)host::CoordinateHelper::setAttributesWithCreation(bundle.toCmdParams(), system); });
    const auto systems = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
        icu::UnicodeString(host::entitytype::CoordSystemCylindrical));
    return systems.empty() ? IObjectOrientationQueries::EntityPointer() : systems[0];
}

// Both ends lie at distance 2 from the Z axis, since the radial direction of a cylindrical system
// is undefined on its axis. A ChosenSystem must already exist when this is called, because the
// update inside is what consults it.
void drawBetween(host::Workbench& bench, ConnectionMgr& preview) {
    bench.act([&] {
        preview.buildParts();
        preview.setFirstEndPoints({{0, 2, 0}});
        preview.setSecondEndPoints({{0, 2, 6}});
        preview.updateAxis(true, true);
    });
}

TEST(ConnectionPreview, TheTriadFollowsTheSystemTheConnectorUses) {
    host::Workbench bench;
    const auto system = cylindricalSystem(bench);
    ASSERT_TRUE(system);
    const Zyn::ZynDouble3DPoint alongEnds{0, 0, 1};
    {
        // Another kind's choice leaves the connector on its own frame.
        const ChosenSystem forceMomentOnly({orientationclient::ForceMoment}, system);
        ConnectionMgr preview;
        drawBetween(bench, preview);
        EXPECT_TRUE(preview.getTriadAxisX().isNear(alongEnds, 1e-12));
    }
    // Created only once the block above has ended and withdrawn its own service, so the two are
    // never registered together.
    const ChosenSystem connectorOnSystem({orientationclient::Connector}, system);
    ConnectionMgr preview;
    drawBetween(bench, preview);
    // At the first end, (0, 2, 0), the system's radial direction is the model's Y.
    EXPECT_TRUE(preview.getTriadAxisX().isNear({0, 1, 0}, 1e-12));
    // At (0, 2, 0) the angle is 90 degrees, so the tangential direction (-sin, cos, 0) is (-1, 0,
    // 0).
    EXPECT_TRUE(preview.getTriadAxisY().isNear({-1, 0, 0}, 1e-12));
    EXPECT_TRUE(preview.getTriadAxisZ().isNear({0, 0, 1}, 1e-12));
    // The axis part's vector follows the system's radial direction too, although the ends lie
    // along Z.
    EXPECT_TRUE(preview.axis()->vector().isNear({0, 1, 0}, 1e-12));
}

TEST(ConnectionPreview, ASystemInUseThatIsNoCoordinateSystemIsRefused) {
    host::Workbench bench;
    // The node the system's entity sits under is no coordinate system.
    const auto node = cylindricalSystem(bench)->getParent();
    // Rules out an empty pointer, so that the exception below comes from an entity of the wrong
    // kind and not from a missing one.
    ASSERT_TRUE(node);
    ConnectionMgr preview;
    bench.act([&] { preview.buildParts(); });
    const ChosenSystem notASystem({orientationclient::Connector}, node);
    preview.setFirstEndPoints({{0, 2, 0}});
    preview.setSecondEndPoints({{0, 2, 6}});
    // Called outside act, so the exception reaches EXPECT_THROW directly from the preview.
    EXPECT_THROW(preview.updateAxis(true, true), Zyn::ZynSystemException_22);
}

}  // namespace
}  // namespace previews_test
