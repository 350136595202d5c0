// What the import leaves in the view and lists for its undo beside its parts: the cross-section
// sensors it made, and the view framed on the model it now holds.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/sensors.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eommodel.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The entity of the model's first instrumentation container; empty when the model has none.
ImportBDFBizLogic::EntityPointer sensorContainer() {
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel());
    // Without a current model an empty sequence stands in, so a missing model and a model without
    // containers both end in the empty entity returned below.
    const auto containers =
        model ? model->getObjectsOfKind(icu::UnicodeString(host::objectclass::InstrumentationContainer))
              : Zyn::EOM::IEOMObjectSequence();
    return containers.empty() ? ImportBDFBizLogic::EntityPointer()
                              : host::ServiceHelper::getEntityFactory()->getEntityForObject(containers[0]);
}

// Both callers test the container for empty before they call this, since it is dereferenced at
// once. The sensors keep the order of the container's children.
ImportBDFBizLogic::Entities sensorsIn(const ImportBDFBizLogic::EntityPointer& container) {
    ImportBDFBizLogic::Entities sensors;
    for (const auto& child : container->getChildren()->getEntities()) {
        if (child && child->getTypeName() == host::entitytype::CrossSectionSensor) {
            sensors.push_back(child);
        }
    }
    return sensors;
}

}  // namespace

// Called before the files are read, this records what was already there, the container first and
// its sensors after it. An empty list means there was no container yet.
std::vector<host::EntityReference> ImportBDFBizLogic::sensorReferences() {
    std::vector<host::EntityReference> references;
    const auto container = sensorContainer();
    if (!container) {
        return references;
    }
    references.push_back(container->getEntityReference());
    for (const auto& sensor : sensorsIn(container)) {
        references.push_back(sensor->getEntityReference());
    }
    return references;
}

// Compares the model as it is now with the references taken before the import, so only what is new
// joins the undo list. With C and S1 recorded before and C, S1 and S2 present now, only S2 is
// added.
void ImportBDFBizLogic::listImportedSensors(const std::vector<host::EntityReference>& sensorsBefore,
                                            Entities& entities) {
    const auto container = sensorContainer();
    if (!container) {
        return;
    }
    const auto madeBefore = [&](const EntityPointer& entity) {
        return std::ranges::find(sensorsBefore, entity->getEntityReference()) != sensorsBefore.end();
    };
    const auto base = softCast<IBaseEntityInterface>(container);
    // A new container that has no browser node yet is listed alone and stands for its sensors. A
    // container that was there before, or that already has a node, goes on to the loop, where its
    // new sensors are listed one by one.
    if (!madeBefore(container) && base && base->getBrowserIndex() == NoBrowserNode) {
        entities.push_back(container);
        return;
    }
    for (const auto& sensor : sensorsIn(container)) {
        if (!madeBefore(sensor)) {
            entities.push_back(sensor);
        }
    }
}

// Framing the view is optional: without a display manager or an accessor the view stays as it is,
// and no failure reaches the import.
void ImportBDFBizLogic::refreshViewAfterImport() {
    const auto display =
        softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
    Zyn::ZynSmartPointer<host::ZynIViewManipulationAccessorInterface> accessor;
    if (display && display->getViewManipulationAccessor(accessor).isOk() && accessor) {
        (void)accessor->fitView();
    }
}

}  // namespace drovek::vorla::plugin::modeling
