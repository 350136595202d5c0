#pragma once
// What the display data manager does to make a colour data map.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/display/colordatamap.h"

namespace host {

// An empty band list or an unknown blend makes no map: failure, and `map` is emptied.
Zyn::ZynResult_22_3 createColorDataMap(const Zyn::ZynSequence<ColorBand>& bands,
                                       const Zyn::ZynFloat3DPoint& below, const Zyn::ZynFloat3DPoint& above,
                                       const Zyn::ZynFloat3DPoint& undefined, std::int32_t blend,
                                       Zyn::ZynSmartPointer<ZynIColorDataMapAdapterInterface>& map);

}  // namespace host
