#pragma once
// The base of the connection tool: what picking a connector's two ends needs. It keeps both ends
// (`ConnDataWrapper`), the stage of the picking (which end, and whether a single pick, a region or a
// location is being picked), the preview of the connector, the picks of each end for the redraw and
// the transfer through which an end is moved with the transform manipulator. It turns the host's
// gesture events into its own operations and leaves the stage rules, the panel and the creation of
// the connector to the connection tool service.

#include <map>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/keys/connections.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/connections/transferwrapper.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/previews/connectionmgr.h"

namespace drovek::vorla::plugin::modeling {

// The stages of picking a connector's ends.
namespace connstage {
inline constexpr std::uint32_t NotStarted = 0;
inline constexpr std::uint32_t FirstEntry = 1;
inline constexpr std::uint32_t FirstSingle = 2;
inline constexpr std::uint32_t FirstRegion = 3;
inline constexpr std::uint32_t FirstLocation = 4;
inline constexpr std::uint32_t SecondEntry = 5;
inline constexpr std::uint32_t SecondSingle = 6;
inline constexpr std::uint32_t SecondRegion = 7;
inline constexpr std::uint32_t SecondLocation = 8;
inline constexpr std::uint32_t BothEnds = 9;
}  // namespace connstage

// How an end is picked.
namespace endmode {
inline constexpr std::uint32_t SinglePick = 0;
inline constexpr std::uint32_t RegionThenLocation = 1;
inline constexpr std::uint32_t NoPick = 2;
}  // namespace endmode

// What the preview draws next (`ConnectionMgr::setState`).
namespace previewstate {
inline constexpr std::int32_t FirstTyped = 1;
inline constexpr std::int32_t FirstLocation = 2;
inline constexpr std::int32_t FirstRegionPicked = 3;
inline constexpr std::int32_t FirstRegion = 4;
inline constexpr std::int32_t SecondTyped = 5;
inline constexpr std::int32_t SecondLocation = 6;
inline constexpr std::int32_t SecondRegionPicked = 7;
inline constexpr std::int32_t SecondRegion = 8;
}  // namespace previewstate

// The messages of the end picks.
namespace connmsg {
inline constexpr unsigned RepeatsFirstEnd = 170201;
inline constexpr unsigned SecondRepeatsFirst = 170202;
inline constexpr unsigned CrossPart = 170203;
inline constexpr unsigned NotThreeNumbers = 170206;
inline constexpr unsigned EndsIncomplete = 170207;
inline constexpr unsigned OffConnectorPart = 170208;
inline constexpr unsigned NoContainer = 170209;
inline constexpr unsigned RegionRefused = 170210;
}  // namespace connmsg

namespace connkey = host::panelkey::connection;

class ConnBizlogic : public GestureEventHandlerImpl,
                     public IBizlogic,
                     public host::ISessionObserver,
                     public host::EntityObserver,
                     public ITransferBizLogic {
  public:
    using Entities = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using Points = Zyn::ZynDouble3DPointSequence;

    ConnBizlogic();
    ~ConnBizlogic() override = default;
    ConnBizlogic(const ConnBizlogic&) = delete;
    ConnBizlogic& operator=(const ConnBizlogic&) = delete;

    void sessionChanged(std::int32_t /*change*/) override {}

    Zyn::ZynSmartPointer<appfw::IURCommandInterface> getPendingCommand() const { return pendingCommand_; }
    std::uint32_t stage() const { return stage_; }
    bool lightingBolt() const { return lightingBolt_; }
    std::uint32_t firstEndMode() const { return firstEndMode_; }
    std::uint32_t secondEndMode() const { return secondEndMode_; }
    const host::ConnDataWrapper& connData() const { return connData_; }
    const ConnectionMgr& preview() const { return preview_; }
    const TransferWrapper& transfer() const { return transfer_; }
    const Entities& firstRegionRefs() const { return firstRegionRefs_; }
    const Entities& firstLocationRefs() const { return firstLocationRefs_; }
    const Points& firstLocationPoints() const { return firstLocationPoints_; }
    const Entities& secondRegionRefs() const { return secondRegionRefs_; }
    const Entities& secondLocationRefs() const { return secondLocationRefs_; }
    const Points& secondLocationPoints() const { return secondLocationPoints_; }
    const Entities& prePickEntities() const { return prePickEntities_; }

    // True for a reference to a connector of any kind.
    static bool isConnectorEntity(const host::EntityReference& reference);
    static Entities withoutConnectors(const Entities& list);

  protected:
    virtual Zyn::ZynResult_22_3 onInitialize() = 0;
    virtual Zyn::ZynResult_22_3 onTerminate() = 0;
    virtual Zyn::ZynResult_22_3 onEventType31(const Event& event, const Entities& list) = 0;
    virtual Zyn::ZynResult_22_3 onEventType24(const Event& event, const Entities& list) = 0;
    virtual Zyn::ZynResult_22_3 onStageBack(const Event& event, const Entities& list) = 0;
    virtual Zyn::ZynResult_22_3 onPrePick(const Event& event, const Entities& list) = 0;
    virtual Zyn::ZynResult_22_3 onFirstEndValue(const std::string& key, const Zyn::ZynAny_22_3& value) = 0;
    virtual Zyn::ZynResult_22_3 onSecondEndValue(const std::string& key, const Zyn::ZynAny_22_3& value) = 0;
    virtual bool isPointPick(const Entities& list) = 0;
    virtual Zyn::ZynResult_22_3 onCancel();
    virtual Zyn::ZynResult_22_3 onKeyEvent(const Event& event, const Entities& list);
    virtual Zyn::ZynResult_22_3 onEventType2(const Event& event, const Entities& list);
    Zyn::ZynResult_22_3 clearStagePicks(const Event& event, const Entities& list);

    virtual void pickFirstLocation(const Entities& list);
    virtual void setFirstLocation(double x, double y, double z) = 0;
    virtual void pickSecondLocation(const Entities& list);
    virtual void setSecondLocation(double x, double y, double z) = 0;
    virtual void onStageChanged() = 0;
    virtual void onFinalPick() = 0;
    virtual void pickFirstSingle(const Entities& list);
    virtual void pickFirstRegion(const Entities& list);
    virtual void pickSecondSingle(const Entities& list);
    virtual void pickSecondRegion(const Entities& list);
    void showLocationPoint(double x, double y, double z);
    void showRegionPoints(const Points& points);
    virtual void setStage(std::uint32_t stage) = 0;
    virtual void showStageInstruction(std::uint32_t stage) = 0;
    virtual void onStageEntered(std::uint32_t stage) = 0;
    virtual void restart(bool showMessage) = 0;
    // Called after "lightingbolt" changed; the connection tool has nothing to redo then and leaves it
    // empty, a place for a connector tool that does.
    virtual void onModeChanged() = 0;
    virtual void refreshPreview(int ignored) = 0;

    Zyn::ZynResult_22_3 onPick(const Event& event, const Entities& list);
    Zyn::ZynResult_22_3 onCoordValue(const std::string& key, const Zyn::ZynAny_22_3& value);
    Zyn::ZynResult_22_3 forwardToTransfer(const Event& event, const Entities& list);
    Zyn::ZynResult_22_3 onTransferClick(const Event& event, const Entities& list);
    Zyn::ZynResult_22_3 onPickCode104(const Event& event, const Entities& list);
    Zyn::ZynResult_22_3 onLightingBolt(const std::string& key, const Zyn::ZynAny_22_3& value);
    Zyn::ZynResult_22_3 onStart() { return onInitialize(); }
    Zyn::ZynResult_22_3 onEnd() { return onTerminate(); }
    Zyn::ZynResult_22_3 onCancelSlot() { return onCancel(); }

    void dispatchPick(const Entities& list);
    void deselectPicks(const Entities& list);
    void selectEntities(const Entities& list);
    void clearHighlights();
    static void showErrorAtMouse(unsigned id);
    void showInstructionAtMouse(unsigned id) const;
    // A rejected pick: deselected, then the message at the mouse and in the message area.
    void rejectPick(const Entities& list, unsigned id);
    static void refusePick(unsigned id);
    // Shows or hides the panel's coordinate container (`connkey::CoordContainer`).
    void setCoordContainerShown(bool shown) const;
    bool isCoordContainerShown() const;

    Zyn::ZynSmartPointer<appfw::IURCommandInterface> pendingCommand_;
    bool lightingBolt_ = true;
    std::uint32_t stage_ = connstage::NotStarted;
    std::uint32_t firstEndMode_ = endmode::RegionThenLocation;
    std::uint32_t secondEndMode_ = endmode::RegionThenLocation;
    host::ConnDataWrapper connData_;
    std::int32_t selectionContextId_ = 0;
    TransferWrapper transfer_;
    Zyn::ZynSmartPointer<appfw::IEntityInterface> editEntity_;
    std::string panelModelName_;
    unsigned crossPartMessageId_ = connmsg::CrossPart;
    ConnectionMgr preview_;
    Entities prePickEntities_;
    std::map<int, std::string> stageFilterNames_;
    Points firstLocationPoints_;
    Entities firstLocationRefs_;
    Entities firstRegionRefs_;
    Points secondLocationPoints_;
    Entities secondLocationRefs_;
    Entities secondRegionRefs_;

  private:
    // The location pick of an end once its region is kept; false when it was rejected.
    bool pickLocation(const Entities& list, bool first);
};

}  // namespace drovek::vorla::plugin::modeling
