/*
 * Refreshes the readiness checks for the model's first assembly and prints the last report held by
 * the shared pivot view model. The check logic is reached through the bench's registry and its
 * factory. The refresh gives nothing back here, so its outcome is read from the view model
 * afterwards, and that order must stay. Findings are then gathered by offense group and printed
 * under localized titles.
 */
#include "readinesssession.h"

#include <cstdio>
#include <map>
#include <vector>

#include "host/api/keys/parts.h"
#include "host/api/keys/readiness.h"
#include "host/api/messages/localstr.h"
#include "host/api/readiness/analysisreadiness.h"
#include "host/api/readiness/offensecodes.h"
#include "host/api/readiness/offensereport.h"
#include "host/api/readiness/pivotviewmodel.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Gives null when the registry, the factory or the logic object is absent, or when the object is
// of another type, so the caller has one test to make.
modeling::IAnalysisReadinessCheckBizLogic* readinessOf(host::Workbench& bench) {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(bench.registry().target(), false);
    modeling::IBizlogicFactory* factory = registry ? registry->getBizlogicFactory() : nullptr;
    return factory == nullptr ? nullptr
                              : dynamic_cast<modeling::IAnalysisReadinessCheckBizLogic*>(
                                    factory->getBizlogic(host::commandname::AnalysisReadinessCheck));
}

// A finding without an object gets an empty name, and its text is still formatted and printed.
std::string nameOf(const host::ReadinessObject& object) {
    std::string name;
    return object.isNull() ? name : object->getName().toUTF8String(name);
}

void printReport(const host::PivotReport& report) {
    // The pointers lead into report.records, so the map must not outlive the report. Groups print
    // in ascending number, and findings within a group keep the report's order.
    std::map<std::int32_t, std::vector<const host::ReadinessRecord*>> byGroup;
    for (const auto& finding : report.records) {
        byGroup[host::OffenseReport::groupOf(finding.code)].push_back(&finding);
    }
    std::printf("\nreadiness report: %zu findings\n", static_cast<std::size_t>(report.records.size()));
    for (const auto& [group, findings] : byGroup) {
        std::printf("  %s\n", host::LocalStr(host::OffenseReport::titleKeyOf(group)).getStr().c_str());
        for (const host::ReadinessRecord* finding : findings) {
            const std::string text = host::LocalStr(finding->textKey)
                                         .format(icu::UnicodeString::fromUTF8(nameOf(finding->object)))
                                         .getStr();
            std::printf("    %2d %s\n", finding->code, text.c_str());
        }
    }
}

}  // namespace

bool runReadinessSession(host::Workbench& bench) {
    modeling::IAnalysisReadinessCheckBizLogic* readiness = readinessOf(bench);
    const auto assemblies = bench.model().ofType(host::objectclass::Assembly);
    if (readiness == nullptr || assemblies.empty()) {
        std::printf("\nreadiness report: the library has no readiness checks\n");
        return false;
    }
    // The model's own assembly stands for the whole model.
    host::ModelObject* model = assemblies.front();
    const auto context = host::pointerTo<Zyn::EOM::IEOMObjectInterface>(model);
    readiness->refreshReadiness(model->id(), 0, {{context, {host::offense::DelayedChecks}}});
    const auto& reports = host::ARPivotViewModel::instance().reports();
    // Without a report there is nothing for back() to refer to, so this leaves before the call.
    if (reports.empty()) {
        return false;
    }
    printReport(reports.back());
    return true;
}
