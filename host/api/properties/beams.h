#pragma once
// The beams a user assigns to edges: beam shapes (a standard or a numeric cross-section), the
// containers that hold imported shapes, and beam spans, a beam swept along the edges it is assigned to, with
// the geometry body of its sweep and four handles (centre, circle, Y, Z) that the transform manipulator
// moves. Shapes and spans are entities over model objects of their kinds; both are assignable. A span's body
// is its own
// (`IEOMGeomBodyInterface::reattachBody` attaches it to the span, `detachBody` lets it stand alone) and
// the span refers to it while it holds it. What the span is drawn as (selected, released, its
// marked handle) is view state; its frame and its body are model state and journaled.

#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMBeamShapeInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBeamShape",
                                                   {0x6b2e9d4f1a7c3058, 0x8e1d5c3a9f2b4067}};
    // Whether the shape takes loads as input.
    virtual bool getLoadInput() = 0;
    virtual void setLoadInput(bool loadInput) = 0;
    ~IEOMBeamShapeInterface() override = default;
};

// The two ends of a span: A, where its path starts, and B.
enum class BeamSpanEnd : std::int32_t { A = 0, B = 1 };

class IEOMBeamSpanInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBeamSpan",
                                                   {0x1f8c3a6d2e9b4075, 0xc4a7e2d19b3f5068}};
    // The body of the span's sweep; empty when the span holds none.
    virtual ZynSmartPointer<IEOMGeomBodyInterface> getSweptBody() = 0;
    // An empty body detaches the one the span held (the body stays in the model).
    virtual void setSweptBody(const ZynSmartPointer<IEOMGeomBodyInterface>& body) = 0;
    // The shapes at the span's two ends; empty for an end without one.
    virtual ZynSmartPointer<IEOMBeamShapeInterface> getShapeA() = 0;
    virtual ZynSmartPointer<IEOMBeamShapeInterface> getShapeB() = 0;
    // An end's orientation angle, set or not (an end without one answers an unset value).
    virtual drovek::vorla::plugin::modeling::SettedFloatValueWraper getOrientation(BeamSpanEnd end) = 0;
    // Whether the end has a section offset; `offset` takes its two values either way.
    virtual bool getOffset(BeamSpanEnd end,
                           drovek::vorla::plugin::modeling::SettedFloat2DPointValue& offset) = 0;
    // The span's global attribute id (the low half of a model-wide id); 0 until one is given.
    virtual std::uint32_t getAttributeID() = 0;
    virtual void setAttributeID(std::uint32_t id) = 0;
    ~IEOMBeamSpanInterface() override = default;
};

// Holds the beam shapes that came into the model together (the shapes of an imported deck), so
// that they can be found and shown as one.
class IEOMBeamShapeContainerInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBeamShapeContainer",
                                                   {0x8d4a2f6e1c9b3057, 0x2e7c9a4d6b1f8053}};
    // Its live shapes, in the order they joined it.
    virtual IEOMObjectSequence getBeamShapes() = 0;
    // A shape joins it (once).
    virtual void addBeamShape(const ZynSmartPointer<IEOMObjectInterface>& shape) = 0;
    ~IEOMBeamShapeContainerInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

// What every beam shape entity answers, whatever its kind: a copy of another shape's data (its
// form and dimensions, or its values, and whether it takes loads as input). A source of another
// kind gives only what both kinds have.
class IBeamShapeEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IBeamShapeEntity",
                                                        {0x2c7e4a9d3f1b5086, 0x9a3d6f1e4b8c2075}};
    virtual void copyFrom(const Zyn::ZynSmartPointer<IBeamShapeEntityInterface>& source) = 0;
    ~IBeamShapeEntityInterface() override = default;
};

// A standard beam shape: a form of the shape catalogue (its number, -1 until one is given) and the
// dimensions of that form, in the form's order. A shape whose dimensions do not fit its form, or
// make no face of positive area, is not valid (`IValidationDataInterface`) and has no section values.
class IBeamShapeStandardEntityInterface : public IBeamShapeEntityInterface {
  public:
    using ZynParent = IBeamShapeEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IBeamShapeStandardEntity", {0x4e8b2c7d1a9f3065, 0xb7d13e5a2c8f4091}};
    virtual std::int32_t getShapeType() = 0;
    // False, changing nothing, for a number outside the catalogue.
    virtual bool setStandardType(std::int32_t type) = 0;
    virtual SettedFloatValueSequence getDimensions() = 0;
    // False, changing nothing, for a value that is not finite.
    virtual bool setDimensions(const SettedFloatValueSequence& dimensions) = 0;
    ~IBeamShapeStandardEntityInterface() override = default;
};

// The values a numeric shape is given instead of a form, each set or not, and its points.
enum class BeamNumericValue : std::int32_t {
    AreaOfCrossSection,
    AreaMomentOfInertiaInPlane1,
    AreaMomentOfInertiaInPlane2,
    AreaProductOfInertia,
    TorsionalStiffness,
    ShearStiffnessFactorInPlane1,
    ShearStiffnessFactorInPlane2,
    TorsionalStressCoefficient,
};
inline constexpr std::size_t BeamNumericValueCount = 8;
enum class BeamNumericPoint : std::int32_t {
    ShearCenterLocation,
    StressRecoveryLocation1,
    StressRecoveryLocation2,
    StressRecoveryLocation3,
    StressRecoveryLocation4,
};
inline constexpr std::size_t BeamNumericPointCount = 5;

// A numeric beam shape: its element type and its section values as the user gives them. It is
// valid (`IValidationDataInterface`) while its area is set and positive.
class IBeamShapeNumericEntityInterface : public IBeamShapeEntityInterface {
  public:
    using ZynParent = IBeamShapeEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IBeamShapeNumericEntity", {0x7d2f4b8e1c3a6095, 0x4e9b1d7c2a5f3086}};
    virtual std::int32_t getShapeType() = 0;
    virtual void setElementType(std::int32_t elementType) = 0;
    virtual SettedFloatValueWraper getValue(BeamNumericValue which) = 0;
    // False, changing nothing, for a value that is not finite.
    virtual bool setValue(BeamNumericValue which, const SettedFloatValueWraper& value) = 0;
    // Whether the point is set; `point` takes it either way.
    virtual bool getPoint(BeamNumericPoint which, SettedFloat2DPointValue& point) = 0;
    virtual bool setPoint(BeamNumericPoint which, bool isSet, const SettedFloat2DPointValue& point) = 0;
    ~IBeamShapeNumericEntityInterface() override = default;
};

// A 1-D profiling beam shape: drawn from a 1-D profile of the model, named by the profile's name.
// It is valid (`IValidationDataInterface`) while its profile draws a section.
class IBeamShape1DProfilingEntityInterface : public IBeamShapeEntityInterface {
  public:
    using ZynParent = IBeamShapeEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IBeamShape1DProfilingEntity", {0x5a1c8e3f7d2b4096, 0xe3b7a19c4d6f2058}};
    // Empty while the shape names no profile.
    virtual icu::UnicodeString getProfileName() = 0;
    // False, changing nothing, for a name no profile of the model has.
    virtual bool setProfileName(const icu::UnicodeString& name) = 0;
    ~IBeamShape1DProfilingEntityInterface() override = default;
};

// How the view draws a span while a tool works with it.
enum class SpanDisplayState : std::int32_t { Released = 0, Deselected = 1, Selected = 2 };

class IBeamSpanEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IBeamSpanEntity",
                                                        {0x3a9e7c1d5b2f4086, 0xd15b8e3a6c9f2407}};
    virtual void setDisplayState(std::int32_t state) = 0;
    virtual std::int32_t getDisplayState() = 0;
    // Draws the span as it now is; the view counts how often.
    virtual void updateDisplay() = 0;
    // -1 while the span has no display node (it is out of the model).
    virtual std::int32_t getDisplayNodeId() = 0;
    // A frozen display is not redrawn when a tool releases the span.
    virtual bool isDisplayFrozen() = 0;
    // Marks the picked handle (the handle's reference id) while the manipulator moves it.
    virtual void setActiveHandle(std::uint32_t handleId) = 0;
    virtual void clearActiveHandle() = 0;
    // A move of the manipulator (16 values, row by row): shown while dragged, taken at the end.
    virtual void previewTransform(const Zyn::ZynSequence<double>& transformation) = 0;
    virtual void applyTransform(const Zyn::ZynSequence<double>& transformation) = 0;
    // False, with the reason in `reason`, when the span cannot be assigned.
    virtual bool canAssign(icu::UnicodeString& reason) = 0;
    // Whether the span is complete: made and assigned to its path (a span under construction is not).
    virtual void setSpanState(bool complete) = 0;
    virtual bool getSpanState() = 0;
    // The span takes its values again: its shapes and path as they now are, drawn anew.
    virtual void updateSpan() = 0;
    // The edges the span runs along: the targets of its assignments, in the order assigned.
    virtual host::EntityReferenceSequence getPathGeometries() = 0;
    // Whether the span was made along elements of a mesh without geometry (a mesh of its own).
    virtual bool isOrphanMesh() = 0;
    // Whether the span's body is swept from its shapes: both ends 1-D profiling shapes and one edge.
    virtual bool hasResultantBody() = 0;
    // Whether the span is reversed by sweeping its body again the other way, not by flipping its
    // edges: a span whose body is swept.
    virtual bool reversesByRegeneration() = 0;
    // Takes the source span's shapes, values and frame (not its body, its path's assignment or its
    // attribute id); a source that is no span of this model changes nothing.
    virtual void copyFrom(const Zyn::ZynSmartPointer<IBeamSpanEntityInterface>& source) = 0;
    ~IBeamSpanEntityInterface() override = default;
};

// What the manipulator starts from when it is put on an object: the object's frame.
class ZynIManipulatorSupportInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.ZynIManipulatorSupport",
                                                        {0x5d3b9f2e7a1c4068, 0xa82e4c7b1d9f3056}};
    // The frame as 16 values, row by row.
    virtual void getTransformation(Zyn::ZynSequence<double>& transformation) = 0;
    ~ZynIManipulatorSupportInterface() override = default;
};

// The handle a span handle's reference names: its id is the span's entity id shifted by four bits,
// with the handle's code in the low four.
inline constexpr std::uint32_t SpanHandleShift = 4;
inline constexpr std::uint32_t SpanHandleCodeMask = 0xF;

}  // namespace drovek::vorla::plugin::modeling
