/*
 * Turns the status of a failed interface cast into a message and a numeric code, and raises both
 * as a ZynSystemException_22.
 */
#include "framework/bindings/zynsmartpointer.h"

#include <iterator>

#include "framework/kernel/zynexception.h"

namespace Zyn {

namespace {

// Statuses of the framework's language bridges are grouped by ten thousands.
constexpr std::int32_t BridgeGroup = 10000;
// Position matters: entry 0 belongs to statuses 10000 to 19999, entry 1 to 20000 to 29999, and so
// on.
constexpr const char* BridgeNames[] = {"CORBA", "C++", "Java", ".NET", "Python"};
constexpr std::int32_t BridgeCount = static_cast<std::int32_t>(std::size(BridgeNames));

// The fixed texts of the statuses below the bridges' groups.
constexpr const char* PlainFailures[] = {
    " failed. Object does not implement the desired interface.",
    " failed. The typecode for the interface could not be loaded",
    " failed. Cannot allocate a version 1 proxy.",
    " failed. Cannot allocate a version 2 proxy.",
};
constexpr std::int32_t PlainCount = static_cast<std::int32_t>(std::size(PlainFailures));

// Codes of cast failures: this base plus the status.
constexpr std::uint32_t CastFailureBase = 2010000000U;

}  // namespace

// Status 2 picks the second fixed text. Status 20005 gives 20005 / 10000 = 2 and so names the C++
// bridge. Everything else, such as 0, negative values, 9999 or 60000, ends in the general form
// with the bare number.
std::string castFailureText(std::int32_t status, const std::string& interfaceName) {
    std::string text = "Cast from interface Zyn.ZynIService to " + interfaceName;
    if (status >= 1 && status <= PlainCount) {
        return text + PlainFailures[status - 1];
    }
    const std::string number = std::to_string(status);
    const std::int32_t group = status / BridgeGroup;
    if (group >= 1 && group <= BridgeCount) {
        return text + " failed. Internal " + BridgeNames[group - 1] + " bridge error=" + number;
    }
    return text + " failed (error=" + number + ")";
}

// Adds in unsigned arithmetic, where wrapping is defined, so no status causes signed overflow.
// Status 20005 becomes 2010020005.
std::int32_t castFailureCode(std::int32_t status) noexcept {
    const std::uint32_t code = CastFailureBase + static_cast<std::uint32_t>(status);
    return static_cast<std::int32_t>(code);
}

// The exception lives on the stack, hence the false heap flag: throwit must throw a copy without
// deleting it.
void raiseCastFailure(std::int32_t status, const std::string& interfaceName) {
    ZynSystemException_22 failure(castFailureCode(status), castFailureText(status, interfaceName), false);
    failure.throwit("ZynException");
}

}  // namespace Zyn
