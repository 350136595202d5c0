#pragma once
// The transform manipulator a modeling tool places at the object it makes (the point mass): where it
// stands and how it is turned, which handles it shows (its mode: none, at a picked location,
// translation, rotation), whether it is shown, whether a drag is under way (busy), whether it may be
// turned freely or follows the coordinate system chosen for the object, its label and whether it
// serves an edit. Gestures forwarded to it while it is shown drag it: a handle pressed, dragged and
// released moves it in translation and turns it about its own Z axis in rotation, and every step of
// a drag is told to its move handler. View state; the manager of the entity factory makes one per
// tool, and every live one can be read back.

#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/manipulator/utmhelper.h"

namespace host {

// The type key under which the entity factory answers the manipulators' manager.
inline constexpr const char16_t* ModelingManipulatorType = u"Simulation.Modeling.Manipulator";

namespace manipulatormode {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t AtReference = 1;
inline constexpr std::int32_t Translation = 2;
inline constexpr std::int32_t Rotation = 3;
}  // namespace manipulatormode

}  // namespace host

namespace drovek::vorla::plugin::modeling {

// Told the manipulator's place at every step of a drag.
class IManipulatorMoveHandler {
  public:
    virtual void manipulatorMoved(const Zyn::ZynDouble3DPoint& position,
                                  const host::Matrix3& orientation) = 0;

  protected:
    ~IManipulatorMoveHandler() = default;
};

class IModelingManipulatorEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IModelingManipulatorEntity", {0x3b8d5e17a0c94f26, 0x96e1a3c7d40b582f}};
    virtual void setManipulatorName(const icu::UnicodeString& name) = 0;
    // Takes its orientation from the chosen coordinate system: no free turning until rotation is
    // enabled again.
    virtual void followCoordSysOrientation() = 0;
    virtual void setEditingFlag(bool editing) = 0;
    virtual void enableRotation(bool enabled) = 0;
    // Places and shows it.
    virtual void placeAt(const Zyn::ZynDouble3DPoint& position, const host::Matrix3& orientation) = 0;
    virtual void setOrientation(const host::Matrix3& orientation) = 0;
    // A forwarded gesture; ignored while it is hidden or has no handles.
    virtual void handleGesture(const host::TransformParam& gesture,
                               const host::EntityReferenceSequence& picks) = 0;
    virtual bool isShown() = 0;
    // True while a drag is under way.
    virtual bool isBusy() = 0;
    // Ends a drag under way without telling its handler, and forgets what the drag was on.
    virtual void closeManipulator() = 0;
    virtual void hide() = 0;
    virtual void setMode(std::int32_t mode) = 0;
    virtual Zyn::ZynDouble3DPoint getPosition() = 0;
    virtual host::Matrix3 getOrientation() = 0;
    virtual std::int32_t getMode() = 0;
    // Who hears its drags; none for nobody. The handler must outlive its registration.
    virtual void setMoveHandler(IManipulatorMoveHandler* handler) = 0;

    // Readable state.
    virtual icu::UnicodeString getManipulatorName() = 0;
    virtual bool isEditing() = 0;
    virtual bool isRotationEnabled() = 0;
    virtual bool followsCoordSys() = 0;
};

class IModelingManipulatorEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    using ManipulatorPointer = Zyn::ZynSmartPointer<IModelingManipulatorEntityInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IModelingManipulatorEntityManager",
        {0xa05c7e2b91d43f68, 0x8c3f06d1e7b2a945}};
    // A new manipulator, hidden, for an edit or a creation.
    virtual ManipulatorPointer createManipulator(bool editing) = 0;
    // The live manipulators, in the order they were made.
    virtual std::vector<ManipulatorPointer> getManipulators() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
