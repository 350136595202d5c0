#pragma once
// The making of assembly representations, as the host's "AddAsmRep" and "AddAsmRepWithTie"
// commands call it: a new representation of an assembly whose members are the picks, with one
// nested representation for each sub-assembly that holds picks. It keeps nothing between calls and
// hands back no undo command: the command's step holds what it made.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class IAssemblyRepBizLogic {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using Representation = Zyn::ZynSmartPointer<IBaseEntityInterface>;

    virtual ~IAssemblyRepBizLogic() = default;

    // The new representation of `assembly`, named `name` and made with `option`; empty when the
    // assembly names nothing or has no instance, or a pick cannot be placed.
    virtual Representation addAsmRep(const host::EntityReference& assembly, const icu::UnicodeString& name,
                                     std::int32_t option, const EntityList& picks) = 0;
    // The same, where each tie edge among the picks belongs to the instance at its position of
    // `owners`.
    virtual Representation addAsmRepWithTie(const host::EntityReference& assembly,
                                            const icu::UnicodeString& name, std::int32_t option,
                                            const EntityList& picks, const EntityList& owners) = 0;
    // The members of the representation under the top instance: the picks that belong to it
    // directly, and one nested representation for each sub-assembly branch that holds picks.
    virtual appfw::IEntities collectRepMembers(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& top,
                                               const appfw::IEntities& picks,
                                               const appfw::IEntities& owners) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
