#pragma once
// Whether the view shows a type of entity at all (shell elements, sheet bodies, ...), as the user
// switches it in the display menu.

#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"

namespace host {

class DisplayHelp {
  public:
    // `visible` becomes whether entities of the type are shown; every type is until hidden.
    static Zyn::ZynResult_22_3 isVisible(const EntityTypeID& type, bool& visible);
    static void setVisible(const EntityTypeID& type, bool visible);
};

}  // namespace host
