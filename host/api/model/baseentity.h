#pragma once
// The modeling plug-in's entity over the application-framework entity: a 32-bit id, a status that
// parents take note of, the display name and edit mark the browser shows, and the index of the
// entity's node in the model browser.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

// The browser index of an entity without a node.
inline constexpr std::uint32_t NoBrowserNode = 0xFFFFFFFF;

class IBaseEntityInterface : public appfw::IEntityInterface {
  public:
    using ZynParent = appfw::IEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IBaseEntity",
                                                        {0xf862cc6d0c6b358d, 0x816db83acef45c02}};

    // 0 when the entity has nothing to report.
    virtual std::int32_t getStatus() = 0;
    // The index of the entity's node in the model browser, `NoBrowserNode` without one.
    virtual std::uint32_t getBrowserIndex() = 0;
    // The parent takes note of a child with a status; a child noted twice is noted once.
    virtual void addStatusChild(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& child) = 0;
    virtual void removeStatusChild(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& child) = 0;
    virtual std::uint64_t getStatusChildCount() = 0;
    virtual void setDisplayName(const icu::UnicodeString& name) = 0;
    virtual icu::UnicodeString getDisplayName() = 0;
    // The mark of an entity that a tool is editing.
    virtual void setBeingEdited(bool editing) = 0;
    virtual bool isBeingEdited() = 0;
    // Children left out of the entity's display (and back in).
    virtual void excludeChild(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& child) = 0;
    virtual void includeChild(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& child) = 0;
    virtual bool isChildExcluded(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& child) = 0;
    virtual std::uint32_t getId() = 0;

    ~IBaseEntityInterface() override = default;
};

// Entities of the modeling plug-in, in order, as the builders hand them on.
using IBaseEntitySequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<IBaseEntityInterface>>;

}  // namespace drovek::vorla::plugin::modeling
