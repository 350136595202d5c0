#pragma once
// The property keys of beam shapes, as the beam panel and the beam commands name them.

namespace host::beamkey {

// A standard shape: its form's catalogue number, its dimensions (a sequence of unit values, in the
// form's order) and whether it takes loads as input.
inline constexpr const char* StandardType = "ObjEdit.Beam.Shape.Standard.Type";
inline constexpr const char* StandardValues = "ObjEdit.Beam.Shape.Standard.Values";
inline constexpr const char* LoadInput = "ObjEdit.Beam.Shape.Standard.LoadInput";

}  // namespace host::beamkey
