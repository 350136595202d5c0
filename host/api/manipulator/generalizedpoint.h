#pragma once
// The point that the transform manipulator moves for a tool that places a location or a frame of
// its own (a connector's end, its axis, a load's remote point): the manager hands out one shared
// point, and a point of its own to each tool that asks for one; a point keeps its frame as 16
// values of a 4x4 matrix, row by row. View state: nothing here is journaled.

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/base/entityreference.h"

namespace drovek::vorla::plugin::modeling {

class IGeneralizedPointEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IGeneralizedPointEntity", {0x3d8a61f4c25b4e07, 0x91c7e03a5d2b8f64}};
    // A frame of other than 16 values is refused and changes nothing.
    virtual void setMatrix(const Zyn::ZynSequence<double>& matrix) = 0;
    virtual Zyn::ZynSequence<double> getMatrix() = 0;
    // The reference the manipulator is attached to the point by.
    virtual host::EntityReference getEntityReference() = 0;
};

class IGeneralizedPointManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IGeneralizedPointManager", {0x58e2c7a90b3d4f16, 0xa6f41d8e2c907b35}};
    // The shared point.
    virtual Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> getPointEntity() = 0;
    // A new point, at the identity frame, with a reference of its own.
    virtual Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> createPointEntity() = 0;
};

}  // namespace drovek::vorla::plugin::modeling

namespace host {

class GeneralizedPoints {
  public:
    // The manager of the live host.
    static Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IGeneralizedPointManagerInterface> manager();
    static void startFresh();
};

}  // namespace host
