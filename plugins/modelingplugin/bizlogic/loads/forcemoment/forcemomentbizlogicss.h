#pragma once
// The force/moment load tool's service: it turns the bundle of the tool's Apply, which the host's
// "CreateForceMomentCmd" hands over, into a force/moment load event on the picked regions, directly
// or through a remote point, with static or dynamic load definitions, as one undoable creation.
// The registry keeps one instance and files it under the tool's command names.

#include <cstdint>

#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/forcemomentbizlogicssbase.h"

namespace drovek::vorla::plugin::modeling {

class ForceMomentBizLogicSS final : public generated::ForceMomentBizLogicSSBase, public IBizlogic {
  public:
    explicit ForceMomentBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~ForceMomentBizLogicSS() override = default;

    Zyn::ZynResult_22_3 create(const Zyn::CmdParameters& parameters, EntityPointer& entity,
                               Command& command) override;
    Zyn::ZynSmartPointer<IBaseEntityInterface> newLoadDefinition(std::int32_t type,
                                                                 const Zyn::ZynIService& definitionSet,
                                                                 Command& command) override;
    bool forwardFFT1(const host::FFTHelper::Array& times, const host::FFTHelper::Array& values,
                     host::FFTHelper::Array& frequencies, host::FFTHelper::Array& real,
                     host::FFTHelper::Array& imaginary) override;
    bool inverseFFT(const host::FFTHelper::Array& frequencies, const host::FFTHelper::Array& real,
                    const host::FFTHelper::Array& imaginary, host::FFTHelper::Array& times,
                    host::FFTHelper::Array& values) override;

    // The tool's stage; 0 while it is not running. A creation replayed without the running tool
    // (a recorded command) reports no message.
    std::uint32_t stage() const { return stage_; }

  private:
    std::uint32_t stage_ = 0;
};

}  // namespace drovek::vorla::plugin::modeling
