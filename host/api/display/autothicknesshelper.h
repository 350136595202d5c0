#pragma once
// The host's side of the auto-thickness display: the show type the user picked, which shell
// elements, element edges and faces the view shows, the state of section objects, and the colour
// maps a contour paints bodies and faces with. What it is told lands in the view's
// `ContourView`; the colours stay readable there.

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/colordatamap.h"
#include "host/api/display/renderstyles.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femesh.h"
#include "host/api/utilities/modelcompare.h"

namespace host {

using MeshElementIdMap =
    drovek::vorla::plugin::modeling::ElementIdMap<Zyn::PersistenceFW::CAEData::IFEMeshInterface>;

class AutoThicknessHelper {
  public:
    using ColourMap = Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>;

    // The state `getSectionState` answers: a section that takes part in the model, one that is
    // suppressed (it stays in the model, but takes no part in it), and one out of the model or in
    // the trash bin.
    static constexpr std::int32_t SectionLive = 0;
    static constexpr std::int32_t SectionSuppressed = 1;
    static constexpr std::int32_t SectionRemoved = 2;

    // 0 thickness, 1 offset, 2 thickness drawn as solids; the user picks it in the panel.
    static std::int32_t getShowThicknessType();
    static void setShowThicknessType(std::int32_t type);

    // The shell elements shown per mesh of the model whose entity is shown (all of a mesh's shell
    // elements until the user chose some), and, with `withEdges`, those of meshes that show their
    // element edges in the second map.
    static void getVisibleElements(bool withEdges, MeshElementIdMap& elements, MeshElementIdMap& edges);
    static void setVisibleElements(const FEMeshPointer& mesh, const std::vector<std::uint64_t>& ids);
    static bool isElementEdgeDisplay(const FEMeshPointer& mesh);
    static void setElementEdgeDisplay(const FEMeshPointer& mesh, bool shown);

    // With `shown` false the hidden faces, sorted; with true the faces of the model's bodies that
    // are not hidden, body by body.
    static void getVisibleFaces(bool shown, TevkLongList& faces);
    static void setFaceHidden(std::int32_t face, bool hidden);

    // The switches the tool and its undo command set for the view: a colouring waits for the
    // geometry or the mesh to be shown again, and a colouring widens its range. Both waits start
    // off, the range refresh on.
    static void setWaitingForGeometryUpdateDone(bool waiting);
    static bool isWaitingForGeometryUpdateDone();
    static void setWaitingForMeshUpdateDone(bool waiting);
    static bool isWaitingForMeshUpdateDone();
    static void setEnableRefreshColorRangle(bool enabled);
    static bool isEnableRefreshColorRangle();
    // Whether the display menu's show-thickness button is checked: its check mark, as the menu
    // shows it.
    static bool isShowThicknessButtonOn();
    // The faces an undo or redo adds to, or takes from, the colouring; faces out of the model are
    // passed by.
    static void setAddedDisplayFaces(const GeometryObjectSequence& faces);
    static GeometryObjectSequence getAddedDisplayFaces();
    static void setRemovedDisplayFaces(const GeometryObjectSequence& faces);
    static GeometryObjectSequence getRemovedDisplayFaces();

    // The bodies the tool works on: the solids, the sheets, and the sheets that carry a mesh. The
    // tool fills them when they are empty; they live until cleared.
    static EntityReferenceSequence& solidRefs();
    static EntityReferenceSequence& sheetRefs();
    static EntityReferenceSequence& sheetBodyRefsWithMesh();
    static void clearStoredBodyRefs();

    // The render styles the tool changed, level by level, for it to put back; shared by every use
    // of the tool while the host runs.
    static RenderStyleStack& stackRenderStyle();
    // Appends to `out` what setting `value` would change: for a render mode (or colour) one entry
    // per listed entity whose value differs, with its value now and `value`; for the view's
    // geometry or mesh style (with no entities) one entry of the style now and `value`, also when
    // they are equal. Other kinds append nothing.
    static void addChangeEntityList(const EntityReferenceSequence& refs, ATTypeFlag type,
                                    const Zyn::ZynAny_22_3& value, RenderStyleEntries& out);
    // Whether the user changed recorded values since they were set. `answer` is the entries' kind,
    // and `changed` receives each entity entry whose value the user set meanwhile, with that value
    // as its new one. A view style the user changed answers `renderstyle::ShowAgain`: the user's
    // style stays. An empty record answers `ShowAgain` too. True when the record held entries.
    static bool checkUserChange(const RenderStyleEntries& recorded, RenderStyleEntries& changed,
                                ATTypeFlag& answer);
    // The view's geometry and mesh rendering styles; always known here.
    static bool getGeomODMRenderStyle(std::int32_t& style);
    static bool getFEMODMRenderStyle(std::int32_t& style);
    // Off while the tool changes a style itself, so that the view does not take it for the user's.
    static void enableHandlerRenderChange(bool enabled);

    // The options of a method (0 automatic, 1 face pairs): saving keeps what the tool's panel holds
    // now under the keys of `panelkey::thickness::MethodOptions`; restoring types the kept values
    // back into the panel, so that the tool hears them. A method never saved restores nothing.
    static void saveLastOpts(std::int32_t method);
    static void restoreLastOpts(std::int32_t method);

    // Whether the view checks element quality while it shows meshes; on until the tool says.
    static void changeElementQualityODMCheck(bool checked);
    static bool isElementQualityODMCheck();

    static std::int32_t getSectionState(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& section);
    // True for a mesh body out of the model or in the trash bin, and for an empty one.
    static bool isMeshBodyInTrashBin(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>& meshBody);

    // Paints a whole body (by topology id) through the map at `value`; `painted` receives the
    // references of the body and its faces. An unknown body or an empty map changes nothing.
    static Zyn::ZynResult_22_3 setBodyColorMap(std::int32_t body, const ColourMap& map, float value,
                                               EntityReferenceSequence& painted);
    // Paints faces (by topology id) through the map at `value`; any id that names no face of the
    // model, or an empty map, refuses the whole list.
    static Zyn::ZynResult_22_3 updateFaceColorMap(const TevkLongList& faces, const ColourMap& map,
                                                  const float& value, EntityReferenceSequence& painted);
};

}  // namespace host
