// How the composite tool moves the view, through the loaded library: choosing a panel frames it
// and shows it alone, and the panel's zoom-out shows the whole model framed again.

#include <gtest/gtest.h>

#include <array>

#include "host/api/keys/tools.h"
#include "host/api/keys/view.h"
#include "host/api/tools/entconvert.h"
#include "host/camera/virtualcamera.h"
#include "host/display/displaystate.h"
#include "host/geometry/modelextent.h"

#include "tests/composites/compositefixture.h"

namespace {

using namespace composites;
using host::VirtualCamera;

constexpr double PixelTolerance = 1e-6;

std::array<double, 3> corner(const host::Box3& box, int which) {
    return {(which & 1) != 0 ? box.max.x : box.min.x, (which & 2) != 0 ? box.max.y : box.min.y,
            (which & 4) != 0 ? box.max.z : box.min.z};
}

// The box's middle stands at the viewport's centre, and all of it within the viewport.
void expectFramed(const host::Box3& box) {
    const auto middle = VirtualCamera::toScreen(
        {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, (box.min.z + box.max.z) / 2});
    EXPECT_NEAR(middle[0], VirtualCamera::ViewportWidth / 2.0, PixelTolerance);
    EXPECT_NEAR(middle[1], VirtualCamera::ViewportHeight / 2.0, PixelTolerance);
    for (int which = 0; which < 8; ++which) {
        const auto at = VirtualCamera::toScreen(corner(box, which));
        EXPECT_GE(at[0], 0.0);
        EXPECT_LE(at[0], VirtualCamera::ViewportWidth);
        EXPECT_GE(at[1], 0.0);
        EXPECT_LE(at[1], VirtualCamera::ViewportHeight);
    }
}

// Whether the view shows the part: the browser lists it by its entity.
bool shown(const host::BenchPart& part) {
    return host::DisplayState::instance().isEntityVisible(
        testsupport::as<drovek::vorla::appfw::IEntityInterface>(
            host::ServiceHelper::getRootManager()->findObject(part.partEntityId))
            ->getEntityReference());
}

TEST(CompositeView, AChosenPanelIsFramedAloneAndZoomingOutShowsTheWholeModel) {
    AssigningModel model;
    const host::Box3 plate = host::ModelExtent::of({model.plate.bodyRef()});
    expectFramed(plate);
    const double panelScale = VirtualCamera::scale();
    EXPECT_GT(panelScale, VirtualCamera::Scale);
    EXPECT_TRUE(shown(model.plate));
    EXPECT_FALSE(shown(model.block));
    // Picks still land on the faces the zoomed view shows.
    EXPECT_TRUE(model.tool.pick(model.plate.face(2)).isOk());
    EXPECT_TRUE(host::SelectionState::instance().isSelected(model.plate.face(2)));

    model.fire(host::compositeevent::ZoomOutCommand, [](auto&) {});
    EXPECT_TRUE(shown(model.block));
    expectFramed(host::ModelExtent::ofModel());
    EXPECT_LT(VirtualCamera::scale(), panelScale);

    // A zoom to nothing with an extent fails and leaves the view as it was.
    const host::ViewFrame before = VirtualCamera::frame();
    model.bench.act([] {
        drovek::vorla::plugin::modeling::DataBunch parameters;
        parameters.setValue(host::parameterkey::Entities,
                            host::EntConvert::toEntRefList(host::EntityReferenceSequence()));
        host::CmdInvoker invoker(host::commandname::view::ZoomTo, false, false, host::plugins::DisplayPlugin);
        EXPECT_FALSE(invoker.invoke(parameters).isOk());
    });
    EXPECT_EQ(VirtualCamera::frame().centre, before.centre);
    EXPECT_EQ(VirtualCamera::frame().scale, before.scale);
}

}  // namespace
