#pragma once
// What the beam assignment's tests and figures look up in a workbench that has loaded the library:
// the beam tool as the registry files it, and the host's own object behind an entity, such as the
// span or shape that a beam entity stands for.

#include <stdexcept>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/keys/assignment.h"
#include "host/api/model/entity.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"

namespace testsupport {

// The beam tool of the loaded library; throws when the library files none.
inline drovek::vorla::plugin::modeling::IAssignBeamBizLogic& beamTool() {
    auto* tool = host::RegistryAccess::feature<drovek::vorla::plugin::modeling::IAssignBeamBizLogic>(
        host::panelkey::beamassignment::Panel);
    if (tool == nullptr) {
        throw std::runtime_error("the library files no beam assignment");
    }
    return *tool;
}

// The model object an entity stands for, as the host class Kind: throws when the entity stands for
// none, and std::bad_cast when its object is of another class.
template <class Kind>
Kind& objectOf(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) {
    auto* link = dynamic_cast<host::EntityLink*>(host::modelObjectOf(entity));
    if (link == nullptr || link->modelObject() == nullptr) {
        throw std::runtime_error("the entity stands for no model object");
    }
    return dynamic_cast<Kind&>(*link->modelObject());
}

}  // namespace testsupport
