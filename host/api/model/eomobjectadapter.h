#pragma once
// The model's dependency graph, seen from one object. An object depends on the objects upstream
// of it, and the objects downstream of it depend on it: a step comes after its settings and before
// its status. Links are journaled model state (undo takes them away again) and are answered from
// the store's index of who refers to whom, so asking costs what the object has, not what the model
// holds. A link to an object that has left the model is not answered. The adapter also reads the
// tags that mark an object for what it stands for (a part's association manager, say), which the
// object keeps among its named attributes.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynany.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/eomobject.h"

namespace host {

class EOMObjectAdapter {
  public:
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

    explicit EOMObjectAdapter(ObjectPointer object);

    // Makes the object depend on `node`, or `node` on the object. A link that is there already
    // changes nothing; an empty node, the object itself, an object that is not live, or a link
    // that would make either depend on itself through the other is refused and changes nothing.
    Zyn::ZynResult_22_3 addUpstreamNode(const ObjectPointer& node);
    // Makes the object depend on each of the nodes, in order. Each node is taken as by
    // `addUpstreamNode`; failure when any was refused, the others linked all the same.
    Zyn::ZynResult_22_3 addUpstreamNodes(const Zyn::EOM::IEOMObjectSequence& nodes);
    Zyn::ZynResult_22_3 addDownstreamNode(const ObjectPointer& node);
    // The live objects linked, in the order the links were made.
    Zyn::EOM::IEOMObjectSequence getUpstreamNodes() const;
    Zyn::EOM::IEOMObjectSequence getDownstreamNodes() const;

    // Reads the object's tag `name` into `value`; false, and `value` left alone, when the object
    // has no such tag.
    bool getTag(const std::string& name, Zyn::ZynAny_22_3& value) const;

  private:
    ObjectPointer object_;
};

}  // namespace host
