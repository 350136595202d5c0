#pragma once
// The host's joint panel, one per host: opened, it lends its record and its edited joint to the
// joint tool; closed, the tool finds it gone. It keeps the names the tool announced, in order, and
// hands an announced apply request back to the tool's property handler, as the panel's own Apply
// does. A value the user changes is written into the record and its name told to the tool.

#include <functional>
#include <string>
#include <vector>

#include "host/api/connections/joints.h"
#include "host/api/panels/jointdataservice.h"

namespace host {

class JointPanel final : public ModelingServiceModule::IJointDataService,
                         public ModelingServiceModule::IJointPropertyNotifier {
  public:
    using Data = ModelingServiceModule::JointPanelData;
    using JointPointer = Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IJointEntityInterface>;

    static JointPanel& instance();
    static void startFresh();
    // Lends the panel to the joint tool, editing `edited` (empty for a new joint); false when the
    // library files no joint tool.
    static bool open(const JointPointer& edited = {});
    static void close();
    static bool isOpen();
    // The user changes the record and the panel tells the tool the property's name; false without
    // a tool.
    static bool change(const std::string& name, const std::function<void(Data&)>& edit);

    ModelingServiceModule::IJointPropertyNotifier* getPropertyNotifier() override { return this; }
    Data& getPanelData() override { return data_; }
    JointPointer getEditedJoint() override { return edited_; }
    void propertyChanged(const char* name) override;

    const std::vector<std::string>& announced() const { return announced_; }
    bool wasAnnounced(const std::string& name) const;
    void clearAnnounced() { announced_.clear(); }

  private:
    Data data_;
    JointPointer edited_;
    std::vector<std::string> announced_;
};

}  // namespace host
