/*
 * Declares a store in which an option has one value of one kind at a time, reached through a
 * getter and a setter for each kind.
 */
#pragma once
// The host's option manager: one typed value per option name, filled with the application's
// defaults when the host starts.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/options/zynioptionmanagerinterface.h"

namespace host {

class OptionManager final : public Zyn::Framework::ZynObjectImpl<Zyn::ZynIOptionManagerInterface> {
  public:
    // Fills in the defaults, so a new manager can be read at once.
    OptionManager();

    // The getters report through their result whether the name was missing or held another kind,
    // and leave the output argument alone in both cases.
    Zyn::ZynResult_22_3 getBoolValue(const std::string& name, bool& value) override;
    Zyn::ZynResult_22_3 getIntValue(const std::string& name, std::int32_t& value) override;
    Zyn::ZynResult_22_3 getInt64Value(const std::string& name, std::int64_t& value) override;
    Zyn::ZynResult_22_3 getRealValue(const std::string& name, double& value) override;
    Zyn::ZynResult_22_3 getUnitValue(const std::string& name, UnitValue& value) override;
    Zyn::ZynResult_22_3 getRealSequence(const std::string& name, Zyn::ZynSequence<double>& values) override;
    // Asks for the name only; a getter of the wrong kind can still fail after a true answer.
    bool hasOption(const std::string& name) override;

    void setBoolValue(const std::string& name, bool value) override;
    void setIntValue(const std::string& name, std::int32_t value) override;
    void setInt64Value(const std::string& name, std::int64_t value) override;
    void setRealValue(const std::string& name, double value) override;
    void setUnitValue(const std::string& name, const UnitValue& value) override;
    void setRealSequence(const std::string& name, const Zyn::ZynSequence<double>& values) override;
    void removeOption(const std::string& name) override;
    // Discards options added or changed since construction.
    void restoreDefaults() override;

  private:
    // The alternatives are in the order of Zyn::OptionKind.
    using Value = std::variant<bool, std::int32_t, std::int64_t, double, UnitValue, std::vector<double>>;

    // `T` must be one of the alternatives of `Value`; another type does not compile.
    template <class T>
    Zyn::ZynResult_22_3 read(const std::string& name, T& value) const;

    // `std::less<>` compares without converting, so a lookup by `std::string_view` or a literal
    // needs no temporary string.
    std::map<std::string, Value, std::less<>> options_;
};

}  // namespace host
