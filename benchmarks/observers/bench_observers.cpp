// Figures of the observers: placing constraint applications on one part grows linearly with their
// number, since the part's group is found through the part's children and each node is added once.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "benchmarks/support/figure.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/session/servicehelper.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"
#include "host/session/livehost.h"
#include "host/workbench/workbench.h"

namespace {

// Seconds to announce `count` new constraint applications in one part to the observers.
double placeApplications(int count) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto factory = host::ServiceHelper::getEntityFactory();
    const icu::UnicodeString type(u"Simulation.Modeling.DisplacementConstraint.Clamped");
    std::vector<Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>> made;
    made.reserve(static_cast<std::size_t>(count));
    bench.act([&] {
        for (int i = 0; i < count; ++i) {
            const icu::UnicodeString name =
                icu::UnicodeString(u"Clamp(") + icu::UnicodeString::fromUTF8(std::to_string(i + 1)) + u")";
            host::ModelObject* object = host::EntityKinds::makeObject(u"StudyManager::ModelConstraintEvent");
            host::LiveHost::store().add(*object, name, plate.partId);
            auto entity = factory->createEntity(type, name, {}, false);
            dynamic_cast<host::EntityLink*>(host::modelObjectOf(entity))->setModelObject(object);
            made.push_back(entity);
        }
    });
    double seconds = 0.0;
    bench.act([&] {
        seconds = figures::secondsOf([&] {
            for (const auto& entity : made) {
                host::EntityObserverManager::instance().entityAdded(entity);
            }
        });
    });
    return seconds;
}

}  // namespace

int main() {
    constexpr int kCount = 10000;
    constexpr int kRuns = 3;
    constexpr double kGrowthTarget = 2.3;
    double single = 0.0;
    double twice = 0.0;
    // The best of a few runs of each size, so that one slow run on a shared machine does not decide.
    for (int run = 0; run < kRuns; ++run) {
        const double one = placeApplications(kCount);
        const double two = placeApplications(2 * kCount);
        single = run == 0 ? one : std::min(single, one);
        twice = run == 0 ? two : std::min(twice, two);
    }
    figures::detail("(placing 10k constraint applications)", single);
    const bool linear =
        figures::report("observers: placing 20k / 10k applications", twice / single, kGrowthTarget, "x");
    return linear ? 0 : 1;
}
