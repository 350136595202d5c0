#pragma once
// The base of the preview managers: the glyphs one tool shows while it runs. A manager makes two
// preview entities of the host, a layer and a group under it, attaches each of its glyph parts to a
// preview entity of its own under the group, and detaches layer and group again when the tool ends.
// The glyphs' geometry comes from the parts; a manager fills their fields, marks them changed and
// updates the browser node of their entity, so that the view draws them again.
//
// Setters only store; nothing is drawn again until the manager's update operations run, so callers
// set first and update after.

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"
#include "plugins/modelingplugin/bizlogic/previews/repproperty.h"
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace drovek::vorla::plugin::modeling {

using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// Lets the entity draw nothing any more, so that the part it borrowed may go.
void detachProvider(const EntityPointer& entity);

// One glyph part of a manager and the preview entity it is attached to. The slot owns the part; a
// part is detached from its entity before it is freed, so the view never asks a freed part.
template <class Part>
struct PartSlot {
    std::unique_ptr<Part> part;
    EntityPointer entity;

    explicit operator bool() const { return part != nullptr; }
    Part* operator->() const { return part.get(); }
    Part& operator*() const { return *part; }
    Part* get() const { return part.get(); }

    // A fresh part takes the slot's place; the one before is freed.
    Part* replace(std::unique_ptr<Part> fresh = std::make_unique<Part>()) {
        detachProvider(entity);
        part = std::move(fresh);
        return part.get();
    }
    // Frees the part and lets its entity go.
    void release() {
        detachProvider(entity);
        entity = EntityPointer();
        part.reset();
    }
};

// The colour of a spider: white draws it highlighted.
void setSpiderColor(RepProperty& spider, std::uint32_t rgb);

// A display entity of the host's view (one that computes what it shows), made by the entity factory;
// empty for a type the view has none of.
EntityPointer makeDisplayEntity(const char16_t* name, const char16_t* type);
// The group holds the entity as a child, and the entity names the group its parent.
void placeUnder(const EntityPointer& group, const EntityPointer& entity);
// Takes a display entity out of its parent and out of the view; the pointer is left empty.
void removeDisplayEntity(EntityPointer& entity);

// Draws the part again: optionally shows or hides it, marks it changed and updates the browser
// node of its entity, so that the view asks it for its geometry.
void refresh(RepProperty& part, const EntityPointer& entity, bool setVisible, bool visible);
// Updates the part entity's browser node only.
void updateNode(const EntityPointer& entity);

// The spider from the anchor to the picked points and the markers on those points, which the
// point-based previews share.
struct SpiderAndMarkers {
    PartSlot<SpiderTesslation> spider;
    PartSlot<PointsTesslation> maker;

    // Spider colour (white draws it highlighted) and marker colour.
    void setColor(std::uint32_t rgb);
    void updateSpider(const Zyn::ZynDouble3DPointSequence& centres, const Zyn::ZynDouble3DPointSequence& legs,
                      bool setVisible, bool visible);
    void updateMaker(const Zyn::ZynDouble3DPointSequence& points, bool setVisible, bool visible);
    void release();
};

class PreviewManager {
  public:
    PreviewManager() = default;
    PreviewManager(const PreviewManager&) = delete;
    PreviewManager& operator=(const PreviewManager&) = delete;
    virtual ~PreviewManager();

    // Makes the layer and the group under it.
    virtual void build();
    // Detaches group and layer from the browser and from each other, and forgets the layer.
    virtual void tearDown();

    // Attaches the part, numbered `id`, to a new preview entity under the group, stored in `entity`.
    // The part starts hidden. Nothing without a group or a part.
    void addPart(std::uint32_t id, const icu::UnicodeString& name, RepProperty* part, EntityPointer& entity);
    template <class Part>
    void addPart(std::uint32_t id, const icu::UnicodeString& name, PartSlot<Part>& slot) {
        addPart(id, name, slot.get(), slot.entity);
    }

    void setSecondaryPoints(const Zyn::ZynDouble3DPointSequence& points) { secondary_ = points; }
    void setPrimaryPoints(const Zyn::ZynDouble3DPointSequence& points) { primary_ = points; }
    void setAxes(const Zyn::ZynDouble3DPoint& x, const Zyn::ZynDouble3DPoint& y,
                 const Zyn::ZynDouble3DPoint& z) {
        axes_ = {x, y, z};
    }

    const Zyn::ZynIService& layer() const { return layer_; }
    const Zyn::ZynIService& group() const { return group_; }
    const Zyn::ZynDouble3DPointSequence& secondaryPoints() const { return secondary_; }
    const Zyn::ZynDouble3DPointSequence& primaryPoints() const { return primary_; }
    const Axes& axes() const { return axes_; }

  protected:
    // The layer as an entity; empty before build and after tearDown.
    EntityPointer layerEntity() const;
    // Shows the layer, with everything under it, in the browser.
    void showLayer() const;
    // Makes and attaches a fresh spider and markers.
    void addSpiderAndMarkers(SpiderAndMarkers& parts, std::uint32_t spiderId, std::uint32_t makerId);

    Zyn::ZynDouble3DPointSequence secondary_;
    Zyn::ZynDouble3DPointSequence primary_;
    Axes axes_{};

  private:
    Zyn::ZynIService layer_;
    Zyn::ZynIService group_;
};

}  // namespace drovek::vorla::plugin::modeling
