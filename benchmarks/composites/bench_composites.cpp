// Figures of composites: rebuilding the zones of a panel after a ply change costs what the panel's
// faces and plies hold, not their pairs (faces meet through an index of their edges), so a panel
// of ten times the faces under the same thirty plies takes about ten times as long.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "benchmarks/support/figure.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/regions.h"
#include "host/api/model/childcreator.h"
#include "host/geometry/geombodyobject.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/composites/zoneregions.h"

namespace {

using drovek::vorla::plugin::modeling::PanelTopology;
using figures::report;

constexpr std::int64_t Faces = 2'000;
constexpr std::int64_t Plies = 30;
constexpr double FaceLength = 1.0;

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

}  // namespace

int main() {
    const bool ok = report("zones of a panel under 30 plies rebuilt, growth from 2k to 20k faces",
                           figures::growth(Faces, rebuild), figures::tenfoldGrowth, "x");
    return ok ? 0 : 1;
}
