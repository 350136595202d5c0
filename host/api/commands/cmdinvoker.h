#pragma once
// Runs a named command of one of the host's plug-ins ("Drovek.BasePlugin", "Drovek.ModelingPlugin",
// ...) with its parameters, through the host's command processor, which gives every command the
// same undo contract: the outermost command closes one undo step with the undo command the tool
// handed back, nested commands join it, and a command that fails or throws leaves the model as it
// found it.
//
//     CmdInvoker invoker("CreateForceMomentCmd", "Drovek.ModelingPlugin");
//     const ZynResult_22_3 result = invoker.invoke(bunch);
//     ZynResult_22_3 toolResult;
//     invoker.getReturnValue() >>= toolResult;

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/variantmarshalling.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/base/urbase.h"

namespace host {

class CmdInvoker {
  public:
    CmdInvoker(std::string name, std::string pluginId);
    // With the two flags, the host shows the wait cursor while the command runs; they say whether
    // it blocks the view's input and the panels meanwhile.
    CmdInvoker(std::string name, bool blockView, bool blockPanels, std::string pluginId);
    CmdInvoker(const CmdInvoker&) = delete;
    CmdInvoker& operator=(const CmdInvoker&) = delete;
    ~CmdInvoker();

    // Runs the command. The answer is the processor's: failure (0x7FFFFFFF) for a command no
    // plug-in offers, the command's own failure, or the failure of an exception it raised;
    // success otherwise. What the tool itself answered is in the return value.
    Zyn::ZynResult_22_3 invoke(const drovek::vorla::plugin::modeling::DataBunch& parameters);
    Zyn::ZynResult_22_3 invoke(const Zyn::CmdParameters& parameters);

    // What the command answered besides success or failure; commands that route to a tool put the
    // tool's ZynResult_22_3 here. Empty before the first run.
    const Zyn::ZynAny_22_3& getReturnValue() const { return returnValue_; }
    // The command's named outputs ("spEntityOut", "seqImpactedZones", ...).
    const drovek::vorla::plugin::modeling::DataBunch& getOutputParams() const { return outputs_; }
    // The undo command a command that changes only the view hands back to its caller instead of
    // the undo stack; empty for any other.
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& getViewCommand() const {
        return viewCommand_;
    }

    const std::string& name() const { return name_; }
    const std::string& pluginId() const { return pluginId_; }

  private:
    std::string name_;
    std::string pluginId_;
    bool showsWait_ = false;
    bool blockView_ = false;
    bool blockPanels_ = false;
    Zyn::ZynAny_22_3 returnValue_;
    drovek::vorla::plugin::modeling::DataBunch outputs_;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> viewCommand_;
};

// The plug-in ids of the host.
namespace plugins {
inline constexpr const char* BasePlugin = "Drovek.BasePlugin";
inline constexpr const char* CorePlugin = "Drovek.CorePlugin";
inline constexpr const char* GeomPlugin = "Drovek.GeomPlugin";
inline constexpr const char* FEMPlugin = "Drovek.FEMPlugin";
inline constexpr const char* ShellPlugin = "Drovek.ShellPlugin";
inline constexpr const char* DisplayPlugin = "Drovek.DisplayPlugin";
inline constexpr const char* ModelingPlugin = "Drovek.ModelingPlugin";
}  // namespace plugins

}  // namespace host

namespace Zyn {

// A result in an any: how a routed command hands the tool's result back as its return value.
template <>
struct ZynValueMarshalling<ZynResult_22_3> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const ZynResult_22_3& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     ZynResult_22_3& out);
};

}  // namespace Zyn
