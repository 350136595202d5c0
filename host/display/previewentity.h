#pragma once
// The host's preview entity: an entity of the view only, outside the model store. A child refers to
// its parent; a parent finds its children through the view's register, so that no two entities keep
// each other alive.

#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/commonservice.h"
#include "host/api/model/entity.h"
#include "host/model/propertytable.h"

namespace host {

class PreviewEntity final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityInterface, IManipulatorSupport> {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

    PreviewEntity(std::int32_t kind, icu::UnicodeString name);

    // The live preview entities, in the order they were made.
    static std::vector<PreviewEntity*> all();
    static PreviewEntity* find(std::uint64_t instance);
    static PreviewEntity* of(const Zyn::ZynIServiceInterface* service);
    // Forgets the entities of the host before (they may live on in a tool that still holds them).
    static void forgetAll();

    // The service name stays the framework's; this is the entity's.
    using Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityInterface, IManipulatorSupport>::getName;
    icu::UnicodeString getName() const override { return name_; }
    std::wstring getWideName() override;
    icu::UnicodeString getTypeName() override;
    icu::UnicodeString getTypeLabel() override { return u"Preview"; }
    EntityPointer getParent() override { return parent_; }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> getChildren() override;
    std::uint64_t getChildCount() override;
    Zyn::ZynResult_22_3 addChild(const EntityPointer& child) override;
    Zyn::ZynResult_22_3 removeChild(const EntityPointer& child) override;
    Zyn::ZynResult_22_3 setParent(const EntityPointer& parent) override;
    EntityReference getEntityReference() override;
    Zyn::ZynResult_22_3 getProperty(const std::string& key, Zyn::ZynAny_22_3& value) override;
    Zyn::ZynResult_22_3 setProperty(
        const std::string& key, const Zyn::ZynAny_22_3& value,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) override;
    void notifyChanged(std::int32_t kind) override;

    void setEntityTypeId(std::uint64_t typeId) override { typeId_ = typeId; }
    void setPartId(std::uint32_t partId) override { partId_ = partId; }
    void setTessellationProvider(ManipulatorMarker* provider) override { provider_ = provider; }
    void setText(const icu::UnicodeString& text) override { text_ = text; }

    const icu::UnicodeString& entityName() const { return name_; }
    void rename(const icu::UnicodeString& name) { name_ = name; }
    std::int32_t kind() const { return kind_; }
    std::uint64_t typeId() const { return typeId_; }
    std::uint32_t partId() const { return partId_; }
    const icu::UnicodeString& text() const { return text_; }
    ManipulatorMarker* provider() const { return provider_; }
    // The view's own id: references name preview entities by its negative.
    std::int64_t viewId() const { return viewId_; }
    bool shownInBrowser() const { return shown_; }
    void showInBrowser(bool shown) { shown_ = shown; }
    bool notified() const { return notified_; }
    void clearNotified() { notified_ = false; }

  private:
    ~PreviewEntity() override;
    // A preview has a name and nothing more to set by key; its name is a view matter.
    static const PropertyTable<PreviewEntity>& properties();

    std::int32_t kind_;
    icu::UnicodeString name_;
    std::int64_t viewId_;
    EntityPointer parent_;
    std::vector<std::uint64_t> children_;
    std::uint64_t typeId_ = 0;
    std::uint32_t partId_ = 0;
    icu::UnicodeString text_;
    ManipulatorMarker* provider_ = nullptr;
    bool shown_ = false;
    bool notified_ = false;
};

}  // namespace host
