#pragma once
// The questions a solver runner puts to the plug-in while it runs, answered in a value: a runner
// asks "RunScenario" before it solves and goes on unless the answer is the bool false.

#include <string>

#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace Zyn::Nalv {

class ZynINalvUserQueryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Nalv.ZynINalvUserQuery",
                                                        {0x07039e1dba923392, 0xb328f188bc721071}};
    // The question asked before a run solves.
    static constexpr const char* RunQuestion = "RunScenario";
    // `answer` comes in with the runner's own choice and may be left as it is.
    virtual void query(const std::string& question, const Zyn::ZynAny_22_3& parameters,
                       Zyn::ZynAny_22_3& answer) = 0;
};

}  // namespace Zyn::Nalv
