#include "framework/kernel/zynresult.h"

#include <utility>

namespace Zyn {

void addDataReference(ZynResultData* data) noexcept {
    if (data != nullptr) {
        data->references.fetch_add(1, std::memory_order_relaxed);
    }
}

void releaseDataReference(ZynResultData* data) noexcept {
    if (data != nullptr && data->references.fetch_sub(1, std::memory_order_acq_rel) <= 1) {
        delete data;
    }
}

ZynResult_22_3::ZynResult_22_3(std::int32_t status, std::string message, std::vector<std::string> parameters)
    : status_(status), data_(new ZynResultData) {
    data_->message = std::move(message);
    data_->parameters = std::move(parameters);
}

ZynResult_22_3::ZynResult_22_3(const ZynResult_22_3& other) noexcept
    : status_(other.status_), data_(other.data_) {
    addDataReference(data_);
}

ZynResult_22_3::ZynResult_22_3(ZynResult_22_3&& other) noexcept
    : status_(other.status_), data_(std::exchange(other.data_, nullptr)) {}

ZynResult_22_3& ZynResult_22_3::operator=(const ZynResult_22_3& other) noexcept {
    if (this == &other) {
        return *this;
    }
    status_ = other.status_;
    setData(other.data_);
    return *this;
}

ZynResult_22_3& ZynResult_22_3::operator=(ZynResult_22_3&& other) noexcept {
    if (this != &other) {
        status_ = other.status_;
        releaseDataReference(data_);
        data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
}

ZynResult_22_3::~ZynResult_22_3() {
    releaseDataReference(data_);
}

void ZynResult_22_3::setData(ZynResultData* data) noexcept {
    if (data == data_) {
        return;
    }
    addDataReference(data);
    releaseDataReference(data_);
    data_ = data;
}

const std::string& ZynResult_22_3::message() const noexcept {
    static const std::string Empty;
    return data_ != nullptr ? data_->message : Empty;
}

const std::vector<std::string>& ZynResult_22_3::parameters() const noexcept {
    static const std::vector<std::string> Empty;
    return data_ != nullptr ? data_->parameters : Empty;
}

std::int32_t ZynResult_22_3::dataReferences() const noexcept {
    return data_ != nullptr ? data_->references.load(std::memory_order_relaxed) : 0;
}

}  // namespace Zyn
