#pragma once
// How the orientation panel lights a coordinate system in the view: one display attribute set for
// each kind of piece the view draws a system with (its cylinder, axes, sphere and centre marker),
// made when a panel session starts and removed when it ends.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"

namespace drovek::vorla::plugin::modeling {

class CoordSysHighlight {
  public:
    // Without a display data manager the record stays empty and lights nothing.
    CoordSysHighlight();
    ~CoordSysHighlight();
    CoordSysHighlight(const CoordSysHighlight&) = delete;
    CoordSysHighlight& operator=(const CoordSysHighlight&) = delete;

    // The entity type ids of the pieces (the host's are 64 bits wide) and, at the same index, the id of the
    // set made for each.
    const Zyn::ZynSequence<std::uint64_t>& typeIds() const { return typeIds_; }
    const Zyn::ZynSequence<std::uint32_t>& attributeIds() const { return attributeIds_; }

    static Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayDataManager();

  private:
    Zyn::ZynSequence<std::uint64_t> typeIds_;
    Zyn::ZynSequence<std::uint32_t> attributeIds_;
};

}  // namespace drovek::vorla::plugin::modeling
