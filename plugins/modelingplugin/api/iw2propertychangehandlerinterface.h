#pragma once
// Receives the property changes of a tool panel's data: the name of the party that changed it
// ("bizlogic" when the tool wrote it itself) and the key that changed. The key carries no value;
// the handler reads it back from the data.

#include <string>

#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace drovek::vorla::plugin::modeling {

class IW2PropertyChangeHandlerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IW2PropertyChangeHandler", {0xa5d71a325fad3879, 0xa48e0919b95f4f72}};

    virtual Zyn::ZynResult_22_3 propertyChanged(const std::string& source, const std::string& key) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
