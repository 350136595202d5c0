#pragma once
// A panel's property-change handler for tests: it writes down every change it is told of, as
// "<source>:<key>", in the order it hears them, and answers success.

#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynresult.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"

namespace testsupport {

class RecordingHandler final : public Zyn::Framework::ZynObjectImpl<
                                   drovek::vorla::plugin::modeling::IW2PropertyChangeHandlerInterface> {
  public:
    Zyn::ZynResult_22_3 propertyChanged(const std::string& source, const std::string& key) override {
        heard.push_back(source + ":" + key);
        return {};
    }
    std::vector<std::string> heard;
};

}  // namespace testsupport
