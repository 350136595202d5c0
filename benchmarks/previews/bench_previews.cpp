// Figures of the previews and the display categories: the scene pulls a spider in time that grows
// with its legs, and a tool's category is shown and put back in time that grows with its entities.

#include <malloc.h>

#include <algorithm>
#include <vector>

#include "benchmarks/support/figure.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/model/baseentity.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/display/displaycategories.h"
#include "host/display/scene.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/iodmvisibilitycontrol.h"
#include "plugins/modelingplugin/bizlogic/previews/forcemomentmgr.h"

namespace {

using figures::report;
namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::uint32_t CoordinateSystems = 6;
constexpr std::uint32_t ShowAtStart = 0;
constexpr std::uint32_t ReturnToSaved = 3;
// The legs pulled at each size, in as many pulls as that takes: some milliseconds of work.
constexpr std::int64_t LegsPulled = 2'000'000;
// The entities shown and put back at each size, in as many cycles as that takes: some
// milliseconds of work.
constexpr std::int64_t EntitiesCycled = 1'000'000;
// What the allocator keeps of the blocks it was given rather than hand back to the system.
constexpr int KeptBytes = 256 << 20;

// Seconds the scene takes to pull a spider of `legs` legs that changed.
double pullSpider(std::int64_t legs) {
    host::Workbench bench;
    modeling::ForceMomentMgr preview;
    Zyn::ZynDouble3DPointSequence points;
    for (std::int64_t leg = 0; leg < legs; ++leg) {
        points.push_back({static_cast<double>(leg), 0.0, 0.0});
    }
    bench.act([&] {
        preview.build(u"Force", u"Moment", u"Axis", "DisplayMarkerCforceArrow", "DisplayMarker_Moment");
        preview.setPrimaryPoints({{0.0, 0.0, 1.0}});
        preview.setSecondaryPoints(points);
    });
    // One pull first, so that the allocator has seen blocks of this size before the timed ones.
    preview.updateSpiderPoints(true, true);
    (void)host::Scene::instance().draw();
    // A pull of the smaller spider takes some tens of microseconds: it is repeated until the time
    // is long enough to read, each pull of a spider marked changed again outside the timed part.
    const std::int64_t pulls = std::max<std::int64_t>(1, LegsPulled / legs);
    double seconds = 0.0;
    for (std::int64_t pull = 0; pull < pulls; ++pull) {
        preview.updateSpiderPoints(true, true);
        seconds += figures::secondsOf([] { (void)host::Scene::instance().draw(); });
    }
    return seconds / static_cast<double>(pulls);
}

// Seconds a tool's start and end take on a category of `count` entities, one of them hidden.
double showAndRestore(std::int64_t count) {
    host::Workbench bench;
    std::vector<std::uint32_t> ids;
    ids.reserve(static_cast<std::size_t>(count));
    bench.act([&] {
        auto factory = host::ServiceHelper::getEntityFactory();
        for (std::int64_t i = 0; i < count; ++i) {
            Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> entity;
            entity.narrowFrom(
                factory->createEntity(host::entitytype::CoordinateSystem, u"CS", {}, false).target(), false);
            ids.push_back(entity->getId());
        }
        (void)host::DisplayCategories::instance().userSwitchesEntity(ids.front(), false);
        host::DisplayCategories::instance().registerCategory(CoordinateSystems, ShowAtStart, ReturnToSaved,
                                                             ids);
    });
    auto* usage = host::InterfaceStub::getIBizlogicFactory()->getODMBizlogicForEntityUsage();
    const auto cycle = [&] {
        usage->setODMVisibility(true, CoordinateSystems);
        usage->setODMVisibility(false, CoordinateSystems);
    };
    // One cycle first, for the allocator as above; it ends where it began.
    cycle();
    // A cycle of the smaller category takes a tenth of a millisecond or two: it is repeated until
    // the time is long enough to read, each cycle from cold caches as a user's tool start meets the
    // category, and every cycle starts from the state the one before ended in.
    const std::int64_t cycles = std::max<std::int64_t>(1, EntitiesCycled / count);
    return figures::meanSecondsOf(cycles, cycle);
}

}  // namespace

int main() {
    // Blocks of a large glyph outgrow the allocator's thresholds, and it would hand their pages
    // back to the system after every pull and fault them in again at the next; the figure measures
    // the pull, so the allocator keeps what it was given.
    (void)mallopt(M_MMAP_THRESHOLD, KeptBytes);
    (void)mallopt(M_TRIM_THRESHOLD, KeptBytes);
    constexpr std::int64_t Legs = 10'000;
    constexpr std::int64_t Entities = 10'000;
    // More pairs than the least, as both figures lie close to their target.
    constexpr int Runs = 9;
    const double spider = figures::growth(Legs, pullSpider, Runs);
    const bool spiderOk =
        report("scene pull of a spider, 100k legs / 10k", spider, figures::tenfoldGrowth, "x");
    const double category = figures::growth(Entities, showAndRestore, Runs);
    const bool categoryOk =
        report("show and restore of a category, 100k entities / 10k", category, figures::tenfoldGrowth, "x");
    return spiderOk && categoryOk ? 0 : 1;
}
