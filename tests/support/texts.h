#pragma once
// Small conveniences the tests share: texts from and to UTF-8 (one by one or a sequence of them), a
// message's text by its key, the soft interface cast of a smart pointer, a feature service by one of
// its command names, and the entities of one type in the live model.

#include <unicode/unistr.h>

#include <string>
#include <type_traits>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/messages/localstr.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"

namespace testsupport {

inline icu::UnicodeString u(const char* text) {
    return icu::UnicodeString::fromUTF8(text);
}

inline std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

// The texts of a sequence, in UTF-8 and in order, to compare as a whole.
template <class Text>
std::vector<std::string> textsOf(const Zyn::ZynSequence<Text>& sequence) {
    std::vector<std::string> out;
    for (const Text& each : sequence) {
        if constexpr (std::is_same_v<Text, std::string>) {
            out.push_back(each);
        } else {
            out.push_back(utf8(each));
        }
    }
    return out;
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

// The feature service the registry files under `command`, as its interface I; empty when there is
// no registry or no such service, or the service answers no I.
template <class I>
Zyn::ZynSmartPointer<I> featureServiceAs(const char* command) {
    const auto registry =
        as<drovek::vorla::plugin::modeling::ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
    return registry ? as<I>(registry->getFeatureService(command)) : Zyn::ZynSmartPointer<I>();
}

// The entities of `type` in the live model, in the order the entity factory lists them.
inline drovek::vorla::appfw::IEntities entitiesOf(const char16_t* type) {
    return host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(type));
}

}  // namespace testsupport
