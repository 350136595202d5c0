#include "plugins/modelingplugin/bizlogic/thickness/sectionsfrompairs.h"

#include <optional>

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/geometry/thicknessqueries.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/thickness.h"
#include "host/api/model/eommodel.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/api/iassignpropertybizlogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/isectionbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/regionpruning.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

using SectionEntity = Zyn::ZynSmartPointer<IBaseEntityInterface>;
using ShellSection = Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellSectionPropertyInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using MeshBodyPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>;
using Array64 = Zyn::DynamicArray::ArrayPtr1<std::int64_t>;
using ArrayOfValues = Zyn::DynamicArray::ArrayPtr1<double>;

constexpr std::uint32_t ModelLock = 1;
constexpr std::int32_t ElementRegion = 1;
constexpr std::int32_t NoPairType = 0;

// A new section named and described as the options ask, with their maximum and tolerance.
SectionEntity newSection(const SectionServices& services, const AutoAssignData& options,
                         PendingChange change) {
    SectionEntity section = services.creator->createShellSection(options.name);
    if (section.isNull()) {
        return section;
    }
    change.created.push_back(section);
    const auto thickness = thicknessOf(section);
    thickness->setMaxThickness(options.maxThickness);
    thickness->setTolerance(options.tolerance);
    strictCast<IShellSectionPropertyEntityInterface>(section)->setDescription(options.description);
    return section;
}

MeshBodyPointer meshBodyOf(AutoThickData& record) {
    return softCast<Zyn::EOM::IEOMMeshBodyInterface>(record.getMeshBody());
}

void appendBody(Zyn::EOM::FacePair& pair, host::TevkIQueryToolInterface& query, std::int32_t face) {
    const auto body =
        host::topoKeyOfTopologyId(query.getOwningEntity(face, host::TevkIQueryToolInterface::OwningBody));
    const auto object =
        body ? host::GeomTopo(*body).getIGeomBody() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>();
    if (object.isNull()) {
        return;
    }
    for (const auto& held : pair.bodies) {
        if (held->isSame(strictCast<Zyn::EOM::IEOMObjectInterface>(object))) {
            return;
        }
    }
    pair.bodies.push_back(object);
}

void padToLength(Zyn::ZynSequence<std::string>& keys, std::size_t length) {
    while (!keys.empty() && keys.size() < length) {
        keys.push_back(keys[0]);
    }
}

std::int32_t pairTypeOf(const AutoThickData& record) {
    const auto kind = static_cast<std::int32_t>(record.measureState);
    return kind == host::PendingFacePair::ParallelPlanes || kind == host::PendingFacePair::OtherFaces
               ? kind
               : NoPairType;
}

// The record's face pair added to `pairs` and its mid face tagged with how it was measured.
void addFacePair(const AutoThickData& record, host::TevkIQueryToolInterface& query,
                 Zyn::EOM::FacePairs& pairs) {
    auto pair = facePairOf(record.faceId(), record.intLists[0], record.intLists[1], query);
    if (!pair) {
        return;
    }
    pairs.push_back(*pair);
    (void)host::setFaceAttribute(record.faceId(), host::thicknesskey::FacePairType,
                                 Zyn::ZynAny_22_3(pairTypeOf(record)));
}

}  // namespace

host::GeomTopo faceOf(std::int32_t face) {
    const auto key = host::topoKeyOfTopologyId(face);
    return key ? host::GeomTopo(*key) : host::GeomTopo();
}

std::optional<Zyn::EOM::FacePair> facePairOf(std::int32_t midFace, const Zyn::ZynSequence<int>& topFaces,
                                             const Zyn::ZynSequence<int>& bottomFaces,
                                             host::TevkIQueryToolInterface& query) {
    Zyn::EOM::FacePair pair;
    pair.midFace = host::faceKeyOf(midFace);
    for (const std::int32_t face : topFaces) {
        if (face > 0) {
            pair.topFaces.push_back(host::faceKeyOf(face));
        }
    }
    for (const std::int32_t face : bottomFaces) {
        if (face > 0) {
            pair.bottomFaces.push_back(host::faceKeyOf(face));
        }
    }
    for (const auto* list : {&topFaces, &bottomFaces}) {
        for (const std::int32_t face : *list) {
            if (face > 0) {
                appendBody(pair, query, face);
            }
        }
    }
    if (!pair.topFaces.empty() && !pair.bottomFaces.empty()) {
        const std::size_t length = std::max(pair.topFaces.size(), pair.bottomFaces.size());
        padToLength(pair.topFaces, length);
        padToLength(pair.bottomFaces, length);
    }
    if (pair.bodies.empty() || pair.topFaces.empty() || pair.topFaces.size() != pair.bottomFaces.size()) {
        return std::nullopt;
    }
    return pair;
}

SettedFloatValue valueLike(const SettedFloatValue& unit, double value) {
    return {value, unit.unitCode, unit.firstFlag, unit.secondFlag};
}

SectionServices sectionServices() {
    SectionServices services;
    IBizlogicFactory* factory = host::InterfaceStub::getIBizlogicFactory();
    if (factory != nullptr) {
        services.creator = dynamic_cast<ICreateSectionBizlogic*>(
            factory->getBizlogic(host::commandname::CreateShellSection));
        services.assigner =
            dynamic_cast<IAssignPropertyBizlogic*>(factory->getBizlogic(host::commandname::AssignProperty));
    }
    services.query = softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    return services;
}

ObjectPointer objectOf(const SectionEntity& section) {
    return strictCast<Zyn::EOM::IEOMObjectInterface>(
        strictCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section));
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellThicknessInterface> thicknessOf(const SectionEntity& section) {
    return strictCast<Zyn::EOM::IEOMShellThicknessInterface>(objectOf(section));
}

void takeCommand(IAssignPropertyBizlogic& assigner, PendingChange change) {
    if (auto command = assigner.getURCommand(); !command.isNull()) {
        change.commands.push_back(std::move(command));
    }
}

void assignConstantSections(const AutoAssignData& options, std::vector<AutoThickData>& records,
                            const std::vector<ThicknessGroup>& groups, PendingChange change) {
    const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(ModelLock);
    const SectionServices services = sectionServices();
    if (groups.empty() || !services.ready()) {
        return;
    }
    Zyn::ZynSequence<ObjectPointer> sections;
    IAssignPropertyBizlogic::GeometryLists faces;
    MeshBodyIdMap elements;
    for (const ThicknessGroup& group : groups) {
        if (group.records.empty()) {
            continue;
        }
        const SectionEntity section = newSection(services, options, change);
        if (section.isNull()) {
            continue;
        }
        const auto entity = strictCast<IShellSectionPropertyEntityInterface>(section);
        (void)entity->setThickness(valueLike(options.maxThickness, group.thickness));
        if (options.useOffset) {
            (void)entity->setOffset(valueLike(options.maxThickness, group.offset));
        }
        const auto collection = thicknessOf(section)->getFacePairsCollection();
        if (collection.isNull()) {
            return;
        }
        Zyn::ZynSequence<host::GeomTopo> groupFaces;
        Zyn::EOM::FacePairs pairs;
        for (const std::int32_t index : group.records) {
            AutoThickData& record = records[static_cast<std::size_t>(index)];
            groupFaces.push_back(faceOf(record.faceId()));
            addFacePair(record, *services.query, pairs);
            auto& ids = elements[meshBodyOf(record)];
            for (const auto& [id, element] : record.elements) {
                ids.push_back(id);
            }
        }
        if (!pairs.empty()) {
            collection->addFacePairs(pairs);
        }
        sections.push_back(objectOf(section));
        faces.push_back(groupFaces);
    }
    if (sections.empty()) {
        return;
    }
    (void)services.assigner->assignSectionsToGeometry(sections, faces);
    takeCommand(*services.assigner, change);
    pruneDiscreteRegions(elements);
    (void)services.assigner->unassignSections(elements);
    takeCommand(*services.assigner, change);
}

GatheredValues gatherElementValues(const ElementThicknessMap& values) {
    GatheredValues out;
    std::int64_t k = 0;
    for (const auto& [body, arrays] : values) {
        const MeshBodyPointer meshBody = softCast<Zyn::EOM::IEOMMeshBodyInterface>(body);
        auto& listed = out.elements[meshBody];
        for (std::size_t i = 0; i < arrays.elementIds.size(); ++i) {
            out.ids.push_back(static_cast<std::int64_t>(arrays.elementIds[i]));
            out.thicknesses.push_back(arrays.thicknesses[i]);
            out.offsets.push_back(arrays.offsets[i]);
            out.meshIndices.push_back(k);
            listed.push_back(arrays.elementIds[i]);
        }
        out.meshes.push_back(meshBody);
        ++k;
    }
    return out;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionInterface> newRegion(GatheredValues& gathered,
                                                                      Zyn::ZynSequence<double>& values,
                                                                      const SettedFloatValue& maximum) {
    const auto object = host::ServiceHelper::getEOMObjectFactory()->createObject(
        icu::UnicodeString(host::objectclass::DiscreteRegion), icu::UnicodeString(),
        host::ServiceHelper::getCurrentModel());
    const auto data = softCast<Zyn::EOM::IEOMDiscreteRegionDataInterface>(object);
    if (data.isNull()) {
        return {};
    }
    (void)data->writeData(ElementRegion, Array64::overSequence(gathered.ids),
                          ArrayOfValues::overSequence(values), Array64::overSequence(gathered.meshIndices),
                          gathered.meshes, false);
    data->setMaxThickness(maximum);
    return softCast<Zyn::EOM::IEOMDiscreteRegionInterface>(object);
}

ShellSection assignVariableSection(const AutoAssignData& options, const ElementThicknessMap& values,
                                   std::vector<AutoThickData>& records,
                                   const std::vector<std::int32_t>& indices, PendingChange change) {
    const SectionServices services = sectionServices();
    if (values.empty() || !services.ready()) {
        return {};
    }
    const SectionEntity section = newSection(services, options, change);
    if (section.isNull()) {
        return {};
    }
    const auto thickness = thicknessOf(section);
    const auto collection = thickness->getFacePairsCollection();
    if (collection.isNull()) {
        return {};
    }
    GatheredValues gathered = gatherElementValues(values);
    pruneDiscreteRegions(gathered.elements);
    thickness->clearThickness();
    thickness->setThicknessRegion(newRegion(gathered, gathered.thicknesses, options.maxThickness));
    if (options.useOffset) {
        thickness->setOffsetRegion(newRegion(gathered, gathered.offsets, options.maxThickness));
    }
    Zyn::ZynSequence<host::GeomTopo> faces;
    Zyn::EOM::FacePairs pairs;
    for (const std::int32_t index : indices) {
        const AutoThickData& record = records[static_cast<std::size_t>(index)];
        faces.push_back(faceOf(record.faceId()));
        addFacePair(record, *services.query, pairs);
    }
    if (!pairs.empty()) {
        collection->addFacePairs(pairs);
    }
    Zyn::ZynSequence<ObjectPointer> sections;
    sections.push_back(objectOf(section));
    IAssignPropertyBizlogic::GeometryLists faceLists;
    faceLists.push_back(faces);
    (void)services.assigner->assignSectionsToGeometry(sections, faceLists);
    takeCommand(*services.assigner, change);
    (void)services.assigner->assignToElements(objectOf(section), gathered.elements);
    takeCommand(*services.assigner, change);
    return strictCast<Zyn::EOM::IEOMShellSectionPropertyInterface>(section);
}

}  // namespace drovek::vorla::plugin::modeling::thickness
