#pragma once
// The span tests' model: a block, the standard shape "ROD-5" (a rod of radius 5) and the span tool
// started with its panel open; what the user does in the panel, and the one span of the model.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/beams.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/geombodyobject.h"
#include "host/properties/spanpanel.h"
#include "host/workbench/workbench.h"
#include "tests/support/beamshapes.h"
#include "tests/support/texts.h"

namespace spantests {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using Panel = host::SpanPanel;

// A block has twelve edges.
inline constexpr std::uint32_t blockEdges = 12;

inline EntityPointer standardShape(host::Workbench& bench, const char16_t* name, std::int32_t form,
                                   const modeling::SettedFloatValueSequence& dimensions) {
    EntityPointer shape;
    bench.act([&] { shape = testsupport::makeStandardShape(name, form, dimensions); });
    return shape;
}

struct SpanModel {
    host::Workbench bench;
    host::BenchPart block = bench.addBlock("Block", {100, 10, 10});
    EntityPointer shape = standardShape(
        bench, u"ROD-5", 0, modeling::SettedFloatValueSequence{modeling::SettedFloatValue(5.0, 1)});
    bool panelOpen = Panel::open();
    host::ToolDriver tool = bench.startTool(host::commandname::span::Init);

    SpanModel() { EXPECT_TRUE(panelOpen); }

    std::int32_t shapeId() const {
        return static_cast<std::int32_t>(testsupport::as<modeling::IBaseEntityInterface>(shape)->getId());
    }
    void setName(const std::wstring& name) {
        EXPECT_TRUE(Panel::change("name", [&name](Panel::Data& data) { data.name = name; }));
    }
    void chooseShape(std::int32_t id) {
        EXPECT_TRUE(Panel::change(host::panelkey::span::ShapeA,
                                  [id](Panel::Data& data) { data.BeamShapeItemA = id; }));
    }
    void apply() {
        EXPECT_TRUE(Panel::change(host::panelkey::span::ApplyCommand, [](Panel::Data&) {}));
    }
    // A plain span of the shape along the edge, by the panel's Apply.
    void makeSpanOn(const host::EntityReference& edge, const std::wstring& name) {
        setName(name);
        chooseShape(shapeId());
        EXPECT_TRUE(tool.pick(edge).isOk());
        apply();
    }
    // A stiffener applied by itself, turned by a quarter turn, along the edge: the tool waits for
    // its plate face once the edge is picked.
    void startAutoStiffener(const host::EntityReference& edge) {
        namespace key = host::panelkey::span;
        EXPECT_TRUE(
            Panel::change(key::AutoAppliedMode, [](Panel::Data& data) { data.IsAutoAppliedMode = true; }));
        EXPECT_TRUE(Panel::change(key::Stiffener, [](Panel::Data& data) { data.IsStiffener = true; }));
        EXPECT_EQ(host::AtMouseInstruction::instance().key(),
                  std::to_string(host::spantext::AutoStiffenerEdges));
        EXPECT_TRUE(Panel::change(key::StiffenerAngleQuarters,
                                  [](Panel::Data& data) { data.StiffenerAngleQuaters = 1; }));
        setName(L"Stiffener-1");
        chooseShape(shapeId());
        ASSERT_TRUE(tool.pick(edge).isOk());
        EXPECT_EQ(host::SelectFilter::instance().filterName(), host::span::FaceFilter);
        EXPECT_EQ(host::AtMouseInstruction::instance().key(), std::to_string(host::spantext::AutoFaces));
    }
    // The first edge of the block that lies on the face.
    host::EntityReference edgeOn(const host::EntityReference& face) const {
        Zyn::ZynSmartPointer<host::TevkIQueryToolInterface> query;
        query.narrowFrom(host::ServiceHelper::getTevkQueryTool().target(), false);
        for (std::uint32_t index = 0; index < blockEdges; ++index) {
            if (query->isEdgeOnFace(block.edge(index), face)) {
                return block.edge(index);
            }
        }
        ADD_FAILURE() << "no edge on the face";
        return {};
    }
};

// Where a line's one edge starts, along its direction.
inline double edgeStartX(const host::BenchPart& line) {
    return host::builders::edgePoints(*line.body->geometry(), 1, 1).front().x;
}

// "ReverseSpan" of the spans, as the span panel raises it, and what it answered.
inline Zyn::ZynResult_22_3 reverseSpan(const host::EntityReferenceSequence& spans) {
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> listed(
        host::EntConvert::toEntRefList(spans));
    modeling::DataBunch parameters;
    parameters.setValue(host::beamkey::ReversedSpans, listed);
    host::CmdInvoker invoker(host::commandname::span::Reverse, host::plugins::ModelingPlugin);
    (void)invoker.invoke(parameters);
    Zyn::ZynResult_22_3 answered;
    EXPECT_TRUE(invoker.getReturnValue() >>= answered);
    return answered;
}

inline Zyn::ZynSmartPointer<modeling::IBeamSpanEntityInterface> onlySpan() {
    const auto spans = testsupport::entitiesOf(host::entitytype::BeamSpan);
    EXPECT_EQ(spans.size(), 1U);
    return spans.empty() ? Zyn::ZynSmartPointer<modeling::IBeamSpanEntityInterface>()
                         : testsupport::as<modeling::IBeamSpanEntityInterface>(spans[0]);
}

}  // namespace spantests
