#pragma once
// The colours the host gives new display objects, one palette walked per entity type key
// (`ServiceHelper::getColorManager`).

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/kernel/zyniserviceinterface.h"

namespace host {

class ZynIColorManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynIColorManager",
                                                        {0x58e2c0b7a41f9d36, 0xc27d05e9b1384fa0}};

    // The next colour (0xAARRGGBB) for objects of a type; `count` colours are taken, the first answered.
    virtual std::uint32_t nextColor(const icu::UnicodeString& typeKey, std::int32_t count) = 0;
};

}  // namespace host
