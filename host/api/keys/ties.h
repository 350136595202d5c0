#pragma once
// The entity types, classes and commands of the discrete ties and node ties, and the names of the
// discrete-tie tool and its panel: the commands it is filed under and the type keys of the tie's
// glyph pieces.

namespace host::entitytype {
inline constexpr const char16_t* DiscreteTieCompliant = u"Simulation.Modeling.DiscreteTie.Compliant";
inline constexpr const char16_t* DiscreteTieCompliantReferencePoint =
    u"Simulation.Modeling.DiscreteTie.Compliant.ReferencePoint";
inline constexpr const char16_t* DiscreteTieContainer = u"Simulation.Modeling.DiscreteTieContainer";
inline constexpr const char16_t* DiscreteTieRep = u"Simulation.Modeling.DiscreteTieRep";
inline constexpr const char16_t* DiscreteTieRigid = u"Simulation.Modeling.DiscreteTie.Rigid";
inline constexpr const char16_t* DiscreteTieRigidReferencePoint =
    u"Simulation.Modeling.DiscreteTie.Rigid.ReferencePoint";
inline constexpr const char16_t* NodeTie = u"Simulation.Modeling.NodeTie";
// The group that holds the preview parts of the node ties being edited.
inline constexpr const char16_t* NodeTiePreviewGroup = u"Modeling.NodeTie.Preview.Group";

// An edge of a tie, picked for an assembly representation with the instance that owns it.
inline constexpr const char16_t* TieEdge = u"TIEEDGE";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* NodeTie2 = u"Interactions::NodeTie2";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* EditDiscreteTie = "EditDiscreteTie";
inline constexpr const char* CreateDiscreteTie = "CreateDiscreteTie";
}  // namespace host::commandname

// The discrete-tie tool's names.
namespace host::discretetie {
// The commands the registry files the tool under, and the ties-tool stage-button service's.
inline constexpr const char* InitCommand = "InitDiscreteTie";
inline constexpr const char* GestureCommand = "DiscreteTieGesture";
inline constexpr const char* CreateCommand = commandname::CreateDiscreteTie;
inline constexpr const char* EditCommand = commandname::EditDiscreteTie;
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
