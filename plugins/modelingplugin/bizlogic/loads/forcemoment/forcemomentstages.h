#pragma once
// The stages the force/moment tool walks through, which its parts read to know what the user is
// doing: picking the regions, placing the remote point, orienting the load or aiming an arrow.

#include <cstdint>

namespace drovek::vorla::plugin::modeling {

// The tool's stages; the remote point's side is 4, 6, 8, 11 and 12.
enum ForceMomentStage : std::uint32_t {
    NotRunning = 0,
    Started = 1,
    RegionPick = 2,
    RegionsPicked = 3,
    RemotePointPick = 4,
    RegionTransform = 5,
    RemoteTransform = 6,
    RegionGlyph = 7,
    RemoteGlyph = 8,
    RegionForceArrow = 9,
    RegionMomentArrow = 10,
    RemoteForceArrow = 11,
    RemoteMomentArrow = 12,
};

}  // namespace drovek::vorla::plugin::modeling
