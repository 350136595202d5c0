/*
 * Turns a field name and a loosely typed value from the panel into one call on the data service.
 * typeIntoData finds the field in a table built once, and the entry found there extracts the value
 * in the type its setter takes, then calls that setter with the panel as sender. Extraction comes
 * first, so a refused value reaches no setter and the data stay as they were. Plain fields share
 * small factories that wrap a member pointer, while a field that needs a conversion or a second
 * interface has its own function.
 */
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/motionpanel.h"

#include <functional>
#include <map>

#include "framework/bindings/zynsequence.h"
#include "host/api/keys/enforcedmotion.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::motionpanel {

namespace {

namespace key = host::panelkey::enforcedmotion;
using Data = IEnforcedMotionDataInterface;
using Setter = std::function<bool(Data&, const Zyn::ZynAny_22_3&)>;
using ValueWrite = void (Data::*)(std::string, const SettedFloatValueWraper&);
using TextWrite = void (Data::*)(std::string, const icu::UnicodeString&);
using FlagWrite = void (Data::*)(std::string, bool);
constexpr std::size_t PointSize = 3;

// The member pointer is captured by value because the returned Setter stays in the static table
// long after this call has ended.
Setter value(ValueWrite write) {
    return [write](Data& data, const Zyn::ZynAny_22_3& any) {
        SettedFloatValueWraper typed;
        if (!(any >>= typed)) {
            return false;
        }
        (data.*write)(PanelSender, typed);
        return true;
    };
}

Setter text(TextWrite write) {
    return [write](Data& data, const Zyn::ZynAny_22_3& any) {
        icu::UnicodeString typed;
        std::string narrow;
        // The narrow form is tried first and read as UTF-8, so names beyond ASCII survive; the
        // Unicode form is tried only when that extraction fails.
        if (any >>= narrow) {
            typed = icu::UnicodeString::fromUTF8(narrow);
        } else if (!(any >>= typed)) {
            return false;
        }
        (data.*write)(PanelSender, typed);
        return true;
    };
}

Setter flag(FlagWrite write) {
    return [write](Data& data, const Zyn::ZynAny_22_3& any) {
        bool typed = false;
        if (!(any >>= typed)) {
            return false;
        }
        (data.*write)(PanelSender, typed);
        return true;
    };
}

// True means that an integer was handed on, not that the selection moved: EnforcedMotionDataSS
// ignores an index outside its list.
bool chooseDefinition(Data& data, const Zyn::ZynAny_22_3& any) {
    std::int32_t index = 0;
    if (!(any >>= index)) {
        return false;
    }
    data.selectLoadDefinition(PanelSender, index);
    return true;
}

bool chooseMotion(Data& data, const Zyn::ZynAny_22_3& any) {
    icu::UnicodeString typed;
    std::string motion;
    if (!(any >>= motion)) {
        if (!(any >>= typed)) {
            return false;
        }
        // toUTF8String appends to its argument, so this relies on motion still being empty after
        // the failed extraction.
        typed.toUTF8String(motion);
    }
    data.setSelectedMotionType(PanelSender, motion);
    return true;
}

// Coordinates are taken by another interface of the same data object, hence the cast; data that do
// not offer it refuse the field.
bool typePoint(Data& data, const Zyn::ZynAny_22_3& any) {
    Zyn::ZynSequence<double> point;
    const auto input = softCast<IW2CoordInputPanelDSInterface>(Zyn::ZynIService(&data));
    // The size is checked before any element is read, so a sequence of two or four numbers is
    // refused whole.
    if (!(any >>= point) || point.size() != PointSize || !input) {
        return false;
    }
    input->setCoordValue(PanelSender, point[0], point[1], point[2]);
    return true;
}

// Built on the first call and constant afterwards; a function-local static is initialised once
// even with several threads and does not depend on the start-up order of other files.
const std::map<std::string, Setter>& setters() {
    static const std::map<std::string, Setter> Table = [] {
        std::map<std::string, Setter> rows{
            {key::AutoApplied, flag(&Data::setAutoAppliedMode)},
            {key::Name, text(&Data::setMotionName)},
            {key::Description, text(&Data::setDescription)},
            {key::Approach, flag(&Data::setRemoteApproach)},
            {key::RigidDistribution, flag(&Data::setRigidDistribution)},
            {key::Alpha, value(&Data::setFMAlpha)},
            {key::Beta, value(&Data::setFMBeta)},
            {key::Gamma, value(&Data::setFMGamma)},
            {key::TranslationMagnitude, value(&Data::setFMagnitude)},
            {key::RotationMagnitude, value(&Data::setMMagnitude)},
            {key::DefinitionName, text(&Data::setDefinitionName)},
            {key::DefinitionDescription, text(&Data::setDefinitionDescription)},
            {key::DefinitionType, flag(&Data::setSelectedDefinitionType)},
            {key::LoadingApproach, flag(&Data::setLoadingApproach)},
            {key::RemedyConstraint, flag(&Data::setRemedyConstraint)},
            {key::SelectLoadDefinition, &chooseDefinition},
            {key::MotionType, &chooseMotion},
            {key::CoordValue, &typePoint},
        };
        // Each array must keep the order of its key array, since the loop pairs them by position:
        // index 1 ties Translations[1] to setFY. emplace does not overwrite, so a key already in
        // the table would keep its earlier setter.
        const ValueWrite translations[] = {&Data::setFX, &Data::setFY, &Data::setFZ};
        const ValueWrite rotations[] = {&Data::setMX, &Data::setMY, &Data::setMZ};
        const ValueWrite translationAngles[] = {&Data::setFAlpha, &Data::setFBeta, &Data::setFGamma};
        const ValueWrite rotationAngles[] = {&Data::setMAlpha, &Data::setMBeta, &Data::setMGamma};
        for (std::size_t index = 0; index < PointSize; ++index) {
            rows.emplace(key::Translations[index], value(translations[index]));
            rows.emplace(key::Rotations[index], value(rotations[index]));
            rows.emplace(key::TranslationAngles[index], value(translationAngles[index]));
            rows.emplace(key::RotationAngles[index], value(rotationAngles[index]));
        }
        return rows;
    }();
    return Table;
}

}  // namespace

bool typeIntoData(IEnforcedMotionDataInterface& data, const std::string& field, const Zyn::ZynAny_22_3& any) {
    const auto found = setters().find(field);
    // The end test must come first, as it keeps an unknown field from dereferencing the end
    // iterator.
    return found != setters().end() && found->second(data, any);
}

}  // namespace drovek::vorla::plugin::modeling::motionpanel
