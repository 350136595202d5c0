// The host's force/moment panel: the presentation model bound to the tool's parameter service
// through the registry of the loaded library.

#include "host/panels/forcemomentpanel.h"

#include <algorithm>
#include <functional>
#include <map>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/panels/typedvalues.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"

namespace host {

namespace {

namespace key = panelkey::forcemoment;
using drovek::vorla::plugin::modeling::IForceMomentParamInterface;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using Param = Zyn::ZynSmartPointer<IForceMomentParamInterface>;

// Given to each setter as the source of the change.
constexpr const char* PanelSource = "panel";
constexpr const char* RefusedMessage = "MSG_FORCEMOMENT_PANEL_VALUE_REFUSED";
// A message key whose localized text stands for no constraint in constraintChoiceField().
constexpr const char* NoReferenceConstraint = key::NoReferenceConstraint;

// Finds the service anew for each write and can return an empty pointer, which write() checks
// before use. The data service and the tool that apply() asks are separate lookups under the same
// key::Panel.
Param parameterService() {
    Param param;
    param.narrowFrom(RegistryAccess::featureDataService(key::Panel).target(), false);
    return param;
}

using typedvalue::takeNumber;
using typedvalue::takeText;

using NumberSetter = Zyn::ZynResult_22_3 (IForceMomentParamInterface::*)(std::string,
                                                                         const SettedFloatValueWraper&);
using FlagSetter = Zyn::ZynResult_22_3 (IForceMomentParamInterface::*)(std::string, bool);
using TextSetter = Zyn::ZynResult_22_3 (IForceMomentParamInterface::*)(std::string,
                                                                       const icu::UnicodeString&);

// What each field writes, and what it takes, as its refusal says.
struct Field {
    // Checks the value and calls the setter; false covers both a value of the wrong type and one
    // the service refused, so the caller cannot tell them apart.
    std::function<bool(IForceMomentParamInterface&, const Zyn::ZynAny_22_3&)> write;
    const char* takes;
};

// The setters answer with a result, so a number that converts can still be refused by the service.
// Both cases lead to the same "a finite number" text.
Field numberField(NumberSetter setter) {
    return {[setter](IForceMomentParamInterface& param, const Zyn::ZynAny_22_3& value) {
                SettedFloatValueWraper number;
                // The setter runs only after the conversion succeeded, so a failed one leaves the
                // service unchanged.
                return takeNumber(value, number) && (param.*setter)(PanelSource, number).isOk();
            },
            "a finite number"};
}

// The value must hold a bool. The flag of each key goes to its own setter, which may refuse it.
Field flagField(FlagSetter setter) {
    return {[setter](IForceMomentParamInterface& param, const Zyn::ZynAny_22_3& value) {
                bool flag = false;
                return static_cast<bool>(value >>= flag) && (param.*setter)(PanelSource, flag).isOk();
            },
            "a check mark"};
}

// The text is handed to the setter by reference and lives only for this call.
Field textField(TextSetter setter) {
    return {[setter](IForceMomentParamInterface& param, const Zyn::ZynAny_22_3& value) {
                icu::UnicodeString text;
                return takeText(value, text) && (param.*setter)(PanelSource, text).isOk();
            },
            "a text"};
}

// The coordinates are set through another interface than the other fields, so this field takes no
// setter and finds its target from the parameter object itself.
Field pointField() {
    return {[](IForceMomentParamInterface& param, const Zyn::ZynAny_22_3& value) {
                Zyn::ZynDouble3DPoint point;
                Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IW2CoordInputPanelDSInterface> input;
                // Goes back to the object's root and asks it for the coordinate interface. The
                // pointer is empty when the object does not offer it, which is then refused like a
                // bad value.
                input.narrowFrom(Zyn::ZynIService(Zyn::detail::toRoot(&param)).target(), false);
                // Both checks stand before setCoordValue(), so all three coordinates are written
                // together or not at all.
                if (!typedvalue::takePoint(value, point) || !input) {
                    return false;
                }
                input->setCoordValue(PanelSource, point.x, point.y, point.z);
                return true;
            },
            "three finite numbers"};
}

// The reference constraint is chosen among the names the service offers, or none.
Field constraintChoiceField() {
    return {[](IForceMomentParamInterface& param, const Zyn::ZynAny_22_3& value) {
                icu::UnicodeString name;
                if (!takeText(value, name)) {
                    return false;
                }
                // Asked for at each write, so a name is judged by the constraints on offer at that
                // moment.
                const auto offered = param.getConstraintReferences();
                // The choice of none is matched by its localized text and need not be among the
                // offered names. Any other name must equal an offered one exactly.
                const bool known = name == LocalStr(NoReferenceConstraint).getUStr() ||
                                   std::find(offered.begin(), offered.end(), name) != offered.end();
                // An unknown name stops here and never reaches the service; a known one can still
                // be refused by it.
                return known && param.setSelectedConstraintReferenceName(PanelSource, name).isOk();
            },
            "the name of an offered reference constraint"};
}

// Built on first use and then shared. The fields hold no service, so the table does not depend on
// which library is loaded. A new panel value needs its entry here, or write() refuses it.
const std::map<std::string, Field>& fields() {
    using P = IForceMomentParamInterface;
    static const std::map<std::string, Field> All{
        {key::Name, textField(&P::setLoadName)},
        {key::Description, textField(&P::setDescription)},
        {key::Approach, flagField(&P::setApproachIndex)},
        {key::RigidDistribution, flagField(&P::setRigidDistribution)},
        {key::AutoApplied, flagField(&P::setAutoAppliedMode)},
        {key::Alpha, numberField(&P::setFMAlpha)},
        {key::Beta, numberField(&P::setFMBeta)},
        {key::Gamma, numberField(&P::setFMGamma)},
        {key::ForceMagnitude, numberField(&P::setForceMagnitude)},
        {key::MomentMagnitude, numberField(&P::setMomentMagnitude)},
        {key::FX, numberField(&P::setFX)},
        {key::FY, numberField(&P::setFY)},
        {key::FZ, numberField(&P::setFZ)},
        {key::MX, numberField(&P::setMX)},
        {key::MY, numberField(&P::setMY)},
        {key::MZ, numberField(&P::setMZ)},
        {key::CoordValue, pointField()},
        {key::SelectedConstraintReference, constraintChoiceField()},
    };
    return All;
}

bool write(const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    const auto found = fields().find(typedKey);
    const Param param = parameterService();
    // The order matters: the entry must exist before it is used, and the service must be there
    // before it is dereferenced. Only a field that reports success ends the call without a
    // message.
    if (found != fields().end() && param && found->second.write(*param, value)) {
        return true;
    }
    // One refusal serves an unknown key, an absent service and a refused value. An unknown key
    // gets "no value"; in the other two cases the text says what the field takes, so a number
    // typed with no service loaded still reads "a finite number".
    typedvalue::refuse(RefusedMessage, typedKey, found == fields().end() ? "no value" : found->second.takes);
    return false;
}

// Answers with what queueApply() returns, or with failure when no tool is found. The tool is
// looked up at the moment of applying, so one loaded after startFresh() is found as well.
Zyn::ZynResult_22_3 apply() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIForceMomentBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(key::Panel).target(), false);
    return tool ? tool->queueApply() : Zyn::ZynResult_22_3::failure();
}

}  // namespace

void ForceMomentPanel::startFresh() {
    // The functions bound here hold no object, so a repeated call binds the same pair again and
    // leaves no panel state behind.
    IPMAccessManager::instance().getPresentationModel(key::Panel)->bindRecord(&write, &apply);
}

}  // namespace host
