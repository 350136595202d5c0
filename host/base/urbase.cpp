#include "host/api/base/urbase.h"

#include "host/api/messages/localstr.h"

namespace drovek::vorla::plugin::modeling {

URBase::URBase(const icu::UnicodeString& description) : description_(description) {}

URBase::URBase(int labelId) : labelId_(labelId) {}

icu::UnicodeString URBase::description() {
    // A numeric label is shown as its text in the string table (the number itself when the table
    // has none).
    if (labelId_ != 0 && description_.isEmpty()) {
        return host::LocalizationHelper::getLocaleStringByIntId(labelId_);
    }
    return description_;
}

}  // namespace drovek::vorla::plugin::modeling
