/*
 * Turns the status of a refused interface cast into an exception: text and numeric code are
 * derived separately from the same status, then joined in one exception object that is raised.
 */
#include "framework/bindings/zynsmartpointer.h"

#include "framework/kernel/zynexception.h"

namespace Zyn {

std::string castFailureText(std::int32_t status, const std::string& interfaceName) {
    std::string text = "Cast from interface Zyn.ZynIService to " + interfaceName;
    const std::string number = std::to_string(status);
    switch (status) {
        case 1:
            return text + " failed. Object does not implement the desired interface.";
        case 2:
            return text + " failed. The typecode for the interface could not be loaded";
        case 3:
            return text + " failed. Cannot allocate a version 1 proxy.";
        case 4:
            return text + " failed. Cannot allocate a version 2 proxy.";
        default:
            break;
    }
    // Other statuses are sorted by their ten-thousands, with the full number kept in the text:
    // 20017 / 10000 is 2, so it ends in "C++ bridge error=20017", while 7 gives 0 and gets the
    // generic text.
    switch (status / 10000) {
        case 1:
            return text + " failed. Internal CORBA bridge error=" + number;
        case 2:
            return text + " failed. Internal C++ bridge error=" + number;
        case 3:
            return text + " failed. Internal Java bridge error=" + number;
        case 4:
            return text + " failed. Internal .NET bridge error=" + number;
        case 5:
            return text + " failed. Internal Python bridge error=" + number;
        default:
            return text + " failed (error=" + number + ")";
    }
}

std::int32_t castFailureCode(std::int32_t status) noexcept {
    // Adding as unsigned lets a very large status wrap instead of overflowing a signed integer;
    // status 1 gives 2010000001.
    const std::uint32_t code = 2010000000U + static_cast<std::uint32_t>(status);
    return static_cast<std::int32_t>(code);
}

void raiseCastFailure(std::int32_t status, const std::string& interfaceName) {
    ZynSystemException_22 failure(castFailureCode(status), castFailureText(status, interfaceName), false);
    failure.throwit("ZynException");
}

}  // namespace Zyn
