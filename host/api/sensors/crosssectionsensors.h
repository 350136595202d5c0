#pragma once
// Cross-section sensors as the model holds them. The model has one instrumentation container
// ("Part::InstrumentationContainer", entity `entitytype::InstrumentationContainer`) at its root; it
// is the storage the sensors' pieces are made in and lists the sensors it holds. A sensor
// ("Part::CrossSectionSensor", entity `entitytype::CrossSectionSensor`) keeps the objects it cuts,
// one application region per cut object and its plane ("Regions::Plane"), whose origin is a point
// region and whose orientation is three Euler angles or a coordinate system of the model. All of it
// is journaled. The creation bundle travels to "CreateXSensor" under `xsensorkey::CommandParameters`
// and an edit as the sensor's property `xsensorkey::Edit`, both as command parameters with the keys
// below.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/keys/sensors.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/regions.h"
#include "host/api/model/eomobject.h"

namespace host::xsensorkey {
inline constexpr const char* CommandParameters = "cmdParams";
inline constexpr const char* Edit = "XSensorParam";
inline constexpr const char* Name = "name";
inline constexpr const char* PlaneReferences = "planeReferences";
inline constexpr const char* PlaneX = "planeX";
inline constexpr const char* PlaneY = "planeY";
inline constexpr const char* PlaneZ = "planeZ";
inline constexpr const char* PlaneAlpha = "planeAlpha";
inline constexpr const char* PlaneBeta = "planeBeta";
inline constexpr const char* PlaneGamma = "planeGamma";
inline constexpr const char* CrossedEntities = "crossedEntities";
inline constexpr const char* UseStandardCoordSys = "useStandardCoordSys";
inline constexpr const char* SelectedStandardCoordSys = "selectedStandardCoordSys";
}  // namespace host::xsensorkey

namespace host {
// Whether the application is in post mode with an active scenario; answered by the area that keeps
// the active scenario.
bool sensorsGoToActiveScenario();
}  // namespace host

namespace Zyn::EOM {

class IEOMCoordSystemInterface;
class IEOMInstrumentationContainerInterface;

// A plane: its origin point and its orientation, by angles or by a coordinate system.
class IEOMPlaneInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMPlane",
                                                   {0x4c81e2a95b3d7f06, 0xa93f0c6e27d15b84}};
    virtual ZynSmartPointer<IEOMPointInterface> getOrigin() = 0;
    virtual void setOrigin(const ZynSmartPointer<IEOMPointInterface>& origin) = 0;
    // Angles orient the plane until a coordinate system does; setting angles lets the system go.
    virtual void setEulerAngles(double alpha, double beta, double gamma) = 0;
    virtual void getEulerAngles(double& alpha, double& beta, double& gamma) = 0;
    virtual void setCoordSystem(const ZynSmartPointer<IEOMCoordSystemInterface>& system) = 0;
    virtual ZynSmartPointer<IEOMCoordSystemInterface> getCoordSystem() = 0;
    ~IEOMPlaneInterface() override = default;
};

class IEOMCrossSectionSensorInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMCrossSectionSensor",
                                                   {0x2be47d0c913a5f68, 0x85c1f3a06e9d24b7}};
    // The container the sensor lies in.
    virtual ZynSmartPointer<IEOMInstrumentationContainerInterface> getContainer() = 0;
    // The bodies and meshes the sensor cuts; none means every candidate of the model.
    virtual IEOMObjectSequence getCrossedObjects() = 0;
    virtual void setCrossedObjects(const IEOMObjectSequence& objects) = 0;
    virtual IEOMApplicationRegionSequence getRegions() = 0;
    virtual void setRegions(const IEOMApplicationRegionSequence& regions) = 0;
    virtual ZynSmartPointer<IEOMPlaneInterface> getPlane() = 0;
    virtual void setPlane(const ZynSmartPointer<IEOMPlaneInterface>& plane) = 0;
    ~IEOMCrossSectionSensorInterface() override = default;
};

class IEOMInstrumentationContainerInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMInstrumentationContainer",
                                                   {0x6f03a8d1c47e2b95, 0xb27e59c4a1d0863f}};
    // The live sensors it holds, in creation order.
    virtual IEOMObjectSequence getSensors() = 0;
    // Where a sensor's plane, point and regions are made.
    virtual ZynSmartPointer<PersistenceFW::CAEData::IContainerInterface> getStorage() = 0;
    // The browser index of the container's entity, -1 while the browser shows no node of it.
    virtual std::int32_t getBrowserIndex() = 0;
    // True in post mode with an active scenario: a sensor made then goes to the results of that
    // scenario, with no undo step of its own, instead of the model's undo history.
    virtual bool isInScenarioMode() = 0;
    ~IEOMInstrumentationContainerInterface() override = default;
};

}  // namespace Zyn::EOM
