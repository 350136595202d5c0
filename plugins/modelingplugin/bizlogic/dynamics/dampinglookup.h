#pragma once
// How the damping service finds what it works on: an entity by the id the panel shows (through the
// entity factory's manager of its type) or by the reference a command carries (through the root
// manager), and the open model's system attributes. Each answers empty when there is none.

#include <cstdint>

#include "host/api/base/entityreference.h"
#include "host/api/damping/damping.h"
#include "host/api/damping/dampingentities.h"

namespace drovek::vorla::plugin::modeling::damping {

using Table = Zyn::ZynSmartPointer<IDampingTableEntityInterface>;
using GlobalDamping = Zyn::ZynSmartPointer<IGlobalStructuralDampingEntityInterface>;

Table tableById(std::uint32_t id);
GlobalDamping globalDampingById(std::uint32_t id);
Table tableByReference(const host::EntityReference& reference);
GlobalDamping globalDampingByReference(const host::EntityReference& reference);
Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface> systemAttributes();

}  // namespace drovek::vorla::plugin::modeling::damping
