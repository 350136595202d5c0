// The host's point-sensor panel: the presentation model of the point-sensor tool bound to the tool's
// panel data through the registry of the loaded library.

#include "host/panels/pointsensorpanel.h"

#include <map>

#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/panels/typedvalues.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/ipointsensordatainterface.h"

namespace host {

namespace {

namespace key = panelkey::pointsensor;
using drovek::vorla::plugin::modeling::IPointSensorDataInterface;
using Data = Zyn::ZynSmartPointer<IPointSensorDataInterface>;

constexpr const char* panelSource = "panel";
constexpr const char* refusedMessage = "MSG_POINT_SENSOR_PANEL_VALUE_REFUSED";

Data panelData() {
    Data data;
    data.narrowFrom(RegistryAccess::featureDataService(key::Panel).target(), false);
    return data;
}

using Field = typedvalue::RecordField<IPointSensorDataInterface>;

const std::map<std::string, Field>& fields() {
    using D = IPointSensorDataInterface;
    using typedvalue::flagField;
    using typedvalue::numberField;
    using typedvalue::textField;
    static const std::map<std::string, Field> all{
        {key::AutoApplied, flagField<D>(&D::setIsAutoAppliedMode, panelSource)},
        {key::Name, textField<D>(&D::setName, panelSource)},
        {key::Description, textField<D>(&D::setDescription, panelSource)},
        {key::Translational, flagField<D>(&D::setTranslationalChannelActive, panelSource)},
        {key::X, flagField<D>(&D::setXChannelActive, panelSource)},
        {key::Y, flagField<D>(&D::setYChannelActive, panelSource)},
        {key::Z, flagField<D>(&D::setZChannelActive, panelSource)},
        {key::Rotational, flagField<D>(&D::setRotationalChannelActive, panelSource)},
        {key::RX, flagField<D>(&D::setRXChannelActive, panelSource)},
        {key::RY, flagField<D>(&D::setRYChannelActive, panelSource)},
        {key::RZ, flagField<D>(&D::setRZChannelActive, panelSource)},
        {key::Alpha, numberField<D>(&D::setAlpha, panelSource)},
        {key::Beta, numberField<D>(&D::setBeta, panelSource)},
        {key::Gamma, numberField<D>(&D::setGamma, panelSource)},
    };
    return all;
}

bool write(const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    const Data data = panelData();
    return typedvalue::writeField(fields(), data.get(), refusedMessage, typedKey, value);
}

}  // namespace

// No Apply of the panel's own: Apply reaches the tool as the apply code, with the panel's values.
// The panel is the same under each name the tool starts by.
void PointSensorPanel::startFresh() {
    for (const char* name : key::PanelNames) {
        IPMAccessManager::instance().getPresentationModel(name)->bindRecord(&write, {});
    }
}

}  // namespace host
