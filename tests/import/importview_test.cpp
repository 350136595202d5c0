// What an import leaves in the view, through the loaded library: the view framed on the model it
// now holds, and each imported part's meshes drawn in a colour of their own when the user's
// options colour parts by body.

#include <array>

#include "host/camera/virtualcamera.h"
#include "host/display/displaystate.h"
#include "host/geometry/modelextent.h"
#include "tests/import/importfixture.h"

namespace importtest {
namespace {

using host::VirtualCamera;

constexpr double PixelTolerance = 1e-6;

// The box's middle at the viewport's centre and every corner within the viewport.
void expectFramed(const host::Box3& box) {
    const auto middle = VirtualCamera::toScreen(
        {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, (box.min.z + box.max.z) / 2});
    EXPECT_NEAR(middle[0], VirtualCamera::ViewportWidth / 2.0, PixelTolerance);
    EXPECT_NEAR(middle[1], VirtualCamera::ViewportHeight / 2.0, PixelTolerance);
    for (int which = 0; which < 8; ++which) {
        const auto at = VirtualCamera::toScreen({(which & 1) != 0 ? box.max.x : box.min.x,
                                                 (which & 2) != 0 ? box.max.y : box.min.y,
                                                 (which & 4) != 0 ? box.max.z : box.min.z});
        EXPECT_GE(at[0], 0.0);
        EXPECT_LE(at[0], VirtualCamera::ViewportWidth);
        EXPECT_GE(at[1], 0.0);
        EXPECT_LE(at[1], VirtualCamera::ViewportHeight);
    }
}

// The colour the view draws each imported part's mesh body in, in the order of the parts.
std::vector<std::uint32_t> meshColors(const std::vector<host::ModelObject*>& parts) {
    std::vector<std::uint32_t> colors;
    for (auto* part : parts) {
        for (auto* child : host::ModelStore::requireLive().children(part->id())) {
            if (auto* body = dynamic_cast<host::MeshBodyObject*>(child)) {
                colors.push_back(
                    host::DisplayState::instance().entityColor(host::PluginHelper::getDisplayReference(
                        host::pointerTo<Zyn::EOM::IEOMObjectInterface>(body))));
            }
        }
    }
    return colors;
}

void setColorByBody(bool byBody) {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IFrameworkAccessInterface> access;
    access.narrowFrom(host::ServiceHelper::getFrameworkAccess().target(), false);
    access->getOptionManager()->setBoolValue(host::options::AutoColorByBody, byBody);
}

}  // namespace

// The plate lies at 0..100 by 0..50, far off the home view's middle: after the import the view
// frames it with the bracket, and a second import frames the model it then holds.
TEST_F(Import, TheViewFramesTheModelTheImportLeaves) {
    const std::array<double, 3> homeMiddle{50.0, 25.0, 0.0};
    const auto home = VirtualCamera::toScreen(homeMiddle);
    ASSERT_GT(std::abs(home[0] - VirtualCamera::ViewportWidth / 2.0), 1.0);

    ASSERT_EQ(import(write("plate.bdf", Plate)).status(), 0);
    expectFramed(host::ModelExtent::ofModel());
    const double plateScale = VirtualCamera::scale();

    ASSERT_EQ(import(write("bracket.bdf", Bracket)).status(), 0);
    expectFramed(host::ModelExtent::ofModel());
    EXPECT_LE(VirtualCamera::scale(), plateScale);
}

// By body, each part's meshes take the next colour of the meshes' palette, the same after undo and
// redo; otherwise they take their instance's colour, which an imported instance does not have.
TEST_F(Import, ImportedMeshesAreColouredByBodyWhenTheOptionsSaySo) {
    const auto both = write("plate.bdf", Plate) + ";" + write("bracket.bdf", Bracket);
    setColorByBody(true);
    ASSERT_EQ(import(both).status(), 0);
    const auto colors = meshColors(parts());
    ASSERT_EQ(colors.size(), 2U);
    EXPECT_NE(colors[0], 0U);
    EXPECT_NE(colors[1], 0U);
    EXPECT_NE(colors[0], colors[1]);
    ASSERT_TRUE(bench_.undo());
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(meshColors(parts()), colors);

    ASSERT_TRUE(bench_.undo());
    setColorByBody(false);
    ASSERT_EQ(import(both).status(), 0);
    EXPECT_EQ(meshColors(parts()), std::vector<std::uint32_t>(2, 0U));
}

}  // namespace importtest
