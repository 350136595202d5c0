#pragma once
// What the orientation panel's tests share: coordinate systems made as the panel's Apply makes
// them, a tool that records what the panel asks of it, and the panel and service of the host.

#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"

namespace orientation_test {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// A system of the type at the origin, made through the host's "CreateCoordinateSystem".
inline EntityPointer makeSystem(host::Workbench& bench, const char16_t* name,
                                host::CoordinateType type = host::CoordinateType::Rectangular) {
    modeling::DataBunch parameters;
    parameters.setValue("name", icu::UnicodeString(name));
    parameters.setValue(host::coordinatekey::Type, static_cast<std::int32_t>(type));
    parameters.setValue(host::coordinatekey::OriginPoint, Zyn::ZynDouble3DPoint{});
    modeling::DataBunch arguments;
    arguments.setValue("cmdParams", parameters.toCmdParams());
    bench.act([&] {
        host::CmdInvoker invoker("CreateCoordinateSystem", host::plugins::ModelingPlugin);
        (void)invoker.invoke(arguments);
    });
    for (const auto& entity : host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
             host::CoordinateHelper::entityTypeOf(static_cast<std::int32_t>(type)))) {
        if (entity->getName() == icu::UnicodeString(name)) {
            return entity;
        }
    }
    return {};
}

inline std::uint32_t listId(const EntityPointer& system) {
    return static_cast<std::uint32_t>(system->getEntityReference().objectId());
}

// A tool that takes its orientation from the panel and writes down what it is asked.
class RecordingClient final : public Zyn::Framework::ZynObjectImpl<modeling::ZynIOrientationClientInterface> {
  public:
    void applyOrientation(bool usesCoordinateSystem) override {
        calls.push_back(usesCoordinateSystem ? "apply system" : "apply integrated");
    }
    void showManipulator() override { calls.push_back("show manipulator"); }
    void hideManipulator() override { calls.push_back("hide manipulator"); }

    std::vector<std::string> calls;
};

inline Zyn::ZynSmartPointer<modeling::ZynIObjectOrientationBizLogicInterface> orientationService() {
    Zyn::ZynSmartPointer<modeling::ZynIObjectOrientationBizLogicInterface> service;
    service.narrowFrom(host::RegistryAccess::featureService("ObjectOrientationCmd").target(), false);
    return service;
}

inline host::ObjectOrientationPanelData& panelRecord() {
    return host::OrientationPanel::instance().getPanelData();
}

// The user choosing `system`, listed under `name`, in the open orientation panel: the model's
// systems in place of the integrated one, then that system. Answers whether the panel took both.
inline bool chooseSystem(const EntityPointer& system, const wchar_t* name) {
    auto& panel = host::OrientationPanel::instance();
    panelRecord().useIntegrated = false;
    if (!panel.invoke("setUseIntegCoordSysTag")) {
        return false;
    }
    panelRecord().selected = {name, listId(system)};
    return panel.invoke("setSelectedCoordSys");
}

// Whether the system's node lies in the browser's group of referenced systems.
inline bool filedAsReferenced(const EntityPointer& system) {
    const auto group = host::DisplayNodeManager::instance().queryCoordinateSystemRefGroup(false);
    const auto node = system->getParent();
    return group && node && node->getParent() &&
           node->getParent()->getEntityReference().objectId() == group->getEntityReference().objectId();
}

}  // namespace orientation_test
