// The auto-thickness helper's record of render styles: what a change would alter, and what the
// user altered of a recorded change since. The values are those of the view's `RenderStyleView`
// and the entity colours of the display state.

#include <optional>

#include "host/api/display/autothicknesshelper.h"
#include "host/display/displaystate.h"

namespace host {
namespace {

RenderStyleView& styles() {
    return DisplayState::instance().renderStyles();
}

// The value the view holds now of one kind for one entity (or for the whole view); none for a
// kind the view keeps no value of.
std::optional<Zyn::ZynAny_22_3> currentValue(ATTypeFlag type, const EntityReference& entity) {
    switch (type) {
        case renderstyle::RenderMode:
            return Zyn::ZynAny_22_3(styles().renderMode(entity));
        case renderstyle::Colour:
            return Zyn::ZynAny_22_3(DisplayState::instance().entityColor(entity));
        case renderstyle::GeometryStyle:
            return Zyn::ZynAny_22_3(styles().geometryStyle());
        case renderstyle::MeshStyle:
            return Zyn::ZynAny_22_3(styles().meshStyle());
        default:
            return std::nullopt;
    }
}

// Display values are whole numbers: modes and styles signed, colours unsigned.
std::optional<std::int64_t> numberOf(const Zyn::ZynAny_22_3& value) {
    std::int32_t signedValue = 0;
    if (value >>= signedValue) {
        return signedValue;
    }
    std::uint32_t unsignedValue = 0;
    if (value >>= unsignedValue) {
        return unsignedValue;
    }
    return std::nullopt;
}

bool sameValue(const Zyn::ZynAny_22_3& a, const Zyn::ZynAny_22_3& b) {
    const auto first = numberOf(a);
    return first && first == numberOf(b);
}

bool isViewStyle(ATTypeFlag type) {
    return type == renderstyle::GeometryStyle || type == renderstyle::MeshStyle;
}

ThicknessToolState& toolState() {
    return DisplayState::instance().contour().toolState();
}

}  // namespace

RenderStyleStack& AutoThicknessHelper::stackRenderStyle() {
    return toolState().renderStyles;
}

void AutoThicknessHelper::addChangeEntityList(const EntityReferenceSequence& refs, ATTypeFlag type,
                                              const Zyn::ZynAny_22_3& value, RenderStyleEntries& out) {
    if (isViewStyle(type)) {
        out.push_back({EntityReference(), type, *currentValue(type, EntityReference()), value});
        return;
    }
    if (!currentValue(type, EntityReference())) {
        return;
    }
    for (const EntityReference& entity : refs) {
        auto now = *currentValue(type, entity);
        if (!sameValue(now, value)) {
            out.push_back({entity, type, std::move(now), value});
        }
    }
}

bool AutoThicknessHelper::checkUserChange(const RenderStyleEntries& recorded, RenderStyleEntries& changed,
                                          ATTypeFlag& answer) {
    if (recorded.empty()) {
        answer = renderstyle::ShowAgain;
        return false;
    }
    answer = recorded[0].type;
    for (const ATEnityRefRenderStyle& entry : recorded) {
        const auto now = currentValue(entry.type, entry.ref);
        if (!now || sameValue(*now, entry.newValue)) {
            continue;
        }
        if (isViewStyle(entry.type)) {
            answer = renderstyle::ShowAgain;
            return true;
        }
        changed.push_back({entry.ref, entry.type, entry.oldValue, *now});
    }
    return true;
}

bool AutoThicknessHelper::getGeomODMRenderStyle(std::int32_t& style) {
    style = styles().geometryStyle();
    return true;
}

bool AutoThicknessHelper::getFEMODMRenderStyle(std::int32_t& style) {
    style = styles().meshStyle();
    return true;
}

void AutoThicknessHelper::enableHandlerRenderChange(bool enabled) {
    styles().enableHandler(enabled);
}

}  // namespace host
