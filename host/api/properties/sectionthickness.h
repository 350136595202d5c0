#pragma once
// What a shell section keeps for the auto-thickness tool beside its thickness and offset: the
// largest thickness and the tolerance it was measured with, the fields over mesh elements its
// values vary over, and its face pairs (each mid face with the solid faces on its two sides and the
// bodies that own them). A field over mesh elements ("Regions::DiscreteRegion") is written and read
// as three parallel arrays and the mesh bodies they index, the entries of one mesh body together.
// Faces are named by their face key (`faceKeyOf`), which stays the same while the body lives. A
// section that takes elements from another section's element assignment breaks that assignment; its
// entity lists those in the property `thicknesskey::AssociationBroken` (a list of model objects). All
// of it is journaled with the section and the field.

#include <cstdint>
#include <string>

#include "framework/bindings/dynamicarray.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/properties/properties.h"

namespace Zyn::EOM {

// A mid face with the faces of the solid on its top and bottom sides, by face key, and the bodies
// that own those faces, each once.
struct FacePair {
    std::string midFace;
    ZynSequence<std::string> topFaces;
    ZynSequence<std::string> bottomFaces;
    ZynSequence<ZynSmartPointer<IEOMGeomBodyInterface>> bodies;
};
using FacePairs = ZynSequence<FacePair>;

// The face pairs of one section, in the order they were added.
class IEOMFacePairsCollectionInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMFacePairsCollection",
                                                   {0x41c7e2a95b3d8f06, 0x9a2e6d4c1f7b3508}};
    virtual void addFacePairs(const FacePairs& pairs) = 0;
    virtual FacePairs getFacePairs() = 0;
    // Takes out the pairs at the given positions; a position past the end is passed by.
    virtual void removeFacePairs(const ZynSequence<std::int32_t>& positions) = 0;
    virtual std::int32_t getFacePairCount() = 0;
    ~IEOMFacePairsCollectionInterface() override = default;
};

using SettedFloatValue = drovek::vorla::plugin::modeling::SettedFloatValue;
using MeshBodySequence = ZynSequence<ZynSmartPointer<IEOMMeshBodyInterface>>;

// The values of a field over mesh elements, as it is written and read.
class IEOMDiscreteRegionDataInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMDiscreteRegionData",
                                                   {0x7b3f1e9c2a6d4085, 0xd41a8c5e3b9f2706}};
    // What `readData` takes to answer every entry of the field.
    static constexpr std::int64_t AllEntries = -1;

    // Replaces the field's values: element i has value i and belongs to the mesh body at position
    // meshIndex[i] of `meshes`. Arrays of unequal length, or a mesh index outside the list, refuse
    // the whole write and change nothing (false).
    virtual bool writeData(std::int32_t kind, const DynamicArray::ArrayPtr1<std::int64_t>& elementIds,
                           const DynamicArray::ArrayPtr1<double>& values,
                           const DynamicArray::ArrayPtr1<std::int64_t>& meshIndices,
                           const MeshBodySequence& meshes, bool keepExisting) = 0;
    // The field's entries as they were written (`AllEntries`), or those of the mesh body at that
    // position of the mesh list.
    virtual void readData(std::int64_t meshPosition, ZynSequence<std::int64_t>& elementIds,
                          ZynSequence<double>& values, ZynSequence<std::int64_t>& meshIndices) = 0;
    virtual MeshBodySequence getMeshList() = 0;
    virtual std::int32_t getKind() = 0;
    virtual void setMaxThickness(const SettedFloatValue& maximum) = 0;
    virtual SettedFloatValue getMaxThickness() = 0;
    ~IEOMDiscreteRegionDataInterface() override = default;
};

// The thickness tool's values of a shell section, on its model object.
class IEOMShellThicknessInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMShellThickness",
                                                   {0x2c9e5a7f1d3b4068, 0xe83b1d6a9c2f5047}};
    virtual bool isMaxThicknessSet() = 0;
    virtual SettedFloatValue getMaxThickness() = 0;
    virtual void setMaxThickness(const SettedFloatValue& maximum) = 0;
    virtual bool isToleranceSet() = 0;
    virtual SettedFloatValue getTolerance() = 0;
    virtual void setTolerance(const SettedFloatValue& tolerance) = 0;
    // A field as the section's thickness or offset, in place of a constant; an empty one takes the
    // field away and leaves the constant as it was.
    virtual void setThicknessRegion(const ZynSmartPointer<IEOMDiscreteRegionInterface>& region) = 0;
    virtual void setOffsetRegion(const ZynSmartPointer<IEOMDiscreteRegionInterface>& region) = 0;
    // The constant value taken away: a section made only of fields, or of nothing yet.
    virtual void clearThickness() = 0;
    virtual void clearOffset() = 0;
    // The section's face pairs; every section has one collection.
    virtual ZynSmartPointer<IEOMFacePairsCollectionInterface> getFacePairsCollection() = 0;
    ~IEOMShellThicknessInterface() override = default;
};

}  // namespace Zyn::EOM

namespace host {

// The persistent key of a face by its topology id, and back; empty, or 0, for none.
std::string faceKeyOf(std::int32_t faceTopologyId);
std::int32_t faceIdOfKey(const std::string& key);

// A named value of one face (`thicknesskey::FacePairType`), kept with its body and journaled with
// it. Setting fails for an id that names no face of the model, or an any without a value.
Zyn::ZynResult_22_3 setFaceAttribute(std::int32_t faceTopologyId, const std::string& name,
                                     const Zyn::ZynAny_22_3& value);
Zyn::ZynResult_22_3 getFaceAttribute(std::int32_t faceTopologyId, const std::string& name,
                                     Zyn::ZynAny_22_3& value);

// The face-pair data the thickness tool keeps on sections, found from a mid face: the section that
// holds for it, and the pair that section keeps for it with the pair's position in the section's
// collection. False when the face has no section, or its section no pair for it.
class SectionFacePairs {
  public:
    using SectionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMSectionPropertyInterface>;
    using CollectionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMFacePairsCollectionInterface>;
    static bool findAssociatedSection(std::int32_t face, SectionPointer& section);
    static bool findPersistentData(std::int32_t face, SectionPointer& section, Zyn::EOM::FacePair& pair,
                                   std::int32_t& position);
    // The position in `collection` of the pair kept for the mid face `face`; false, and `index`
    // as it was, when the collection keeps none for it (or either is empty).
    static bool getFacePairIndex(const CollectionPointer& collection, const GeometryPointer& face,
                                 std::int32_t& index);
    // Records the pairs with the section, after those it keeps; false, and nothing recorded, when
    // the section keeps no face pairs (it is no shell section).
    static bool insertFacePairs(const SectionPointer& section, const Zyn::EOM::FacePairs& pairs);
    // False when the faces stored with the face's pair are these, in this order.
    static bool isFacePairChanged(const GeometryPointer& face, const EntityReferenceSequence& topFaces,
                                  const EntityReferenceSequence& bottomFaces);
};

}  // namespace host
