// Figures of the observers: placing constraint applications on one part grows linearly with their
// number, since the part's group is found through the part's children and each node is added once:
// ten times the applications take about ten times as long.

#include <cstdint>
#include <string>
#include <vector>

#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/entity/entitykinds.h"
#include "host/live/livehost.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"
#include "host/workbench/workbench.h"

namespace {

// Seconds to announce `count` new constraint applications in one part to the observers.
double placeApplications(std::int64_t count) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto factory = host::ServiceHelper::getEntityFactory();
    const icu::UnicodeString type(host::entitytype::DisplacementConstraintClamped);
    std::vector<Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>> made;
    made.reserve(static_cast<std::size_t>(count));
    bench.act([&] {
        for (std::int64_t i = 0; i < count; ++i) {
            const icu::UnicodeString name =
                icu::UnicodeString(u"Clamp(") + icu::UnicodeString::fromUTF8(std::to_string(i + 1)) + u")";
            host::ModelObject* object =
                host::EntityKinds::makeObject(host::objectclass::ModelConstraintEvent);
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
    constexpr std::int64_t Count = 2'000;
    const bool linear =
        figures::report("observers: placing 10n applications / n", figures::growth(Count, &placeApplications),
                        figures::linearGrowth, "x");
    return linear ? 0 : 1;
}
