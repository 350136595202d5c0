// The display data manager's previews of the tools' own geometry: the attributes of a part, and the
// previews the view shows until their tool removes them.

#include "host/display/previewadapters.h"

#include <algorithm>
#include <array>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/display/displaystate.h"

namespace host {

namespace {

// The attributes a part was given, kept with the part as the view draws it; or those of a
// display attribute set, which it no longer edits once the set is removed.
class AttributesAdapter final : public Zyn::Framework::ZynObjectImpl<ZynI3DAttributesAdapterInterface> {
  public:
    AttributesAdapter() = default;
    explicit AttributesAdapter(std::uint32_t attributeSet) : attributeSet_(attributeSet) {}

    // Like the other setters, this records the change twice: in the attributes that edit picks,
    // and in values_, which the previews read. values_ is written even when the attribute set is
    // gone.
    void setColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override {
        edit([&](DisplayAttributes& a) { a.color = {red, green, blue}; });
        values_.color = PreviewAttributes::Colour{red, green, blue};
    }
    void setStyle(std::uint32_t style) override {
        edit([&](DisplayAttributes& a) { a.style = style; });
        values_.style = style;
    }
    void setLineWidth(float width) override {
        edit([&](DisplayAttributes& a) { a.lineWidth = width; });
        values_.lineWidth = width;
    }
    void setSecondColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override {
        edit([&](DisplayAttributes& a) { a.secondColor = {red, green, blue}; });
        values_.secondColor = PreviewAttributes::Colour{red, green, blue};
    }
    void setMode(std::int32_t mode) override {
        edit([&](DisplayAttributes& a) { a.mode = mode; });
        values_.mode = mode;
    }
    void setPointSize(float size, bool scaled) override {
        edit([&](DisplayAttributes& a) {
            a.pointSize = size;
            a.scaled = scaled;
        });
        values_.pointSize = size;
        values_.pointSizeScaled = scaled;
    }
    void setOpacity(float opacity) override {
        edit([&](DisplayAttributes& a) { a.opacity = opacity; });
        values_.opacity = opacity;
    }
    void setDrawnOver(bool over) override {
        edit([&](DisplayAttributes& a) { a.drawnOver = over; });
        values_.drawnOver = over;
    }
    // Returns a copy, so a setter called later doesn't reach a preview that has already taken the
    // values; setRecordAttributes has to pass them on again.
    PreviewAttributes values() const override { return values_; }

  private:
    template <class Change>
    void edit(Change&& change) {
        // Set number 0 stands for no set, and the change then goes to the adapter's own
        // attributes. Otherwise the set is looked up at every change and its pointer is not kept,
        // because the set may be removed between two calls; a null result drops the change.
        DisplayAttributes* target =
            attributeSet_ == 0 ? &own_ : DisplayState::instance().attributeSets().attributes(attributeSet_);
        if (target != nullptr) {
            change(*target);
        }
    }

    DisplayAttributes own_;
    std::uint32_t attributeSet_ = 0;
    // What was set, as the part's readers see it.
    PreviewAttributes values_;
};

// A handle to one shown preview. It holds just the id and looks the preview up in the display
// state on every call, so once the preview is gone calls fail instead of touching freed memory.
// Dropping the handle doesn't remove the preview; that takes remove.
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
        // The whole list is replaced and may change in length, while the parts keep the indices
        // they had.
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
    Zyn::ZynResult_22_3 setRecordFlags(std::uint32_t part,
                                       const Zyn::ZynSequence<std::uint8_t>& flags) override {
        ShownPreview* shown = DisplayState::instance().findPreview(id_);
        // Parts count from 0 in the order of the records given to create3DPreview: with two
        // records, part 1 is the last and part 2 fails.
        if (shown == nullptr || part >= shown->parts.size()) {
            return Zyn::ZynResult_22_3::failure();
        }
        shown->parts[part].flags.assign(flags.begin(), flags.end());
        return {};
    }
    // Any number other than 0 shows the preview, negative ones too.
    Zyn::ZynResult_22_3 show(std::int32_t shown) override { return setVisible(shown != 0); }
    Zyn::ZynResult_22_3 updatePoints(const Zyn::ZynSequence<std::uint32_t>& indices,
                                     const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points) override {
        ShownPreview* shown = DisplayState::instance().findPreview(id_);
        // Every index is checked before the first point is written, so a failed call moves
        // nothing. With five points shown, indices {1, 4} pass, and {1, 5} fail with point 1
        // unmoved. Surplus points are ignored, but too few are refused.
        if (shown == nullptr || points.size() < indices.size() ||
            std::any_of(indices.begin(), indices.end(),
                        [shown](std::uint32_t index) { return index >= shown->points.size(); })) {
            return Zyn::ZynResult_22_3::failure();
        }
        // Points go by position: indices {4, 1} put the first new point at 4 and the second at 1.
        // If an index is repeated, the last point given for it stays.
        for (std::size_t i = 0; i < indices.size(); ++i) {
            shown->points[indices[i]] = points[i];
        }
        return {};
    }
    Zyn::ZynResult_22_3 setRecordAttributes(
        std::uint32_t part,
        const Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface>& attributes) override {
        ShownPreview* shown = DisplayState::instance().findPreview(id_);
        if (shown == nullptr || part >= shown->parts.size() || attributes.isNull()) {
            return Zyn::ZynResult_22_3::failure();
        }
        // Takes all the values at once in place of the part's former ones; nothing is merged.
        shown->parts[part].attributes = attributes->values();
        return {};
    }

  private:
    std::uint64_t id_;
};

// Gathers the text settings until create3DPreview copies them into the part.
class TextAttributesAdapter final
    : public Zyn::Framework::ZynObjectImpl<ZynIDisplay3DTextAttributeAdapterInterface> {
  public:
    void setFont(const std::string& name, std::uint32_t size) override {
        values_.fontName = name;
        values_.fontSize = size;
    }
    void setTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override {
        values_.color = PreviewAttributes::Colour{red, green, blue};
    }
    void setFramed(bool framed) override { values_.framed = framed; }
    PreviewTextAttributes values() const override { return values_; }

  private:
    PreviewTextAttributes values_;
};

}  // namespace

// The record comes with its text adapter in place. The adapter for its other attributes is added
// separately, by createAttributesAdapter.
D3DPreviewTessData initD3DPreviewTessData() {
    D3DPreviewTessData record;
    record.textAttributes = Zyn::Framework::makeObject<TextAttributesAdapter>();
    return record;
}

Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface> attributeSetAdapter(std::uint32_t id) {
    return Zyn::ZynSmartPointer<ZynI3DAttributesAdapterInterface>(new AttributesAdapter(id));
}

// Calling this again gives the part a fresh adapter, and what was set through the former one no
// longer counts for it.
Zyn::ZynResult_22_3 createAttributesAdapter(D3DPreviewTessData& part) {
    part.attributes = Zyn::Framework::makeObject<AttributesAdapter>();
    return {};
}

// Copies the record's points, indices, values and settings into the display state, so later
// changes to the record don't alter the preview. The caller gets an adapter that knows the preview
// by its new id.
Zyn::ZynResult_22_3 create3DPreview(const PreviewDisplayRecord& record,
                                    Zyn::ZynSmartPointer<IDisplay3DPreviewAdapterInterface>& preview) {
    ShownPreview shown;
    shown.points.assign(record.points.begin(), record.points.end());
    for (const auto& part : record.records) {
        // Labels of all parts go into one list in part order: with two labels in the first part
        // and three in the second, the second part's begin at position 2.
        shown.labels.insert(shown.labels.end(), part.labels.begin(), part.labels.end());
        ShownPreviewPart drawn;
        drawn.primitiveKind = part.primitiveKind;
        drawn.indices.assign(part.indices.begin(), part.indices.end());
        drawn.values.assign(part.values.begin(), part.values.end());
        drawn.colorMode = part.colorMode;
        // Only the presence of a colour map is noted, not the map itself.
        drawn.hasColorMap = !part.colorMap.isNull();
        // A part without an adapter keeps the default attributes; the same goes for its text
        // below.
        if (!part.attributes.isNull()) {
            drawn.attributes = part.attributes->values();
        }
        if (!part.textAttributes.isNull()) {
            drawn.text = part.textAttributes->values();
        }
        // One part is added per record, without skipping any, which keeps part numbers equal to
        // record positions for setRecordFlags and setRecordAttributes.
        shown.parts.push_back(std::move(drawn));
    }
    shown.fontName = record.fontName;
    // The preview is moved into the display state, so shown must not be read after this; the id is
    // the way back to it.
    const std::uint64_t id = DisplayState::instance().addPreview(std::move(shown));
    preview = Zyn::Framework::makeObject<PreviewAdapter>(id);
    return {};
}

}  // namespace host
