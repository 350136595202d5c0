#include "host/solver/modalsolver.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include "host/mesh/meshbodyobject.h"
#include "host/model/entityimpl.h"
#include "host/parts/partkinds.h"
#include "host/parts/partobjects.h"
#include "host/scenarios/scenarioobjects.h"
#include "host/scenarios/simulationpartrep.h"

namespace host::modal {
namespace {

// The shortest spring the network takes, so that two nodes at one place do not make it stiff
// without bound.
constexpr double MinimumSpringLength = 1e-9;

PartObject* partOf(ModelObject* object) {
    if (auto* representation = dynamic_cast<FEPartRepObject*>(object)) {
        return dynamic_cast<PartObject*>(representation->part());
    }
    return dynamic_cast<PartObject*>(object);
}

// The parts a represented object stands for.
void addPartsOf(ModelObject* object, std::vector<PartObject*>& parts) {
    if (auto* assembly = dynamic_cast<AssemblyRepObject*>(object)) {
        ModelObject* entity = entityOf(*assembly);
        auto* members = dynamic_cast<AssemblyRepEntity*>(entity);
        if (members == nullptr) {
            return;
        }
        for (const auto& member : members->getMembers()) {
            addPartsOf(underlyingObject(modelObjectOf(member)), parts);
        }
        return;
    }
    if (PartObject* part = partOf(object); part != nullptr && part->live()) {
        parts.push_back(part);
    }
}

}  // namespace

std::vector<MeshPtr> meshesOf(ModelObject& scenario) {
    auto* modes = dynamic_cast<ModesScenarioObject*>(&scenario);
    std::vector<PartObject*> parts;
    if (modes == nullptr) {
        return {};
    }
    addPartsOf(modelObjectOf(modes->getFERepresentation()), parts);
    for (const auto& representation : modes->getSimulationPartReps()) {
        if (auto* object = dynamic_cast<SimulationPartRepObject*>(modelObjectOf(representation))) {
            addPartsOf(object->represented(), parts);
        }
    }
    std::vector<MeshPtr> meshes;
    std::set<PartObject*> seen;
    for (PartObject* part : parts) {
        if (!seen.insert(part).second) {
            continue;
        }
        for (const auto& body : part->getMeshBodies()) {
            auto* mesh = dynamic_cast<MeshBodyObject*>(modelObjectOf(body));
            if (mesh != nullptr && mesh->mesh() != nullptr && mesh->mesh()->elementCount() > 0) {
                meshes.push_back(mesh->mesh());
            }
        }
    }
    return meshes;
}

std::size_t nodeCount(const std::vector<MeshPtr>& meshes) {
    std::size_t count = 0;
    for (const auto& mesh : meshes) {
        count += mesh->nodeCount();
    }
    return count;
}

std::vector<double> frequencies(const std::vector<MeshPtr>& meshes, std::size_t modes) {
    const std::size_t nodes = nodeCount(meshes);
    if (nodes > MaxSolvedNodes) {
        throw std::length_error("the model has more nodes than the modal solver takes");
    }
    const auto size = static_cast<Eigen::Index>(nodes);
    Eigen::MatrixXd stiffness = Eigen::MatrixXd::Zero(size, size);
    Eigen::VectorXd mass = Eigen::VectorXd::Zero(size);
    Eigen::Index offset = 0;
    for (const auto& mesh : meshes) {
        for (std::uint32_t element = 0; element < mesh->elementCount(); ++element) {
            const auto corners = mesh->elementNodes(element);
            for (std::size_t a = 0; a < corners.size(); ++a) {
                const Eigen::Index i = offset + corners[a];
                mass(i) += 1.0 / static_cast<double>(corners.size());
                for (std::size_t b = a + 1; b < corners.size(); ++b) {
                    const Eigen::Index j = offset + corners[b];
                    const auto from = mesh->nodeLocation(corners[a]);
                    const auto to = mesh->nodeLocation(corners[b]);
                    const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
                    const double spring = 1.0 / std::max(length, MinimumSpringLength);
                    stiffness(i, i) += spring;
                    stiffness(j, j) += spring;
                    stiffness(i, j) -= spring;
                    stiffness(j, i) -= spring;
                }
            }
        }
        offset += static_cast<Eigen::Index>(mesh->nodeCount());
    }
    // A node no element holds keeps a unit mass of its own, so that the scaling stays finite.
    const Eigen::VectorXd scale = mass.unaryExpr([](double m) { return 1.0 / std::sqrt(m > 0.0 ? m : 1.0); });
    const Eigen::MatrixXd scaled = scale.asDiagonal() * stiffness * scale.asDiagonal();
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(scaled, Eigen::EigenvaluesOnly);
    std::vector<double> out;
    for (Eigen::Index mode = 0; mode < size && out.size() < modes; ++mode) {
        out.push_back(std::sqrt(std::max(solver.eigenvalues()(mode), 0.0)) / (2.0 * std::numbers::pi));
    }
    return out;
}

}  // namespace host::modal
