#pragma once
// Holds the listeners that follow the property changes of a panel's data, in the order they
// registered, and announces a changed key to each of them.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "plugins/modelingplugin/api/iw2propertychangehandlerinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2PropertyChangeHolderInterface : public Zyn::ZynIServiceInterface {
  public:
    using Handler = Zyn::ZynSmartPointer<IW2PropertyChangeHandlerInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IW2PropertyChangeHolder", {0x48688797168630af, 0xb824272f6bff445a}};

    // Appends the handler; an empty one answers failure. A handler added twice hears every key twice.
    virtual Zyn::ZynResult_22_3 addPropertyChangeHandler(const Handler& handler) = 0;
    // Removes the first registration of the handler; failure when it has none.
    virtual Zyn::ZynResult_22_3 removePropertyChangeHandler(const Handler& handler) = 0;
    // Tells every handler, in order, that `key` changed; an empty source tells nobody.
    virtual Zyn::ZynResult_22_3 notifyPropertyChanged(const std::string& source, const std::string& key) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
