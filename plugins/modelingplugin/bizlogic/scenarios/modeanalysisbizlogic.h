#pragma once
// The one-call modes analysis of a part instance or an assembly representation: it checks the parts
// (a mesh, and materials, sections and behavior properties that pass their validation), replaces
// the modes scenario an earlier analysis of the target left with a new one named after the target,
// gives it its settings, its representation and a result request, runs it through the host's
// runner and tells the user before and after. The scenario an analysis left can be published
// (5004). The registry makes the service on first request and keeps it.

#include <cstdint>

#include <unicode/unistr.h>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/commands/icmdcommandinterface.h"
#include "host/api/scenarios/scenario.h"
#include "plugins/modelingplugin/bizlogic/generated/modeanalysisbizlogicbase.h"

namespace drovek::vorla::plugin::modeling {

class ModeAnalysisBizLogic final : public generated::ModeAnalysisBizLogicBase {
  public:
    using PartPointer = Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IPartInterface>;
    using ModesPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMModesScenarioInterface>;

    explicit ModeAnalysisBizLogic(Zyn::Framework::ZynIFactoryAccess* access);
    ~ModeAnalysisBizLogic() override = default;
    ModeAnalysisBizLogic(const ModeAnalysisBizLogic&) = delete;
    ModeAnalysisBizLogic& operator=(const ModeAnalysisBizLogic&) = delete;

    Zyn::ZynResult_22_3 runModeAnalysis(const host::EntityReferenceSequence& targets,
                                        std::uint32_t modes) override;
    void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) override;
    Zyn::ZynResult_22_3 publishModalAnalysisScenario(const host::EntityReference& target) override;

    Zyn::ZynResult_22_3 runModalAnalysis(const host::EntityReference& instance, std::uint32_t modes);
    Zyn::ZynResult_22_3 runAssemblyAnalysis(const host::EntityReference& representation, std::uint32_t modes);
    // A part passes with a mesh body that holds meshes and properties that pass their validation.
    Zyn::ZynResult_22_3 checkPartForModalAnalysis(const PartPointer& part);
    // The material, section and behavior property of the part; one whose validation data answers
    // false fails with status 20008.
    Zyn::ZynResult_22_3 checkPartProperties(const PartPointer& part);
    // The target's name without blanks, with "::" and "/" each made "_"; empty for no target.
    icu::UnicodeString modalScenarioName(const host::EntityReference& target);
    // Gives the scenario one simulation part representation of the assembly representation.
    void attachSimulationPartRep(const EntityPointer& representation, const ModesPointer& scenario);
    // Asks the results service for the scenario's eigenvalues.
    Zyn::ZynResult_22_3 requestModalResults(const ModesPointer& scenario);

    // The command the analyses run under (for the reference-count check).
    const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command() const { return command_; }

  private:
    Zyn::ZynSmartPointer<appfw::ICmdCommandInterface> command_;

    // Looks up the scenario of the name an earlier analysis left and disposes of it; answers the
    // lookup's result (which the analyses do not take: an analysis answers how its own run went).
    Zyn::ZynResult_22_3 disposeEarlierScenario(const icu::UnicodeString& name);
    ModesPointer newModesScenario(const icu::UnicodeString& name);
    // The new scenario of an analysis of the target, named after it, in place of the one an
    // earlier analysis left; empty when none could be made.
    ModesPointer replaceScenarioOf(const host::EntityReference& target);
    // Runs the prepared scenario after the start message; answers the runner's, then the
    // outcome's result.
    Zyn::ZynResult_22_3 runPrepared(const ModesPointer& scenario, unsigned startMessage);
    // The part of an FE part representation member of an assembly, checked; success for members
    // of other types.
    Zyn::ZynResult_22_3 checkMember(const EntityPointer& member);
};

// Settings of an analysis: the flag, the number of modes and the simulation channel.
void setUpModalSettings(const ModeAnalysisBizLogic::ModesPointer& scenario, std::uint32_t modes);
// The message of a failed part check: the check's code for a failed validation, else the text
// of a part without a mesh.
void showCheckMessage(const Zyn::ZynResult_22_3& check);

}  // namespace drovek::vorla::plugin::modeling
