#pragma once
// Conversions and questions the tools ask of the model: between entities, model objects and
// service handles; the part, part entity and instance of what a user picked; whether a model is
// open at all; the highlight records of picked pieces; and the bulk generation of objects whose
// geometry follows from others (the swept body of a beam span). Every answer comes from the
// store's indexes.

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"

// The helpers are defined by the areas whose objects they answer, and every area reaches this
// header, so it names their types by declaration only; a caller includes the header of what it
// uses (`host/api/model/part.h`, `host/api/mesh/eommeshbody.h`, `host/api/loads/regions.h`, ...).
namespace Zyn::EOM {
class IEOMObjectInterface;
class IPersistentObjectInterface;
class IEOMPartInterface;
class IEOMInstanceInterface;
class IEOMMeshBodyInterface;
class IEOMRegionInterface;
class IEOMApplicationRegionInterface;
using IEOMObjectSequence = ZynSequence<ZynSmartPointer<IEOMObjectInterface>>;
using IEOMRegionSequence = ZynSequence<ZynSmartPointer<IEOMRegionInterface>>;
using IEOMApplicationRegionSequence = ZynSequence<ZynSmartPointer<IEOMApplicationRegionInterface>>;
}  // namespace Zyn::EOM

namespace Zyn::PersistenceFW::CAEData {
class IMeshPartInterface;
}  // namespace Zyn::PersistenceFW::CAEData

namespace drovek::vorla::appfw {
class IEntityInterface;
using IEntities = Zyn::ZynSequence<Zyn::ZynSmartPointer<IEntityInterface>>;
}  // namespace drovek::vorla::appfw

namespace drovek::vorla::plugin::modeling {
class DataBunch;
}  // namespace drovek::vorla::plugin::modeling

namespace host {
class IGeometryInterface;
using GeometryPointer = Zyn::ZynSmartPointer<IGeometryInterface>;
struct HighlightEntity;
using HighlightEntitySeq = std::vector<HighlightEntity>;

// What a model object does when it is generated again; objects with nothing to generate answer no.
class GeneratedObject {
  public:
    virtual ~GeneratedObject() = default;
    virtual void generate() = 0;
};

class PluginHelper {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
    using PartPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>;
    using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;

    // True while a model is open.
    static bool isExistModel();

    // Shows the wait cursor (true) or takes one showing back (false). Showings nest: the cursor
    // returns to what it was when every showing is taken back, and taking back more than was shown
    // changes nothing. The at-mouse instruction answers whether the cursor waits.
    static void setWaitCursor(bool waiting);

    // The mesh body that a reference to a mesh (or to one of its nodes or elements) names, or empty.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface> getMeshBody(
        const EntityReference& reference);
    // The references of every element of the mesh body that `reference` names, in the mesh's order,
    // each of the mesh's dimension; none for a reference to no mesh.
    static EntityReferenceSequence getElementReferences(const EntityReference& reference);

    // The model object behind a handle (an entity answers its model object), or empty.
    static ObjectPointer pfwObject2EOMObject(const Zyn::ZynIService& object);
    // The handle of a model object, which the persistence layer names it by.
    static Zyn::ZynIService getPFWObject(const ObjectPointer& object);
    // The model objects of entities, skipping entities without one, in order.
    static Zyn::EOM::IEOMObjectSequence unwrapEntities(const drovek::vorla::appfw::IEntities& entities);

    // The part of an object, an entity, or a reference to a body or one of its pieces: the object
    // itself when it is a part, else the nearest part above it; for an instance, its part.
    static PartPointer getPart(const ObjectPointer& object);
    static PartPointer getPart(const EntityReference& reference);
    static EntityPointer getPartEntity(const PartPointer& part);
    static InstancePointer getPartInstancebyPart(const PartPointer& part);
    static PartPointer getPartbyPartInstance(const InstancePointer& instance);
    static PartPointer getPartbyPartInstanceRef(const EntityReference& reference);
    // The one instance that every reference lies in; empty when they lie in several or none.
    static InstancePointer getCommonInstance(const EntityReferenceSequence& references);
    // The geometry bodies of a part that hold a shape, and its mesh bodies that hold elements, in
    // creation order; none for an empty pointer.
    static Zyn::EOM::IEOMObjectSequence getBodiesofPart(const PartPointer& part);
    static Zyn::EOM::IEOMObjectSequence getValidMeshesofPart(const PartPointer& part);
    // How many of each a part has.
    static std::uint32_t getValidGeomBodyNumber(const PartPointer& part);
    static std::uint32_t getValidMeshBodyNumber(const PartPointer& part);
    // The instance a representation lies in: the instance it refers to, else the first instance of
    // the part it refers to or belongs to; empty when there is none.
    static InstancePointer getInstanceByRep(const ObjectPointer& representation);

    // Objects whose derived data the host brings up to date; their entities' observers hear of it
    // (kind 2). Objects out of the model are skipped.
    static Zyn::ZynResult_22_3 addToGenerateList(const Zyn::EOM::IEOMObjectSequence& objects);
    // Shows or hides the entities in the view (view state: outside the journal); the display
    // state answers which are shown.
    static void setShellVisibleCell(const EntityReferenceSequence& references, bool visible);
    static bool getShellVisibleCell(const EntityReference& reference);

    // One application region over the picks, which lie on one instance, owned by `owner` when it is
    // given, else by the part of the first pick; picks that name nothing in the model are left out,
    // and none left gives no region.
    static Zyn::EOM::IEOMApplicationRegionSequence getEomRegionByRefs(const EntityReferenceSequence& picks,
                                                                      const ObjectPointer& owner);
    // The references as the view names what the part's instances show: a piece named in its part's
    // own context becomes the same piece as the instances show it, and a part (its object or its
    // entity) becomes the entities of its instances, in the order they were made; neither gives
    // anything for a part without an instance. Every other reference passes as it is, in order.
    static EntityReferenceSequence toInstanceEntRefs(const EntityReferenceSequence& references);
    // What the regions refer to, region by region in their order: the picks each application
    // region stands for, in the context they were picked in. Other regions refer to nothing.
    static EntityReferenceSequence getReferencedObjectFromAttachmentRegion(
        const Zyn::EOM::IEOMRegionSequence& regions);
    static EntityReferenceSequence getReferencedObjectFromAttachmentRegion(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region);
    // What an end point placed on a pick refers to: the first pick of its application region; a
    // null reference for any other region.
    static EntityReference getReferencedObjectFromEndPoint(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& endPoint);

    // The mesh a picked node belongs to, or empty when the reference names no node of a mesh.
    static Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshPartInterface> getMeshPartByNode(
        const EntityReference& node);
    // The reference the view shows a body or face by; empty for an empty or foreign object.
    static EntityReference getDisplayEnityReference(const GeometryPointer& geometry);
    // The reference as the view shows what the model names: a piece named in its part's own
    // context becomes the piece as the instances show it; every other reference passes as it is.
    static EntityReference pfwRefToDispRef(const EntityReference& reference);
    // The reference the view shows a model object by: a geometry body as a whole body, a mesh body
    // as a mesh of its dimension; empty for any other object.
    static EntityReference getDisplayReference(const ObjectPointer& object);
    // A piece (a body, a face or another piece of a body, or a whole mesh) as the view shows it on
    // an instance that places its part: as it is on the part's first instance, named on a further
    // instance there (a part's reference then names the object that stands for it). Empty when the
    // instance does not place the piece's part, and for a node or an element.
    static EntityReference getReferenceOnInstance(const EntityReference& piece,
                                                  const InstancePointer& instance);
    // A part picked as the object that stands for it, its first object (`getObjects`): the
    // reference is typed as the view shows that object (a body of its kind, a mesh of its
    // dimension) but names the part. The browser hands a part node so, and the view a whole body
    // that stands for its part; the host's lookups of bodies and meshes take it for that object.
    // Empty for a part without objects.
    static EntityReference getPartObjectReference(const PartPointer& part);
    // The object such a reference stands for: the first object of the part it names whole, when it
    // is typed as that object is shown; empty for every other reference.
    static ObjectPointer getObjectOfPartReference(const EntityReference& reference);
    // The mesh made of the referenced body or face (the first, in creation order, with elements on
    // it), as a persistent object; empty when it has none.
    static Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getMeshForGeometry(
        const EntityReference& geometry);
    static Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getMeshForGeometry(
        const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& geometry);
    // The body a mesh was made of, as a geometry, for a reference to the mesh (or to one of its
    // nodes or elements); empty for a mesh of its own and for any other reference.
    static GeometryPointer getMeshRelatedGeometry(const EntityReference& mesh);
    // True for a mesh of shell elements (a mesh of dimension 2).
    static bool isSurfaceMesh(const Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& mesh);
    // True for commands of the modeling plug-in's undo/redo framework.
    static bool isUndoRedoCommand(const Zyn::ZynIService& command);
    // True while the host puts an undo or redo step back.
    static bool isUndoRedoCommand();

    // The reference of the part an instance reference names; the reference itself when it names
    // no instance.
    static EntityReference getPartbyPartInstance(const EntityReference& instance);
    // The highlight records of the pieces of bodies and meshes (faces, edges, vertices, elements and
    // nodes), in order; other references, whole bodies among them, are left out.
    static HighlightEntitySeq getHighlightEntitySeq(const EntityReferenceSequence& references);
    // Generates every object that follows from others again; failure when one of them is not in
    // the model.
    static Zyn::ZynResult_22_3 bulkGenerateObjects(const Zyn::EOM::IEOMObjectSequence& objects);
    // With `GenerateOnce` each object is generated once however often the sequence holds it, and
    // then the observers of each one's entity hear one change that carries `change` (its first
    // entry names why). Another mode generates as the form above.
    static constexpr std::int32_t GenerateOnce = 2;
    static Zyn::ZynResult_22_3 bulkGenerateObjects(const Zyn::EOM::IEOMObjectSequence& objects,
                                                   std::int32_t mode,
                                                   const drovek::vorla::plugin::modeling::DataBunch& change);
};

}  // namespace host
