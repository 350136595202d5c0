// The discrete-tie previews in a workbench that has loaded the library: the tie's markers, and the
// node-tie previews kept by name under a parent, renamed and removed.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/ties.h"
#include "host/display/scene.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/previews/discretetiepreview.h"
#include "plugins/modelingplugin/bizlogic/previews/previewkinds.h"

namespace previews_test {
namespace {

using namespace drovek::vorla::plugin::modeling;

const icu::UnicodeString Rigid(host::entitytype::DiscreteTieRigid);
const icu::UnicodeString Compliant(host::entitytype::DiscreteTieCompliant);

// The narrowing can leave the pointer empty, so a test checks it before the first use.
Zyn::ZynSmartPointer<IBaseEntityManagerInterface> groupManager() {
    Zyn::ZynSmartPointer<IBaseEntityManagerInterface> manager;
    manager.narrowFrom(
        host::ServiceHelper::getEntityFactory()->getEntityManager(u"Modeling.NodeTie.Preview.Group").target(),
        false);
    return manager;
}

// The parent has to be in the model browser before node ties are placed under it, so it is added
// here as soon as it is created.
EntityPointer shownParent() {
    EntityPointer parent;
    parent.narrowFrom(createPreviewEntity(PreviewEntityKind::Group, u"Ties").target(), false);
    host::ModelBrowserHelper(host::MBTab::Model).addNode(parent);
    return parent;
}

TEST(TiePreview, AttachmentPointsAreGreenAndTheAveragePointWhite) {
    host::Workbench bench;
    DiscreteTiePreview preview;
    bench.act([&] {
        preview.build();
        // The last point is the average one and comes from the caller. Of four points, indices 0
        // to 2 become the green piece and index 3 the white one.
        preview.setSecondaryPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3, 0.3, 0}});
        preview.updateMaker(true, true);
    });
    const auto* markers = host::Scene::instance().find(u"Maker");
    ASSERT_NE(markers, nullptr);
    ASSERT_EQ(markers->pieces.size(), 2U);
    const auto& green = markers->pieces[0];
    const auto& white = markers->pieces[1];
    EXPECT_EQ(green.entity.objectId(), 8);
    EXPECT_EQ(green.pointIndices, (Zyn::ZynSequence<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(
        (std::vector<int>{green.pointStyle.color[0], green.pointStyle.color[1], green.pointStyle.color[2]}),
        (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(white.entity.objectId(), 11);
    EXPECT_EQ(white.pointIndices, (Zyn::ZynSequence<std::uint32_t>{3}));

    preview.setColor(White);
    EXPECT_EQ(preview.spider()->drawMode(), drawmode::Highlighted);
    bench.act([&] { preview.tearDown(); });
    // The marker is freed with the tear-down, so the getter answers null from here on.
    EXPECT_EQ(preview.marker(), nullptr);
}

TEST(TiePreview, NodeTiesAreNumberedUnderTheirParentAndRemovedFromBrowserAndManager) {
    host::Workbench bench;
    DiscreteTiesPreviewMgr ties;
    bench.act([&] { ties.setParent(shownParent()); });
    bool created = false;
    NodeTiePreview* first = ties.getOrCreate(u"NT 1", &created, Rigid);
    EXPECT_TRUE(created);
    EXPECT_EQ(first->index(), 1U);
    // Numbering starts at 1, and each preview's part ids follow from its index: the spider has 3 *
    // index + 1 and the marker 3 * index + 2. That gives 4 and 5 here, and 7 and 8 for the second,
    // so the parts under one parent do not collide.
    EXPECT_EQ(first->spider()->partId(), 4U);
    EXPECT_EQ(first->marker()->partId(), 5U);
    EXPECT_EQ(first->marker()->markerName(), "DisplayMarkerNodeTieRigid_Edited");
    NodeTiePreview* second = ties.getOrCreate(u"NT 2", &created, Compliant);
    EXPECT_EQ(second->spider()->partId(), 7U);
    EXPECT_EQ(second->marker()->partId(), 8U);
    EXPECT_EQ(second->marker()->markerName(), "DisplayMarkerNodeTieCompliant_Edited");
    // A known name returns the preview already there. The flag is still true from the creation of
    // NT 2, so the false below shows that it is also written when nothing is created.
    EXPECT_EQ(ties.getOrCreate(u"NT 2", &created, Compliant), second);
    EXPECT_FALSE(created);
    second->setColor(White);
    // A node tie's spider keeps its normal lines in white, whereas the spider of
    // DiscreteTiePreview turns to Highlighted.
    EXPECT_EQ(second->spider()->drawMode(), drawmode::Normal);

    EXPECT_EQ(ties.findNameByIndex(2), u"NT 2");
    // An index that is not in use gives an empty name and no error.
    EXPECT_TRUE(ties.findNameByIndex(9).isEmpty());
    EXPECT_EQ(ties.collectNames(u"NT 1").size(), 1U);
    EXPECT_TRUE(ties.collectNames(u"NT 9").empty());

    ASSERT_TRUE(groupManager());
    EXPECT_EQ(groupManager()->getManagedEntities().size(), 2U);
    // The entity is held on its own because the removal ends the preview that first points to;
    // first must not be used after it.
    const EntityPointer node = first->nodeTieEntity();
    EXPECT_TRUE(host::hasBrowserNode(node));
    bench.act([&] { ties.remove(u"NT 1"); });
    EXPECT_FALSE(host::hasBrowserNode(node));
    // Removal has to reach three places: the browser node, the group manager's list and the map of
    // names.
    EXPECT_EQ(groupManager()->getManagedEntities().size(), 1U);
    EXPECT_EQ(ties.size(), 1U);
}

TEST(TiePreview, RenamingOntoATakenNameDropsTheMovedPreviewWithItsEntities) {
    host::Workbench bench;
    DiscreteTiesPreviewMgr ties;
    bench.act([&] { ties.setParent(shownParent()); });
    NodeTiePreview* kept = ties.getOrCreate(u"A", nullptr, Rigid);
    // Only the entity is kept, not the preview, since the rename below destroys the preview of B.
    const EntityPointer dropped = ties.getOrCreate(u"B", nullptr, Rigid)->nodeTieEntity();
    bench.act([&] { ties.rename(u"B", u"A"); });
    EXPECT_EQ(ties.size(), 1U);
    // The pointer is still the one from the start, so the preview that already had the name wins
    // and the renamed one is dropped.
    EXPECT_EQ(ties.getOrCreate(u"A", nullptr, Rigid), kept);
    // Nothing of the dropped preview is left to draw with its freed parts.
    EXPECT_FALSE(host::hasBrowserNode(dropped));
    EXPECT_EQ(groupManager()->getManagedEntities().size(), 1U);
    // Lets the view draw once more after the rename. A part that was freed but still referenced
    // would show up as an error on its scene entity in the loop below.
    bench.act([] {});
    for (const auto& entity : host::Scene::instance().entities()) {
        EXPECT_TRUE(entity.error.empty()) << entity.error;
    }
}

}  // namespace
}  // namespace previews_test
