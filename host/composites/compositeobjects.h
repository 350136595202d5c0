#pragma once
// The host's composite objects that sections read: a layered panel, which may move its zones off
// their faces by an offset, and a composite zone, a section whose thickness is that of its plies
// together and which belongs to one panel. Both keep their values in journaled cells.

#include "host/api/composites/compositezone.h"
#include "host/model/eomobjectimpl.h"

namespace host {

struct LayeredPanelState {
    bool hasOffset = false;
    Zyn::EOM::SectionValue offset;
};

class LayeredPanelObject final : public EOMObjectImpl<Zyn::EOM::IEOMLayeredPanelInterface> {
  public:
    explicit LayeredPanelObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    bool hasOffset() override { return state_.state().hasOffset; }
    Zyn::EOM::SectionValue getOffset() override { return state_.state().offset; }
    // Host side: an offset, or none.
    void setOffset(Zyn::EOM::SectionValue offset);
    void clearOffset();

  private:
    Journaled<LayeredPanelState> state_{this};
};

struct CompositeZoneState {
    Zyn::EOM::SectionValue thickness;
    ObjectId panel = NoObject;
};

class CompositeZoneObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMCompositeZoneInterface, Zyn::EOM::ISectionPropertyInterface> {
  public:
    explicit CompositeZoneObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::EOM::SectionValue getThickness() override { return state_.state().thickness; }
    Zyn::ZynIService getLayeredPanel() override;
    // Host side: the plies' thickness, and the panel the zone belongs to (`NoObject`: none).
    void setThickness(Zyn::EOM::SectionValue thickness);
    void setPanel(ObjectId panel);

  private:
    Journaled<CompositeZoneState> state_{this};
};

}  // namespace host
