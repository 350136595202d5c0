// Figures of the assignment: undoing and redoing an assignment costs what it assigned, and so do
// the assignment of a section to mesh elements by id and its removal, and the removal of beams from
// their edges, which gathers what the change left unassigned and takes the spans that lost their
// last edge out of the model.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/properties/attributeassigning.h"
#include "host/api/properties/beams.h"
#include "host/api/tools/entconvert.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/shapebuilder.h"
#include "host/live/livehost.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/entityimpl.h"
#include "host/properties/beamobjects.h"
#include "host/properties/propertyobjects.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "tests/support/beamlookups.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;
using testsupport::beamTool;
using testsupport::objectOf;

// The smaller sizes of the figures of the assignment by id and of the spans' removal.
constexpr std::int64_t Elements = 100'000;
constexpr std::int64_t Spans = 5'000;

modeling::IAssignPropertyBizlogic& assigner() {
    auto* tool =
        host::RegistryAccess::feature<modeling::IAssignPropertyBizlogic>(host::commandname::AssignProperty);
    if (tool == nullptr) {
        throw std::runtime_error("the library files no assignment");
    }
    return *tool;
}

// A meshed plate with a shell section, ready to be assigned.
struct SectionModel {
    host::Workbench bench;
    host::MeshBodyObject* mesh = nullptr;
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> section;

    explicit SectionModel(std::uint32_t side) {
        figures::meshPlate(bench, side);
        mesh = host::LiveHost::store().ofType(icu::UnicodeString(host::objectclass::MeshBody)).empty()
                   ? nullptr
                   : static_cast<host::MeshBodyObject*>(
                         host::LiveHost::store()
                             .ofType(icu::UnicodeString(host::objectclass::MeshBody))
                             .front());
        bench.act([&] {
            section.narrowFrom(host::ServiceHelper::getEntityFactory()
                                   ->createEntity(icu::UnicodeString(host::entitytype::ShellSectionProperty),
                                                  u"Shell", {}, false)
                                   .target(),
                               false);
            auto* link = dynamic_cast<host::EntityLink*>(host::modelObjectOf(section));
            dynamic_cast<host::ShellSectionObject&>(*link->modelObject()).setConstant({2.0, 1}, {0.0, 1});
        });
    }

    modeling::MeshBodyIdMap elements() const {
        modeling::MeshBodyIdMap map;
        auto& ids = map[host::pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(mesh)];
        for (const host::ElementId id : mesh->mesh()->elementIds()) {
            ids.push_back(static_cast<std::uint64_t>(id));
        }
        return map;
    }
};

// Seconds per undo and redo of an assignment of the section to every element, picked one by one.
double undoRedoOfAssignment(std::int64_t elements) {
    SectionModel model(figures::sideFor(elements));
    host::EntityReferenceSequence picks;
    for (const host::ElementId id : model.mesh->mesh()->elementIds()) {
        picks.push_back(host::elementReference(model.mesh->id(), id, 2));
    }
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> targets(
        host::EntConvert::toEntRefList(picks));
    model.bench.act([&] {
        (void)assigner().assign(model.section, targets);
        (void)assigner().getURCommand();
    });
    return figures::undoRedoCycle(model.bench);
}

// Seconds of one assignment of the section to every element by id, or of its removal.
double elementWork(std::int64_t elements, bool removal) {
    SectionModel model(figures::sideFor(elements));
    const auto map = model.elements();
    const auto object = host::pointerTo<Zyn::EOM::IEOMObjectInterface>(
        dynamic_cast<host::EntityLink*>(host::modelObjectOf(model.section))->modelObject());
    if (removal) {
        model.bench.act([&] { (void)assigner().assignToElements(object, map); });
    }
    double seconds = 0.0;
    model.bench.act([&] {
        seconds = figures::secondsOf([&] {
            if (removal) {
                (void)assigner().unassignSections(map);
            } else {
                (void)assigner().assignToElements(object, map);
            }
        });
    });
    return seconds;
}

// Those seconds at either size of the figure, the smaller one the mean of as many runs, each in a
// model of its own, as do the work of one run at the larger size.
double elementWorkAt(std::int64_t elements, bool removal) {
    return figures::meanOf(figures::runsToMatch(elements, Elements),
                           [elements, removal] { return elementWork(elements, removal); });
}

// Beam spans, each assigned to an edge of its own and holding a sweep body: as many blocks as the
// spans need edges, the sweeps sharing one geometry.
struct SpanModel {
    host::Workbench bench;
    Zyn::ZynSequence<modeling::IAssignBeamBizLogic::BeamPointer> spans;

    explicit SpanModel(std::int64_t count) {
        constexpr double Length = 100.0;
        constexpr double Side = 10.0;
        constexpr double Lift = 20.0;
        const host::BodyGeometryPtr block = host::ShapeBuilder::block({Length, Side, Side});
        const host::BodyGeometryPtr sweep = host::builders::translated(*block, {0, 0, Lift});
        std::vector<host::EntityReference> edges;
        std::vector<host::BenchPart> parts;
        while (static_cast<std::int64_t>(edges.size()) < count) {
            parts.push_back(bench.addBlock("Frame " + std::to_string(parts.size()), {Length, Side, Side}));
            for (std::uint32_t index = 0; index <= block->count(host::TopoKind::Edge); ++index) {
                if (host::GeomTopo(parts.back().edge(index)).isEdge()) {
                    edges.push_back(parts.back().edge(index));
                }
            }
        }
        std::size_t assigned = 0;
        bench.act([&] {
            const auto factory = host::ServiceHelper::getEntityFactory();
            const auto shape = factory->createEntity(icu::UnicodeString(host::entitytype::BeamShapeStandard),
                                                     u"I100", {}, true);
            for (std::int64_t k = 0; k < count; ++k) {
                const auto entity =
                    factory->createEntity(icu::UnicodeString(host::entitytype::BeamSpan), u"S", {}, true);
                auto& span = objectOf<host::BeamSpanObject>(entity);
                span.setShape(objectOf<host::BeamShapeObject>(shape).id());
                const auto& edge = edges[static_cast<std::size_t>(k)];
                auto& body = host::GeomBodyObject::add(
                    host::LiveHost::store(), sweep, u"S sweep",
                    host::LiveHost::store().find(edge.objectId())->parentId(), span.id());
                span.setSweptBody(host::pointerTo<Zyn::EOM::IEOMGeomBodyInterface>(&body));
                host::URAssignRecords records;
                host::AttributeAssigning::instance().assignBeam(
                    host::pointerTo<Zyn::EOM::IEOMObjectInterface>(&span), {host::GeomTopo(edge)}, records);
                assigned += records.size();
                Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> beam;
                beam.narrowFrom(entity.target(), false);
                spans.push_back(beam);
            }
        });
        if (assigned != static_cast<std::size_t>(count)) {
            throw std::runtime_error("the spans are not assigned as asked");
        }
    }
};

// Seconds of the removal of every span from its edge: each change leaves its span unassigned, and
// the spans go with their last edge.
double spanRemovalOnce(std::int64_t spans) {
    SpanModel model(spans);
    double seconds = 0.0;
    model.bench.act([&] {
        seconds = figures::secondsOf([&] { (void)beamTool().unassignBeams(model.spans); });
        (void)beamTool().getURCommand();
    });
    return seconds;
}

// Those seconds at either size of the figure, the smaller one the mean of as many removals, each
// from a model of its own, as remove the spans of one larger run.
double spanRemoval(std::int64_t spans) {
    return figures::meanOf(figures::runsToMatch(spans, Spans), [spans] { return spanRemovalOnce(spans); });
}

}  // namespace

int main() {
    constexpr std::int64_t Targets = 1'000;
    bool ok = report("undo+redo of an assignment to 10k picked elements / 1k",
                     figures::growth(Targets, undoRedoOfAssignment), figures::tenfoldGrowth, "x");
    ok = report("assignToElements of 1M element ids / 100k",
                figures::growth(Elements, [](std::int64_t n) { return elementWorkAt(n, false); }),
                figures::tenfoldGrowth, "x") &&
         ok;
    ok = report("unassignSections of 1M element ids / 100k",
                figures::growth(Elements, [](std::int64_t n) { return elementWorkAt(n, true); }),
                figures::tenfoldGrowth, "x") &&
         ok;
    // More pairs than the least, as the figure lies close to its target.
    constexpr int SpanRuns = 9;
    ok = report("unassignBeams: assignment changes and span removal, 50k spans / 5k",
                figures::growth(Spans, spanRemoval, SpanRuns), figures::tenfoldGrowth, "x") &&
         ok;
    return ok ? 0 : 1;
}
