/*
 * Gives an undo command its label: the text when there is one, else a nonzero label id written as
 * digits, so id 57 reads "57".
 */
#include "host/api/undo/urbase.h"

#include <string>

namespace drovek::vorla::plugin::modeling {

URBase::URBase(const icu::UnicodeString& description) : description_(description) {}

URBase::URBase(int labelId) : labelId_(labelId) {}

icu::UnicodeString URBase::description() {
    if (labelId_ != 0 && description_.isEmpty()) {
        return icu::UnicodeString::fromUTF8(std::to_string(labelId_));
    }
    return description_;
}

}  // namespace drovek::vorla::plugin::modeling
