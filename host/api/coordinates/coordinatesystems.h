#pragma once
// Coordinate systems of the model (`objectclass::CoordinateSystem`) and their entities
// (`entitytype::CoordSystemCartesian` and its cylindrical and spherical siblings). Objects that use a
// coordinate system refer to it; the browser shows it in the group of referenced or of
// unreferenced systems.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMCoordSystemInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMCoordSystem",
                                                   {0x6cf0555f86a53adb, 0x9c68ce25aed68b32}};
    ~IEOMCoordSystemInterface() override = default;
};

}  // namespace Zyn::EOM

// The base plug-in's side of a coordinate system's entity.
namespace drovek::vorla::plugin::baseplugin {

// The node of its own that holds a coordinate system's entity in the browser, named after it and
// shown with the icon of its kind.
class IBaseCoordSysGroupInterface : public modeling::IBaseEntityInterface {
  public:
    using ZynParent = modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.baseplugin.IBaseCoordSysGroup",
                                                        {0x3b71e0d95a2c4f86, 0xa95c17e2d04b6f38}};
    // Holds the system under the group and names the group after it.
    virtual Zyn::ZynResult_22_3 setCoordinateSystem(
        const Zyn::ZynSmartPointer<appfw::IEntityInterface>& system, const icu::UnicodeString& name) = 0;
    // The icon file of its system's kind; empty without a system.
    virtual std::string getEntityIcon() = 0;
    ~IBaseCoordSysGroupInterface() override = default;
};

class IBaseCoordSysInterface : public modeling::IBaseEntityInterface {
  public:
    using ZynParent = modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.baseplugin.IBaseCoordSys",
                                                        {0xc425f024bba538c8, 0x8fd7b6c87bd9e95f}};
    // The group node the system sits in; empty when it sits elsewhere.
    virtual Zyn::ZynSmartPointer<IBaseCoordSysGroupInterface> getGroup() = 0;
    // Puts the system under the group.
    virtual Zyn::ZynResult_22_3 setGroup(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& group) = 0;
    // Marks the system to be shown while a tool edits it (view state).
    virtual void setFlagToNeedShowForEditing(bool show) = 0;
    virtual bool needsShowForEditing() = 0;
    ~IBaseCoordSysInterface() override = default;
};

}  // namespace drovek::vorla::plugin::baseplugin

namespace host {

// The kinds of coordinate system, as the bundle's type numbers them.
enum class CoordinateType : std::int32_t { Rectangular = 0, Cylindrical = 1, Spherical = 2 };

// Which systems of the browser `getStandBaseCoordsFromMB` lists.
enum class StandCoordinateSystemRefFLag : std::int32_t { Referenced = 0, Unreferenced = 1, All = 2 };

// Alpha, beta and gamma, each with the flag that says whether it was given.
using EulerAngleSet = std::array<drovek::vorla::plugin::modeling::SettedFloatValueWraper, 3>;

// A system as a list of systems shows it: the name of its entity and the id that the entity's
// reference holds.
struct ListedCoordinateSystem {
    std::wstring name;
    std::uint32_t id = 0;
};

class CoordinateHelper {
  public:
    using SystemPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>;

    // Makes a new system from the bundle when `system` is empty (its entity in the group of
    // unreferenced systems, named by the bundle or by default), else changes the given one (a name
    // in the bundle renames it). A bundle
    // without an origin, or with a type outside the three kinds, is refused and nothing changes.
    static Zyn::ZynResult_22_3 setAttributesWithCreation(const Zyn::CmdParameters& parameters,
                                                         SystemPointer& system);
    // What the system holds; an empty or foreign pointer answers the defaults.
    static std::int32_t getType(const SystemPointer& system);
    static std::int32_t getOrientationType(const SystemPointer& system);
    static Zyn::ZynDouble3DPoint getOrigin(const SystemPointer& system);
    static EulerAngleSet getEulerAngles(const SystemPointer& system);
    static icu::UnicodeString getName(const SystemPointer& system);
    static icu::UnicodeString getDescription(const SystemPointer& system);
    // The frame the system gives at `point`: a rectangular system its own axes, a cylindrical one
    // its radial, tangential and axial directions, a spherical one its radial, polar and azimuthal
    // directions, each placed at the point. On the axis (or at the origin) where the radial
    // direction has none, the system's own axes stand in. Fails, leaving `position` alone, for a
    // pointer that is no coordinate system.
    static Zyn::ZynResult_22_3 updateUTMPosForPtInCoord(const SystemPointer& system,
                                                        const Zyn::ZynDouble3DPoint& point,
                                                        UTMPosition& position);
    // Places and turns a manipulator's position for a system about to be made, and answers its
    // z-x-z Euler angles. The location becomes `point` when `usePoint` is set, else the location of
    // the reference (a vertex, node, marker or a piece's middle) when it has one. Any angle set
    // turns the frame by the angles; with none set a face turns its Z axis onto the face's outward
    // normal there, its X axis the model's X laid into the face (the model's Y where X stands
    // along the normal), and anything else leaves the model's axes.
    static Zyn::ZynDouble3DPoint updateUTMPosition(const EntityReference& reference,
                                                   const Zyn::ZynDouble3DPoint& point, bool usePoint,
                                                   const Zyn::ZynDouble3DPoint& angles, bool anyAngleSet,
                                                   UTMPosition& position);
    // Places and turns a manipulator's position for a system oriented by points: at `origin`, its
    // X axis towards `axisPoint`, its Y axis towards `planePoint` within the plane of the three, Z
    // completing a right-handed frame. Without a plane point Y is the model's Y laid square to X
    // (the model's Z where X stands along the model's Y). False, leaving `position` alone, when the
    // axis point sits on the origin or the plane point on the X axis.
    static bool orientByPoints(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axisPoint,
                               const std::optional<Zyn::ZynDouble3DPoint>& planePoint, UTMPosition& position);
    // Whether the systems a tool edits are shown while it edits them (view state): the flag goes
    // to each system whose node `updateBaseCoordNode` refreshes.
    static void setFlagToNeedShowForEditing(bool show);
    // Shows the system's present name on its node and on its group's node; with `typeChanged`, the
    // group's node also takes the icon of the system's kind.
    static Zyn::ZynResult_22_3 updateBaseCoordNode(
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity, bool typeChanged);
    // Shows the system's group node, with the system under it; removes the group nodes of the
    // systems, with the systems. `refresh` is unused: the headless browser has no drawing to hold.
    static void addBaseCoordGroupNode(
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& system, bool refresh);
    static void removeBaseCoordGroupNode(const drovek::vorla::appfw::IEntities& systems, bool refresh);
    // The icon of a kind of system.
    static const char* iconOf(std::int32_t type);
    // Makes the view's display objects of the system again from what it is now: the pieces its
    // entity lists (`I3DItemInterface::getDisplayParts`), kept in the display state; a system
    // that has left the model is taken out of the view. The host's creation command draws what it
    // made; showing a system's group node draws it again, and removing the node takes it away.
    static void bulkGenerateObjectsForStandCoord(const SystemPointer& system);
    // The view state above, afresh with every model.
    static void startFresh();
    // An integrated system belongs to the object it orients; tools neither edit nor remove it.
    static bool isIntegrated(const SystemPointer& system);
    // The entity type key of a kind of system; empty for a number outside the three kinds.
    static icu::UnicodeString entityTypeOf(std::int32_t type);

    // The entities of the systems the browser files among the referenced or unreferenced systems
    // (integrated systems are never filed there), in the order they were made.
    static drovek::vorla::appfw::IEntities getStandBaseCoordsFromMB(StandCoordinateSystemRefFLag which);
    // The name and id of each system that `getStandBaseCoordsFromMB` lists, in the same order,
    // read while the walk that finds a system has it at hand.
    static std::vector<ListedCoordinateSystem> listStandBaseCoords(StandCoordinateSystemRefFLag which);

    // The entities of the model's coordinate systems that have none yet, made as the systems stand
    // (their frames as stored, moved by no transform), in the order the systems were made, and
    // answered all together. A filed system sits under a node of its own, in the group of
    // referenced systems when an object of the model refers to it, else in the group of
    // unreferenced ones; those nodes go to `referenced` and `unreferenced`, and the groups that
    // have no browser node yet to `groups`, for the caller to show. An integrated system belongs to
    // the object it orients and is filed nowhere: its entity goes to `integrated`. The view draws
    // each filed system. With `notify` the observers of each new entity's type hear of it. An empty
    // model loads nothing.
    static drovek::vorla::appfw::IEntities loadObjectsWithoutTransformBulk(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface>& model, bool notify,
        drovek::vorla::appfw::IEntities& referenced, drovek::vorla::appfw::IEntities& unreferenced,
        drovek::vorla::appfw::IEntities& groups, drovek::vorla::appfw::IEntities& integrated);

    // The coordinate systems that the model objects of the entities, or the objects they own,
    // refer to; each once, in the order found.
    static Zyn::EOM::IEOMObjectSequence collectRelatedCoordinateSystemObjects(
        const drovek::vorla::appfw::IEntities& entities);
};

}  // namespace host
