#pragma once
// Preview entities: host entities that live only in the view, made by the common service for the
// tools' previews (a layer, a group, a representation part). They form their own tree, show in the
// browser's view section, and draw what a glyph provider attached to them through
// `IManipulatorSupport` tessellates. Nothing of them is journaled or in the fingerprint.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/display/manipulatormarker.h"

namespace host {

enum class PreviewEntityKind : std::int32_t {
    Layer = 0,
    Group = 1,
    RepresentationPart = 2,
};

class IManipulatorSupport : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IManipulatorSupport",
                                                        {0x2f6d0b8e91c34a57, 0x8e13c5a7d0f2b964}};

    virtual void setEntityTypeId(std::uint64_t typeId) = 0;
    virtual void setPartId(std::uint32_t partId) = 0;
    // The provider stays the caller's; the entity only borrows it. Null detaches it.
    virtual void setTessellationProvider(ManipulatorMarker* provider) = 0;
    // A text the view shows beside the glyph.
    virtual void setText(const icu::UnicodeString& text) = 0;
};

class ZynICommonServiceInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynICommonService",
                                                        {0x93a4e1c75b0d2f86, 0x4c7f2b9e0a16d3e5}};

    // A new preview entity of the kind, named; it answers IEntityInterface and IManipulatorSupport.
    virtual Zyn::ZynIService createPreviewEntity(std::int32_t kind, const icu::UnicodeString& name) = 0;
};

}  // namespace host
