// The host's interface-point panel: the presentation models of the interface-point tool's command
// names bound to the tool's parameter service through the registry of the loaded library.

#include "host/panels/interfacepointpanel.h"

#include "host/api/keys/interfacepoints.h"
#include "host/panels/recordpanel.h"
#include "plugins/modelingplugin/api/iinterfacepointparaminterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/zyniinterfacepointbizlogicinterface.h"

namespace host {

namespace {

namespace key = panelkey::interfacepoint;
using drovek::vorla::plugin::modeling::IInterfacePointParamInterface;

// Both the coordinate path and the record path of write() pass this key, so a refused value brings
// up the same message whichever way it was typed.
constexpr const char* RefusedMessage = "MSG_INTERFACEPOINT_PANEL_VALUE_REFUSED";

const typedvalue::RecordFields<IInterfacePointParamInterface>& fields() {
    using D = IInterfacePointParamInterface;
    using typedvalue::flagField;
    using typedvalue::textField;
    // The table is built on the first call and reused by later writes. The three angle keys are
    // handed to withAngleFields apart from the setter entries, and CoordValue has no entry because
    // write() takes it before this table is consulted.
    static const auto All = typedvalue::withAngleFields<D>(
        {
            {key::AutoApplied, flagField<D>(&D::setAutoAppliedMode)},
            {key::Name, textField<D>(&D::setInterfacePointName)},
            {key::Description, textField<D>(&D::setDescription)},
            {key::Approach, flagField<D>(&D::setApproach)},
            {key::RigidDistribution, flagField<D>(&D::setRigidDistribution)},
            {key::X, flagField<D>(&D::setX)},
            {key::Y, flagField<D>(&D::setY)},
            {key::Z, flagField<D>(&D::setZ)},
            {key::RX, flagField<D>(&D::setRX)},
            {key::RY, flagField<D>(&D::setRY)},
            {key::RZ, flagField<D>(&D::setRZ)},
        },
        key::Alpha, key::Beta, key::Gamma);
    return All;
}

// The service keeps the apply mode without telling anyone of it: the panel tells its listeners, the
// tool among them, that the user switched it.
void announceApplyMode() {
    // Without a holder under the gesture command there is nobody to tell, and the switch goes
    // unannounced.
    if (const auto holder =
            typedvalue::panelData<drovek::vorla::plugin::modeling::IW2PropertyChangeHolderInterface>(
                commandname::interfacepoint::Gesture)) {
        (void)holder->notifyPropertyChanged(typedvalue::PanelSource, key::AutoApplied);
    }
}

bool write(const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    // This test must stay ahead of the record write, since fields() has no entry for the typed
    // point.
    if (typedKey == key::CoordValue) {
        return typedvalue::writeCoordinates(commandname::interfacepoint::Gesture, RefusedMessage, typedKey,
                                            value);
    }
    const bool written = typedvalue::writeRecord(commandname::interfacepoint::Gesture, fields(),
                                                 RefusedMessage, typedKey, value);
    // The announcement waits for a successful write, so listeners are not told of a mode the
    // service refused.
    if (written && typedKey == key::AutoApplied) {
        announceApplyMode();
    }
    return written;
}

Zyn::ZynResult_22_3 apply() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIInterfacePointBizLogicInterface> tool;
    // The pointer stays empty when the service cannot be narrowed to this interface, which the
    // next line turns into a failure result.
    tool.narrowFrom(RegistryAccess::featureService(commandname::interfacepoint::Gesture).target(), false);
    return tool ? tool->apply() : Zyn::ZynResult_22_3::failure();
}

}  // namespace

void InterfacePointPanel::startFresh() {
    // The same two functions serve all these command names, and both look the tool up under
    // Gesture, so a panel opened under an edit command still writes to the gesture's service.
    typedvalue::bindPanels(commandname::interfacepoint::All, &write, &apply);
}

}  // namespace host
