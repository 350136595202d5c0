#pragma once
// The listener list behind every panel data service's property-change holder: handlers in the
// order they registered, a registration removed by identity, and the announcement of a changed key
// to each. A handler may add or remove handlers while it is told; those it removes are still told
// this once, and those it adds hear the next key.

#include <string>
#include <vector>

#include "framework/kernel/zynresult.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"

namespace drovek::vorla::plugin::modeling {

class PropertyChangeHandlers {
  public:
    using Handler = IW2PropertyChangeHolderInterface::Handler;

    Zyn::ZynResult_22_3 add(const Handler& handler);
    Zyn::ZynResult_22_3 remove(const Handler& handler);
    Zyn::ZynResult_22_3 notify(const std::string& source, const std::string& key) const;

    std::size_t size() const { return handlers_.size(); }
    void clear() { handlers_.clear(); }

  private:
    std::vector<Handler> handlers_;
};

// A generated service base whose property-change holder answers from one such list: a data service
// derives from `PropertyChangeHolderOf<its generated base>` and announces its keys through
// `notifyPropertyChanged`.
template <class Base>
class PropertyChangeHolderOf : public Base {
  public:
    using Base::Base;
    using Handler = PropertyChangeHandlers::Handler;

    Zyn::ZynResult_22_3 addPropertyChangeHandler(const Handler& handler) override {
        return propertyHandlers_.add(handler);
    }
    Zyn::ZynResult_22_3 removePropertyChangeHandler(const Handler& handler) override {
        return propertyHandlers_.remove(handler);
    }
    Zyn::ZynResult_22_3 notifyPropertyChanged(const std::string& source, const std::string& key) override {
        return propertyHandlers_.notify(source, key);
    }

  protected:
    PropertyChangeHandlers propertyHandlers_;
};

}  // namespace drovek::vorla::plugin::modeling
