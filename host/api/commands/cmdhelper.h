#pragma once
// Runs a named command that a tool describes itself: the tool offers ICmdParams, whose name picks
// the host's command (one without plug-in id, such as "CreateGlueEx") and whose parameters it runs
// with, under the same undo contract as CmdInvoker.

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/kernel/zynresult.h"

namespace host {

// The one entry of the glue tool's command (`commandname::CreateGlueEx`): the tool's parameters
// as one list.
namespace gluecommandkey {
inline constexpr const char* Parameters = "cmdParams";
}  // namespace gluecommandkey

class ICmdParams {
  public:
    virtual ~ICmdParams() = default;
    virtual Zyn::CmdParameters getCmdParams() = 0;
    virtual std::string getCmdName() = 0;
};

class CmdHelper {
  public:
    // The command's answer; failure (0x7FFFFFFF) for a name no command has.
    static Zyn::ZynResult_22_3 call(ICmdParams& command);
};

}  // namespace host
