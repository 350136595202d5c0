// The host's point-sensor panel: the presentation model of the point-sensor tool bound to the tool's
// panel data through the registry of the loaded library.

#include "host/panels/pointsensorpanel.h"

#include "host/api/panels/pointsensorkeys.h"
#include "host/panels/recordpanel.h"
#include "plugins/modelingplugin/api/ipointsensordatainterface.h"

namespace host {

namespace {

namespace key = panelkey::pointsensor;
using drovek::vorla::plugin::modeling::IPointSensorDataInterface;

constexpr const char* RefusedMessage = "MSG_POINT_SENSOR_PANEL_VALUE_REFUSED";

// The panel's fields and the data's setters they write through.
const typedvalue::RecordFields<IPointSensorDataInterface>& fields() {
    using D = IPointSensorDataInterface;
    using typedvalue::flagField;
    using typedvalue::textField;
    static const auto All = typedvalue::withAngleFields<D>(
        {
            {key::AutoApplied, flagField<D>(&D::setIsAutoAppliedMode)},
            {key::Name, textField<D>(&D::setName)},
            {key::Description, textField<D>(&D::setDescription)},
            {key::Translational, flagField<D>(&D::setTranslationalChannelActive)},
            {key::X, flagField<D>(&D::setXChannelActive)},
            {key::Y, flagField<D>(&D::setYChannelActive)},
            {key::Z, flagField<D>(&D::setZChannelActive)},
            {key::Rotational, flagField<D>(&D::setRotationalChannelActive)},
            {key::RX, flagField<D>(&D::setRXChannelActive)},
            {key::RY, flagField<D>(&D::setRYChannelActive)},
            {key::RZ, flagField<D>(&D::setRZChannelActive)},
        },
        key::Alpha, key::Beta, key::Gamma);
    return All;
}

}  // namespace

// No Apply of the panel's own: Apply reaches the tool as the apply code, with the panel's values.
// The panel is the same under each name the tool starts by.
void PointSensorPanel::startFresh() {
    typedvalue::bindPanels(key::PanelNames, typedvalue::recordWriter(key::Panel, fields(), RefusedMessage),
                           {});
}

}  // namespace host
