#pragma once
// The entity factory's side of the display entities.

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"

namespace host {

// A new display entity of the type, named; empty for a type that is none.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> makeDisplayEntity(
    const icu::UnicodeString& type, const icu::UnicodeString& name);
// The view lets the entity go; false for an entity that is not a display entity, or is gone.
bool deleteDisplayEntity(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity);
// The view forgets the display entities of the host before.
void forgetDisplayEntities();

}  // namespace host
