#pragma once
// The colours the host gives new display objects: a fixed palette walked per entity type key, so that
// each type's colours repeat from run to run. Reached through `ServiceHelper::getColorManager`; how
// far each type has walked is kept with the rest of the view's state in `DisplayState`.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/display/colormanager.h"

namespace host {

class ColorManager {
  public:
    static Zyn::ZynSmartPointer<ZynIColorManagerInterface> service();
    // The colour that the next request for the type would answer, without taking it.
    static std::uint32_t peekColor(const icu::UnicodeString& typeKey);
};

}  // namespace host
