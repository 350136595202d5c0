#pragma once
// Small conveniences the tests share: texts from and to UTF-8, a message's text by its key, the soft
// interface cast of a smart pointer, and the entities of one type in the live model.

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/messages/localstr.h"
#include "host/api/session/servicehelper.h"

namespace testsupport {

inline icu::UnicodeString u(const char* text) {
    return icu::UnicodeString::fromUTF8(text);
}

inline std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

inline std::string text(const char* key) {
    return utf8(host::LocalStr(key).getUStr());
}

// The interface I of what `pointer` holds; empty when it answers none.
template <class I, class From>
Zyn::ZynSmartPointer<I> as(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), false);
    return out;
}

// The entities of `type` in the live model, in the order the entity factory lists them.
inline drovek::vorla::appfw::IEntities entitiesOf(const char16_t* type) {
    return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(type));
}

}  // namespace testsupport
