#pragma once
// The finite-element plug-in's business logic and its element-quality logic, which colours the
// elements of meshes from one value per element through a colour data map.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/display/colordatamap.h"
#include "host/api/mesh/femesh.h"
#include "host/api/model/eomobject.h"

namespace host {

class ZynIFEMElementQualityLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynIFEMElementQualityLogic",
                                                        {0x5bd13335d224ae86, 0xa1633acf1ec0563f}};
    using ColourMap = Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>;

    // Starts colouring the meshes with the map: their earlier element colours go.
    virtual Zyn::ZynResult_22_3 beginColoring(const FEMeshSequence& meshes, const ColourMap& map) = 0;
    // Colours elements of a mesh by their numbers, triangles and quadrilaterals apart, each value
    // from 0 to 1. A number the mesh lacks or of the other shape, lists of unequal length, a mesh
    // whose colouring has not begun or an empty map refuse the whole call and colour nothing.
    virtual Zyn::ZynResult_22_3 setElementValues(const FEMeshPointer& mesh,
                                                 const Zyn::ZynSequence<int>& triangles,
                                                 const Zyn::ZynSequence<float>& triangleValues,
                                                 const Zyn::ZynSequence<int>& quadrilaterals,
                                                 const Zyn::ZynSequence<float>& quadrilateralValues,
                                                 const ColourMap& map) = 0;
    // Takes the colouring off the meshes.
    virtual Zyn::ZynResult_22_3 removeColoring(const FEMeshSequence& meshes) = 0;
};

class ZynIFEMPluginBusLogicServiceInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynIFEMPluginBusLogicService",
                                                        {0xc70a40164e432e1e, 0xd8a45f26e8ecc09d}};
    // The element-quality logic (`ZynIFEMElementQualityLogicInterface`).
    virtual Zyn::ZynIService getElementQualityLogic() = 0;
    // Glue was made or changed: the mesh view draws the glued faces again.
    virtual void notifyGlueChanged() = 0;
    // The meshes that glue joins, whose glued faces the mesh view draws; objects that are no mesh
    // are left out.
    virtual void recordGlueRelatedMeshes(const Zyn::EOM::IEOMObjectSequence& meshes) = 0;
};

}  // namespace host
