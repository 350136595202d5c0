#pragma once
// Measured mid faces made into shell sections: one constant section per thickness group, or one
// section whose thickness (and offset) varies per mesh element through fields over the elements.
// Each section records the face pairs it was measured between and is assigned to its mid faces;
// the elements it covers leave the fields and element-level sections they had. What is created
// and the assignment commands run are added to the operation's pending change.

#include <optional>
#include <vector>

#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/properties/thicknessrecords.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessgroups.h"
#include "plugins/modelingplugin/bizlogic/thickness/urautothickness.h"

namespace drovek::vorla::plugin::modeling {
class ICreateSectionBizlogic;
class IAssignPropertyBizlogic;
}  // namespace drovek::vorla::plugin::modeling

namespace drovek::vorla::plugin::modeling::thickness {

// The sections and commands an operation adds to.
struct PendingChange {
    SectionEntities& created;
    URCommands& commands;
};

// The two feature objects sections are made and assigned with, and the query tool that owns faces.
struct SectionServices {
    ICreateSectionBizlogic* creator = nullptr;
    IAssignPropertyBizlogic* assigner = nullptr;
    Zyn::ZynSmartPointer<host::TevkIQueryToolInterface> query;

    bool ready() const { return creator != nullptr && assigner != nullptr && !query.isNull(); }
};
SectionServices sectionServices();

// A section entity's model object, and its thickness tool's values there.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> objectOf(
    const Zyn::ZynSmartPointer<IBaseEntityInterface>& section);
Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellThicknessInterface> thicknessOf(
    const Zyn::ZynSmartPointer<IBaseEntityInterface>& section);
// A face of the model by topology id; an invalid one for none.
host::GeomTopo faceOf(std::int32_t face);
// The mid face with the faces on its two sides (by topology id, 0 for none) and the bodies that own
// them, as a section records it; nothing when they cannot be paired.
std::optional<Zyn::EOM::FacePair> facePairOf(std::int32_t midFace, const Zyn::ZynSequence<int>& topFaces,
                                             const Zyn::ZynSequence<int>& bottomFaces,
                                             host::TevkIQueryToolInterface& query);
// A value in the unit and flags of another.
SettedFloatValue valueLike(const SettedFloatValue& unit, double value);
// The assignment object's last command added to the change.
void takeCommand(IAssignPropertyBizlogic& assigner, PendingChange change);

// The measured values of every mesh body gathered as a field over elements is written: the entries
// of one body together, bodies in map order, with the element ids listed per body.
struct GatheredValues {
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<double> thicknesses;
    Zyn::ZynSequence<double> offsets;
    Zyn::ZynSequence<std::int64_t> meshIndices;
    Zyn::EOM::MeshBodySequence meshes;
    MeshBodyIdMap elements;
};
GatheredValues gatherElementValues(const ElementThicknessMap& values);
// A new field of the gathered values with that largest thickness, or an empty one when the model
// makes none.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteRegionInterface> newRegion(GatheredValues& gathered,
                                                                      Zyn::ZynSequence<double>& values,
                                                                      const SettedFloatValue& maximum);

void assignConstantSections(const AutoAssignData& options, std::vector<AutoThickData>& records,
                            const std::vector<ThicknessGroup>& groups, PendingChange change);
// Answers the new section, or an empty one when nothing was assigned.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellSectionPropertyInterface> assignVariableSection(
    const AutoAssignData& options, const ElementThicknessMap& values, std::vector<AutoThickData>& records,
    const std::vector<std::int32_t>& indices, PendingChange change);

}  // namespace drovek::vorla::plugin::modeling::thickness
