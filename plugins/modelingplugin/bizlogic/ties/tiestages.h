#pragma once
// The stages of the discrete-tie tool, and the stage buttons that stand for them.

#include <cstdint>

namespace drovek::vorla::plugin::modeling {

enum class TieStage : std::int32_t {
    Reset = 0,             // passed through when the stages restart
    AttachmentPoints = 1,  // the attachment points are picked
    ReferencePick = 2,     // the reference point is picked in the view
    ReferenceGiven = 3,    // the reference point is given: coordinate input and manipulator
    CompliantDof = 4,      // the compliant degrees of freedom are defined
    Inactive = 5,          // the tool is not running
};

// The stage buttons of the ties panel, and the compliant stage the panel's button opens.
enum class TieStageButton : std::int32_t {
    AttachmentPoints = 0,
    ReferencePoint = 1,
    CompliantDof = 2,
};

// Where a node tie reopened in the node-tie form takes up its picking again.
enum class ResumeStage : std::uint32_t {
    AttachmentPoints = 0,
    ReferencePoint = 1,
    CompliantDof = 2,
};

}  // namespace drovek::vorla::plugin::modeling
