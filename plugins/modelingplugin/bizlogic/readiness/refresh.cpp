#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/pivotviewmodel.h"
#include "host/api/readiness/readinesscache.h"
#include "plugins/modelingplugin/bizlogic/readiness/analysisreadinesscheckbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The lock the refresh holds on the model while its checks run.
constexpr std::uint32_t ModelLockKind = 1;

void append(host::ReadinessRecords& records, const host::ReadinessRecords& more) {
    for (const auto& record : more) {
        records.push_back(record);
    }
}

bool asksForFullRun(const AffectedCodeMap& order, const ReadinessObjectPointer& context) {
    const auto found = order.find(context);
    return found != order.end() && found->second.count(host::offense::DelayedChecks) != 0;
}

// Runs `end` when it leaves scope normally; an exception that passes drops it unrun.
template <class End>
class EndAction {
  public:
    explicit EndAction(End end) : end_(std::move(end)) {}
    EndAction(const EndAction&) = delete;
    EndAction& operator=(const EndAction&) = delete;
    ~EndAction() {
        if (std::uncaught_exceptions() == exceptions_) {
            end_();
        }
    }

  private:
    End end_;
    int exceptions_ = std::uncaught_exceptions();
};

}  // namespace

void AnalysisReadinessCheckBizlogic::refreshReadiness(std::int64_t contextId, std::int32_t kind,
                                                      const AffectedCodeMap& order) {
    const auto context =
        softCast<Zyn::EOM::IEOMObjectInterface>(host::ServiceHelper::getRootManager()->findObject(contextId));
    if (context.isNull()) {
        return;
    }
    const EndAction clearAttributions([] { host::ARCheckCache::clearAttributionProcessors(); });
    const EndAction cleanElements([] { host::AECacheForAR::instance()->cleanup(); });
    host::IARPivotViewModel* view = host::InterfaceStub::getARPivotViewModel();
    if (asksForFullRun(order, context)) {
        const host::ReadinessRecords records = runFull(contextId, kind);
        (void)view->showFullReport(contextId, kind, records);
    } else {
        const host::ReadinessRecords records = runSelective(contextId, kind, order);
        (void)view->showSelectiveReport(contextId, kind, records);
    }
}

host::ReadinessRecords AnalysisReadinessCheckBizlogic::runSelective(std::int64_t contextId, std::int32_t kind,
                                                                    const AffectedCodeMap& order) {
    host::ReadinessRecords records;
    const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(ModelLockKind);
    for (const auto& [object, codes] : order) {
        for (const std::int32_t code : codes) {
            const auto found = checksByOffenseCode_.find(code);
            if (found == checksByOffenseCode_.end()) {
                continue;
            }
            for (const auto& check : found->second) {
                append(records, check->run(contextId, kind, object));
            }
        }
    }
    return records;
}

host::ReadinessRecords AnalysisReadinessCheckBizlogic::runFull(std::int64_t contextId, std::int32_t kind) {
    host::ReadinessRecords records;
    const CheckSet checks = checksByOffenseCode_[host::offense::DelayedChecks];
    const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(ModelLockKind);
    for (const auto& check : checks) {
        append(records, check->run(contextId, kind, ReadinessObjectPointer()));
    }
    return records;
}

void AnalysisReadinessCheckBizlogic::getKindPairCodes(std::int32_t first, std::int32_t second,
                                                      Zyn::ZynSequence<std::int32_t>& codes) {
    codes.clear();
    auto found = offenseCodesByKindPair_.find({first, second});
    if (found == offenseCodesByKindPair_.end()) {
        found = offenseCodesByKindPair_.find({second, first});
    }
    if (found != offenseCodesByKindPair_.end()) {
        codes = found->second;
    }
}

}  // namespace drovek::vorla::plugin::modeling
