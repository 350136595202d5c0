// The core-sample probe through the loaded library: over a panel of two plies the user moves the
// pointer onto the second face and picks the panel's body. The probe lists the zone's plies, stands
// at the point under the pointer with the panel's material axes, paints the zone in the colour of
// the ply the panel chooses and takes it all away on Escape; a later pick where the ray meets no
// face of the panel takes the earlier probe and colours away too. The model stays as it was.

#include <gtest/gtest.h>

#include "host/api/display/displayentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/tools.h"
#include "host/api/tools/entconvert.h"
#include "host/picking/viewpicking.h"

#include "host/api/selection/selectfilter.h"
#include "host/composites/coresamplepanel.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "tests/composites/compositefixture.h"

namespace {

using namespace composites;
namespace event = host::compositeevent;

constexpr std::int32_t FirstColour = 0x336699;
constexpr std::int32_t SecondColour = 0x996633;
constexpr std::uint32_t FirstColourShown = 0xFF336699U;
constexpr std::uint32_t SecondColourShown = 0xFF996633U;
// The zone's own colour: each channel the root mean square of its plies' channels.
constexpr std::uint32_t ZoneColourShown = 0xFF726672U;
constexpr float ProbeSize = 40.0F;
constexpr float AxisSize = 60.0F;

// Plies P1 and P2 on all of the plate, in two colours, and the probe running with its panel open.
// With `secondOnHalf`, P2 covers faces 1 and 2 only: zones [P1, P2] there and [P1] on faces 3, 4.
struct ProbedModel : AssigningModel {
    explicit ProbedModel(bool secondOnHalf = false) : probe(startProbe(secondOnHalf)) {}
    host::ToolDriver probe;

    host::ToolDriver startProbe(bool secondOnHalf) {
        const std::initializer_list<host::EntityReference> all{plate.face(1), plate.face(2), plate.face(3),
                                                               plate.face(4)};
        const std::initializer_list<host::EntityReference> half{plate.face(1), plate.face(2)};
        addPly(all);
        clearSelection();
        fire(event::AddingPly, [](auto& record) { record.addingPly = true; });
        addPly(secondOnHalf ? half : all);
        bench.act([&] {
            const auto plies = panel()->getPlies();
            (void)plies[0]->setAttribute(host::compositekey::Color, Zyn::ZynAny_22_3(FirstColour));
            (void)plies[1]->setAttribute(host::compositekey::Color, Zyn::ZynAny_22_3(SecondColour));
        });
        EXPECT_TRUE(tool.terminate().isOk());
        auto started = bench.startTool(host::commandname::InitCoreSample);
        EXPECT_TRUE(host::CoreSamplePanel::open());
        return started;
    }
    // The pixel over the middle of a face of the plate.
    host::ViewPoint overFace(std::uint32_t face) const {
        return host::ViewPicking::pixelOf(
            host::GeomTopo(plate.face(face)).getMidPoint().value_or(Zyn::ZynDouble3DPoint{}));
    }
    // The user points at the pixel and picks the plate there.
    void sampleAt(host::ViewPoint pixel) {
        // The probe follows the pointer without answering for what it hovers.
        (void)probe.hover({plate.bodyRef()}, pixel);
        EXPECT_TRUE(probe.pick(plate.bodyRef(), pixel).isOk());
    }
    void choosePly(std::size_t index) {
        bench.act([&] {
            rows().selectedPly = plyName(index);
            EXPECT_TRUE(host::CoreSamplePanel::fire(host::compositeevent::SelectedPly));
        });
    }
    ModelingServiceModule::CompositePanelRecord& rows() const {
        return host::CoreSamplePanel::instance().getData();
    }
    std::wstring plyName(std::size_t index) const {
        EntityPointer entity;
        entity.narrowFrom(panel()->getPlies()[index].target(), false);
        return entity->getWideName();
    }
    host::EntityReference zoneReference() const {
        EntityPointer entity;
        entity.narrowFrom(panel()->getZones()[0].target(), false);
        return entity->getEntityReference();
    }
    // Whether the view draws the panel emphasised.
    bool panelEmphasised() const {
        EntityPointer entity;
        entity.narrowFrom(panel().target(), false);
        Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
        display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
        return display->isEntityEmphasized(entity->getEntityReference());
    }
    std::uint32_t zoneColour() const {
        Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
        display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
        return display->getEntityColor(zoneReference());
    }
};

TEST(CoreSampleJourney, APickOnThePanelListsTheZonesPliesAndStandsTheProbeWhereThePointerIs) {
    ProbedModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CoreSample.ModelMode.Select");
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), "290000");
    EXPECT_EQ(utf8(host::AtMouseInstruction::instance().text()),
              "Pick a point of a layered panel to list the plies stacked there.");

    host::CoreSamplePanel::instance().clearChanges();
    model.sampleAt(model.overFace(2));
    const auto& plyRows = model.rows().plyRows;
    ASSERT_EQ(plyRows.size(), 2U);
    EXPECT_EQ(plyRows[0].entityName, model.plyName(0));
    EXPECT_EQ(plyRows[1].entityName, model.plyName(1));
    const auto& changes = host::CoreSamplePanel::instance().changes();
    EXPECT_NE(std::find(changes.begin(), changes.end(), event::SelectLayer), changes.end());

    const auto probes = markersOf(host::entitytype::CoreSampleMarker);
    ASSERT_EQ(probes.size(), 1U);
    EXPECT_TRUE(probes[0].visible);
    ASSERT_EQ(probes[0].glyphs.size(), 1U);
    EXPECT_EQ(probes[0].glyphs[0].size, ProbeSize);
    const auto at = probes[0].glyphs[0].positions.at(0);
    // The probe stands on the second face, under the pointer, as near as a pixel lets it.
    EXPECT_GT(at.x, 1.0F);
    EXPECT_LT(at.x, 2.0F);
    EXPECT_GT(at.y, 0.0F);
    EXPECT_LT(at.y, 1.0F);
    const auto axes = markersOf(host::entitytype::CompositeMaterialAxes);
    ASSERT_EQ(axes.size(), 1U);
    ASSERT_EQ(axes[0].glyphs.size(), 3U);
    EXPECT_EQ(axes[0].glyphs[0].size, AxisSize);
    EXPECT_EQ(axes[0].glyphs[0].directions.at(0).x, 1.0F);
    EXPECT_EQ(axes[0].glyphs[2].directions.at(0).z, 1.0F);
    EXPECT_TRUE(model.panelEmphasised());

    model.choosePly(0);
    EXPECT_EQ(model.zoneColour(), FirstColourShown);

    host::CoreSamplePanel::instance().clearChanges();
    ASSERT_TRUE(model.probe.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_TRUE(model.rows().plyRows.empty());
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), "");
    EXPECT_FALSE(markersOf(host::entitytype::CoreSampleMarker).at(0).visible);
    EXPECT_EQ(model.zoneColour(), ZoneColourShown);
    EXPECT_FALSE(model.panelEmphasised());
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);

    // Nor does the emphasis outlive the tool.
    model.sampleAt(model.overFace(2));
    ASSERT_TRUE(model.panelEmphasised());
    EXPECT_TRUE(model.probe.terminate().isOk());
    EXPECT_FALSE(model.panelEmphasised());
}

// The probe moved from one panel to another: only the panel it stands on is drawn emphasised.
TEST(CoreSampleJourney, AProbeMovedToAnotherPanelLeavesTheFirstDrawnPlain) {
    ProbedModel model;
    auto& bench = model.bench;
    const host::BenchPart second = bench.addSheet("Second", {1.0, 1.0}, {0.0, 2.0, 0.0});
    bench.act([&] {
        drovek::vorla::plugin::modeling::DataBunch parameters;
        parameters.setValue(host::compositekey::Surface, second.bodyRef());
        host::CmdInvoker invoker(host::commandname::CreateCompositePanel, host::plugins::ModelingPlugin);
        EXPECT_TRUE(invoker.invoke(parameters).isOk());
    });
    model.sampleAt(model.overFace(2));
    ASSERT_TRUE(model.panelEmphasised());

    const host::ViewPoint overSecond = host::ViewPicking::pixelOf(
        host::GeomTopo(second.face(1)).getMidPoint().value_or(Zyn::ZynDouble3DPoint{}));
    (void)model.probe.hover({second.bodyRef()}, overSecond);
    ASSERT_TRUE(model.probe.pick(second.bodyRef(), overSecond).isOk());
    ASSERT_EQ(model.rows().plyRows.size(), 0U);
    EXPECT_FALSE(model.panelEmphasised());
    const auto panels = host::pointerTo<Zyn::EOM::IEOMObjectInterface>(second.body)
                            ->getReferencingObjects(host::objectclass::LayeredPanel);
    ASSERT_EQ(panels.size(), 1U);
    EntityPointer secondPanel;
    secondPanel.narrowFrom(panels[0].target(), false);
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
    display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    EXPECT_TRUE(display->isEntityEmphasized(secondPanel->getEntityReference()));
}

// A pick where the pointer's ray meets no face of the panel finds no zone: the probe of the zone
// before goes, and that zone gets its own colour back.
TEST(CoreSampleJourney, APickThatFindsNoZoneTakesTheEarlierProbeAndColoursAway) {
    ProbedModel model;
    model.sampleAt(model.overFace(2));
    model.choosePly(0);
    ASSERT_EQ(model.zoneColour(), FirstColourShown);
    const host::ViewPoint besideTheModel{0, 0};
    ASSERT_TRUE(host::ViewPicking::facesAt(besideTheModel).empty());
    model.sampleAt(besideTheModel);
    EXPECT_TRUE(model.rows().plyRows.empty());
    EXPECT_FALSE(markersOf(host::entitytype::CoreSampleMarker).at(0).visible);
    EXPECT_EQ(model.zoneColour(), ZoneColourShown);
}

// Where the plies differ the zone under the pointer is sampled, not the first face's.
TEST(CoreSampleJourney, EachFaceUnderThePointerGivesTheStackOfItsOwnZone) {
    ProbedModel model(true);
    ASSERT_EQ(model.panel()->getZones().size(), 2U);
    model.sampleAt(model.overFace(3));
    ASSERT_EQ(model.rows().plyRows.size(), 1U);
    EXPECT_EQ(model.rows().plyRows[0].entityName, model.plyName(0));
    model.sampleAt(model.overFace(1));
    EXPECT_EQ(model.rows().plyRows.size(), 2U);
}

// On a meshed panel the panel's button marks each zone at the node nearest the middle of the
// zone's nodes (a zone without nodes gets none), a pick samples it by its markers instead of the
// probe, and the other button takes the markers away with the sample they show.
TEST(CoreSampleJourney, AMeshedPanelsZonesGetMarkersAtTheirMiddleNodes) {
    ProbedModel model;
    auto& bench = model.bench;
    // Before the plate is meshed its zone has no node to be marked at.
    ASSERT_TRUE(host::CoreSamplePanel::showZoneSamples(model.panel()->getZones()));
    EXPECT_EQ(markersOf(host::entitytype::CoreSampleMarker).size(), 1U);
    constexpr std::uint32_t Divisions = 2;
    bench.act([&] {
        for (std::uint32_t face = 1; face <= StripFaces; ++face) {
            (void)bench.meshQuads(model.plate, face, Divisions, Divisions);
        }
    });
    ASSERT_FALSE(model.panel()->getZones()[0]->isProbeMode());
    const auto before = bench.fingerprint();
    ASSERT_TRUE(host::CoreSamplePanel::showZoneSamples(model.panel()->getZones()));
    // The probe's own marker, then the zone's pair.
    auto markers = markersOf(host::entitytype::CoreSampleMarker);
    ASSERT_EQ(markers.size(), 3U);
    const auto& sample = markers[1];
    ASSERT_EQ(sample.glyphs.size(), 1U);
    EXPECT_FALSE(sample.standsFor.isNull());
    // The strip's nodes lie around (2, 0.5): the middle node is one of those nearest to it.
    const auto at = sample.glyphs[0].positions.at(0);
    EXPECT_FLOAT_EQ(at.x, 2.0F);
    EXPECT_EQ(markers[2].glyphs.size(), 3U);

    model.sampleAt(model.overFace(2));
    EXPECT_EQ(model.rows().plyRows.size(), 2U);
    // Marker mode: the zone's markers show the sample, the probe stays away.
    EXPECT_FALSE(markersOf(host::entitytype::CoreSampleMarker).at(0).visible);
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
    display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    EXPECT_TRUE(display->isEntityEmphasized(model.zoneReference()));
    model.choosePly(0);
    EXPECT_EQ(model.zoneColour(), FirstColourShown);
    // The marks go with the sample they show: the zone is drawn plain in its own colour again.
    ASSERT_TRUE(host::CoreSamplePanel::clearZoneSamples());
    EXPECT_EQ(markersOf(host::entitytype::CoreSampleMarker).size(), 1U);
    EXPECT_FALSE(display->isEntityEmphasized(model.zoneReference()));
    EXPECT_EQ(model.zoneColour(), ZoneColourShown);
    EXPECT_TRUE(model.rows().plyRows.empty());
    EXPECT_EQ(bench.fingerprint(), before);
}

}  // namespace

// Deleting a ply of the sampled stack: where the zone keeps its faces it keeps its place and the
// rows follow its stack; where the zones are rebuilt without it, the sample goes with its rows,
// probe and colours.
TEST(CoreSampleJourney, DeletingAPlyOfTheSampledStackIsHeardByTheProbe) {
    for (const bool secondOnHalf : {false, true}) {
        ProbedModel model(secondOnHalf);
        auto& bench = model.bench;
        model.sampleAt(model.overFace(1));
        // The zone is painted in the colour of the ply that goes.
        model.choosePly(1);
        const host::EntityReference sampled = model.zoneReference();
        ASSERT_EQ(model.rows().plyRows.size(), 2U);
        EntityPointer second;
        second.narrowFrom(model.panel()->getPlies()[1].target(), false);
        bench.act([&] {
            drovek::vorla::plugin::modeling::DataBunch parameters;
            const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listed(
                host::EntConvert::toEntRefList({second->getEntityReference()}));
            parameters.setValue(host::parameterkey::Entities, listed);
            EXPECT_TRUE(host::CmdInvoker(host::commandname::DeleteEntities, host::plugins::BasePlugin)
                            .invoke(parameters)
                            .isOk());
        });
        ASSERT_EQ(model.panel()->getPlies().size(), 1U);
        Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
        display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
        if (!secondOnHalf) {
            ASSERT_EQ(model.rows().plyRows.size(), 1U);
            EXPECT_EQ(model.rows().plyRows[0].entityName, model.plyName(0));
            continue;
        }
        ASSERT_EQ(model.panel()->getZones().size(), 1U);
        EXPECT_TRUE(model.rows().plyRows.empty());
        EXPECT_FALSE(markersOf(host::entitytype::CoreSampleMarker).at(0).visible);
        EXPECT_NE(display->getEntityColor(sampled), SecondColourShown);
        EXPECT_FALSE(display->isEntityEmphasized(sampled));
    }
}

// A pick of a shell element samples the zone of the face the element lies on; an element of a
// body without a panel samples nothing.
TEST(CoreSampleJourney, AnElementPickSamplesTheZoneOfItsFace) {
    ProbedModel model(true);
    auto& bench = model.bench;
    constexpr std::uint32_t Divisions = 2;
    const auto elementOn = [&](const host::BenchPart& part, std::uint32_t face) {
        host::MeshBodyObject* mesh = bench.meshQuads(part, face, Divisions, Divisions);
        return host::elementReference(mesh->id(), mesh->getMesh()->elementIds().front(),
                                      mesh->getMeshDimension());
    };
    const auto onThird = elementOn(model.plate, 3);
    const auto onFirst = elementOn(model.plate, 1);
    const auto onBlock = elementOn(model.block, 1);
    ASSERT_TRUE(model.probe.pick(onThird).isOk());
    ASSERT_EQ(model.rows().plyRows.size(), 1U);
    EXPECT_EQ(model.rows().plyRows[0].entityName, model.plyName(0));
    ASSERT_TRUE(model.probe.pick(onFirst).isOk());
    EXPECT_EQ(model.rows().plyRows.size(), 2U);
    (void)model.probe.pick(onBlock);
    EXPECT_TRUE(model.rows().plyRows.empty());
}
