#pragma once
// The keys of parts and assemblies: the types and classes of parts, instances, their bodies and
// their representations, and the parameters of the commands that add an assembly representation.

#include "host/api/model/propertykeys.h"

namespace host::entitytype {
inline constexpr const char16_t* AssemblyInstance = u"Simulation.AssemblyInstance";
inline constexpr const char16_t* AssemblyRep = u"Simulation.Modeling.AssemblyRep";
inline constexpr const char16_t* FEPartRep = u"Simulation.Modeling.FEPartRep";
// A browser group that gathers parts, as an import gathers the parts it makes of one file.
inline constexpr const char16_t* Group = u"Simulation.Modeling.Group";
inline constexpr const char16_t* Part = u"Simulation.Part";
inline constexpr const char16_t* PartInstance = u"Simulation.PartInstance";
}  // namespace host::entitytype

// Class names of model objects.
namespace host::objectclass {
inline constexpr const char16_t* Assembly = u"Assembly::Assembly";
inline constexpr const char16_t* AssemblyRep = u"Assembly::AssemblyRep";
inline constexpr const char16_t* FEPartRep = u"CompPart::FEPartRep";
inline constexpr const char16_t* GeomBody = u"Part::GeomBody";
inline constexpr const char16_t* Instance = u"Assembly::Instance";
inline constexpr const char16_t* MeshBody = u"Part::MeshBody";
inline constexpr const char16_t* Part = u"Part::Part";
inline constexpr const char16_t* SimulationPartRep = u"StudyManager::SimulationPartRep";
}  // namespace host::objectclass

namespace host::commandname {
inline constexpr const char* AddAsmRep = "AddAsmRep";
inline constexpr const char* AddAsmRepWithTie = "AddAsmRepWithTie";
}  // namespace host::commandname

// The arguments of "AddAsmRep" and "AddAsmRepWithTie": the assembly (a reference), the new
// representation's name and option, the picks and, for the second, the owner of each tie edge at
// its position among the picks (entity-reference lists).
namespace host::asmrepkey {
inline constexpr const char* Assembly = "assembly";
inline constexpr const char* Name = propertykey::Name;
inline constexpr const char* Option = "option";
inline constexpr const char* Picks = "picks";
inline constexpr const char* Owners = "owners";
}  // namespace host::asmrepkey
