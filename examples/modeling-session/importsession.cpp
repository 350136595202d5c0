/*
 * Runs one bulk-data import against a live model and prints what it brought in. The model is
 * measured before and after the import, and the difference between the two measurements is
 * reported as nodes, elements, properties and coordinate systems. Load and constraint figures come
 * from another source, the preview scan of the file itself, taken just before the import. The
 * messages per file are read back from the summary panel's presentation model once the import has
 * run. A refused import sends its report to stderr and compares model fingerprints instead of
 * printing counts.
 */
#include "importsession.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "framework/bindings/variantmarshalling.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/import/importkeys.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/parts.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/solver/importsummary.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/modelstore.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniimportbdfbizlogicinterface.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace bulk = Zyn::Nalv::ImportBulk;

// The unit system the file's values are given in: the model's own.
constexpr std::uint32_t ModelUnits = 1;
constexpr std::uint32_t PartPerFile = 0;
// The cards the session counts as loads and as constraints.
constexpr const char* LoadCards[] = {"FORCE", "MOMENT", "PLOAD4", "GRAV",
                                     "LOAD",  "DAREA",  "RLOAD1", "RLOAD2"};
constexpr const char* ConstraintCards[] = {"SPC", "SPC1", "SPCD"};

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The text doubles as the key of the element counts, so shapes that reach the default case are
// summed together under "other elements".
const char* shapeName(host::ElementShape shape) {
    switch (shape) {
        case host::ElementShape::Tri3:
            return "triangles";
        case host::ElementShape::Quad4:
            return "quadrilaterals";
        case host::ElementShape::Tet4:
            return "tetrahedra";
        case host::ElementShape::Penta6:
            return "pentahedra";
        case host::ElementShape::Hex8:
            return "hexahedra";
        case host::ElementShape::Bar2:
            return "rods";
        case host::ElementShape::Tri6:
            return "six-node triangles";
        case host::ElementShape::Quad8:
            return "eight-node quadrilaterals";
        case host::ElementShape::Tet10:
            return "ten-node tetrahedra";
        default:
            return "other elements";
    }
}

// What the model holds that an import adds to: nodes, elements by shape, materials and sections,
// coordinate systems.
struct ModelCounts {
    std::size_t nodes = 0;
    std::map<std::string, std::size_t> elements;
    // By kind and entity id, so that what an import adds stands apart from what the model held.
    std::map<std::pair<std::size_t, std::int64_t>, std::string> properties;
    std::size_t coordinateSystems = 0;
};

// Recounts the whole live model on each call, so one call before the import and one after can be
// subtracted.
ModelCounts countModel() {
    ModelCounts counts;
    for (auto* object :
         host::ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::MeshBody))) {
        const auto* body = dynamic_cast<host::MeshBodyObject*>(object);
        // Objects that fail the cast and bodies that have no mesh yet add nothing.
        if (body == nullptr || !body->mesh()) {
            continue;
        }
        counts.nodes += body->mesh()->nodeCount();
        for (std::uint32_t e = 0; e < body->mesh()->elementCount(); ++e) {
            ++counts.elements[shapeName(body->mesh()->shape(e))];
        }
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    const char16_t* const kinds[] = {host::entitytype::LineIsoMaterial,
                                     host::entitytype::ShellSectionProperty};
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
        for (const auto& entity : factory->getEntitiesOfType(icu::UnicodeString(kinds[kind]))) {
            // The key pairs the index in `kinds` with the entity id, so a material and a shell
            // section with the same id stay two entries: (0, 7) and (1, 7).
            counts.properties.emplace(std::pair(kind, entity->getEntityReference().objectId()),
                                      utf8(entity->getName()));
        }
    }
    for (const char16_t* type :
         {host::entitytype::CoordSystemCartesian, host::entitytype::CoordSystemCylindrical,
          host::entitytype::CoordSystemSpherical}) {
        counts.coordinateSystems += factory->getEntitiesOfType(icu::UnicodeString(type)).size();
    }
    return counts;
}

// Prints what `after` holds beyond `before`: an import only adds to the model.
void printAdded(const ModelCounts& before, const ModelCounts& after) {
    // The counts are unsigned, so this difference means something only while `after` is at least
    // `before`; a smaller value would wrap to a huge number.
    std::printf("  nodes: %zu\n", after.nodes - before.nodes);
    for (const auto& [shape, count] : after.elements) {
        const auto old = before.elements.find(shape);
        // A shape the model did not hold before starts from 0. With 100 quadrilaterals before and
        // 340 after, 240 is printed; with 340 both times, the line is left out.
        const std::size_t added = count - (old == before.elements.end() ? 0 : old->second);
        if (added != 0) {
            std::printf("  %s: %zu\n", shape.c_str(), added);
        }
    }
    for (const auto& [key, name] : after.properties) {
        // Membership goes by kind and id, not by name: a new property that shares its name with an
        // old one is still listed, and a renamed old one is not.
        if (!before.properties.contains(key)) {
            std::printf("  property: %s\n", name.c_str());
        }
    }
    if (after.coordinateSystems != before.coordinateSystems) {
        std::printf("  coordinate systems: %zu\n", after.coordinateSystems - before.coordinateSystems);
    }
}

// The card counts of the file's scan, by name.
std::map<std::string, std::int64_t> cardCounts(modeling::ZynIImportBDFBizLogicInterface& service,
                                               const std::string& path) {
    // The preview fills an untyped value, from which the card records are then taken by key. Both
    // status results are dropped, so if no records arrive the map is empty and no card lines are
    // printed.
    Zyn::ZynAny_22_3 preview;
    (void)service.previewBDFModel(icu::UnicodeString::fromUTF8(path), preview);
    bulk::CardCountRecords counts;
    (void)modeling::DataBunch(preview).getValue(host::importkey::CardCount, counts);
    std::map<std::string, std::int64_t> byName;
    for (const auto& count : counts) {
        // Adds rather than assigns, so a name that occurs in several records gets their total: SPC
        // with 3 and SPC with 4 give 7.
        byName[utf8(count.name)] += count.count;
    }
    return byName;
}

template <std::size_t N>
void printCards(const char* what, const char* const (&names)[N],
                const std::map<std::string, std::int64_t>& counts) {
    // Lines follow the order of `names`, not the map's alphabetical order, and a card the scan did
    // not report gets no line.
    for (const char* name : names) {
        if (const auto found = counts.find(name); found != counts.end()) {
            std::printf("  %s: %lld %s\n", what, static_cast<long long>(found->second), name);
        }
    }
}

// What the import's summary panel shows the user, file by file: whether the file was imported and
// its messages (the cards it skipped among them), on `out`.
void printSummary(std::FILE* out) {
    const auto* model =
        host::IPMAccessManager::instance().findPresentationModel(host::importkey::SummaryModel);
    bulk::ImportSummary summary;
    // With no summary model, or a value that does not extract as a summary, nothing is printed and
    // the caller carries on.
    if (model == nullptr || !(model->getValue(host::importkey::SummaryData) >>= summary)) {
        return;
    }
    for (const auto& file : summary.files) {
        std::fprintf(out, "  %s: %s\n", utf8(file.filePath).c_str(),
                     file.outcome.isOk() ? "imported" : "refused");
        for (const auto& message : file.messages) {
            std::fprintf(out, "    %s\n", utf8(message).c_str());
        }
    }
}

}  // namespace

// Returns true only when the import's own result is ok; a missing service or a refused import
// gives false.
bool runImportSession(host::Workbench& bench, const std::string& path) {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(bench.registry().target(), false);
    Zyn::ZynSmartPointer<modeling::ZynIImportBDFBizLogicInterface> service;
    if (registry) {
        service = registry->getImportBDFBizLogic();
    }
    // A registry that could not be narrowed leaves `service` null, so both failures end here.
    if (!service) {
        std::fprintf(stderr, "the library has no import service\n");
        return false;
    }
    std::printf("Import of %s\n", path.c_str());
    // The fingerprint and the counts must be taken before the import runs, as they are the
    // baseline for the refusal check and for the printed differences.
    const std::string before = bench.fingerprint();
    const ModelCounts held = countModel();
    std::map<std::string, std::int64_t> counts;
    Zyn::ZynResult_22_3 result;
    bool reported = true;
    // The scan and the import run in one action, the scan first. Their results go to locals
    // declared outside, because they are read after the action ends.
    bench.act([&] {
        counts = cardCounts(*service, path);
        result =
            service->importBDFModel(icu::UnicodeString::fromUTF8(path), PartPerFile, ModelUnits, reported);
    });
    if (!result.isOk()) {
        printSummary(stderr);
        // Taken again after the refusal, so the message tells whether the failed import left the
        // model as it was.
        const bool unchanged = bench.fingerprint() == before;
        std::fprintf(stderr, "the import of %s was refused; %s\n", path.c_str(),
                     unchanged ? "nothing was imported" : "yet the model CHANGED");
        return false;
    }
    printSummary(stdout);
    printAdded(held, countModel());
    // These figures count cards in the file, not objects in the model, so they can include cards
    // that the import skipped.
    printCards("loads", LoadCards, counts);
    printCards("constraints", ConstraintCards, counts);
    return true;
}
