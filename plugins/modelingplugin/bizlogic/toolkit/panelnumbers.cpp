#include "plugins/modelingplugin/bizlogic/toolkit/panelnumbers.h"

#include "host/api/base/servicehelper.h"
#include "host/api/units/zyniunitsinterface.h"

namespace drovek::vorla::plugin::modeling {

namespace {
// The units service's precision for a panel number.
constexpr std::int32_t PanelPrecision = 12;
}  // namespace

SettedFloatValueWraper makeUnsetPanelNumber(std::uint16_t quantity) {
    SettedFloatValueWraper unset(false, 0.0, quantity);
    Zyn::ZynSmartPointer<host::ZynIUnitsInterface> units;
    units.narrowFrom(host::ServiceHelper::getUtilUnitsService().target(), false);
    if (units) {
        SettedFloatValue value;
        if (units->getFloatValue(0.0, quantity, quantity, PanelPrecision, false, value).isOk()) {
            unset.value = value;
        }
    }
    unset.isSet = false;
    return unset;
}

SettedFloatValueWraper withPanelValue(SettedFloatValueWraper number, double value) {
    number.isSet = true;
    number.value.value = value;
    return number;
}

}  // namespace drovek::vorla::plugin::modeling
