// Figures of the model's indexes: the default name of a new load and the next free element id cost
// the same on a large model as on a small one.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/loads.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/modelstore.h"
#include "host/workbench/workbench.h"

namespace {

using figures::report;
using figures::secondsOf;

constexpr const char16_t* DefaultName = u"Gravity(%d)";

icu::UnicodeString numbered(std::uint32_t number) {
    return icu::UnicodeString(u"Gravity(") + icu::UnicodeString::fromUTF8(std::to_string(number)) + u")";
}

// The next default name of a load, as a tool asks for it.
icu::UnicodeString nextDefaultName() {
    auto model = host::ServiceHelper::getCurrentModel();
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface> eomModel(model);
    return numbered(eomModel->getNextNameCounter(host::objectclass::Gravity, DefaultName));
}

constexpr int NameQuestions = 1000;
constexpr int IdQuestions = 10000;

// Seconds of a thousand questions for the default name of one more load in a model that holds
// `loads` of them, each made with the default name it was given.
double defaultNamesWith(std::uint32_t loads) {
    host::Workbench bench;
    auto factory = host::ServiceHelper::getEOMObjectFactory();
    auto model = host::ServiceHelper::getCurrentModel();
    for (std::uint32_t i = 0; i < loads; ++i) {
        factory->createObject(host::objectclass::Gravity, nextDefaultName(), model);
    }
    if (nextDefaultName() != numbered(loads + 1)) {
        throw std::runtime_error("the loads are not numbered as asked");
    }
    return secondsOf([&] {
        for (int i = 0; i < NameQuestions; ++i) {
            (void)nextDefaultName();
        }
    });
}

// One bar element, numbered `element`, between two nodes of its own.
host::Mesh oneBar(host::ElementId element) {
    host::Mesh::Arrays a;
    a.nodeIds = {2 * element - 1, 2 * element};
    a.coordinates = {0, 0, 0, 1, 0, 0};
    a.elementIds = {element};
    a.shapes = {host::ElementShape::Bar2};
    a.connectivity = {0, 1};
    return host::Mesh(std::move(a));
}

// Seconds of ten thousand questions for the next free element id in a model of `meshes` mesh bodies.
double nextElementIdsWith(std::int32_t meshes) {
    host::Workbench bench;
    auto& store = host::ModelStore::requireLive();
    for (std::int32_t i = 1; i <= meshes; ++i) {
        host::MeshBodyObject::add(store, oneBar(i), u"Bars");
    }
    return secondsOf([&] {
        for (int i = 0; i < IdQuestions; ++i) {
            (void)host::MeshHelper::getNextAvailableElementId();
        }
    });
}

}  // namespace

int main() {
    constexpr std::uint32_t FewLoads = 100;
    constexpr std::uint32_t ManyLoads = 100'000;
    constexpr std::int32_t FewMeshes = 10;
    constexpr std::int32_t ManyMeshes = 1000;
    bool ok = true;
    ok &= report("default name of a load, 100k loads / 100",
                 figures::medianRatio([] { return defaultNamesWith(ManyLoads); },
                                      [] { return defaultNamesWith(FewLoads); }),
                 figures::flatGrowth, "x");
    ok &= report("next free element id, 1000 mesh bodies / 10",
                 figures::medianRatio([] { return nextElementIdsWith(ManyMeshes); },
                                      [] { return nextElementIdsWith(FewMeshes); }),
                 figures::flatGrowth, "x");
    return ok ? 0 : 1;
}
