#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

#include <string>

#include "host/api/logging/loghelper.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Where the plug-in's operations live; the log names an operation in full.
constexpr std::string_view OwnNamespace = "drovek::vorla::plugin::modeling::";

}  // namespace

void logCaughtException(const std::source_location& where, std::string_view operation,
                        std::string_view text) {
    std::string report(where.file_name());
    report += ":" + std::to_string(where.line()) + "\n";
    if (!operation.starts_with(OwnNamespace)) {
        report += OwnNamespace;
    }
    report += operation;
    report += "\n";
    report += text;
    host::LogHelper::instance().logMessage(static_cast<int>(host::LogLevel::Error), "%s", report);
}

bool validation(bool holds, std::string_view check, std::string_view source, std::string_view operation,
                const std::source_location& where) {
    if (holds) {
        return true;
    }
    std::string report(source);
    report += ":" + std::to_string(where.line()) + "\n";
    report += operation;
    report += "\ncheck failed: ";
    report += check;
    host::LogHelper::instance().logMessage(static_cast<int>(host::LogLevel::Error), "%s", report);
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
