#pragma once
// What the modeling utilities answer that the model's own interfaces do not: the mesh body an
// analysis of a part reads, the open model as the object model sees it, bodies taken out of the
// model with undo, and the colours new objects of a type are given one after the other.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/urbase.h"
#include "host/api/mesh/femesh.h"
#include "host/api/model/entity.h"

namespace host {

class BaseHelper {
  public:
    // The part's first mesh body in creation order; empty for an empty part or one without.
    static Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface> getMeshBody(
        const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>& part);
    // The open model (it answers `Zyn::EOM::IEOMModelInterface`), or empty when none is open.
    static Zyn::ZynIService getCurrentModelEntity();
    // Takes the bodies the references name out of the model, with the command that brings them back
    // (undo) and takes them out again (redo); failure, no command, when none names a body.
    static Zyn::ZynResult_22_3 removeMBEntities(
        const EntityReferenceSequence& bodies,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command);
    // The next colour (0xAARRGGBB) of the palette of objects of the type key, taken: the next call
    // answers the one after it.
    static std::uint32_t getNextColor(const icu::UnicodeString& typeKey);
    // The colour (0xAARRGGBB) the view draws the entity in; 0 for an entity without a colour of its
    // own, or none.
    static std::uint32_t getColor(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity);
    // The entities of the part's attributes: each property (material, section, beam) that an
    // association of the part assigns, once, in the order of the part's associations, with its
    // assigned mark brought in step with the model. A property without an entity is left out; an
    // empty part, or one without associations, has none.
    static drovek::vorla::appfw::IEntities wrapAttributes(
        const Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>& part);
};

}  // namespace host
