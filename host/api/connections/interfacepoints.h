#pragma once
// The interface point as the host keeps it: a model object ("Part::InterfacePoint") with what a
// solver reads of it (the degrees of freedom it passes on, as a `DegreeFreedom` code, whether it
// spreads rigidly over its region, its description, when it has one its orientation as intrinsic
// z-x-z Euler angles, the regions it is attached to and, when it was made through one, its remote
// point), and the entity the browser shows (`entitytype::InterfacePoint`), which keeps how
// it was made: on its regions directly or through a remote point. The entity takes the interface-
// point tool's parameters as one property when it is made ("DataCreation") and again for each edit
// ("iPointparam"): the regions, the remote point and the values become the model object's, and
// what the point held before goes.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMInterfacePointInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMInterfacePoint",
                                                   {0x6da0fd3ddb39884a, 0x2a1edc86f4a150ed}};
    virtual std::uint32_t getDegreeOfFreedom() = 0;
    virtual void setDegreeOfFreedom(std::uint32_t code) = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual bool isRigidDistribution() = 0;
    virtual void setRigidDistribution(bool rigid) = 0;
    // Whether the point keeps an orientation of its own; its angles are zero while it has none.
    virtual bool hasOrientation() = 0;
    virtual std::array<double, 3> getEulerAngles() = 0;
    virtual void setOrientation(bool oriented, const std::array<double, 3>& angles) = 0;
    // The application regions the point is attached to; it holds them from then on.
    virtual IEOMObjectSequence getAttachmentRegions() = 0;
    virtual void setAttachmentRegions(const IEOMObjectSequence& regions) = 0;
    // The point region it stands on when it was made through a remote point (its place, and the
    // region of the entities it was picked on); empty for a point made on its regions directly.
    virtual ZynSmartPointer<IEOMObjectInterface> getRemoteObject() = 0;
    virtual void setRemoteObject(const ZynSmartPointer<IEOMObjectInterface>& remote) = 0;
    ~IEOMInterfacePointInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

class IInterfacePointEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IInterfacePointEntity",
                                                        {0x3ef26787d5157620, 0xd4e1ae150534a532}};
    // True when the point was made through a remote point, false when directly on its regions.
    virtual bool getCreationApproach() = 0;
    virtual void setCreationApproach(bool remote) = 0;
    // The point's own glyph in the view, which a tool switches off while it edits the point (view
    // state, outside undo).
    virtual void setOwnDisplay(bool shown) = 0;
    virtual bool isOwnDisplayed() = 0;
    ~IInterfacePointEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling

namespace host {

// The interface points that stand on the reference point of a node tie, or of any node tie of a
// discrete tie: the tie is `tie`, the model object of its entity. A point stands on nothing once its
// tie is gone, so whoever deletes the tie takes these along.
drovek::vorla::appfw::IEntities interfacePointsOnTie(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& tie);

}  // namespace host
