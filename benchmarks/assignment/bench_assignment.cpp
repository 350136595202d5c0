// Figures of the assignment: undoing and redoing an assignment costs what it assigned, and so do
// the assignment of a section to mesh elements by id and its removal.

#include <map>
#include <memory>
#include <stdexcept>

#include "benchmarks/support/benchmodel.h"
#include "benchmarks/support/figure.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/mesh/meshentities.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/servicehelper.h"
#include "host/api/tools/entconvert.h"
#include "host/commands/registryaccess.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/properties/propertyobjects.h"
#include "host/session/livehost.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

modeling::IAssignPropertyBizlogic& assigner() {
    auto* tool = host::RegistryAccess::feature<modeling::IAssignPropertyBizlogic>("AssignProperty");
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

}  // namespace

int main() {
    constexpr std::int64_t kTargets = 1'000;
    constexpr std::int64_t kElements = 100'000;
    bool ok = report("undo+redo of an assignment to 10k picked elements / 1k",
                     figures::growth(kTargets, undoRedoOfAssignment), figures::tenfoldGrowth, "x");
    ok = report("assignToElements of 1M element ids / 100k",
                figures::growth(kElements, [](std::int64_t n) { return elementWork(n, false); }),
                figures::tenfoldGrowth, "x") &&
         ok;
    ok = report("unassignSections of 1M element ids / 100k",
                figures::growth(kElements, [](std::int64_t n) { return elementWork(n, true); }),
                figures::tenfoldGrowth, "x") &&
         ok;
    return ok ? 0 : 1;
}
