#include "plugins/modelingplugin/bizlogic/readiness/workorder.h"

#include <array>
#include <utility>
#include <vector>

#include "host/api/assembly/part.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femesh.h"
#include "host/api/mesh/mesh.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/readinesscache.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

namespace offense = host::offense;

constexpr int LineDimension = 1;
constexpr int SurfaceDimension = 2;
constexpr int SolidDimension = 3;
constexpr int DimensionCount = 3;

// Whether the mesh has elements of each dimension, lines first.
std::array<bool, DimensionCount> dimensionsOf(const host::Mesh& mesh) {
    std::array<bool, DimensionCount> found{};
    for (std::uint32_t element = 0; element < mesh.elementCount(); ++element) {
        const int dimension = host::dimensionOf(mesh.shape(element));
        if (dimension >= LineDimension && dimension <= SolidDimension) {
            found.at(static_cast<std::size_t>(dimension - LineDimension)) = true;
        }
    }
    return found;
}

void recordDimension(AffectedCodeMap& order, const ReadinessObjectPointer& part, int dimension) {
    if (dimension == LineDimension) {
        record(order, part,
               {offense::LineSectionMissing, offense::LineSectionIncomplete, offense::LineSectionValueInvalid,
                offense::SpanMissing, offense::SpanEmpty, offense::SpanIncompatible});
    } else if (dimension == SurfaceDimension) {
        record(
            order, part,
            {offense::SectionMissing, offense::LineSectionMissing, offense::SectionIncomplete,
             offense::LineSectionIncomplete, offense::SectionValueInvalid, offense::LineSectionValueInvalid});
    } else if (dimension == SolidDimension) {
        record(
            order, part,
            {offense::LineSectionMissing, offense::LineSectionIncomplete, offense::LineSectionValueInvalid});
    }
}

void recordNoElements(AffectedCodeMap& order, const ReadinessObjectPointer& part) {
    record(order, part,
           {offense::SectionMissing, offense::LineSectionMissing, offense::SectionIncomplete,
            offense::LineSectionIncomplete, offense::SectionValueInvalid, offense::LineSectionValueInvalid,
            offense::SpanMissing, offense::SpanEmpty, offense::SpanIncompatible});
}

}  // namespace

std::vector<host::ContinuousMeshPointer> continuousMeshesOf(
    Zyn::PersistenceFW::CAEData::IMeshBodyInterface& body) {
    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>> children;
    (void)body.getChildrenOfType(host::SelectFilter::getTypeID(host::SelectFilterType::ContinuousMesh),
                                 children);
    std::vector<host::ContinuousMeshPointer> meshes;
    for (const auto& child : children) {
        if (auto mesh = softCast<host::IContinuousMeshInterface>(child)) {
            meshes.push_back(std::move(mesh));
        }
    }
    return meshes;
}

void recordContinuousMeshes(AffectedCodeMap& order, const ReadinessObjectPointer& recipient,
                            Zyn::PersistenceFW::CAEData::IMeshBodyInterface& body) {
    const auto meshes = continuousMeshesOf(body);
    if (meshes.empty()) {
        recordNoElements(order, recipient);
        return;
    }
    for (const auto& mesh : meshes) {
        // A mesh of no elements has no dimension, and asks for nothing.
        recordDimension(order, recipient, mesh->getKind());
    }
}

void record(AffectedCodeMap& order, const ReadinessObjectPointer& object,
            std::initializer_list<std::int32_t> codes) {
    if (!object.isNull()) {
        codesFor(order, object).insert(codes.begin(), codes.end());
    }
}

void record(AffectedCodeMap& order, const ReadinessObjectPointer& object,
            const std::set<std::int32_t>& codes) {
    if (!object.isNull()) {
        codesFor(order, object).insert(codes.begin(), codes.end());
    }
}

ReadinessObjectPointer partOfOwner(const ReadinessObjectPointer& owner) {
    if (const auto part = softCast<Zyn::EOM::IEOMPartInterface>(owner)) {
        return owner;
    }
    if (const auto instance = softCast<Zyn::EOM::IEOMInstanceInterface>(owner)) {
        return softCast<Zyn::EOM::IEOMObjectInterface>(instance->getPart());
    }
    return {};
}

void recordMeshBody(AffectedCodeMap& order, const ReadinessObjectPointer& meshBody,
                    const ReadinessObjectPointer& part, const ReadinessObjectPointer& context,
                    MeshBodyChange change) {
    const auto body = softCast<Zyn::EOM::IEOMMeshBodyInterface>(meshBody);
    const auto persistent = softCast<Zyn::PersistenceFW::CAEData::IMeshBodyInterface>(meshBody);
    if (body.isNull() || part.isNull() || (change == MeshBodyChange::Object && persistent.isNull())) {
        return;
    }
    if (body->getGeomBody()) {
        record(order, part,
               {offense::GeometryUnmeshed, offense::LoadOnUnmeshedGeometry,
                offense::ConstraintOnUnmeshedGeometry});
    }
    record(order, part,
           {offense::MeshMissing, offense::GeometryUnmeshed, offense::ObjectEmpty, offense::ElementFolded,
            offense::ElementDistorted, offense::MaterialMissing, offense::SpanMissing, offense::SpanEmpty,
            offense::SpanIncompatible, offense::PointMassUnattached, offense::PointMassDefinitionInvalid,
            offense::PointMassDistributionInvalid, offense::ConstraintsMissing, offense::LoadsMissing,
            offense::LoadOnUnmeshedGeometry, offense::ConstraintOnUnmeshedGeometry,
            offense::RemoteLoadUnattached, offense::RemoteConstraintUnattached});
    const auto target = host::getTargetObjectFromContext(context);
    record(order, target,
           {offense::ConnectionDefinitionInvalid, offense::ConnectorUnattached,
            offense::ConnectionDistributionInvalid, offense::GluePatchEmpty, offense::PreStiffeningMissing});
    if (change == MeshBodyChange::Change) {
        if (persistent) {
            recordContinuousMeshes(order, part, *persistent);
        }
        return;
    }
    record(order, target, {offense::NodeTieBroken, offense::NodeTieReferenceBroken});
    const host::MeshPtr mesh = body->getMesh();
    const auto dimensions = mesh ? dimensionsOf(*mesh) : std::array<bool, DimensionCount>{};
    if (dimensions == std::array<bool, DimensionCount>{}) {
        recordNoElements(order, part);
        return;
    }
    for (int dimension = LineDimension; dimension <= SolidDimension; ++dimension) {
        if (dimensions.at(static_cast<std::size_t>(dimension - LineDimension))) {
            recordDimension(order, part, dimension);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
