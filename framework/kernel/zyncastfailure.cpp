#include "framework/bindings/zynsmartpointer.h"

#include <iterator>

#include "framework/kernel/zynexception.h"

namespace Zyn {

namespace {

// Statuses of the framework's language bridges are grouped by ten thousands.
constexpr std::int32_t kBridgeGroup = 10000;
constexpr const char* kBridgeNames[] = {"CORBA", "C++", "Java", ".NET", "Python"};
constexpr std::int32_t kBridgeCount = static_cast<std::int32_t>(std::size(kBridgeNames));

// The fixed texts of the statuses below the bridges' groups.
constexpr const char* kPlainFailures[] = {
    " failed. Object does not implement the desired interface.",
    " failed. The typecode for the interface could not be loaded",
    " failed. Cannot allocate a version 1 proxy.",
    " failed. Cannot allocate a version 2 proxy.",
};
constexpr std::int32_t kPlainCount = static_cast<std::int32_t>(std::size(kPlainFailures));

// Codes of cast failures: this base plus the status.
constexpr std::uint32_t kCastFailureBase = 2010000000U;

}  // namespace

std::string castFailureText(std::int32_t status, const std::string& interfaceName) {
    std::string text = "Cast from interface Zyn.ZynIService to " + interfaceName;
    if (status >= 1 && status <= kPlainCount) {
        return text + kPlainFailures[status - 1];
    }
    const std::string number = std::to_string(status);
    const std::int32_t group = status / kBridgeGroup;
    if (group >= 1 && group <= kBridgeCount) {
        return text + " failed. Internal " + kBridgeNames[group - 1] + " bridge error=" + number;
    }
    return text + " failed (error=" + number + ")";
}

std::int32_t castFailureCode(std::int32_t status) noexcept {
    const std::uint32_t code = kCastFailureBase + static_cast<std::uint32_t>(status);
    return static_cast<std::int32_t>(code);
}

void raiseCastFailure(std::int32_t status, const std::string& interfaceName) {
    ZynSystemException_22 failure(castFailureCode(status), castFailureText(status, interfaceName), false);
    failure.throwit("ZynException");
}

}  // namespace Zyn
