/*
 * Reads and writes a single viewport attribute, the visibility of an entity, for callers that hand
 * the value around as an any. Both directions look the viewport up anew on each call and keep no
 * pointer to it, and both give a failure when it cannot be reached.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointvisibility.h"

#include "host/api/base/servicehelper.h"
#include "host/api/display/viewportmanager.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

Zyn::ZynSmartPointer<host::IViewportInterface> testViewport() {
    const auto managers = softCast<host::IGetManagersInterface>(host::ServiceHelper::getShellEntities());
    // Each step of the lookup may come back null, and a null is passed on, so callers need only
    // the one test of the result.
    const auto viewports =
        managers ? managers->getViewportManager() : Zyn::ZynSmartPointer<host::IViewportManagerInterface>();
    return viewports ? viewports->getViewport(host::viewport::Test)
                     : Zyn::ZynSmartPointer<host::IViewportInterface>();
}

}  // namespace

Zyn::ZynResult_22_3 getEntityVisibility(const host::EntityReference& entity, Zyn::ZynAny_22_3& value) {
    const auto viewport = testViewport();
    return viewport ? viewport->getAttribute(host::viewport::Visibility, entity, value)
                    : Zyn::ZynResult_22_3::failure();
}

Zyn::ZynResult_22_3 setEntityVisibility(const host::EntityReference& entity, const Zyn::ZynAny_22_3& value) {
    const auto viewport = testViewport();
    return viewport ? viewport->setAttribute(host::viewport::Visibility, entity, value, true)
                    : Zyn::ZynResult_22_3::failure();
}

}  // namespace drovek::vorla::plugin::modeling
