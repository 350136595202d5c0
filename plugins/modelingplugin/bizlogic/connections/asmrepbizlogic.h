#pragma once
// Assembly representations made from picks: the picks are sorted by the assembly instance they
// belong to, each sub-assembly instance that holds picks gets a nested representation of its own,
// folded from the deepest instances up, and what reaches the top instance becomes the members of
// a new representation of the assembly, shown under it in the browser.

#include <optional>

#include "plugins/modelingplugin/api/iassemblyrepbizlogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"

namespace drovek::vorla::plugin::modeling {

class AsmRepBizLogic final : public IBizlogic, public IAssemblyRepBizLogic {
  public:
    Representation addAsmRep(const host::EntityReference& assembly, const icu::UnicodeString& name,
                             std::int32_t option, const EntityList& picks) override;
    Representation addAsmRepWithTie(const host::EntityReference& assembly, const icu::UnicodeString& name,
                                    std::int32_t option, const EntityList& picks,
                                    const EntityList& owners) override;
    // Empty when a tie edge has no owner, or when what remains cannot be carried up to `top`.
    appfw::IEntities collectRepMembers(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& top,
                                       const appfw::IEntities& picks,
                                       const appfw::IEntities& owners) override;

  private:
    Representation addRepresentation(const host::EntityReference& assembly, const icu::UnicodeString& name,
                                     std::int32_t option, const EntityList& picks, const EntityList& owners);
};

// The members under `top`, or nothing when a tie edge among the picks has no owner or the picks
// cannot be carried up to `top`; nothing is made before the picks and owners are checked.
std::optional<appfw::IEntities> gatherRepMembers(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& top,
                                                 const appfw::IEntities& picks,
                                                 const appfw::IEntities& owners);
// The same for picks handed over, each let go once it is filed.
std::optional<appfw::IEntities> gatherRepMembers(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& top,
                                                 appfw::IEntities&& picks, const appfw::IEntities& owners);

}  // namespace drovek::vorla::plugin::modeling
