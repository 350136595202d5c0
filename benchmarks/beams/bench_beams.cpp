// Figures of the beam section feature: the beam-section panel's reload of every shape costs what
// the shapes are once their section values are known, and the removal of beam shapes costs what
// the removed shapes are.

#include <stdexcept>
#include <string>

#include "benchmarks/support/figure.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/properties/beamhelper.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/panels/beamsectionpanel.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using figures::report;

constexpr std::int64_t ReloadedShapes = 500;
constexpr std::int64_t RemovedShapes = 1'000;
constexpr std::int32_t IForm = 4;

// n standard I shapes of slightly different heights, made in one user action.
void addShapes(host::Workbench& bench, std::int64_t count) {
    bench.act([&] {
        const auto factory = host::ServiceHelper::getEntityFactory();
        for (std::int64_t i = 0; i < count; ++i) {
            const auto entity = factory->createEntity(icu::UnicodeString(host::entitytype::BeamShapeStandard),
                                                      icu::UnicodeString(u"I"), {}, false);
            const auto shape = testsupport::as<modeling::IBeamShapeStandardEntityInterface>(entity);
            modeling::SettedFloatValueSequence dimensions;
            for (const double value : {10.0 + static_cast<double>(i) * 1e-3, 5.0, 5.0, 1.0, 1.0, 1.0}) {
                dimensions.push_back({value, host::UnitCode::Length});
            }
            if (shape.isNull() || !shape->setStandardType(IForm) || !shape->setDimensions(dimensions)) {
                throw std::runtime_error("a shape was not made");
            }
        }
    });
}

// Seconds of the panel's reload of n shapes whose section values were asked for once before.
double reloadShapes(std::int64_t count) {
    host::Workbench bench;
    addShapes(bench, count);
    for (const auto& entity : testsupport::entitiesOf(host::entitytype::BeamShapeStandard)) {
        host::BeamSectionProperties values;
        if (!host::BeamHelper::getAreaGeomProperties(
                 testsupport::as<Zyn::EOM::IEOMBeamShapeInterface>(entity), values)
                 .isOk()) {
            throw std::runtime_error("a shape has no section values");
        }
    }
    host::BeamSectionPanel panel;
    if (!panel.attach()) {
        throw std::runtime_error("the library offers no beam section data service");
    }
    // The smaller model reloads as often as it takes to do the larger one's work, each run from cold caches.
    const double seconds = figures::meanSecondsOf(figures::runsToMatch(count, ReloadedShapes), [&] {
        panel.service()->reloadShapes();
        modeling::BeamShapeRecords records;
        panel.service()->takeAddedShapes(records);
        if (static_cast<std::int64_t>(records.size()) != count) {
            throw std::runtime_error("the reload listed another number of shapes");
        }
    });
    panel.detach();
    return seconds;
}

// Seconds of one removal of n shapes through the beam removal command.
double removalOf(std::int64_t count) {
    host::Workbench bench;
    addShapes(bench, count);
    const auto shapes = testsupport::entitiesOf(host::entitytype::BeamShapeStandard);
    const auto list = host::EntConvert::toEntRefList(host::EntConvert::toEntRefSeq(shapes));
    modeling::DataBunch parameters;
    parameters.setValue(host::beamkey::RemovedEntities,
                        Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(list));
    return figures::secondsOf([&] {
        bench.act([&] {
            if (!host::CmdInvoker(host::commandname::beam::RemoveBeamShape, host::plugins::ModelingPlugin)
                     .invoke(parameters)
                     .isOk()) {
                throw std::runtime_error("the shapes were not removed");
            }
        });
        if (!testsupport::entitiesOf(host::entitytype::BeamShapeStandard).empty()) {
            throw std::runtime_error("a shape stayed");
        }
    });
}

// The smaller model is removed as often as it takes to do the larger one's work, each from a model
// of its own.
double removeShapes(std::int64_t count) {
    return figures::meanOf(figures::runsToMatch(count, RemovedShapes), [&] { return removalOf(count); });
}

}  // namespace

int main() {
    const double reload = figures::growth(ReloadedShapes, reloadShapes);
    const bool reloadOk =
        report("reload of every beam shape, 5k shapes / 500", reload, figures::tenfoldGrowth, "x");
    const double removal = figures::growth(RemovedShapes, removeShapes);
    const bool removalOk = report("removal of beam shapes, 10k / 1k", removal, figures::tenfoldGrowth, "x");
    return reloadOk && removalOk ? 0 : 1;
}
