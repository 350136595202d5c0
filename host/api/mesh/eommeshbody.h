#pragma once
// The model object of a mesh (`objectclass::MeshBody`): the flat arrays of one mesh and the body it was
// made of, if any. The arrays are read through `host::Mesh`.

#include <cstdint>

#include "host/api/geometry/eomgeombody.h"
#include "host/api/mesh/mesh.h"

namespace Zyn::EOM {

class IEOMMeshBodyInterface : public IEOMObjectInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMMeshBody",
                                                   {0x974c0e16b3c7f79f, 0x50b6c5b7927279be}};
    using ZynParent = IEOMObjectInterface;

    virtual host::MeshPtr getMesh() = 0;
    // The body the mesh was made of; empty for a mesh of its own (an imported one).
    virtual ZynSmartPointer<IEOMGeomBodyInterface> getGeomBody() = 0;
    // 1 beams, 2 shells, 3 solids; 0 without elements.
    virtual std::int32_t getMeshDimension() = 0;
    // Whether the mesh was read from a file rather than made by meshing the model: the import sets
    // it on every mesh body it makes. Kept with the model and undone with it.
    virtual void setImported(bool imported) = 0;
    virtual bool isImported() = 0;

    ~IEOMMeshBodyInterface() override = default;
};

}  // namespace Zyn::EOM
