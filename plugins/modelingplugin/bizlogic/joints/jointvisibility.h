#pragma once
// Whether the view shows an entity, read and written through the shell's viewport, so that a joint
// moved from one joint group to another keeps how the old group and the joint were shown.

#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"

namespace drovek::vorla::plugin::modeling {

// The entity's visibility in the view, as a bool; failure without the shell's viewport.
Zyn::ZynResult_22_3 getEntityVisibility(const host::EntityReference& entity, Zyn::ZynAny_22_3& value);
// Shows or hides the entity as `value` says; failure without the viewport or for a value that is
// no bool.
Zyn::ZynResult_22_3 setEntityVisibility(const host::EntityReference& entity, const Zyn::ZynAny_22_3& value);

}  // namespace drovek::vorla::plugin::modeling
