/*
 * Routes a value typed into the constraint panel to the setter of the data interface that belongs
 * to its field. typeIntoData looks the field up in a table that setters() builds once; each row is
 * a closure that unpacks the value and, if that succeeds, calls the setter with PanelSender as the
 * sender. A value that cannot be unpacked gives false and leaves the data untouched. The
 * constraint kind is also checked against the known kinds before it is written.
 */
#include "plugins/modelingplugin/bizlogic/constraints/constraintpanel.h"

#include <functional>
#include <map>

#include "host/api/keys/constraints.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/typedtext.h"
#include "plugins/modelingplugin/bizlogic/constraints/componentcode.h"

namespace drovek::vorla::plugin::modeling::constraintpanel {

namespace {

namespace key = host::panelkey::constraint;
using Data = IDisplacementConstraintDataInterface;
using Setter = std::function<bool(Data&, const Zyn::ZynAny_22_3&)>;
constexpr const char* UnknownKindMessage = "MSG_CONSTRAINT_KIND_UNKNOWN";

template <class Value>
Setter take(std::function<void(Data&, const Value&)> write) {
    // The closure keeps its own copy of write, since the rows of the static table outlive the
    // argument passed in here.
    return [write](Data& data, const Zyn::ZynAny_22_3& value) {
        Value typed{};
        // Extraction fails for a value of another type, and the default-made typed is then dropped
        // unused.
        if (!(value >>= typed)) {
            return false;
        }
        write(data, typed);
        // True means that the value reached the setter, not that the setter accepted it: the rows
        // for the angles and the automatic mode discard the setter's result.
        return true;
    };
}

Setter takeText(void (Data::*write)(std::string, const icu::UnicodeString&)) {
    return [write](Data& data, const Zyn::ZynAny_22_3& value) {
        icu::UnicodeString text;
        if (!host::typedvalue::takeText(value, text)) {
            return false;
        }
        (data.*write)(PanelSender, text);
        return true;
    };
}

// A kind the panel does not have would make a constraint that holds nothing: the user is told, and
// the panel shows the kind it had.
void refuseKind(const icu::UnicodeString& typed, const std::string& current) {
    host::MessageHandler::showMessage(host::LocalStr(UnknownKindMessage).format(typed),
                                      host::Severity::Error);
    // With no presentation model there is no field to put back, and the message is all that
    // happens.
    if (auto* panel = host::IPMAccessManager::instance().getPresentationModel(key::Panel)) {
        panel->setValue(key::Kind, Zyn::ZynAny_22_3(icu::UnicodeString::fromUTF8(current)));
    }
}

Setter takeKind() {
    return [](Data& data, const Zyn::ZynAny_22_3& value) {
        icu::UnicodeString text;
        if (!host::typedvalue::takeText(value, text)) {
            return false;
        }
        std::string kind;
        text.toUTF8String(kind);
        // The check comes before the write, so getConstraintType still answers the former kind,
        // which refuseKind puts back in the field.
        if (!isKnownKind(kind)) {
            refuseKind(text, data.getConstraintType());
            return false;
        }
        data.setConstraintType(PanelSender, kind);
        return true;
    };
}

// One helper serves the three angles: the pointer names a member of the base interface and is
// applied to the data object that derives from it.
Setter takeAngle(Zyn::ZynResult_22_3 (IOrientationAngleSetters::*write)(std::string,
                                                                        const SettedFloatValueWraper&)) {
    return take<SettedFloatValueWraper>([write](Data& data, const SettedFloatValueWraper& angle) {
        (void)(data.*write)(PanelSender, angle);
    });
}

// The index is captured by value, so each row keeps its own number after the loop that made it has
// moved on.
Setter takeDof(std::uint32_t index) {
    return take<bool>(
        [index](Data& data, const bool& fixed) { data.setDegreeOfFreedom(PanelSender, index, fixed); });
}

const std::map<std::string, Setter>& setters() {
    // Built on the first call and then shared. The closures get the data object as an argument and
    // hold none themselves, so one table serves any number of tools.
    static const std::map<std::string, Setter> Table = [] {
        std::map<std::string, Setter> rows{
            {key::AutoApplied,
             take<bool>([](Data& data, const bool& on) { (void)data.setAutoAppliedMode(PanelSender, on); })},
            {key::Kind, takeKind()},
            {key::Name, takeText(&Data::setConstraintName)},
            {key::Description, takeText(&Data::setDescription)},
            {key::Approach,
             take<bool>([](Data& data, const bool& remote) { data.setRemoteApproach(PanelSender, remote); })},
            {key::RigidDistribution, take<bool>([](Data& data, const bool& rigid) {
                 data.setRigidDistribution(PanelSender, rigid);
             })},
            {key::Alpha, takeAngle(&IOrientationAngleSetters::setAlpha)},
            {key::Beta, takeAngle(&IOrientationAngleSetters::setBeta)},
            {key::Gamma, takeAngle(&IOrientationAngleSetters::setGamma)},
        };
        // The position in key::Dofs is the degree-of-freedom index: the third field, Dofs[2], ends
        // in setDegreeOfFreedom with index 2. Reordering that array changes which component a
        // field fixes.
        for (std::uint32_t index = 0; index < std::size(key::Dofs); ++index) {
            rows.emplace(key::Dofs[index], takeDof(index));
        }
        return rows;
    }();
    return Table;
}

}  // namespace

bool typeIntoData(IDisplacementConstraintDataInterface& data, const std::string& field,
                  const Zyn::ZynAny_22_3& value) {
    const auto found = setters().find(field);
    // The row is called only when the field was found; an unknown field answers false without
    // touching the end iterator.
    return found != setters().end() && found->second(data, value);
}

}  // namespace drovek::vorla::plugin::modeling::constraintpanel
