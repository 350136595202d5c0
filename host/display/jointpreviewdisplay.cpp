// The joint tool's glyph.

#include <algorithm>
#include <utility>

#include "host/api/base/utmposition.h"
#include "host/api/display/jointpreviews.h"
#include "host/display/displayentity.h"

namespace host::displayentity {

namespace {

// The joint glyph: placed, it shows its origin and, with its axis, the axis's tip one unit along
// the placement's z column.
class JointPreviewDisplay final : public DisplayEntity<IJointPreviewEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setJointKind(std::int32_t kind) override { kind_ = kind; }
    void setSideEmphasis(bool side1, bool side2) override { emphasis_ = {side1, side2}; }
    void setColours(const GlyphColour& first, const GlyphColour& second) override {
        colours_ = {first, second};
    }
    void setSideReferences(const EntityReferenceSequence& side1,
                           const EntityReferenceSequence& side2) override {
        side1_ = side1;
        side2_ = side2;
    }
    void setPlacement(const Zyn::ZynSequence<double>& matrix) override {
        // Only a sequence of exactly the matrix's length places the glyph. Any other length, such
        // as an empty one, takes it out of view: placement_ keeps its old numbers, but compute
        // doesn't read them while placed_ is false.
        placed_ = matrix.size() == Matrix4().size();
        if (placed_) {
            std::copy(matrix.begin(), matrix.end(), placement_.begin());
        }
    }
    // Kept apart from the placement: compute takes the axis from the placement's own column, so a
    // new orientation doesn't move the tip.
    void setOrientation(const Matrix3& orientation) override { orientation_ = orientation; }
    void setFlags(bool outline, bool settled) override {
        outline_ = outline;
        settled_ = settled;
    }
    void setAxisVisible(bool visible) override { axisVisible_ = visible; }

  private:
    // The matrix is stored row by row, so the location's y is element 1 * 4 + 3 = 7 and the axis's
    // z is element 2 * 4 + 2 = 10.
    static constexpr std::size_t RowLength = 4;
    static constexpr std::size_t LocationColumn = 3;
    static constexpr std::size_t AxisColumn = 2;

    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        if (!placed_) {
            return {};
        }
        const auto at = [this](std::size_t row, std::size_t column) {
            return placement_[row * RowLength + column];
        };
        // The shown origin is refreshed here and not in setPlacement, so it follows a new matrix
        // only once the points are computed again.
        shown_.origin = {at(0, LocationColumn), at(1, LocationColumn), at(2, LocationColumn)};
        std::vector<Zyn::ZynFloat3DPoint> points{toFloat(shown_.origin)};
        if (axisVisible_) {
            // The tip comes second, after the origin. The column is added as it stands, so the
            // axis is one unit long only if the column is: origin (5, 0, 2) with column (0, 0, 1)
            // gives the tip (5, 0, 3).
            points.push_back(
                toFloat({shown_.origin.x + at(0, AxisColumn), shown_.origin.y + at(1, AxisColumn),
                         shown_.origin.z + at(2, AxisColumn)}));
        }
        return points;
    }

    std::int32_t kind_ = 0;
    std::pair<bool, bool> emphasis_{false, false};
    std::pair<GlyphColour, GlyphColour> colours_;
    EntityReferenceSequence side1_;
    EntityReferenceSequence side2_;
    bool placed_ = false;
    Matrix4 placement_{};
    Matrix3 orientation_{};
    bool outline_ = false;
    bool settled_ = true;
    bool axisVisible_ = false;
};

}  // namespace

EntityPointer makeJointPreviewDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    return EntityPointer(static_cast<IEntityInterface*>(new JointPreviewDisplay(type, name)));
}

}  // namespace host::displayentity
