#pragma once
// Puts coordinate systems into the browser group that matches their use: the group of referenced
// systems while some model object uses them, else the group of unreferenced ones. A group that is
// needed and missing is made, one left empty is taken off the browser. Tools, and the host's own
// deletion, run it once after a change and hand it to the change's undo/redo record, which runs it
// again after undo and redo; a second run on the same list moves nothing. The registry makes them
// (`IBizlogicFactory::createCoordiSysReparentingBizlogic`).

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/eomobject.h"
#include "plugins/modelingplugin/api/iextraurbizlogic.h"

namespace drovek::vorla::plugin::modeling {

class CoordiSysReparentingBizlogic final : public IExtraURBizlogic {
  public:
    // Objects that are no coordinate systems are passed over.
    void runExtraLogic(const Zyn::EOM::IEOMObjectSequence& objects) override;

  private:
    // True when some model object uses the system (an empty pointer is used by none).
    static bool isCoordinateSystemReferenced(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& system);
};

}  // namespace drovek::vorla::plugin::modeling
