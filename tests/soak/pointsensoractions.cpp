// The point-sensor tool in the soak: its panel's fields with the values a user may type into them,
// good and bad, its picks of vertices, Escape, a coordinate system chosen in the orientation panel,
// a sensor of the model opened for editing from the browser, and a sensor deleted there.

#include <string>

#include "host/api/keys/sensors.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/units/unitcodes.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynipointsensorbizlogicinterface.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;
namespace key = host::panelkey::pointsensor;

constexpr double LargestAngle = 20.0;
constexpr std::uint32_t VertexCount = 8;

std::vector<soak::PanelField> panel() {
    std::vector<soak::PanelField> fields = soak::nameFields(key::Name, key::Description, 'S');
    for (const char* each : {key::Alpha, key::Beta, key::Gamma}) {
        fields.push_back(soak::realField(each, LargestAngle, host::UnitCode::Angle));
    }
    for (const char* each : {key::AutoApplied, key::Translational, key::X, key::Rotational, key::RZ}) {
        fields.push_back(soak::switchField(each));
    }
    return fields;
}

soak::Outcome pickAVertex(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(
        context.tool()->pick(part.vertex(static_cast<std::uint32_t>(context.integer(1, VertexCount)))));
}

// The panel asks the tool whether its Apply is enabled.
bool applyEnabled() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIPointSensorBizLogicInterface> tool;
    tool.narrowFrom(host::RegistryAccess::featureService(key::Panel).target(), false);
    return tool && tool->canApply();
}

// The browser's deletion of a sensor, which the tool's removal takes.
soak::Outcome deleteASensor(Context& context) {
    const auto sensors = Context::entitiesOfType(host::entitytype::PointSensor);
    if (sensors.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    return soak::answered(context.bench().deleteEntity(context.oneOf(sensors)));
}

const bool Registered = soak::registerTool({
    .name = "point sensor",
    .command = key::Panel,
    .panel = panel(),
    .actions = {{"pick a vertex", true, pickAVertex, 2},
                {"press Escape", true, soak::pressEscape},
                {"choose an orientation", true, soak::chooseAnOrientation},
                {"edit a sensor", true,
                 [](Context& context) { return soak::editOneOf(context, host::entitytype::PointSensor); }},
                {"delete a sensor", false, deleteASensor}},
    .applyEnabled = applyEnabled,
});

}  // namespace
