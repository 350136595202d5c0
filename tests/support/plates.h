#pragma once
// The meshed plate most tool tests start from, the index of a part's top face as the mesher takes
// it, a box part's vertex by its place, and a named command run as one user action (a clone command
// among them).

#include <cstdint>

#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/assignment.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/topokey.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/mesh/meshbodyobject.h"
#include "host/workbench/workbench.h"

namespace testsupport {

// The index among its body's faces of the face whose outward normal is +Z.
inline std::uint32_t topFaceIndex(const host::BenchPart& part) {
    return host::TopoKey::fromPacked(part.bodyId, static_cast<std::uint32_t>(part.topFace().subId()))
        .id.index;
}

// The part's vertex at `at`; an empty reference when it has none there.
inline host::EntityReference vertexAt(const host::BenchPart& part, const Zyn::ZynDouble3DPoint& at) {
    constexpr std::uint32_t boxVertices = 8;
    for (std::uint32_t index = 1; index <= boxVertices; ++index) {
        const auto location = host::GeometryHelp::getLocation(part.vertex(index));
        if (location && *location == at) {
            return part.vertex(index);
        }
    }
    return {};
}

// Runs the named command with `bundle` as the user's one action; answers its result.
inline Zyn::ZynResult_22_3 runCommand(host::Workbench& bench, const char* command,
                                      const drovek::vorla::plugin::modeling::DataBunch& bundle,
                                      const char* pluginId = host::plugins::ModelingPlugin) {
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    bench.act([&] { result = host::CmdInvoker(command, pluginId).invoke(bundle); });
    return result;
}

// Runs the named command as `runCommand` does and answers the entity reference it hands back as
// its return value (an empty one when there is none); `succeeded` tells whether it succeeded.
inline host::EntityReference runCommandForReference(host::Workbench& bench, const char* command,
                                                    const drovek::vorla::plugin::modeling::DataBunch& bundle,
                                                    bool* succeeded = nullptr) {
    host::EntityReference made;
    bench.act([&] {
        host::CmdInvoker invoker(command, host::plugins::ModelingPlugin);
        const bool ok = invoker.invoke(bundle).isOk();
        if (succeeded != nullptr) {
            *succeeded = ok;
        }
        (void)(invoker.getReturnValue() >>= made);
    });
    return made;
}

// Runs a clone command (of a material, of a shell section) on the object `source` stands for, as
// `runCommandForReference` does; answers the copy's reference.
inline host::EntityReference runCloneCommand(host::Workbench& bench, const char* command,
                                             const host::EntityReference& source, bool* succeeded = nullptr) {
    drovek::vorla::plugin::modeling::DataBunch clone;
    clone.setValue(host::parameterkey::MaterialSource, source);
    return runCommandForReference(bench, command, clone, succeeded);
}

// A workbench whose model holds the plate "Plate", 100 by 50 by 2 with its corner at the origin,
// its top face meshed by 4 by 2 quadrilaterals: the model as the engineer has it before loading it.
struct MeshedPlate {
    static constexpr double Length = 100.0;
    static constexpr double Width = 50.0;
    static constexpr double Thickness = 2.0;
    static constexpr std::uint32_t Columns = 4;
    static constexpr std::uint32_t Rows = 2;

    MeshedPlate()
        : plate(bench.addPlate("Plate", {Length, Width, Thickness})),
          mesh(bench.meshQuads(plate, topFaceIndex(plate), Columns, Rows)) {}

    host::Workbench bench;
    host::BenchPart plate;
    host::MeshBodyObject* mesh = nullptr;
};

}  // namespace testsupport
