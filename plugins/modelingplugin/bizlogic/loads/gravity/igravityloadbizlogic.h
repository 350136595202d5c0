#pragma once
// What the gravity tool offers besides its gesture entries: the host reaches it through the
// registry's object filed under `host::panelkey::gravity::Panel`.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/urbase.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravityloadparadata.h"

namespace drovek::vorla::plugin::modeling {

class IGravityLoadBizlogic {
  public:
    using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    virtual ~IGravityLoadBizlogic() = default;

    // A gravity load made with the defaults of the host's options, when the model has none yet;
    // empty when it has one or when nothing could be made.
    virtual BaseEntityPointer autoCreateGravityLoad() = 0;
    // Makes the gravity load of `param` with its display group, application and browser node and
    // hands the creation's undo command over in `outCommand` (whatever it held is released first).
    // With `autoCreate` nothing is made while the model has a gravity load. Answers the new load, or
    // empty.
    virtual BaseEntityPointer create(const GravityLoadParaData& param, bool autoCreate,
                                     Command& outCommand) = 0;
    // Fills `param` from the host's options; false, with an error message shown, when the options
    // ask for a free vector that has fewer than three numbers.
    virtual bool getDefaultParam(GravityLoadParaData& param) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
