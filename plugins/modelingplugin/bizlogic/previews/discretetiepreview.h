#pragma once
// The previews of the discrete-tie tool. `DiscreteTiePreview` draws the tie being made or edited: a
// spider from its centre to its attachment points, green markers on those points and, unless the tie
// is made to a reference point, a white marker on the average point that ends the list.
// `DiscreteTiesPreviewMgr` keeps one `NodeTiePreview` per node tie of the tie being edited, by name:
// a "NodeTie" preview entity under a parent the tool gives, with a spider and a rigid or compliant
// tie glyph under it.

#include <unicode/unistr.h>

#include <map>
#include <memory>

#include "host/api/entity/entityfactory.h"
#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

namespace drovek::vorla::plugin::modeling {

// The tie's spider: drawn as every spider, in the tie's own line style.
class DiscreteTieSpiderTesslation : public SpiderTesslation {
  public:
    Zyn::ZynResult_22_3 getLinePrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                         Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                         Zyn::ZynSequence<std::uint32_t>& indices,
                                         host::GlyphPrimitiveStyle& style) override;
};

// The tie's markers: the attachment points in green and the point that ends the list in white, as
// two pieces; a tie to a reference point has one piece only.
class DiscreteTieMarkerTesslation : public RepProperty {
  public:
    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          host::GlyphPrimitiveStyle& style) override;
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;

    const Zyn::ZynDouble3DPointSequence& points() const { return points_; }
    void setPoints(const Zyn::ZynDouble3DPointSequence& points) { points_ = points; }
    const icu::UnicodeString& markerTypeKey() const { return markerTypeKey_; }
    void setMarkerTypeKey(const icu::UnicodeString& key) { markerTypeKey_ = key; }
    bool referencePoint() const { return referencePoint_; }
    void setReferencePoint(bool flag) { referencePoint_ = flag; }

  private:
    Zyn::ZynDouble3DPointSequence points_;
    icu::UnicodeString markerTypeKey_;
    bool referencePoint_ = false;
};

class DiscreteTiePreview : public PreviewManager {
  public:
    // Set before build: the tie is made to a reference point rather than to the average point.
    void setReferencePointMode(bool referencePoint) { referencePointMode_ = referencePoint; }

    void build() override;
    void tearDown() override;

    void setColor(std::uint32_t rgb);
    void updateMaker(bool setVisible, bool visible);
    void updateSpider(bool setVisible, bool visible);
    void clear();

    DiscreteTieSpiderTesslation* spider() const { return spider_.get(); }
    DiscreteTieMarkerTesslation* marker() const { return marker_.get(); }

  private:
    PartSlot<DiscreteTieSpiderTesslation> spider_;
    PartSlot<DiscreteTieMarkerTesslation> marker_;
    bool referencePointMode_ = false;
};

// The preview of one node tie of the tie being edited.
class NodeTiePreview {
  public:
    NodeTiePreview(std::uint32_t index, icu::UnicodeString tieType);
    NodeTiePreview(const NodeTiePreview&) = delete;
    NodeTiePreview& operator=(const NodeTiePreview&) = delete;
    ~NodeTiePreview();

    // Makes the "NodeTie" entity under the parent and its two parts; nothing without a parent.
    void build(const EntityPointer& parent);
    void setCentrePoints(const Zyn::ZynDouble3DPointSequence& points) { centres_ = points; }
    void setLegPoints(const Zyn::ZynDouble3DPointSequence& points) { legs_ = points; }
    // Spider and glyph colour; a white spider is not drawn highlighted here.
    void setColor(std::uint32_t rgb);
    void update(bool visible);
    // Moves the node tie under another parent; its parts are drawn again as attached anew.
    void reparent(const EntityPointer& parent);
    void setText(const icu::UnicodeString& text);
    // Takes the node tie off the browser and out of its group manager.
    void removeFromBrowser();
    // The glyph of the tie's type, without changing its size.
    void applyTieType(const icu::UnicodeString& tieType);

    std::uint32_t index() const { return index_; }
    const icu::UnicodeString& tieType() const { return tieType_; }
    const EntityPointer& nodeTieEntity() const { return nodeTie_; }
    const EntityPointer& parentEntity() const { return parent_; }
    SpiderTesslation* spider() const { return spider_.get(); }
    GraphTesslation* marker() const { return marker_.get(); }

  private:
    template <class Part>
    void registerPart(std::uint32_t id, const icu::UnicodeString& name, PartSlot<Part>& slot);

    Zyn::ZynSmartPointer<IBaseEntityManagerInterface> groupManager_;
    Zyn::ZynDouble3DPointSequence legs_;
    Zyn::ZynDouble3DPointSequence centres_;
    PartSlot<SpiderTesslation> spider_;
    PartSlot<GraphTesslation> marker_;
    EntityPointer nodeTie_;
    EntityPointer parent_;
    Zyn::ZynSequence<EntityPointer> partEntities_;
    std::uint32_t index_;
    icu::UnicodeString tieType_;
};

class DiscreteTiesPreviewMgr {
  public:
    DiscreteTiesPreviewMgr() = default;
    DiscreteTiesPreviewMgr(const DiscreteTiesPreviewMgr&) = delete;
    DiscreteTiesPreviewMgr& operator=(const DiscreteTiesPreviewMgr&) = delete;
    virtual ~DiscreteTiesPreviewMgr() = default;

    // Starts a new set of node ties under the parent; numbering starts again.
    void setParent(const EntityPointer& parent);
    // The preview of the node tie, made (numbered next) when there is none; `created` says which.
    NodeTiePreview* getOrCreate(const icu::UnicodeString& name, bool* created,
                                const icu::UnicodeString& tieType);
    void update(const icu::UnicodeString& name, bool visible);
    // The node tie's own reference, when it has an entity under a parent.
    host::EntityReferenceSequence collectNames(const icu::UnicodeString& name);
    // Files the preview under a new name; a name taken already keeps its own preview.
    void rename(const icu::UnicodeString& oldName, const icu::UnicodeString& newName);
    void remove(const icu::UnicodeString& name);
    void clear();
    // The name of the first preview by name that has the index; empty when none has.
    icu::UnicodeString findNameByIndex(std::uint32_t index) const;

    std::size_t size() const { return previews_.size(); }

  private:
    std::map<icu::UnicodeString, std::shared_ptr<NodeTiePreview>> previews_;
    std::uint32_t counter_ = 0;
    EntityPointer parent_;
};

}  // namespace drovek::vorla::plugin::modeling
