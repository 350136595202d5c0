#pragma once
// What every display entity of the view is: an entity named and typed under a parent, shown or
// hidden, with the points it draws, entered in the view's register of live display entities for
// as long as the view holds it. Each kind of display entity is a class over `DisplayEntity`, in a
// file of its own kind, and the entity factory makes them by type key through the makers below.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/displayentities.h"
#include "host/model/entitylist.h"

namespace host::displayentity {

using drovek::vorla::appfw::IEntities;
using drovek::vorla::appfw::IEntityInterface;
using EntityPointer = Zyn::ZynSmartPointer<IEntityInterface>;

// The view's register of live display entities, in the order they were made.
std::map<std::uint64_t, ShownDisplayEntity*>& registry();

inline Zyn::ZynFloat3DPoint toFloat(const Zyn::ZynDouble3DPoint& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// A display entity's place in the view's register.
class ViewRegistration {
  public:
    explicit ViewRegistration(ShownDisplayEntity& shown) : shown_(shown) {}
    ViewRegistration(const ViewRegistration&) = delete;
    ViewRegistration& operator=(const ViewRegistration&) = delete;
    ~ViewRegistration() { withdraw(); }

    void enter(std::uint64_t id) {
        id_ = id;
        registry().emplace(id_, &shown_);
    }
    // Forgets the entity's place in the view; it stays alive while a tool holds it. Answers whether
    // it had one.
    bool withdraw() { return registry().erase(id_) != 0; }

  private:
    ShownDisplayEntity& shown_;
    std::uint64_t id_ = 0;
};

// What every display entity is as an entity of the view: named, typed, under a parent, shown or not.
template <class... Interfaces>
class DisplayEntity : public Zyn::Framework::ZynObjectImpl<IEntityInterface, I3DItemInterface, Interfaces...>,
                      public ViewRegistration {
  public:
    DisplayEntity(const icu::UnicodeString& type, const icu::UnicodeString& name) : ViewRegistration(shown_) {
        shown_.type = type;
        shown_.name = name;
        enter(this->getInstanceID());
    }

    using Zyn::Framework::ZynObjectImpl<IEntityInterface, I3DItemInterface, Interfaces...>::getName;
    icu::UnicodeString getName() const override { return shown_.name; }
    std::wstring getWideName() override {
        return std::wstring(shown_.name.getBuffer(), shown_.name.getBuffer() + shown_.name.length());
    }
    icu::UnicodeString getTypeName() override { return shown_.type; }
    icu::UnicodeString getTypeLabel() override { return u"Preview"; }
    EntityPointer getParent() override { return parent_; }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> getChildren() override {
        return EntityList::make({});
    }
    std::uint64_t getChildCount() override { return 0; }
    Zyn::ZynResult_22_3 addChild(const EntityPointer& /*child*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 removeChild(const EntityPointer& /*child*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 setParent(const EntityPointer& parent) override {
        parent_ = parent;
        return {};
    }
    EntityReference getEntityReference() override { return {}; }
    Zyn::ZynResult_22_3 getProperty(const std::string& /*key*/, Zyn::ZynAny_22_3& /*value*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 setProperty(
        const std::string& /*key*/, const Zyn::ZynAny_22_3& /*value*/,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& /*cmd*/) override {
        return Zyn::ZynResult_22_3::failure();
    }
    void notifyChanged(std::int32_t /*kind*/) override {}

    // A preview display is drawn whole: it has no pieces of its own kinds.
    void getDisplayParts(EntityReferenceSequence& parts, EntityReferenceSequence& others) override {
        parts.clear();
        others.clear();
    }
    Zyn::ZynSequence<Zyn::ZynFloat3DPoint> getPoints() override {
        return {shown_.points.begin(), shown_.points.end()};
    }
    void show() override { shown_.visible = true; }
    void hide() override { shown_.visible = false; }
    void update() override {
        ++shown_.updates;
        shown_.points = compute();
    }

  protected:
    ~DisplayEntity() override = default;
    virtual std::vector<Zyn::ZynFloat3DPoint> compute() = 0;
    void setFrameOf(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& normal,
                    const Zyn::ZynDouble3DPoint& up) {
        shown_.origin = origin;
        normal_ = normal;
        up_ = up;
    }

    ShownDisplayEntity shown_;
    Zyn::ZynDouble3DPoint normal_{0, 0, 1};
    Zyn::ZynDouble3DPoint up_{0, 1, 0};
    // What the entity cuts.
    EntityReferenceSequence cut_;

  private:
    EntityPointer parent_;
};

// The makers of the kinds of display entity, each for the type keys of its kind.
EntityPointer makeSectionDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name);
EntityPointer makePlaneDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name);
EntityPointer makeAxesDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name);
EntityPointer makeMarkerDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name);
EntityPointer makeJointPreviewDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name);
EntityPointer makeSpanPreviewDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name);
EntityPointer makeWarpWeftDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name);
EntityPointer makePanelOffsetPreviewDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name);
// The span preview of this id while it lives, else empty.
EntityPointer findSpanPreview(std::uint64_t id);

}  // namespace host::displayentity
