// The host's connection panel: the presentation model of the connection tool bound to the tool's
// panel data through the registry of the loaded library.

#include "host/panels/connectionpanel.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/connections.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/panels/typedvalues.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/zyniconnectionbizlogicinterface.h"

namespace host {

namespace {

namespace key = panelkey::connection;
using drovek::vorla::plugin::modeling::IConnectionDataInterface;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using Data = Zyn::ZynSmartPointer<IConnectionDataInterface>;

// Passed as the source with each setter call below, so that the data can tell the panel's changes
// from others.
constexpr const char* PanelSource = "panel";
constexpr const char* RefusedMessage = "MSG_CONNECTION_PANEL_VALUE_REFUSED";
// A message key, not the text itself: materialField() compares the typed name with its localized
// text.
constexpr const char* NoMaterial = key::NoMaterial;

// Looked up anew at each call, so the panel keeps no pointer to a service of the loaded library
// between two writes. The result can be empty and is handed on as it is.
Data panelData() {
    Data data;
    data.narrowFrom(RegistryAccess::featureDataService(key::Panel).target(), false);
    return data;
}

using Field = typedvalue::RecordField<IConnectionDataInterface>;

using NumberSetter = void (IConnectionDataInterface::*)(std::string, SettedFloatValueWraper);
using FlagSetter = void (IConnectionDataInterface::*)(std::string, bool);
using TextSetter = void (IConnectionDataInterface::*)(std::string, icu::UnicodeString);

// Builds a field from a setter that returns nothing: once the value converts to a number, the
// write counts as taken. The lambda holds only the member pointer; the data object comes in with
// each write.
Field numberField(NumberSetter setter) {
    return {[setter](IConnectionDataInterface& data, const Zyn::ZynAny_22_3& value) {
                SettedFloatValueWraper number;
                if (!typedvalue::takeNumber(value, number)) {
                    return false;
                }
                (data.*setter)(PanelSource, number);
                return true;
            },
            "a finite number"};
}

// The bushing setter also needs an index, so each field captures its own: the field made with
// index 2 writes bushing value 2 whenever its key is typed.
Field bushingField(std::size_t index) {
    return {[index](IConnectionDataInterface& data, const Zyn::ZynAny_22_3& value) {
                SettedFloatValueWraper number;
                if (!typedvalue::takeNumber(value, number)) {
                    return false;
                }
                data.setBushingValue(PanelSource, index, number);
                return true;
            },
            "a finite number"};
}

// Unlike the setters of numberField(), these answer with a result, so an angle can be refused
// twice: by the conversion or by the data.
Field angleField(Zyn::ZynResult_22_3 (IConnectionDataInterface::*setter)(std::string,
                                                                         const SettedFloatValueWraper&)) {
    return {[setter](IConnectionDataInterface& data, const Zyn::ZynAny_22_3& value) {
                SettedFloatValueWraper angle;
                // The conversion stands first, so the setter is not run with a value that did not
                // convert.
                return typedvalue::takeNumber(value, angle) && (data.*setter)(PanelSource, angle).isOk();
            },
            "a finite number"};
}

// The value must hold a bool. The setter returns nothing, so a converted flag is always accepted.
Field flagField(FlagSetter setter) {
    return {[setter](IConnectionDataInterface& data, const Zyn::ZynAny_22_3& value) {
                bool flag = false;
                if (!(value >>= flag)) {
                    return false;
                }
                (data.*setter)(PanelSource, flag);
                return true;
            },
            "a check mark"};
}

// Follows the same pattern as flagField(), with the text handed on as a Unicode string.
Field textField(TextSetter setter) {
    return {[setter](IConnectionDataInterface& data, const Zyn::ZynAny_22_3& value) {
                icu::UnicodeString text;
                if (!typedvalue::takeText(value, text)) {
                    return false;
                }
                (data.*setter)(PanelSource, text);
                return true;
            },
            "a text"};
}

Field autoAppliedField() {
    return {[](IConnectionDataInterface& data, const Zyn::ZynAny_22_3& value) {
                bool flag = false;
                // The data may refuse the mode, and its refusal becomes the field's; flagField()
                // cannot serve here because it takes setters without a result.
                return static_cast<bool>(value >>= flag) && data.setAutoAppliedMode(PanelSource, flag).isOk();
            },
            "a check mark"};
}

// The panel offers the six kinds of connector and no other.
Field kindField() {
    // The kind is checked here because setConnectionType() is called without looking at an answer;
    // a text outside the list must not reach it.
    return {[](IConnectionDataInterface& data, const Zyn::ZynAny_22_3& value) {
                icu::UnicodeString text;
                std::string kind;
                if (!typedvalue::takeText(value, text)) {
                    return false;
                }
                text.toUTF8String(kind);
                // Kinds are compared as whole UTF-8 strings, so a different case or an added blank
                // makes the text unknown.
                if (std::find(std::begin(key::Kinds), std::end(key::Kinds), kind) == std::end(key::Kinds)) {
                    return false;
                }
                data.setConnectionType(PanelSource, kind);
                return true;
            },
            "one of the connector kinds"};
}

// A flexible link's material is one of the materials the panel offers, or none.
Field materialField() {
    return {[](IConnectionDataInterface& data, const Zyn::ZynAny_22_3& value) {
                icu::UnicodeString name;
                if (!typedvalue::takeText(value, name)) {
                    return false;
                }
                // The offered materials are asked for at each write, so the check follows the list
                // as the data has it now, not as it was when the table was built.
                const auto offered = data.getMatReferences();
                // The entry for no material need not be in the offered list, so it is let through
                // by its localized text. The data still has the last word through the result of
                // its setter.
                const bool known = name == LocalStr(NoMaterial).getUStr() ||
                                   std::find(offered.begin(), offered.end(), name) != offered.end();
                return known && data.setSelectedMatReference(PanelSource, name).isOk();
            },
            "the name of an offered material"};
}

// Joins each panel key to the field that checks and writes it. A new panel value needs an entry
// here, with the helper that fits its setter's return type and argument.
std::map<std::string, Field> makeFields() {
    using D = IConnectionDataInterface;
    std::map<std::string, Field> all{
        {key::AutoApplied, autoAppliedField()},
        {key::Type, kindField()},
        {key::Name, textField(&D::setConnectionName)},
        {key::Description, textField(&D::setDescription)},
        {key::End1Approach, flagField(&D::setEnd1Approach)},
        {key::End2Approach, flagField(&D::setEnd2Approach)},
        {key::End1Rigid, flagField(&D::setEnd1RigidDistribution)},
        {key::End2Rigid, flagField(&D::setEnd2RigidDistribution)},
        {key::SpringStiffness, numberField(&D::setSpringStiffness)},
        {key::SpringDamperStiffness, numberField(&D::setSpringDamperStiffness)},
        {key::SpringDamperDamping, numberField(&D::setSpringDamperDamping)},
        {key::DampingDamping, numberField(&D::setDampingDamping)},
        {key::Diameter, numberField(&D::setDiameter)},
        {key::SelectedMaterial, materialField()},
        {key::Alpha, angleField(&D::setAlpha)},
        {key::Beta, angleField(&D::setBeta)},
        {key::Gamma, angleField(&D::setGamma)},
    };
    // The position of a key in key::Bushing is the index its value is written to: the first key
    // writes value 0, the second value 1. Reordering that array would move the values.
    for (std::size_t index = 0; index < std::size(key::Bushing); ++index) {
        all.emplace(key::Bushing[index], bushingField(index));
    }
    return all;
}

// Built once, on first use. The fields hold setters and indices but no data object, so the table
// stays valid when another library is loaded.
const std::map<std::string, Field>& fields() {
    static const std::map<std::string, Field> All = makeFields();
    return All;
}

// The panel data takes the values it keeps; the switches of the tool's gestures pass on to the tool
// as the layout let them through, and the tool judges them.
bool write(const std::string& typedKey, const Zyn::ZynAny_22_3& value) {
    // Held in a local so that the pointer given to writeField() stays good for the whole call.
    const Data data = panelData();
    return typedvalue::writeField(fields(), data.get(), RefusedMessage, typedKey, value);
}

// Confirms through the tool's service, not the panel data, though both are found under key::Panel.
// With no tool there is nothing to confirm, and the answer is failure.
Zyn::ZynResult_22_3 apply() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIConnectionBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(key::Panel).target(), false);
    return tool ? tool->confirmSelection() : Zyn::ZynResult_22_3::failure();
}

}  // namespace

void ConnectionPanel::startFresh() {
    // Both functions keep no state and look up their service when called, so binding them does not
    // need a loaded tool.
    IPMAccessManager::instance().getPresentationModel(key::Panel)->bindRecord(&write, &apply);
}

}  // namespace host
