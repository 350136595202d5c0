#pragma once
// How the shared orientation panel hands its Euler angles to the panel data of a tool that places
// an oriented object: one setter per angle, each taking the name of the change's source ("panel"
// for a change the user made, "bizlogic" for one the orientation service made while it recovered
// an object's orientation) and the angle with its set flag. The panel data keeps the angle for
// its current item and tells its property-change handlers.

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zynresult.h"

namespace drovek::vorla::plugin::modeling {

class IOrientationAngleSetters {
  public:
    virtual Zyn::ZynResult_22_3 setAlpha(std::string source, const SettedFloatValueWraper& angle) = 0;
    virtual Zyn::ZynResult_22_3 setBeta(std::string source, const SettedFloatValueWraper& angle) = 0;
    virtual Zyn::ZynResult_22_3 setGamma(std::string source, const SettedFloatValueWraper& angle) = 0;

  protected:
    ~IOrientationAngleSetters() = default;
};

}  // namespace drovek::vorla::plugin::modeling
