// The shell's one viewport and its manager over the display state: the visibility of an entity is
// what the display state shows of it.

#include "host/api/display/viewportmanager.h"

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/display/displaystate.h"

namespace host {

namespace {

class ShellViewport final : public Zyn::Framework::ZynObjectImpl<IViewportInterface> {
  public:
    Zyn::ZynResult_22_3 getAttribute(const std::string& key, const EntityReference& entity,
                                     Zyn::ZynAny_22_3& value) override {
        if (key != viewport::Visibility) {
            return Zyn::ZynResult_22_3::failure();
        }
        value = Zyn::ZynAny_22_3(DisplayState::instance().isEntityVisible(entity));
        return {};
    }
    Zyn::ZynResult_22_3 setAttribute(const std::string& key, const EntityReference& entity,
                                     const Zyn::ZynAny_22_3& value, bool /*redraw*/) override {
        bool shown = false;
        if (key != viewport::Visibility || !(value >>= shown)) {
            return Zyn::ZynResult_22_3::failure();
        }
        // The headless view draws on its next pull, so a redraw asks nothing more.
        DisplayState::instance().setEntityVisible(entity, shown);
        return {};
    }
};

class ShellViewportManager final : public Zyn::Framework::ZynObjectImpl<IViewportManagerInterface> {
  public:
    Zyn::ZynSmartPointer<IViewportInterface> getViewport(const std::string& name) override {
        if (name != viewport::Test) {
            return {};
        }
        return Zyn::ZynSmartPointer<IViewportInterface>(Zyn::Framework::makeObject<ShellViewport>().get());
    }
};

class ShellManagerAccess final : public Zyn::Framework::ZynObjectImpl<IGetManagersInterface> {
  public:
    Zyn::ZynSmartPointer<IViewportManagerInterface> getViewportManager() override {
        return Zyn::ZynSmartPointer<IViewportManagerInterface>(
            Zyn::Framework::makeObject<ShellViewportManager>().get());
    }
};

}  // namespace

Zyn::ZynIService ServiceHelper::getShellEntities() {
    return Zyn::ZynSmartPointer<IGetManagersInterface>(
        Zyn::Framework::makeObject<ShellManagerAccess>().get());
}

}  // namespace host
