#pragma once
// The geometry session of the view: the display colouring of bodies and faces.

#include <cstdint>

#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"

namespace host {

class ZynIGeomSessionInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Geom.ZynIGeomSession",
                                                        {0xfbcdafc583ed2962, 0xf3d4b88e816afafd}};
    // What a colour reset takes off.
    static constexpr std::int32_t ContourColours = 3;

    // Takes the colours of the given kind off the referenced bodies and faces; another kind is a
    // failure that changes nothing.
    virtual Zyn::ZynResult_22_3 resetDisplayColor(std::int32_t kind,
                                                  const EntityReferenceSequence& entities) = 0;
};

}  // namespace host
