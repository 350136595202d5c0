// Figures of the displacement-constraint tool: one constraint made from many picked faces of
// meshed plates, spread over a hundred instances, costs what the picks are; and the removal of
// many constraints in one step, and its undo, cost what the constraints are.

#include <malloc.h>

#include <stdexcept>
#include <string>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/tools/entconvert.h"
#include "host/commands/commandprocessor.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynidisplacementconstraintbizlogicinterface.h"
#include "tests/support/plates.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;
using Tool = Zyn::ZynSmartPointer<modeling::ZynIDisplacementConstraintBizLogicInterface>;

constexpr int ShellDimension = 2;
constexpr std::int64_t Instances = 100;
constexpr double PlateSide = 100.0;
constexpr double PlateThickness = 2.0;

Tool constraintTool() {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    Tool tool;
    if (registry) {
        tool.narrowFrom(registry->getFeatureService(host::panelkey::constraint::Panel).target(), false);
    }
    if (!tool) {
        throw std::runtime_error("the library has no displacement-constraint tool");
    }
    return tool;
}

std::size_t constraintEvents() {
    return host::ServiceHelper::getEntityFactory()
        ->getEntitiesOfType(icu::UnicodeString(host::entitytype::ModelConstraintEvent))
        .size();
}

// The elements of a hundred plates, each meshed by about n / 100 quadrilaterals, as a user picks them.
host::EntityReferenceSequence elementsOfPlates(host::Workbench& bench, std::int64_t picks) {
    const std::uint32_t side = figures::sideFor(picks / Instances);
    host::EntityReferenceSequence references;
    for (std::int64_t i = 0; i < Instances; ++i) {
        const auto plate = bench.addPlate("Plate" + std::to_string(i), {PlateSide, PlateSide, PlateThickness},
                                          {0.0, PlateSide * 2.0 * static_cast<double>(i), 0.0});
        const host::MeshBodyObject* mesh =
            bench.meshQuads(plate, testsupport::topFaceIndex(plate), side, side);
        if (mesh == nullptr) {
            throw std::runtime_error("the plate is not meshed");
        }
        for (const auto id : mesh->mesh()->elementIds()) {
            references.push_back(host::elementReference(mesh->id(), id, ShellDimension));
        }
    }
    return references;
}

modeling::ConstraintParam pinned(const char* name) {
    modeling::ConstraintParam values;
    values.name = icu::UnicodeString::fromUTF8(name);
    return values;
}

// Seconds to make one pinned constraint on the picked elements of a hundred plates.
double constraintOfPicks(std::int64_t picks) {
    host::Workbench bench;
    const auto references = elementsOfPlates(bench, picks);
    const Tool tool = constraintTool();
    const modeling::RegionParam regions{host::EntConvert::toEntRefList(references)};
    const auto make = [&] {
        bench.act([&] {
            Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
            modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
            if (!tool->create("pinned", pinned("Pin"), regions, {}, {}, entity, command).isOk()) {
                throw std::runtime_error("the constraint was not made");
            }
            host::CommandProcessor::instance().handBack(command);
        });
    };
    // The first run maps the memory the regions take; the figure is the work, timed on the second.
    make();
    bench.undo();
    return figures::secondsOf(make);
}

// n constraints on the faces of one plate, each made by the tool's creation as one step.
drovek::vorla::appfw::IEntities manyConstraints(host::Workbench& bench, std::int64_t count) {
    const auto plate = bench.addPlate("Plate", {PlateSide, PlateSide, PlateThickness});
    host::EntityReferenceSequence face;
    face.push_back(plate.topFace());
    const modeling::RegionParam regions{host::EntConvert::toEntRefList(face)};
    const Tool tool = constraintTool();
    drovek::vorla::appfw::IEntities made;
    bench.act([&] {
        for (std::int64_t i = 0; i < count; ++i) {
            Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
            modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
            (void)tool->create("clamped", pinned("C"), regions, {}, {}, entity, command);
            made.push_back(entity);
        }
    });
    if (constraintEvents() != static_cast<std::size_t>(count)) {
        throw std::runtime_error("the constraints were not made");
    }
    return made;
}

struct RemovalTimes {
    double remove = 0.0;
    double undo = 0.0;
};

RemovalTimes removalOf(std::int64_t count) {
    host::Workbench bench;
    const auto constraints = manyConstraints(bench, count);
    const Tool tool = constraintTool();
    RemovalTimes times;
    times.remove = figures::secondsOf([&] {
        bench.act([&] {
            modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
            (void)tool->remove(constraints, command);
            host::CommandProcessor::instance().handBack(command);
        });
    });
    if (constraintEvents() != 0) {
        throw std::runtime_error("the constraints were not removed");
    }
    times.undo = figures::secondsOf([&] { bench.undo(); });
    if (constraintEvents() != static_cast<std::size_t>(count)) {
        throw std::runtime_error("the removal was not undone");
    }
    return times;
}

}  // namespace

int main() {
    // The allocator keeps what the warm-up mapped, so that the timed run pays no faults of its own.
    constexpr int KeepMapped = 1 << 30;
    (void)mallopt(M_MMAP_THRESHOLD, KeepMapped);
    (void)mallopt(M_TRIM_THRESHOLD, KeepMapped);
    constexpr std::int64_t Picks = 5'000;
    constexpr std::int64_t Constraints = 1'000;
    const double picked = figures::growth(Picks, constraintOfPicks);
    const bool pickedOk = report("one constraint from picks over 100 instances, 50k picks / 5k", picked,
                                 figures::tenfoldGrowth, "x");
    // The smaller size's time is the mean of as many removals, each from a model of its own, as
    // remove as many constraints as one removal at the larger size.
    const auto removalsOf = [](std::int64_t n, double RemovalTimes::*time) {
        return figures::meanOf(figures::runsToMatch(n, Constraints), [&] { return removalOf(n).*time; });
    };
    const double removed =
        figures::growth(Constraints, [&](std::int64_t n) { return removalsOf(n, &RemovalTimes::remove); });
    const bool removedOk =
        report("removing constraints in one step, 10k / 1k", removed, figures::tenfoldGrowth, "x");
    const double undone =
        figures::growth(Constraints, [&](std::int64_t n) { return removalsOf(n, &RemovalTimes::undo); });
    const bool undoneOk =
        report("undoing the removal of constraints, 10k / 1k", undone, figures::tenfoldGrowth, "x");
    return pickedOk && removedOk && undoneOk ? 0 : 1;
}
