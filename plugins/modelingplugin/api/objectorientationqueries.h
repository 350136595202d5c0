#pragma once
// What the tools that place an oriented object ask of the shared orientation panel, without
// knowing the service behind it: whether a kind of client has left its own integrated coordinate
// system for one of the model's, which system is then in use, and the reference the new object
// keeps. The orientation service registers itself here when it is made and withdraws when it goes;
// until then every kind keeps its integrated system and no system is in use.

#include <string>
#include <utility>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

// The client kinds, as the tools name themselves to the orientation panel.
namespace orientationclient {
inline constexpr const char* ObjectProperty = "ObjectProperty";
inline constexpr const char* Composite = "Composite";
inline constexpr const char* Connector = "Connector";
inline constexpr const char* Constraint = "Constraint";
inline constexpr const char* EnforcedMotion = "EnforcedMotion";
inline constexpr const char* ForceMoment = "ForceMoment";
inline constexpr const char* InterfacePoint = "InterfacePoint";
inline constexpr const char* Joints = "Joints";
inline constexpr const char* PointMass = "PointMass";
inline constexpr const char* PointSensor = "PointSensor";
inline constexpr const char* XSensor = "XSensor";
}  // namespace orientationclient

class IObjectOrientationQueries {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using ReferencePointer = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    virtual ~IObjectOrientationQueries() = default;

    // True when the kind uses a coordinate system of the model; while an existing object is
    // being edited the edited object's choice answers, whatever kind is asked.
    virtual bool isIntegCoordSysOff(const std::string& clientKind) = 0;
    // The same for the kind whose panel is open.
    virtual bool isCurrentIntegCoordSysOff() = 0;
    // The coordinate system in use; empty when none.
    virtual EntityPointer getObservedEntity() = 0;
    // The one-reference list the tools store as the orientation of what they make; empty when none.
    virtual ReferencePointer getSelectedReferenceConstraint() = 0;
    // A tool's panel opens: fills the orientation panel for the kind, from the edited object's
    // orientation when one is edited.
    virtual void recoverOrientationData(const std::string& clientKind, bool editing,
                                        EntityPointer entity) = 0;
    // A reference constraint was chosen: the panel takes its orientation.
    virtual void onReferenceConstraintSelectionChange(EntityPointer constraint,
                                                      const std::string& clientKind) = 0;
};

namespace orientation {

// The registered service, or null. The holder lives in the plug-in, one per loaded library.
inline IObjectOrientationQueries*& registeredService() {
    static IObjectOrientationQueries* service = nullptr;
    return service;
}

inline void registerService(IObjectOrientationQueries* service) {
    registeredService() = service;
}

// Withdraws the service only when it is the one registered.
inline void withdrawService(const IObjectOrientationQueries* service) {
    if (registeredService() == service) {
        registeredService() = nullptr;
    }
}

inline bool isIntegCoordSysOff(const std::string& clientKind) {
    IObjectOrientationQueries* service = registeredService();
    return service != nullptr && service->isIntegCoordSysOff(clientKind);
}

inline bool isCurrentIntegCoordSysOff() {
    IObjectOrientationQueries* service = registeredService();
    return service != nullptr && service->isCurrentIntegCoordSysOff();
}

inline IObjectOrientationQueries::EntityPointer getObservedEntity() {
    IObjectOrientationQueries* service = registeredService();
    return service == nullptr ? IObjectOrientationQueries::EntityPointer() : service->getObservedEntity();
}

inline IObjectOrientationQueries::ReferencePointer getSelectedReferenceConstraint() {
    IObjectOrientationQueries* service = registeredService();
    return service == nullptr ? IObjectOrientationQueries::ReferencePointer()
                              : service->getSelectedReferenceConstraint();
}

inline void recoverOrientationData(const std::string& clientKind, bool editing,
                                   IObjectOrientationQueries::EntityPointer entity) {
    if (IObjectOrientationQueries* service = registeredService()) {
        service->recoverOrientationData(clientKind, editing, std::move(entity));
    }
}

inline void onReferenceConstraintSelectionChange(IObjectOrientationQueries::EntityPointer constraint,
                                                 const std::string& clientKind) {
    if (IObjectOrientationQueries* service = registeredService()) {
        service->onReferenceConstraintSelectionChange(std::move(constraint), clientKind);
    }
}

}  // namespace orientation

}  // namespace drovek::vorla::plugin::modeling
