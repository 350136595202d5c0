#pragma once
// The entities of the model's damping: a damping table's and a global structural damping's entity
// over its model object, whose interfaces each answers too. Their properties: a table's "name",
// "tableType" (unsigned 32-bit), "frequencies" and "dampingValues" (lists of doubles, written
// together as the model takes them), and "active"; a global damping's "name", "coefficient"
// (`FlagDoubleValue`, unset takes the coefficient away) and "active". Writing "active" true makes
// the object the model's choice and the one before no longer; false lets the model choose none.
// Both types are found by their type keys `entitytype::DampingTable` and
// `entitytype::GlobalStructuralDamping`.

#include "host/api/damping/damping.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling {

class IDampingTableEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IDampingTableEntity",
                                                        {0x3c7e91a05b2d4f68, 0x9a14e6c28d03b75f}};
    // Whether the model's frequency responses use this table.
    virtual bool isActive() = 0;
    ~IDampingTableEntityInterface() override = default;
};

class IGlobalStructuralDampingEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IGlobalStructuralDampingEntity",
        {0x61d20f8b4ea37c95, 0xb58c3d17e2a0964f}};
    // Whether the model's frequency responses use this damping.
    virtual bool isActive() = 0;
    ~IGlobalStructuralDampingEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
