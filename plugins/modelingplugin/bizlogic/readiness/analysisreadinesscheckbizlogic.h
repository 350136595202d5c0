#pragma once
// The feature object behind the analysis-readiness report. It owns one instance of each of the 41
// readiness checks and two tables built once: offense code to the checks that must run for it
// (the title groups 50 to 55 and the delayed-check group 57 gather the checks of their member
// codes), and pairs of kind numbers to the codes the host asks for them. It turns the changes the
// host reports into work orders of objects and codes and runs only those checks again.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "framework/bindings/zynsequence.h"
#include "host/api/readiness/analysisreadiness.h"
#include "host/api/readiness/readinesscheck.h"
#include "plugins/modelingplugin/api/ibizlogic.h"

namespace Zyn::EOM {
class IEOMAssociationInterface;
}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

// Orders checks by the length of their code lists, then by their first code. Two checks with lists
// of one length and one first code are one element of a set, and the one inserted first stays.
struct CheckCodeOrder {
    bool operator()(const std::shared_ptr<host::ReadinessCheck>& a,
                    const std::shared_ptr<host::ReadinessCheck>& b) const;
};

using CheckSet = std::set<std::shared_ptr<host::ReadinessCheck>, CheckCodeOrder>;

class AnalysisReadinessCheckBizlogic final : public IBizlogic, public IAnalysisReadinessCheckBizLogic {
  public:
    AnalysisReadinessCheckBizlogic();
    ~AnalysisReadinessCheckBizlogic() override;
    AnalysisReadinessCheckBizlogic(const AnalysisReadinessCheckBizlogic&) = delete;
    AnalysisReadinessCheckBizlogic& operator=(const AnalysisReadinessCheckBizlogic&) = delete;

    void refreshReadiness(std::int64_t contextId, std::int32_t kind, const AffectedCodeMap& order) override;
    void getKindPairCodes(std::int32_t first, std::int32_t second,
                          Zyn::ZynSequence<std::int32_t>& codes) override;
    AffectedCodeMap collectChangeCodes(const ReadinessObjectPointer& changed,
                                       const ChangeEntrySequence& entries,
                                       const ReadinessObjectPointer& context) override;
    void collectObjectCodes(const ReadinessObjectPointer& object, const ReadinessObjectPointer& context,
                            AffectedCodeMap& order) override;
    void collectLoadConstraintCodes(const ReadinessObjectPointer& object, AffectedCodeMap& order) override;

    // The codes an association asks for on its part, by what it assigns.
    static void collectAssociationCodes(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMAssociationInterface>& association,
        std::set<std::int32_t>& codes);

  private:
    void registerCheck(std::int32_t code, const std::shared_ptr<host::ReadinessCheck>& check);
    void registerChecks();
    void gatherTitleGroups();
    void fillKindPairs();

    host::ReadinessRecords runSelective(std::int64_t contextId, std::int32_t kind,
                                        const AffectedCodeMap& order);
    host::ReadinessRecords runFull(std::int64_t contextId, std::int32_t kind);

    std::map<std::int32_t, CheckSet> checksByOffenseCode_;
    std::map<std::pair<std::int32_t, std::int32_t>, Zyn::ZynSequence<std::int32_t>> offenseCodesByKindPair_;
};

}  // namespace drovek::vorla::plugin::modeling
