// The display data manager's previews of the tools' own geometry: the attributes of a part, and the
// previews the view shows until their tool removes them.

#include "host/display/previewadapters.h"

#include <array>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/displaystate.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"

namespace host {

namespace {

// The attributes a part was given, kept with the part as the view draws it.
class AttributesAdapter final : public Zyn::Framework::ZynObjectImpl<ZynI3DAttributesAdapterInterface> {
  public:
    void setColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override {
        color_ = {red, green, blue};
    }
    void setStyle(std::uint32_t style) override { style_ = style; }
    void setLineWidth(float width) override { lineWidth_ = width; }
    void setSecondColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override {
        secondColor_ = {red, green, blue};
    }
    void setMode(std::int32_t mode) override { mode_ = mode; }
    void setPointSize(float size, bool scaled) override {
        pointSize_ = size;
        scaled_ = scaled;
    }
    void setOpacity(float opacity) override { opacity_ = opacity; }

  private:
    std::array<std::uint8_t, 3> color_{};
    std::array<std::uint8_t, 3> secondColor_{};
    std::uint32_t style_ = 0;
    float lineWidth_ = 1.0F;
    std::int32_t mode_ = 0;
    float pointSize_ = 1.0F;
    bool scaled_ = false;
    float opacity_ = 1.0F;
};

class PreviewAdapter final : public Zyn::Framework::ZynObjectImpl<IDisplay3DPreviewAdapterInterface> {
  public:
    explicit PreviewAdapter(std::uint64_t id) : id_(id) {}

    Zyn::ZynResult_22_3 remove() override {
        return DisplayState::instance().removePreview(id_) ? Zyn::ZynResult_22_3()
                                                           : Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 replacePoints(const Zyn::ZynSequence<std::uint32_t>& /*values*/,
                                      const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points) override {
        ShownPreview* shown = DisplayState::instance().findPreview(id_);
        if (shown == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        shown->points.assign(points.begin(), points.end());
        return {};
    }
    Zyn::ZynResult_22_3 setVisible(bool visible) override {
        ShownPreview* shown = DisplayState::instance().findPreview(id_);
        if (shown == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        shown->visible = visible;
        return {};
    }

  private:
    std::uint64_t id_;
};

}  // namespace

Zyn::ZynResult_22_3 createAttributesAdapter(D3DPreviewTessData& part) {
    part.attributes = Zyn::Framework::makeObject<AttributesAdapter>();
    return {};
}

Zyn::ZynResult_22_3 create3DPreview(const PreviewDisplayRecord& record,
                                    Zyn::ZynSmartPointer<IDisplay3DPreviewAdapterInterface>& preview) {
    ShownPreview shown;
    shown.points.assign(record.points.begin(), record.points.end());
    for (const auto& part : record.records) {
        shown.labels.insert(shown.labels.end(), part.labels.begin(), part.labels.end());
    }
    shown.fontName = record.fontName;
    const std::uint64_t id = DisplayState::instance().addPreview(std::move(shown));
    preview = Zyn::Framework::makeObject<PreviewAdapter>(id);
    return {};
}

}  // namespace host
