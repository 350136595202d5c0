#include "framework/kernel/zynfactory.h"

#include <cctype>

namespace Zyn::Framework {

namespace {

constexpr std::size_t HexDigitsPerWord = 16;
constexpr unsigned BitsPerHexDigit = 4;
constexpr std::uint64_t ValueOfDigitA = 10;
// The probe's own reference and the factory's: with no more, nobody else holds the instance.
constexpr int ReferencesOfAnUnusedInstance = 2;

bool parseWord(const std::string& text, std::size_t offset, std::uint64_t& out) {
    std::uint64_t value = 0;
    for (std::size_t i = offset; i < offset + HexDigitsPerWord; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isxdigit(c) == 0) {
            return false;
        }
        const std::uint64_t digit = std::isdigit(c) != 0
                                        ? c - '0'
                                        : static_cast<std::uint64_t>(std::tolower(c) - 'a') + ValueOfDigitA;
        value = (value << BitsPerHexDigit) | digit;
    }
    out = value;
    return true;
}

}  // namespace

bool parseServiceID(const std::string& descriptor, ZynUUID& out) {
    if (descriptor.size() < 2 * HexDigitsPerWord) {
        return false;
    }
    ZynUUID id;
    if (!parseWord(descriptor, 0, id.first) || !parseWord(descriptor, HexDigitsPerWord, id.second)) {
        return false;
    }
    out = id;
    return true;
}

ZynFactory_22_3::ZynFactory_22_3(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher,
                                 const char* serviceName, bool shared, std::string interfaceVersion,
                                 std::string implementationVersion, const char* descriptor)
    : serviceName_(serviceName != nullptr ? serviceName : ""),
      shared_(shared),
      interfaceVersion_(std::move(interfaceVersion)),
      implementationVersion_(std::move(implementationVersion)),
      descriptor_(descriptor != nullptr ? descriptor : ""),
      publisher_(publisher) {
    (void)parseServiceID(descriptor_, serviceID_);
    if (publisher_.isNull()) {
        publication_ = ZynResult_22_3(ZynStatusFailure, "No publisher for " + serviceName_);
        return;
    }
    publication_ = publisher_->publish(serviceName_, ZynSmartPointer<ZynIServiceFactoryInterface>(this));
}

ZynFactory_22_3::~ZynFactory_22_3() = default;

ZynIService ZynFactory_22_3::getServiceInstance(const std::string& parameters, ZynResult_22_3& result) {
    (void)parameters;
    if (shared_ && !sharedInstance_.isNull()) {
        result = ZynResult_22_3();
        return sharedInstance_;
    }
    ZynIServiceAccess* created = createService(this);
    if (created == nullptr) {
        result = ZynResult_22_3(ZynStatusFailure, "The factory of " + serviceName_ + " made no service");
        return {};
    }
    ZynIService instance(created);
    if (shared_) {
        sharedInstance_ = instance;
    }
    result = ZynResult_22_3();
    return instance;
}

void ZynFactory_22_3::orphanFactory() {
    orphaned_ = true;
    sharedInstance_.release();
    publisher_.release();
}

bool ZynFactory_22_3::checkServiceUnpublish() {
    if (sharedInstance_.isNull()) {
        return true;
    }
    ZynSmartPointer<ZynIServiceAccess> access;
    access.narrowFrom(sharedInstance_.target(), false);
    return access.isNull() || access->compareReferenceCount(ReferencesOfAnUnusedInstance) <= 0;
}

ZynSmartPointer<ZynIServiceFactoryInterface> ZynFactory_22_3::getFactory() {
    return ZynSmartPointer<ZynIServiceFactoryInterface>(this);
}

ZynSmartPointer<ZynIServicePublisherInterface> ZynFactory_22_3::getPublisher() {
    return publisher_;
}

ZynSmartPointer<ZynIServiceProviderInterface> ZynFactory_22_3::getServiceProvider() {
    ZynSmartPointer<ZynIServiceProviderInterface> provider;
    provider.narrowFrom(publisher_.target(), false);
    return provider;
}

ZynResult_22_3 ZynFactory_22_3::registerObject(ZynIServiceInterface* object, std::uint64_t& cookie) {
    std::lock_guard lock(trackingMutex_);
    cookie = nextCookie_++;
    tracked_.emplace(cookie, object);
    return ZynResult_22_3();
}

bool ZynFactory_22_3::objectGone(std::uint64_t cookie) {
    std::lock_guard lock(trackingMutex_);
    return tracked_.erase(cookie) != 0;
}

std::size_t ZynFactory_22_3::trackedObjects() const {
    std::lock_guard lock(trackingMutex_);
    return tracked_.size();
}

}  // namespace Zyn::Framework
