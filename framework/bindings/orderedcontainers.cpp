#include "framework/bindings/orderedcontainers.h"

#include <algorithm>

namespace Zyn {

ZynSequence<std::string> removeDuplicates(ZynSequence<std::string>& names) {
    ZynSequence<std::string> result;
    const ZynSequence<std::string>& source = names;
    for (const std::string& name : source) {
        const ZynSequence<std::string>& kept = result;
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) {
            result.push_back(name);
        }
    }
    names = result;
    return result;
}

}  // namespace Zyn
