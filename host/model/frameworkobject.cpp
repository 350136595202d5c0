#include "host/model/frameworkobject.h"

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace host {

Zyn::EOM::IEOMObjectSequence eomSequenceOf(const std::vector<ModelObject*>& objects) {
    Zyn::EOM::IEOMObjectSequence out;
    for (ModelObject* object : objects) {
        auto pointer = pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
        if (!pointer.isNull()) {
            out.push_back(pointer);
        }
    }
    return out;
}

ModelObject* modelObjectOf(Zyn::ZynIServiceInterface* service) {
    if (service == nullptr) {
        return nullptr;
    }
    // Where the model object lies in a whole object depends on its class alone, so the cast across
    // the hierarchy, which compares the names of every base on the way, runs once per class; each
    // thread keeps its own answers.
    constexpr std::ptrdiff_t notAModelObject = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto* whole = static_cast<char*>(dynamic_cast<void*>(service));
    const std::type_info* type = &typeid(*service);
    auto found = offsets.find(type);
    if (found == offsets.end()) {
        ModelObject* object = dynamic_cast<ModelObject*>(service);
        const std::ptrdiff_t offset =
            object == nullptr ? notAModelObject : static_cast<char*>(static_cast<void*>(object)) - whole;
        found = offsets.emplace(type, offset).first;
    }
    return found->second == notAModelObject
               ? nullptr
               : static_cast<ModelObject*>(static_cast<void*>(whole + found->second));
}

}  // namespace host
