#pragma once
// The material commands' feature: line-isotropic materials made from the material panel's record,
// copied with every value set on them, and moved into the trash bin and back.

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"
#include "host/api/properties/properties.h"

namespace drovek::vorla::plugin::modeling {

class ICreateMaterialBizlogic {
  public:
    virtual ~ICreateMaterialBizlogic() = default;
    // The new material; it is shown, announced and reported. A material that cannot be made is
    // reported as an error.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> createLineISOMaterial(
        MaterialParameters& parameters) = 0;
};

class ICloneBizLogic {
  public:
    virtual ~ICloneBizLogic() = default;
    // A copy of the property at `source` (a material, a shell section) with each value set on it,
    // or empty when `source` is not a property of the feature's kind.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> clone(const host::EntityReference& source) = 0;
};

// The trash bin of materials; named apart from the loads' recycling, which goes by entities.
class IRecycleMaterialBizLogic {
  public:
    virtual ~IRecycleMaterialBizLogic() = default;
    // Moves the materials into the trash bin and answers the key that brings them back.
    virtual icu::UnicodeString recycle(const Zyn::EOM::IEOMObjectSequence& materials) = 0;
    virtual Zyn::EOM::IEOMObjectSequence restore(const icu::UnicodeString& key) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
