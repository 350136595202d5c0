// Figures of composites: rebuilding the zones of a panel after a ply change costs what the panel's
// faces and plies hold, not their pairs (faces meet through an index of their edges), so a panel
// of ten times the faces under the same thirty plies takes about ten times as long; and asking
// whether a picked element lies in a panel finds the element's mesh through the host's index, so
// an element of a million-element mesh is answered about as fast as one of a thousand.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "benchmarks/support/figure.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/regions.h"
#include "host/api/model/childcreator.h"
#include "host/api/tools/entconvert.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/composites/zoneregions.h"

namespace {

using drovek::vorla::plugin::modeling::PanelTopology;
using figures::report;

constexpr std::int64_t Faces = 2'000;
constexpr std::int64_t Plies = 30;
constexpr double FaceLength = 1.0;
// The meshes of the element figure: 32 x 32 and 1000 x 1000 quadrilaterals.
constexpr std::uint32_t SmallMeshSide = 32;
constexpr std::uint32_t LargeMeshSide = 1'000;
constexpr double SheetSide = 100.0;
constexpr double SheetSpacing = 200.0;
// Each size's time is the mean of this many single questions, each from cold caches.
constexpr std::int64_t Questions = 40;
constexpr int ElementPairs = 9;
// An answer found through an index may grow a little with the caches a large mesh no longer
// fits, never with the mesh itself.
constexpr double ElementGrowth = 2.0;

// A panel on a strip of n faces; ply i covers a run of faces that starts further along for each
// ply, so that the plies overlap into many zones.
struct StripPanel {
    explicit StripPanel(std::int64_t faces)
        : plate(bench.addStrip("Plate", {FaceLength * static_cast<double>(faces), FaceLength},
                               static_cast<std::uint32_t>(faces))) {
        bench.act([&] {
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositePartInterface> maker;
            maker.narrowFrom(host::pointerTo<Zyn::EOM::IEOMPartInterface>(plate.part).target(), false);
            panel = maker->createLayeredPanel({});
            panel->setGeomBody(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(plate.body));
            for (std::int64_t index = 0; index < Plies; ++index) {
                coverRun(panel->addPly(), faces * index / (2 * Plies),
                         faces / 2 + faces * index / (2 * Plies));
            }
            Zyn::EOM::IEOMCompositeZoneSequence created;
            Zyn::EOM::IEOMCompositeZoneSequence removed;
            drovek::vorla::plugin::modeling::rebuildPanelZones(PanelTopology(panel), created, removed);
            if (created.empty()) {
                throw std::runtime_error("the panel has no zones");
            }
        });
    }

    void coverRun(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>& ply, std::int64_t from,
                  std::int64_t to) {
        host::EntityReferenceSequence faces;
        for (std::int64_t face = from; face < to; ++face) {
            faces.push_back(plate.face(static_cast<std::uint32_t>(face + 1)));
        }
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMChildCreatorInterface> creator;
        creator.narrowFrom(ply.target(), false);
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> region;
        region.narrowFrom(
            creator->createChild(host::objectclass::ApplicationRegion, u"region for ply").target(), false);
        region->setEntities(faces);
        ply->setRegion(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(region));
    }

    host::Workbench bench;
    host::BenchPart plate;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface> panel;
};

// Seconds to rebuild the zones of a panel of n faces whose zones already match its plies.
double rebuild(std::int64_t faces) {
    StripPanel strip(faces);
    const auto once = [&] {
        strip.bench.act([&] {
            Zyn::EOM::IEOMCompositeZoneSequence created;
            Zyn::EOM::IEOMCompositeZoneSequence removed;
            drovek::vorla::plugin::modeling::rebuildPanelZones(PanelTopology(strip.panel), created, removed);
            if (!created.empty() || !removed.empty()) {
                throw std::runtime_error("an unchanged panel changed its zones");
            }
        });
    };
    return figures::meanSecondsOf(figures::runsToMatch(faces, Faces), once);
}

// A sheet with a layered panel, meshed by side x side quadrilaterals; the element in the middle of
// the mesh as a pick names it.
host::EntityReference panelElement(host::Workbench& bench, const std::string& name, std::uint32_t side,
                                   double x) {
    const auto sheet = bench.addSheet(name, {SheetSide, SheetSide}, {x, 0.0, 0.0});
    bench.act([&] {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositePartInterface> maker;
        maker.narrowFrom(host::pointerTo<Zyn::EOM::IEOMPartInterface>(sheet.part).target(), false);
        maker->createLayeredPanel({})->setGeomBody(
            host::pointerTo<Zyn::EOM::IEOMObjectInterface>(sheet.body));
    });
    host::MeshBodyObject* mesh = bench.meshQuads(sheet, 1, side, side);
    if (mesh == nullptr || mesh->mesh()->elementCount() != static_cast<std::size_t>(side) * side) {
        throw std::runtime_error("the sheet is not meshed as asked");
    }
    const auto& ids = mesh->mesh()->elementIds();
    return host::elementReference(mesh->id(), ids[ids.size() / 2], mesh->getMeshDimension());
}

// t(element of a 1M mesh) / t(element of a 1k mesh) of the composite tool's question whether the
// pick lies in a layered panel.
double elementGrowth() {
    host::Workbench bench;
    const auto small = panelElement(bench, "Small", SmallMeshSide, 0.0);
    const auto large = panelElement(bench, "Large", LargeMeshSide, SheetSpacing);
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynICompositeBizLogicInterface> tool;
    tool.narrowFrom(host::RegistryAccess::featureService(host::commandname::CreateCompositePanel).target(),
                    false);
    if (!tool) {
        throw std::runtime_error("no composite tool");
    }
    const auto secondsFor = [&](const host::EntityReference& element) {
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> picks(
            host::EntConvert::toEntRefList({element}));
        return figures::meanSecondsOf(Questions, [&] {
            if (!tool->isPickedEntityInPanel(picks)) {
                throw std::runtime_error("the element's panel was not found");
            }
        });
    };
    return figures::medianRatio([&] { return secondsFor(large); }, [&] { return secondsFor(small); },
                                ElementPairs);
}

}  // namespace

int main() {
    const bool zones = report("zones of a panel under 30 plies rebuilt, growth from 2k to 20k faces",
                              figures::growth(Faces, rebuild), figures::tenfoldGrowth, "x");
    const bool elements = report("element of a 1M mesh found in its panel, against one of a 1k mesh",
                                 elementGrowth(), ElementGrowth, "x");
    return zones && elements ? 0 : 1;
}
