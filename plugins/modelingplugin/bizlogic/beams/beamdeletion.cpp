/*
 * Passes a host delete request on to the beam logic and returns that logic's result and undo
 * command. The logic is looked up on each call under the span creation command's key.
 */
#include "plugins/modelingplugin/bizlogic/beams/beamdeletion.h"

#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/beamkeys.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynResult_22_3 BeamDeletion::deleteEntities(
    const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
    Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
    IBizlogicFactory* registry = host::InterfaceStub::getIBizlogicFactory();
    auto* beams =
        registry == nullptr
            ? nullptr
            : dynamic_cast<IBeamBizLogic*>(registry->getBizlogic(host::commandname::beam::CreateBeamSpan));
    // A missing factory, a logic of another type and a null or empty list all give failure, with
    // the command untouched.
    if (beams == nullptr || entities.isNull() || entities->getCount() == 0) {
        return Zyn::ZynResult_22_3::failure();
    }
    return beams->removeBeamEntities(entities->getEntities(), command);
}

}  // namespace drovek::vorla::plugin::modeling
