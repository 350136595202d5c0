#include "host/composites/compositeobjects.h"

#include "host/api/keys/composites.h"
#include "host/entity/entitykinds.h"

namespace host {
namespace {

const bool registered = [] {
    EntityKinds::addObjectClass(host::objectclass::LayeredPanel, EntityKinds::makerOf<LayeredPanelObject>());
    EntityKinds::addObjectClass(host::objectclass::CompositeZone,
                                EntityKinds::makerOf<CompositeZoneObject>());
    return true;
}();

}  // namespace

void LayeredPanelObject::setOffset(Zyn::EOM::SectionValue offset) {
    const LayeredPanelState next{true, offset};
    if (!sameState(next, state_.state())) {
        state_.edit() = next;
    }
}

void LayeredPanelObject::clearOffset() {
    if (state_.state().hasOffset) {
        state_.edit() = LayeredPanelState{};
    }
}

Zyn::ZynIService CompositeZoneObject::getLayeredPanel() {
    ModelStore* live = store();
    const ObjectId panel = state_.state().panel;
    return panel == NoObject || live == nullptr
               ? Zyn::ZynIService()
               : pointerTo<Zyn::EOM::IEOMLayeredPanelInterface>(live->find(panel));
}

void CompositeZoneObject::setThickness(Zyn::EOM::SectionValue thickness) {
    CompositeZoneState next = state_.state();
    next.thickness = thickness;
    if (!sameState(next, state_.state())) {
        state_.edit() = next;
    }
}

void CompositeZoneObject::setPanel(ObjectId panel) {
    const ObjectId before = state_.state().panel;
    if (before == panel) {
        return;
    }
    state_.edit().panel = panel;
    // The zone refers to its panel, so that the panel's zones are found from it.
    if (before != NoObject) {
        removeReferenceTo(before);
    }
    if (panel != NoObject) {
        addReferenceTo(panel);
    }
}

}  // namespace host
