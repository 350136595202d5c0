#pragma once
// The kernel's side of the model's 1-D profiles. The area that keeps the profiles tells the kernel,
// once at load, how to read the drawn segments of a profile by its tag; the kernel then answers a
// profile's key with an entity that is that profile, and builds its curves from the segments as
// they are when it is asked, so that it always draws the profile the model holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/geometry/profile.h"

namespace host {

struct KernelProfileSegment {
    std::uint32_t id = 0;
    std::vector<Point2> points;
};

// The drawn segments of the profile of a tag, in drawing order; nothing for a tag that names no
// profile with a curve.
using KernelProfileSource = std::optional<std::vector<KernelProfileSegment>> (*)(std::int32_t tag);
void setKernelProfileSource(KernelProfileSource source);

// The key the kernel holds the profile of a tag under, and the tag a key names (none for a key of
// another form).
std::string kernelProfileKey(std::int32_t tag);
std::optional<std::int32_t> kernelProfileTag(std::string_view key);

// The kernel entity of the profile of a tag; empty for a tag that names none.
Zyn::ZynSmartPointer<ZynITevkEntityInterface> kernelProfileEntity(std::int32_t tag);
// Whether the two tags' profiles draw one outline (`TevkIQueryToolInterface::compare1DProfiles`).
bool sameKernelProfiles(std::int32_t tagA, std::int32_t tagB);

}  // namespace host
