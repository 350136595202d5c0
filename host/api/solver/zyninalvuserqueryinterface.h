#pragma once
// The questions a solver runner or the bulk-data reader puts to the user, answered by the plug-in.
// Its operations are declared with the host code that calls them.

#include "framework/kernel/zyniserviceinterface.h"

namespace Zyn::Nalv {

class ZynINalvUserQueryInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Nalv.ZynINalvUserQuery",
                                                        {0x07039e1dba923392, 0xb328f188bc721071}};
};

}  // namespace Zyn::Nalv
