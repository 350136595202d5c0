/*
 * Runs the scene's draw cycle against a hand-written glyph and the preview glyphs, and checks the
 * preview entities shown in the model browser. On each draw the scene asks a provider whether it
 * changed, has it tessellate under the manipulator lock, reads the primitives and releases the
 * lock. What was drawn is then looked up by entity name. The scene, the lock and the browser view
 * are shared by the whole process, so LiveHost is started fresh before each test and shut down
 * after it.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/manipulatorlock.h"
#include "host/api/display/previewglyph.h"
#include "host/display/scene.h"
#include "host/journal/fingerprint.h"
#include "host/live/livehost.h"

namespace host {
namespace {

using EntityPointer = ModelBrowserHelper::EntityPointer;

// A glyph part as the tessellators are: it takes the manipulator lock and returns holding it.
class ProbeGlyph final : public ManipulatorMarker {
  public:
    // Reading the state also resets it, so one change leads to one redraw. That is why a second
    // draw() without markChanged() returns 0.
    std::uint32_t takeChangeState() override {
        const std::uint32_t state = state_;
        state_ = static_cast<std::uint32_t>(GlyphChangeState::UpToDate);
        return state;
    }
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override {
        points.push_back({0, 0, 0});
        points.push_back({10, 0, 0});
        return 0;
    }
    // The lock is taken before the failure check, so the throwing path leaves it held as well.
    // Whoever calls this must release it in both cases. Entities and records are filled in step,
    // one record for each reference.
    Zyn::ZynResult_22_3 tessellate(EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<GlyphTessRecord>& records) override {
        getManipulatorLock().lock();
        if (fail) {
            throw std::runtime_error("out of memory");
        }
        GlyphTessRecord record;
        record.primitiveKind = static_cast<std::uint32_t>(GlyphPrimitiveKind::Lines);
        record.size = 2.0F;
        entities.push_back(EntityReference(77, 0, 30));
        records.push_back(record);
        return {};
    }
    Zyn::ZynResult_22_3 getPointPrimitive(const EntityReference&, std::uint32_t&, std::uint32_t&,
                                          Zyn::ZynSequence<std::uint32_t>&, GlyphPrimitiveStyle&) override {
        return {};
    }
    Zyn::ZynResult_22_3 getLinePrimitive(const EntityReference&, std::uint32_t& count,
                                         Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                         Zyn::ZynSequence<std::uint32_t>& indices,
                                         GlyphPrimitiveStyle& style) override {
        // Describes one line of size 1 whose two indices, 0 and 1, match the two anchor points
        // given above. They come back unchanged as lineIndices of the drawn piece.
        count = 1;
        lineSizes.push_back(1);
        indices.push_back(0);
        indices.push_back(1);
        style.primitiveCode = static_cast<std::uint32_t>(GlyphStyleCode::Lines);
        return {};
    }
    void hide() override {}
    void markChanged() { state_ = static_cast<std::uint32_t>(GlyphChangeState::Changed); }

    // Makes the next tessellate() throw. It does not mark the glyph as changed, so a test must
    // also call markChanged() for the scene to ask again.
    bool fail = false;

  private:
    // Starts as changed so that the first draw picks the glyph up without being told.
    std::uint32_t state_ = static_cast<std::uint32_t>(GlyphChangeState::Changed);
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { LiveHost::startFresh(); }
    void TearDown() override { LiveHost::shutDown(); }

    static EntityPointer preview(PreviewEntityKind kind, const char16_t* name) {
        const Zyn::ZynSmartPointer<ZynICommonServiceInterface> common(ServiceHelper::getCommonService());
        return EntityPointer(common->createPreviewEntity(static_cast<std::int32_t>(kind), name));
    }
    // Gives the store's fingerprint as text, so a test can compare the state before and after and
    // show that previews leave the model alone.
    static std::string print() {
        Fingerprint f;
        LiveHost::store().fingerprint(f);
        return f.text();
    }
};

TEST_F(SceneTest, TheScenePullsChangedGlyphsAndReleasesTheLockAfterReading) {
    ProbeGlyph glyph;
    const auto spider = preview(PreviewEntityKind::RepresentationPart, u"Spider");
    // A second interface on the same preview entity. The type id 77 set through it matches the one
    // in the reference that ProbeGlyph hands out.
    const Zyn::ZynSmartPointer<IManipulatorSupport> support(spider);
    support->setEntityTypeId(77);
    support->setPartId(3);
    support->setTessellationProvider(&glyph);

    // draw() returns how many entities it drew anew, not how many are in the scene: 1 here, 0 when
    // nothing changed, and 1 again after markChanged().
    EXPECT_EQ(Scene::instance().draw(), 1u);
    EXPECT_FALSE(getManipulatorLock().isLocked());
    const DrawnEntity* drawn = Scene::instance().find(u"Spider");
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->pieces.size(), 1u);
    EXPECT_EQ(drawn->pieces[0].record.primitiveKind, static_cast<std::uint32_t>(GlyphPrimitiveKind::Lines));
    EXPECT_EQ(drawn->pieces[0].lineIndices, (Zyn::ZynSequence<std::uint32_t>{0, 1}));
    EXPECT_EQ(drawn->anchors.size(), 2u);
    EXPECT_EQ(glyph.finishedTessellations(), 1u);

    EXPECT_EQ(Scene::instance().draw(), 0u);  // up to date
    glyph.markChanged();
    EXPECT_EQ(Scene::instance().draw(), 1u);
    EXPECT_EQ(Scene::instance().find(u"Spider")->tessellations, 2u);
}

TEST_F(SceneTest, AFailingProviderKeepsWhatItDrewAndLeavesTheLockFree) {
    ProbeGlyph glyph;
    const auto spider = preview(PreviewEntityKind::RepresentationPart, u"Spider");
    Zyn::ZynSmartPointer<IManipulatorSupport>(spider)->setTessellationProvider(&glyph);
    // The first draw must succeed, because the test is about what remains of it once the provider
    // starts to throw.
    Scene::instance().draw();
    glyph.fail = true;
    glyph.markChanged();
    Scene::instance().draw();
    EXPECT_FALSE(getManipulatorLock().isLocked());
    const DrawnEntity* drawn = Scene::instance().find(u"Spider");
    // The piece from the good draw stays and the exception text is kept beside it. The exception
    // does not leave draw().
    EXPECT_EQ(drawn->pieces.size(), 1u);
    EXPECT_EQ(drawn->error, "out of memory");
}

TEST_F(SceneTest, PreviewsShowInTheBrowsersViewAndNotInTheFingerprint) {
    const std::string before = print();
    const auto layer = preview(PreviewEntityKind::Layer, u"Layer");
    const auto group = preview(PreviewEntityKind::Group, u"Group");
    // Both directions of the link are set by hand, and the child count of 1 below shows that doing
    // so does not enter the group twice. The clean-up runs from the inside out: the group leaves
    // the browser and its parent before the layer is removed.
    group->setParent(layer);
    layer->addChild(group);
    ModelBrowserHelper browser;
    browser.addNode(layer);
    browser.addNode(group);
    EXPECT_EQ(describeBrowser(), "view\n  Layer\n    Group\n");
    EXPECT_TRUE(hasBrowserNode(group));
    EXPECT_EQ(print(), before);
    EXPECT_EQ(layer->getChildCount(), 1u);
    EXPECT_LT(layer->getEntityReference().objectId(), 0);  // the view's own numbering

    browser.removeNode(group);
    group->setParent({});
    layer->removeChild(group);
    browser.removeNode(layer);
    EXPECT_EQ(describeBrowser(), "");
}

TEST_F(SceneTest, ThePreviewGlyphDrawsItsMarkerWhileVisible) {
    PressurePreviewMarkerAdapter arrow;
    PreviewGlyph* glyph = PreviewGlyph::instance(0);
    EXPECT_EQ(PreviewGlyph::instance(0), glyph);
    glyph->setMarker(arrow.getMarker());
    // An invisible glyph is absent from the scene altogether, so find() returns null rather than
    // an entity without pieces.
    glyph->setVisible(false);
    Scene::instance().draw();
    EXPECT_EQ(Scene::instance().find(u"PreviewGlyph.0"), nullptr);

    glyph->setVisible(true);
    // The matrix is written row by row, with the translation as the last number of each of the
    // first three rows. Elements 3, 7 and 11 hold 5, 6 and 7, which is where the first anchor must
    // land.
    glyph->setMatrix({1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1});
    glyph->update();
    EXPECT_EQ(Scene::instance().draw(), 1u);
    EXPECT_FALSE(getManipulatorLock().isLocked());
    const DrawnEntity* drawn = Scene::instance().find(u"PreviewGlyph.0");
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->pieces.size(), 2u);
    EXPECT_EQ(drawn->pieces[1].record.markerName, "Arrow");
    EXPECT_TRUE(drawn->pieces[1].hasPoints);
    EXPECT_EQ(glyph->matrix()[3], 5.0F);
    // The arrow is drawn where the matrix puts it: its head at the translation.
    ASSERT_EQ(drawn->anchors.size(), 2u);
    EXPECT_EQ(drawn->anchors[0], (Zyn::ZynFloat3DPoint{5, 6, 7}));
    // The arrow's other end lies 10 units down its own z axis. With no rotation that gives 7 - 10
    // = -3 for z and leaves x and y alone.
    EXPECT_EQ(drawn->anchors[1], (Zyn::ZynFloat3DPoint{5, 6, -3}));
    // Asked again without a change: drawn again, since the tool asked for it.
    glyph->update();
    EXPECT_EQ(Scene::instance().draw(), 1u);
    // An update request is good for one draw only; the next draw finds nothing to do.
    EXPECT_EQ(Scene::instance().draw(), 0u);
    // Moved, and turned onto -x: drawn again at once.
    glyph->setMatrix({0, 0, -1, 1, 0, 1, 0, 2, 1, 0, 0, 3, 0, 0, 0, 1});
    EXPECT_EQ(Scene::instance().draw(), 1u);
    drawn = Scene::instance().find(u"PreviewGlyph.0");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->anchors[1], (Zyn::ZynFloat3DPoint{11, 2, 3}));
    // After clean() the glyph leaves the scene at the next draw, as it does when hidden.
    glyph->clean();
    Scene::instance().draw();
    EXPECT_EQ(Scene::instance().find(u"PreviewGlyph.0"), nullptr);
}

TEST_F(SceneTest, ThePointMassMarkerFollowsItsPlacement) {
    PointMassPreviewMarkerAdapter sphere;
    PreviewGlyph* glyph = PreviewGlyph::instance(1);
    glyph->setMarker(sphere.getMarker());
    glyph->setVisible(true);
    // The placement is set on the adapter after its marker was handed to the glyph, so the glyph
    // must see later changes and not only the state at the time of setMarker.
    sphere.setLocation({5, 0, 0});
    // A quarter turn by the first angle carries the X axis onto Y. Its end, 10 units long,
    // therefore has y = 10, checked with a tolerance because the turn goes through floating-point
    // trigonometry.
    sphere.setOrientation(UTMPosition(std::numbers::pi / 2, 0, 0).getMatrix3());
    Scene::instance().draw();
    const DrawnEntity* drawn = Scene::instance().find(u"PreviewGlyph.1");
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->anchors.size(), 4u);
    EXPECT_EQ(drawn->anchors[0].x, 5.0F);
    EXPECT_NEAR(drawn->anchors[1].y, 10.0F, 1e-5);  // the turned X axis
    // Six indices are three pairs.
    EXPECT_EQ(drawn->pieces[0].lineIndices.size(), 6u);
}

}  // namespace
}  // namespace host
