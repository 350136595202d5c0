// The host's cross-section sensor panel: the presentation model of the cross-section sensor tool
// bound to the tool's panel data through the registry of the loaded library.

#include "host/panels/xsensorpanel.h"

#include <map>

#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/panels/typedvalues.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"

namespace host {

namespace {

namespace key = panelkey::xsensor;
using drovek::vorla::plugin::modeling::IXSensorDataInterface;
using Data = Zyn::ZynSmartPointer<IXSensorDataInterface>;
using Field = typedvalue::RecordField<IXSensorDataInterface>;

constexpr const char* panelSource = "panel";
constexpr const char* refusedMessage = "MSG_X_SENSOR_PANEL_VALUE_REFUSED";

Data panelData() {
    Data data;
    data.narrowFrom(RegistryAccess::featureDataService(key::Panel).target(), false);
    return data;
}

// The panel's fields and the data's setters they write through.
const std::map<std::string, Field>& fields() {
    using D = IXSensorDataInterface;
    using typedvalue::flagField;
    using typedvalue::numberField;
    using typedvalue::textField;
    static const std::map<std::string, Field> all{
        {key::AutoApplied, flagField<D>(&D::setIsAutoAppliedMode, panelSource)},
        {key::SelectedAll, flagField<D>(&D::setIsSelectedAll, panelSource)},
        {key::Name, textField<D>(&D::setName, panelSource)},
        {key::Description, textField<D>(&D::setDescription, panelSource)},
        {key::XCoord, numberField<D>(&D::setXCoord, panelSource)},
        {key::YCoord, numberField<D>(&D::setYCoord, panelSource)},
        {key::ZCoord, numberField<D>(&D::setZCoord, panelSource)},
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

void XSensorPanel::startFresh() {
    for (const char* name : key::PanelNames) {
        IPMAccessManager::instance().getPresentationModel(name)->bindRecord(&write, {});
    }
}

}  // namespace host
