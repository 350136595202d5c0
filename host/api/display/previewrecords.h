#pragma once
// The records through which a tool hands the display data manager preview geometry of its own: one
// tessellated preview part (`D3DPreviewTessData`) and the preview as a whole (`PreviewDisplayRecord`,
// the argument of the manager's create-preview operation), with the adapters the manager gives back
// for a part's drawing attributes and for the preview once it exists. Records are values: a copy
// shares the sequences and adds references to the handles.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace host {

// The drawing attributes a part was given, readable; an attribute never set stays empty.
struct PreviewAttributes {
    using Colour = std::array<std::uint8_t, 3>;
    std::optional<Colour> color;
    std::optional<std::uint32_t> style;
    std::optional<float> lineWidth;
    std::optional<Colour> secondColor;
    std::optional<std::int32_t> mode;
    std::optional<float> pointSize;
    bool pointSizeScaled = false;
    std::optional<float> opacity;
    std::optional<bool> drawnOver;
};

// The drawing attributes of one preview part, set through seven operations.
class ZynI3DAttributesAdapterInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynI3DAttributesAdapter",
                                                        {0x5b1c9e07a3d24f68, 0x91e4c2a7f05b3d86}};

    virtual void setColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    // 0 plain, 2 highlighted.
    virtual void setStyle(std::uint32_t style) = 0;
    virtual void setLineWidth(float width) = 0;
    virtual void setSecondColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    virtual void setMode(std::int32_t mode) = 0;
    virtual void setPointSize(float size, bool scaled) = 0;
    virtual void setOpacity(float opacity) = 0;
    // Drawn over the model, never hidden behind what lies in front of it.
    virtual void setDrawnOver(bool over) = 0;
    virtual PreviewAttributes values() const = 0;
};

// How the labels of one preview part are written, readable; an attribute never set stays empty,
// and the preview's own font and colour then apply.
struct PreviewTextAttributes {
    std::optional<std::string> fontName;
    std::optional<std::uint32_t> fontSize;
    std::optional<PreviewAttributes::Colour> color;
    std::optional<bool> framed;
};

// The text attributes of one preview part, set through three operations.
class ZynIDisplay3DTextAttributeAdapterInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynIDisplay3DTextAttributeAdapter",
                                                        {0x42299772391c41d6, 0xb290d44f9ade4f63}};

    virtual void setFont(const std::string& name, std::uint32_t size) = 0;
    virtual void setTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    // Whether a frame is drawn around each label.
    virtual void setFramed(bool framed) = 0;
    virtual PreviewTextAttributes values() const = 0;
};

// The kinds of primitive a part's indices describe.
enum class PreviewPrimitive : std::uint32_t { None = 0, Segments = 1, Triangles = 2, Quadrilaterals = 3 };

struct D3DPreviewTessData {
    std::uint32_t primitiveKind = 0;
    std::uint32_t secondWord = 0;
    Zyn::ZynSequence<std::uint32_t> firstIndexList;
    // Indices into the preview's point list.
    Zyn::ZynSequence<int> indices;
    Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface> attributes;
    // The texts a label part shows.
    Zyn::ZynSequence<icu::UnicodeString> labels;
    Zyn::ZynSequence<std::uint32_t> thirdList;
    // One value per point, coloured through the colour map.
    Zyn::ZynSequence<float> values;
    std::uint32_t colorMode = 0;
    Zyn::ZynIService colorMap;
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> vertices;
    // How the part's labels are written; a record from `initD3DPreviewTessData` has one to set.
    Zyn::ZynSmartPointer<ZynIDisplay3DTextAttributeAdapterInterface> textAttributes;
};

// A ready record: no primitive, empty lists, no drawing attributes yet (the display data manager
// makes those), and text attributes of its own with nothing set.
D3DPreviewTessData initD3DPreviewTessData();

struct PreviewDisplayRecord {
    // The points the parts' indices refer to; a label stands at the first.
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> points;
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> secondPoints;
    Zyn::ZynSequence<D3DPreviewTessData> records;
    // How a label's text is drawn.
    std::uint8_t textFlag = 0;
    std::string fontName;
    std::uint32_t fontSize = 0;
    std::uint16_t textColor = 0;
    std::uint8_t textAlpha = 0;
    std::uint8_t textShown = 0;
    std::uint8_t textFramed = 0;
    std::uint32_t textOffset = 0;
    Zyn::ZynIService firstService;
    Zyn::ZynIService secondService;
};

// A preview the display data manager shows.
class IDisplay3DPreviewAdapterInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IDisplay3DPreviewAdapter",
                                                        {0x2e7a4f91c06b5d38, 0xa4d81e3c97f2b065}};

    // Takes the preview off the view; a second removal fails.
    virtual Zyn::ZynResult_22_3 remove() = 0;
    // New points for the preview's parts; `values` per point as the record's.
    virtual Zyn::ZynResult_22_3 replacePoints(const Zyn::ZynSequence<std::uint32_t>& values,
                                              const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points) = 0;
    virtual Zyn::ZynResult_22_3 setVisible(bool visible) = 0;
    // Drawing flags of one part, by its place among the preview's parts; a place past them fails.
    virtual Zyn::ZynResult_22_3 setRecordFlags(std::uint32_t part,
                                               const Zyn::ZynSequence<std::uint8_t>& flags) = 0;
    // Shows the preview (any value but 0) or keeps it hidden (0).
    virtual Zyn::ZynResult_22_3 show(std::int32_t shown) = 0;
    // New places for some of the preview's points, by their places in its list (the i-th index
    // takes the i-th point); an index past the list, or fewer points than indices, refuses the whole
    // update.
    virtual Zyn::ZynResult_22_3 updatePoints(const Zyn::ZynSequence<std::uint32_t>& indices,
                                             const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points) = 0;
    // New drawing attributes of one part, by its place among the preview's parts; a place past them,
    // or no attributes, fails.
    virtual Zyn::ZynResult_22_3 setRecordAttributes(
        std::uint32_t part, const Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface>& attributes) = 0;
};

// One part of a shown preview as the view draws it.
struct ShownPreviewPart {
    std::uint32_t primitiveKind = 0;
    std::vector<int> indices;
    std::vector<float> values;
    std::uint32_t colorMode = 0;
    bool hasColorMap = false;
    PreviewAttributes attributes;
    PreviewTextAttributes text;
    std::vector<std::uint8_t> flags;
};

// What the view shows of one preview, readable.
struct ShownPreview {
    std::uint64_t id = 0;
    std::vector<ShownPreviewPart> parts;
    std::vector<icu::UnicodeString> labels;
    std::vector<Zyn::ZynFloat3DPoint> points;
    std::string fontName;
    bool visible = false;
};

}  // namespace host
