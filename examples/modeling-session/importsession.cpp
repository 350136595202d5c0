#include "importsession.h"

#include <cstdio>
#include <map>
#include <optional>

#include "framework/bindings/variantmarshalling.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/import/importkeys.h"
#include "host/api/keys/assignment.h"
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

void printMeshes() {
    std::size_t nodes = 0;
    std::map<std::string, std::size_t> elements;
    for (auto* object :
         host::ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::MeshBody))) {
        const auto* body = dynamic_cast<host::MeshBodyObject*>(object);
        if (body == nullptr || !body->mesh()) {
            continue;
        }
        nodes += body->mesh()->nodeCount();
        for (std::uint32_t e = 0; e < body->mesh()->elementCount(); ++e) {
            ++elements[shapeName(body->mesh()->shape(e))];
        }
    }
    std::printf("  nodes: %zu\n", nodes);
    for (const auto& [shape, count] : elements) {
        std::printf("  %s: %zu\n", shape.c_str(), count);
    }
}

void printProperties() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto* type : {host::entitytype::LineIsoMaterial, host::entitytype::ShellSectionProperty}) {
        for (const auto& entity : factory->getEntitiesOfType(icu::UnicodeString(type))) {
            std::printf("  property: %s\n", utf8(entity->getName()).c_str());
        }
    }
}

// The card counts of the file's scan, by name.
std::map<std::string, std::int64_t> cardCounts(modeling::ZynIImportBDFBizLogicInterface& service,
                                               const std::string& path) {
    Zyn::ZynAny_22_3 preview;
    (void)service.previewBDFModel(icu::UnicodeString::fromUTF8(path), preview);
    bulk::CardCountRecords counts;
    (void)modeling::DataBunch(preview).getValue(host::importkey::CardCount, counts);
    std::map<std::string, std::int64_t> byName;
    for (const auto& count : counts) {
        byName[utf8(count.name)] += count.count;
    }
    return byName;
}

template <std::size_t N>
void printCards(const char* what, const char* const (&names)[N],
                const std::map<std::string, std::int64_t>& counts) {
    for (const char* name : names) {
        if (const auto found = counts.find(name); found != counts.end()) {
            std::printf("  %s: %lld %s\n", what, static_cast<long long>(found->second), name);
        }
    }
}

void printMessages() {
    const auto* model =
        host::IPMAccessManager::instance().findPresentationModel(host::importkey::SummaryModel);
    bulk::ImportSummary summary;
    if (model == nullptr || !(model->getValue(host::importkey::SummaryData) >>= summary)) {
        return;
    }
    for (const auto& file : summary.files) {
        for (const auto& message : file.messages) {
            std::fprintf(stderr, "%s\n", utf8(message).c_str());
        }
    }
}

}  // namespace

bool runImportSession(host::Workbench& bench, const std::string& path) {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(bench.registry().target(), false);
    Zyn::ZynSmartPointer<modeling::ZynIImportBDFBizLogicInterface> service;
    if (registry) {
        service = registry->getImportBDFBizLogic();
    }
    if (!service) {
        std::fprintf(stderr, "the library has no import service\n");
        return false;
    }
    std::printf("Import of %s\n", path.c_str());
    std::map<std::string, std::int64_t> counts;
    Zyn::ZynResult_22_3 result;
    bool reported = true;
    bench.act([&] {
        counts = cardCounts(*service, path);
        result =
            service->importBDFModel(icu::UnicodeString::fromUTF8(path), PartPerFile, ModelUnits, reported);
    });
    if (!result.isOk()) {
        printMessages();
        std::fprintf(stderr, "the import failed (%d)\n", result.status());
        return false;
    }
    printMeshes();
    printProperties();
    printCards("loads", LoadCards, counts);
    printCards("constraints", ConstraintCards, counts);
    return true;
}
