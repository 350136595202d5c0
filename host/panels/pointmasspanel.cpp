// The host's point-mass panel: the presentation model of the point-mass tool bound to the tool's
// panel data through the registry of the loaded library.

#include "host/panels/pointmasspanel.h"

#include <functional>
#include <map>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/pointmass.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/panels/typedvalues.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/zynipointmassbizlogicinterface.h"

namespace host {

namespace {

namespace key = panelkey::pointmass;
using drovek::vorla::plugin::modeling::IPointMassDataInterface;
using Data = Zyn::ZynSmartPointer<IPointMassDataInterface>;

constexpr const char* panelSource = "panel";
constexpr const char* refusedMessage = "MSG_POINTMASS_PANEL_VALUE_REFUSED";

Data panelData() {
    Data data;
    data.narrowFrom(RegistryAccess::featureDataService(commandname::pointmass::Gesture).target(), false);
    return data;
}

using Field = typedvalue::RecordField<IPointMassDataInterface>;

const std::map<std::string, Field>& fields() {
    using D = IPointMassDataInterface;
    using typedvalue::flagField;
    using typedvalue::numberField;
    using typedvalue::textField;
    static const std::map<std::string, Field> all{
        {key::AutoApplied, flagField<D>(&D::setIsAutoAppliedMode, panelSource)},
        {key::Name, textField<D>(&D::setPointMassName, panelSource)},
        {key::Description, textField<D>(&D::setDescription, panelSource)},
        {key::Approach, flagField<D>(&D::setApproach, panelSource)},
        {key::RigidDistribution, flagField<D>(&D::setIsRigidDistribution, panelSource)},
        {key::Mass, numberField<D>(&D::setMass, panelSource)},
        {key::Lxx, numberField<D>(&D::setLxx, panelSource)},
        {key::Lxy, numberField<D>(&D::setLxy, panelSource)},
        {key::Lxz, numberField<D>(&D::setLxz, panelSource)},
        {key::Lyy, numberField<D>(&D::setLyy, panelSource)},
        {key::Lyz, numberField<D>(&D::setLyz, panelSource)},
        {key::Lzz, numberField<D>(&D::setLzz, panelSource)},
        {key::Alpha, numberField<D>(&D::setAlpha, panelSource)},
        {key::Beta, numberField<D>(&D::setBeta, panelSource)},
        {key::Gamma, numberField<D>(&D::setGamma, panelSource)},
    };
    return all;
}

// The location typed in the coordinate-input panel goes to the panel data's point, which takes no
// point with a NaN.
bool writeCoordinates(const Zyn::ZynAny_22_3& value) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IW2CoordInputPanelDSInterface> coordinates;
    coordinates.narrowFrom(RegistryAccess::featureDataService(commandname::pointmass::Gesture).target(),
                           false);
    Zyn::ZynDouble3DPoint point;
    if (!coordinates || !typedvalue::takePoint(value, point)) {
        typedvalue::refuse(refusedMessage, key::CoordValue, "three numbers");
        return false;
    }
    coordinates->setCoordValue(panelSource, point.x, point.y, point.z);
    return true;
}

// The panel data takes the values it keeps.
bool write(const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    if (typedKey == key::CoordValue) {
        return writeCoordinates(value);
    }
    const Data data = panelData();
    return typedvalue::writeField(fields(), data.get(), refusedMessage, typedKey, value);
}

Zyn::ZynResult_22_3 apply() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIPointMassBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::pointmass::Gesture).target(), false);
    return tool ? tool->applyFromPanel() : Zyn::ZynResult_22_3::failure();
}

}  // namespace

void PointMassPanel::startFresh() {
    for (const char* panel : commandname::pointmass::All) {
        IPMAccessManager::instance().getPresentationModel(panel)->bindRecord(&write, &apply);
    }
}

}  // namespace host
