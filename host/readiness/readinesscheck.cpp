/*
 * A ReadinessCheck enters itself in a shared list when constructed and leaves it when destroyed,
 * and LiveChecks finds it there by name. run counts the call, sets up a CheckScope and lets the
 * check's own examine fill the records that it returns.
 */
#include "host/api/readiness/readinesscheck.h"

#include <algorithm>
#include <utility>

#include "host/readiness/checkscope.h"
#include "host/readiness/livechecks.h"

namespace host {
namespace {

// As the first constructor call builds this static, it is destroyed after checks that are
// themselves static, so their destructors still find it.
std::vector<ReadinessCheck*>& liveList() {
    static std::vector<ReadinessCheck*> checks;
    return checks;
}

// Null objects and objects without a persistent side share the default id, and so share one run
// count.
Zyn::EOM::PersistentId keyOf(const ReadinessObject& object) {
    if (object.isNull()) {
        return {};
    }
    const auto persistent = object->getPersistentObject();
    return persistent.isNull() ? Zyn::EOM::PersistentId{} : persistent->getPersistentId();
}

}  // namespace

const std::vector<ReadinessCheck*>& LiveChecks::all() {
    return liveList();
}

// With two checks of one name, the one constructed first is found.
ReadinessCheck* LiveChecks::find(std::string_view name) {
    const auto& checks = liveList();
    const auto found = std::find_if(checks.begin(), checks.end(),
                                    [&](const ReadinessCheck* check) { return check->name() == name; });
    return found == checks.end() ? nullptr : *found;
}

ReadinessCheck::ReadinessCheck(std::string name, std::initializer_list<std::int32_t> codes)
    : name_(std::move(name)), codes_(codes.begin(), codes.end()) {
    liveList().push_back(this);
}

ReadinessCheck::~ReadinessCheck() {
    auto& checks = liveList();
    checks.erase(std::remove(checks.begin(), checks.end(), this), checks.end());
}

ReadinessRecords ReadinessCheck::run(std::int64_t contextId, std::int32_t /*kind*/,
                                     const ReadinessObject& object) {
    // Counted before the examination, so a run that ends in an exception counts too.
    ++runs_;
    ++runsByObject_[keyOf(object)];
    ReadinessRecords records;
    CheckScope scope(name_, contextId, object, records);
    examine(scope);
    return records;
}

std::size_t ReadinessCheck::runsOn(const ReadinessObject& object) const {
    const auto found = runsByObject_.find(keyOf(object));
    return found == runsByObject_.end() ? 0 : found->second;
}

}  // namespace host
