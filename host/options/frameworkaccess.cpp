/*
 * Keeps the live framework access, which joins an option manager with a set of named modes, and
 * hands it out as a service. The access is made on first use and replaced as a whole by
 * `startFreshFrameworkAccess`.
 */
#include "host/options/frameworkaccess.h"

#include <set>
#include <string>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/options/optionmanager.h"

namespace host {

namespace {

class FrameworkAccess final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IFrameworkAccessInterface> {
  public:
    FrameworkAccess() : options_(Zyn::Framework::makeObject<OptionManager>()) {}

    // The boolean settings of the frame live with the other options, so that one store answers
    // every read by name.
    Zyn::ZynResult_22_3 getBooleanOption(const std::string& key, bool& value) override {
        return options_->getBoolValue(key, value);
    }

    // A mode is on while its name is in the set, so one that was not set reads as off.
    bool isInMode(const std::string& mode) override { return modes_.contains(mode); }

    Zyn::ZynSmartPointer<Zyn::ZynIOptionManagerInterface> getOptionManager() override {
        // Points at the same manager `getBooleanOption` reads, so a value set through it shows
        // there at once.
        return Zyn::ZynSmartPointer<Zyn::ZynIOptionManagerInterface>(options_.operator->());
    }

    void setMode(const std::string& mode, bool on) override {
        if (on) {
            modes_.insert(mode);
        } else {
            modes_.erase(mode);
        }
    }

  private:
    Zyn::ZynSmartPointer<OptionManager> options_;
    std::set<std::string, std::less<>> modes_;
};

Zyn::ZynSmartPointer<FrameworkAccess>& liveAccess() {
    static Zyn::ZynSmartPointer<FrameworkAccess> access = Zyn::Framework::makeObject<FrameworkAccess>();
    return access;
}

}  // namespace

void startFreshFrameworkAccess() {
    // Brings default options and no modes. Handles given out earlier are not redirected to the new
    // access.
    liveAccess() = Zyn::Framework::makeObject<FrameworkAccess>();
}

Zyn::ZynIService ServiceHelper::getFrameworkAccess() {
    return Zyn::ZynIService(liveAccess());
}

}  // namespace host
