#pragma once
// The joint panel as the joint tool sees it: the one record the panel shows (`JointPanelData`),
// which the tool reads and writes in place, the joint the panel is editing (empty for a new joint),
// and the notifier through which the tool names a property the panel is to read again. The host's
// panel hands each name the tool announces back to the tool's property handler, as a panel does
// with the properties it changed itself.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/bindings/zynsmartpointer.h"

namespace drovek::vorla::plugin::modeling {
class IJointEntityInterface;
}  // namespace drovek::vorla::plugin::modeling

namespace ModelingServiceModule {

// An angle the user gave or not.
struct JointAngle {
    bool isSet = false;
    double value = 0.0;
};

struct JointPanelData {
    std::wstring name;
    std::wstring description;
    bool autoAppliedMode = false;
    bool applyEnabled = false;
    bool autoAxis = true;
    std::int32_t kind = 1;
    bool side1Choice = false;
    bool side2Choice = false;
    bool side1None = false;
    bool side2None = false;
    double axisLocation[3] = {0.0, 0.0, 0.0};
    bool axisLocationSet = false;
    JointAngle alpha;
    JointAngle beta;
    JointAngle gamma;
    bool alphaChanged = false;
    bool betaChanged = false;
    bool gammaChanged = false;
    bool axisLocationEnabled = false;
};

class IJointPropertyNotifier {
  public:
    virtual ~IJointPropertyNotifier() = default;
    // The panel reads the named property again; an empty name stands for all of them.
    virtual void propertyChanged(const char* name) = 0;
};

class IJointDataService {
  public:
    virtual ~IJointDataService() = default;
    // May be null: the panel then hears nothing.
    virtual IJointPropertyNotifier* getPropertyNotifier() = 0;
    virtual JointPanelData& getPanelData() = 0;
    virtual Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IJointEntityInterface> getEditedJoint() = 0;
};

}  // namespace ModelingServiceModule
