#pragma once
// The colours the host gives new display objects: a fixed palette walked per entity type key, so that
// each type's colours repeat from run to run. Reached through `ServiceHelper::getColorManager`; how
// far each type has walked is kept with the rest of the view's state in `DisplayState`.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace host {

class ZynIColorManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynIColorManager",
                                                        {0x58e2c0b7a41f9d36, 0xc27d05e9b1384fa0}};

    // The next colour (0xAARRGGBB) for objects of a type; `count` colours are taken, the first answered.
    virtual std::uint32_t nextColor(const icu::UnicodeString& typeKey, std::int32_t count) = 0;
};

class ColorManager {
  public:
    static Zyn::ZynSmartPointer<ZynIColorManagerInterface> service();
    // The colour that the next request for the type would answer, without taking it.
    static std::uint32_t peekColor(const icu::UnicodeString& typeKey);
};

}  // namespace host
