#pragma once
// Scenarios that take imported results, and the import as the results panel runs it: a study, a
// modes, linear-static or buckling scenario by itself or a sequential scenario of a modes and a
// frequency-response step under it, and "ImportFerliskResultsCmd" on one of them, or on any entity, with a
// results file. A scenario that cannot be made throws, as a broken set-up.

#include <unicode/unistr.h>

#include <stdexcept>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/resultimport.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iscenariobizlogic.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/zynibucklingscenariobizlogicinterface.h"
#include "tests/support/texts.h"

namespace testsupport {

// "ImportFerliskResultsCmd" with the entity the user chose (a scenario, or by mistake anything
// else) and the file, as one user action.
inline Zyn::ZynResult_22_3 importResults(host::Workbench& bench, const host::EntityReference& scenario,
                                         const std::string& path) {
    drovek::vorla::plugin::modeling::DataBunch bundle;
    bundle.setValue(host::resultimportkey::Scenario, scenario);
    bundle.setValue(host::resultimportkey::FilePath, icu::UnicodeString::fromUTF8(path));
    Zyn::ZynResult_22_3 result;
    bench.act([&] {
        result = host::CmdInvoker(host::commandname::ImportFerliskResultsCmd, host::plugins::ModelingPlugin)
                     .invoke(bundle);
    });
    return result;
}

class ResultsScenarios {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

    // Makes the study the scenarios go under.
    explicit ResultsScenarios(host::Workbench& bench) : bench_(bench) {
        drovek::vorla::plugin::modeling::DataBunch bundle;
        bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study 1"));
        bundle.setValue(host::propertykey::Description, icu::UnicodeString(u""));
        bench_.act([&] {
            require(host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(bundle).isOk(),
                    "study");
        });
        study_ = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::Study)[0];
    }

    // A sequential scenario of a modes and a frequency-response step.
    EntityPointer sequence() {
        auto* logic =
            host::RegistryAccess::feature<drovek::vorla::plugin::modeling::ISequentialScenariosBizLogic>(
                "CreateSequentialScenarios");
        drovek::vorla::plugin::modeling::ISequentialScenariosBizLogic::SequenceEntity made;
        Zyn::ZynResult_22_3 result;
        bench_.act([&] {
            logic->createSequentialScenario(result, study_->getEntityReference(),
                                            {u"Seq A", u"", false, true, true}, made);
        });
        require(result.isOk(), "sequential scenario");
        return as<drovek::vorla::appfw::IEntityInterface>(made);
    }

    EntityPointer modesScenario() {
        auto* logic = host::RegistryAccess::feature<drovek::vorla::plugin::modeling::IScenarioBizlogic>(
            "CreateModesScenario");
        EntityPointer made;
        bench_.act([&] {
            require(logic->createModesScenario(study_->getEntityReference(), u"Modes A", u"", made).isOk(),
                    "modes scenario");
        });
        return made;
    }

    // A linear-static scenario with one event.
    EntityPointer staticScenario() {
        const auto service = testsupport::featureServiceAs<
            drovek::vorla::plugin::modeling::ZynIBucklingScenarioBizLogicInterface>(
            "CreateLinearStaticScenario");
        drovek::vorla::plugin::modeling::ZynIBucklingScenarioBizLogicInterface::StaticEntity made;
        bench_.act([&] {
            require(service && service
                                   ->createLinearStaticScenario(study_->getEntityReference(), u"Static A",
                                                                u"", 1, made)
                                   .isOk(),
                    "linear-static scenario");
        });
        return as<drovek::vorla::appfw::IEntityInterface>(made);
    }

    // A buckling scenario with a linear-static pre-load, and one event.
    EntityPointer bucklingScenario() {
        const auto service = testsupport::featureServiceAs<
            drovek::vorla::plugin::modeling::ZynIBucklingScenarioBizLogicInterface>(
            "CreateLinearStaticScenario");
        drovek::vorla::plugin::modeling::ZynIBucklingScenarioBizLogicInterface::BucklingEntity made;
        bench_.act([&] {
            require(service && service
                                   ->createBucklingScenario(study_->getEntityReference(), u"Buckling A", u"",
                                                            true, 1, made)
                                   .isOk(),
                    "buckling scenario");
        });
        return as<drovek::vorla::appfw::IEntityInterface>(made);
    }

    // "ImportFerliskResultsCmd" with the scenario and the file, as one user action.
    Zyn::ZynResult_22_3 importResults(const EntityPointer& scenario, const std::string& path) {
        return testsupport::importResults(bench_, scenario->getEntityReference(), path);
    }

  private:
    host::Workbench& bench_;

    static void require(bool made, const char* what) {
        if (!made) {
            throw std::runtime_error(std::string("the workbench could not make the ") + what);
        }
    }
    EntityPointer study_;
};

}  // namespace testsupport
