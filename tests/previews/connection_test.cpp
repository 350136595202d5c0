// The connection tool's preview in a workbench that has loaded the library: the axis between the
// two ends with its kind's marker, the triad at its middle, and a frame that stays while the axis
// keeps its direction.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/display/scene.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/connections.h"
#include "host/api/session/servicehelper.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/previews/connectionmgr.h"

namespace previews_test {
namespace {

using namespace drovek::vorla::plugin::modeling;

std::vector<float> firstAnchor(const host::DrawnEntity& entity) {
    if (entity.anchors.empty()) {
        return {};
    }
    return {entity.anchors[0].x, entity.anchors[0].y, entity.anchors[0].z};
}

TEST(ConnectionPreview, TheAxisRunsFromEndToEndWithItsKindsMarkerAndTheTriadInTheMiddle) {
    host::Workbench bench;
    ConnectionMgr preview;
    bench.act([&] {
        preview.buildParts();
        preview.setFirstEndPoints({{0, 0, 0}});
        preview.setSecondEndPoints({{2, 4, 6}});
        preview.setConnectorKind(ConnectionMgr::Bushing);
        preview.updateAxis(true, true);
    });
    const auto& scene = host::Scene::instance();
    const auto* axis = scene.find(u"Axis");
    ASSERT_NE(axis, nullptr);
    ASSERT_EQ(axis->pieces.size(), 2U);
    EXPECT_EQ(axis->pieces[1].record.markerName, "DisplayMarkerConnector_Bushing");
    EXPECT_EQ(firstAnchor(*axis), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(axis->pieces[0].lineIndices, (Zyn::ZynSequence<std::uint32_t>{1, 2}));
    const auto* triad = scene.find(u"XYZGraph");
    ASSERT_NE(triad, nullptr);
    EXPECT_EQ(firstAnchor(*triad), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(preview.getAxisMidpoint(), (Zyn::ZynDouble3DPoint{1, 2, 3}));

    // The stored frame stays while the ends do not move.
    const auto before = preview.getAxisMatrix();
    preview.updateAxis(true, true);
    EXPECT_EQ(preview.getAxisMatrix(), before);

    preview.setConnectorKind(6);
    EXPECT_EQ(preview.axis()->markerName(), "DisplayMarkerConnector_Bushing");
    preview.setConnectorKind(ConnectionMgr::Spring);
    EXPECT_EQ(preview.axis()->markerName(), "DisplayMarkerLightWeightSpring");

    preview.setState(3);
    preview.setAxisFrame({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    preview.clearEnd(ConnectionMgr::Everything);
    EXPECT_EQ(preview.getState(), 0);
    EXPECT_EQ(preview.axesMode(), ConnectionMgr::ConnectorFrame);
    for (const RepProperty* part : std::vector<const RepProperty*>{preview.spider1(), preview.spider2(),
                                                                   preview.axis(), preview.triad()}) {
        EXPECT_FALSE(part->isVisible());
    }
    EXPECT_TRUE(preview.getEndPoints(ConnectionMgr::FirstEnd).empty());
}

TEST(ConnectionPreview, ALocalFrameIsTurnedIntoTheConnectorsFrame) {
    host::Workbench bench;
    ConnectionMgr preview;
    bench.act([&] {
        preview.buildParts();
        preview.setFirstEndPoints({{0, 0, 0}});
        preview.setSecondEndPoints({{0, 5, 0}});
        // The local X along the connector's Y.
        preview.setAxisFrame({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        preview.updateAxis(true, true);
    });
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
    EXPECT_EQ(preview.getEndPoints(ConnectionMgr::SecondRegion).size(), 2U);
    EXPECT_TRUE(preview.getEndPoints(7).empty());
    preview.clearEnd(ConnectionMgr::FirstRegion);
    EXPECT_TRUE(preview.getEndPoints(ConnectionMgr::FirstRegion).empty());
    EXPECT_EQ(preview.getEndPoints(ConnectionMgr::FirstEnd).size(), 1U);
}

TEST(ConnectionPreview, ASpringBetweenTwoVerticesIsLoadedWithItsFrame) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {10.0, 10.0, 10.0});
    Zyn::ZynSmartPointer<IConnectionEntityInterface> spring;
    bench.act([&] {
        spring.narrowFrom(host::ServiceHelper::getEntityFactory()
                              ->createEntity(host::entitytype::Connection, u"Spring(1)", {}, false)
                              .target(),
                          false);
        ASSERT_TRUE(spring);
        host::ConnectionData data;
        for (auto* end : {&data.first, &data.second}) {
            const auto vertex = host::ConnectorPick::of(block.vertex(end == &data.first ? 1 : 2));
            end->kind = host::ConnectorEndKind::Entity;
            end->entities = {vertex};
            end->region = {vertex};
        }
        spring->setConnectionData(data);
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface> model;
        model.narrowFrom(spring.target(), false);
        ASSERT_TRUE(model);
        model->setOrientation(true, {0.5, 0.0, 0.0});
    });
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
    EXPECT_EQ(host::Scene::instance().find(u"Spider1")->anchors.size(), 2U);
    // The frame the model keeps stays the connector's while the ends do not move.
    const auto loaded = preview.connectorFrame();
    preview.updateAxis(true, true);
    EXPECT_EQ(preview.connectorFrame().y, loaded.y);

    // Something that is no connector changes nothing.
    preview.loadFromConnector(Zyn::ZynIService());
    EXPECT_EQ(preview.getEndPoints(ConnectionMgr::FirstEnd).size(), 1U);
}

}  // namespace
}  // namespace previews_test
