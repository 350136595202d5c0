#pragma once
// The entity types of the finite-element mesh: meshes, elements, faces, edges and nodes.

namespace host::entitytype {
inline constexpr const char16_t* FEM1DElement = u"FEM.Simulation.1DElement";
inline constexpr const char16_t* FEM1DMesh = u"FEM.Simulation.1DMesh";
inline constexpr const char16_t* FEM2DContinuousMesh = u"FEM.Simulation.2DContinuousMesh";
inline constexpr const char16_t* FEM2DElement = u"FEM.Simulation.2DElement";
inline constexpr const char16_t* FEM3DElement = u"FEM.Simulation.3DElement";
inline constexpr const char16_t* FEMContinuousMesh = u"Simulation.FEM.ContinuousMesh";
inline constexpr const char16_t* FEMElementEdge = u"FEM.Simulation.ElementEdge";
inline constexpr const char16_t* FEMElementFace = u"FEM.Simulation.ElementFace";
inline constexpr const char16_t* FEMMeshBody = u"Simulation.FEM.MeshBody";
inline constexpr const char16_t* FEMMeshGroup = u"FEM.Simulation.MeshGroup";
inline constexpr const char16_t* FEMNode = u"Simulation.FEM.Node";
}  // namespace host::entitytype

// Class names of the meshes a mesh body holds: its FE meshes and the continuous meshes that gather
// them. A continuous mesh's class is its entity type, which the selection filters know it by.
namespace host::objectclass {
inline constexpr const char16_t* FEMesh = host::entitytype::FEM1DMesh;
inline constexpr const char16_t* ContinuousMesh = host::entitytype::FEMContinuousMesh;
}  // namespace host::objectclass

// Flags of FE and continuous meshes (`IMeshInterface::setBoolProperty`).
namespace host::meshproperty {
// Set on an FE mesh that holds the free nodes of a mesh body without elements, and on the
// continuous mesh that gathers it.
inline constexpr const char* NodeMeshBody = "FEM.Node_MeshBody";
}  // namespace host::meshproperty
