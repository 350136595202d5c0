#pragma once
// The stages of the thickness tool and the names its parts share. The automatic method picks the
// mid-surfaces (stage 1) and then the solids they lie in (stage 2); the face-pair method picks one
// mid face (stage 3), its top faces (4) and its bottom faces (5). Stage 0: the tool is not running.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"

namespace drovek::vorla::plugin::modeling::thickness {

enum class ThicknessStage : std::uint32_t {
    Idle = 0,
    MidSurface = 1,
    SolidBody = 2,
    MidFace = 3,
    TopFace = 4,
    BottomFace = 5,
};

// The panel's picking methods.
namespace method {
inline constexpr std::int32_t Automatic = 0;
inline constexpr std::int32_t FacePairs = 1;
}  // namespace method

// The panel's approaches: one thickness per face, one per element; anything else as measured.
namespace approach {
inline constexpr std::int32_t Constant = 1;
inline constexpr std::int32_t Variable = 2;
}  // namespace approach

// The pick filters of the stages, as the host knows them by name.
namespace filter {
inline constexpr const char* MidSurface = "SelectMidSurface";
inline constexpr const char* SolidBody = "SelectSolidBody";
inline constexpr const char* MidFace = "SelectMidFace";
inline constexpr const char* MidFaceOnRestart = "SelectSemiMidSurface";
inline constexpr const char* TopFace = "SelectTopFace";
inline constexpr const char* BottomFace = "SelectBottomFace";
}  // namespace filter

// The ids of the texts the tool shows.
namespace text {
inline constexpr int PickMidSurfaces = 10575;
inline constexpr int PickSolids = 10576;
inline constexpr int NoMesh = 10577;
inline constexpr int SomePicksLeftOut = 10578;
inline constexpr int WorkflowSolids = 10580;
inline constexpr int SomeFailedSomeClamped = 10581;
inline constexpr int SomeFailed = 10582;
inline constexpr int SomeClamped = 10583;
inline constexpr int Workflow = 10597;
inline constexpr int NoSolid = 10643;
inline constexpr int Overwrite = 10644;
inline constexpr int OverwriteYes = 10645;
inline constexpr int PickMidFace = 10690;
inline constexpr int PickTopFaces = 10691;
inline constexpr int PickBottomFaces = 10692;
inline constexpr int WorkflowFaces = 10693;
inline constexpr int NoTopFace = 10695;
inline constexpr int NoBottomFace = 10696;
inline constexpr int PairFailed = 10697;
inline constexpr int PairAssigned = 10698;
inline constexpr int PairClamped = 10699;
inline constexpr int FaceOnBothSides = 10700;
inline constexpr int MidFaceAsSide = 10701;
inline constexpr int NoFacePair = 10725;
inline constexpr int AllAssigned = 10737;
inline constexpr int SectionsUpdated = 10740;
inline constexpr int NoSectionUpdated = 10741;
inline constexpr int FacetBodyFaces = 10758;
inline constexpr int FacetFacesRefused = 10759;
inline constexpr int RefusedBody = 270017;
inline constexpr int RefusedBodiesLeftOut = 270018;
// The edit panel.
inline constexpr int NoFaceToEdit = 10706;
inline constexpr int ThicknessEdited = 10708;
inline constexpr int ValueNotReadable = 10709;
inline constexpr int OffsetEdited = 10710;
inline constexpr int ApproachChanged = 10711;
inline constexpr int MaximumChanged = 10712;
inline constexpr int FaceRecalculated = 10713;
inline constexpr int BareFaceMeshed = 10714;
inline constexpr int OffsetWithoutSection = 10715;
inline constexpr int BareFaceUnmeshed = 10716;
inline constexpr int NoFacePairData = 10717;
inline constexpr int NegativeThickness = 10718;
inline constexpr int MaximumNotReadable = 10719;
inline constexpr int PointAtAFace = 10720;
inline constexpr int AboveMaximum = 10738;
inline constexpr int ThicknessUnchanged = 10739;
}  // namespace text

// Icons and cursors.
inline constexpr const char* InstructionIcon = "auto_thickness.png";
inline constexpr const char* ErrorIcon = "icon_error.png";
inline constexpr const char* WarningIcon = "sim_status_executed_warning.png";
inline constexpr const char* NoIcon = "";
inline constexpr const char* DefaultCursor = "Default";
inline constexpr const char* RefusedCursor = "cursor_cannot_perform.cur";

// The colours of the picks, red, green and blue from 0 to 1.
namespace colour {
inline constexpr float Full = 255.0F;
inline constexpr Zyn::ZynFloat3DPoint MidFace{1.0F, 1.0F, 0.0F};
inline constexpr Zyn::ZynFloat3DPoint TopFaces{65.0F / Full, 115.0F / Full, 156.0F / Full};
inline constexpr Zyn::ZynFloat3DPoint BottomFaces{1.0F, 0.0F, 1.0F};
inline constexpr Zyn::ZynFloat3DPoint MidSurfaces{1.0F, 96.0F / Full, 176.0F / Full};
// What a colour map shows below, above and outside its bands.
inline constexpr Zyn::ZynFloat3DPoint Below{1.0F, 0.0F, 1.0F};
inline constexpr Zyn::ZynFloat3DPoint Above{1.0F, 1.0F, 1.0F};
inline constexpr Zyn::ZynFloat3DPoint Undefined{1.0F, 0.0F, 1.0F};
// Where a painted body's own band lies when it is painted whole.
inline constexpr float BodyBandValue = 0.75F;
}  // namespace colour

// How transparent the solids are while the tool runs, and while a mid face is picked.
inline constexpr double SolidTransparency = 0.2;
inline constexpr double PickingTransparency = 0.0;

// The share of the progress bar an automatic assignment gives to finding its face pairs; the
// measuring takes the rest.
namespace progress {
inline constexpr double PreparedShare = 0.8;
}  // namespace progress

// The highlight channels of the picks, in the order the tool sets them.
inline constexpr std::uint32_t HighlightChannels[] = {1, 0, 2};

// The key that opens the edit panel for the face under the mouse.
inline constexpr std::int32_t SpaceBar = 32;

// Lengths closer than this are equal.
inline constexpr double LengthTolerance = 6e-7;

// The code with which the tool's colour legend is activated and deactivated.
inline constexpr int LegendPanelCode = 8;
// The kind of the model's scoped lock the tool holds while it changes sections or the display.
inline constexpr std::uint32_t ModelLock = 1;

}  // namespace drovek::vorla::plugin::modeling::thickness
