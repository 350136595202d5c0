#pragma once
// The names of the discrete-tie tool and its panel: the commands it is filed under, the events the
// ties panel and the tool send one another, and the type keys of the tie's glyph pieces.

namespace host::discretetie {

// The commands the registry files the tool under, and the ties-tool stage-button service's.
inline constexpr const char* InitCommand = "InitDiscreteTie";
inline constexpr const char* GestureCommand = "DiscreteTieGesture";
inline constexpr const char* CreateCommand = "CreateDiscreteTie";
inline constexpr const char* EditCommand = "EditDiscreteTie";
inline constexpr const char* StageButtonsCommand = "TiesToolProperty";

// The type keys of the pieces a tie is drawn with (the reference points' are
// `entitytype::DiscreteTieRigidReferencePoint` and `entitytype::DiscreteTieCompliantReferencePoint`).
inline constexpr const char16_t* RigidAttachmentPoints =
    u"Simulation.Modeling.DiscreteTie.Rigid.AttachmentPoints";
inline constexpr const char16_t* RigidSpiderLine = u"Simulation.Modeling.DiscreteTie.Rigid.SpiderLine";
inline constexpr const char16_t* CompliantAttachmentPoints =
    u"Simulation.Modeling.DiscreteTie.Compliant.AttachmentPoints";
inline constexpr const char16_t* CompliantSpiderLine =
    u"Simulation.Modeling.DiscreteTie.Compliant.SpiderLine";

}  // namespace host::discretetie
