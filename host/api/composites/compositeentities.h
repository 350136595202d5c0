#pragma once
// The entities of the composite model, each over its model object, whose interfaces it answers
// too: a layered panel's (`entitytype::CompositePanel`), which finds its plies and zones by the
// names the composite panel lists; a ply's (`entitytype::CompositePly`), listed by its wide name;
// and a zone's (`entitytype::CompositeZone`), listed by its zone name.

#include <cstdint>
#include <string>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/utmposition.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling {

class ICompositePanelEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ICompositePanelEntity",
                                                        {0x7a20e5c3d81f4b96, 0x8e6b1d0f94c2a357}};
    // The panel's live ply (zone) entity whose listed name is `name`, or empty.
    virtual Zyn::ZynSmartPointer<appfw::IEntityInterface> getPlyByName(const std::wstring& name) = 0;
    virtual Zyn::ZynSmartPointer<appfw::IEntityInterface> getZoneByName(const std::wstring& name) = 0;
    // The panel's material frame: the z-x-z Euler angles of its orientation (the model's axes
    // without one), at the origin.
    virtual host::Matrix4 getMaterialFrame() = 0;
    // Where the panel's offset stands: at the middle of the body's first face, lifted by the offset
    // along that face's normal, which is the frame's z axis; its x axis is the material frame's
    // laid into the face. The model's frame for a panel without a body.
    virtual host::Matrix4 getOffsetFrame() = 0;
    // The offset a frame of sixteen numbers stands for: the signed distance of its origin from
    // the middle of the body's first face, along that face's normal. The panel's own offset (0
    // without one) for a frame of any other length, or for a panel without a body.
    virtual double getOffsetForFrame(const Zyn::ZynSequence<double>& frame) = 0;
    // The kind of panel (`host::paneltype`) the panel was made as.
    virtual std::uint32_t getPanelType() = 0;
    ~ICompositePanelEntityInterface() override = default;
};

class ICompositePlyEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ICompositePlyEntity",
                                                        {0x1f9c4a6e2b0d4873, 0xa4d7e31c5f08b962}};
    ~ICompositePlyEntityInterface() override = default;
};

class ICompositeZoneEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ICompositeZoneEntity",
                                                        {0x4b83d2f07e1a4c59, 0x9c05a6e8d3b17f24}};
    // The zone's name as the composite panel lists it.
    virtual std::wstring getZoneName() = 0;
    ~ICompositeZoneEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
