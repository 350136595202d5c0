#pragma once
// How a staged tool tells its panel that something the panel reads from the tool has changed: each
// notice goes to the panel data's property-change holder as the tool's own change
// (`ToolChangeSource`), so that the panel reads the key again and the tool's reaction table passes
// it by. The tool attaches the holder when it starts and detaches it when it ends; without one,
// notices go nowhere.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"

namespace drovek::vorla::plugin::modeling {

class PanelNotices {
  public:
    using Holder = Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface>;

    void attach(const Holder& holder) { holder_ = holder; }
    void detach() { holder_.release(); }
    // Attaches the holder of the panel data the registry files under `command`, after detaching
    // what was attached before, and lets `listener` hear the data's changes through `subscription`.
    // Answers the data, empty without a registry or without data filed there.
    Zyn::ZynIService attachFiled(const std::string& command, PropertyChangeSubscription& subscription,
                                 IW2PropertyChangeHandlerInterface* listener);
    const Holder& holder() const { return holder_; }

    void notify(const char* key) const;
    // The stage and each stage button's state, as the panel reads them after the stage moved.
    void notifyStageButtons() const;
    // Whether Apply can run.
    void notifyApplyEnable() const;

  private:
    Holder holder_;
};

}  // namespace drovek::vorla::plugin::modeling
