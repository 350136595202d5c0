#pragma once
// The entity factory's side of the display entities.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"

namespace host {

// A new display entity of the type, named; empty for a type that is none.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> makeDisplayEntity(
    const icu::UnicodeString& type, const icu::UnicodeString& name);
// The display entity of the type with this id while the view holds it; empty otherwise. Only
// the span previews are found by id.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> findDisplayEntity(const icu::UnicodeString& type,
                                                                               std::uint64_t id);
// The view lets the entity go; false for an entity that is not a display entity, or is gone.
bool deleteDisplayEntity(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity);
// The view forgets the display entities of the host before.
void forgetDisplayEntities();

}  // namespace host
