#pragma once
// The host's stand-in for an eigenvalue solver. It takes the meshes a modes scenario covers as a
// network of springs, one between every two nodes of an element with the inverse of their distance
// as its stiffness, and lumps each element's unit mass onto its nodes in equal shares; the modes
// of that network are the frequencies it answers. It is small and dense, so it takes models of up
// to `MaxSolvedNodes` nodes.

#include <cstddef>
#include <vector>

#include "host/api/mesh/mesh.h"
#include "host/model/modelobject.h"

namespace host::modal {

inline constexpr std::size_t MaxSolvedNodes = 1500;

// The meshes a modes scenario covers: those of the part its FE representation stands for and of
// what its simulation part representations name (a part, an FE part representation, or an
// assembly representation's FE part members), each part once, in that order.
std::vector<MeshPtr> meshesOf(ModelObject& scenario);

std::size_t nodeCount(const std::vector<MeshPtr>& meshes);

// The lowest `modes` frequencies (Hz) of the meshes, lowest first; fewer when they have fewer
// nodes. The meshes must not hold more than `MaxSolvedNodes` nodes together.
std::vector<double> frequencies(const std::vector<MeshPtr>& meshes, std::size_t modes);

}  // namespace host::modal
