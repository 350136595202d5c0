// The host's point-mass panel: the presentation model of the point-mass tool bound to the tool's
// panel data through the registry of the loaded library.

#include "host/panels/pointmasspanel.h"

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/pointmass.h"
#include "host/panels/recordpanel.h"
#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/zynipointmassbizlogicinterface.h"

namespace host {

namespace {

namespace key = panelkey::pointmass;
using drovek::vorla::plugin::modeling::IPointMassDataInterface;

constexpr const char* RefusedMessage = "MSG_POINTMASS_PANEL_VALUE_REFUSED";

const typedvalue::RecordFields<IPointMassDataInterface>& fields() {
    using D = IPointMassDataInterface;
    using typedvalue::flagField;
    using typedvalue::numberField;
    using typedvalue::textField;
    static const auto All = typedvalue::withAngleFields<D>(
        {
            {key::AutoApplied, flagField<D>(&D::setIsAutoAppliedMode)},
            {key::Name, textField<D>(&D::setPointMassName)},
            {key::Description, textField<D>(&D::setDescription)},
            {key::Approach, flagField<D>(&D::setApproach)},
            {key::RigidDistribution, flagField<D>(&D::setIsRigidDistribution)},
            {key::Mass, numberField<D>(&D::setMass)},
            {key::Lxx, numberField<D>(&D::setLxx)},
            {key::Lxy, numberField<D>(&D::setLxy)},
            {key::Lxz, numberField<D>(&D::setLxz)},
            {key::Lyy, numberField<D>(&D::setLyy)},
            {key::Lyz, numberField<D>(&D::setLyz)},
            {key::Lzz, numberField<D>(&D::setLzz)},
        },
        key::Alpha, key::Beta, key::Gamma);
    return All;
}

// The panel data takes the values it keeps, the location typed in the coordinate-input panel among
// them.
bool write(const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    if (typedKey == key::CoordValue) {
        return typedvalue::writeCoordinates(commandname::pointmass::Gesture, RefusedMessage, typedKey, value);
    }
    return typedvalue::writeRecord(commandname::pointmass::Gesture, fields(), RefusedMessage, typedKey,
                                   value);
}

Zyn::ZynResult_22_3 apply() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIPointMassBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::pointmass::Gesture).target(), false);
    return tool ? tool->applyFromPanel() : Zyn::ZynResult_22_3::failure();
}

}  // namespace

void PointMassPanel::startFresh() {
    typedvalue::bindPanels(commandname::pointmass::All, &write, &apply);
}

}  // namespace host
