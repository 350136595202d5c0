/*
 * Makes display entities by type key and keeps the register through which the view knows which of
 * them are live. An entity enters itself in the register when it is constructed and withdraws when
 * it is destroyed, so the functions here look entries up, copy or drop them but own no entity. A
 * dropped entry takes the entity out of the view while holders of a pointer keep it alive.
 */
#include "host/entity/displayentities.h"

#include <array>
#include <vector>

#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/display.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/sensors.h"
#include "host/api/keys/spans.h"
#include "host/display/displayentity.h"

namespace host {

namespace {

using displayentity::EntityPointer;
using displayentity::registry;
using Maker = EntityPointer (*)(const icu::UnicodeString&, const icu::UnicodeString&);

// The maker of the kind of display entity a type key names; null for a key that names none.
Maker makerOf(const icu::UnicodeString& type) {
    using namespace displayentity;
    struct KindMaker {
        std::vector<const char16_t*> types;
        Maker maker;
    };
    // The table is built on the first call and kept. A further row needs the array size raised
    // with it, or the table does not compile.
    static const std::array<KindMaker, 8> Makers{{
        {{entitytype::XSectionPreview}, &makeSectionDisplay},
        {{entitytype::XSectionPlanePreview}, &makePlaneDisplay},
        {{entitytype::AxesPreview}, &makeAxesDisplay},
        {{entitytype::JointPreview}, &makeJointPreviewDisplay},
        {{entitytype::SpanPreview}, &makeSpanPreviewDisplay},
        {{entitytype::CompositeWarpWeft}, &makeWarpWeftDisplay},
        {{entitytype::CompositePanelOffsetPreview}, &makePanelOffsetPreviewDisplay},
        {{entitytype::TransientMarker, entitytype::CoreSampleMarker, entitytype::CompositeMaterialAxes,
          entitytype::CompositeOffset, entitytype::CompositeDirection, entitytype::CompositePlyDisplay},
         &makeMarkerDisplay},
    }};
    for (const auto& [types, maker] : Makers) {
        for (const char16_t* key : types) {
            // Compares the text of the keys, not their addresses.
            if (type == key) {
                return maker;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::map<std::uint64_t, ShownDisplayEntity*>& displayentity::registry() {
    static std::map<std::uint64_t, ShownDisplayEntity*> shown;
    return shown;
}

EntityPointer makeDisplayEntity(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    const Maker maker = makerOf(type);
    // The type goes to the maker as well, since the marker maker serves six keys and the entity
    // keeps its own.
    return maker == nullptr ? EntityPointer() : maker(type, name);
}

EntityPointer findDisplayEntity(const icu::UnicodeString& type, std::uint64_t id) {
    // The register is asked first, so a span preview that was withdrawn but is still held by a
    // tool is not found. Other kinds are never found by id here.
    if (type != entitytype::SpanPreview || registry().count(id) == 0) {
        return {};
    }
    return displayentity::findSpanPreview(id);
}

bool deleteDisplayEntity(const EntityPointer& entity) {
    // The cast goes sideways from the entity interface to the registration base. An entity of
    // another class gives null and the answer false, as does a second delete, whose entry is
    // already gone.
    auto* registration = dynamic_cast<displayentity::ViewRegistration*>(entity.target());
    return registration != nullptr && registration->withdraw();
}

void forgetDisplayEntities() {
    registry().clear();
}

std::vector<ShownDisplayEntity> shownDisplayEntities() {
    std::vector<ShownDisplayEntity> shown;
    shown.reserve(registry().size());
    for (const auto& entry : registry()) {
        // Copies the record, so the list stays valid after the entity dies.
        shown.push_back(*entry.second);
    }
    return shown;
}

}  // namespace host
