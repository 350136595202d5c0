#pragma once
// The application's option manager: the preferences the user sets once for every session (default
// gravity, import thresholds, colouring), read by name and by kind. A read of a name the manager
// does not hold, or of an option of another kind, answers failure and leaves the output alone.
//
// Names are dotted keys fixed by the tools that read them ("ModelingPlugin.GravitySettings.Unit").
// The write operations are the host's own preferences dialog; the workbench uses them to set up a
// session.

#include <cstdint>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace Zyn {

// Failure statuses of the option reads.
inline constexpr std::int32_t OptionNotFound = 0x7FFFFFFF;
inline constexpr std::int32_t OptionOfAnotherKind = 0x7FFFFFFE;

// What an option holds; a read must ask for the option's own kind.
enum class OptionKind : std::uint8_t { Bool, Int, Int64, Real, UnitValue, RealSequence };

class ZynIOptionManagerInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Options.ZynIOptionManager",
                                                   {0x3c5d0e7a91b24f06, 0xa83f61c2d4e07b95}};

    using UnitValue = drovek::vorla::plugin::modeling::SettedFloatValue;

    virtual ZynResult_22_3 getBoolValue(const std::string& name, bool& value) = 0;
    virtual ZynResult_22_3 getIntValue(const std::string& name, std::int32_t& value) = 0;
    virtual ZynResult_22_3 getInt64Value(const std::string& name, std::int64_t& value) = 0;
    virtual ZynResult_22_3 getRealValue(const std::string& name, double& value) = 0;
    // A number with its unit code, as the units service makes it.
    virtual ZynResult_22_3 getUnitValue(const std::string& name, UnitValue& value) = 0;
    virtual ZynResult_22_3 getRealSequence(const std::string& name, ZynSequence<double>& values) = 0;

    virtual bool hasOption(const std::string& name) = 0;

    // Each write replaces the option, whatever it held before.
    virtual void setBoolValue(const std::string& name, bool value) = 0;
    virtual void setIntValue(const std::string& name, std::int32_t value) = 0;
    virtual void setInt64Value(const std::string& name, std::int64_t value) = 0;
    virtual void setRealValue(const std::string& name, double value) = 0;
    virtual void setUnitValue(const std::string& name, const UnitValue& value) = 0;
    virtual void setRealSequence(const std::string& name, const ZynSequence<double>& values) = 0;
    // Forgets the option; a later read answers OptionNotFound.
    virtual void removeOption(const std::string& name) = 0;
    // Puts every option back to the application's defaults.
    virtual void restoreDefaults() = 0;
};

}  // namespace Zyn
