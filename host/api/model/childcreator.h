#pragma once
// A model object that makes objects of its own: a new object of a class, named, placed under the
// creator in the model, so that it goes when the creator goes. An instance of a part makes what is
// attached to that placement of the part (its point sensors).

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMChildCreatorInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMChildCreator",
                                                   {0x52a7e0c9b31d4f64, 0x8f13d6b0e2a97c45}};
    // The new child; empty for a class the model does not know. An empty name gives the object
    // its class's name, as the object factory does.
    virtual ZynSmartPointer<IEOMObjectInterface> createChild(const icu::UnicodeString& className,
                                                             const icu::UnicodeString& name) = 0;
    ~IEOMChildCreatorInterface() override = default;
};

}  // namespace Zyn::EOM
