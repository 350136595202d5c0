// A panel's direction through the loaded library: "FlipCompositePanelDirection" turns every face of
// the panel's body and the panel's offset with it, as one step that undo and redo take back and
// forth; what is no panel flips nothing. The panel's flip button does the same from the tool.

#include <gtest/gtest.h>

#include "host/api/geometry/geomtopo.h"
#include "tests/composites/compositefixture.h"

namespace {

using namespace composites;
namespace event = host::compositeevent;

// Not zero: a zero offset compares equal to its own negation, so the sign checks below would pass
// even if the flip left the offset alone.
constexpr double Offset = 2.5;

// The plate made a panel with an offset.
struct OffsetPanelModel : AssigningModel {
    // The offset goes in before a test takes its fingerprint and step count, so it belongs to the
    // state that one undo must come back to.
    OffsetPanelModel() {
        bench.act([&] { panel()->setOffset({Offset, 1}); });
    }
    host::EntityReference panelReference() const {
        EntityPointer entity;
        entity.narrowFrom(panel().target(), false);
        return entity->getEntityReference();
    }
    // The z of each face's normal, face by face.
    std::vector<double> normals() const {
        std::vector<double> found;
        // Faces count from 1, so the loop includes StripFaces itself. A face without a normal
        // still adds an entry, which keeps the list at one number per face.
        for (std::uint32_t face = 1; face <= StripFaces; ++face) {
            found.push_back(host::GeomTopo(plate.face(face)).getNormal().value_or(Zyn::ZynDouble3DPoint{}).z);
        }
        return found;
    }
    // The command's result leaves the action through the captured flag, which starts false, so
    // only an invocation that reports success counts as a flip.
    bool flip(const host::EntityReference& reference) {
        bool ok = false;
        bench.act([&] {
            drovek::vorla::plugin::modeling::DataBunch parameters;
            parameters.setValue(host::compositekey::PanelReference, reference);
            ok = host::CmdInvoker(host::commandname::FlipCompositePanelDirection,
                                  host::plugins::ModelingPlugin)
                     .invoke(parameters)
                     .isOk();
        });
        return ok;
    }
};

TEST(CompositePanelFlip, TurnsEveryFaceAndTheOffsetInOneStepThatUndoAndRedoTakeBackAndForth) {
    OffsetPanelModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const auto up = model.normals();
    // Pins the starting side: the -1.0 expected after the flip proves a turn only because every
    // face starts at 1.0.
    ASSERT_EQ(up, std::vector<double>(StripFaces, 1.0));
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_TRUE(model.flip(model.panelReference()));
    EXPECT_EQ(model.normals(), std::vector<double>(StripFaces, -1.0));
    EXPECT_DOUBLE_EQ(model.panel()->getOffset().value, -Offset);
    // One step for faces and offset together; with two, a single undo would leave the panel half
    // flipped.
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(utf8(bench.undoStack().undoLabel()), "Flip Direction");
    const auto flipped = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(model.normals(), up);
    EXPECT_DOUBLE_EQ(model.panel()->getOffset().value, Offset);
    EXPECT_EQ(bench.fingerprint(), before);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(model.normals(), std::vector<double>(StripFaces, -1.0));
    EXPECT_EQ(bench.fingerprint(), flipped);
}

TEST(CompositePanelFlip, WhatIsNoPanelFlipsNothing) {
    OffsetPanelModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    // The block is a real body but was not made a panel, and the next call passes an empty
    // reference; both must fail without stacking a step.
    EXPECT_FALSE(model.flip(model.block.bodyRef()));
    EXPECT_FALSE(model.flip({}));
    EXPECT_DOUBLE_EQ(model.panel()->getOffset().value, Offset);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
    EXPECT_EQ(bench.fingerprint(), before);
}

TEST(CompositePanelFlip, ThePanelsFlipButtonTurnsTheFacesAndTellsThePanelTheOffset) {
    OffsetPanelModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    // Drops what the panel was sent while the model was set up, so that the offset event found
    // below can only come from the flip.
    host::CompositePanel::instance().clearChanges();
    // The record is left as it is: the button carries no value, and the new offset of -2.5 has to
    // come back into the record from the model.
    model.fire(event::FlipCommand, [](auto& /*record*/) {});
    EXPECT_EQ(model.normals(), std::vector<double>(StripFaces, -1.0));
    EXPECT_DOUBLE_EQ(model.panel()->getOffset().value, -Offset);
    EXPECT_TRUE(model.record().panelOffset.set);
    EXPECT_DOUBLE_EQ(model.record().panelOffset.value, -Offset);
    EXPECT_TRUE(host::CompositePanel::instance().wasSent(event::PanelOffset));
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

}  // namespace
