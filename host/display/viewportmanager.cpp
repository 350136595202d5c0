// The shell's one viewport and its manager over the display state: the visibility of an entity is
// what the display state shows of it.

#include "host/api/display/viewportmanager.h"

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/display/displaystate.h"

namespace host {

namespace {

// How opaque the view draws an entity is one less its transparency.
constexpr double Opaque = 1.0;

// Keeps no state of its own: it reads and writes the shared DisplayState, so what is set through
// one viewport is seen through the next, though getViewport makes a new one at each call.
class ShellViewport final : public Zyn::Framework::ZynObjectImpl<IViewportInterface> {
  public:
    Zyn::ZynResult_22_3 getAttribute(const std::string& key, const EntityReference& entity,
                                     Zyn::ZynAny_22_3& value) override {
        auto& state = DisplayState::instance();
        if (key == viewport::Visibility) {
            value = Zyn::ZynAny_22_3(state.isEntityVisible(entity));
        } else if (key == viewport::RenderMode) {
            value = Zyn::ZynAny_22_3(state.renderStyles().renderMode(entity));
        } else if (key == viewport::Transparency) {
            // The state holds opacity, so a display value of 0.75 is answered as a transparency of
            // 0.25. setAttribute turns it round the same way.
            value = Zyn::ZynAny_22_3(Opaque - static_cast<double>(state.displayValue(entity)));
        } else {
            // An unknown key leaves the caller's value untouched.
            return Zyn::ZynResult_22_3::failure();
        }
        return {};
    }
    // The headless view draws on its next pull, so a redraw asks nothing more.
    Zyn::ZynResult_22_3 setAttribute(const std::string& key, const EntityReference& entity,
                                     const Zyn::ZynAny_22_3& value, bool /*redraw*/) override {
        auto& state = DisplayState::instance();
        bool shown = false;
        std::int32_t mode = 0;
        double transparency = 0.0;
        // Each branch needs both the key and a value of the matching type. If the type is wrong,
        // the remaining keys don't match either, and the call ends in failure with nothing
        // changed.
        if (key == viewport::Visibility && (value >>= shown)) {
            state.setEntityVisible(entity, shown);
        } else if (key == viewport::RenderMode && (value >>= mode)) {
            state.renderStyles().setRenderMode(entity, mode);
        } else if (key == viewport::Transparency && (value >>= transparency) && transparency >= 0.0 &&
                   transparency <= Opaque) {
            // The range test above keeps the stored opacity between 0 and 1; it also turns away
            // NaN, for which both comparisons are false.
            state.setDisplayValue(entity, static_cast<float>(Opaque - transparency));
        } else {
            return Zyn::ZynResult_22_3::failure();
        }
        return {};
    }
};

class ShellViewportManager final : public Zyn::Framework::ZynObjectImpl<IViewportManagerInterface> {
  public:
    Zyn::ZynSmartPointer<IViewportInterface> getViewport(const std::string& name) override {
        // There is one viewport name; any other gets an empty pointer, which the caller has to
        // check for.
        if (name != viewport::Test) {
            return {};
        }
        return Zyn::ZynSmartPointer<IViewportInterface>(Zyn::Framework::makeObject<ShellViewport>().get());
    }
};

// The first step of the chain that leads from getShellEntities through the manager to the
// viewport.
class ShellManagerAccess final : public Zyn::Framework::ZynObjectImpl<IGetManagersInterface> {
  public:
    Zyn::ZynSmartPointer<IViewportManagerInterface> getViewportManager() override {
        return Zyn::ZynSmartPointer<IViewportManagerInterface>(
            Zyn::Framework::makeObject<ShellViewportManager>().get());
    }
};

}  // namespace

// Makes a new access object at each call, which costs nothing in consistency because none of the
// three classes has fields.
Zyn::ZynIService ServiceHelper::getShellEntities() {
    return Zyn::ZynSmartPointer<IGetManagersInterface>(
        Zyn::Framework::makeObject<ShellManagerAccess>().get());
}

}  // namespace host
