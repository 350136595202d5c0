#pragma once
// The model the glue tests start from: blocks "A" and "B", 10 wide, part instances of the
// sub-assembly "Asm-1", lying against each other on one face, and the glue tool's panel with the
// lightning bolt on, a pair tolerance of 0.01 and a patch tolerance of 0.05.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/entityreference.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/parts.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/gluekeys.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/units/unitcodes.h"
#include "host/geometry/shapebuilder.h"
#include "host/mesh/structuredmesher.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace gluetest {

namespace gluepanel = host::panelkey::glue;
using drovek::vorla::plugin::modeling::SettedFloatValue;

inline constexpr double Side = 10.0;
inline constexpr double PairTolerance = 0.01;
inline constexpr double PatchTolerance = 0.05;

inline Zyn::ZynAny_22_3 tolerance(double value) {
    Zyn::ZynAny_22_3 any;
    any <<= SettedFloatValue(value, host::UnitCode::Length);
    return any;
}

inline host::EntityReference instanceRef(const host::BenchPart& part) {
    return {host::EntityTypeID(icu::UnicodeString(host::entitytype::PartInstance)).typeID(),
            part.instanceEntityId};
}

// A part that holds one mesh and no body, as a bulk-data import brings one in, whose instance is
// placed in `in`; one user action.
inline host::BenchPart addMeshPartIn(host::Workbench& bench, const icu::UnicodeString& name, host::Mesh mesh,
                                     const host::BenchAssembly& in) {
    host::BenchPart made;
    bench.act([&] {
        const auto built = host::ModelBuilder::addMeshPart(name, std::move(mesh), in.assembly);
        made.part = built.part;
        made.partId = built.part->id();
        made.partEntityId = built.partEntity->id();
        made.instanceId = built.instance->id();
        made.instanceEntityId = built.instanceEntity->id();
        host::ModelBrowserHelper().addNode(
            host::pointerTo<drovek::vorla::appfw::IEntityInterface>(built.partEntity));
    });
    return made;
}

struct GlueBench {
    GlueBench()
        : assembly(bench.addSubAssembly("Asm-1")),
          a(bench.addBlockIn("A", {Side, Side, Side}, assembly)),
          b(bench.addBlockIn("B", {Side, Side, Side}, assembly, {Side, 0, 0})) {}

    // Starts the tool as the user opens its panel: the lightning bolt as given, then the two
    // tolerances and the minimum option off.
    host::ToolDriver start(bool lightingBolt = true) {
        host::IPMAccessManager::instance().getPresentationModel(gluepanel::Panel)->setAutoApply(lightingBolt);
        auto tool = bench.startTool(gluepanel::Panel);
        EXPECT_TRUE(tool.set(gluepanel::PairTolerance, tolerance(PairTolerance)).isOk());
        EXPECT_TRUE(tool.set(gluepanel::UseMinimumPatchTolerance, false).isOk());
        EXPECT_TRUE(tool.set(gluepanel::PatchTolerance, tolerance(PatchTolerance)).isOk());
        return tool;
    }

    // A part of one mesh of hexahedra and no body, a cube as wide as A set on its top face, in
    // "Asm-1" beside A and B; one user action.
    host::BenchPart addMeshCubeOnA() {
        constexpr std::uint32_t Cells = 2;
        const auto cube = host::ShapeBuilder::block({Side, Side, Side}, {0, 0, Side});
        return addMeshPartIn(bench, u"M", host::StructuredMesher::hexes(*cube, Cells, Cells, Cells),
                             assembly);
    }

    const host::ShownMessage& lastMessage() const { return bench.messages().back(); }

    host::Workbench bench;
    host::BenchAssembly assembly;
    host::BenchPart a;
    host::BenchPart b;
};

}  // namespace gluetest
