// Where a gravity load's values come from: the gravity panel's present values, or the host's
// gravity options.

#include <cstddef>
#include <sstream>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/servicehelper.h"
#include "host/api/keys/loads.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/options/defaultoptions.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravitydirection.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravitygesturehandler.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace keys = host::panelkey::gravity;

// The numeric id of the default gravity load's name.
constexpr int DefaultNameText = 10658;
constexpr const char* DefaultDescription = "description";
constexpr const char* ShortVectorMessage = "MSG_GRAVITY_VECTOR_INCOMPLETE";
constexpr const char* DirectionMessage = "MSG_GRAVITY_DIRECTION_INVALID";
constexpr const char* UnitModeMessage = "MSG_GRAVITY_UNIT_MODE_INVALID";
// The precision of an acceleration made as a multiple of the constant.
constexpr std::int32_t MultipleOfConstantPrecision = 12;
constexpr std::size_t VectorLength = 3;
// The acceleration a multiple of the constant makes may overflow where neither factor does.
constexpr const char* AccelerationField = "The gravity acceleration";

// The host's gravity options; an option the manager does not hold keeps the application default.
struct GravityOptions {
    std::int32_t directionIndex = host::options::DefaultGravityDirection;
    std::int32_t unitMode = host::options::DefaultGravityUnit;
    SettedFloatValue constant{host::options::StandardGravity, host::UnitCode::Acceleration};
    SettedFloatValue acceleration{host::options::StandardGravity * host::options::DefaultGravityMagnitude,
                                  host::UnitCode::Acceleration};
    double magnitude = host::options::DefaultGravityMagnitude;
    Zyn::ZynSequence<double> vector;
};

GravityOptions readOptions() {
    GravityOptions options;
    Zyn::ZynSmartPointer<appfw::IFrameworkAccessInterface> access;
    access.narrowFrom(host::ServiceHelper::getFrameworkAccess().target(), false);
    const auto manager =
        access ? access->getOptionManager() : Zyn::ZynSmartPointer<Zyn::ZynIOptionManagerInterface>();
    if (!manager) {
        return options;
    }
    (void)manager->getIntValue(host::options::GravityDirection, options.directionIndex);
    (void)manager->getIntValue(host::options::GravityUnit, options.unitMode);
    (void)manager->getUnitValue(host::options::GravityConstant, options.constant);
    (void)manager->getUnitValue(host::options::GravityAcceleration, options.acceleration);
    (void)manager->getRealValue(host::options::GravityMagnitude, options.magnitude);
    (void)manager->getRealSequence(host::options::GravityVector, options.vector);
    return options;
}

icu::UnicodeString numberText(double value) {
    std::ostringstream text;
    text << value;
    return icu::UnicodeString::fromUTF8(text.str());
}

void refuse(const char* key, const icu::UnicodeString& value) {
    host::MessageHandler::showMessage(host::LocalStr(key).format(value), host::Severity::Error);
}

// The unit mode and direction index choose how the acceleration is made; any other number would
// make a load of magnitude zero or without a direction.
bool choicesAreKnown(std::int32_t unitMode, std::int32_t directionIndex) {
    const bool knownMode = unitMode == static_cast<std::int32_t>(GravityUnitMode::MultipleOfConstant) ||
                           unitMode == static_cast<std::int32_t>(GravityUnitMode::Acceleration);
    if (!knownMode) {
        refuse(UnitModeMessage, numberText(unitMode));
        return false;
    }
    if (directionIndex < static_cast<std::int32_t>(GravityDirection::PlusX) ||
        directionIndex > static_cast<std::int32_t>(GravityDirection::FreeVector)) {
        refuse(DirectionMessage, numberText(directionIndex));
        return false;
    }
    return true;
}

// The numbers the acceleration is made of: the constant always, the multiplier in its own unit mode.
bool magnitudeIsFinite(std::int32_t unitMode, double multiplier, const SettedFloatValue& constant,
                       const SettedFloatValue& acceleration) {
    if (!realcheck::isTaken("The gravity constant", constant.value)) {
        return false;
    }
    if (unitMode == static_cast<std::int32_t>(GravityUnitMode::MultipleOfConstant)) {
        return realcheck::isTaken("The gravity magnitude", multiplier);
    }
    return realcheck::isTaken(AccelerationField, acceleration.value);
}

// The acceleration of a unit mode: a multiple of the constant, or the acceleration as given. Any
// other mode leaves it unset.
SettedFloatValue accelerationOf(std::int32_t unitMode, double multiplier, const SettedFloatValue& constant,
                                const SettedFloatValue& acceleration) {
    switch (static_cast<GravityUnitMode>(unitMode)) {
        case GravityUnitMode::MultipleOfConstant:
            return host::makeUnitFloatValue(multiplier * constant.value, MultipleOfConstantPrecision,
                                            constant.unitCode, 0);
        case GravityUnitMode::Acceleration:
            return host::makeUnitFloatValue(acceleration);
    }
    return {};
}

// Sets direction, sign and colour. Only a free vector reads the vector, which must then have three
// numbers; a shorter one is refused with an error message.
bool finishDirection(GravityLoadParaData& param, const Zyn::ZynSequence<double>& vector) {
    Zyn::ZynDouble3DPoint freeVector;
    if (param.directionIndex == static_cast<std::int32_t>(GravityDirection::FreeVector)) {
        if (vector.size() < VectorLength) {
            host::MessageHandler::showMessage(
                host::LocalStr(ShortVectorMessage)
                    .format(icu::UnicodeString::fromUTF8(std::to_string(vector.size()))),
                host::Severity::Error);
            return false;
        }
        if (!realcheck::isPoint("The gravity vector", vector[0], vector[1], vector[2])) {
            return false;
        }
        freeVector = {vector[0], vector[1], vector[2]};
        if (!realcheck::isDirection("The gravity vector", freeVector, ShortestDoubleVector)) {
            return false;
        }
    }
    param.direction = {};
    computeDirection(param.directionIndex, freeVector, param.direction);
    normalizeSign(param);
    return true;
}

template <class T>
T cachedOr(const GestureEventHandlerImpl& tool, const char* key, const T& fallback) {
    T value = fallback;
    (void)(tool.getCachedPropertyValue(key) >>= value);
    return value;
}

// The panel gives the multiplier as a float; a double is taken as well.
double cachedMultiplier(const GestureEventHandlerImpl& tool, double fallback) {
    const Zyn::ZynAny_22_3 value = tool.getCachedPropertyValue(keys::Magnitude);
    float single = 0.0F;
    if (value >>= single) {
        return static_cast<double>(single);
    }
    double wide = fallback;
    (void)(value >>= wide);
    return wide;
}

}  // namespace

std::optional<GravityLoadParaData> GravityGestureHandler::readPanelParam() const {
    // Numbers the panel never reported take the host's defaults, as the panel shows them.
    const GravityOptions defaults = readOptions();
    GravityLoadParaData param;
    // A load needs a name to be told apart in the browser: a name never typed, or typed blank, is the
    // default load's.
    param.name = getCachedPropertyValueOr(keys::Name, {});
    if (icu::UnicodeString(param.name).trim().isEmpty()) {
        param.name = host::LocalStr(DefaultNameText).getUStr();
    }
    param.description = getCachedPropertyValueOr(keys::Description, {});
    param.constant = cachedOr(*this, keys::Constant, defaults.constant);
    param.unitMode = cachedOr(*this, keys::UnitMode, defaults.unitMode);
    param.directionIndex = cachedOr(*this, keys::Direction, defaults.directionIndex);
    const double multiplier = cachedMultiplier(*this, defaults.magnitude);
    const SettedFloatValue acceleration = cachedOr(*this, keys::Acceleration, defaults.acceleration);
    if (!choicesAreKnown(param.unitMode, param.directionIndex) ||
        !magnitudeIsFinite(param.unitMode, multiplier, param.constant, acceleration)) {
        return std::nullopt;
    }
    param.acceleration = accelerationOf(param.unitMode, multiplier, param.constant, acceleration);
    if (!realcheck::isTaken(AccelerationField, param.acceleration)) {
        return std::nullopt;
    }
    const auto vector = cachedOr(*this, keys::Vector, Zyn::ZynSequence<double>());
    if (!finishDirection(param, vector)) {
        return std::nullopt;
    }
    return param;
}

bool GravityGestureHandler::getDefaultParam(GravityLoadParaData& param) {
    const GravityOptions options = readOptions();
    if (!choicesAreKnown(options.unitMode, options.directionIndex) ||
        !magnitudeIsFinite(options.unitMode, options.magnitude, options.constant, options.acceleration)) {
        return false;
    }
    param.directionIndex = options.directionIndex;
    param.unitMode = options.unitMode;
    param.constant = options.constant;
    param.acceleration =
        accelerationOf(options.unitMode, options.magnitude, options.constant, options.acceleration);
    if (!realcheck::isTaken(AccelerationField, param.acceleration)) {
        return false;
    }
    param.name = host::LocalStr(DefaultNameText).getUStr();
    param.description = icu::UnicodeString::fromUTF8(DefaultDescription);
    return finishDirection(param, options.vector);
}

}  // namespace drovek::vorla::plugin::modeling
