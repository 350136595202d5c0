// The composite tool's previews: the warp and weft lines, and the offset sheet.

#include <cmath>
#include <stdexcept>

#include "host/api/base/utmposition.h"
#include "host/api/display/compositepreviews.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "host/display/displayentity.h"
#include "host/geometry/bodybuilders.h"
#include "host/geometry/geombodyobject.h"
#include "host/geometry/geomtess.h"
#include "host/model/entityimpl.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"

namespace host::displayentity {

namespace {

// The warp and weft lines of a panel or a ply: through the middle of each face, the warp along
// the frame's x axis turned by the ply angle and laid into the face, the weft across it, each as
// long as the face is wide, lifted by the offset. Each drawing tells the composite tool on how
// many faces no lines could be laid.
class WarpWeftDisplay final : public DisplayEntity<ICompositeWarpWeftEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setGeometry(const GeometryObjectSequence& faces) override { faces_ = faces; }
    void setFrame(const Zyn::ZynSequence<double>& frame) override {
        axis_ = frame.size() == Matrix4().size()
                    ? Zyn::ZynDouble3DPoint{frame[0], frame[RowLength], frame[2 * RowLength]}
                    : ModelX;
    }
    void setPlyAngle(double angle) override { angle_ = angle; }
    void setOffset(double offset) override { offset_ = offset; }
    void clear() override {
        faces_ = {};
        axis_ = ModelX;
        angle_ = 0.0;
        offset_ = 0.0;
        shown_.points.clear();
    }

  private:
    static constexpr std::size_t RowLength = 4;
    static constexpr Zyn::ZynDouble3DPoint ModelX{1.0, 0.0, 0.0};
    // Below this length the turned axis stands (nearly) along the normal and lays no warp.
    static constexpr double Degenerate = 1e-9;

    // The axis turned about the unit normal by the ply angle (Rodrigues).
    Zyn::ZynDouble3DPoint turned(const Zyn::ZynDouble3DPoint& normal) const {
        const double c = std::cos(angle_);
        return axis_ * c + normal.cross(axis_) * std::sin(angle_) + normal * (normal.dot(axis_) * (1.0 - c));
    }

    // The two lines of one face, or false when the warp cannot be laid into it.
    bool addLines(const GeomTopo& face, std::vector<Zyn::ZynFloat3DPoint>& points) const {
        const auto middle = face.getMidPoint();
        const auto normal = middle ? face.getNormal(*middle) : std::nullopt;
        const auto area = face.getArea();
        if (!normal || !area || normal->length() < Degenerate) {
            return false;
        }
        const Zyn::ZynDouble3DPoint n = normal->normalized();
        const Zyn::ZynDouble3DPoint along = turned(n);
        const Zyn::ZynDouble3DPoint inFace = along - n * along.dot(n);
        if (inFace.length() < Degenerate) {
            return false;
        }
        const Zyn::ZynDouble3DPoint warp = inFace.normalized();
        const Zyn::ZynDouble3DPoint weft = n.cross(warp);
        const Zyn::ZynDouble3DPoint centre = *middle + n * offset_;
        const double half = std::sqrt(*area) * 0.5;
        for (const auto& direction : {warp, weft}) {
            points.push_back(toFloat(centre - direction * half));
            points.push_back(toFloat(centre + direction * half));
        }
        return true;
    }

    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        std::vector<Zyn::ZynFloat3DPoint> points;
        std::int32_t failures = 0;
        for (const auto& face : faces_) {
            if (face && !addLines(GeomTopo(face->topoKey()), points)) {
                ++failures;
            }
        }
        using drovek::vorla::plugin::modeling::ZynICompositeBizLogicInterface;
        if (auto* tool =
                RegistryAccess::feature<ZynICompositeBizLogicInterface>(commandname::InitComposite)) {
            tool->reportWarpWeftFailures(failures);
        }
        return points;
    }

    GeometryObjectSequence faces_;
    Zyn::ZynDouble3DPoint axis_ = ModelX;
    double angle_ = 0.0;
    double offset_ = 0.0;
};

// The sheet body offset by the preview's distance, shown by the offset sheet's triangulation.
class PanelOffsetPreviewDisplay final : public DisplayEntity<IPanelOffsetPreviewEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& body) override {
        const auto* geometry = dynamic_cast<const GeomBodyObject*>(modelObjectOf(body));
        body_ = geometry == nullptr ? BodyGeometryPtr() : geometry->geometry();
    }
    void setOffset(double offset) override { offset_ = offset; }
    bool recompute() override {
        update();
        return accepted_;
    }

  private:
    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        accepted_ = false;
        if (!body_ || body_->dimension() != SheetDimension) {
            return {};
        }
        BodyGeometryPtr offset;
        try {
            offset = builders::offset(*body_, offset_);
        } catch (const std::invalid_argument&) {
            return {};
        }
        std::vector<Zyn::ZynFloat3DPoint> points;
        for (const auto& position : builders::tessellate(*offset, GeomTess::DefaultDeflection).positions) {
            points.push_back(toFloat(position));
        }
        accepted_ = !points.empty();
        return points;
    }

    static constexpr int SheetDimension = 2;
    BodyGeometryPtr body_;
    double offset_ = 0.0;
    bool accepted_ = false;
};

}  // namespace

EntityPointer makeWarpWeftDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    return EntityPointer(static_cast<IEntityInterface*>(new WarpWeftDisplay(type, name)));
}

EntityPointer makePanelOffsetPreviewDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    return EntityPointer(static_cast<IEntityInterface*>(new PanelOffsetPreviewDisplay(type, name)));
}

}  // namespace host::displayentity
