#pragma once
// The sweep tests' model: a block, the 1-D profile "Tube" (a square tube) and "Open" (open
// polylines only), the profiling shapes drawn from them and a standard rod, and the sweep of a
// shape along an edge as the span's creation asks for it.

#include <gtest/gtest.h>

#include <cmath>

#include "host/api/base/databunch.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/profiles.h"
#include "host/geometry/bodymeasures.h"
#include "host/geometry/geombodyobject.h"
#include "host/workbench/workbench.h"
#include "tests/support/beamshapes.h"
#include "tests/support/profileshapes.h"
#include "tests/support/texts.h"

namespace sweeptests {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using Command = Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>;

constexpr double BlockLength = 100.0;
constexpr double Outer = 4.0;
constexpr double Inner = 2.0;
constexpr double TubeArea = (Outer * Outer) - (Inner * Inner);
constexpr double Tolerance = 1e-6;

struct SweepModel {
    host::Workbench bench;
    host::BenchPart block = bench.addBlock("Block", {BlockLength, 10, 10});
    EntityPointer tube;
    EntityPointer rod;
    EntityPointer open;

    SweepModel() {
        bench.act([&] {
            (void)testsupport::drawSquareTube(u"Tube", Outer, Inner);
            (void)host::drawProfile1D(u"Open", {{1, u"line", {0, 0, 5, 0, 5, 5}}});
            tube = testsupport::makeProfileShape(u"TUBE-P", u"Tube");
            open = testsupport::makeProfileShape(u"OPEN-P", u"Open");
            rod = testsupport::makeStandardShape(
                u"ROD-5", 0, modeling::SettedFloatValueSequence{modeling::SettedFloatValue(5.0, 1)});
        });
    }

    // An edge of the block as long as the block.
    host::EntityReference longEdge() const {
        const auto& geometry = *block.body->geometry();
        for (std::uint32_t e = 1; e <= geometry.count(host::TopoKind::Edge); ++e) {
            if (std::abs(host::measures::length(geometry, e) - BlockLength) < Tolerance) {
                return block.edge(e);
            }
        }
        ADD_FAILURE() << "no edge along the block";
        return {};
    }

    Zyn::ZynResult_22_3 sweep(const EntityPointer& shape, const host::EntityReference& edge,
                              host::EntityReference& body, Command& command) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] {
            const auto typed = testsupport::as<modeling::IBeamShapeEntityInterface>(shape);
            Zyn::ZynSmartPointer<drovek::vorla::appfw::IURMacroInterface> macro;
            result = host::BeamHelper::createSweepBody(typed, typed, edge, false, {}, {}, {}, 0, false, false,
                                                       body, macro);
            command = Command();
            command.narrowFrom(macro.target(), false);
        });
        return result;
    }
};

}  // namespace sweeptests
