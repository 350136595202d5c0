// What the import makes of the frequency-dependent enforced motions its decks hold: each motion
// that came with frequency dependences only gets, for each of them, its history over time.

#include "host/api/base/servicehelper.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/loadevents.h"
#include "host/api/model/eommodel.h"
#include "host/api/numerics/ffthelper.h"
#include "host/api/session/persistence.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/bizlogic/import/importbdfbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Motion = Zyn::ZynSmartPointer<Zyn::EOM::IEOMEnforcedMotionLoadInterface>;
using Dependence = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>;
using History = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicLoadTimeHistoryInterface>;
using Factory = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectFactoryInterface>;
using Model = Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IModelInterface>;

// The history over time of one frequency dependence.
History historyOf(const Dependence& dependence, const Factory& factory, const Model& model) {
    host::FFTHelper::Array times;
    host::FFTHelper::Array values;
    // A dependence the transform cannot take keeps a history without samples.
    (void)host::FFTHelper::inverseFFT(dependence->getFrequencies(), dependence->getRealValues(),
                                      dependence->getImaginaryValues(), times, values);
    const icu::UnicodeString type(host::objectclass::DynamicLoadTimeHistory);
    auto history =
        strictCast<Zyn::EOM::IEOMDynamicLoadTimeHistoryInterface>(factory->createObject(type, type, model));
    history->setTimes(times);
    history->setValues(values);
    history->setTimeQuantity({host::TimeHistoryQuantity::Time, 0});
    history->setValueQuantity({host::TimeHistoryQuantity::Value, 0});
    return history;
}

// A motion takes one history for each component its excitation names while it has frequency
// dependences, no history yet and a deck card for each dependence.
void giveTimeHistories(const Motion& motion, const Factory& factory, const Model& model) {
    const auto excited = motion->getExcitedComponents();
    Zyn::ZynSequence<std::int32_t> codes;
    Zyn::ZynSequence<Dependence> dependences;
    motion->getFrequencyDependences(codes, dependences);
    auto histories = motion->getTimeHistories();
    const bool takes = !dependences.empty() && histories.empty() &&
                       dependences.size() == motion->getDependenceSources().size();
    // More excited components than dependences would read past the dependences: such a motion is
    // left as it is.
    if (!takes || excited.size() > dependences.size()) {
        return;
    }
    for (std::uint64_t i = 0; i < excited.size(); ++i) {
        histories.push_back(historyOf(dependences[i], factory, model));
    }
    motion->setTimeHistories(histories);
}

}  // namespace

void ImportBDFBizLogic::importTimeHistories() {
    const auto model = host::ServiceHelper::getCurrentModel();
    const auto factory = host::ServiceHelper::getEOMObjectFactory();
    if (!model || !factory) {
        return;
    }
    Zyn::PersistenceFW::CAEData::ObjectQuery query;
    query.typeKey = host::objectclass::ModelLoadEvent;
    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IDynamicPersistentObjectInterface>> found;
    (void)model->findObjects(query, found);
    for (const auto& object : found) {
        const auto event = softCast<Zyn::EOM::IEOMModelLoadEventInterface>(
            factory->getEOMObject(softCast<Zyn::EOM::IPersistentObjectInterface>(object)));
        const auto set = event ? event->getLoadDefinitionSet()
                               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>();
        if (!set) {
            continue;
        }
        for (const auto& definition : set->getDefinitions()) {
            if (definition->getTypeName() == host::objectclass::EnforcedMotion) {
                giveTimeHistories(strictCast<Zyn::EOM::IEOMEnforcedMotionLoadInterface>(definition), factory,
                                  model);
            }
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
