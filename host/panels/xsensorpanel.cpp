// The host's cross-section sensor panel: the presentation model of the cross-section sensor tool
// bound to the tool's panel data through the registry of the loaded library.

#include "host/panels/xsensorpanel.h"

#include "host/api/panels/xsensorkeys.h"
#include "host/panels/recordpanel.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"

namespace host {

namespace {

namespace key = panelkey::xsensor;
using drovek::vorla::plugin::modeling::IXSensorDataInterface;

constexpr const char* RefusedMessage = "MSG_X_SENSOR_PANEL_VALUE_REFUSED";

// The panel's fields and the data's setters they write through.
const typedvalue::RecordFields<IXSensorDataInterface>& fields() {
    using D = IXSensorDataInterface;
    using typedvalue::flagField;
    using typedvalue::numberField;
    using typedvalue::textField;
    static const auto All = typedvalue::withAngleFields<D>(
        {
            {key::AutoApplied, flagField<D>(&D::setIsAutoAppliedMode)},
            {key::SelectedAll, flagField<D>(&D::setIsSelectedAll)},
            {key::Name, textField<D>(&D::setName)},
            {key::Description, textField<D>(&D::setDescription)},
            {key::XCoord, numberField<D>(&D::setXCoord)},
            {key::YCoord, numberField<D>(&D::setYCoord)},
            {key::ZCoord, numberField<D>(&D::setZCoord)},
        },
        key::Alpha, key::Beta, key::Gamma);
    return All;
}

}  // namespace

void XSensorPanel::startFresh() {
    typedvalue::bindPanels(key::PanelNames, typedvalue::recordWriter(key::Panel, fields(), RefusedMessage),
                           {});
}

}  // namespace host
