#pragma once
// 1-D profiles and the beam shapes drawn from them. A 1-D profile is an outline drawn as named
// segments, each a polyline in the profile's own plane (x, y); a polyline whose last point is its
// first closes a loop. A 1-D profiling beam shape takes its section from one profile: the first
// closed loop is the section's outline, the other closed loops its holes, and its span sweeps that
// section along its edge. Open polylines draw, but make no section.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/eomobject.h"
#include "host/api/properties/beams.h"
#include "host/api/units/unitcodes.h"

namespace Zyn::EOM {

class IEOMProfile1DInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMProfile1D",
                                                   {0x5c1e8a3d7b2f4096, 0x93d6b1e48a2c7f15}};
    virtual icu::UnicodeString getProfileName() = 0;
    virtual bool hasSegments() = 0;
    // The segments' names and ids, in the order they were drawn (`names[i]` names `ids[i]`).
    virtual void getSegments(ZynSequence<icu::UnicodeString>& names, std::vector<std::uint32_t>& ids) = 0;
    // Whether the kernel holds the profile's outline, and the key it is held under there.
    virtual bool hasKernelGeometry() = 0;
    virtual std::string getKernelKey() = 0;
    ~IEOMProfile1DInterface() override = default;
};

// The model's 1-D profiles.
class IEOMProfile1DContainerInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMProfile1DContainer",
                                                   {0x8a3f61d2c95b4e07, 0x1f7c2a9e6d4b8053}};
    // The profiles' model objects, in the order they were made.
    virtual IEOMObjectSequence getProfiles() = 0;
    ~IEOMProfile1DContainerInterface() override = default;
};

class IEOMBeamShapeProfile1DInterface : public IEOMBeamShapeInterface {
  public:
    using ZynParent = IEOMBeamShapeInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBeamShapeProfile1D",
                                                   {0x2e7b4d9c1a8f3065, 0xc5a83f1d6e9b2047}};
    // Whether the shape names a profile, and the profile it is drawn from (empty until one is named).
    virtual bool hasProfile() = 0;
    virtual ZynSmartPointer<IEOMProfile1DInterface> getProfile() = 0;
    // Whether segments of the profile are given a thickness, and the thicknesses (lengths) with the
    // kernel's keys of the segments' curves (`host/api/geometry/profilekernel.h`), parallel: one
    // entry for each segment that carries a thickness and has a curve in the kernel.
    virtual bool hasSegmentThicknesses() = 0;
    virtual void getSegmentThicknesses(std::vector<host::FloatValue>& values,
                                       std::vector<std::uint32_t>& kernelKeys) = 0;
    ~IEOMBeamShapeProfile1DInterface() override = default;
};

}  // namespace Zyn::EOM

namespace host {

// One drawn segment of a profile: its id, its name and its polyline (x, y pairs, point after point).
struct ProfileSegmentDrawing {
    std::uint32_t id = 0;
    icu::UnicodeString name;
    std::vector<double> coordinates;
};

// Draws a 1-D profile, as the geometry plug-in's sketch hands it to the model: a new profile entity
// of that name with those segments, or the profile of that name given those segments anew. Empty
// when no model is open. Called within a user action.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> drawProfile1D(
    const icu::UnicodeString& name, const std::vector<ProfileSegmentDrawing>& segments);

// The geometry plug-in's sketch of 1-D profiles: entered with no profile open, or showing one
// profile of the model, named by the user (a model's profile name, never a path). View state.
class ProfileSketch {
  public:
    static void enter();
    // False, changing nothing, when the model has no profile of that name.
    static bool open(const icu::UnicodeString& name);
    static void leave();
    static bool isActive();
    // The profile shown; empty while none is.
    static icu::UnicodeString openProfile();
};

}  // namespace host
