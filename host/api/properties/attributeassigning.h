#pragma once
// How properties are assigned to the model and taken away again. `AttributeAssigning` makes each
// change and appends one record (`IURAssign`) per association it changed; a tool wraps the records
// in one undo command. Within a part, a target holds one property of each kind: assigning a
// material to a face that has another material moves the face to the new one, and an association
// left without targets goes with its entity. `SelectionDivider` sorts picked references into
// parts, bodies, meshes, pieces and elements; `SelectionMakeup` turns element selections back
// into references; `AssignPropertyMessageHelper` words the result for the user.

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/properties/association.h"
#include "host/api/properties/properties.h"
#include "host/api/utilities/modelcompare.h"

namespace host {

using IPartSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>>;
using IGeomBodySequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>>;
using IMeshSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface>>;
// Faces and edges of bodies.
using IGeometrySequence = Zyn::ZynSequence<GeomTopo>;
using IEOMAssociationSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>>;
using ISectionPropertySequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>>;
using drovek::vorla::plugin::modeling::MeshBodyIdMap;

// One change of one association: it can be made again and taken back, and tells which properties
// its present state assigns and unassigns.
class IURAssign {
  public:
    virtual ~IURAssign() = default;
    virtual void redo() = 0;
    virtual void undo() = 0;
    // The properties whose use the present state (done or undone) takes away, or adds.
    virtual void collectUnassigned(Zyn::EOM::IEOMObjectSequence& objects) = 0;
    virtual void collectAssigned(Zyn::EOM::IEOMObjectSequence& objects) = 0;
    // What must be generated again before the change is made again (a beam's swept body).
    virtual Zyn::EOM::IEOMObjectSequence getObjectsToGenerate() = 0;
    // The association the record changes, or empty.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface> getAssociation() = 0;
    // The record's command leaves the undo stack for good.
    virtual void onRemove() = 0;
};

using URAssignRecords = std::vector<std::shared_ptr<IURAssign>>;

class AttributeAssigning {
  public:
    static AttributeAssigning& instance();
    AttributeAssigning* operator->() { return this; }

    // The property to parts, bodies, meshes, pieces (faces, and edges for the kinds that take them)
    // or elements. A target the property cannot take (an edge for a section) is left out and makes
    // no record. With `keep`, pieces that hold another property of the kind keep it.
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& material,
                const IPartSequence& parts, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& material,
                const IGeomBodySequence& bodies, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& material,
                const IMeshSequence& meshes, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& material,
                const IGeometrySequence& geometries, bool keep, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IMaterialInterface>& material,
                const MeshBodyIdMap& elements, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& section,
                const IPartSequence& parts, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& section,
                const IGeomBodySequence& bodies, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& section,
                const IMeshSequence& meshes, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& section,
                const IGeometrySequence& geometries, bool keep, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::ISectionPropertyInterface>& section,
                const MeshBodyIdMap& elements, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& behavior,
                const IPartSequence& parts, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& behavior,
                const IGeomBodySequence& bodies, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& behavior,
                const IMeshSequence& meshes, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& behavior,
                const IGeometrySequence& geometries, bool keep, URAssignRecords& records);
    void assign(const Zyn::ZynSmartPointer<Zyn::EOM::IBehaviorPropertyInterface>& behavior,
                const MeshBodyIdMap& elements, URAssignRecords& records);
    // Each section to its own faces, at the same position of the two lists.
    void assign(const ISectionPropertySequence& sections, const std::vector<IGeometrySequence>& geometries,
                URAssignRecords& records);
    // A beam (shape or span) to edges.
    void assignBeam(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& beam,
                    const IGeometrySequence& edges, URAssignRecords& records);
    // A beam (shape or span) to the bar elements of meshes.
    void assignBeam(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& beam,
                    const MeshBodyIdMap& elements, URAssignRecords& records);

    // Takes the associations away whole.
    void unassign(const IEOMAssociationSequence& associations, URAssignRecords& records);
    // Takes the elements out of the sections that cover them.
    void unassignSections(const MeshBodyIdMap& elements, URAssignRecords& records);
    // Takes away every association of the beams.
    void unassignBeams(const Zyn::EOM::IEOMObjectSequence& beams, URAssignRecords& records);

  private:
    AttributeAssigning() = default;
};

// Picked references sorted by what they name. Part instances count as their parts; references of
// other kinds are left out.
class SelectionDivider {
  public:
    explicit SelectionDivider(const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& selection);
    explicit SelectionDivider(const EntityReferenceSequence& selection);

    const IPartSequence& getParts() const { return parts_; }
    const IGeomBodySequence& getGeomBodies() const { return bodies_; }
    const IMeshSequence& getMeshes() const { return meshes_; }
    // Faces and edges.
    const IGeometrySequence& getGeometries() const { return geometries_; }
    // Picked elements per mesh body; with `withMeshes`, every element of a picked mesh too.
    MeshBodyIdMap getElementIds(bool withMeshes) const;

  private:
    void add(const EntityReference& reference);

    IPartSequence parts_;
    IGeomBodySequence bodies_;
    IMeshSequence meshes_;
    IGeometrySequence geometries_;
    MeshBodyIdMap elements_;
};

// Element selections turned back into references.
class SelectionMakeup {
  public:
    void add(const MeshBodyIdMap& elements, bool merge);
    const EntityReferenceSequence& getEntityReferences() const { return references_; }

  private:
    EntityReferenceSequence references_;
};

class AssignPropertyMessageHelper {
  public:
    // "<property> assigned to <n> target(s)."; a property that is gone is named "Property".
    static icu::UnicodeString getSuccessMessage(
        const EntityReference& property,
        const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& targets);
};

}  // namespace host
