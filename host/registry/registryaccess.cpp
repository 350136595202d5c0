/*
 * Leads from a command name to the tool that serves it. A tool lookup starts from the one
 * publisher kept here, asks it for the modeling library's registry service, narrows that to the
 * registry interface and passes on the name under which the tool is filed. No registry handle is
 * kept between calls, so a lookup follows whichever publisher is set at that moment; while none is
 * set, lookups yield null or an empty handle.
 */
#include "host/registry/registryaccess.h"

#include <array>
#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/ties.h"
#include "host/registry/bizlogicservice.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"

namespace host {

namespace {

// The slot is a local static, built on first use, so it can be reached even while other globals
// are still being initialised.
Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisherSlot() {
    static Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface> publisher;
    return publisher;
}

Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIBizLogicInterface> registryService() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(ServiceHelper::getBizLogicService().target(), false);
    return registry;
}

// Command names that the tools invoke under another name than the one the registry files them
// under.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> UnfiledNames{{
    {commandname::CreateDisplacementConstraintCmd2, commandname::CreateDisplacementConstraintCmd},
    {commandname::CreateConnectionCmd2, commandname::CreateConnectionCmd},
    {commandname::CreatePointMassAndInertia2, commandname::CreatePointMassAndInertia},
    {commandname::PointSensorCreateCmd2, commandname::CreatePointSensor},
    {commandname::ModifyPointSensor, commandname::CreatePointSensor},
    {commandname::EditDiscreteTie, commandname::CreateDiscreteTie},
    {commandname::CreateGlueEx, commandname::CreateGlueGestureCmd},
    {commandname::EditCompositePly, commandname::CreateCompositePly},
    // The entity creators reach the tools that make their entities.
    {commandname::CreateGravityLoad, commandname::GravityLoadCommand},
    {commandname::CreatePressureLoad, commandname::PressureLoadCommand},
}};

}  // namespace

void setComponentPublisher(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher) {
    publisherSlot() = publisher;
}

Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface> componentPublisher() {
    return publisherSlot();
}

Zyn::ZynIService ServiceHelper::getBizLogicService() {
    // Works on its own copy of the handle, so a publisher set meanwhile does not change the one
    // being asked.
    const auto publisher = publisherSlot();
    if (!publisher) {
        return {};
    }
    Zyn::ZynResult_22_3 result;
    return publisher->getService(drovek::vorla::plugin::modeling::RegistryServiceName, "", result);
}

namespace RegistryAccess {

drovek::vorla::plugin::modeling::IBizlogicFactory* factory() {
    const auto registry = registryService();
    return registry ? registry->getBizlogicFactory() : nullptr;
}

std::span<const std::pair<std::string_view, std::string_view>> unfiledNames() {
    return UnfiledNames;
}

// The table is applied once, not chained. ModifyPointSensor and PointSensorCreateCmd2 both give
// CreatePointSensor, so the way back is not unique. A name outside the table comes back as the
// caller's own view, whose text must outlive the result.
std::string_view filedName(std::string_view commandName) {
    for (const auto& [unfiled, filed] : UnfiledNames) {
        if (unfiled == commandName) {
            return filed;
        }
    }
    return commandName;
}

drovek::vorla::plugin::modeling::IBizlogic* bizlogic(std::string_view commandName) {
    drovek::vorla::plugin::modeling::IBizlogicFactory* registry = factory();
    return registry != nullptr ? registry->getBizlogic(std::string(filedName(commandName))) : nullptr;
}

// For EditDiscreteTie the registry is asked for the service filed as CreateDiscreteTie; without a
// registry the handle is empty.
Zyn::ZynIService featureService(std::string_view commandName) {
    const auto registry = registryService();
    return registry ? registry->getFeatureService(std::string(filedName(commandName))) : Zyn::ZynIService();
}

Zyn::ZynIService featureDataService(std::string_view commandName) {
    const auto registry = registryService();
    return registry ? registry->getFeatureDataService(std::string(filedName(commandName)))
                    : Zyn::ZynIService();
}

}  // namespace RegistryAccess

}  // namespace host
