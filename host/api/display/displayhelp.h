#pragma once
// Whether the view shows a type of entity at all (shell elements, sheet bodies, ...), as the user
// switches it in the display menu, and whether it shows one entity.

#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"

namespace host {

class DisplayHelp {
  public:
    // `visible` becomes whether entities of the type are shown; every type is until hidden.
    static Zyn::ZynResult_22_3 isVisible(const EntityTypeID& type, bool& visible);
    static void setVisible(const EntityTypeID& type, bool visible);
    // True when the view shows the entity: its type is shown and the entity is not hidden. False
    // for an empty reference.
    static bool isDisplay(const EntityReference& reference);
};

}  // namespace host
