// The host's composite model: a part makes a layered panel on one of its sheet bodies, the panel
// numbers its plies and owns its zones, a move swaps two plies in the panel's stack and in every
// zone that holds both, and undo puts the whole model back.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/regions.h"
#include "host/api/model/childcreator.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"

namespace {

using Zyn::EOM::IEOMLayeredPanelInterface;
using PanelPointer = Zyn::ZynSmartPointer<IEOMLayeredPanelInterface>;

constexpr std::uint32_t StripFaces = 4;

struct StripPanel {
    StripPanel() : plate(bench.addStrip("Plate", {4.0, 1.0}, StripFaces)) {
        bench.act([&] {
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositePartInterface> maker;
            maker.narrowFrom(host::pointerTo<Zyn::EOM::IEOMPartInterface>(plate.part).target(), false);
            panel = maker->createLayeredPanel({});
            panel->setGeomBody(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(plate.body));
        });
    }
    host::Workbench bench;
    host::BenchPart plate;
    PanelPointer panel;
};

TEST(CompositeModel, APartMakesAPanelThatItsBodyFindsAndTheStripHasFourJoinedFaces) {
    StripPanel strip;
    ASSERT_TRUE(strip.panel);
    EXPECT_EQ(strip.panel->getName(), icu::UnicodeString(u"Layered Panel 1"));
    EXPECT_EQ(strip.panel->getParent()->getName(), icu::UnicodeString(u"Plate"));
    const auto panels = host::pointerTo<Zyn::EOM::IEOMObjectInterface>(strip.plate.body)
                            ->getReferencingObjects(host::objectclass::LayeredPanel);
    ASSERT_EQ(panels.size(), 1U);
    EXPECT_TRUE(panels[0]->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(strip.panel)));

    const host::GeomTopo body(strip.plate.bodyRef());
    EXPECT_TRUE(body.is2DBody());
    const auto faces = body.getChildFaces();
    ASSERT_EQ(faces.size(), StripFaces);
    EXPECT_EQ(host::GeomTopo::getContinuousFaces(faces).size(), 1U);
    EXPECT_EQ(host::GeomTopo::getContinuousFaces({faces[0], faces[2]}).size(), 2U);
}

TEST(CompositeModel, PliesAreNumberedInStackOrderAndAMoveSwapsThemInPanelAndZones) {
    StripPanel strip;
    const auto before = strip.bench.fingerprint();
    strip.bench.act([&] {
        const auto first = strip.panel->addPly();
        const auto second = strip.panel->addPly();
        const auto both = strip.panel->createZone(u"both");
        const auto alone = strip.panel->createZone(u"alone");
        both->setPlies({first, second});
        alone->setPlies({first});
        EXPECT_EQ(first->getPlyId(), 1U);
        EXPECT_EQ(second->getPlyId(), 2U);
        EXPECT_TRUE(both->getLayeredPanel());

        const auto impacted = strip.panel->movePlyUp(both, first);
        ASSERT_EQ(impacted.size(), 1U);
        EXPECT_EQ(impacted[0]->getName(), icu::UnicodeString(u"both"));
        EXPECT_EQ(strip.panel->getPlies()[0]->getPlyId(), 2U);
        EXPECT_EQ(both->getPlies()[1]->getPlyId(), 1U);
        // The top ply has nothing above it.
        EXPECT_TRUE(strip.panel->movePlyUp(both, first).empty());
        EXPECT_TRUE(strip.panel->movePlyDown(alone, first).empty());
    });
    EXPECT_EQ(strip.panel->getZones().size(), 2U);
    strip.bench.undo();
    EXPECT_EQ(strip.bench.fingerprint(), before);
    EXPECT_TRUE(strip.panel->getPlies().empty());
}

TEST(CompositeModel, AStockGivesItsThicknessToTheZonesOfItsPlies) {
    StripPanel strip;
    strip.bench.act([&] {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMSheetStockInterface> stock;
        stock.narrowFrom(
            host::ServiceHelper::getEOMObjectFactory()
                ->createObject(host::objectclass::SheetStock, {}, host::ServiceHelper::getCurrentModel())
                .target(),
            false);
        ASSERT_TRUE(stock);
        stock->setThickness({0.25, 1});
        const auto ply = strip.panel->addPly();
        ply->setSheetStock(stock);
        ply->setSheetStock(stock);
        const auto zone = strip.panel->createZone(u"zone");
        zone->setPlies({ply, ply});
        EXPECT_DOUBLE_EQ(zone->getThickness().value, 0.5);
        stock->unsetThickness();
        EXPECT_DOUBLE_EQ(zone->getThickness().value, 0.0);
    });
}

TEST(CompositeModel, APlysRegionIsItsChildAndTellsTheBodyItsFacesLieOn) {
    StripPanel strip;
    strip.bench.act([&] {
        const auto ply = strip.panel->addPly();
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMChildCreatorInterface> creator;
        creator.narrowFrom(ply.target(), false);
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> region;
        region.narrowFrom(
            creator->createChild(host::objectclass::ApplicationRegion, u"region for ply").target(), false);
        ASSERT_TRUE(region);
        EXPECT_TRUE(region->getBody().isNull());
        region->setEntities({strip.plate.face(1), strip.plate.face(2)});
        ply->setRegion(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(region));
        EXPECT_EQ(region->getEntities().size(), 2U);
        EXPECT_TRUE(
            region->getBody()->isSame(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(strip.plate.body)));
        EXPECT_TRUE(region->getParent()->isSame(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(ply)));
        EXPECT_TRUE(ply->getRegion());
    });
}

}  // namespace
