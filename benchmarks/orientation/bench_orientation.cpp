// Figures of the orientation panel: listing the model's coordinate systems again after a change
// sorts them once, so its time grows with n log n.

#include <cmath>
#include <string>

#include "benchmarks/support/figure.h"
#include "host/api/base/databunch.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/coordinates.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

// One sort of n names: ten times n log n from 1,000 to 10,000 is 13.3, and a little room for the
// caches the larger list no longer fits.
constexpr double SortGrowth = 14.0;
constexpr std::int64_t Systems = 1'000;
// Calls that make the time at the smaller size long enough to read.
constexpr std::int64_t CallsPerSystem = 20'000;

// Seconds one list change takes with `count` coordinate systems in the model, named so that the
// sort has work to do.
double listChange(std::int64_t count) {
    host::Workbench bench;
    bench.act([&] {
        for (std::int64_t i = 0; i < count; ++i) {
            modeling::DataBunch bundle;
            bundle.setValue(host::coordinatekey::Name,
                            icu::UnicodeString::fromUTF8("CS " + std::to_string((i * 7919) % count)));
            bundle.setValue(host::coordinatekey::Type, std::int32_t{0});
            bundle.setValue(host::coordinatekey::OriginPoint, Zyn::ZynDouble3DPoint{});
            host::CoordinateHelper::SystemPointer system;
            (void)host::CoordinateHelper::setAttributesWithCreation(bundle.toCmdParams(), system);
        }
    });
    Zyn::ZynSmartPointer<modeling::ZynIObjectOrientationBizLogicInterface> service;
    service.narrowFrom(host::RegistryAccess::featureService(host::commandname::ObjectOrientationCmd).target(),
                       true);
    host::OrientationPanel::instance().getPanelData().clientKey = modeling::orientationclient::ForceMoment;
    service->coordSysListChanged();
    const std::int64_t calls = std::max<std::int64_t>(1, CallsPerSystem / count);
    // Each call is timed from cold caches, as a user's change meets the list: in one warm loop the
    // smaller list's later calls would find it all still cached where the larger one's could not.
    return figures::meanSecondsOf(calls, [&] { service->coordSysListChanged(); });
}

}  // namespace

int main() {
    // More pairs than the least, as the figure lies close to its target.
    constexpr int Runs = 9;
    const double growth = figures::growth(Systems, listChange, Runs);
    const bool ok = report("coordinate-system list change, 10k systems / 1k", growth, SortGrowth, "x");
    return ok ? 0 : 1;
}
