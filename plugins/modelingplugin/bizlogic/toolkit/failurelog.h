#pragma once
// The guard at the boundary of a public operation: a framework exception raised inside is logged at
// the error level (where, which operation, what) and the operation answers its failure instead.
// The text reaches the log as the argument of "%s", never as the format.
//
//     return guardOperation("DeleteEntityImpl1::deleteEntities", Zyn::ZynResult_22_3::failure(),
//                           [&] { return deleteCollected(entities, command); });

#include <exception>
#include <source_location>
#include <string_view>
#include <utility>

#include "framework/kernel/zynexception.h"

namespace drovek::vorla::plugin::modeling {

// Logs a caught exception on three lines: source file and line, the operation, the exception's text.
// An operation named within the plug-in's namespace ("CoordinateSystemBizLogicSS::create") is
// logged by its qualified name.
void logCaughtException(const std::source_location& where, std::string_view operation, std::string_view text);

// A check an operation relies on: when it does not hold, the check's text is logged at the error
// level on three lines (source and line, the operation, "check failed: " and the check). Answers
// whether it holds; the caller decides what a failed check leaves out.
bool validation(bool holds, std::string_view check, std::string_view source, std::string_view operation,
                const std::source_location& where = std::source_location::current());

// Which exceptions the guard answers: framework exceptions only (others pass through), or every
// standard exception as well, for operations whose callers must never see one.
enum class GuardScope { FrameworkExceptions, AllExceptions };

template <class Work, class Result = decltype(std::declval<Work&>()())>
Result guardOperation(std::string_view operation, Result failure, Work&& work,
                      GuardScope scope = GuardScope::FrameworkExceptions,
                      const std::source_location& where = std::source_location::current()) {
    try {
        return work();
    } catch (const Zyn::ZynException_22& error) {
        logCaughtException(where, operation, error.what());
    } catch (const std::exception& error) {
        if (scope != GuardScope::AllExceptions) {
            throw;
        }
        logCaughtException(where, operation, error.what());
    }
    return failure;
}

}  // namespace drovek::vorla::plugin::modeling
