#pragma once
// One gesture event as a tool's handlers see it: what happened (`eventType`, `kind`), where the
// pointer was, which key and qualifier, the picked entities and a second list (the pre-selection).

#include <cstdint>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/gesture/gestureeventtype.h"

namespace host {

struct GestureEventParameter {
    // The event's name, for instance "EscapeKeyDown".
    std::string label;
    std::int32_t kind = 0;
    // The pointer's position in the view, in pixels.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t detail3 = 0;
    std::int32_t detail4 = 0;
    std::int32_t keyCode = 0;
    std::int32_t qualifier = 0;
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> entities;
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> secondEntities;
    std::int32_t eventType = 0;
    std::string text;

    GestureEventType type() const { return static_cast<GestureEventType>(eventType); }
    bool isKind(GestureKind value) const { return kind == static_cast<std::int32_t>(value); }
    // The Escape key, told by its label or by its code.
    bool isEscape() const {
        return label == EscapeKeyLabel || keyCode == static_cast<std::int32_t>(GestureKeyCode::Escape);
    }
};

}  // namespace host
