#pragma once
// What the modeling utilities do for the tools that the model's interfaces do not: the part of a
// part instance, the highlight records of picked pieces (faces, edges, elements), and the bulk
// generation of objects whose geometry follows from others (the swept body of a beam span).

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynresult.h"
#include "host/api/display/highlightentity.h"
#include "host/api/entity/entityreference.h"
#include "host/api/model/eomobject.h"

namespace host {

// What a model object does when it is generated again; objects with nothing to generate answer no.
class GeneratedObject {
  public:
    virtual ~GeneratedObject() = default;
    virtual void generate() = 0;
};

class PluginHelper {
  public:
    // The reference of the part an instance reference names; the reference itself when it names
    // no instance.
    static EntityReference getPartbyPartInstance(const EntityReference& instance);
    // The highlight records of faces, edges and elements, in order; other references are left out.
    static HighlightEntitySeq getHighlightEntitySeq(const EntityReferenceSequence& references);
    // Generates every object that follows from others again; failure when one of them is not in
    // the model.
    static Zyn::ZynResult_22_3 bulkGenerateObjects(const Zyn::EOM::IEOMObjectSequence& objects);
};

}  // namespace host
