#pragma once
// Where objects of an assembly touch, for the glue tool. The objects are bodies and the meshes that
// stand for no body, of shells or of solids; a part among them is the object that stands for it
// (its first). `DetectGlue` finds the pairs among a list of them that
// come within the pair tolerance of each other: boxes swept along their longest axis, then exact
// distances where the boxes of two bodies overlap, and where a mesh's box meets another's, the
// facets of its outer surface against the other mesh's facets or the triangles of the body's faces.
// `GetGluePatch` finds what of one pair lies against each other within the patch tolerance, sharing
// an area (the faces of a body, the facets of a mesh), and makes the glue's model objects of the
// pair: the glue interaction's object under the instance that holds both sides, and under it the
// glue representation with, on each body side, an application region of the faces in contact. A
// negative patch tolerance asks for the least tolerance that finds the pair's contact.

#include <cstdint>
#include <map>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/eomobject.h"
#include "host/api/parts/glueentities.h"

namespace host {

using PersistentObjectSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>>;

// One side of a pair: the object and the instance it lies in.
struct GlueDetectionSide {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> instance;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
};

// A pair of touching objects. `touching` is set when the two lie against each other with no gap
// beyond the touch tolerance; a pair found across a gap within the pair tolerance still gets a
// patch, which is marked for review.
struct GlueDetectionResult {
    GlueDetectionSide first;
    GlueDetectionSide second;
    double distance = 0.0;
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> firstObject;
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> secondObject;
    bool touching = false;
    // The pair tolerance the pair was found with.
    drovek::vorla::plugin::modeling::SettedFloatValue tolerance;
};

namespace gluepatch {
inline constexpr std::int32_t Made = 0;
inline constexpr std::int32_t NoContact = 1;
}  // namespace gluepatch

// Whether an entity may take glue: a solid or sheet body, or a mesh of two or three dimensions, that
// lies in the model; a wire, a point, a mesh of beams or a piece of a body may not. Verdicts are kept
// per object until `release`, so that one run asks the model once per object.
class GlueSectionAssignmentHelper {
  public:
    bool checking(const EntityReference& entity);
    void release() { verdicts_.clear(); }

  private:
    std::map<EntityReference, bool> verdicts_;
};

class GlueCalculationHelper {
  public:
    // Appends the touching pairs among `objects`, ordered by their positions in the list, the first
    // object of a pair the one listed first; false, with nothing appended, when the objects hold
    // fewer than two bodies and meshes of their own, or the tolerance is not a finite number of 0 or
    // more.
    bool DetectGlue(const PersistentObjectSequence& objects,
                    const drovek::vorla::plugin::modeling::SettedFloatValue& tolerance,
                    std::vector<GlueDetectionResult>& pairs) const;
    // The same for objects where instances of their parts place them (each object on its part's
    // first instance when none is given): a further instance's object is measured where that
    // instance shows it, and its side of a pair lies on that instance.
    bool DetectGlue(const std::vector<GlueDetectionSide>& objects,
                    const drovek::vorla::plugin::modeling::SettedFloatValue& tolerance,
                    std::vector<GlueDetectionResult>& pairs) const;

    // `gluepatch::Made` with the representation of the pair's new glue, or `gluepatch::NoContact`
    // (the objects share no area of contact within the tolerance), with `representation` left empty.
    // Each side is measured where its instance places it, and its faces are named on that instance.
    std::int32_t GetGluePatch(const GlueDetectionResult& pair,
                              const drovek::vorla::plugin::modeling::SettedFloatValue& tolerance,
                              Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>& representation) const;
};

// The glue patches of which a side lies in `instance`, the model object of a part instance's
// entity: a patch glues nothing once that instance is gone, so whoever deletes it takes these along.
drovek::vorla::appfw::IEntities gluePatchesOnInstance(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& instance);

}  // namespace host
