#pragma once
// The span panel as the beam span tool sees it: the one record the panel shows (`SpanPanelData`),
// which the tool reads and writes in place, the span the panel is editing (empty for a new span),
// and the actions through which the tool names a property the panel is to read again. The host's
// panel hands an announced "ApplyCommand" back to the tool, as its own Apply does.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsmartpointer.h"

namespace drovek::vorla::plugin::modeling {
class IBeamSpanEntityInterface;
}  // namespace drovek::vorla::plugin::modeling

namespace ModelingServiceModule {

// A number the user gave or not.
struct SpanPanelNumber {
    bool isSet = false;
    double value = 0.0;
};

struct SpanPanelData {
    std::wstring name;
    bool IsAutoAppliedMode = false;
    bool IsApplyEnable = false;
    bool IsStiffener = false;
    bool IsTapered = false;
    // The edited span runs along elements of a mesh without geometry.
    bool IsOrphanMesh = false;
    // The tool's first pass since it started without a span to edit.
    bool IsFirstPass = false;
    // The shape ids of the two ends; 0 for none.
    std::int32_t BeamShapeItemA = 0;
    std::int32_t BeamShapeItemB = 0;
    std::int32_t StiffenerAngleQuaters = 0;
    bool StiffenerPlateSide = false;
    SpanPanelNumber OrientationA;
    SpanPanelNumber OffsetAX;
    SpanPanelNumber OffsetAY;
    SpanPanelNumber BoundaryDistanceA;
    SpanPanelNumber OrientationB;
    SpanPanelNumber OffsetBX;
    SpanPanelNumber OffsetBY;
    SpanPanelNumber BoundaryDistanceB;
};

class ISpanPanelActions {
  public:
    virtual ~ISpanPanelActions() = default;
    // The panel reads the named property again; an empty name stands for all of them.
    virtual void raiseAction(const char* name) = 0;
};

class ISpanDataService {
  public:
    virtual ~ISpanDataService() = default;
    // May be null: the panel then hears nothing.
    virtual ISpanPanelActions* getPanelActions() = 0;
    virtual SpanPanelData& getPanelData() = 0;
    virtual Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBeamSpanEntityInterface>
    getEditedSpan() = 0;
};

}  // namespace ModelingServiceModule
