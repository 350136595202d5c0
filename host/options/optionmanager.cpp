/*
 * Stores options by name in one map of variants. Reads go through one template that tells a
 * missing name from a value of another kind, and the setters overwrite whatever the name held.
 */
#include "host/options/optionmanager.h"

#include "host/api/options/defaultoptions.h"
#include "host/api/units/unitcodes.h"

namespace host {

OptionManager::OptionManager() {
    restoreDefaults();
}

// `value` is written only on success, so a caller may fill it with a fallback beforehand.
template <class T>
Zyn::ZynResult_22_3 OptionManager::read(const std::string& name, T& value) const {
    const auto found = options_.find(name);
    if (found == options_.end()) {
        return Zyn::ZynResult_22_3(Zyn::OptionNotFound);
    }
    // The kind must match exactly, with no conversion between numbers: an option set through
    // `setIntValue` cannot be read by `getInt64Value` or `getRealValue`.
    const T* held = std::get_if<T>(&found->second);
    if (held == nullptr) {
        return Zyn::ZynResult_22_3(Zyn::OptionOfAnotherKind);
    }
    value = *held;
    return Zyn::ZynResult_22_3();
}

Zyn::ZynResult_22_3 OptionManager::getBoolValue(const std::string& name, bool& value) {
    return read(name, value);
}

Zyn::ZynResult_22_3 OptionManager::getIntValue(const std::string& name, std::int32_t& value) {
    return read(name, value);
}

Zyn::ZynResult_22_3 OptionManager::getInt64Value(const std::string& name, std::int64_t& value) {
    return read(name, value);
}

Zyn::ZynResult_22_3 OptionManager::getRealValue(const std::string& name, double& value) {
    return read(name, value);
}

Zyn::ZynResult_22_3 OptionManager::getUnitValue(const std::string& name, UnitValue& value) {
    return read(name, value);
}

Zyn::ZynResult_22_3 OptionManager::getRealSequence(const std::string& name,
                                                   Zyn::ZynSequence<double>& values) {
    // The variant holds a `std::vector`, so the read goes through one; `values` keeps its contents
    // if it fails.
    std::vector<double> held;
    auto result = read(name, held);
    if (result.isOk()) {
        values.assign(held.begin(), held.end());
    }
    return result;
}

bool OptionManager::hasOption(const std::string& name) {
    return options_.contains(name);
}

void OptionManager::setBoolValue(const std::string& name, bool value) {
    // Adds the option if it is new and otherwise replaces its value and its kind. A name that held
    // a double answers only `getBoolValue` after this; the other setters work likewise.
    options_[name] = value;
}

void OptionManager::setIntValue(const std::string& name, std::int32_t value) {
    options_[name] = value;
}

void OptionManager::setInt64Value(const std::string& name, std::int64_t value) {
    options_[name] = value;
}

void OptionManager::setRealValue(const std::string& name, double value) {
    options_[name] = value;
}

void OptionManager::setUnitValue(const std::string& name, const UnitValue& value) {
    options_[name] = value;
}

void OptionManager::setRealSequence(const std::string& name, const Zyn::ZynSequence<double>& values) {
    options_[name] = std::vector<double>(values.begin(), values.end());
}

// An unknown name is simply ignored.
void OptionManager::removeOption(const std::string& name) {
    options_.erase(name);
}

void OptionManager::restoreDefaults() {
    using namespace options;
    // Clearing first also removes options that have no default, which the assignments below would
    // leave in place.
    options_.clear();
    // The type of each default selects the variant's alternative, and with it the one getter that
    // can read the option.
    options_[GravityDirection] = DefaultGravityDirection;
    options_[GravityUnit] = DefaultGravityUnit;
    options_[GravityConstant] = UnitValue(StandardGravity, host::UnitCode::Acceleration);
    // Computed once from the defaults: setting the magnitude or the constant later leaves this
    // option as it is.
    options_[GravityAcceleration] =
        UnitValue(StandardGravity * DefaultGravityMagnitude, host::UnitCode::Acceleration);
    options_[GravityMagnitude] = DefaultGravityMagnitude;
    options_[GravityVector] = std::vector<double>(DefaultGravityVector.begin(), DefaultGravityVector.end());
    options_[AutoColorByBody] = DefaultAutoColorByBody;
    options_[ImportThresholdNumber] = DefaultImportThresholdNumber;
    options_[EnableMultiInstances] = DefaultEnableMultiInstances;
}

}  // namespace host
