#pragma once
// Discrete ties: a discrete tie (`objectclass::DiscreteTie`) gathers the node ties of one kind
// (rigid or compliant, all or custom degrees of freedom with one mask) on one part instance, and
// the browser shows it as a representation entity (`entitytype::DiscreteTieRep`) in the instance's
// discrete-tie group, with an entity per node tie under it. The representations' manager finds the
// discrete tie of a kind or makes it; a representation adds node ties from their creation bundle.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/nodetie.h"
#include "host/api/model/entity.h"
#include "host/api/parts/representations.h"

namespace host::objectclass {
inline constexpr const char16_t* DiscreteTie = u"Interactions::DiscreteTie";
}  // namespace host::objectclass

namespace Zyn::EOM {

using IEOMNodeTieSequence = ZynSequence<ZynSmartPointer<IEOMNodeTieInterface>>;

class IEOMDiscreteTieInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDiscreteTie",
                                                   {0x3f0b8d2c6a1e4975, 0x8d42c7b1e05f9a36}};
    // True for compliant ties (the distribution type), and for ties in custom degrees of freedom
    // (the distribution property), whose mask `getCustomDof` gives.
    virtual bool getDistributionType() = 0;
    virtual bool getDistributionProperty() = 0;
    virtual std::uint64_t getCustomDof() = 0;
    virtual void setCustomDof(std::uint64_t dof) = 0;
    // The instance whose node ties it gathers.
    virtual ZynSmartPointer<IEOMInstanceInterface> getInstance() = 0;
    // Its live node ties, in the order they were added.
    virtual IEOMNodeTieSequence getNodeTies() = 0;
    ~IEOMDiscreteTieInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::appfw {

// The manager of the discrete-tie representations (the entity factory's manager of
// `entitytype::DiscreteTieRep`).
class IDiscreteTieRepEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    using RepPointer = Zyn::ZynSmartPointer<IDiscreteTieRepEntityInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IDiscreteTieRepEntityManager",
                                                        {0x5c2e91f07b3d4a68, 0xa1f63e8d2b09c754}};
    // The discrete tie of the kind on the instance's entity; with `create` a new one is made when
    // there is none, under the next default name. The mask counts only for custom ties. Empty
    // without an instance, or when none is found and none was to be made.
    virtual RepPointer findOrCreate(bool compliant, bool custom, std::uint64_t dof,
                                    const Zyn::ZynSmartPointer<IEntityInterface>& instance, bool create) = 0;
    // An empty discrete tie under the name that "DiscreteTieName" of the parameters gives, rigid in
    // all six degrees of freedom and of no instance yet; empty without a name.
    virtual RepPointer createFromParameters(const Zyn::CmdParameters& parameters) = 0;
    // The representation a reference names: the representation itself or one of its node ties.
    virtual RepPointer getRepEntity(const host::EntityReference& reference) = 0;
    // The node tie a reference names (its entity or its model object), as a model object; empty
    // for anything else.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getNodeTieObject(
        const host::EntityReference& reference) = 0;
    // The node tie a glyph of a representation draws (a piece of it as the view picks it, such as
    // its reference point), as a model object; empty for anything else.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getGlyphObject(
        const host::EntityReference& glyph) = 0;
    ~IDiscreteTieRepEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::appfw
