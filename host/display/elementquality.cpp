// The finite-element plug-in's element-quality logic: element colours of meshes from one value per
// element. A value v (0 to 1) is painted with the map's colour at half of it, so that over the half
// map elements run through the same colours as faces do and none turns grey.

#include "host/api/display/elementquality.h"

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshbodyobject.h"

namespace host {

namespace {

namespace cae = Zyn::PersistenceFW::CAEData;

// A value of 1 takes the map's colour at 0.5, and a value of 0.5 the one at 0.25.
constexpr float ValueScale = 0.5F;

ContourView& contour() {
    return DisplayState::instance().contour();
}

// Null when the handle leads to no model object, to an object that is no mesh body, or to a body
// that is no longer live. The cast passes a null through, so one test covers the first two cases.
MeshBodyObject* liveMesh(const FEMeshPointer& mesh) {
    auto* body = dynamic_cast<MeshBodyObject*>(modelObjectOf(mesh));
    return body != nullptr && body->live() ? body : nullptr;
}

// True when every number names an element of the mesh of the given shape.
bool allOfShape(const Mesh& mesh, const Zyn::ZynSequence<int>& numbers, ElementShape shape) {
    // One unknown number or one element of another shape turns the whole list down. An empty list
    // passes, which lets a caller send triangles without quadrilaterals or the reverse.
    for (const int number : numbers) {
        const auto element = mesh.elementIndex(number);
        if (!element || cornerShapeOf(mesh.shape(*element)) != shape) {
            return false;
        }
    }
    return true;
}

// Needs as many values as numbers, since they are matched by position; setElementValues checks
// this before it calls.
void paint(std::int64_t mesh, const Zyn::ZynSequence<int>& numbers, const Zyn::ZynSequence<float>& values,
           const ZynIFEMElementQualityLogicInterface::ColourMap& map) {
    contour().setElementPaints(mesh, map, {numbers.begin(), numbers.size()}, {values.begin(), values.size()},
                               ValueScale);
}

// The calls go in order: beginColoring opens a colouring on each mesh, setElementValues paints
// into it and is refused without it, and removeColoring ends it. The object keeps nothing itself;
// the state lives in the contour view under the mesh's id.
class ElementQualityLogic final : public Zyn::Framework::ZynObjectImpl<ZynIFEMElementQualityLogicInterface> {
  public:
    Zyn::ZynResult_22_3 beginColoring(const FEMeshSequence& meshes, const ColourMap& map) override {
        if (map.isNull()) {
            return Zyn::ZynResult_22_3::failure();
        }
        // All meshes are checked before the first is touched, so a dead mesh at the end of the
        // list leaves the earlier ones with the colouring they had.
        for (const FEMeshPointer& mesh : meshes) {
            if (liveMesh(mesh) == nullptr) {
                return Zyn::ZynResult_22_3::failure();
            }
        }
        for (const FEMeshPointer& mesh : meshes) {
            const std::int64_t id = liveMesh(mesh)->id();
            // Removing first makes a mesh that was already coloured, or that is listed twice,
            // start afresh with the new map.
            contour().removeElementColouring(id);
            contour().beginElementColouring(id, map);
        }
        return {};
    }

    Zyn::ZynResult_22_3 setElementValues(const FEMeshPointer& mesh, const Zyn::ZynSequence<int>& triangles,
                                         const Zyn::ZynSequence<float>& triangleValues,
                                         const Zyn::ZynSequence<int>& quadrilaterals,
                                         const Zyn::ZynSequence<float>& quadrilateralValues,
                                         const ColourMap& map) override {
        // Everything is tested before anything is painted, so a failure leaves the earlier paints
        // as they were. The null test must stay first, because the later ones read through body.
        MeshBodyObject* body = liveMesh(mesh);
        if (body == nullptr || map.isNull() || !contour().isElementColouring(body->id()) ||
            triangles.size() != triangleValues.size() ||
            quadrilaterals.size() != quadrilateralValues.size() ||
            !allOfShape(*body->mesh(), triangles, ElementShape::Tri3) ||
            !allOfShape(*body->mesh(), quadrilaterals, ElementShape::Quad4)) {
            return Zyn::ZynResult_22_3::failure();
        }
        // Room is asked for once, for both shapes together: 300 triangles and 200 quadrilaterals
        // make 500.
        contour().reserveElementPaints(body->id(), triangles.size() + quadrilaterals.size());
        paint(body->id(), triangles, triangleValues, map);
        paint(body->id(), quadrilaterals, quadrilateralValues, map);
        return {};
    }

    Zyn::ZynResult_22_3 removeColoring(const FEMeshSequence& meshes) override {
        for (const FEMeshPointer& mesh : meshes) {
            // Unlike the other two calls this one doesn't ask for a live mesh, so a body that has
            // left the live model can still lose its colouring. Handles without an object are
            // skipped, and the call succeeds even for an empty list.
            if (const ModelObject* body = modelObjectOf(mesh)) {
                contour().removeElementColouring(body->id());
            }
        }
        return {};
    }
};

class FEMBusinessLogic final : public Zyn::Framework::ZynObjectImpl<ZynIFEMPluginBusLogicServiceInterface> {
  public:
    Zyn::ZynIService getElementQualityLogic() override {
        return Zyn::Framework::makeObject<ElementQualityLogic>();
    }
    void notifyGlueChanged() override { DisplayState::instance().noteGlueChanged(); }
    void recordGlueRelatedMeshes(const Zyn::EOM::IEOMObjectSequence& meshes) override {
        std::vector<std::int64_t> ids;
        for (const auto& mesh : meshes) {
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface> body;
            // The handle stays null for an object that isn't a mesh body, and such objects are
            // left out of the ids.
            body.narrowFrom(mesh.target(), false);
            if (const ModelObject* object = body ? modelObjectOf(body) : nullptr) {
                ids.push_back(object->id());
            }
        }
        DisplayState::instance().recordGluedMeshes(ids);
    }
};

}  // namespace

Zyn::ZynIService ServiceHelper::getFEMBussinessLogic() {
    return Zyn::Framework::makeObject<FEMBusinessLogic>();
}

}  // namespace host
