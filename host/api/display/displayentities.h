#pragma once
// Display entities: entities of the view only that compute what they show themselves, made by the
// entity factory (`createDisplayEntity`) for a tool's preview. The section display cuts the
// entities it is given (bodies by their geometry, meshes element by element) by its plane and
// shows the cut; the plane display shows a square plane; the
// axes display shows three axes at a point. Each is an `IEntityInterface` that a preview group can
// hold; nothing of them is journaled or in the fingerprint.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/entity.h"

namespace host {

// What every display entity does: be shown, hidden and brought up to date.
class IDisplayEntityInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IDisplayEntity",
                                                        {0x63b0d2e95a4c1f87, 0x8e2d7a14c69b05f3}};
    virtual void show() = 0;
    virtual void hide() = 0;
    // Computes what the entity shows from its settings.
    virtual void update() = 0;
};

// The vertices of what a display entity shows.
class I3DItemInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.I3DItem",
                                                        {0x1f84c6a3b70e29d5, 0xc35e8b02d9a47f16}};
    virtual Zyn::ZynSequence<Zyn::ZynFloat3DPoint> getPoints() = 0;
    // The references of the pieces the view draws the item with, each typed by its kind of piece,
    // so that a display attribute set can be applied to one kind; `others` receives what the item
    // draws beside them.
    virtual void getDisplayParts(host::EntityReferenceSequence& parts,
                                 host::EntityReferenceSequence& others) = 0;
};

// The cut of entities by a plane.
class IXSectionDisplayEntityInterface : public IDisplayEntityInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IXSectionDisplayEntity",
                                                        {0x94e1b7c25d03a6f8, 0x27c5f9e1b46d80a3}};
    using ZynParent = IDisplayEntityInterface;
    // Whether the cut is drawn filled.
    virtual void setFilled(bool filled) = 0;
    virtual void setFrame(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                          const Zyn::ZynDouble3DPoint& up) = 0;
    virtual void setEntities(const drovek::vorla::appfw::IEntities& entities) = 0;
    // What to cut, named as picks name it: parts, instances, geometry bodies and whole meshes.
    virtual void setReferences(const EntityReferenceSequence& references) = 0;
};

// A square plane.
class IPlaneDisplayEntityInterface : public IDisplayEntityInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IPlaneDisplayEntity",
                                                        {0x5ad9c31e07b64f28, 0xe0b7249c5f1a83d6}};
    using ZynParent = IDisplayEntityInterface;
    virtual void setLineWidth(float width) = 0;
    virtual void setOffset(const Zyn::ZynDouble3DPoint& offset) = 0;
    // The plane's size over that of the entities it covers.
    virtual void setScale(double scale) = 0;
    virtual void setFilled(bool filled) = 0;
    virtual void setTransparency(double transparency) = 0;
    virtual void setFrame(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                          const Zyn::ZynDouble3DPoint& up) = 0;
    virtual void setEntities(const drovek::vorla::appfw::IEntities& entities) = 0;
    // The references whose cut the plane covers, as `IXSectionDisplayEntityInterface` takes them.
    virtual void setReferences(const EntityReferenceSequence& references) = 0;
};

// Three axes at a point.
class IAxesDisplayEntityInterface : public IDisplayEntityInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IAxesDisplayEntity",
                                                        {0xb8f05e2a9c317d64, 0x4a9d6c08e2f51b37}};
    using ZynParent = IDisplayEntityInterface;
    virtual void setOrigin(const Zyn::ZynFloat3DPoint& origin) = 0;
    virtual void setAxes(const Zyn::ZynFloat3DPoint& x, const Zyn::ZynFloat3DPoint& y,
                         const Zyn::ZynFloat3DPoint& z) = 0;
};

// One set of a marker's glyphs: of one glyph type, drawn as the marker name says, one at each
// position, turned along the direction of the same place.
struct MarkerGlyphSet {
    icu::UnicodeString glyphType;
    std::string markerName;
    float size = 0.0F;
    std::uint32_t colour = 0;
    std::vector<Zyn::ZynFloat3DPoint> positions;
    std::vector<Zyn::ZynFloat3DPoint> directions;
};

// What the view shows of a display entity, readable.
struct ShownDisplayEntity {
    icu::UnicodeString name;
    icu::UnicodeString type;
    bool visible = false;
    int updates = 0;
    Zyn::ZynDouble3DPoint origin;
    std::vector<Zyn::ZynDouble3DPoint> axes;  // x, y, z once set
    std::vector<Zyn::ZynFloat3DPoint> points;
    // A marker's glyph sets, and the entity it stands for.
    std::vector<MarkerGlyphSet> glyphs;
    EntityReference standsFor;
    // What a pick of the entity names: a marker's own reference, none for other entities.
    EntityReference pickedAs;
};

// The display entities the view holds, in the order they were made.
std::vector<ShownDisplayEntity> shownDisplayEntities();

}  // namespace host
