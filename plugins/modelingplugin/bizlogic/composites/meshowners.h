#pragma once
// Which model object owns a picked mesh or mesh element: the body the mesh was made of, or the mesh
// body itself for a mesh made without geometry. The cache lives for one operation and asks the host
// once for each mesh body it meets; the host finds an element's mesh body by its own index, so a
// lookup costs the same in a small mesh as in a large one.

#include <cstdint>
#include <map>

#include "host/api/base/entityreference.h"
#include "host/api/mesh/mesh.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling {

class MeshOwnerCache {
  public:
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

    // The owner the cache already knows for the mesh or element, or empty.
    ObjectPointer find(const host::EntityReference& element) const;
    // The same, learning the element's mesh body on a miss; empty for what lies in no mesh.
    ObjectPointer findOwner(const host::EntityReference& element);
    // True when the element's mesh was made of a body that bears a layered panel.
    bool isLayeredPanelMesh(const host::EntityReference& element);

  private:
    struct Owner {
        ObjectPointer object;
        host::MeshPtr mesh;
        bool meshOnly = false;
    };
    const Owner* entryOf(const host::EntityReference& element) const;

    // By the object id of the mesh body.
    std::map<std::int64_t, Owner> owners_;
};

}  // namespace drovek::vorla::plugin::modeling
