#pragma once
// The geometry kernel's own 1-D profiles. The kernel holds the outline of every drawn profile that
// has a curve under a key (the model's profile tells its key); the kernel session finds the entity a
// key names, and the query tool answers that entity's 1-D profile: its segment pairs (the kernel's
// key of each segment's curve with the segment's id), its outline as the kernel samples its curves
// into polylines of points, and its tag, by which the query tool compares two profiles. The common
// geometry service answers the geometry session of the view while a model is open.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomsession.h"
#include "host/api/geometry/vector2d.h"

namespace host {

// The kernel's key of a segment's curve, then the id of the profile's segment it was made from.
using TevkSegmentPair = std::pair<std::int32_t, std::int32_t>;
using TevkPolyline = Zyn::ZynSequence<Zyn::ZynDouble2DPoint>;

class ZynITevk1DProfileInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.ZynITevk1DProfile",
                                                        {0x4b9d2e71c06a3f58, 0xa17e5c3d92b04e6f}};
    // One pair per segment, in ascending order of the segments' ids; the kernel numbers the curves
    // from 1 in that order. Failure, `pairs` empty, once the profile left the model.
    virtual Zyn::ZynResult_22_3 getSegmentPairs(Zyn::ZynSequence<TevkSegmentPair>& pairs) = 0;
    // One polyline per segment, in the order they were drawn: the points the kernel samples along
    // the segment's curve (a straight piece gives its two ends; a closed segment ends where it
    // starts). A segment whose points all coincide gives that one point. Failure as above.
    virtual Zyn::ZynResult_22_3 getOutline(Zyn::ZynSequence<TevkPolyline>& polylines) = 0;
    // The kernel's tag of the profile, the number its key carries.
    virtual std::int32_t getTag() = 0;
    ~ZynITevk1DProfileInterface() override = default;
};

class ZynITevkSessionInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Tevk.ZynITevkSession",
                                                        {0x93c05f1a7e2d4b86, 0x2d6a8e4f1c3b9075}};
    // The kernel entity held under the key; failure, `entity` empty, for a key the kernel does not
    // hold (a profile without a curve, or one that left the model).
    virtual Zyn::ZynResult_22_3 getEntityByKey(const std::string& key,
                                               Zyn::ZynSmartPointer<ZynITevkEntityInterface>& entity) = 0;
    ~ZynITevkSessionInterface() override = default;
};

class ZynIGeomCommonServiceInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Geom.ZynIGeomCommonService",
                                                        {0x6e14a9c3b85d2f07, 0xc4f2097b3a1e6d58}};
    // The geometry session of the view; failure, `session` empty, while no model is open.
    virtual Zyn::ZynResult_22_3 getActiveSession(Zyn::ZynSmartPointer<ZynIGeomSessionInterface>& session) = 0;
    ~ZynIGeomCommonServiceInterface() override = default;
};

}  // namespace host
