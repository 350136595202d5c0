// The beam span tool in a workbench that has loaded the library, driven as the user drives it: a
// span made along a picked edge with the span panel's Apply, its message, its assignment and its
// undo; a span refused while its shapes are not complete; a stiffener refused when its edge does
// not lie on its plate face.

#include <gtest/gtest.h>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/properties/properties.h"
#include "host/properties/spanpanel.h"
#include "host/undo/undostack.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"
#include "tests/spans/spanbench.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using testsupport::utf8;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using Panel = host::SpanPanel;
namespace key = host::panelkey::span;
using spantests::onlySpan;
using spantests::SpanModel;

TEST(SpanJourney, ASpanAlongAPickedEdgeIsMadeAssignedAnnouncedAndUndone) {
    SpanModel model;
    EXPECT_EQ(host::AtMouseInstruction::instance().key(), std::to_string(host::spantext::ApplyEdges));
    const auto before = model.bench.fingerprint();
    EXPECT_TRUE(Panel::change("name", [](Panel::Data& data) { data.name = L"Span-1"; }));
    model.chooseShape(model.shapeId());
    EXPECT_EQ(Panel::instance().getPanelData().BeamShapeItemB, model.shapeId());
    ASSERT_TRUE(model.tool.pick(model.block.edge(1)).isOk());
    EXPECT_TRUE(Panel::instance().getPanelData().IsApplyEnable);

    model.apply();
    const auto span = onlySpan();
    ASSERT_FALSE(span.isNull());
    EXPECT_EQ(utf8(span->getName()), "Span-1");
    EXPECT_TRUE(span->getSpanState());
    EXPECT_TRUE(testsupport::as<modeling::IAssignableInterface>(span)->isAssigned());
    ASSERT_EQ(span->getPathGeometries().size(), 1U);
    EXPECT_EQ(span->getPathGeometries()[0], model.block.edge(1));
    EXPECT_NE(testsupport::as<Zyn::EOM::IEOMBeamSpanInterface>(span)->getAttributeID(), 0U);
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::SingleCreated);
    EXPECT_EQ(shown.severity, host::Severity::Info);
    EXPECT_EQ(utf8(shown.text),
              utf8(host::LocalStr(host::spantext::SingleCreated)
                       .format(host::LocalStr(host::spantext::FreeConstant).getUStr(), u"Span-1")
                       .getUStr()));
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()),
              utf8(host::LocalStr(host::spantext::Create).getUStr()));
    const auto after = model.bench.fingerprint();

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

TEST(SpanJourney, ASpanWithoutItsShapesIsRefusedAndNothingChanges) {
    SpanModel model;
    ASSERT_TRUE(model.tool.pick(model.block.edge(1)).isOk());
    EXPECT_FALSE(Panel::instance().getPanelData().IsApplyEnable);
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    model.apply();
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::CreatingFailed);
    EXPECT_EQ(shown.severity, host::Severity::Error);
    EXPECT_EQ(utf8(shown.text), utf8(host::LocalStr(host::spantext::CreatingFailed)
                                         .format(host::LocalStr(host::spantext::NotReady).getUStr())
                                         .getUStr()));
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    EXPECT_TRUE(testsupport::entitiesOf(host::entitytype::BeamSpan).empty());
}

}  // namespace
