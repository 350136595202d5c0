#pragma once
// The frame a staged tool stands on: the framework service of the tool's generated base, which is
// also an interactive tool (the gesture framework's handler slots), a feature object the registry
// files, a session observer and an entity observer. It keeps what every staged tool keeps: the stage
// table its stage changes fire, the reaction table its panel data's changes run, the notices it
// sends its panel, and its subscription to the panel data's changes. The tool names its stages,
// fills both tables in its constructor and, when its service has stage buttons, says whether it
// applies by itself, which the buttons' mode follows. What a tool does beyond this it declares
// itself.
//
// `StagedToolFrame` is that frame without the panel data's layer: the stage table, the reaction
// table and the buttons' mode. A tool whose panel tells it a changed value through the panel
// record's own notifier, and not through a property-change handler, stands on it and runs the
// reaction table from that notice; it sends its panel no notices and holds no subscription.
//
// A tool that applies directly on picked regions or through a remote point stands on
// `RemotePointTool`, which adds what those tools keep alike: the picks of its two stage buttons (the
// regions, the remote point) with the colour a button's tip shows, and the transform manipulator
// that orients the regions or places the remote point, turned by the panel's angles and shown or
// hidden by the orientation panel.

#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/kernel/zynresult.h"
#include "host/api/base/utmposition.h"
#include "host/api/display/colorargb.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnotices.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelreactions.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagetransitiontable.h"
#include "plugins/modelingplugin/bizlogic/toolkit/transformslot.h"

namespace drovek::vorla::plugin::modeling {

namespace staged {

// The stage buttons' mode, for a service that has stage buttons.
template <class Service>
class StageButtonMode : public Service {
  public:
    using Service::Service;

    // The panel shows its stage buttons; a tool that must answer it says so.
    void stageButtonsShown() override {}
    std::int32_t isAutoMode() override { return isAutoApplied() ? 1 : 0; }

  protected:
    // Whether the tool applies by itself as soon as the picks are complete.
    virtual bool isAutoApplied() const = 0;
};

template <class Service>
using WithStageButtonMode = std::conditional_t<std::is_base_of_v<IW2StageButtonInterface, Service>,
                                               StageButtonMode<Service>, Service>;

}  // namespace staged

template <class Service>
class StagedToolFrame : public staged::WithStageButtonMode<Service>,
                        public GestureEventHandlerImpl,
                        public IBizlogic,
                        public host::ISessionObserver,
                        public host::EntityObserver {
  public:
    explicit StagedToolFrame(Zyn::Framework::ZynIFactoryAccess* access)
        : staged::WithStageButtonMode<Service>(access) {}
    StagedToolFrame(const StagedToolFrame&) = delete;
    StagedToolFrame& operator=(const StagedToolFrame&) = delete;

    // A model opened or closed reaches the tool through its end and start; the notice itself asks
    // nothing more of a tool that does not say otherwise.
    void sessionChanged(std::int32_t /*change*/) override {}

  protected:
    ~StagedToolFrame() override = default;

    StageTransitionTable stageTable_;
    PanelReactionTable reactions_;
};

template <class Service>
class StagedTool : public StagedToolFrame<Service> {
  public:
    using StagedToolFrame<Service>::StagedToolFrame;

    // The panel data announces a changed key: the reaction table runs what the tool does for it,
    // and the tool's own writes, which come back under `ToolChangeSource`, run nothing.
    Zyn::ZynResult_22_3 propertyChanged(const std::string& source, const std::string& key) override {
        (void)this->reactions_.react(source, key);
        return {};
    }
    // Values typed into the tool's own panel reach the gesture framework's handler.
    using GestureEventHandlerImpl::propertyChanged;

  protected:
    ~StagedTool() override = default;

    PanelNotices panel_;
    // The panel data tells the tool its changes through this, withdrawn when the tool ends or goes,
    // so that the data holds no reference to the tool.
    PropertyChangeSubscription panelSubscription_;
};

template <class Service>
class RemotePointTool : public StagedTool<Service> {
  public:
    using StagedTool<Service>::StagedTool;

    // The two stage buttons.
    static constexpr std::int32_t RegionsButton = 0;
    static constexpr std::int32_t RemoteButton = 1;

    // A button's tip shows its side's colour while its stage holds picks and is not the current one.
    std::string getStageTipColor(std::int32_t index) override {
        if ((index != RegionsButton && index != RemoteButton) || index == this->getCurrentStage() ||
            !this->isStagePopulated(index)) {
            return {};
        }
        return index == RegionsButton ? host::toolcolor::GreenText : host::toolcolor::PinkText;
    }

    // The orientation panel shows or hides the transform manipulator while there is one.
    void showManipulator() override {
        if (transform_.get() != nullptr) {
            transform_.get()->show();
        }
    }
    void hideManipulator() override {
        if (transform_.get() != nullptr) {
            transform_.get()->hide();
        }
    }

  protected:
    ~RemotePointTool() override = default;

    // The panel's angles, which turn the manipulator.
    virtual host::EulerAngles panelAngles() const = 0;
    // Each step of a drag of the manipulator, and the drag's end.
    virtual void onTransformPreview(const host::UTMPosition& position) = 0;
    virtual void onTransformDone(host::UTMPosition& position) = 0;

    RemotePointPicks picks_;
    TransformSlot transform_{[this] { return panelAngles(); },
                             [this](const host::UTMPosition& position) { onTransformPreview(position); },
                             [this](host::UTMPosition& position) { onTransformDone(position); }};
};

}  // namespace drovek::vorla::plugin::modeling
