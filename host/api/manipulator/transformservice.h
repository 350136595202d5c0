#pragma once
// The transform plug-in's manipulator, as the tools reach it through the plug-in's common service
// ("drovek.vorla.plugin.transform.CommonService"): a frame with seven handles that a tool starts
// under a key, attaches to entities, configures by named properties and follows with observers.
//
// Handles 1 to 4 move the frame: 1 freely in the view's plane, 2, 3 and 4 along its X, Y and Z
// axes; handles 5, 6 and 7 turn it about X, Y and Z. Mode 0 offers the moving handles, mode 1 the
// turning ones, and each handle takes part only while its activity is on. Gesture events reach
// the manipulator through `transformContinue`: entities given attach it (handle references choose a
// handle instead), a press starts a drag, each drag step reports the move so far to the observers,
// and the release reports the whole move and lets the frame take it.
//
// Properties, by name (host::manipulatorkey) and index: the activity (index = handle 1 to 7, a
// flag), the mode (index 0, an integer), the transformation (index 0, the frame as 16 doubles of a
// 4x4 matrix, row by row, the location in the last column), the state (index 0, a text read only:
// free when attached to nothing, attached when attached and still, translate or rotate while a drag
// moves or turns it). View state: nothing here is journaled.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "framework/kernel/zynserviceinterfaces.h"
#include "host/api/base/entityreference.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/manipulator/zynitransformobserverinterface.h"

namespace drovek::vorla::appfw {

// The name under which the transform plug-in publishes its common service.
inline constexpr const char* TransformCommonServiceName = "drovek.vorla.plugin.transform.CommonService";

class ZynITransformServiceInterface : public Zyn::ZynIServiceInterface {
  public:
    using Observer = Zyn::ZynSmartPointer<ZynITransformObserverInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.ZynITransformService",
                                                        {0x7c0e4a92d1b35f68, 0xa4d2193e6f7b0c85}};

    // Option bits; `showOnStart` shows the manipulator as soon as it is started.
    virtual Zyn::ZynResult_22_3 setOptions(std::uint32_t options) = 0;
    // Attaches the manipulator or hands it a gesture event (see the header's opening).
    virtual Zyn::ZynResult_22_3 transformContinue(const host::EntityReferenceSequence& entities,
                                                  host::TransformParam& parameter) = 0;
    // Hides the manipulator and detaches it; a drag in progress ends without its move.
    virtual Zyn::ZynResult_22_3 deactivate() = 0;
    // Puts the frame back at the model's origin and axes, in mode 0 with every handle active.
    virtual Zyn::ZynResult_22_3 reset() = 0;
    virtual Zyn::ZynResult_22_3 getProperty(const std::string& name, std::int32_t index,
                                            Zyn::ZynAny_22_3& value) = 0;
    // A name, index or value the manipulator has no use for is refused and changes nothing.
    virtual Zyn::ZynResult_22_3 setProperty(const std::string& name, std::int32_t index,
                                            Zyn::ZynAny_22_3 value) = 0;
    // An observer added twice is told once; removing one that was never added changes nothing.
    virtual Zyn::ZynResult_22_3 addObserver(Observer observer) = 0;
    virtual Zyn::ZynResult_22_3 removeObserver(Observer observer) = 0;
    // 0: the moving handles follow the frame's own axes; 1: the model's.
    virtual Zyn::ZynResult_22_3 setReferenceAxes(std::int32_t reference) = 0;
    // Moves are rounded to multiples of this many model units; 0 does not round.
    virtual Zyn::ZynResult_22_3 setSnapStep(std::int32_t step) = 0;
    // Starts the manipulator under a tool's key, with the plug-in that shows its texts.
    virtual Zyn::ZynResult_22_3 registerManipulator(
        const std::string& key, const std::string& pluginId, const std::string& resourcePath,
        Zyn::ZynSmartPointer<Zyn::Framework::ZynIServiceProviderInterface> localization) = 0;
};

inline constexpr std::uint32_t ShowOnStart = 0x10000000;

// The transform plug-in's common service; its one operation answers the manipulator service.
class ZynITransformCommonServiceInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.transform.ZynICommonService",
                                                        {0x1e9b57c3a80d4f26, 0xd36a0f8b2c5e7941}};
    virtual Zyn::ZynSmartPointer<ZynITransformServiceInterface> getTransformService() = 0;
};

}  // namespace drovek::vorla::appfw

namespace host {

// The handles, as the activity property numbers them.
enum class TransformHandle : std::int32_t {
    Free = 1,
    MoveX = 2,
    MoveY = 3,
    MoveZ = 4,
    TurnX = 5,
    TurnY = 6,
    TurnZ = 7,
};

// The host's side of the manipulator service: what it shows, and the way the user grabs a handle.
class TransformManipulator {
  public:
    // The manipulator of the live host.
    static TransformManipulator& instance();
    static void startFresh();
    // The service object the common service hands out.
    static Zyn::ZynSmartPointer<drovek::vorla::appfw::ZynITransformServiceInterface> service();
    // Publishes the transform plug-in's common service, as the application does when it loads the
    // plug-in.
    static void publish(const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher);

    // The reference a user's pointer names when it grabs `handle`.
    static EntityReference handleReference(TransformHandle handle);

    const std::string& key() const;
    bool isVisible() const;
    bool isDragging() const;
    std::int32_t mode() const;
    bool isHandleActive(TransformHandle handle) const;
    const EntityReferenceSequence& targets() const;
    // The frame: its location and axes.
    UTMPosition frame() const;
    std::string state() const;
    std::size_t observerCount() const;
    // "<key> mode 0 shown|hidden STATUS_... at (x, y, z) handles 1234 on n entities".
    std::string describe() const;
};

}  // namespace host
