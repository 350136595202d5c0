#pragma once
// What the modeling utilities answer that the model's own interfaces do not: the mesh body an
// analysis of a part reads, the open model as the object model sees it, bodies taken out of the
// model with undo, the colours new objects of a type are given one after the other, and the
// entities of parts, gathered under a group of their own or not.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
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
    // The entities of the parts (each made when the part has none; empty entries and objects out of
    // the model are skipped), in order. With `group`, they are placed under one new group entity
    // (`entitytype::Group`) named `name`, or, for an empty name, the group type's default name, and
    // only that group is answered: the parts are reached through it. Without it, or without a part
    // to gather, the part entities are answered. What is answered goes under `parent` when one is
    // given, and stays at the top when not. Nothing is shown in the browser here.
    static drovek::vorla::appfw::IEntities buildPartsEntities(
        const Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>>& parts,
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& parent, bool group,
        const icu::UnicodeString& name);
};

}  // namespace host
